#pragma once
// The gift box: items the game server grants for coupon codes wait here until the player takes them one
// by one. A code of exactly ten characters is sent as game event "501"; the server's "501" answer names
// the item and the amount, or refuses the code. Answers are outside input: one answer is taken per code
// sent, and only a registered item with a whole amount from 0 to 2^53 becomes a gift. The list is
// saved under key 4 as "{code,amount,code,amount,...}".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/data/items/ItemAmount.h"
#include "game/data/save/ISaveFile.h"
#include "game/data/save/SaveKeys.h"
#include "game/ui/UiScreenLinks.h"
#include "game/ui/widgets/JUI_Inventory.h"

namespace game {

// The server's answer to a coupon code: four texts. `itemCode` is a decimal 32-bit integer (negative
// when the code was refused), `amount` a decimal unsigned 64-bit integer; `code` (the code sent) and
// `errorMsg` are not used by the game.
struct GEventDataCoupon {
  std::string code;
  std::string itemCode;
  std::string amount;
  std::string errorMsg;

  // Longer answers are refused unread.
  static constexpr size_t kMaxJsonBytes = 64 * 1024;
  // The record of a JSON object text; nothing when the text is no such object, `itemCode` or
  // `amount` is missing, or a field present is not a text. `code` and `errorMsg` may be missing.
  static std::optional<GEventDataCoupon> FromJson(std::string_view text);

  friend bool operator==(const GEventDataCoupon&, const GEventDataCoupon&) = default;
};

// One row of the gift list; its button takes the gift bound to it.
class Slot_Gift : public eng::Component {
  ENG_COMPONENT(Slot_Gift)

 public:
  eng::Ref<eng::Image> imgIcon;
  eng::Ref<eng::TextBase> textAmount;
  eng::Ref<eng::Button> btnGet;
  ItemAmount Item;
  // The gift's index in the screen's list, set with the gift.
  int32_t index = -1;
  // Called with the index when the button is pressed.
  eng::Callback<int32_t> onGet;

  void SetSlot(const ItemAmount& gift);
  void OnClickGet();

  void Awake() override;
  void VisitRefs(eng::RefVisitor& v) override {
    v(imgIcon);
    v(textAmount);
    v(btnGet);
  }
};

class Inventory_Gift : public JUI_Inventory<Slot_Gift> {
  ENG_COMPONENT(Inventory_Gift)

 public:
  // One shown slot per gift, slot i bound to gift i; the order is the list's.
  void SetInventory(const std::vector<ItemAmount>& gifts);
};

class UI_Gift : public eng::Component, public IUiInit, public ISaveFile {
  ENG_COMPONENT(UI_Gift)

 public:
  static constexpr int32_t kSaveKey = SaveKeys::Gift;
  static constexpr const char* kCouponEvent = "501";
  static constexpr size_t kCodeLength = 10;
  static constexpr const char* kArrived = "선물이 도착 했습니다";
  static constexpr const char* kBadCoupon = "잘못 된 쿠폰 코드 입니다";
  // Whole amounts up to here are exact in the wallet's doubles.
  static constexpr uint64_t kMaxAmount = uint64_t{1} << 53;

  UI_Gift() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::Inventory_Gift, &Self::btnUseCoupon, &Self::inputField, &Self::gifts);
  }

  eng::Ref<game::Inventory_Gift> Inventory_Gift;
  eng::Ref<eng::Button> btnUseCoupon;
  eng::Ref<eng::InputField> inputField;
  std::vector<ItemAmount> gifts;
  // Codes sent that have no answer yet.
  int32_t pendingCoupons = 0;

  // Takes the server's "501" answers and registers with the save-file registry.
  void Init() override;
  void UpdateSlot();
  void SaveData() override;
  void LoadData() override;
  std::string ToString() const override { return "UI_Gift"; }

  void OnCouponResult(std::string data);
  void OnClickUseCoupon();
  void OnCouponTextChanged(const std::string& text);
  void InitGiftSlot(Slot_Gift* slot);
  // Out of range: logged, nothing changes.
  void ReceiveGift(int32_t index);

  void Awake() override;
  void OnEnable() override;
};

}  // namespace game
