#pragma once
// Runs the guide quests ("가이드 퀘스트"): a fixed, ordered catalogue of steps, the ids claimed so far
// and the current step (the first unclaimed one). The player claims a finished step on the panel;
// the claim is reported to the game server, the reward is paid, the next step is chosen and the game
// is saved. Per-step counters keep small facts for the step kinds and screens. Keys 6 (claimed ids,
// "{60,62,800}") and 5 (counters, "{12_1,57_2}").
//
// Every id the catalogue does not hold counts as claimed, so with an empty catalogue every feature
// behind a guide quest is open.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/ActionList.h"
#include "game/data/items/ItemAmount.h"
#include "game/data/play/GuideQuestStep.h"
#include "game/data/save/ISaveFile.h"

namespace game {

class TutorialManager : public ISaveFile {
 public:
  // Fills the catalogue through AddStep, in quest order.
  using Catalogue = std::function<void(TutorialManager&)>;

  TutorialManager() = default;

  // Unless the tutorial is switched off: builds the catalogue, registers with the save-file registry
  // and keeps the back key away while the forced tutorial box is up.
  void Setup(Catalogue catalogue = {});
  // A second step under an id, or no step, is refused with a log.
  bool AddStep(int32_t id, std::unique_ptr<GuideQuestStep> step);

  // Reads the claimed ids, schedules the first selection for the "Mine" scene and reads the counters.
  void LoadData() override;
  void SaveData() override;
  std::string ToString() const override { return "TutorialManager"; }

  // The first unclaimed step becomes current and begins; onChanged in every case.
  void SelectCurrentStep();
  // The claim of the current step, when it is done.
  void Complete();

  // True with the tutorial switched off, for an id the catalogue does not hold, and for a claimed id.
  bool IsStepDone(int32_t id) const;
  bool IsCompleted(int32_t id) const { return IsStepDone(id); }
  bool IsCurrentStep(int32_t id) const { return currentStepId == id; }
  bool IsCompletedOrCurrent(int32_t id) const { return IsStepDone(id) || currentStepId == id; }
  bool IsStepDoneOrCurrent(int32_t id) const { return IsCompletedOrCurrent(id); }
  GuideQuestStep* GetStep(int32_t id) const;

  // 0 when the id has no counter.
  int32_t GetStepCounter(int32_t id) const;
  int32_t GetCounter(int32_t id) const { return GetStepCounter(id); }
  // Adds the entry when it is missing; saved with the next save.
  void SetCounter(int32_t id, int32_t value);
  void SetStepCounter(int32_t id, int32_t value) { SetCounter(id, value); }

  // The main screen takes no touches (the forced tutorial box is up).
  bool IsInputLocked() const;

  void ClearCompleted() { completedStepIds.clear(); }
  void LoadStepCounters();
  void SaveStepCounters();

  static ItemAmount CoinReward(double amount);
  static ItemAmount SoulReward(double amount);
  static ItemAmount TimerReward(int32_t amount);
  static ItemAmount BoltReward(int32_t amount);

  // After every choice of the current step, also when none is left.
  ActionList onChanged;
  std::map<int32_t, std::unique_ptr<GuideQuestStep>> steps;
  // The catalogue's ids in quest order.
  std::vector<int32_t> stepOrder;
  std::vector<int32_t> completedStepIds;
  // 0 until the first selection; -1 when no step is left.
  int32_t currentStepId = 0;
  GuideQuestStep* currentStep = nullptr;
  // Play time at the previous claim; only in memory.
  int64_t lastClaimPlayTime = 0;
  // In the order the ids were added.
  std::vector<std::pair<int32_t, int32_t>> stepCounters;

 private:
  void LoadCompleted(const std::string& text);
  // The first step of the catalogue that is not done, or -1.
  int32_t FirstOpenStep() const;
  bool HasCounter(int32_t id) const;
};

}  // namespace game
