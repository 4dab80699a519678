/*
 * Keeps the slot in step with the bag along two paths, the bag's pending event and the slot's own
 * enable, both ending in UpdateUI. An enable during the boot starts a task that polls the boot
 * flag and refreshes once it is set. The bag is looked up anew on each use, so no pointer to it is
 * kept here.
 */
#include "game/ui/widgets/UI_SlotHoldItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/task/TaskScheduler.h"
#include "game/combat/PlayerController.h"
#include "game/core/WaitCache.h"
#include "game/data/core/GameConfig.h"
#include "game/data/equipment/EquipBoxManager.h"
#include "game/data/equipment/EquipItem.h"
#include "game/data/equipment/EquipItemManager.h"
#include "game/data/format/NumberFormat.h"
#include "game/managers/GameManager.h"

namespace game {

EquipBoxManager* UI_SlotHoldItem::Bag() {
  GameManager* manager = GameManager::Find();
  PlayerController* player = manager ? manager->Player.Get() : nullptr;
  return player && player->EquipItemManager ? &player->EquipItemManager->boxManager : nullptr;
}

void UI_SlotHoldItem::Follow() {
  if (EquipBoxManager* bag = Bag()) bag->onPendingChanged.Add(eng::Bind<&UI_SlotHoldItem::UpdateUI>(this));
}

// The player may come after the slot: each show tries again (a second Add of the same binding is
// refused).
void UI_SlotHoldItem::Awake() { Follow(); }

void UI_SlotHoldItem::OnEnable() {
  Follow();
  if (GameConfig::Get().bootFinished) {
    UpdateUI();
    return;
  }
  world().Tasks().Start(this, WaitForBoot(), eng::TaskKey(std::string("WaitForBoot")), "WaitForBoot");
}

eng::Task<> UI_SlotHoldItem::WaitForBoot() {
  for (;;) {
    // The wait comes before the check because OnEnable has just found the flag unset.
    co_await WaitCache::Instance().WaitSeconds(kBootCheckSeconds);
    if (GameConfig::Get().bootFinished) break;
  }
  UpdateUI();
}

void UI_SlotHoldItem::UpdateUI() {
  // The bag's event can arrive while the slot is hidden; skipping it loses nothing, as OnEnable
  // refreshes again.
  if (!gameObject().activeInHierarchy()) return;
  const EquipBoxManager* bag = Bag();
  EquipItem* item = bag ? bag->GetFirstPending() : nullptr;
  eng::SceneObject* background = iconHoldBG ? &iconHoldBG->gameObject() : nullptr;
  if (!item) {
    // The icon keeps its last sprite until another waiting item replaces it.
    NumberFormat::SetActiveIfChanged(background, false);
    return;
  }
  NumberFormat::SetActiveIfChanged(background, true);
  if (iconItemHold) iconItemHold->SetSprite(item->GetSlotIcon());
}

void UI_SlotHoldItem::PlayAnimation_ScaleGrow() {
  // This sets the slot's own flag only, so under an inactive parent the slot stays hidden.
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  if (ani_Scalgrow) ani_Scalgrow->PlayAnimation();
}

}  // namespace game
