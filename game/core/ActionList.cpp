/*
 * Keeps callbacks in the order they were added and runs them at once or after the frame. Add,
 * Remove and Subscribe find entries by callback key, while Invoke walks by index and drops empty
 * entries on its way. InvokeAfterFrame hands a keyed action to the coroutine manager, which leads
 * back to Invoke.
 */
#include "game/core/ActionList.h"

#include "game/core/JCoroutineManager.h"

namespace game {

namespace detail {
void QueueAfterFrame(eng::Action action) {
  // Without a manager the action is dropped, and that request never fires.
  if (JCoroutineManager* m = JCoroutineManager::Instance()) m->AddOnEventAfterFrame(std::move(action));
}
}  // namespace detail

bool ActionList::Add(Callback callback) {
  // A callback without identity never matches, so adding it twice makes it run twice.
  if (detail::HoldsLive(callbacks_, callback)) return false;
  callbacks_.push_back(std::move(callback));
  return true;
}

bool ActionList::Remove(const Callback& callback) { return detail::RemoveOne(callbacks_, callback); }

eng::Connection ActionList::Subscribe(Callback callback) {
  callback = detail::WithOwnKey(std::move(callback), this, subscriptions_);
  // Copied before the move below empties the callback; both connection lambdas need it.
  const eng::CallbackKey key = callback.Key();
  if (!Add(std::move(callback))) return {};
  return eng::Connection(
      LifetimeToken(), [this, key] { detail::RemoveOne(callbacks_, key); },
      [this, key] { return detail::HoldsLive(callbacks_, key); });
}

void ActionList::Invoke() {
  for (size_t i = 0; i < callbacks_.size();) {
    if (callbacks_[i].IsEmpty()) {
      // The next entry slides into position i, so i stays.
      callbacks_.erase(callbacks_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    const Callback current = callbacks_[i];  // the list may change under the call
    detail::CallContained([&] { current(); });
    // With A, B, C, if A removes itself at 0, B moves to 0 and the walk continues at 1 with C.
    ++i;
  }
}

namespace {
// Only its address matters, as a tag that sets this key apart.
const char kInvokeTag = 0;
}

void ActionList::InvokeAfterFrame() {
  // The same key every time, so requests before the next pass merge into one.
  eng::Action action(eng::CallbackKey{this, &kInvokeTag, 0}, [this] { Invoke(); },
                     eng::CallbackOwner::For(static_cast<const eng::Lifetime*>(this)));
  detail::QueueAfterFrame(std::move(action));
}

}  // namespace game
