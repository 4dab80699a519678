#pragma once
// Keeps the in-run screen out of sight and out of reach while the town's sub area is open: an open
// town panel covers the whole screen, so the quest panel, the gauges and the skill bar drawn over it
// would lie across its texts and take its taps. It only sets the in-run screen's canvas group.
#include "engine/event/Connection.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace game {

class UI_Town;

class HudBehindTown : public eng::Component {
  ENG_COMPONENT(HudBehindTown)

 public:
  // The town screen; the UI manager's one when left unset.
  eng::Ref<UI_Town> town;
  eng::Ref<eng::CanvasGroup> group;

  void Awake() override { Hook(); }
  void Start() override { Hook(); }
  // Some menus show the sub area without the town's panel event.
  void LateUpdate() override { Apply(); }
  void OnDestroy() override;
  // Shows the in-run screen when the sub area is shut, hides it when open.
  void Apply();
  void VisitRefs(eng::RefVisitor& v) override {
    v(town);
    v(group);
  }

 private:
  void Hook();

  eng::Ref<UI_Town> hooked_;
  eng::Subscriptions panels_;  // each town hooked
};

}  // namespace game
