/*
 * Counts deaths in a plain member that Begin seeds and OnUnitDied raises. The seed weighs the
 * ore's health against the squad's best damage and is taken once, so later changes in depth or
 * damage don't alter it. Begin sets it before subscribing, and End stops the counting.
 */
#include "game/tutorial/quests/Quest_DestroyOres.h"

#include <algorithm>

#include "game/combat/MovingController.h"
#include "game/combat/PlayerController.h"
#include "game/data/balance/Balance.h"
#include "game/data/core/GameEvents.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/units/Character.h"
#include "game/data/units/CharacterManager.h"
#include "game/tutorial/quests/MiningQuestGuide.h"

namespace game {

Quest_DestroyOres::Quest_DestroyOres(QuestParams params)
    : GuideQuestStep(std::move(params.title), params.target, params.reward) {}

double Quest_DestroyOres::CurrentOreHp() {
  PlayerController* player = MiningQuestGuide::Player();
  // A health of 0 exceeds neither bound in HeadStart, so a missing player means no head start.
  if (!player || !player->MovingController) return 0;
  const MoveAmountController& depth = player->MovingController->MoveAmountController;
  return Balance::GetOreHealth(depth.GetFloor(), depth.GetMetres());
}

double Quest_DestroyOres::BestDamage() {
  PlayerController* player = MiningQuestGuide::Player();
  double best = 0;
  if (!player || !player->CharacterManager) return best;
  for (const Character* c : player->CharacterManager->GetCharacters())
    if (c) best = std::max(best, c->GetAttackDamage());
  return best;
}

// For target 300 and best 10, hp 31 gives 300, hp 30 gives 200 because the first test is strict,
// and hp 10 gives 0.
int32_t Quest_DestroyOres::HeadStart(int32_t target, double hp, double best) {
  if (hp > 3 * best) return target;
  if (hp > best) return target - kHeadStartShort;
  return 0;
}

void Quest_DestroyOres::Begin() {
  count = 0;
  count = HeadStart(targetCount, CurrentOreHp(), BestDamage());
  listening_ += GameEvents::Get().onUnitDied.Subscribe(
      eng::Callback<JUnit*>::Bind<&Quest_DestroyOres::OnUnitDied>(this));
}

void Quest_DestroyOres::End() { listening_.Clear(); }

void Quest_DestroyOres::OnUnitDied(JUnit*) {
  ++count;
  UpdateUI();
}

}  // namespace game
