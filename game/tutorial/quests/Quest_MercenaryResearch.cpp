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
eng::SceneObject* ObjectOf(eng::Button* button) { return button ? &button->gameObject() : nullptr; }
}  // namespace

void Quest_MercenaryResearch::Begin() {
  clickCount = 0;
  eng::Button* button = UpgradeButton();
  if (!button) {
    eng::Log::Error(kNoButton);
    return;
  }
  button->onClick.AddListener(eng::Bind<&Quest_MercenaryResearch::OnUpgradeClicked>(this));
}

void Quest_MercenaryResearch::End() {
  if (eng::Button* button = UpgradeButton())
    button->onClick.RemoveListener(eng::Bind<&Quest_MercenaryResearch::OnUpgradeClicked>(this));
}

void Quest_MercenaryResearch::OnUpgradeClicked() {
  ++clickCount;
  UpdateUI();
}

void Quest_MercenaryResearch::ShowGuide() {
  GrowthQuestGuide::Point(GrowthQuestGuide::UnitMenuButton(),
                          eng::Bind<&Quest_MercenaryResearch::OnUnitMenuPressed>(this));
}

void Quest_MercenaryResearch::OnUnitMenuPressed() {
  GrowthQuestGuide::After(GrowthQuestGuide::kMenuDelay,
                          eng::Bind<&Quest_MercenaryResearch::PointEnhanceButton>(this));
}

void Quest_MercenaryResearch::PointEnhanceButton() {
  UI_Unit* screen = GrowthQuestGuide::UnitScreen();
  GrowthQuestGuide::Point(ObjectOf(screen ? screen->btnWeaponEnhance.Get() : nullptr),
                          eng::Bind<&Quest_MercenaryResearch::OnEnhancePressed>(this));
}

void Quest_MercenaryResearch::OnEnhancePressed() {
  GrowthQuestGuide::After(GrowthQuestGuide::kPanelDelay,
                          eng::Bind<&Quest_MercenaryResearch::PointAuto>(this));
}

void Quest_MercenaryResearch::PointAuto() {
  Panel_WeaponEnhance* panel = GrowthQuestGuide::EnhancePanel();
  GrowthQuestGuide::Point(ObjectOf(panel ? panel->btnAuto.Get() : nullptr),
                          eng::Bind<&Quest_MercenaryResearch::PointUpgrade>(this));
}

// The press of this button is what the quest counts.
void Quest_MercenaryResearch::PointUpgrade() { GrowthQuestGuide::Point(ObjectOf(UpgradeButton()), {}); }

}  // namespace game
