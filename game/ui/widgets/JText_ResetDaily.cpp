/*
 * Finds or adds a text on its own object and fills it from the time manager, through a
 * subscription held only while enabled.
 */
#include "game/ui/widgets/JText_ResetDaily.h"

#include "game/core/JTimeManager.h"
#include "game/data/core/TimeUtil.h"

namespace game {

void JText_ResetDaily::Awake() {
  eng::TextBase* own = gameObject().GetComponent<eng::TextBase>();
  text = own ? own : &gameObject().AddComponent<eng::Text>();
}

void JText_ResetDaily::Refresh() {
  JTimeManager* time = JTimeManager::Find();
  if (!text || !time) return;
  text->SetText(TimeUtil::GetRemainingText(time->GetNextResetTime()));
}

void JText_ResetDaily::OnEnable() {
  // Written at once, or the old text would stand until the next second event.
  Refresh();
  if (JTimeManager* time = JTimeManager::Find())
    ticking_ += time->onEventSecond.Subscribe(eng::Bind<&JText_ResetDaily::Refresh>(this));
}

void JText_ResetDaily::OnDisable() { ticking_.Clear(); }

}  // namespace game
