/*
 * Show is the common path of the SetItem forms: it drops the old subscription, takes the
 * inventory's entry for the code, sets the icon, subscribes to that code's changes and writes the
 * first text. Later changes go through UpdateUI, which sets isDirty, and Update, which redraws.
 */
#include "game/ui/widgets/JUI_Resource.h"

#include "engine/core/Log.h"
#include "game/data/core/GameEvents.h"
#include "game/data/items/CurrencyValue.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ItemRegistry.h"

namespace game {

namespace {
using ChangeListener = eng::Callback<ItemChange>;
}

void JUI_Resource::Awake() {
  if (!textAmount) {
    eng::Log::Error(kTextRequired);
    return;
  }
  SetItem(itemCode);
}

void JUI_Resource::SetItem(int code) {
  if (code == -1) return;
  Show(code, NumberStyle::Comma, true);
}

void JUI_Resource::SetItem(const std::shared_ptr<CurrencyValue>& stack) {
  item = stack;
  if (stack) SetItem(stack->itemCode);
}

void JUI_Resource::SetItem(const std::shared_ptr<CurrencyValue>& stack, NumberStyle first_style) {
  item = stack;
  if (stack) Show(stack->itemCode, first_style, false);
}

// The item followed, whatever `item` holds now (SetItem replaces it before showing the new one).
void JUI_Resource::Unsubscribe() { shown_.Clear(); }

void JUI_Resource::Show(int code, NumberStyle first_style, bool notify_now) {
  Unsubscribe();
  item = InventoryManager::Instance().GetEntry(code);
  if (iconResource) iconResource->SetSprite(ItemRegistry::GetIcon(code));
  // With notify_now the callback marks the widget at once, so the first text lasts only until the
  // next Update puts the short form in its place. Without it the first style stays until the item
  // changes.
  shown_ += GameEvents::Get().onItemChanged.Subscribe(
      code, ChangeListener::Bind<&JUI_Resource::UpdateUI>(this), notify_now);
  if (textAmount && item) textAmount->SetText(NumberFormat::FormatByStyle(item->GetAmount(), first_style));
}

void JUI_Resource::UpdateUI(ItemChange) { isDirty = true; }

void JUI_Resource::Update() {
  if (!isDirty) return;
  // Several changes before one Update cost a single rewrite.
  isDirty = false;
  if (textAmount && item) textAmount->SetText(NumberFormat::FormatShort(item->GetAmount()));
}

void JUI_Resource::OnDestroy() { Unsubscribe(); }

}  // namespace game
