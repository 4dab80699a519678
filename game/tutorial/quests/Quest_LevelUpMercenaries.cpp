#include "game/tutorial/quests/Quest_LevelUpMercenaries.h"

#include <limits>

#include "game/combat/PlayerController.h"
#include "game/data/units/Character.h"
#include "game/data/units/CharacterManager.h"
#include "game/progression/UI_Upgrade.h"
#include "game/tutorial/quests/GrowthQuestGuide.h"
#include "game/tutorial/quests/MiningQuestGuide.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/buttons/JBtnPressed.h"

namespace game {

namespace {

CharacterManager* Squad() {
  PlayerController* player = MiningQuestGuide::Player();
  return player ? player->CharacterManager.get() : nullptr;
}

constexpr int32_t kCharacterCount = static_cast<int32_t>(CharacterManager::CharacterCodes.size());

// The slot of a character index, or null when the screen has none there.
Slot_Unit_Upgrade* SlotAt(UI_Upgrade* screen, int32_t k) {
  if (!screen || k < 0 || k >= static_cast<int32_t>(screen->slot_unit_upgrades.size())) return nullptr;
  return screen->slot_unit_upgrades[static_cast<size_t>(k)].Get();
}

}  // namespace

Quest_LevelUpMercenaries::Quest_LevelUpMercenaries(std::string title, int32_t target, ItemAmount reward,
                                                   bool forceGuide)
    : GuideQuestStep(std::move(title), target, reward), forceGuide(forceGuide) {}

int32_t Quest_LevelUpMercenaries::GetProgress() const {
  CharacterManager* squad = Squad();
  if (!squad) return 0;
  int32_t sum = 0;
  for (int32_t i = 1; i < kCharacterCount; ++i)
    if (const Character* c = squad->GetCharacter(i)) sum += c->GetCoinLevel();
  return sum;
}

void Quest_LevelUpMercenaries::Begin() {
  if (CharacterManager* squad = Squad()) {
    for (int32_t i = 1; i < kCharacterCount; ++i) {
      Character* c = squad->GetCharacter(i);
      if (!c) continue;
      listening_ += c->changed.Subscribe(eng::Bind<&Quest_LevelUpMercenaries::Refresh>(this));
    }
  }
  if (forceGuide && !IsDone()) ShowGuide();
}

void Quest_LevelUpMercenaries::End() {
  listening_.Clear();
  if (forceGuide) SetScrollEnabled(true);
  GrowthQuestGuide::HideUpgradeScreen();
}

GuideQuestStep::Guide Quest_LevelUpMercenaries::RunGuide() {
  if (forceGuide) SetForced(true);
  UI_Manager* ui = MiningQuestGuide::Screens();
  Btn_Menu_Town* menu = ui ? ui->Btn_Menu_Stat.Get() : nullptr;
  co_await PointAt(menu ? menu->buttonOpen.Get() : nullptr);
  co_await Delay(kMenuDelay);
  UI_Upgrade* screen = MiningQuestGuide::UpgradeScreen();
  eng::Toggle* toggle = screen ? screen->toggle_Soul.Get() : nullptr;
  // The press on the toggle switches the screen to coin levels.
  if (toggle && toggle->isOn()) co_await PointAt(&toggle->gameObject());
  co_await LevelUpGuide();
}

int32_t Quest_LevelUpMercenaries::PickLevelTarget() const {
  CharacterManager* squad = Squad();
  UI_Upgrade* screen = MiningQuestGuide::UpgradeScreen();
  int32_t result = 1;
  int32_t lowest = std::numeric_limits<int32_t>::max();
  if (!squad) return result;
  for (int32_t k = 1; k < kCharacterCount; ++k) {
    const Character* c = squad->GetCharacter(k);
    const Slot_Unit_Upgrade* slot = SlotAt(screen, k);
    if (!c || !slot || !slot->gameObject().activeSelf()) continue;
    if (c->GetCoinLevel() < lowest) {
      result = k;
      lowest = c->GetCoinLevel();
    }
  }
  return result;
}

void Quest_LevelUpMercenaries::PointLevelUp() { StartGuide(LevelUpGuide()); }

GuideQuestStep::Guide Quest_LevelUpMercenaries::LevelUpGuide() {
  for (;;) {
    const int32_t k = PickLevelTarget();
    UI_Upgrade* screen = MiningQuestGuide::UpgradeScreen();
    if (screen && screen->scroll)
      screen->scroll->SetVerticalNormalizedPosition(k <= 3 ? 1.0f : k <= 7 ? 0.3f : 0.0f);
    Slot_Unit_Upgrade* slot = SlotAt(screen, k);
    if (!forceGuide) {
      PointAtLast(slot);
      co_return;
    }
    LockUpgradeScroll();
    co_await PointAt(slot ? slot->btnLevelUP.Get() : nullptr);
    if (IsDone()) break;
    // After this press's level change, so that the next lowest mercenary is chosen.
    co_await NextFrame();
  }
  SetForced(false);
  SetScrollEnabled(true);
}

void Quest_LevelUpMercenaries::LockUpgradeScroll() { SetScrollEnabled(GetProgress() >= targetCount); }

void Quest_LevelUpMercenaries::SetScrollEnabled(bool on) {
  UI_Upgrade* screen = MiningQuestGuide::UpgradeScreen();
  if (screen && screen->scroll) screen->scroll->SetVertical(on);
}

}  // namespace game
