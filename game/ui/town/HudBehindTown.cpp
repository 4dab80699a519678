/*
 * Hides a canvas group and takes it out of input while a full-screen sheet is up. Hook subscribes
 * Apply to the town's panel event and runs it once, and LateUpdate repeats the check.
 */
#include "game/ui/town/HudBehindTown.h"

#include "game/ui/UI_Manager.h"
#include "game/ui/town/Btn_Menu_Town.h"
#include "game/ui/town/UI_Town.h"

namespace game {

void HudBehindTown::Hook() {
  if (!town) town = TownScreen();
  UI_Town* t = town.Get();
  // The hooked town is remembered, so the call from Start adds no second handler for it.
  if (!t || hooked_.Get() == t) return;
  hooked_ = t;
  panels_ += t->onPanelOnOff.Subscribe(eng::Bind<&HudBehindTown::Apply>(this));
  Apply();
}

void HudBehindTown::OnDestroy() { panels_.Clear(); }

void HudBehindTown::Apply() {
  UI_Town* t = town.Get();
  eng::CanvasGroup* g = group.Get();
  if (!t || !g) return;
  bool open = t->SubAreaCovers();
  if (!open) {
    // The weapon box screen is a sheet over the whole screen too.
    const UI_Manager* manager = UI_Manager::Find();
    const eng::Component* detail = manager ? manager->UI_WeaponBox_Detail.Get() : nullptr;
    open = detail && detail->gameObject().activeInHierarchy();
  }
  g->SetAlpha(open ? 0.0f : 1.0f);
  g->SetBlocksRaycasts(!open);
  g->SetInteractable(!open);
}

}  // namespace game
