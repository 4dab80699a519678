/*
 * Stores its messages nowhere but in the labels: ShowMsg shifts the label texts, and a task that
 * runs while the component is enabled counts holdTicks down and then blanks them.
 */
#include "game/ui/events/MoneyAlert.h"

#include "engine/scene/World.h"
#include "game/core/WaitCache.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/ItemRegistry.h"

namespace game {

std::string MoneyAlert::LineText(size_t index) const {
  return texts[index] ? texts[index]->text() : std::string();
}

void MoneyAlert::SetLine(size_t index, const std::string& text) {
  if (texts[index] && texts[index]->text() != text) texts[index]->SetText(text);
}

void MoneyAlert::ShowMsg(const std::string& text) {
  // Runs from the bottom up so each text is copied before it is overwritten: A, B, C, D with a new
  // N become N, A, B, C. From the top down, A would fill every lower line.
  for (size_t i = texts.size() - 1; i >= 1; --i) SetLine(i, LineText(i - 1));
  SetLine(0, text);
  holdTicks = kHoldTicks;
}

void MoneyAlert::OnItemChanged(ItemChange change) {
  if (change.result != ItemChangeResult::INSERT) return;
  ShowMsg(ItemRegistry::GetName(change.change.itemCode) + " +" + NumberFormat::FormatShort(change.change.amount));
}

void MoneyAlert::OnEnable() { world().Tasks().Start(this, TickLoop()); }

void MoneyAlert::OnDisable() { world().Tasks().StopAll(this); }

eng::Task<> MoneyAlert::TickLoop() {
  while (true) {
    co_await WaitCache::Instance().WaitSeconds(kTickSeconds);
    // A message sets 2, two ticks bring it to 0 and the next one clears, so a message stays
    // between two and three seconds.
    if (holdTicks > 0) {
      --holdTicks;
    } else {
      for (size_t i = 0; i < texts.size(); ++i) SetLine(i, "");
    }
  }
}

}  // namespace game
