/*
 * Runs a reward track of rows with three lanes: the best depth opens a row, lane 0 is free, and
 * lanes 1 and 2 each need a one-time purchase. Claims, purchases and loading raise the shared
 * onEvent, which leads to UpdateUI; depth changes go through UpdateDistanceLocks instead. The lock
 * objects are state as well as display, because the red dot is worked out from whether they are
 * active, so they have to be set before it. Init must gather the rows before LoadData can mark
 * claims on them.
 */
#include "game/ui/events/UI_Pass_Controller.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "game/core/JCore_UI.h"
#include "game/core/JCoroutineManager.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/core/JSoundManager.h"
#include "game/data/balance/Balance.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ItemRegistry.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/save/SoundCodes.h"
#include "game/data/save/TextUtil.h"
#include "game/data/tutorial/TutorialLinks.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/managers/SaveManager.h"
#include "game/shop/OneTimeProduct.h"
#include "game/shop/ShopProductLinks.h"

namespace game {

// The position in the table is the row number, from which the required depth is derived and under
// which claims are saved. Inserting an entry in the middle would shift the depth of later rows and
// assign saved claims to other rewards.
const std::array<UI_Pass_Controller::PassRow, UI_Pass_Controller::kRowCount> UI_Pass_Controller::kPassTable = {{
    {5000, 50, 50000},    {6000, 65, 60000},    {7000, 80, 70000},     {8000, 100, 80000},
    {9000, 120, 90000},   {10000, 150, 100000}, {11000, 200, 110000},  {12000, 250, 120000},
    {13000, 300, 130000}, {14000, 350, 140000}, {15000, 400, 150000},  {17000, 500, 170000},
    {20000, 600, 200000}, {23000, 700, 230000}, {26000, 800, 260000},  {30000, 900, 300000},
    {35000, 1000, 350000}, {40000, 1100, 400000}, {45000, 1300, 450000}, {50000, 1500, 500000},
}};

namespace {
// Row i opens at (i + 1) * 1000: row 0 at 1000, row 4 at 5000.
constexpr int32_t kMetresPerRow = 1000;
}  // namespace

// ---------------------------------------------------------------- slot

void UI_Slot_Pass::Awake() {
  if (btnReward) btnReward->onClick.AddListener(eng::Bind<&UI_Slot_Pass::ClaimReward>(this));
}

void UI_Slot_Pass::SetItem(const ItemAmount& item) {
  reward = item;
  if (iconReward) iconReward->SetSprite(ItemRegistry::GetIcon(item.itemCode));
  if (textRewardAmount) textRewardAmount->SetText(NumberFormat::FormatShort(item.amount));
}

// Looks at this slot alone: not yet claimed and no purchase lock showing. A slot without a lock
// object counts as unlocked. The row's depth lock is not part of the answer; IsHaveRewardSlot and
// CanClaim add it.
bool UI_Slot_Pass::IsCanReward() const { return !IsRewarded && !(objectLocked && objectLocked->activeSelf()); }

void UI_Slot_Pass::UpdateUI() { NumberFormat::SetActiveIfChanged(objectRecieved.Get(), IsRewarded); }

void UI_Slot_Pass::ClaimReward() {
  if (!IsCanReward()) return;
  // The covers keep a player's finger off; a press from anywhere else is checked here.
  if (!layer || !layer->CanClaim(lane)) return;
  InventoryManager::Instance().Insert(reward);
  // Set before onEvent is raised below, since its listeners read the flag for the received mark
  // and the red dot.
  IsRewarded = true;
  if (JSoundManager* sound = JSoundManager::Find()) sound->PlayOneShot(SoundCodes::RewardItem, 1);
  // The notice names the amount in full, while the slot's label has the short form.
  JCore_UI::ShowNotice(eng::Format("{0} {1}개를 획득하였습니다", ItemRegistry::GetName(reward.itemCode),
                                   eng::ToText(reward.amount)));
  // Reaches the controller's UpdateUI, so the slot need not redraw itself.
  UI_Pass_Controller::onEvent().Invoke();
}

// ---------------------------------------------------------------- row

void UI_Layer_Pass::SetSlots(const ItemAmount& free, const ItemAmount& pass1, const ItemAmount& pass2,
                             int32_t distance) {
  // The position here, the position in slots and the lane number are the same: 0 free, 1 first
  // pass, 2 second pass.
  const ItemAmount* items[] = {&free, &pass1, &pass2};
  for (size_t i = 0; i < slots.size(); ++i) {
    UI_Slot_Pass* slot = slots[i].Get();
    if (!slot) continue;
    slot->SetItem(*items[i]);
    // ClaimReward needs this link and the lane to ask CanClaim; without a row it refuses the
    // claim.
    slot->layer = this;
    slot->lane = static_cast<int32_t>(i);
  }
  requiredDistance = distance;
  if (textLock) textLock->SetText(Balance::GetDepthRequirementText(distance));
}

// Reaching the distance exactly is enough: for a row at 3000, a record of 2999 keeps the lock and
// 3000 removes it.
void UI_Layer_Pass::UpdateMoveAmount() {
  NumberFormat::SetActiveIfChanged(objectLock.Get(), UI_Pass_Controller::RecordDistance() < requiredDistance);
}

// Lane 0 has no purchase behind it, so its lock object is left as it is.
void UI_Layer_Pass::UpdateUI(bool pass1Bought, bool pass2Bought) {
  if (slots[1] && slots[1]->objectLocked) NumberFormat::SetActiveIfChanged(slots[1]->objectLocked.Get(), !pass1Bought);
  if (slots[2] && slots[2]->objectLocked) NumberFormat::SetActiveIfChanged(slots[2]->objectLocked.Get(), !pass2Bought);
  for (auto& slot : slots)
    if (slot) slot->UpdateUI();
}

// Judges by the lock objects, not by depth and purchases, so the answer is as fresh as the last
// UpdateMoveAmount and UpdateUI.
bool UI_Layer_Pass::IsHaveRewardSlot() const {
  if (objectLock && objectLock->activeSelf()) return false;
  for (const auto& slot : slots)
    if (slot && slot->IsCanReward()) return true;
  return false;
}

// Asks the depth record and the products directly instead of the lock objects, so a claim does not
// depend on when the screen was last redrawn.
bool UI_Layer_Pass::CanClaim(int32_t lane) const {
  if (UI_Pass_Controller::RecordDistance() < requiredDistance) return false;
  if (lane == 0) return true;
  if (!controller) return false;
  // A lane other than 1 or 2 fails the second comparison and gives false.
  return lane == 1 ? controller->IsPass1Bought() : lane == 2 && controller->IsPass2Bought();
}

// ---------------------------------------------------------------- screen

namespace {
// One event for every pass object of a world.
struct PassEvent {
  ActionList event;
};
}  // namespace

// Static, so a slot can raise the event without knowing the controller, and returned by reference,
// so subscribers and callers share one list.
ActionList& UI_Pass_Controller::onEvent() { return Singleton<PassEvent>::Instance().event; }

int32_t UI_Pass_Controller::RecordDistance() {
  const MoveAmountController* depth = PlayerLinks::Depth();
  // Without a depth controller the record is 0, which keeps the rows locked, as the lowest
  // requirement is 1000.
  return depth ? depth->GetBestDepth() : 0;
}

OneTimeProduct* UI_Pass_Controller::productPass1() const { return ShopProductLinks::GetOneTimeProduct(kPass1); }
OneTimeProduct* UI_Pass_Controller::productPass2() const { return ShopProductLinks::GetOneTimeProduct(kPass2); }

bool UI_Pass_Controller::IsPass1Bought() const {
  const OneTimeProduct* p = productPass1();
  // A product that cannot be found counts as not bought, so its lane stays locked.
  return p && p->IsPurchased();
}

bool UI_Pass_Controller::IsPass2Bought() const {
  const OneTimeProduct* p = productPass2();
  return p && p->IsPurchased();
}

void UI_Pass_Controller::Awake() {
  if (btn_BuyPass_1) btn_BuyPass_1->onClick.AddListener(eng::Bind<&UI_Pass_Controller::OnClickBuyPass1>(this));
  if (btn_BuyPass_2) btn_BuyPass_2->onClick.AddListener(eng::Bind<&UI_Pass_Controller::OnClickBuyPass2>(this));
  if (scroll) scroll->SetVerticalNormalizedPosition(1);
}

void UI_Pass_Controller::Init() {
  SaveManager::Instance().registry.Register(this);
  // The order matters: rows are gathered, then filled, and the locks at the end compare with the
  // distances that SetPassTable stored.
  CollectRows();
  SetPassTable();
  events_ += onEvent().Subscribe(eng::Bind<&UI_Pass_Controller::UpdateUI>(this));
  FollowDepth();
  if (Btn_Menu) NumberFormat::SetActiveIfChanged(&Btn_Menu->gameObject(), false);
  if (TutorialManager* tutorial = TutorialLinks::Tutorial())
    tutorial_ += tutorial->onChanged.Subscribe(eng::Bind<&UI_Pass_Controller::OnTutorialProgress>(this));
  UpdateDistanceLocks();
}

void UI_Pass_Controller::CollectRows() {
  listPasses.clear();
  if (!trGrid) return;
  // Children without the row component are passed over, so a row's index counts rows, not
  // children.
  for (eng::SceneObject* child : trGrid->children())
    if (auto* row = child->GetComponent<UI_Layer_Pass>()) listPasses.push_back(row);
}

void UI_Pass_Controller::SetPassTable() {
  // Zero or negative when the scene has enough rows; rows beyond the table are then kept but get
  // no rewards here.
  const int32_t missing = kRowCount - static_cast<int32_t>(listPasses.size());
  if (missing > 0) {
    eng::Log::Error("패스 슬롯 부족 : " + std::to_string(missing));
    // The first row serves as the template, so with no rows at all nothing is copied. A plain
    // pointer to the component stays good while push_back regrows the list.
    UI_Layer_Pass* first = listPasses.empty() ? nullptr : listPasses.front().Get();
    for (int32_t i = 0; first && trGrid && i < missing; ++i) {
      UI_Layer_Pass* copy = world().Instantiate(*first, trGrid.Get());
      if (!copy) continue;
      // Placed last among the children as it is appended last to the list, so the order on screen
      // matches the row index. With 20 table rows and 17 in the scene, three copies become rows 17
      // to 19.
      copy->transform().SetAsLastSibling();
      listPasses.push_back(copy);
    }
  }
  for (int32_t i = 0; i < kRowCount && i < static_cast<int32_t>(listPasses.size()); ++i) {
    UI_Layer_Pass* row = listPasses[static_cast<size_t>(i)].Get();
    if (!row) continue;
    const PassRow& r = kPassTable[static_cast<size_t>(i)];
    row->controller = this;
    row->SetSlots(ItemAmount(ItemCodes::Dia, r.free, false), ItemAmount(ItemCodes::Timer, r.timers, false),
                  ItemAmount(ItemCodes::Dia, r.diamonds, false), (i + 1) * kMetresPerRow);
  }
}

void UI_Pass_Controller::FollowDepth() {
  MoveAmountController* depth = PlayerLinks::Depth();
  // Called from Init and from each OnEnable, because the depth controller may appear or change in
  // between. An unchanged one is left alone, which prevents a second subscription.
  if (followed_depth_ == depth) return;
  depth_.Clear();
  followed_depth_ = depth;
  if (depth)
    depth_ += depth->onBestDepthChanged.Subscribe(
        eng::Callback<int32_t>::Bind<&UI_Pass_Controller::OnRecordDistanceChanged>(this));
}

void UI_Pass_Controller::OnEnable() {
  FollowDepth();
  if (text_Price_Pass_1)
    if (OneTimeProduct* p = productPass1()) text_Price_Pass_1->SetText(p->name);
  if (text_Price_Pass_2)
    if (OneTimeProduct* p = productPass2()) text_Price_Pass_2->SetText(p->name);
  // The red dot worked out here may still rest on old purchase locks; UpdateUI sets those next and
  // works it out again, so the final dot reflects both kinds of lock.
  UpdateDistanceLocks();
  UpdateUI();
  UpdateBuyButtons();
}

void UI_Pass_Controller::UpdateUI() {
  // Asked once here and handed to the rows, so they are drawn from the same answer.
  const bool bought1 = IsPass1Bought();
  const bool bought2 = IsPass2Bought();
  for (auto& row : listPasses)
    if (row) row->UpdateUI(bought1, bought2);
  UpdateRedDot();
}

void UI_Pass_Controller::UpdateRedDot() {
  bool dot = false;
  for (const auto& row : listPasses) {
    if (row && row->IsHaveRewardSlot()) {
      dot = true;
      break;
    }
  }
  if (Btn_Menu) NumberFormat::SetActiveIfChanged(Btn_Menu->redDot.Get(), dot);
}

// The value passed in is ignored; each row reads the record again through RecordDistance.
void UI_Pass_Controller::OnRecordDistanceChanged(int32_t) { UpdateDistanceLocks(); }

void UI_Pass_Controller::UpdateDistanceLocks() {
  for (auto& row : listPasses)
    if (row) row->UpdateMoveAmount();
  UpdateRedDot();
}

void UI_Pass_Controller::UpdateBuyButtons() {
  // Gives three outcomes: bought shows the bought text and disables the button, not bought shows
  // the price, and a missing product shows an empty text. The button stays enabled in that last
  // case, but the click handlers return on a null product.
  auto show = [](OneTimeProduct* product, eng::TextBase* info, eng::Button* button) {
    const bool bought = product && product->IsPurchased();
    if (info) info->SetText(bought ? std::string(kBought) : product ? product->GetPriceText() : std::string());
    if (button) button->SetInteractable(!bought);
  };
  show(productPass1(), text_Info_Pass_1.Get(), btn_BuyPass_1.Get());
  show(productPass2(), text_Info_Pass_2.Get(), btn_BuyPass_2.Get());
}

void UI_Pass_Controller::OnClickBuyPass1() {
  OneTimeProduct* pass1 = productPass1();
  if (!pass1 || pass1->IsPurchased()) return;
  pass1->Buy(eng::Bind<&UI_Pass_Controller::OnPass1Purchased>(this));
}

void UI_Pass_Controller::OnClickBuyPass2() {
  OneTimeProduct* pass2 = productPass2();
  if (!pass2 || pass2->IsPurchased()) return;
  OneTimeProduct* pass1 = productPass1();
  // The second pass is sold only after the first. Its button stays enabled regardless, so the
  // player gets a notice naming what to buy first, with a fixed name when that product cannot be
  // found.
  if (!pass1 || !pass1->IsPurchased()) {
    JCore_UI::ShowNotice((pass1 ? pass1->name : std::string("시간 가속패스")) + " 먼저 구매해주세요");
    return;
  }
  pass2->Buy(eng::Bind<&UI_Pass_Controller::OnPass2Purchased>(this));
}

void UI_Pass_Controller::OnPass1Purchased() {
  // UpdateUI does not touch the buy buttons, so they are refreshed here; the event then opens the
  // lane in the rows.
  UpdateBuyButtons();
  onEvent().Invoke();
}

void UI_Pass_Controller::OnPass2Purchased() {
  UpdateBuyButtons();
  onEvent().Invoke();
}

void UI_Pass_Controller::OnTutorialProgress() {
  TutorialManager* tutorial = TutorialLinks::Tutorial();
  if (tutorial && !tutorial->IsCompletedOrCurrent(kMenuQuest)) return;
  if (Btn_Menu) NumberFormat::SetActiveIfChanged(&Btn_Menu->gameObject(), true);
  // Put off until after the frame, because this runs inside the tutorial's own event and clearing
  // would drop the subscription being called.
  if (JCoroutineManager* routines = JCoroutineManager::Instance())
    routines->AddOnEventAfterFrame(eng::Bind<&UI_Pass_Controller::StopFollowingTutorial>(this));
}

void UI_Pass_Controller::StopFollowingTutorial() { tutorial_.Clear(); }

void UI_Pass_Controller::OnDestroy() {
  // The event is shared and can outlive this screen, so a subscription left behind would call into
  // a destroyed object.
  events_.Clear();
  StopFollowingTutorial();
  depth_.Clear();
}

// The lane must be 0 to 2, as it indexes the row's slots unchecked. A missing row or slot adds
// nothing, but the rows after it keep their numbers.
std::vector<int32_t> UI_Pass_Controller::GetRewardedRows(int32_t lane) const {
  std::vector<int32_t> rows;
  for (size_t i = 0; i < listPasses.size(); ++i) {
    const UI_Layer_Pass* row = listPasses[i].Get();
    const UI_Slot_Pass* slot = row ? row->slots[static_cast<size_t>(lane)].Get() : nullptr;
    if (slot && slot->IsRewarded) rows.push_back(static_cast<int32_t>(i));
  }
  return rows;
}

void UI_Pass_Controller::SaveData() {
  // With rows 0 and 2 claimed in lane 0 and row 0 in lane 1, the three lists hold 0 and 2, then 0,
  // then nothing. LoadData splits at the underscore and takes the parts in lane order.
  SaveManager::Instance().registry.SetText(kSaveKey, TextUtil::JoinList(GetRewardedRows(0)) + "_" +
                                                         TextUtil::JoinList(GetRewardedRows(1)) + "_" +
                                                         TextUtil::JoinList(GetRewardedRows(2)));
}

void UI_Pass_Controller::LoadData() {
  const std::string text = SaveManager::Instance().registry.GetText(kSaveKey);
  // Claims are reset before the text is examined, so an empty save also clears what an earlier
  // load had set.
  for (auto& row : listPasses)
    if (row)
      for (auto& slot : row->slots)
        if (slot) slot->IsRewarded = false;
  if (!text.empty()) {
    const auto parts = TextUtil::Split(text, '_');
    // What was read before a fault stays applied.
    for (size_t lane = 0; lane < 3; ++lane) {
      if (lane >= parts.size()) {
        eng::Log::Error("패스 데이터 오류 : 부분이 부족합니다 " + text);
        break;
      }
      const auto list = TextUtil::ParseList(parts[lane]);
      // An unreadable list costs just its own lane, whereas a bad row number below ends the
      // reading of later lanes too.
      if (!list) continue;
      bool failed = false;
      for (const std::string& entry : *list) {
        const std::optional<int32_t> index = eng::ParseInt32(entry);
        if (!index || *index < 0 || *index >= static_cast<int32_t>(listPasses.size())) {
          eng::Log::Error("패스 데이터 오류 : " + entry);
          // The break leaves only the inner loop; the flag carries the stop to the lane loop. With
          // 20 rows, the entries 0 and 99 mark row 0, then end the reading.
          failed = true;
          break;
        }
        UI_Layer_Pass* row = listPasses[static_cast<size_t>(*index)].Get();
        if (row && row->slots[lane]) row->slots[lane]->IsRewarded = true;
      }
      if (failed) break;
    }
  }
  // Raised once after reading, also after a fault or an empty save, so the marks and the red dot
  // match the flags now set.
  onEvent().Invoke();
}

}  // namespace game
