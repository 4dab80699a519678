/*
 * Gives the guide quests' free boxes when their buttons are clicked. Awake ties each component to
 * the button on its own object; the click handlers then change the counts directly, with no price
 * or purchase step, open the box screen and announce the supply change last.
 */
#include "game/tutorial/Btn_Tuto.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "game/data/supply/SupplyItem.h"
#include "game/data/supply/SupplyItemManager.h"
#include "game/data/units/UnitItem.h"
#include "game/shop/BoxResult.h"
#include "game/shop/ShopLinks.h"
#include "game/shop/SupplyBoxProduct.h"
#include "game/ui/shop/BoxManager.h"

namespace game {

namespace {
// Does nothing when the object has no button; the component then reacts only to direct calls of
// its handler.
void BindClick(eng::Component& owner, eng::Action action) {
  if (auto* button = owner.gameObject().GetComponent<eng::Button>())
    button->onClick.AddListener(std::move(action));
}
void AnnounceSupplies() {
  if (SupplyItemManager* supplies = ShopLinks::Supplies()) supplies->onChanged.Invoke();
}
}  // namespace

void Btn_Tuto_SupplyBox::Awake() { BindClick(*this, eng::Bind<&Btn_Tuto_SupplyBox::OnClickBuy>(this)); }

void Btn_Tuto_SupplyBox::OnClickBuy() {
  // Held as const: the draws use the type's current level rates but cannot raise the level.
  const SupplyBoxProgress& progress = SupplyBoxProgress::GetProgress(Type);
  std::vector<std::pair<SupplyItem*, int32_t>> counts;
  int32_t skipped = 0;
  for (int32_t i = 0; i < drawCount; ++i) {
    SupplyItem* item = progress.DrawItem();
    if (!item) {
      ++skipped;
      continue;
    }
    auto it =
        std::find_if(counts.begin(), counts.end(), [item](const auto& entry) { return entry.first == item; });
    if (it == counts.end())
      counts.emplace_back(item, 1);
    else
      ++it->second;
  }
  if (skipped > 0)
    eng::Log::Error(eng::Format(SupplyBoxProduct::kMissingItem, Type) + " x" + std::to_string(skipped));
  std::vector<BoxResult> results;
  for (auto& [item, count] : counts) {
    // The tally holds one entry per item, so a count is added once: three draws of one item give
    // AddCount(3) and a single result.
    item->AddCount(count);
    results.emplace_back(*item, count);
  }
  if (BoxManager* screen = ShopLinks::BoxScreen()) screen->OpenPanel(std::move(results));
  if (actionBuy) {
    // Runs a copy, so the action may replace or clear actionBuy without destroying the function
    // that is being executed.
    auto action = actionBuy;
    action();
  }
  AnnounceSupplies();
}

void Btn_Tuto_UnitBox::Awake() { BindClick(*this, eng::Bind<&Btn_Tuto_UnitBox::OnClickGet>(this)); }

void Btn_Tuto_UnitBox::OnClickGet() {
  if (!Tartget) return;
  Tartget->SetCount(Tartget->GetCount() + Amount);
  if (BoxManager* screen = ShopLinks::BoxScreen()) screen->OpenPanel({BoxResult(*Tartget, Amount)});
  AnnounceSupplies();
}

}  // namespace game
