#pragma once
// A scrolling row that collects objects: added objects become children of trGrid, and at the end of
// the frame the row is scrolled back to its start so the first objects show once the layout has taken
// the new ones in. The scroll reset runs on the core routine host, one at a time for every bundle.
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/ui/ScrollView.h"

namespace game {

class JDisplay_Bundle : public eng::Component {
  ENG_COMPONENT(JDisplay_Bundle)

 public:
  static constexpr const char* kResetScrollRoutine = "ResetScrollRoutine";

  // The content object of the scroll view.
  eng::Ref<eng::SceneObject> trGrid;

  void AddObjects(eng::SceneObject& object);
  // Destroys every child of trGrid, last first.
  void Clear();

  eng::ScrollView* ScrollView() const { return scroll_rect_.Get(); }

  void Awake() override;
  void VisitRefs(eng::RefVisitor& v) override {
    v(trGrid);
    v(scroll_rect_);
  }

 private:
  // Hosted elsewhere, so it holds the view by handle: a bundle gone meanwhile is skipped.
  static eng::Task<> ResetScrollRoutine(eng::Ref<eng::ScrollView> view);

  eng::Ref<eng::ScrollView> scroll_rect_;
};

}  // namespace game
