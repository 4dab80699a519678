/*
 * Carries a coupon from typed text to the inventory: OnClickUseCoupon sends the code and counts
 * it, OnCouponResult sets an answer against that count and appends a gift, and ReceiveGift moves
 * one gift into the inventory. The gifts list is the state that counts; a row's button knows just
 * an index into it. Changes to the list are therefore followed by UpdateSlot, which numbers the
 * rows again. SaveData and LoadData turn the list into flat text and back.
 */
#include "game/ui/events/UI_Gift.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"
#include "engine/text/Parse.h"
#include "engine/text/Utf8.h"
#include "game/core/JCore_UI.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ItemRegistry.h"
#include "game/data/save/TextUtil.h"
#include "game/managers/SaveManager.h"
#include "game/network/IGameServer.h"
#include "game/network/JServer.h"

namespace game {

// ---------------------------------------------------------------- slot

void Slot_Gift::Awake() {
  if (btnGet) btnGet->onClick.AddListener(eng::Bind<&Slot_Gift::OnClickGet>(this));
}

void Slot_Gift::SetSlot(const ItemAmount& gift) {
  Item = gift;
  if (imgIcon) imgIcon->SetSprite(ItemRegistry::GetIcon(gift.itemCode));
  if (textAmount) textAmount->SetText(NumberFormat::FormatComma(gift.amount));
}

// The row removes nothing itself: it reports its index, and the screen changes the list and
// redraws. Until InitGiftSlot has set the callback, a press does nothing.
void Slot_Gift::OnClickGet() {
  if (onGet) onGet(index);
}

void Inventory_Gift::SetInventory(const std::vector<ItemAmount>& gifts) {
  SetSlotCount(static_cast<int>(gifts.size()));
  for (size_t i = 0; i < gifts.size() && i < slots.size(); ++i) {
    Slot_Gift* slot = slots[i].Get();
    if (!slot) continue;
    // Renumbered on each redraw, because taking gift 1 of 0, 1, 2 turns the old gift 2 into gift
    // 1.
    slot->index = static_cast<int32_t>(i);
    slot->SetSlot(gifts[i]);
  }
}

// ---------------------------------------------------------------- screen

void UI_Gift::Awake() {
  if (btnUseCoupon) {
    btnUseCoupon->onClick.AddListener(eng::Bind<&UI_Gift::OnClickUseCoupon>(this));
    // Off until OnCouponTextChanged sees a code of the right length.
    btnUseCoupon->SetInteractable(false);
  }
  if (inputField)
    inputField->onValueChanged.AddListener(
        eng::Callback<const std::string&>::Bind<&UI_Gift::OnCouponTextChanged>(this));
  if (Inventory_Gift) Inventory_Gift->onInitSlot = eng::Callback<Slot_Gift*>::Bind<&UI_Gift::InitGiftSlot>(this);
}

void UI_Gift::Init() {
  if (JServer* server = JServer::Find())
    server->AddEventHandler(kCouponEvent, JServer::Handler::Bind<&UI_Gift::OnCouponResult>(this));
  SaveManager::Instance().registry.Register(this);
}

// Catches up on list changes that UpdateSlot skipped while the screen was hidden.
void UI_Gift::OnEnable() { UpdateSlot(); }

void UI_Gift::OnCouponTextChanged(const std::string& text) {
  // Counts UTF-16 units, not bytes: ten Hangul syllables take 30 bytes in UTF-8 but count as 10.
  if (btnUseCoupon) btnUseCoupon->SetInteractable(eng::utf8::Utf16Length(text) == kCodeLength);
}

void UI_Gift::OnClickUseCoupon() {
  const std::string code = inputField ? inputField->text() : std::string();
  // Repeats the button's condition on the text that is really sent.
  if (eng::utf8::Utf16Length(code) != kCodeLength) return;
  if (IGameServer* server = GameServerSlot::Get()) {
    server->SendGEvent(kCouponEvent, code, "");
    // Counted just when there was a server to send to; OnCouponResult accepts one answer for each
    // count.
    ++pendingCoupons;
  }
  if (inputField) inputField->SetText("");
}

// ---------------------------------------------------------------- the server's answer

std::optional<GEventDataCoupon> GEventDataCoupon::FromJson(std::string_view text) {
  const eng::JsonParseResult parsed = eng::ParseJson(text, kMaxJsonBytes);
  if (!parsed.ok() || !parsed.value.is_object()) return std::nullopt;
  GEventDataCoupon answer;
  eng::JsonReader reader(parsed.value);
  reader.ReadString("code", answer.code, eng::JsonPresence::kOptional);
  reader.ReadString("itemCode", answer.itemCode);
  reader.ReadString("amount", answer.amount);
  reader.ReadString("errorMsg", answer.errorMsg, eng::JsonPresence::kOptional);
  // One test after the four reads covers them together, so a half-filled record is not returned.
  if (!reader.ok()) return std::nullopt;
  return answer;
}

namespace {
// The answer's gift, or nothing when the answer refuses the code or its numbers cannot be read.
std::optional<ItemAmount> CouponGift(const GEventDataCoupon& answer) {
  const std::optional<int32_t> code = eng::ParseInt32(answer.itemCode);
  const std::optional<uint64_t> amount = eng::ParseUInt64(answer.amount);
  // A refused code such as "-1" parses but fails the sign test. The upper bound is tested before
  // the cast to double below, where 2^53 + 1 would turn into 2^53.
  if (!code || *code < 0 || !amount || *amount > UI_Gift::kMaxAmount) return std::nullopt;
  if (!ItemRegistry::IsRegistered(*code)) return std::nullopt;
  return ItemAmount(*code, static_cast<double>(*amount), false);
}
}  // namespace

void UI_Gift::OnCouponResult(std::string data) {
  if (pendingCoupons <= 0) {
    eng::Log::Warning("쿠폰 요청 없이 받은 응답을 버립니다");
    return;
  }
  // Lowered before the answer is read, so an unreadable or refusing answer uses up its code as
  // well.
  --pendingCoupons;
  const std::optional<GEventDataCoupon> answer = GEventDataCoupon::FromJson(data);
  // An unreadable answer and a refused code both end as an empty gift and show the same notice.
  const std::optional<ItemAmount> gift = answer ? CouponGift(*answer) : std::nullopt;
  if (!gift) {
    JCore_UI::ShowNotice(kBadCoupon);
    return;
  }
  JCore_UI::ShowNotice(kArrived);
  gifts.push_back(*gift);
  UpdateSlot();
}

void UI_Gift::InitGiftSlot(Slot_Gift* slot) {
  if (slot) slot->onGet = eng::Callback<int32_t>::Bind<&UI_Gift::ReceiveGift>(this);
}

void UI_Gift::ReceiveGift(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(gifts.size())) {
    eng::Log::Error("선물 번호가 목록 밖입니다 : " + std::to_string(index));
    return;
  }
  // Held by value, so it does not depend on its place in the list while it is inserted and erased.
  const ItemAmount gift = gifts[static_cast<size_t>(index)];
  InventoryManager::Instance().Insert(gift);
  gifts.erase(gifts.begin() + index);
  // The erase moved later gifts down by one; without new indexes their buttons would take the
  // wrong gift.
  UpdateSlot();
}

void UI_Gift::UpdateSlot() {
  if (!gameObject().activeInHierarchy() || !Inventory_Gift) return;
  Inventory_Gift->SetInventory(gifts);
}

void UI_Gift::SaveData() {
  std::vector<std::string> entries;
  entries.reserve(gifts.size() * 2);
  // Gifts (5, 100) and (7, 20) become the entries 5, 100, 7, 20. LoadData relies on the code
  // standing at the even positions.
  for (const ItemAmount& gift : gifts) {
    entries.push_back(std::to_string(gift.itemCode));
    entries.push_back(eng::ToText(gift.amount));
  }
  SaveManager::Instance().registry.SetText(kSaveKey, TextUtil::JoinList(entries));
}

void UI_Gift::LoadData() {
  // Cleared before reading, so an empty save gives an empty box and a second load does not double
  // the gifts.
  gifts.clear();
  const std::string text = SaveManager::Instance().registry.GetText(kSaveKey);
  if (!text.empty()) {
    if (const auto list = TextUtil::ParseList(text)) {
      if (list->size() % 2 != 0) eng::Log::Error("선물 데이터 오류 : " + text);
      // Steps over whole pairs: of 5 entries, k takes 0 and 2, and entry 4 is left out. Writing
      // the test as k + 1 < size also avoids subtracting from an unsigned size of 0.
      for (size_t k = 0; k + 1 < list->size(); k += 2) {
        const std::optional<int32_t> code = eng::ParseInt32((*list)[k]);
        const std::optional<double> amount = eng::ParseDouble((*list)[k + 1]);
        if (!code || !amount) {
          eng::Log::Error("선물 데이터 오류 : " + (*list)[k] + "," + (*list)[k + 1]);
          // One unreadable pair is dropped alone and the pairs after it are still loaded.
          continue;
        }
        gifts.emplace_back(*code, *amount, false);
      }
    }
  }
  UpdateSlot();
}

}  // namespace game
