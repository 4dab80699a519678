/*
 * Reaches its target in either of two ways: the run's metres climb to it, or a weapon box arrives
 * and bestMetres is set to it directly. Both notices stop the game, and each one's press handler
 * sets the time scale back to 1 and leaves forced mode. The metres and the box have separate
 * subscriptions because they end at different moments.
 */
#include "game/tutorial/quests/Quest_MoveForBox.h"

#include "engine/text/Format.h"
#include "game/data/core/GameEvents.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/equipment/EquipBoxManager.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"
#include "game/tutorial/quests/RunEventQuestGuide.h"

namespace game {

namespace {
using ChangeListener = eng::Callback<ItemChange>;
using MetresListener = eng::Callback<int32_t>;
// The target, the texts and the value set on a box all use this one constant, so they stay equal.
constexpr int32_t kMetresPerBox = EquipBoxManager::MilestoneStep;
}  // namespace

Quest_MoveForBox::Quest_MoveForBox(QuestParams params)
    : GuideQuestStep(std::move(params.title), kMetresPerBox, params.reward) {}

std::string Quest_MoveForBox::GetDescription() const { return eng::Format(kTitle, kMetresPerBox); }

int32_t Quest_MoveForBox::GetProgress() const {
  const MoveAmountController* depth = PlayerLinks::Depth();
  const int32_t metres = depth ? depth->GetMetres() : 0;
  // With a best of 30, a run at 5 m still reads 30, while one at 34 m stores and returns 34.
  if (bestMetres >= metres) return bestMetres;
  bestMetres = metres;
  return metres;
}

void Quest_MoveForBox::Begin() {
  if (!IsDone()) {
    if (MoveAmountController* depth = PlayerLinks::Depth())
      metres_ +=
          depth->onMetresChanged.Subscribe(MetresListener::Bind<&Quest_MoveForBox::OnMetresChanged>(this));
    box_ += GameEvents::Get().onItemChanged.Subscribe(
        ItemCodes::WeaponBox, ChangeListener::Bind<&Quest_MoveForBox::OnBoxReceived>(this), false);
  }
  ShowGuide();
}

GuideQuestStep::Guide Quest_MoveForBox::RunGuide() {
  SetForced(true);
  co_await Await(RunEventQuestGuide::PausedNotice(eng::Format(kRuleNotice, kMetresPerBox)));
  OnRulePressed();
}

void Quest_MoveForBox::OnRulePressed() {
  RunEventQuestGuide::SetTimeScale(1);
  SetForced(false);
}

void Quest_MoveForBox::OnMetresChanged(int32_t) { UpdateUI(); }

void Quest_MoveForBox::StopFollowingMetres() { metres_.Clear(); }

void Quest_MoveForBox::OnBoxReceived(ItemChange change) {
  // Changes to the weapon box item with another result do not count as receiving one.
  if (change.result != ItemChangeResult::INSERT) return;
  StopFollowingMetres();
  // A box received at 12 m still completes the quest: progress now reads 50, without the run
  // having got that far.
  bestMetres = kMetresPerBox;
  UpdateUI();
  SetForced(true);
  RunEventQuestGuide::ClearRunScreens();
  RunEventQuestGuide::NoticeWhilePaused(eng::Format(kBoxNotice, kMetresPerBox),
                                        eng::Bind<&Quest_MoveForBox::OnBoxNoticePressed>(this));
}

void Quest_MoveForBox::OnBoxNoticePressed() {
  RunEventQuestGuide::SetTimeScale(1);
  SetForced(false);
  box_.Clear();
}

}  // namespace game
