/*
 * Counts presses of the enhance panel's upgrade button through a listener that Begin adds and End
 * removes. Each press raises clickCount and refreshes the quest's display. The guidance only
 * points at buttons and does not touch the count itself.
 */
#include "game/tutorial/quests/Quest_MercenaryResearch.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/tutorial/quests/GrowthQuestGuide.h"
#include "game/ui/equipment/Panel_WeaponEnhance.h"
#include "game/ui/units/UI_Unit.h"

namespace game {

namespace {
eng::Button* UpgradeButton() {
  Panel_WeaponEnhance* panel = GrowthQuestGuide::EnhancePanel();
  return panel ? panel->btnUpgrade.Get() : nullptr;
}
}  // namespace

void Quest_MercenaryResearch::Begin() {
  clickCount = 0;
  eng::Button* button = UpgradeButton();
  // Without the button no listener is added, so the count stays 0 until a later Begin finds it.
  if (!button) {
    eng::Log::Error(kNoButton);
    return;
  }
  button->onClick.AddListener(eng::Bind<&Quest_MercenaryResearch::OnUpgradeClicked>(this));
}

void Quest_MercenaryResearch::End() {
  // The button is looked up again rather than kept, and the same pair of method and object is
  // bound as in Begin.
  if (eng::Button* button = UpgradeButton())
    button->onClick.RemoveListener(eng::Bind<&Quest_MercenaryResearch::OnUpgradeClicked>(this));
}

void Quest_MercenaryResearch::OnUpgradeClicked() {
  ++clickCount;
  UpdateUI();
}

GuideQuestStep::Guide Quest_MercenaryResearch::RunGuide() {
  co_await PointAt(GrowthQuestGuide::UnitMenuButton());
  co_await Delay(GrowthQuestGuide::kMenuDelay);
  // Fetched after the menu press and its delay, not at the start of the guide.
  UI_Unit* screen = GrowthQuestGuide::UnitScreen();
  co_await PointAt(screen ? screen->btnWeaponEnhance.Get() : nullptr);
  co_await Delay(GrowthQuestGuide::kPanelDelay);
  Panel_WeaponEnhance* panel = GrowthQuestGuide::EnhancePanel();
  co_await PointAt(panel ? panel->btnAuto.Get() : nullptr);
  // The press of this button is what the quest counts.
  PointAtLast(UpgradeButton());
}

}  // namespace game
