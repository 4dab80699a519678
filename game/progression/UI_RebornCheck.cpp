/*
 * Previews and carries out the end of a run. The panel's buttons come in through OpenCheck, and a
 * click then leads to Reborn, by way of a video when the reward is tripled. The automatic
 * settlement calls Reborn directly, without opening this panel. isTriple is shared by the preview
 * and the payment, so both use the same factor.
 */
#include "game/progression/UI_RebornCheck.h"

#include <string>

#include "game/combat/PlayerController.h"
#include "game/core/JAds.h"
#include "game/core/JCore_UI.h"
#include "game/core/JSceneManager.h"
#include "game/core/JSoundManager.h"
#include "game/core/JTimeManager.h"
#include "game/data/balance/Balance.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ItemAmount.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/mine/RecordManager.h"
#include "game/progression/RebornLinks.h"
#include "game/progression/UI_RebornController.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/UI_Rewards_End.h"

namespace game {

namespace {
int32_t Metres() {
  const MoveAmountController* depth = RebornLinks::Depth();
  return depth ? depth->GetMetres() : 0;
}
// Floor 1 stands in when there is no depth counter, the same default the reborn panel uses.
int32_t Floor() {
  const MoveAmountController* depth = RebornLinks::Depth();
  return depth ? depth->GetFloor() : 1;
}
double Held(int32_t code) { return ItemAmount(code, 0, false).GetHeldAmount(); }
}  // namespace

// Computed from the live depth on each call, so it has to be read before the squad starts over.
// With isTriple set, a base of 100 becomes 300.
double UI_RebornCheck::SoulReward() const {
  return Balance::GetRebornSoulReward(Metres(), Floor()) * (isTriple ? 3 : 1);
}

double UI_RebornCheck::GemReward() const {
  return Balance::GetRebornGemReward(Metres(), Floor()) * (isTriple ? 3 : 1);
}

void UI_RebornCheck::OpenCheck(bool triple, bool resume) {
  isTriple = triple;
  resumeCount = resume;
  // Stopping the countdown keeps the run from settling by itself while the player is deciding.
  if (UI_RebornController) UI_RebornController->StartAutoRebornCount(false);
  gameObject().SetActive(true);
  UpdateUI();
}

void UI_RebornCheck::UpdateUI() {
  if (textSoulSum) textSoulSum->SetText(NumberFormat::FormatLong(Held(ItemCodes::Soul) + SoulReward()));
  if (textGemSum) {
    // A gem reward of zero or less shows the locked text instead of an unchanged total.
    const double gem = GemReward();
    textGemSum->SetText(gem <= 0 ? kGemLockedText : NumberFormat::FormatLong(Held(ItemCodes::Gem) + gem));
  }
}

// The order matters: rewards and report read the depth and record of the finished run, so both
// come before the player's Reborn resets it. isTriple is set first because SoulReward and
// GemReward read it. On a completed floor the settlement goes to the store by floor number, and
// the factor plays no part.
void UI_RebornCheck::Reborn(bool triple) {
  isTriple = triple;
  MoveAmountController* depth = RebornLinks::Depth();
  const int32_t floor = Floor();
  if (depth && depth->IsFloorComplete()) {
    if (UI_Rewards_End* store = RebornLinks::RewardsEnd()) store->AddItems(floor);
  } else {
    InventoryManager& wallet = InventoryManager::Instance();
    wallet.Insert(ItemAmount(ItemCodes::Soul, SoulReward(), false));
    wallet.Insert(ItemAmount(ItemCodes::Gem, GemReward(), false));
  }
  const RecordManager* record = RebornLinks::Record();
  const JTimeManager* time = JTimeManager::Instance();
  // Fields are joined by underscores, and a missing object still fills its place: with none of
  // them present the text is "환생__0_0_0".
  std::string report = "환생_" + (depth ? depth->ToString() : std::string());
  report += "_" + std::to_string(record ? record->runSeconds : 0);
  report += "_" + std::to_string(time ? time->PlayTime() : 0);
  report += "_" + std::to_string(depth ? depth->GetBestDepth() : 0);
  RebornLinks::SendReport(report);
  if (PlayerController* player = RebornLinks::Player()) player->Reborn();
  if (UI_RebornController) UI_RebornController->UpdateUI_BeforeLog();
  if (UI_Manager* manager = UI_Manager::Find())
    if (manager->UI_Town_Controller) manager->UI_Town_Controller->CloseSubTown();
  // The panel is hidden before this confirmation. OnDisable below may ask for the countdown again
  // when resumeCount is set, and StartAutoRebornCount ignores that only because the panel is
  // already inactive.
  if (UI_RebornController) UI_RebornController->gameObject().SetActive(false);
  gameObject().SetActive(false);
  if (JSoundManager* sound = JSoundManager::Instance()) sound->PlayOneShot(kRebornSound, 1);
  if (JSceneManager* scenes = JSceneManager::Instance()) scenes->LoadScene(kMineScene);
}

void UI_RebornCheck::OnClickReborn() {
  if (!isTriple) {
    Reborn(false);
    return;
  }
  if (JAds* ads = JAds::Find())
    ads->ShowVideoAd(eng::Callback<bool>::Bind<&UI_RebornCheck::OnRebornAdsResult>(this));
  else
    OnRebornAdsResult(false);
}

void UI_RebornCheck::OnRebornAdsResult(bool success) {
  if (!success) {
    JCore_UI::ShowNotice(kAdFailed, eng::LogLevel::Info);
    return;
  }
  if (!RebornLinks::FreeAds()) RebornLinks::SendReport(kTripledReport);
  Reborn(true);
}

void UI_RebornCheck::OnEnable() {
  // OnEnable runs each time the panel is shown; without this guard every reopening would add
  // another listener and one click would settle several times.
  if (bound_) return;
  bound_ = true;
  if (btnReborn) btnReborn->onClick.AddListener(eng::Bind<&UI_RebornCheck::OnClickReborn>(this));
}

// Closing without settling restarts the countdown if it was running when the panel opened. It
// starts over from the full 20 seconds, not from where it stopped.
void UI_RebornCheck::OnDisable() {
  if (!resumeCount) return;
  resumeCount = false;
  if (UI_RebornController) UI_RebornController->StartAutoRebornCount(true);
}

}  // namespace game
