#pragma once
// Selectable: the common part of pressable widgets (buttons, toggles, sliders, input fields): the
// interactable flag, the pressed state and the colour-tint transition. The tint is what the target
// graphic would be multiplied by; it is kept here, the graphic's own colour is left alone.
// Widgets react to the left button (and to touches) only.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"

namespace eng {

enum class Transition { None, ColorTint };

struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;  // stored; tints change at once
  friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

enum class SelectionState { Normal, Pressed, Disabled };

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  // The own flag and every canvas group above (up to one that ignores its parents).
  bool IsInteractable() const;

  Transition transition() const { return transition_; }
  void SetTransition(Transition t) { transition_ = t; }
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& c) { colors_ = c; }
  const Ref<Graphic>& targetGraphic() const { return target_graphic_; }
  void SetTargetGraphic(Ref<Graphic> g) { target_graphic_ = std::move(g); }

  SelectionState selectionState() const;
  // The colour tint now: normal, pressed or disabled colour (times the multiplier); white
  // without a tint transition.
  Color CurrentTint() const;
  bool IsPressed() const { return pressed_ && isActiveAndEnabled(); }

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnDisable() override { pressed_ = false; }
  void VisitRefs(RefVisitor& v) override { v(target_graphic_); }

 protected:
  static bool IsPrimary(const PointerEventData& data) { return data.button == PointerButton::Left; }

 private:
  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  Ref<Graphic> target_graphic_;
  bool pressed_ = false;
};

}  // namespace eng
