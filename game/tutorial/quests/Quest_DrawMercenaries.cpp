/*
 * Reads progress from the unit box's draw total and uses the gap to the target twice: to size the
 * diamond grant and to choose the buy button. Begin grants before it shows the guide, so the draws
 * it leads to can be paid for. Unit count events serve only as a signal to redraw, since
 * GetProgress reads the total afresh.
 */
#include "game/tutorial/quests/Quest_DrawMercenaries.h"

#include <algorithm>
#include <limits>

#include "game/core/JCoroutineManager.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/CurrencyValue.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/units/UnitItem.h"
#include "game/shop/UnitBoxProduct.h"
#include "game/tutorial/quests/ShopQuestGuide.h"
#include "game/ui/shop/Panel_UnitBox.h"
#include "game/ui/shop/UI_Shop.h"

namespace game {

using namespace shop_quest;

Quest_DrawMercenaries::Quest_DrawMercenaries(QuestParams params)
    : GuideQuestStep(std::move(params.title), params.target, params.reward) {}

int32_t Quest_DrawMercenaries::GetProgress() const {
  const int64_t draws = UnitBoxProduct::Progress().TotalDraws();
  // The total is 64-bit and the progress 32-bit, so clamping comes before the cast; a total above
  // 2147483647 would otherwise not survive it.
  return static_cast<int32_t>(std::clamp<int64_t>(draws, 0, std::numeric_limits<int32_t>::max()));
}

void Quest_DrawMercenaries::Begin() {
  TopUpDiamonds();
  listening_ += UnitItem::countChanged().Subscribe(
      eng::Callback<int32_t>::Bind<&Quest_DrawMercenaries::OnUnitCountChanged>(this));
  if (!IsDone()) ShowGuide();
}

void Quest_DrawMercenaries::End() { listening_.Clear(); }

void Quest_DrawMercenaries::OnUnitCountChanged(int32_t) {
  // A draw sets many counts in one frame: one redraw after it.
  if (JCoroutineManager* tasks = JCoroutineManager::Instance())
    tasks->AddOnEventAfterFrame(eng::Bind<&Quest_DrawMercenaries::RefreshPanel>(this));
}

void Quest_DrawMercenaries::TopUpDiamonds() {
  const int64_t remaining = static_cast<int64_t>(targetCount) - GetProgress();
  if (remaining < 1) return;
  InventoryManager& inventory = InventoryManager::Instance();
  const auto held = inventory.GetEntry(ItemCodes::Dia);
  // Only the shortfall is granted: with target 30, 12 draws made and 1000 diamonds held it is 18 *
  // 150 - 1000 = 1700. An absent inventory entry counts as 0 held.
  const double missing = static_cast<double>(remaining) * kDiamondsPerDraw - (held ? held->GetAmount() : 0);
  if (missing > 0) inventory.Insert(ItemAmount(ItemCodes::Dia, missing, false));
}

GuideQuestStep::Guide Quest_DrawMercenaries::RunGuide() {
  co_await PointAt(ShopMenuButton());
  co_await Delay(kShopDelay);
  UI_Shop* shop = Shop();
  JTap_Controller* tabs = shop ? shop->tap.Get() : nullptr;
  if (!tabs || tabs->SelectedIndex() != shopTab) co_await PointAt(tabs ? tabs->GetTap(shopTab) : nullptr);
  co_await Delay(kTabDelay);
  // Worked out after the waits, since the player may have drawn in the meantime.
  const int64_t remaining = static_cast<int64_t>(targetCount) - GetProgress();
  if (remaining > 50) co_return;  // too many for one buy: the player chooses
  Panel_UnitBox* page = UnitBoxPage();
  // With exactly 10 missing this still takes btn_Buy10; from 11 on it takes the other button.
  eng::Button* buy = page ? (remaining <= 10 ? page->btn_Buy10.Get() : page->btn_Buy100.Get()) : nullptr;
  // The draws are counted through the units' count event: no next step.
  PointAtLast(buy);
}

}  // namespace game
