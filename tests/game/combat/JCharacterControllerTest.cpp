// Navigating characters: the target search, idle steering, the guarded state switch, death, the
// animation triggers and the movement record.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/testing/TestWorld.h"
#include "game/combat/JCharacterAnimController.h"
#include "game/combat/JCharacterController.h"
#include "game/combat/JCharacterStateController.h"
#include "game/combat/JCharacterTransformController.h"
#include "game/combat/JDamageText.h"
#include "game/combat/JHit.h"
#include "game/combat/StateNames.h"
#include "game/content/Content.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/GameEvents.h"

namespace game {
namespace {

// Plain pointers into one spawned character. The world owns the objects, so they are valid only
// while it keeps them.
struct Character {
  JCharacterController* controller;
  JCharacterStateController* states;
  JCharacterAnimController* anim;
  eng::Animator* animator;
  eng::NavAgent* agent;
  eng::SceneObject* model;
};

// Each test builds characters with Make() and bystanders with Unit(), then drives the states by
// hand or by stepping the world. State names announced by listening characters all go into the one
// list, in order.
struct JCharacterControllerTest : testing::Test {
  eng::TestWorld world;
  std::vector<std::string> announced;

  JUnit& Unit(const std::string& name, eng::Vector3 at) {
    eng::SceneObject& o = world.Spawn(name);
    o.SetActive(false);
    auto& u = o.AddComponent<JUnit>();
    o.transform().SetPosition(at);
    // Health is given before activation, so the unit is alive from its first moment and can be
    // found as a target.
    u.Ability().GetAbility(UnitHealth::kHealthCode)->SetSource(0, 10);
    o.SetActive(true);
    return u;
  }

  // A character at the origin with every companion; `listen` records its state announcements.
  Character Make(bool controllable = false, bool listen = true) {
    eng::SceneObject& o = world.Spawn("Character");
    // Everything below happens while the object is inactive, because activation already tries to
    // enter the first state and needs the links and the control flag in place.
    o.SetActive(false);
    Character c{};
    c.agent = &o.AddComponent<eng::NavAgent>();
    o.AddComponent<eng::Rigidbody>();
    o.AddComponent<eng::CapsuleCollider>();
    c.states = &o.AddComponent<JCharacterStateController>();
    o.AddComponent<JCharacterTransformController>();
    c.animator = &o.AddComponent<eng::Animator>();
    c.anim = &o.AddComponent<JCharacterAnimController>();
    c.controller = &o.AddComponent<JCharacterController>();
    c.model = &world.Spawn("Model", &o);
    c.controller->characterModel = c.model;
    c.controller->IsCanControll = controllable;
    c.anim->characterController = c.controller;
    c.anim->animator = c.animator;
    c.controller->Ability().GetAbility(UnitHealth::kHealthCode)->SetSource(0, 100);
    // Hooked up before activation, so announcements made while starting are recorded too. Tests
    // interested in later ones clear the list first.
    if (listen) c.controller->onEventState.AddListener([this](StateEvent e) { announced.push_back(e.name); });
    o.SetActive(true);
    return c;
  }
};

// The target is looked up when it is asked for. A living one is returned unchanged even if a
// closer unit has appeared; an emptied or destroyed one starts a new search, which picks 2 over 30
// and, once that is gone, 30 over 100.
TEST_F(JCharacterControllerTest, TargetIsKeptWhileAliveAndSearchedWhenEmptyOrDestroyed) {
  Character c = Make();
  JUnit& far = Unit("Far", {100, 0, 0});
  JUnit& near = Unit("Near", {30, 0, 0});
  EXPECT_EQ(c.controller->Target(), &near) << "the nearest at any distance";
  JUnit& nearer = Unit("Nearer", {2, 0, 0});
  EXPECT_EQ(c.controller->Target(), &near) << "a living target is kept";
  c.controller->SetTarget(&far);
  EXPECT_EQ(c.controller->Target(), &far);
  c.controller->SetTarget(nullptr);
  EXPECT_EQ(c.controller->Target(), &nearer) << "an emptied target is searched again";
  world->Destroy(&nearer.gameObject());
  // The destruction is carried through by a step before the target is asked for again.
  world.Step();
  EXPECT_EQ(c.controller->Target(), &near) << "a destroyed target is searched again";
}

TEST_F(JCharacterControllerTest, IdleWalksToFarTargetsAndFacesOneWithinRange) {
  Character c = Make();
  JUnit& target = Unit("Target", {8, 0, 0});
  c.controller->SetTarget(&target);
  announced.clear();
  CharacterState* idle = c.states->GetState(std::string(StateNames::Idle));
  ASSERT_EQ(c.states->currentState(), idle);
  // Updates are called directly, without stepping the world, so the character stays at the origin
  // and the destinations can be given exactly.
  idle->OnUpdate();
  EXPECT_TRUE(c.controller->MovingController.IsMove());
  // The offset (8, 0, 0) is reduced to length 1 and added to the position, so the agent gets a
  // point one unit away and not the target itself.
  EXPECT_EQ(c.agent->destination(), (eng::Vector3{1, 0, 0})) << "one step toward the target";
  EXPECT_EQ(c.controller->MovingController.moveVector, (eng::Vector3{1, 0, 0}));
  EXPECT_EQ(announced, (std::vector<std::string>{"WALK"}));

  // Exactly at Range: face it and stop.
  target.transform().SetPosition({0, 0, -5});
  idle->OnUpdate();
  EXPECT_FALSE(c.controller->MovingController.IsMove());
  EXPECT_EQ(c.controller->MovingController.moveVector, (eng::Vector3{0, 0, -1}));
  // The destination becomes the character's own position, which is how it stops, while the move
  // vector still turns toward the target.
  EXPECT_EQ(c.agent->destination(), (eng::Vector3{0, 0, 0}));
  EXPECT_EQ(announced, (std::vector<std::string>{"WALK", "IDLE"}));
  idle->OnUpdate();
  EXPECT_EQ(announced.size(), 2u) << "standing still again announces nothing";
}

TEST_F(JCharacterControllerTest, ControllableCharacterRefusesEveryStateButWalksAlongTheMoveDirection) {
  Character c = Make(/*controllable=*/true);
  // The control flag blocks the switch itself, so there is no current state at all.
  EXPECT_EQ(c.states->currentState(), nullptr) << "even the first IDLE is refused";
  c.states->SetState_Die();
  EXPECT_EQ(c.states->currentState(), nullptr);
  EXPECT_TRUE(announced.empty());

  Unit("Target", {20, 0, 0});
  // The idle state is fetched by name because none is current. Walking is announced by the
  // movement, which works without a state switch.
  c.states->GetState(std::string(StateNames::Idle))->OnUpdate();
  EXPECT_EQ(c.agent->destination(), (eng::Vector3{0, 0, 1})) << "the shared direction, not the target";
  EXPECT_EQ(announced, (std::vector<std::string>{"WALK"}));

  // The counterpart: without the flag the first IDLE is entered. It does not listen, so its
  // announcements stay out of the shared list.
  Character free = Make(/*controllable=*/false, /*listen=*/false);
  EXPECT_EQ(free.states->currentState(), free.states->GetState(std::string(StateNames::Idle)));
}

TEST_F(JCharacterControllerTest, DeathAnnouncesOnceStopsAndLocksTheState) {
  Character c = Make();
  // Sets the character moving first, so that death has a movement to stop.
  c.controller->MovingController.MoveTo({4, 0, 4});
  announced.clear();
  // A skill that does nothing but count its entries, to show whether a dead character can still be
  // made to enter one.
  struct Probe : SkillState {
    void Enter() override { ++entered; }
    void OnUpdate() override {}
    eng::Task<> CreateRoutine() override { co_return; }
    int entered = 0;
  } skill;
  c.controller->HP().Damage(1000, false);
  ASSERT_TRUE(c.controller->HP().isDead());
  EXPECT_EQ(c.states->currentState(), c.states->GetState(std::string(StateNames::Die)));
  // The idle state keeps hearing the move flag, so the stop inside the death is announced after it.
  EXPECT_EQ(announced, (std::vector<std::string>{"DIE", "IDLE"}));
  EXPECT_FALSE(c.controller->MovingController.IsMove());
  EXPECT_TRUE(c.controller->MovingController.IsDie());
  EXPECT_FALSE(c.agent->enabled());

  // Four ways to leave or repeat the state: dying again, idling, a skill through the controller
  // and a skill set directly. None of them may change it.
  c.states->SetState_Die();
  c.states->SetState_IDLE();
  c.controller->ActivateSkill(skill, SkillActivation(1, 2, {}));
  c.states->SetState(skill);
  EXPECT_EQ(c.states->currentState(), c.states->GetState(std::string(StateNames::Die)));
  EXPECT_EQ(skill.entered, 0);
  EXPECT_EQ(std::count(announced.begin(), announced.end(), "DIE"), 1);
}

// The journal holds every call the skill receives, so one comparison at the end covers the order
// and the number of calls.
TEST_F(JCharacterControllerTest, SkillsAreEnteredOnceAndLeaveOnTheNextSwitch) {
  Character c = Make();
  struct Probe : SkillState {
    void Enter() override { journal.push_back("enter"); }
    void Exit() override { journal.push_back("exit"); }
    void OnUpdate() override { journal.push_back("update"); }
    eng::Task<> CreateRoutine() override { co_return; }
    std::vector<std::string> journal;
  } skill;
  c.states->InsertSkill(skill);
  EXPECT_EQ(skill.controller, c.states);
  c.controller->ActivateSkill(skill, SkillActivation(1.5f, 3, {}));
  // The same skill is activated while it is already current, so it is not entered a second time.
  c.controller->ActivateSkill(skill, SkillActivation(1.5f, 3, {}));
  ASSERT_NE(skill.param(), nullptr);
  EXPECT_EQ(skill.param()->number, 3);
  // The flag is on for one step and off for the next, so of two steps only the first reaches the
  // skill's update. Switching it off also restores the shared configuration.
  GameConfig::Get().dataLoaded = true;
  world.Step();
  GameConfig::Get().dataLoaded = false;
  world.Step();
  c.states->SetState_IDLE();
  EXPECT_EQ(skill.journal, (std::vector<std::string>{"enter", "update", "exit"}))
      << "a repeated switch does nothing; updates run only while the data is loaded";
}

TEST_F(JCharacterControllerTest, AnimationTriggersFollowTheAnnouncedStates) {
  Character c = Make();
  world.Step();  // the animation controller listens from its start
  // Drops the calls made during start-up, so that only those caused below are seen.
  c.animator->ClearCalls();
  c.anim->SetAnim(StateEvent("IDLE"));
  EXPECT_TRUE(c.animator->Calls().empty()) << "IDLE is the trigger it starts with";
  // Two moves in a row and one stop: the trigger goes to walking and back, ending on IDLE where it
  // began.
  c.controller->MovingController.MoveTo({0, 0, 3});
  c.controller->MovingController.MoveTo({0, 0, 4});
  c.controller->MovingController.Stop();
  EXPECT_EQ(c.anim->currentTrigger, "IDLE");
  EXPECT_FALSE(c.animator->Calls().empty());
  // A copy, compared with the list after the repeated trigger to show that nothing was added.
  std::vector<std::string> calls = c.animator->Calls();
  c.anim->SetAnim(StateEvent("IDLE"));
  EXPECT_EQ(c.animator->Calls(), calls) << "a repeated trigger is ignored";
}

TEST_F(JCharacterControllerTest, MovementRecord) {
  Character c = Make();
  JCharacterMovingController& moving = c.controller->MovingController;
  moving.SetSpeed(2);
  // The value read back is not the one passed in: 2 becomes 30.
  EXPECT_EQ(moving.Speed(), 30);
  EXPECT_EQ(c.agent->angularSpeed(), 0);
  EXPECT_EQ(c.agent->acceleration(), 300);
  EXPECT_EQ(c.agent->avoidancePriority(), 20);

  // The direction is stored with length 1, so (0, 0, 2) is kept as (0, 0, 1).
  moving.LookAt({0, 0, 2});
  const eng::Quaternion facing = c.model->transform().rotation();
  // A zero vector has no direction, so both the model's rotation and the stored vector keep their
  // last values.
  moving.LookAt(eng::Vector3{});
  EXPECT_EQ(c.model->transform().rotation(), facing) << "a zero direction keeps the facing";
  EXPECT_EQ(moving.moveVector, (eng::Vector3{0, 0, 1}));

  // Target and character share a position, so the offset is zero and the destination stays finite
  // at that same point.
  JUnit& onTop = Unit("OnTop", {0, 0, 0});
  moving.MoveTowards(onTop, true);
  EXPECT_EQ(c.agent->destination(), (eng::Vector3{0, 0, 0})) << "its own x and z";
}

TEST_F(JCharacterControllerTest, HitsAreNeverBlockedShowANumberAndMissingPointsFallBack) {
  content::RegisterCombatTemplates(world.world());
  Character c = Make();
  eng::SceneObject& mark = world.Spawn("DamageMark", &c.controller->gameObject());
  // The mark is a child of a character at the origin, so its local height of 7 is also its world
  // height, where the number must appear.
  mark.transform().SetLocalPosition({0, 7, 0});
  c.controller->trDamageText = &mark.transform();
  int raised = 0;
  GameEvents::Get().onDamage.AddListener([&](DamageData) { ++raised; });
  // The block is a static switch that applies to all hits, so it is set just around this one and
  // cleared at once to keep it out of other tests.
  JHit::SetBlockDamage(true);
  const DamageData got = c.controller->OnHitDamage(DamageData(nullptr, "gun", 30, 0));
  JHit::SetBlockDamage(false);
  EXPECT_EQ(got.value, 30);
  // 100 - 30 = 70: the damage goes through although blocking is on.
  EXPECT_EQ(c.controller->HP().value(), 70);
  EXPECT_EQ(raised, 0) << "no damage event";
  JDamageText* number = world->FindObjectOfType<JDamageText>();
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->transform().position(), (eng::Vector3{0, 7, 0}));
  EXPECT_EQ(number->transform().localScale().x, 1);

  JCharacterTransformController& points = *c.controller->TransformController;
  // No left hand was registered. The lookup falls back to the component's own transform, compared
  // here by address, and logs a message that ends in the missing type's name.
  EXPECT_EQ(&points.GetTransform(CharacterTransformType::LEFT_HAND), &points.transform());
  EXPECT_TRUE(world.log().Contains("해당 타입의 Transform을 찾을 수 없습니다 : LEFT_HAND"));
}

}  // namespace
}  // namespace game
