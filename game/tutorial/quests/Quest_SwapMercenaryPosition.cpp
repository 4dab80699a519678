/*
 * Runs a forced lesson on moving a mercenary forward and counts the swaps it hears on the guide
 * signal. The guide shows two notices with the unit menu between them when needed, then leaves two
 * slots pressable and finishes without waiting for the swap. The swap arrives separately in
 * OnUnitSwitched, which ends forced mode and hides the frame once the target is met. End does the
 * same cleanup for a quest that stops earlier.
 */
#include "game/tutorial/quests/Quest_SwapMercenaryPosition.h"

#include <vector>

#include "engine/core/Log.h"
#include "game/data/core/GameEvents.h"
#include "game/data/format/NumberFormat.h"
#include "game/tutorial/quests/GrowthQuestGuide.h"
#include "game/ui/units/Panel_Unit_Equiped.h"
#include "game/ui/units/Slot_EquipedUnit.h"
#include "game/ui/units/UI_Unit.h"

namespace game {

namespace {
constexpr const char* kNoBox = "가이드 퀘스트 : JTutorialBox 가 없습니다";
constexpr const char* kNoScreen = "가이드 퀘스트 : 용병 화면(UI_Unit)이 없습니다";
constexpr const char* kNoSlot = "가이드 퀘스트 : 장착 용병 슬롯이 없거나 꺼져있습니다";

eng::SceneObject* EquippedSlot(UI_Unit* screen, int32_t index) {
  Panel_Unit_Equiped* panel = screen ? screen->Panel_Unit_Equiped.Get() : nullptr;
  // Indexes count from 0, so kFromSlot = 4 needs a panel with at least five slots; a shorter list
  // gives null.
  if (!panel || index < 0 || index >= static_cast<int32_t>(panel->slots.size())) return nullptr;
  Slot_EquipedUnit* slot = panel->slots[static_cast<size_t>(index)].Get();
  return slot ? &slot->gameObject() : nullptr;
}
}  // namespace

void Quest_SwapMercenaryPosition::Begin() {
  if (!IsDone()) ShowGuide();
  listening_ += GameEvents::Get().onGuideSignal.Subscribe(
      eng::Callback<std::string>::Bind<&Quest_SwapMercenaryPosition::OnUnitSwitched>(this));
}

void Quest_SwapMercenaryPosition::End() {
  listening_.Clear();
  ShowSwitchFrame(false);
  SetForced(false);
}

void Quest_SwapMercenaryPosition::OnUnitSwitched(std::string key) {
  if (key != kSwitchKey) return;
  ++switchCount;
  // The count is raised first, so with a target of 1 the first swap already enters this branch.
  if (IsDone()) {
    ShowSwitchFrame(false);
    SetForced(false);
  }
  UpdateUI();
}

GuideQuestStep::Guide Quest_SwapMercenaryPosition::RunGuide() {
  SetForced(true);
  if (!GrowthQuestGuide::Box()) {
    eng::Log::Error(kNoBox);
    SetForced(false);
    co_return;
  }
  co_await Notice(kShotgunNotice);
  // The mercenary screen still open (from the quest before) hides the menu's open face: go on to
  // the drag notice at once instead of pointing at a hidden button.
  UI_Unit* screen = GrowthQuestGuide::UnitScreen();
  eng::SceneObject* menu = GrowthQuestGuide::UnitMenuButton();
  // The menu step is taken when the screen is missing or inactive, or when the menu button is
  // visible; it is skipped only for an open screen whose menu button is absent or hidden.
  if (!screen || !screen->gameObject().activeInHierarchy() || (menu && menu->activeInHierarchy())) {
    co_await PointAt(GrowthQuestGuide::UnitMenuButton());
    co_await Delay(GrowthQuestGuide::kMenuDelay);
  }
  if (!GrowthQuestGuide::Box()) {
    eng::Log::Error(kNoBox);
    SetForced(false);
    co_return;
  }
  co_await Notice(kDragNotice);

  JTutorialBox* box = GrowthQuestGuide::Box();
  // Fetched anew because the guide was suspended since the last lookup.
  screen = GrowthQuestGuide::UnitScreen();
  if (!box || !screen) {
    eng::Log::Error(kNoScreen);
    SetForced(false);
    co_return;
  }
  const std::vector<eng::SceneObject*> raised{EquippedSlot(screen, kFromSlot), EquippedSlot(screen, kToSlot)};
  // Both slots must be visible, as the drag needs a start and a destination.
  for (eng::SceneObject* slot : raised) {
    if (!slot || !slot->activeInHierarchy()) {
      // The box would stay closed with forced mode on: end it, as for any hidden element.
      eng::Log::Error(kNoSlot);
      SetForced(false);
      box->CloseTutorial(false);
      co_return;
    }
  }
  // The frame the arrow points at is shown while the swap is asked for.
  ShowSwitchFrame(true);
  // Forced mode is deliberately still on when the guide returns here; OnUnitSwitched or End turns
  // it off.
  box->OpenTutorial(&raised, screen->Panel_TutoSwitch.Get(), ArrowDirection::LEFT, {}, std::string(kSwitchKey));
}

// Wraps the notice in an awaitable: the box receives the resume action as its click handler, so
// the guide continues after the player's click.
GuideQuestStep::GuideWait Quest_SwapMercenaryPosition::Notice(const char* text) {
  return Await([text](eng::Action resume) {
    if (JTutorialBox* box = GrowthQuestGuide::Box()) box->OpenTutorial_Notice_ActionClick(text, std::move(resume));
  });
}

void Quest_SwapMercenaryPosition::ShowSwitchFrame(bool show) {
  if (UI_Unit* screen = GrowthQuestGuide::UnitScreen())
    NumberFormat::SetActiveIfChanged(screen->Panel_TutoSwitch.Get(), show);
}

}  // namespace game
