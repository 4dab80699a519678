#pragma once
// The sleep screen: while it is shown the main canvas and the follow camera are off, sound is paused
// and only the depth and the best distance are written. It starts from the settings panel, or by itself
// 180 s after the last release of the primary touch or mouse button while IsAutoSleep is set, and ends
// when the slider is slid to 0.95 in one stroke (every release sets it back to 0).
#include <cstdint>
#include <memory>

#include "engine/event/Connection.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/shop/AutoBoxMode.h"
#include "game/ui/UiScreenLinks.h"

namespace game {

class MoveAmountController;

class UI_Sleep : public eng::Component, public IUiInit {
  ENG_COMPONENT(UI_Sleep)

 public:
  static constexpr float kAutoSleepSeconds = 180;
  static constexpr float kWakeValue = 0.95f;
  // The kind of the automatic sleep routine on the task manager: a new start stops the running one.
  static constexpr const char* kAutoSleepKind = "RestartAutoSleep";

  eng::Ref<eng::TextBase> TextMoveAmount;
  eng::Ref<eng::TextBase> TextMaxMoveAmount;
  eng::Ref<eng::SceneObject> effectBox;
  eng::Ref<eng::Slider> slider;
  bool IsAutoSleep = false;

  // Binds the slider, registers the release of the primary button with the input manager, starts
  // the automatic count and follows the automatic box opener's mode.
  void Init() override;
  // With IsAutoSleep set, (re)starts the 180-s count after which the screen shows.
  void RestartAutoSleep();
  void OnSlide(float value);
  // A pause of the automatic box opening while asleep, with a new weapon waiting, shows effectBox.
  void OnAutoBoxMode(AutoBoxMode mode);
  bool IsSleeping() const { return sleeping_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void VisitRefs(eng::RefVisitor& v) override {
    v(TextMoveAmount);
    v(TextMaxMoveAmount);
    v(effectBox);
    v(slider);
  }

 private:
  void Sleep();
  void Wake();
  void UpdateMoveAmount(int32_t metres);
  void UpdateMaxMoveAmount(int32_t best);
  void Unfollow();

  bool sleeping_ = false;
  eng::Subscriptions depth_;  // the depth counter while asleep
};

}  // namespace game
