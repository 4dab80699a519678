#include "game/ui/UI_Notice_Item.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "game/data/format/NumberFormat.h"

namespace game {

void UI_Notice_Item::AddList(const ItemAmount& item) {
  const int code = item.itemCode;
  if (!totals.count(code)) {
    if (order.size() >= kMaxCodes) {
      totals.erase(order.front());
      order.erase(order.begin());
    }
    order.push_back(code);
    totals.emplace(code, ItemAmount(code, 0, false));
  }
  totals[code].amount += item.amount;
  // A delayed call of the strip itself: it must also come while the strip is hidden, so it does not
  // run on this object; it reads empty once the strip is gone. Pending calls are not merged.
  world().Tasks().StartDetached(
      NumberFormat::DelayedCall(eng::Bind<&UI_Notice_Item::UpdateUI>(this), kUpdateDelay));
}

void UI_Notice_Item::UpdateUI() {
  gameObject().SetActive(true);
  const size_t shown = std::min({order.size(), kMaxCodes, slotItems.size()});
  for (size_t i = 0; i < slotItems.size(); ++i) {
    if (!slotItems[i]) continue;
    if (i < shown) {
      slotItems[i]->UpdateUI(&totals[order[i]]);
    } else {
      slotItems[i]->gameObject().SetActive(false);
    }
  }
  remainTime = kShowSeconds;
}

void UI_Notice_Item::Update() {
  remainTime -= world().Clock().deltaTime();
  if (remainTime > 0) return;
  gameObject().SetActive(false);
  order.clear();
  totals.clear();
  remainTime = kShowSeconds;
}

}  // namespace game
