// The squad members: shown with their slot's unit and its weapon, the search and attack loop, the
// return to searching when the target dies, and the rebuild on equipment changes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "game/combat/CharacterController.h"
#include "game/combat/JUnit.h"
#include "game/combat/MovingController.h"
#include "game/combat/PlayerController.h"
#include "game/combat/WeaponController.h"
#include "game/combat/WeaponObject.h"
#include "game/content/Content.h"
#include "game/data/equipment/EquipItemManager.h"
#include "game/data/equipment/WeaponEnhanceManager.h"
#include "game/data/mine/FeverLevel.h"
#include "game/data/mine/RecordManager.h"
#include "game/data/save/ISaveFile.h"
#include "game/data/units/Character.h"
#include "game/data/units/CharacterManager.h"
#include "game/data/units/UnitItem.h"
#include "game/data/units/UnitManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"
#include "game/mine/IMineScene.h"

namespace game {
namespace {

// A mine that hands out its targets one after another (the last one again once they run out).
class TargetMine : public IMineController {
 public:
  void Setup() override {}
  float GetDistanceAhead(float z) const override { return 1000 - z; }
  // The cursor moves only when a target is handed out, so with {a, b} four calls give a, b, b, b.
  // An empty list returns null and leaves the cursor at the start, yet the call still counts as a
  // search.
  JUnit* FindTarget(const eng::Vector3&) override {
    ++searches;
    if (targets.empty()) return nullptr;
    // size() - 1 is unsigned and would wrap to a huge value on an empty list; the return above
    // keeps that case from getting here.
    JUnit* next = targets[std::min(next_, targets.size() - 1)];
    ++next_;
    return next;
  }
  // Borrowed pointers: the targets are components on objects of the test's world, and the mine
  // neither creates nor frees them.
  std::vector<JUnit*> targets;
  int searches = 0;

 private:
  size_t next_ = 0;
};

// Content is registered before the manager and the player are built from the same world. The
// single step comes last, once the mine, the player and the scene are set on the manager, so the
// start code finds them in place. Member and Slot take the same index, so Slot(1) is the data
// behind the figure Member(1).
struct CharacterControllerTest : testing::Test {
  CharacterControllerTest() {
    content::RegisterContent(world.world());
    manager = &content::BuildGameManager(world.world());
    // The manager takes ownership of the mine. The raw pointer is read before the move because the
    // unique_ptr is null afterwards.
    auto owned = std::make_unique<TargetMine>();
    mine = owned.get();
    manager->MineController = std::move(owned);
    player = &content::BuildPlayer(world.world());
    manager->Player = player;
    manager->sceneNow = SceneKind::MINE;
    world.Step();  // the start
  }
  CharacterController& Member(int32_t slot) { return *player->trCharacters[static_cast<size_t>(slot)]; }
  Character& Slot(int32_t slot) { return *player->CharacterManager->GetCharacter(slot); }
  // Equal grade and type build the same code, so two calls ask for the same unit. The load tests
  // rely on this when they dress two members alike for comparison.
  UnitItem* Unit(int32_t grade, WeaponType type) {
    return player->UnitManager->GetUnit(UnitItem::MakeCode(grade, 0, type));
  }
  EnemyUnit& Ore(const std::string& name, double hp = 10) {
    eng::SceneObject& o = world.Spawn(name);
    auto& ore = o.AddComponent<EnemyUnit>();
    ore.Team = 1;
    ore.SetStats(hp, 0);
    return ore;
  }
  // One hit of 1e9 is far above the default 10 hp. It goes through OnHitDamage, so listeners hear
  // of the death just as they would after a weapon's shot.
  static void Kill(EnemyUnit& ore) { ore.OnHitDamage(DamageData(nullptr, "", 1e9, 0)); }

  eng::TestWorld world;
  GameManager* manager = nullptr;
  TargetMine* mine = nullptr;
  PlayerController* player = nullptr;
};

// Setting a unit on the slot is the only action here: it must show the member, choose the weapon
// object and fill in the weapon's figures without a step of the world. Clearing the unit hides the
// member again.
TEST_F(CharacterControllerTest, AMemberShowsWithItsUnitsWeaponAndFigures) {
  CharacterController& member = Member(1);
  ASSERT_FALSE(member.gameObject().activeSelf());
  Slot(1).SetUnit(Unit(2, WeaponType::ShotGun));
  ASSERT_TRUE(member.gameObject().activeSelf());
  WeaponController& weapon = *member.WeaponContoller;
  ASSERT_NE(weapon.selectWeaponObject.Get(), nullptr);
  EXPECT_EQ(weapon.selectWeaponObject->unitType, WeaponType::ShotGun);
  EXPECT_EQ(weapon.selectWeaponObject->grade, 2);
  EXPECT_EQ(weapon.selectWeaponObject->damageTag, "Character 1");
  const double bonus = player->WeaponEnhanceManager->Get(WeaponType::ShotGun)->GetBonusPercent();
  // The bonus is a percentage of the whole, not an addition: a value of 150 would make the
  // weapon's damage 1.5 times the slot's.
  EXPECT_DOUBLE_EQ(weapon.attackDamage, Slot(1).GetAttackDamage() * 0.01 * bonus);
  EXPECT_EQ(weapon.magazineSize, Unit(2, WeaponType::ShotGun)->GetMagazineSize());

  Slot(1).SetUnit(nullptr);
  EXPECT_FALSE(member.gameObject().activeSelf());
}

// The shown state of every part of a member's figure (the model's four look groups), in walk order.
std::vector<bool> Figure(CharacterController& member) {
  // The walk is depth first, last child first. Two members built from the same model give flags in
  // the same order, so their vectors can be compared place by place.
  std::vector<bool> shown;
  std::vector<eng::SceneObject*> stack;
  for (eng::SceneObject* group : member.trCharacter->gameObject().children())
    for (const char* name : {"HeadsBasic", "HeadsExtra", "BodiesCamouflage", "BodiesPlainUniform"})
      if (group->name() == name) stack.push_back(group);
  // All four groups must be found. Without this check, two figures with missing groups could
  // compare equal while showing nothing.
  EXPECT_EQ(stack.size(), 4u);
  while (!stack.empty()) {
    eng::SceneObject* o = stack.back();
    stack.pop_back();
    // This reads the part's own flag, so the result describes the chosen look and not whether the
    // member around it is shown.
    shown.push_back(o->activeSelf());
    for (eng::SceneObject* child : o->children()) stack.push_back(child);
  }
  return shown;
}

// A saved owner whose load runs the given steps.
struct LoadSteps : ISaveFile {
  // Must be set before a load reaches this owner: calling an empty std::function throws.
  std::function<void()> steps;
  void SaveData() override {}
  void LoadData() override { steps(); }
};

// While a record is being applied, unit changes must leave the figure alone; when ApplySaveFile
// returns, the figure must match the last unit set. Members dressed directly, outside a load,
// supply the expected looks, so the test needs no list of which parts belong to which unit.
TEST_F(CharacterControllerTest, ALoadDressesEachMemberOnceInTheLookItEndsWith) {
  // Members 2 and 3 wear directly what member 1 ends a load with.
  const struct {
    const char* name;
    std::vector<std::pair<int32_t, WeaponType>> units;  // set in turn on slot 1 during the load
  } cases[] = {
      {"one unit", {{2, WeaponType::ShotGun}}},
      {"a unit, then another", {{2, WeaponType::ShotGun}, {4, WeaponType::SniperRifle}}},
      {"a unit, then the same again", {{3, WeaponType::RocketLauncher}, {3, WeaponType::RocketLauncher}}},
  };
  // One owner for every case: owners register before the first record is applied.
  auto owner = std::make_shared<LoadSteps>();
  SaveFileRegistry& registry = SaveManager::Instance().registry;
  registry.Register(owner.get());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A known look to start from, with a grade that none of the cases use. Each figure seen during
    // the load is compared with this one.
    Slot(1).SetUnit(Unit(1, WeaponType::AssaultRifle));
    const std::vector<bool> before = Figure(Member(1));
    std::vector<std::vector<bool>> during;
    owner->steps = [&] {
      for (const auto& [grade, type] : c.units) {
        Slot(1).SetUnit(Unit(grade, type));
        during.push_back(Figure(Member(1)));
      }
    };
    auto record = std::make_shared<JSaveFile>();
    record->version = 0;
    registry.ApplySaveFile(record);
    for (const auto& seen : during) EXPECT_EQ(seen, before) << "dressed before the load ended";
    // Only the last unit counts: in the second case the expected look is the grade 4 sniper rifle,
    // and nothing of the shotgun's may remain.
    const auto& [grade, type] = c.units.back();
    Slot(2).SetUnit(Unit(grade, type));
    EXPECT_EQ(Figure(Member(1)), Figure(Member(2)));
    Slot(1).SetUnit(Unit(1, WeaponType::AssaultRifle));
    Slot(3).SetUnit(Unit(1, WeaponType::AssaultRifle));
    EXPECT_EQ(Figure(Member(1)), Figure(Member(3))) << "outside a load the look changes at once";
    // Emptying both reference slots lets the next case dress them anew.
    Slot(2).SetUnit(nullptr);
    Slot(3).SetUnit(nullptr);
    // The old steps hold references to this round's case and figure list, which end here while the
    // owner lives on. An empty lambda drops them and can still be called.
    owner->steps = [] {};
  }
}

// Level and equipment changes made during a load must not reach the weapon one by one. The damage
// is sampled after each change and has to stay still until the record is applied, then jump once
// to the final figure.
TEST_F(CharacterControllerTest, ALoadRefreshesTheWeaponOnceFromTheFiguresItEndsWith) {
  auto owner = std::make_shared<LoadSteps>();
  SaveFileRegistry& registry = SaveManager::Instance().registry;
  registry.Register(owner.get());
  WeaponController& weapon = *Member(1).WeaponContoller;
  std::vector<double> during;
  int changes = 0;
  // The key pairs the fixture with the slot, so each slot's subscription has a key of its own.
  for (Character* character : player->CharacterManager->GetCharacters())
    character->unitChanged.Add(eng::Action(eng::CallbackKey{this, character}, [&] { ++changes; }));
  owner->steps = [&] {
    Slot(1).locked = false;
    Slot(1).SetUnit(Unit(2, WeaponType::ShotGun));  // shown and armed at once
    // Setting the unit may already have raised the event, so counting begins after it.
    changes = 0;
    // Three rounds, each with a level change and an equipment change. If every equipment change
    // rebuilt the slots at once, the count would reach at least three times kSlotCount instead of
    // one.
    for (int i = 0; i < 3; ++i) {
      Slot(1).AddCoinLevel(5);
      player->EquipItemManager->onChanged.Invoke();
      during.push_back(weapon.attackDamage);
    }
  };
  auto record = std::make_shared<JSaveFile>();
  record->version = 0;
  registry.ApplySaveFile(record);
  ASSERT_EQ(during.size(), 3u);
  EXPECT_THAT(during, testing::Each(during.front())) << "refreshed before the load ended";
  const double bonus = player->WeaponEnhanceManager->Get(WeaponType::ShotGun)->GetBonusPercent();
  EXPECT_DOUBLE_EQ(weapon.attackDamage, Slot(1).GetAttackDamage() * 0.01 * bonus);
  // Shows that the added levels do raise the damage; otherwise the equal samples above would prove
  // nothing about waiting.
  EXPECT_GT(weapon.attackDamage, during.front());
  EXPECT_EQ(changes, CharacterManager::kSlotCount) << "every slot rebuilt once, after the load";
}

TEST_F(CharacterControllerTest, TheMainUnitWithoutAWornWeaponKeepsItsDamage) {
  Slot(0).SetUnit(Unit(0, WeaponType::Main));
  // No bonus factor here, unlike the shotgun's figure in the first test: the weapon's damage is
  // the slot's own.
  EXPECT_DOUBLE_EQ(Member(0).WeaponContoller->attackDamage, Slot(0).GetAttackDamage());
}

TEST_F(CharacterControllerTest, AnEquipmentChangeRebuildsEverySlot) {
  int changes = 0;
  for (Character* character : player->CharacterManager->GetCharacters())
    character->unitChanged.Add(eng::Action(eng::CallbackKey{this, character}, [&] { ++changes; }));
  // The event is raised directly, with nothing put on or taken off, so the count depends on the
  // subscription alone. Outside a load the rebuild happens inside this call.
  player->EquipItemManager->onChanged.Invoke();
  EXPECT_EQ(changes, CharacterManager::kSlotCount);
}

// Both targets stay alive throughout, so the second search shows the scene's rule. In the mine it
// keeps a; in the boss scene it asks again and gets b.
TEST_F(CharacterControllerTest, TheSearchKeepsALiveTargetOnlyInTheMine) {
  EnemyUnit& a = Ore("A");
  EnemyUnit& b = Ore("B");
  const struct {
    SceneKind scene;
    JUnit* second;
  } kCases[] = {{SceneKind::MINE, &a}, {SceneKind::BOSS, &b}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.scene));
    manager->sceneNow = c.scene;
    // A new mine for each case starts its cursor at a again. The fixture's pointer is moved to it
    // as well, because the assignment to the manager destroys the old mine.
    auto fresh = std::make_unique<TargetMine>();
    fresh->targets = {&a, &b};
    mine = fresh.get();
    manager->MineController = std::move(fresh);
    CharacterController& member = Member(0);
    // The previous case leaves a target behind; clearing it makes the first search start from
    // nothing.
    member.target = nullptr;
    member.SearchTarget();
    EXPECT_EQ(member.GetTarget(), &a);
    member.SearchTarget();
    EXPECT_EQ(member.GetTarget(), c.second);
  }
}

// Covers the whole cycle: reset, search, attack, shot, death of the target, and the next search.
// One step after the reset is enough to find a target and enter the attack state.
TEST_F(CharacterControllerTest, TheLoopAttacksItsTargetAndSearchesAgainWhenItDies) {
  EnemyUnit& a = Ore("A");
  EnemyUnit& b = Ore("B");
  mine->targets = {&a, &b};
  // The unit shows the member and arms it; without one its object would stay hidden.
  Slot(1).SetUnit(Unit(0, WeaponType::AssaultRifle));
  CharacterController& member = Member(1);
  EXPECT_EQ(member.GetState(), nullptr) << "no state before the first reset";
  member.ResetCharacter();
  world.Step();
  EXPECT_EQ(member.GetTarget(), &a);
  EXPECT_EQ(member.GetState(), &AttackState::Instance());
  ASSERT_TRUE(world.RunUntil([&] { return member.WeaponContoller->shotCount > 0; }, 600));
  EXPECT_TRUE(member.Animator->IsTriggerSet(CharacterController::kAttackTrigger));

  // Another member's shot kills it: the death event sends this one back to searching at once.
  Kill(a);
  // No step lies between the kill and this check, so the state must change and the target must be
  // dropped within the hit itself. The new search then waits for the next step.
  EXPECT_EQ(member.GetState(), &SearchState::Instance());
  EXPECT_EQ(member.GetTarget(), nullptr);
  world.Step();
  EXPECT_EQ(member.GetTarget(), &b);
}

// Covers the path where the death event was missed: AttackTarget itself must notice that its
// target is dead.
TEST_F(CharacterControllerTest, AnAttackOnADeadTargetSearchesAgainWithoutFiring) {
  EnemyUnit& a = Ore("A");
  Slot(1).SetUnit(Unit(0, WeaponType::AssaultRifle));
  CharacterController& member = Member(1);
  // With the weapon ready, a shot count of 0 can only come from the dead target and not from a
  // running timer.
  member.WeaponContoller->SetReady();
  member.SetState(AttackState::Instance());
  member.target = &a;
  member.gameObject().SetActive(false);  // deaf to the death event
  Kill(a);
  member.gameObject().SetActive(true);
  // Cleared just before the call, so a trigger found set afterwards must have come from
  // AttackTarget.
  member.Animator->ResetTrigger(CharacterController::kAttackTrigger);
  member.AttackTarget();
  EXPECT_EQ(member.GetState(), &SearchState::Instance());
  EXPECT_EQ(member.WeaponContoller->shotCount, 0);
  EXPECT_FALSE(member.Animator->IsTriggerSet(CharacterController::kAttackTrigger));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The fever bar's level record, as the mine world's bar holds it.
class RecordingFever : public eng::Component, public IFeverController {
  ENG_COMPONENT(RecordingFever)

 public:
  // Returns a reference to the stored record, so a level change invoked on it by the test reaches
  // whoever subscribed through the interface.
  FeverLevel& GetLevelFever() override { return level; }
  FeverLevel level;
};

// A member's fever effect: the levels it was shown with.
class RecordingFeverEffect : public eng::Component, public IFeverEffect {
  ENG_COMPONENT(RecordingFeverEffect)

 public:
  void ActiveFever(int32_t level) override { levels.push_back(level); }
  std::vector<int32_t> levels;
};

TEST_F(CharacterControllerTest, AShownMemberFollowsTheFeverLevelAndItsSlotsWeaponRequests) {
  auto& fever = world.Spawn("FeverController").AddComponent<RecordingFever>();
  // The fever controller and the effect are both in place before the step that runs the member's
  // start.
  manager->FeverController = &fever;
  CharacterController& member = Member(2);
  auto& effect = world.Spawn("Effect_Fever", &member.gameObject()).AddComponent<RecordingFeverEffect>();
  member.Effect_Fever = &effect;
  Slot(2).SetUnit(Unit(1, WeaponType::SniperRifle));
  world.Step();  // the member's start
  fever.level.onLevelChanged.Invoke(3);
  // Exactly one entry: a member subscribed twice would give {3, 3}.
  EXPECT_EQ(effect.levels, std::vector<int32_t>{3});

  WeaponController& weapon = *member.WeaponContoller;
  Slot(2).holdFire.Invoke(true);
  EXPECT_TRUE(weapon.IsStop);
  Slot(2).holdFire.Invoke(false);
  EXPECT_FALSE(weapon.IsStop);
  // Time advanced at once runs the shot and reload timers but holds the fire delay.
  weapon.attackTimer.Restart();
  weapon.fireDelayTimer.Restart();
  Slot(2).advanceWeapon.Invoke(1000);
  EXPECT_TRUE(weapon.attackTimer.IsReady());
  EXPECT_FALSE(weapon.fireDelayTimer.IsReady());
}

TEST_F(CharacterControllerTest, TheRebornClosesTheRunResetsTheMetresAndTellsItsListeners) {
  MoveAmountController& depth = player->MovingController->MoveAmountController;
  // Gives the depth a value other than 0, so that the reset can be seen.
  depth.AddMetres(120);
  int reborns = 0;
  player->onReborn.Add(eng::Action(eng::CallbackKey{this, this}, [&] { ++reborns; }));
  // Read beforehand, because the check is on the increase and not on a fixed total.
  const int32_t reborn_count = player->Record->rebornCount.Value();
  player->Reborn();
  EXPECT_EQ(player->Record->rebornCount.Value(), reborn_count + 1);
  EXPECT_EQ(depth.GetMetres(), 0);
  EXPECT_EQ(reborns, 1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Needs no manager or player: the controller is added to a bare object. Walking every kind and
// grade in one run also checks each change from one weapon to the next.
TEST(WeaponSetContent, EveryKindAndGradeHasItsObject) {
  eng::TestWorld world;
  eng::SceneObject& merc = world.Spawn("Character");
  WeaponController& controller = content::AddWeaponController(merc);
  EXPECT_EQ(controller.gameObject().parent(), &merc);
  ASSERT_NE(controller.reloadImage.Get(), nullptr);
  for (WeaponType kind : {WeaponType::Main, WeaponType::AssaultRifle, WeaponType::ShotGun,
                          WeaponType::SniperRifle, WeaponType::RocketLauncher}) {
    for (int32_t grade = 0; grade < content::kWeaponGrades; ++grade) {
      SCOPED_TRACE(testing::Message() << EnumName(kind) << " " << grade);
      WeaponObject* before = controller.selectWeaponObject.Get();
      controller.SetLook(kind, grade);
      WeaponObject* shown = controller.selectWeaponObject.Get();
      ASSERT_NE(shown, nullptr);
      EXPECT_TRUE(shown->gameObject().activeSelf());
      // There may be no earlier object on the first pass, and SetLook may pick the one already
      // shown; only a replaced object has to be hidden.
      if (before && before != shown) {
        EXPECT_FALSE(before->gameObject().activeSelf());
      }
      EXPECT_EQ(shown->gameObject().name(), EnumName(kind) + "_" + std::to_string(grade));
      ASSERT_NE(shown->trFire(), nullptr);
    }
  }
  // Checked once at the end, so an error logged for any of the combinations fails the test.
  EXPECT_TRUE(world.log().Texts(eng::LogLevel::Error).empty());
}

}  // namespace
}  // namespace game
