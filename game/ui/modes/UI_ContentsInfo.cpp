/*
 * Runs the entry panels of the side modes: the base class binds the energy slot, refreshes the
 * figures and handles entering, and each derived panel supplies its energy and texts through
 * GetTicket and UpdateUI. All mode data is fetched from the game manager at the moment of use, so
 * a panel created before the managers still works once they exist. A panel that finds no manager
 * leaves its texts as they are.
 */
#include "game/ui/modes/UI_ContentsInfo.h"

#include "engine/text/Format.h"
#include "game/core/JCore_UI.h"
#include "game/core/JSceneManager.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/mine/BlockManager.h"
#include "game/data/mine/BossManager.h"
#include "game/data/mine/GoldenTempleManager.h"
#include "game/data/mine/InfiniteMineManager.h"
#include "game/managers/GameManager.h"

namespace game {

namespace {
// Takes a pointer to the GameManager member that owns the mode, so one lookup serves all four
// panels. The result is borrowed, and null when either the game manager or that mode's manager is
// missing.
template <class Manager>
Manager* ModeManager(std::unique_ptr<Manager> GameManager::*field) {
  GameManager* game = GameManager::Find();
  return game ? (game->*field).get() : nullptr;
}

void SetText(const eng::Ref<eng::TextBase>& text, const std::string& value) {
  if (text) text->SetText(value);
}
}  // namespace

void UI_ContentsInfo::Awake() {
  if (button_Enter) button_Enter->onClick.AddListener(eng::Bind<&UI_ContentsInfo::Enter>(this));
  // GetTicket may still be null here; the slot then stays unbound and OnEnable tries again.
  if (slot_Energy) slot_Energy->Init(GetTicket());
  SetText(textLock, eng::Format(kLockFormat, unLockMoveAmount));
  if (panelLock) panelLock->SetActive(false);
}

void UI_ContentsInfo::OnEnable() {
  // The mode managers come with the game manager, which may follow the panel's creation.
  if (slot_Energy && !slot_Energy->ticket()) slot_Energy->Init(GetTicket());
  UpdateUI();
}

void UI_ContentsInfo::Enter() {
  ModeEnergy* ticket = GetTicket();
  // UseOne both checks and spends, so it must be the last condition before the scene is loaded. A
  // missing energy gets the same notice as an empty one.
  if (!ticket || !ticket->UseOne()) {
    JCore_UI::ShowNotice(kNoEnergyNotice, eng::LogLevel::Info);
    return;
  }
  if (JSceneManager* scenes = JSceneManager::Instance()) {
    scenes->LoadScene(sceneName);
  } else {
    eng::Log::Error("UI_ContentsInfo: no scene manager to load " + sceneName);
  }
}

void UI_InfiniteMine::UpdateUI() {
  if (const auto* mode = ModeManager(&GameManager::InfiniteMineManager))
    SetText(textScore, eng::Format("{0}", mode->GetBestScore()));
}

ModeEnergy* UI_InfiniteMine::GetTicket() {
  auto* mode = ModeManager(&GameManager::InfiniteMineManager);
  // Points into the mode manager, which keeps ownership; the slot holds it weakly for that reason.
  return mode ? &mode->EnergyData : nullptr;
}

void UI_GoldenTemple::UpdateUI() {
  // Gold is written with digit grouping, unlike the plain score of the infinite mine.
  if (const auto* mode = ModeManager(&GameManager::GoldenTempleManager))
    SetText(textScore, NumberFormat::FormatComma(mode->GetBestScore()));
}

ModeEnergy* UI_GoldenTemple::GetTicket() {
  auto* mode = ModeManager(&GameManager::GoldenTempleManager);
  return mode ? &mode->EnergyData : nullptr;
}

// The three figures come from one manager, so without it none is written and the panel never mixes
// old and new values.
void UI_BlockMine::UpdateUI() {
  const auto* mode = ModeManager(&GameManager::BlockManager);
  if (!mode) return;
  SetText(textScore, eng::Format("{0}", mode->GetLevel()));
  SetText(textAmountDia, eng::Format("{0}", mode->GetReward()));
  SetText(textDPS, NumberFormat::FormatComma(mode->GetHp()));
}

ModeEnergy* UI_BlockMine::GetTicket() {
  auto* mode = ModeManager(&GameManager::BlockManager);
  return mode ? &mode->EnergyData : nullptr;
}

void UI_Boss::UpdateUI() {
  const auto* mode = ModeManager(&GameManager::BossManager);
  if (!mode) return;
  SetText(textScore, eng::Format("{0}", mode->GetLevel()));
  SetText(textAmountDia, eng::Format("{0}", mode->GetReward()));
  // Uses the shown health, which is the recommended power and not the boss's own health.
  SetText(textDPS, NumberFormat::FormatComma(mode->GetShownHp()));
}

ModeEnergy* UI_Boss::GetTicket() {
  auto* mode = ModeManager(&GameManager::BossManager);
  return mode ? &mode->EnergyData : nullptr;
}

}  // namespace game
