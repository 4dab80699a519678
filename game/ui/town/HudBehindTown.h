#pragma once
// Keeps a part of the in-run screen (or the town's side buttons) out of sight and out of reach while
// the town's sub area or the weapon box screen is open: each covers the whole screen, so the gauges,
// the skill bar and the side buttons drawn over it would lie across its texts and take its taps. It
// only sets the part's canvas group.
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
  // Shows the in-run screen when the sub area and the weapon box screen are shut, hides it otherwise.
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
