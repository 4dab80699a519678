#pragma once
// Moves the guide-quest panel between its place on the in-run screen and a compact strip along the
// top of the screen while the town's sub area is open. The town's panels fill the screen below that
// strip, so the quest panel stays in sight and pressable (a finished quest is claimed from any
// screen) without lying over their texts and buttons. Only rect transforms are written: nothing saved
// changes.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

class UI_Town;

class QuestPanelDock : public eng::Component {
  ENG_COMPONENT(QuestPanelDock)

 public:
  // One rect of the panel (the panel's own or a child's) in each of its two places.
  struct Place {
    eng::Ref<eng::RectTransform> rect;
    eng::Vector2 runSize, runPosition;
    eng::Vector2 townSize, townPosition;
  };

  // The town screen; the UI manager's one when left unset.
  eng::Ref<UI_Town> town;
  std::vector<Place> places;

  // Adds a rect at its present layout as the in-run place, with the given town place.
  void Add(eng::SceneObject& object, eng::Vector2 town_size, eng::Vector2 town_position);

  void Awake() override { Hook(); }
  void Start() override { Hook(); }
  // Some menus show the sub area without the town's panel event.
  void LateUpdate() override { Apply(); }
  void OnDestroy() override;
  // The town place while the sub area is open, the in-run place otherwise.
  void Apply();
  bool docked() const { return docked_; }
  void VisitRefs(eng::RefVisitor& v) override {
    v(town);
    for (Place& p : places) v(p.rect);
  }

 private:
  void Hook();

  eng::Ref<UI_Town> hooked_;
  bool docked_ = false;
};

}  // namespace game
