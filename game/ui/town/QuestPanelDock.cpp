/*
 * Switches the registered rects between two stored layouts according to whether the town's sub
 * area covers the screen. Apply runs on the panel event and in LateUpdate, with docked_ holding
 * the last state.
 */
#include "game/ui/town/QuestPanelDock.h"

#include "game/ui/town/Btn_Menu_Town.h"
#include "game/ui/town/UI_Town.h"

namespace game {

void QuestPanelDock::Add(eng::SceneObject& object, eng::Vector2 town_size, eng::Vector2 town_position) {
  eng::RectTransform& rt = eng::RectTransform::Of(object);
  places.push_back({&rt, rt.sizeDelta(), rt.anchoredPosition(), town_size, town_position});
  // Apply skips an unchanged state, so a rect added while docked has to be moved here.
  if (docked_) {
    rt.SetSizeDelta(town_size);
    rt.SetAnchoredPosition(town_position);
  }
}

void QuestPanelDock::Hook() {
  if (!town) town = TownScreen();
  UI_Town* t = town.Get();
  if (!t || hooked_.Get() == t) return;
  hooked_ = t;
  t->onPanelOnOff.Add(eng::Bind<&QuestPanelDock::Apply>(this));
  Apply();
}

void QuestPanelDock::OnDestroy() {
  if (UI_Town* t = hooked_.Get()) t->onPanelOnOff.Remove(eng::Bind<&QuestPanelDock::Apply>(this));
}

void QuestPanelDock::Apply() {
  UI_Town* t = town.Get();
  const bool open = t && t->SubAreaCovers();
  // The rects are written only when the state flips, not on each frame.
  if (open == docked_) return;
  docked_ = open;
  for (Place& p : places) {
    eng::RectTransform* rt = p.rect.Get();
    if (!rt) continue;
    rt->SetSizeDelta(open ? p.townSize : p.runSize);
    rt->SetAnchoredPosition(open ? p.townPosition : p.runPosition);
  }
}

}  // namespace game
