// The normal mine in play: the squad digs with what it wears, and the skills' shots strike the cubes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/JHit.h"
#include "game/combat/MovingController.h"
#include "game/combat/SkillAttack.h"
#include "game/combat/Skill_Machinegun.h"
#include "game/combat/Skills.h"
#include "game/core/ComponentPool.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/equipment/EquipItemManager.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/stats/WeaponEffectTable.h"
#include "game/mine/MapTile.h"
#include "game/managers/SaveManager.h"
#include "game/mine/OreCube.h"
#include "tests/game/mine/SetupSceneFixture.h"

namespace game {
namespace {

struct MineDiggingTest : testing_mine::SetupSceneFixture {
  // A new player's record loaded, as the login does it, then the mine.
  void Enter() {
    SaveManager::Instance().Load();
    world.Step();
    ASSERT_TRUE(world.LoadScene(content::kMineScene));
    world.Step();
  }
  void Play(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.Step(1.0 / 60);
  }
  void WearFirstWeapon() {
    auto weapon = std::make_unique<EquipItem>(1, -1, 1, 1);
    weapon->RollOptions(true);
    player->EquipItemManager->Equip(std::move(weapon));
  }
  int32_t Metres() { return player->MovingController->MoveAmountController.metres; }
  double Coins() {
    const auto coins = InventoryManager::Instance().GetEntry(ItemCodes::Coin);
    return coins ? coins->GetAmount() : 0;
  }
  // The health still standing in the shown tiles.
  double StandingHealth() {
    double sum = 0;
    for (auto& tile : mine().tiles) {
      if (!tile->gameObject().activeSelf()) continue;
      for (auto& cube : tile->oreCubeList)
        if (cube && cube->gameObject().activeInHierarchy()) sum += cube->HP().value();
    }
    return sum;
  }
};

TEST_F(MineDiggingTest, TheSquadDigsNothingBareHandedAndDigsByItselfOnceItWearsAWeapon) {
  Enter();
  Play(10);
  EXPECT_EQ(Metres(), 0) << "the main gun deals the worn weapon's attack";
  EXPECT_EQ(Coins(), 0);

  WearFirstWeapon();
  // Within a minute the squad has dug and earned; stop looking once it has.
  for (int second = 0; second < 60 && (Metres() == 0 || Coins() == 0); ++second) Play(1);
  EXPECT_GT(Metres(), 0);
  EXPECT_GT(Coins(), 0);
}

TEST_F(MineDiggingTest, EveryWeaponRecordsBulletFliesAndStrikes) {
  for (const WeaponEffect& info : WeaponEffectTable::all()) {
    SCOPED_TRACE(info.bullet);
    JHit* bullet = ComponentPool<JHit>::Instance().GetObject(info.bullet);
    ASSERT_NE(bullet, nullptr);
    const eng::Rigidbody* body = bullet->gameObject().GetComponent<eng::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->useGravity());
    EXPECT_EQ(body->collisionDetectionMode(), eng::CollisionDetectionMode::Continuous)
        << "a bullet passes a cube's depth in one step";
    const eng::Collider* collider = bullet->gameObject().GetComponent<eng::Collider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->isTrigger());
  }
}

TEST_F(MineDiggingTest, TheMachineGunBreaksCubesWhileTheSquadsOwnWeaponsRest) {
  Enter();
  WearFirstWeapon();
  Play(5);  // the squad walks up to the front tile and opens fire
  // The squad's own weapons held: nothing breaks.
  SkillAttack::HoldFire(true);
  Play(0.5);
  double before = Coins();
  Play(2);
  EXPECT_EQ(Coins(), before) << "the squad holds its fire";
  // The machine gun holds them too, and its own shots break cubes.
  Skill_Machinegun& gun = *manager->Skills->Skill_Machinegun;
  gun.ActiveSkill();
  before = Coins();
  Play(2);
  EXPECT_GT(Coins(), before);
  gun.DeActiveSkill();
}

TEST_F(MineDiggingTest, ACubeIsStruckAtTheSquadsGunHeightWhateverItsModelsHeight) {
  Enter();
  OreCube* cube = nullptr;
  for (auto& tile : mine().tiles)
    if (tile->gameObject().activeSelf() && !cube)
      for (auto& c : tile->oreCubeList)
        if (c && c->gameObject().activeInHierarchy() && c->col && c->col->enabled()) cube = c.Get();
  ASSERT_NE(cube, nullptr);
  const eng::Vector3 at = cube->transform().position();
  auto& physics = eng::PhysicsSystem::Of(world.world());
  for (float height : {0.0f, 1.0f, 1.7f}) {
    SCOPED_TRACE(height);
    bool found = false;
    for (eng::Collider* c : physics.OverlapSphere({at.x, at.y + height, at.z}, 0.1f, 1u << cube->gameObject().layer()))
      found = found || c == cube->col.Get();
    EXPECT_TRUE(found);
  }
}

}  // namespace
}  // namespace game
