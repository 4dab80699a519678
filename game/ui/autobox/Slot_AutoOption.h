#pragma once
// One toggle button of the automatic box opener: an option filter, the all-options filter or one of
// the amount-per-round buttons. The highlight follows the toggle; the owning panel binds the button.
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/core/ObservableValue.h"

namespace game {

class Slot_AutoOption : public eng::Component {
  ENG_COMPONENT(Slot_AutoOption)

 public:
  ObservableFlag toggleActive;
  // Shown exactly while toggleActive is on.
  eng::Ref<eng::SceneObject> effectAcitve;
  eng::Ref<eng::Button> btn;
  eng::Ref<eng::SceneObject> objectLock;
  eng::Ref<eng::TextBase> textOption;

  void Awake() override;
  void VisitRefs(eng::RefVisitor& v) override {
    v(effectAcitve);
    v(btn);
    v(objectLock);
    v(textOption);
  }

 private:
  void OnToggle(bool on);
};

}  // namespace game
