/*
 * Compares the player's best depth, not the current one, with the target. The depth controller is
 * found through the player on each call, and a subscription from Begin to End refreshes the
 * display when the best depth changes.
 */
#include "game/tutorial/quests/Quest_ReachDepth.h"

#include "engine/text/Format.h"
#include "game/combat/MovingController.h"
#include "game/combat/PlayerController.h"
#include "game/data/items/MoveAmountController.h"
#include "game/tutorial/quests/MiningQuestGuide.h"

namespace game {

namespace {
MoveAmountController* Depth() {
  PlayerController* player = MiningQuestGuide::Player();
  // Points into the moving controller, so the result must not outlive it; callers here use it at
  // once.
  return player && player->MovingController ? &player->MovingController->MoveAmountController : nullptr;
}
}  // namespace

Quest_ReachDepth::Quest_ReachDepth(QuestParams params)
    : GuideQuestStep(std::move(params.title), params.target, params.reward) {}

int32_t Quest_ReachDepth::GetProgress() const {
  const MoveAmountController* depth = Depth();
  return depth ? depth->GetBestDepth() : 0;
}

std::string Quest_ReachDepth::GetDescription() const { return eng::Format(kDescriptionFormat, targetCount); }

void Quest_ReachDepth::Begin() {
  MoveAmountController* depth = Depth();
  // Nothing is followed in this case, though GetProgress goes on looking for the controller at
  // each call.
  if (!depth) return;
  listening_ += depth->onBestDepthChanged.Subscribe(
      eng::Callback<int32_t>::Bind<&Quest_ReachDepth::OnBestDepthChanged>(this));
}

void Quest_ReachDepth::End() { listening_.Clear(); }

// The event's value is not needed, as GetProgress reads the depth itself.
void Quest_ReachDepth::OnBestDepthChanged(int32_t) { UpdateUI(); }

}  // namespace game
