#pragma once
// Keeps a scroll view still while a press on this element lasts: the press switches the view off, and
// every release switches it on again (nothing is counted or remembered).
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollView.h"

namespace game {

class JUI_LockScroll : public eng::Component, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
  ENG_COMPONENT(JUI_LockScroll)

 public:
  eng::Ref<eng::ScrollView> lockScroll;

  void OnPointerDown(const eng::PointerEventData&) override { SetScrollEnabled(false); }
  void OnPointerUp(const eng::PointerEventData&) override { SetScrollEnabled(true); }
  void VisitRefs(eng::RefVisitor& v) override { v(lockScroll); }

 private:
  void SetScrollEnabled(bool enabled) {
    if (lockScroll) lockScroll->SetEnabled(enabled);
  }
};

}  // namespace game
