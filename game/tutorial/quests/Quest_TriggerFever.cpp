/*
 * Teaches the fever gauge in two paused explanations and tracks the best fill seen. Begin
 * subscribes to the gauge, adds a full level to it and starts the first explanation; a level above
 * 0 leads to the second. Each explanation stops the game under forced mode, and its press handler
 * restores the time scale, hides the picture and releases the player. Pressing the second one also
 * fixes the progress at the target and ends the listening.
 */
#include "game/tutorial/quests/Quest_TriggerFever.h"

#include "game/data/format/NumberFormat.h"
#include "game/data/mine/FeverLevel.h"
#include "game/mine/FeverController.h"
#include "game/tutorial/quests/RunEventQuestGuide.h"

namespace game {

Quest_TriggerFever::Quest_TriggerFever(QuestParams params)
    : GuideQuestStep(std::move(params.title), kTarget, params.reward) {}

int32_t Quest_TriggerFever::GetProgress() const {
  FeverController* fever = RunEventQuestGuide::Fever();
  // Without a gauge the best value still stands, so progress does not drop back to 0.
  if (!fever || !fever->levelFever) return bestValue;
  // In float, as the gauge gives it: 87 of 300 reads 29 here, 28 in double.
  const float percent = fever->levelFever->GetRatio() * 100.0f;
  const int32_t value = static_cast<int32_t>(percent);
  // Progress is a running maximum: after 60, a gauge reading of 25 still returns 60. The update
  // happens inside a const getter, which is why bestValue is mutable.
  if (bestValue >= value) return bestValue;
  bestValue = value;
  return value;
}

void Quest_TriggerFever::Begin() {
  FeverController* fever = RunEventQuestGuide::Fever();
  if (fever && fever->levelFever) {
    fever->gameObject().SetActive(true);
    listening_ +=
        fever->levelFever->onGaugeChanged.Subscribe(eng::Bind<&Quest_TriggerFever::OnGaugeChanged>(this));
    listening_ += fever->levelFever->onLevelChanged.Subscribe(
        eng::Callback<int32_t>::Bind<&Quest_TriggerFever::OnFeverLevel>(this));
    // Comes after both subscriptions so that the level it raises is heard.
    fever->AddValueRate(100);
  }
  ShowGuide();
}

GuideQuestStep::Guide Quest_TriggerFever::RunGuide() {
  FeverController* fever = RunEventQuestGuide::Fever();
  SetForced(true);
  eng::SceneObject* explanation = fever ? fever->TutoFever.Get() : nullptr;
  // The explanation has to be active before the box points at it.
  NumberFormat::SetActiveIfChanged(explanation, true);
  co_await Await(RunEventQuestGuide::PausedPointing(explanation, ArrowDirection::UP));
  OnGaugeExplained();
}

void Quest_TriggerFever::OnGaugeExplained() {
  RunEventQuestGuide::SetTimeScale(1);
  if (FeverController* fever = RunEventQuestGuide::Fever())
    NumberFormat::SetActiveIfChanged(fever->TutoFever.Get(), false);
  SetForced(false);
}

void Quest_TriggerFever::OnGaugeChanged() { UpdateUI(); }

void Quest_TriggerFever::OnFeverLevel(int32_t level) {
  // A level of 0 or less has nothing to explain.
  if (level <= 0) return;
  FeverController* fever = RunEventQuestGuide::Fever();
  // The gauge's explanation still shown goes first, without its press (its skip gives the time back
  // and hides both explanations), before the level's explanation is shown.
  if (JTutorialBox* box = RunEventQuestGuide::Box()) box->CloseTutorial(false);
  if (fever) NumberFormat::SetActiveIfChanged(fever->TutoFever.Get(), false);
  SetForced(true);
  RunEventQuestGuide::ClearRunScreens();
  eng::SceneObject* explanation = fever ? fever->TutoFeverMax.Get() : nullptr;
  NumberFormat::SetActiveIfChanged(explanation, true);
  RunEventQuestGuide::PointWhilePaused(explanation, eng::Bind<&Quest_TriggerFever::OnFeverExplained>(this),
                                       ArrowDirection::UP);
}

void Quest_TriggerFever::OnFeverExplained() {
  RunEventQuestGuide::SetTimeScale(1);
  // The gauge may read far below full by now; storing 100 keeps the quest complete whatever it
  // shows.
  bestValue = kTarget;
  if (FeverController* fever = RunEventQuestGuide::Fever())
    NumberFormat::SetActiveIfChanged(fever->TutoFeverMax.Get(), false);
  UpdateUI();
  SetForced(false);
  // Later fever levels no longer bring the explanation back.
  StopListening();
}

void Quest_TriggerFever::StopListening() { listening_.Clear(); }

}  // namespace game
