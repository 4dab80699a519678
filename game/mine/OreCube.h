#pragma once
// The block the squad shoots: an enemy unit filled with an ore kind, a health and a coin reward. Its
// damage shows as a shrinking ore model, or on an HP bar on big cubes; its breaking empties it, pays
// its coins, feeds the fever and shows a break effect, never two close together within a second. Cubes are
// never destroyed: their tile refills them.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "game/combat/JUnit.h"
#include "game/data/units/PositionCooldownList.h"
#include "game/ui/HPBar.h"

namespace game {

class OreKind;

class OreCube : public EnemyUnit {
  ENG_COMPONENT(OreCube)

 public:
  // The height factor of the ore model is drawn from this range on each fill.
  static constexpr float kMinModelScale = 1.8f;
  static constexpr float kMaxModelScale = 2.3f;
  // The model shrinks only in steps of at least this share of the health.
  static constexpr float kShrinkStep = 0.15f;
  // No second break effect closer than 2 units (squared 4) within a second.
  static constexpr float kEffectSpacingSqr = 4.0f;
  static constexpr float kEffectSpacingTime = 1.0f;
  static constexpr float kEffectHeight = 1.5f;
  static constexpr float kEffectSeconds = 1.0f;
  static constexpr double kMaxOneHitShare = 1500;

  OreCube() = default;
  static void Fields(eng::FieldList<Self> f) {
    EnemyUnit::Fields(f);
    f(&Self::oreModel, &Self::OreRenderer, &Self::HPBar, &Self::col);
  }

  // Fills the cube: reward and ore code, collider on, material and a new model height (with a
  // renderer), the model at full size (with an HP bar), health refilled at the new maximum,
  // lastHealthRatio 1.
  void SetOre(const OreKind& kind, double health, int32_t armor, double rewardCoins);
  // Empty: collider off, model at scale 0, HP bar hidden.
  void SetOreNull();

  void Awake() override;

  // The positions of recent break effects, shared by every cube of the world.
  static PositionCooldownList& EffectSpacing();

  eng::Ref<eng::SceneObject> oreModel;
  eng::Ref<eng::Renderer> OreRenderer;
  // Big cubes only: shows the health in place of the shrinking model.
  eng::Ref<::game::HPBar> HPBar;
  eng::Ref<eng::Collider> col;
  float modelScale = 1;
  double reward = 0;
  float lastHealthRatio = 1;

 private:
  void ShrinkWithHealth(double ignored);
  // Collider off and model gone; reward × the squad's extra speed (at least 1) to the game manager's
  // coins, 1 fever point, the break effect while the flag is set.
  void OnBroken();
  // A blow from full health that broke the cube: its share of the maximum (at most 1500) + 1 more
  // fever points (after the 1 of the breaking).
  void OnOneHitKill(double share);
  void AddFever(double points);
  void ShowBreakEffect();
};

}  // namespace game
