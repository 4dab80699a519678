#pragma once
// One advertisement buff: its definition and the seconds left. While time is left the buff puts its
// bonus (multiplier × 100 − 100) on the player's ability of its kind under source 10; the gauge shows
// the time over eight hours. While advertisements are removed every buff reads as full.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/items/StatValue.h"

namespace game {

class Slot_AdsBuff : public eng::Component {
  ENG_COMPONENT(Slot_AdsBuff)

 public:
  static constexpr int32_t MaxTime = 28800;
  static constexpr int32_t kBonusSource = 10;
  static constexpr int32_t kEffectSound = 26;
  static constexpr float kEffectSeconds = 1.4f;

  Slot_AdsBuff() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::btn, &Self::iconBuff, &Self::iconProgress, &Self::textEfficient, &Self::effectLevelUP,
      &Self::Data, &Self::remainingSeconds);
  }

  eng::Ref<eng::Button> btn;
  eng::Ref<eng::Image> iconBuff;
  eng::Ref<eng::Image> iconProgress;
  eng::Ref<eng::TextBase> textEfficient;
  eng::Ref<eng::SceneObject> effectLevelUP;
  std::optional<AdBuffInfo> Data;
  // Never below 0.
  int32_t remainingSeconds = 0;

  // Keeps the definition and writes "x" and the whole multiplier ("x2").
  void InitData(const AdBuffInfo& data);
  // Adds the seconds (0 allowed; the time never drops below 0) and puts the bonus on again.
  void AddTime(int32_t seconds);
  void ResetBuff();
  // One second of countdown; at 0 the bonus goes.
  void UpdateSecond();
  std::string SaveTime() const;
  // MaxTime while advertisements are removed, else remainingSeconds.
  int32_t Time() const;
  void UpdateUI();
  // The highlight with sound 26, hidden again after 1.4 s.
  void ActiveEffect();

  void OnEnable() override;

 private:
  void RemoveBonus();
  eng::Task<> EffectRoutine();
};

}  // namespace game
