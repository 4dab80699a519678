/*
 * Gives the supply views one place to reach the running game's supply item manager, the sounds and
 * the notices. The manager is looked up on each call and not cached, so without one the item
 * lookups give null, IsEquipped gives false and NotifyChanged does nothing.
 */
#include "game/ui/supply/SupplyViewLinks.h"

#include <string>

#include "game/core/JCore_UI.h"
#include "game/core/JSoundManager.h"
#include "game/data/supply/SupplyItemManager.h"
#include "game/managers/GameManager.h"

namespace game {

SupplyItemManager* SupplyViewLinks::Manager() {
  GameManager* game = GameManager::Find();
  return game ? game->SupplyItemManager.get() : nullptr;
}

// The index steps down first and then borrows from the grade: before (2, 3) comes (2, 2), and
// before (2, 0) comes (1, 4).
SupplyItem* SupplyViewLinks::GetPreviousItem(const SupplyItem* item) {
  SupplyItemManager* manager = Manager();
  if (!item || !manager || (item->grade <= 0 && item->index <= 0)) return nullptr;
  if (item->index > 0) return manager->GetItem(item->kind, item->grade, item->index - 1);
  return manager->GetItem(item->kind, item->grade - 1, kLastIndex);
}

// The mirror of GetPreviousItem: after (1, 4) comes (2, 0). The null after the last item is what
// makes the combine panel refuse it.
SupplyItem* SupplyViewLinks::GetNextItem(const SupplyItem* item) {
  SupplyItemManager* manager = Manager();
  if (!item || !manager || (item->grade >= kLastGrade && item->index >= kLastIndex)) return nullptr;
  if (item->index < kLastIndex) return manager->GetItem(item->kind, item->grade, item->index + 1);
  return manager->GetItem(item->kind, item->grade + 1, 0);
}

bool SupplyViewLinks::IsEquipped(const SupplyItem* item) {
  SupplyItemManager* manager = Manager();
  return manager && manager->IsEquipped(item);
}

// The combine panel calls this once after all its counts have changed, so listeners do not see a
// half-finished chain through this call.
void SupplyViewLinks::NotifyChanged() {
  if (SupplyItemManager* manager = Manager()) manager->onChanged.Invoke();
}

void SupplyViewLinks::SetOption(const eng::Ref<eng::Component>& line, const StatValue& option, int32_t grade) {
  if (auto* view = line ? dynamic_cast<IOptionLine*>(line.Get()) : nullptr) view->SetSlot(option, grade);
}

void SupplyViewLinks::PlaySound(int32_t code) {
  if (JSoundManager* sound = JSoundManager::Find()) sound->PlayOneShot(code, 1);
}

void SupplyViewLinks::Notice(const std::string& text) { JCore_UI::ShowNotice(text, eng::LogLevel::Info); }

}  // namespace game
