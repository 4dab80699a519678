#pragma once
// Guide quest "광물을 파괴 하세요": counts every unit death from the moment it becomes current. A squad
// much weaker than the ores at its depth gets a head start (the whole target when the ores have more
// than three times the best damage, all but 100 when they have more than it). It never points. The
// count is not saved: each time the quest becomes current it counts again.
#include <cstdint>
#include <string>

#include "engine/event/Connection.h"
#include "game/data/play/GuideQuestStep.h"

namespace game {

class JUnit;

class Quest_DestroyOres : public GuideQuestStep {
 public:
  static constexpr const char* kDescription = "광물을 파괴 하세요";
  // Taken off the target for the head start of a squad weaker than the ores.
  static constexpr int32_t kHeadStartShort = 100;

  // title: the quest's name ("가이드 퀘스트 " + place). target: the unit deaths to count. reward: paid
  // at the claim.
  explicit Quest_DestroyOres(QuestParams params);

  void Begin() override;
  void End() override;
  int32_t GetProgress() const override { return count; }
  std::string GetDescription() const override { return kDescription; }

  // The health of the ore cubes at the run's floor and metre, and the best damage of the squad's
  // characters (0 for a locked one or one without a unit).
  static double CurrentOreHp();
  static double BestDamage();
  // The count a quest of the target starts from, for ores of `hp` and a best damage of `best`.
  static int32_t HeadStart(int32_t target, double hp, double best);

  int32_t count = 0;

 private:
  void OnUnitDied(JUnit* unit);
  eng::Subscriptions listening_;  // from Begin to End
};

}  // namespace game
