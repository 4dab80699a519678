/*
 * Runs weapon boxes from purchase to the fate of the items inside. BuyBoxes trades coins for
 * boxes, OpenBoxes turns boxes into pending_items_, and those are worn or sold from the front, or
 * sold in bulk through a filter. Sales pay through GrantSellRewards, whose experience feeds
 * equipLevel, and that level sets the level and the slot odds of later items. New depth records
 * add free boxes. Setup has to run before the manager takes part in saving or hears of depth
 * records.
 */
#include "game/data/equipment/EquipBoxManager.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "game/core/JCore_UI.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/core/JSoundManager.h"
#include "game/core/LogFailed.h"
#include "game/data/balance/Balance.h"
#include "game/data/core/GameEvents.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/core/RandomUtil.h"
#include "game/data/equipment/EquipBoxViews.h"
#include "game/data/equipment/EquipItemManager.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/save/SaveFileRegistry.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/save/SoundCodes.h"
#include "game/data/save/TextUtil.h"
#include "game/data/tutorial/TutorialLinks.h"
#include "game/data/tutorial/TutorialManager.h"

namespace game {

namespace {

// Holds a 64-bit result at the int32 limits instead of letting it wrap: 3,000,000,000 becomes
// 2,147,483,647.
int32_t Saturate(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

EquipBoxManager::EquipBoxManager(EquipItemManager& equipment) : equipment_(equipment) {}

void EquipBoxManager::Setup() {
  SaveFileRegistry::Of(SingletonWorld()).Register(this);
  // The depth controller must exist by now; without it no listener is attached and records bring
  // no boxes.
  if (MoveAmountController* depth = PlayerLinks::Depth())
    depth->onBestDepthChanged.AddListener(
        eng::Callback<int32_t>::Bind<&EquipBoxManager::OnRecordDepth>(this));
}

bool EquipBoxManager::OpenBoxes(int32_t count) {
  // Payment comes first, so a refused opening leaves the waiting items untouched.
  if (!InventoryManager::Instance().Use(ItemAmount(ItemCodes::WeaponBox, count, false))) return false;
  // Leftovers are sold before the new items are made, so the experience from that sale already
  // counts in the new items' level.
  if (!pending_items_.empty()) SellPending();
  for (int32_t i = 0; i < count; ++i) pending_items_.push_back(MakeNewEquip());
  // Best grade first, because the single-item operations work on the front. Items of equal grade
  // keep the order in which they were drawn.
  std::stable_sort(pending_items_.begin(), pending_items_.end(),
                   [](const auto& a, const auto& b) { return a->grade > b->grade; });
  onPendingChanged.Invoke();
  onBoxesOpened.Invoke(count);
  if (EquipBoxViews::IsWeaponBoxDetailShowing()) PlaySound(SoundCodes::BoxOpen);
  return true;
}

EquipItem* EquipBoxManager::GetFirstPending() const {
  return pending_items_.empty() ? nullptr : pending_items_.front().get();
}

EquipItem* EquipBoxManager::GetEquippedForFirstPending() const {
  const EquipItem* first = GetFirstPending();
  // An item's kind is its slot, so this is the worn item that the first pending one would replace.
  // Null also when nothing is waiting.
  return first ? equipment_.GetItem(first->kind) : nullptr;
}

void EquipBoxManager::EquipFirstPending() {
  if (pending_items_.empty()) return;
  // Out of the list before wearing it, so that listeners of the equipment never see a hole.
  std::unique_ptr<EquipItem> first = std::move(pending_items_.front());
  pending_items_.erase(pending_items_.begin());
  // The replaced item takes the front place, so it is the next one offered for sale, and a second
  // call would swap the two back.
  if (std::unique_ptr<EquipItem> replaced = equipment_.Equip(std::move(first)))
    pending_items_.insert(pending_items_.begin(), std::move(replaced));
  onPendingChanged.Invoke();
}

void EquipBoxManager::SellFirstPending() {
  if (pending_items_.empty()) return;
  const EquipItem& first = *pending_items_.front();
  if (first.upgradeLevel > 0) {
    // The refund must be read before the erase below, which destroys the item and leaves the
    // reference dangling.
    const double refund = first.GetUpgradeSalePrice();
    InventoryManager::Instance().Insert(ItemAmount(ItemCodes::Dia, refund, false));
    JCore_UI::ShowNotice("다이아 " + eng::ToText(refund) + "개를 획득 하였습니다", eng::LogLevel::Info);
  }
  pending_items_.erase(pending_items_.begin());
  SignalSaleToGuide();
  GrantSellRewards(1);
  onPendingChanged.Invoke();
  PlaySound(SoundCodes::BoxOpenFinish);
}

// Sells what the filter does not keep, or everything without a filter, and returns true while
// items remain. With ten items of which three are kept, rewards are paid for seven and the result
// is true.
bool EquipBoxManager::SellPending(const KeepFilter& keep) {
  if (pending_items_.empty()) return false;
  const size_t count = pending_items_.size();
  int64_t sold = 0;
  if (!keep) {
    sold = static_cast<int64_t>(count);
    pending_items_.clear();
  } else {
    // The list is taken out and refilled in its old order, so the kept items stay sorted by grade.
    std::vector<std::unique_ptr<EquipItem>> waiting = std::move(pending_items_);
    pending_items_.clear();
    for (auto& item : waiting) {
      // Starts as kept, so an item is not lost when the filter fails before giving an answer.
      bool kept = true;
      eng::Contained([&] { kept = keep(*item); }, LogFailed("장비 판매 필터"));
      if (kept) {
        pending_items_.push_back(std::move(item));
      } else {
        ++sold;
      }
    }
  }
  // When nothing was sold this pays nothing, yet the change event and the guide signal below still
  // go out.
  GrantSellRewards(Saturate(sold));
  onPendingChanged.Invoke();
  SignalSaleToGuide();
  if (!pending_items_.empty()) return true;
  PlaySound(SoundCodes::BoxOpenFinish);
  return false;
}

bool EquipBoxManager::HasBoxes(int32_t count) const {
  return InventoryManager::Instance().HasEnough(ItemAmount(ItemCodes::WeaponBox, count, false));
}

double EquipBoxManager::GetBoxPrice(int32_t index) { return Balance::GetWeaponBoxPrice(index); }

ItemAmount EquipBoxManager::GetBuyCost(int32_t count) const {
  double sum = 0;
  // Boxes are priced one by one by their running number: after 5 bought boxes, 3 more cost the
  // prices at 5, 6 and 7.
  for (int32_t i = 0; i < count; ++i) sum += GetBoxPrice(Saturate(int64_t{boxes_bought_} + i));
  return ItemAmount(ItemCodes::Coin, sum, false);
}

bool EquipBoxManager::BuyBoxes(int32_t count) {
  InventoryManager& inventory = InventoryManager::Instance();
  if (!inventory.Use(GetBuyCost(count))) return false;
  // Raised only after the payment, because GetBuyCost starts from the old count.
  boxes_bought_ = Saturate(int64_t{boxes_bought_} + count);
  inventory.Insert(ItemAmount(ItemCodes::WeaponBox, count, false));
  return true;
}

int32_t EquipBoxManager::GetNewEquipLevel() const {
  return Saturate(static_cast<int64_t>(equipLevel.level()));
}

float EquipBoxManager::GetMilestoneProgress() const {
  const MoveAmountController* depth = PlayerLinks::Depth();
  if (!depth) return 0;
  const int32_t record = depth->GetBestDepth();
  // A record below the last milestone shows an empty bar instead of a negative share.
  if (record < last_milestone_) return 0;
  // Subtracted in 64 bits to avoid overflow. The result is 0 at the last milestone and 0.5 half a
  // MilestoneStep further on.
  return static_cast<float>(int64_t{record} - last_milestone_) / static_cast<float>(MilestoneStep);
}

void EquipBoxManager::OnRecordDepth(int32_t depth) {
  // The saved record coming back is no new record.
  if (SaveFileRegistry::Of(SingletonWorld()).IsApplying()) return;
  if (depth < next_milestone_) return;
  // The next goal counts from the depth actually reached, so one jump across several steps pays
  // once.
  last_milestone_ = depth;
  next_milestone_ = Saturate(int64_t{depth} + MilestoneStep);
  const MoveAmountController* counter = PlayerLinks::Depth();
  const int64_t floor = counter ? counter->GetFloor() : 1;
  // Floor 1 gives 4000 / 200 = 20 boxes and floor 2 gives 7000 / 200 = 35. The division leaves no
  // remainder, as each floor adds 15. Without a depth controller floor 1 is used.
  const int64_t boxes = (floor * 3000 + 1000) / 200;
  InventoryManager::Instance().Insert(ItemAmount(ItemCodes::WeaponBox, static_cast<double>(boxes), false));
}

// Fills unworn slots before anything else, the weapon slot first. Waiting items do not count as
// worn, so while no weapon is worn every box opened yields a grade 1 weapon.
std::unique_ptr<EquipItem> EquipBoxManager::MakeNewEquip() {
  std::vector<int32_t> empty;
  for (int32_t slot : equipment_.GetSlots())
    if (!equipment_.GetItem(slot)) empty.push_back(slot);
  const int32_t level = GetNewEquipLevel();
  int32_t grade = RollGrade();  // drawn even when the first weapon overrides it: grade, then slot
  int32_t slot = EquipItem::kWeapon;
  const bool first_weapon = std::find(empty.begin(), empty.end(), EquipItem::kWeapon) != empty.end();
  if (first_weapon) {
    grade = 1;
  } else {
    // With all slots worn the level decides the odds; otherwise the empty slots share the draw
    // evenly.
    slot = empty.empty() ? PickSlotForLevel(level) : RandomUtil::PickOne(empty);
  }
  auto item = std::make_unique<EquipItem>(slot, -1, grade, level);
  item->RollOptions(first_weapon);
  return item;
}

// The picked index is used as the grade itself, so the order of the rates defines the grades.
int32_t EquipBoxManager::RollGrade() const { return RandomUtil::PickWeightedIndex(boxData.GetGradeRates()); }

// Weights the draw by repeating slots in a pool. With six slots, the weapon among them once, it
// comes up 3 times in 8 below level 10, once in 6 up to level 19, and once in 11 from level 20 on.
int32_t EquipBoxManager::PickSlotForLevel(int32_t level) {
  const std::vector<int32_t> slots = equipment_.GetSlots();
  if (level < 10) {
    // The pools are built once and then reused, so they rely on the slot list staying the same.
    if (low_level_slot_pool_.empty()) {
      low_level_slot_pool_ = slots;
      low_level_slot_pool_.push_back(EquipItem::kWeapon);
      low_level_slot_pool_.push_back(EquipItem::kWeapon);
    }
    return RandomUtil::PickOne(low_level_slot_pool_);
  }
  if (level < 20) return RandomUtil::PickOne(slots);
  if (high_level_slot_pool_.empty()) {
    for (int32_t slot : slots)
      if (slot != EquipItem::kWeapon) high_level_slot_pool_.push_back(slot);
    // Slots other than the weapon now stand in the pool twice, the weapon once.
    high_level_slot_pool_.insert(high_level_slot_pool_.end(), slots.begin(), slots.end());
  }
  return RandomUtil::PickOne(high_level_slot_pool_);
}

void EquipBoxManager::GrantSellRewards(int32_t count) {
  // Callers may pass 0 when a filter kept everything.
  if (count < 1) return;
  const int64_t n = count;
  InventoryManager& inventory = InventoryManager::Instance();
  // The upper end is not drawn: one item gives 1 to 5 bolts, ten items give 10 to 59. A single
  // draw covers the whole sale instead of one per item.
  const int32_t bolts = RandomUtil::Range(Saturate(n), Saturate(6 * n));
  inventory.Insert(ItemAmount(ItemCodes::Bolt, bolts, false));
  const int32_t diamonds = RandomUtil::Range(Saturate(sellDiamondMin * n), Saturate(sellDiamondMax * n));
  inventory.Insert(ItemAmount(ItemCodes::Dia, diamonds, false));

  const std::string dia_text = "+" + NumberFormat::FormatComma(diamonds);
  const std::string bolt_text = "+" + NumberFormat::FormatComma(bolts);
  using Text = IEquipBoxViews::SlideText;
  using Animation = IEquipBoxViews::SellAnimation;
  // The open box screen animates the diamonds alone, while the town view shows bolts too. Both
  // rewards have been granted by now either way.
  if (EquipBoxViews::IsWeaponBoxDetailShowing()) {
    EquipBoxViews::PlayAnmation(Text::mainBoxGetDia, dia_text);
    EquipBoxViews::PlayAnimation(Animation::sellAnimation_Box);
  } else {
    EquipBoxViews::PlayAnmation(Text::townBoxGetDia, dia_text);
    EquipBoxViews::PlayAnmation(Text::townBoxGetBolt, bolt_text);
    EquipBoxViews::PlayAnimation(Animation::sellAnimation_Town);
  }

  // One item brings 3 to 7 experience, added to the present amount because SetExp takes the new
  // total.
  const int32_t exp = RandomUtil::Range(Saturate(3 * n), Saturate(8 * n));
  equipLevel.SetExp(equipLevel.exp() + exp);
}

void EquipBoxManager::SignalSaleToGuide() {
  const TutorialManager* tutorial = TutorialLinks::Tutorial();
  if (tutorial && tutorial->IsCurrentStep(kSellGuideStep))
    GameEvents::Get().onGuideSignal.InvokeAfterFrame(kSellSignal);
}

void EquipBoxManager::PlaySound(int32_t code) {
  if (JSoundManager* sound = JSoundManager::Find()) sound->PlayOneShot(code, 1);
}

// Writes four separate texts. The first joins two counts, such as "12_300" for 12 boxes bought and
// a last milestone of 300. next_milestone_ is not written, since LoadData derives it.
void EquipBoxManager::SaveData() {
  SaveFileRegistry& registry = SaveFileRegistry::Of(SingletonWorld());
  registry.SetText(SaveKeys::EquipBox, eng::ToText(boxes_bought_) + "_" + eng::ToText(last_milestone_));
  registry.SetText(SaveKeys::EquipLevel, equipLevel.ToText());
  std::string pending;
  for (const auto& item : pending_items_) {
    // '#' parts the items and LoadData splits on it, so an item's own text must not contain it.
    if (!pending.empty()) pending += '#';
    pending += item->ToSaveText();
  }
  registry.SetText(SaveKeys::EquipBoxPending, pending);
  registry.SetText(SaveKeys::EquipBoxData, boxData.ToSaveText());
}

void EquipBoxManager::LoadData() {
  const SaveFileRegistry& registry = SaveFileRegistry::Of(SingletonWorld());

  const std::string counts = registry.GetText(SaveKeys::EquipBox);
  const std::vector<std::string_view> pieces = TextUtil::Split(counts, '_');
  // Both counts are needed: if either is missing or unreadable, both start again from 0.
  const std::optional<int32_t> bought = pieces.size() >= 2 ? eng::ParseInt32(pieces[0]) : std::nullopt;
  const std::optional<int32_t> last = pieces.size() >= 2 ? eng::ParseInt32(pieces[1]) : std::nullopt;
  if (bought && last) {
    if (*bought < 0 || *last < 0) eng::Log::Error("장비상자 구매 데이터가 음수입니다 : " + counts);
    boxes_bought_ = std::max(*bought, 0);
    last_milestone_ = std::max(*last, 0);
  } else {
    // An empty text means nothing was saved and passes without an error.
    if (!counts.empty()) eng::Log::Error("장비상자 구매 데이터를 읽을 수 없습니다 : " + counts);
    boxes_bought_ = 0;
    last_milestone_ = 0;
  }
  // Follows the same rule as OnRecordDepth, so the goal after loading equals the one before
  // saving.
  next_milestone_ = std::max(MilestoneStep, Saturate(int64_t{last_milestone_} + MilestoneStep));

  equipLevel.FromText(registry.GetText(SaveKeys::EquipLevel));
  boxData.FromSaveText(registry.GetText(SaveKeys::EquipBoxData));

  // Cleared ahead of the early return, so that loading a record without waiting items also drops
  // those of the previous state.
  pending_items_.clear();
  const std::string pending = registry.GetText(SaveKeys::EquipBoxPending);
  if (pending.empty()) return;
  for (std::string_view piece : TextUtil::Split(pending, '#')) {
    if (std::unique_ptr<EquipItem> item = EquipItem::FromSaveText(piece)) {
      pending_items_.push_back(std::move(item));
    } else {
      // One unreadable item is logged and left out; the others still load in their saved order,
      // without a new sort.
      eng::Log::Error("대기 중인 장비를 읽을 수 없습니다 : " + std::string(piece));
    }
  }
}

}  // namespace game
