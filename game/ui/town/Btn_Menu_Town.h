#pragma once
// One of the six main town menu buttons, with an open face and a close face: open shows its panel
// and turns to the close face; it falls back to the open face when the sub area closes or another
// panel opens. Its red dot is driven by the UI manager.
#include <string>

#include "engine/event/Connection.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace game {

class UI_Town;

class Btn_Menu_Town : public eng::Component {
  ENG_COMPONENT(Btn_Menu_Town)

 public:
  std::string openPanelName;
  eng::Ref<eng::Button> buttonOpen;
  eng::Ref<eng::Button> buttonClose;
  eng::Ref<eng::SceneObject> redDot;
  float alphaBg = 0.5f;

  void OnClickOpen();
  void OnPanelChanged();

  // Hooks the town's panel event at creation, or at start when the canvas holding the town was
  // not yet reachable (a copy is named after its creation).
  void Awake() override;
  void Start() override { HookTown(); }
  void OnDestroy() override;
  void VisitRefs(eng::RefVisitor& v) override {
    v(buttonOpen);
    v(buttonClose);
    v(redDot);
  }

 private:
  void CloseSubTown();
  void HookTown();

  eng::Ref<UI_Town> town_;
  eng::Subscriptions panels_;
};

// The town screen the UI manager holds, or null.
UI_Town* TownScreen();

}  // namespace game
