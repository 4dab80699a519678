/*
 * Runs a cube's cycle from fill to break. Awake connects the health events once, and SetOre then
 * refills the same cube again and again. Damage reaches either the HP bar or ShrinkWithHealth,
 * never both; death goes to OnBroken, which empties the cube and hands out coins, fever and the
 * effect.
 */
#include "game/mine/OreCube.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/combat/MovingController.h"
#include "game/combat/PlayerController.h"
#include "game/core/ComponentPool.h"
#include "game/core/JEffect.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/ResourceNames.h"
#include "game/data/items/OreKind.h"
#include "game/managers/GameManager.h"
#include "game/mine/FeverController.h"

namespace game {

PositionCooldownList& OreCube::EffectSpacing() { return Singleton<PositionCooldownList>::Instance(); }

void OreCube::Awake() {
  EnemyUnit::Awake();
  UnitHealth& hp = HP();
  hp.onDied.Add(eng::Bind<&OreCube::OnBroken>(this));
  hp.onOneShotKill.AddListener(eng::Callback<double>::Bind<&OreCube::OnOneHitKill>(this));
  if (::game::HPBar* bar = HPBar.Get()) {
    bar->SetHP(hp);
    bar->SetMaxSheild(0);
  } else {
    hp.onValueChanged.AddListener(eng::Callback<double>::Bind<&OreCube::ShrinkWithHealth>(this));
  }
}

void OreCube::SetOre(const OreKind& kind, double health, int32_t armor, double rewardCoins) {
  reward = rewardCoins;
  UnitCode = kind.code;
  if (eng::Collider* c = col.Get(); c && !c->enabled()) c->SetEnabled(true);
  if (eng::Renderer* r = OreRenderer.Get()) {
    r->SetMaterial(kind.GetMaterial());
    // Drawn before SetStats, so that a health notice raised by the refill already scales the model
    // with the new height.
    modelScale = world().Random().Range(kMinModelScale, kMaxModelScale);
  }
  // Cubes with a bar have no ShrinkWithHealth hook, so the scale of 0 left by SetOreNull is undone
  // here.
  if (HPBar)
    if (eng::SceneObject* model = oreModel.Get()) model->transform().SetLocalScale({1, 1, 1});
  SetStats(health, armor);
  lastHealthRatio = 1;
}

void OreCube::SetOreNull() {
  if (eng::Collider* c = col.Get()) c->SetEnabled(false);
  if (eng::SceneObject* model = oreModel.Get()) model->transform().SetLocalScale({0, 0, 0});
  if (::game::HPBar* bar = HPBar.Get()) bar->gameObject().SetActive(false);
}

void OreCube::ShrinkWithHealth(double) {
  const float ratio = HP().GetProgress();
  // At zero the model is left to SetOreNull; the 0.1 term below would otherwise leave a stub
  // standing.
  if (ratio <= 0) return;
  // From 1, a ratio of 0.9 is skipped and 0.8 is shown; after that 0.7 is skipped and 0.6 shown.
  // Full health passes regardless of the last step.
  if (ratio < 1 && lastHealthRatio - ratio < kShrinkStep) return;
  lastHealthRatio = ratio;
  // With a modelScale of 2, half health gives a height of 1.2 and full health 2.2.
  if (eng::SceneObject* model = oreModel.Get())
    model->transform().SetLocalScale({1, ratio * modelScale + 0.1f * modelScale, 1});
}

void OreCube::OnBroken() {
  SetOreNull();
  if (GameManager* manager = GameManager::Find()) {
    float extra_speed = 1;
    if (PlayerController* player = manager->Player.Get())
      if (MovingController* moving = player->MovingController.Get())
        extra_speed = std::max(moving->extraSpeed, 1.0f);
    // SetOreNull leaves the reward in place, so it can still be paid here: 10 at an extra speed of
    // 1.5 pays 15, at 0.5 it pays 10.
    manager->InsertCoin(reward * extra_speed);
  }
  AddFever(1);
  if (GameConfig::Get().tutorialOreRule) ShowBreakEffect();
}

void OreCube::OnOneHitKill(double share) { AddFever(std::min(share, kMaxOneHitShare) + 1); }

void OreCube::AddFever(double points) {
  GameManager* manager = GameManager::Find();
  if (FeverController* fever = manager ? manager->GetFeverBar() : nullptr)
    fever->AddValue(points);
}

void OreCube::ShowBreakEffect() {
  const eng::Vector3 at = transform().position();
  PositionCooldownList& spacing = EffectSpacing();
  if (spacing.IsNear(at, kEffectSpacingSqr)) return;
  // Only shown positions are recorded; a skipped break does not prolong the wait. The cube's own
  // position is stored, not the raised one.
  spacing.AddPosition(at, kEffectSpacingTime);
  const eng::Vector3 above = at + eng::Vector3{0, 1, 0} * kEffectHeight;
  static const std::string kCrashRock(ResourceNames::JEffect_CrashRock);
  if (JEffect* effect = ComponentPool<JEffect>::Instance().GetObjectToPosition(kCrashRock, above))
    effect->ActivateEffect(kEffectSeconds);
}

}  // namespace game
