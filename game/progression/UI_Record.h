#pragma once
// The depth record gauge of the mine's screen: one gauge marks the current floor's record (depth and
// time), the other the depth of the run with its play time, both over the floor's 10,000 m. Reaching
// 10,000 m in the mine scene starts the automatic settlement of the reborn panel. Outside the mine
// scene the gauge hides itself.
#include <cstdint>
#include <memory>

#include "engine/event/Connection.h"
#include "engine/event/Weak.h"
#include "engine/scene/Component.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/core/ObservableValue.h"

namespace game {

class MoveAmountController;

class UI_Record : public eng::Component {
  ENG_COMPONENT(UI_Record)

 public:
  static constexpr float kFlipX = 110;
  static constexpr float kFlipProgress = 0.6f;
  static constexpr int32_t kAutoRebornMetres = 10000;

  UI_Record() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::slider_record_before, &Self::record_handle_before, &Self::text_record_before,
      &Self::slider_record_now, &Self::text_record_now);
  }

  eng::Ref<eng::Slider> slider_record_before;
  eng::Ref<eng::SceneObject> record_handle_before;
  eng::Ref<eng::TextBase> text_record_before;
  eng::Ref<eng::Slider> slider_record_now;
  eng::Ref<eng::TextBase> text_record_now;
  ObservableFlag beforeFlipped;
  ObservableFlag nowFlipped;

  void ShowPreviousRecord();
  void OnDepth(int32_t metres);
  void CheckAutoReborn(int32_t metres);
  void FlipBeforeText(bool flag);
  void FlipNowText(bool flag);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void FollowDepth();
  void Unfollow();
  eng::Weak<MoveAmountController> followed_;
  eng::Subscriptions depth_;
  eng::Subscriptions scene_change_;
};

}  // namespace game
