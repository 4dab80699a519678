#pragma once
// A stat button of the mine modes' in-run screen: the level of one StatUpLevel, a charge gauge (the
// held amount of the stat's item over the cost of the next level) and a press area that, once the
// gauge is full, raises the stat as many levels as the held items pay for. The stat is not owned; it
// is given before the button is created, or later through SetStat.
#include <cstdint>

#include "engine/event/Connection.h"
#include "engine/event/Weak.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class JBtnPressed_Increase;
class StatUpLevel;

class Btn_StatUp : public eng::Component {
  ENG_COMPONENT(Btn_StatUp)

 public:
  Btn_StatUp() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::sliderCharge, &Self::imgLock, &Self::imgLockMaxLevel, &Self::btnPressed, &Self::textLevel,
      &Self::StatIndex, &Self::stat);
  }
  ~Btn_StatUp() override;

  eng::Ref<eng::Slider> sliderCharge;
  eng::Ref<eng::Image> imgLock;
  eng::Ref<eng::Image> imgLockMaxLevel;
  eng::Ref<JBtnPressed_Increase> btnPressed;
  eng::Ref<eng::TextBase> textLevel;
  int32_t StatIndex = 0;
  eng::Ref<eng::Image> image_Btn;
  StatUpLevel* stat = nullptr;
  bool isMaxShown = false;

  // Follows the stat's level changes from now on (and leaves the one followed before).
  void SetStat(StatUpLevel* value);
  void RefreshState();
  void UpdateCharge();
  void UpdateUI_OnStatLevelChanged();
  void OnStatPressed(int32_t count);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Follow(bool on);
  eng::Weak<StatUpLevel> followed_;
  eng::Subscriptions level_;
};

}  // namespace game
