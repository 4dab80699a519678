#include "app/ScriptedPlayer.h"

#include "engine/scene/World.h"
#include "engine/testing/UiDriver.h"
#include "engine/text/Format.h"
#include "game/combat/PlayerController.h"
#include "game/content/Content.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/equipment/EquipItemManager.h"
#include "game/data/items/GameConfig.h"
#include "game/data/items/InventoryManager.h"
#include "game/managers/GameManager.h"
#include "game/mine/BonusController.h"

namespace app {

bool InMine(const eng::World& world) {
  return game::GameConfig::Get().dataLoaded && world.ActiveSceneName() == game::content::kMineScene;
}

void ScriptedPlayer::Poll(eng::World& world, const std::function<void(const std::string&)>& print) {
  if (!InMine(world)) return;
  if (!gear_done_) WearStarterGear(print);
  TapReadySkills(world);
  WatchSupplyPlane(print);
}

void ScriptedPlayer::WatchSupplyPlane(const std::function<void(const std::string&)>& print) {
  const game::GameManager* manager = game::GameManager::Find();
  const auto* plane = manager ? dynamic_cast<const game::BonusController*>(manager->BonusController.Get()) : nullptr;
  const bool shown = plane && plane->IsShown();
  if (shown && !plane_seen_) print("supply plane: crossing the mine");
  plane_seen_ = shown;
}

// Every starter box opened, each item drawn worn when its slot is empty and sold otherwise, the way the
// box screen's wear and sell presses do it. A returning player wears their own gear.
void ScriptedPlayer::WearStarterGear(const std::function<void(const std::string&)>& print) {
  game::GameManager* manager = game::GameManager::Find();
  game::PlayerController* player = manager ? manager->Player.Get() : nullptr;
  if (!player || !player->EquipItemManager) return;
  game::EquipItemManager& equipment = *player->EquipItemManager;
  if (equipment.GetItem(1)) {
    gear_done_ = true;
    return;
  }
  const auto boxes = game::InventoryManager::Instance().GetEntry(game::ItemCodes::WeaponBox);
  const int32_t count = boxes ? static_cast<int32_t>(boxes->GetAmount()) : 0;
  if (count <= 0) return;  // the starter boxes arrive a frame after the load
  gear_done_ = true;
  game::EquipBoxManager& box = equipment.boxManager;
  int32_t worn = 0;
  // One box at a time: a box drawn while the weapon slot is empty always holds the first weapon.
  for (int32_t i = 0; i < count && box.OpenBoxes(1); ++i) {
    while (box.GetFirstPending()) {
      if (box.GetEquippedForFirstPending()) {
        box.SellFirstPending();
      } else {
        box.EquipFirstPending();
        ++worn;
      }
    }
  }
  print(eng::Format("equipment: opened {0} boxes, wearing {1} items", count, worn));
}

// Each button once, when it is first ready (shown, not locked).
void ScriptedPlayer::TapReadySkills(eng::World& world) {
  eng::UiDriver ui(world);
  for (int i = 0; i < kSkillButtons; ++i) {
    bool& tapped = tapped_[static_cast<size_t>(i)];
    if (tapped) continue;
    const std::string button = "UI_Manager/UI_Controller/UI_SkillController/Btn_Skill" + std::to_string(i);
    const eng::SceneObject* face = ui.Find(button + "/btn_Skill");
    const eng::SceneObject* lock = ui.Find(button + "/btn_Lock");
    if (!face || !face->activeInHierarchy() || (lock && lock->activeInHierarchy())) continue;
    tapped = ui.Click(button + "/btn_Skill");
  }
}

}  // namespace app
