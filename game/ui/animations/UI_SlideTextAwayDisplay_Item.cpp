/*
 * Listens for item changes and turns those of one item code into a signed amount on the slide
 * display. Awake checks the settings, subscribes and sets the icon; OnItemChanged filters by code
 * and result before it plays.
 */
#include "game/ui/animations/UI_SlideTextAwayDisplay_Item.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/data/core/GameEvents.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/ItemRegistry.h"

namespace game {

void UI_SlideTextAwayDisplay_Item::Awake() {
  if (!slideTextAwayDisplay) {
    eng::Log::Error(kMissingDisplay + gameObject().name());
    // Both early returns come before the subscription, so a component that lacks its display or
    // code never reacts to an event.
    return;
  }
  if (targetItemCode == kNoItemCode) {
    eng::Log::Error(kMissingCode + gameObject().name());
    return;
  }
  GameEvents::Get().onItemChanged.AddListener(
      eng::Callback<ItemChange>::Bind<&UI_SlideTextAwayDisplay_Item::OnItemChanged>(this));
  slideTextAwayDisplay->SetSprite(ItemRegistry::GetIcon(targetItemCode));
}

void UI_SlideTextAwayDisplay_Item::OnItemChanged(ItemChange change) {
  // The event arrives for other codes too, and the display may have gone since Awake.
  if (change.change.itemCode != targetItemCode || !slideTextAwayDisplay) return;
  std::string sign;
  switch (change.result) {
    case ItemChangeResult::INSERT:
      sign = " +";
      break;
    case ItemChangeResult::USE:
      sign = " -";
      break;
    default:
      // Results other than a gain or a spend show nothing.
      return;
  }
  slideTextAwayDisplay->PlayAnmation(sign + NumberFormat::FormatComma(change.change.amount),
                                     UI_SlideTextAwayDisplay::SlideDirection::Up);
}

}  // namespace game
