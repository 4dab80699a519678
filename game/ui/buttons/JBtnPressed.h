#pragma once
// Press-and-hold buttons: onPressed is raised once at the press and, while the finger stays down,
// again 0.6 s later and then every delayCycle seconds until the release. Disabling the component stops
// the repeat at once and greys its image with DisabledTint; enabling it paints the image's own colour
// again. The owner disables the button when its action becomes impossible.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/ui/Image.h"
#include "game/core/ActionList.h"

namespace game {

class JBtnPressed : public eng::Component, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
  ENG_COMPONENT(JBtnPressed)

 public:
  // (200, 200, 200, 128) of 255.
  static constexpr eng::Color DisabledTint{200.0f / 255, 200.0f / 255, 200.0f / 255, 128.0f / 255};
  // From the press to the first repeat.
  static constexpr float kHoldDelay = 0.6f;

  JBtnPressed() = default;
  static void Fields(eng::FieldList<Self> f) { f(&Self::delayCycle, &Self::image, &Self::normalColor); }

  // The repeat interval, read once when the button is created.
  float delayCycle = 0.04f;
  ActionList onPressed;
  // The image to tint; the object's own image when the layout leaves it empty.
  eng::Ref<eng::Image> image;
  // The image's colour when the button was created.
  eng::Color normalColor = eng::Color::White();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(const eng::PointerEventData& data) override;
  void OnPointerUp(const eng::PointerEventData& data) override;

 protected:
  // Whether a press goes on to repeat.
  virtual bool RepeatsOnHold() const { return true; }

 private:
  void Paint(eng::Color color);
  eng::Task<> HoldRoutine();
  eng::Task<> RepeatRoutine();

  const eng::Wait* repeat_wait_ = nullptr;
};

// The same, except that a press made while the tutorial box is shown in its forced mode raises only
// its one event, however long it is held.
class JBtnPressed_Steady : public JBtnPressed {
  ENG_COMPONENT(JBtnPressed_Steady)

 public:
  static void Fields(eng::FieldList<Self> f) { JBtnPressed::Fields(f); }

 protected:
  bool RepeatsOnHold() const override;
};

}  // namespace game
