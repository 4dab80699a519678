#pragma once
// The in-run screen of every mining mode: the current depth, the best depth record, and a go-home
// button whose action the running scene supplies. It follows the depth counter of the squad the
// player links hold; the guide-quest panel and the skill bar are held for their owners.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/event/Callback.h"
#include "engine/event/Connection.h"
#include "engine/event/Weak.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class MoveAmountController;

class UI_Controller : public eng::Component {
  ENG_COMPONENT(UI_Controller)

 public:
  UI_Controller() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::TextMoveAmount, &Self::TextMaxMoveAmount, &Self::TextArmor, &Self::UI_Tutorial,
      &Self::UI_SkillController, &Self::btn_Stats, &Self::btn_GoHome);
  }

  eng::Ref<eng::TextBase> TextMoveAmount;
  eng::Ref<eng::TextBase> TextMaxMoveAmount;
  eng::Ref<eng::TextBase> TextArmor;
  eng::Ref<eng::Component> UI_Tutorial;
  eng::Ref<eng::Component> UI_SkillController;
  std::vector<eng::Ref<eng::Component>> btn_Stats;
  eng::Ref<eng::Button> btn_GoHome;
  eng::Action goHomeAction;

  // Shows the go-home button exactly when an action is given, and keeps the action.
  void SetGoHome(eng::Action action);
  void OnClickGoHome();
  // "광산 {0}층 - {1}m" and "최고기록 {0}층 - {1}m" of the squad's depth counter; nothing without one.
  void UpdateMoveAmount(int32_t value = 0);
  void UpdateMaxMoveAmount(int32_t value = 0);

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  // Follows the depth counter linked now, leaving the one followed before while it lives.
  void FollowDepth();
  void Unfollow();

  // The numbers a depth text was last written for, and that text: the depth events come each time
  // the squad digs, but the shown metres are whole, so most events would write the same text again.
  struct ShownDepth {
    bool written = false;
    int32_t floor = 0;
    int32_t metres = 0;
    std::string text;
  };
  // Writes the text (into the kept one, then onto the target) unless it still holds what was written
  // for these numbers.
  template <class WriteText>
  static void ShowDepth(eng::TextBase& target, ShownDepth& shown, int32_t floor, int32_t metres,
                        WriteText write_text);

  eng::Weak<MoveAmountController> followed_;
  eng::Subscriptions depth_;
  ShownDepth shown_depth_;
  ShownDepth shown_best_;
};

}  // namespace game
