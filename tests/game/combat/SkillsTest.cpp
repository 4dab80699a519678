// The four skills: their shots, timings, damages, sounds, aim and the stop, with the squad's slot-0
// mercenary at attack 200 and the skill damage ability at 1.5.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Collider.h"
#include "engine/testing/TestWorld.h"
#include "game/combat/AssaultRifle.h"
#include "game/combat/CharacterController.h"
#include "game/combat/JHit.h"
#include "game/combat/MovingController.h"
#include "game/combat/PlayerController.h"
#include "game/combat/RocketLauncher.h"
#include "game/combat/ShotGun.h"
#include "game/combat/SkillAttack.h"
#include "game/combat/Skills.h"
#include "game/combat/SniperRifle.h"
#include "game/combat/WeaponController.h"
#include "game/content/Content.h"
#include "game/core/ComponentPool.h"
#include "game/core/JEffect.h"
#include "game/core/JSoundManager.h"
#include "game/data/units/Character.h"
#include "game/data/units/CharacterManager.h"
#include "game/data/units/UnitItem.h"
#include "game/data/units/UnitManager.h"
#include "game/managers/GameManager.h"
#include "tests/game/combat/WeaponTestSupport.h"

namespace game {
namespace {

// Runs the skills in frames of 0.01 s, so a delay in seconds reads as a hundredfold count of
// frames. The fixture builds manager, player and skills, then fixes attack and skill damage so
// that each expected damage is a short product. What a skill did is read from its traces: the
// rental lists of the pools, the audio events, the damage requests recorded by a scripted player,
// and the health lost by ore units. The machine gun tests assemble their own skill around a
// recording rifle, while the others use the skills the fixture built.
constexpr double kFrame = 0.01;

struct SkillsTest : testing::Test {
  SkillsTest() {
    content::RegisterContent(world.world());
    manager = &content::BuildGameManager(world.world());
    player = &content::BuildPlayer(world.world());
    manager->Player = player;
    sound = JSoundManager::Instance();
    // Each sound code gets a short clip with the code in its name, which is how SoundFrames finds
    // it later.
    for (int code : {60, 61, 63, 65, 66})
      sound->RegistAudio(code,
                         eng::AudioClip::Register(world.world(), "Test/s" + std::to_string(code), 0.05f));
    skills = &content::BuildSkills(world.world(), *player);
    manager->Skills = skills;
    // The squad stands still, so the skills' places are fixed.
    player->MovingController->IsStop = true;
    // One frame lets the built objects start before the squad and the abilities are changed.
    world.Step(kFrame);
    // A = 200: the main unit in slot 0 at the player's attack 200; V = 1.5.
    Character& main = *player->CharacterManager->GetCharacter(0);
    main.SetLocked(false);
    main.SetUnit(player->UnitManager->GetUnit(UnitItem::MakeCode(0, 0, WeaponType::Main)));
    player->Ability().GetAbility(JUnit::kAttackCode)->SetSource(0, 200);
    Ability& skill_damage = *player->Ability().GetAbility(SkillAttack::kSkillDamageCode);
    skill_damage.SetSource(0, 1.5);
    // The ability may take its source as a plain factor or as a percentage. If 1.5 does not read
    // back as 1.5, the source 150 is used, which yields 1.5 when it is divided by 100.
    if (skill_damage.Value() != 1.5) skill_damage.SetSource(0, 150);
    // Records each hold signal in order, so a test can see both that the weapon was held and that
    // it was released.
    main.holdFire.AddListener([this](bool hold) { holds.push_back(hold); });
    // The weapons' damage requests are recorded.
    scripted = &world.Spawn("Scripted").AddComponent<ScriptedPlayer>();
    // A negative team keeps this unit out of the registry, so searches do not find it as a target.
    scripted->Team = -1;
    scripted->Plug();
    world.Step(kFrame);
  }

  void Run(double seconds) {
    // Rounds to the nearest frame: a quotient such as 0.38 / 0.01 may fall a hair under 38 and
    // would be cut to 37 without the 0.5.
    const int frames = static_cast<int>(seconds / kFrame + 0.5);
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }
  int64_t Frame() { return world.world().Clock().frameCount(); }
  // Frames (since `start`) of the one-shots of a sound.
  std::vector<int64_t> SoundFrames(int code, int64_t start) {
    // Events are kept from the whole run, so one from before start would come out with a negative
    // frame instead of being dropped.
    std::vector<int64_t> out;
    for (const eng::AudioEvent& e : world->System<eng::AudioSystem>().Events())
      if (e.kind == eng::AudioEventKind::kOneShot &&
          e.clip.find("s" + std::to_string(code)) != std::string::npos)
        out.push_back(e.frame - start);
    return out;
  }
  // The rates asked for under one damage tag, in the order of the requests since the fixture was
  // set up.
  std::vector<double> Rates(const std::string& tag) const {
    std::vector<double> out;
    for (const auto& r : scripted->requests)
      if (r.text == tag) out.push_back(r.rate);
    return out;
  }
  EnemyUnit& Ore(eng::Vector3 at) {
    eng::SceneObject& o = world.Spawn("Ore");
    // Inactive until layer, place, collider and team are set, so the cube enters the world as an
    // enemy at its final position.
    o.SetActive(false);
    o.SetLayer(content::EnemyLayer(world.world()));
    o.transform().SetPosition(at);
    // A small radius keeps the tests at the edge of a hit box sharp: the cube reaches only 0.1
    // beyond its centre.
    o.AddComponent<eng::SphereCollider>().SetRadius(0.1f);
    auto& ore = o.AddComponent<EnemyUnit>();
    ore.Team = 1;
    o.SetActive(true);
    // With 1e9 health the cube survives the damages used here, and any loss at all shows that it
    // was hit.
    ore.SetStats(1e9, 0);
    return ore;
  }
  static bool Hit(EnemyUnit& ore) { return ore.HP().value() < 1e9; }

  eng::TestWorld world;
  GameManager* manager = nullptr;
  PlayerController* player = nullptr;
  JSoundManager* sound = nullptr;
  Skills* skills = nullptr;
  ScriptedPlayer* scripted = nullptr;
  std::vector<bool> holds;
};

TEST_F(SkillsTest, EverySkillStartsHidden) {
  EXPECT_FALSE(skills->Skill_Machinegun->machinegun->gameObject().activeSelf());
  EXPECT_FALSE(skills->Skill_ShotGun->shotGun_Left->gameObject().activeSelf());
  EXPECT_FALSE(skills->Skill_ShotGun->shotGun_Right->gameObject().activeSelf());
  EXPECT_FALSE(skills->Skill_Desperado->sniper->gameObject().activeSelf());
  EXPECT_FALSE(skills->Skill_AirStrike->airBody->gameObject().activeSelf());
  EXPECT_EQ(manager->Skills.Get(), skills);
  // Each skill's pool top-up at creation.
  struct TopUp {
    const WeaponEffect& info;
    size_t bullets, fires, hits;
  };
  // The counts are lower bounds, since a pool may hold more under the same name. The air strike's
  // 0 fire effects asks for nothing.
  for (const TopUp& t :
       {TopUp{WeaponEffectTable::MachineGunSkill(), 10, 48, 25},
        TopUp{WeaponEffectTable::ShotGunSkill(), 3, 4, 85}, TopUp{WeaponEffectTable::Desperado(), 4, 4, 60},
        TopUp{WeaponEffectTable::AirStrike(), 5, 0, 30}}) {
    SCOPED_TRACE(t.info.bullet);
    EXPECT_GE(ComponentPool<JHit>::Instance().IdleCount(t.info.bullet), t.bullets);
    EXPECT_GE(ComponentPool<JEffect>::Instance().IdleCount(t.info.fireEffect), t.fires);
    EXPECT_GE(ComponentPool<JEffect>::Instance().IdleCount(t.info.hitEffect), t.hits);
  }
}

TEST(SkillsSceneTest, TheSetupSceneHandsTheSkillsToTheGameManager) {
  eng::TestWorld world;
  content::RegisterContent(world.world());
  // Here the scene itself creates the manager, the player and the skills; the fixture's builders
  // are not used.
  ASSERT_TRUE(world.LoadScene(content::kSetupScene, eng::LoadSceneMode::Additive));
  GameManager* manager = GameManager::Find();
  ASSERT_NE(manager, nullptr);
  ASSERT_NE(manager->Skills.Get(), nullptr);
  ASSERT_NE(manager->Player.Get(), nullptr);
  // The skill must hold the very controller that stands first in the squad, or it would turn and
  // rest the wrong mercenary.
  EXPECT_EQ(manager->Skills->Skill_Machinegun->CharacterController_Main.Get(),
            manager->Player->trCharacters[0].Get());
  EXPECT_EQ(manager->Skills->Skill_Desperado->CharacterController_Main.Get(),
            manager->Player->trCharacters[0].Get());
  EXPECT_EQ(manager->Skills->Skill_AirStrike->trFires.size(), 2u);
  EXPECT_FALSE(world.log().Contains("등록되지 않은 오브젝트입니다"))
      << "every pool the skills top up is registered";
}

// A rifle that records every FireAction before firing it.
class RecordingRifle : public AssaultRifle {
  ENG_COMPONENT(RecordingRifle)

 public:
  static void Fields(eng::FieldList<Self> f) {
    // The base class lists its fields first; without this call the derived rifle would list only
    // its own shots.
    AssaultRifle::Fields(f);
    f(&Self::shots);
  }

  struct Shot {
    int64_t frame;
    double damage;
    float range;
    JUnit* target;
  };
  void FireAction(double damage, float range, JUnit* target) override {
    // The shot is noted before the base class fires, so the entry holds the arguments exactly as
    // the skill passed them.
    shots.push_back({world().Clock().frameCount(), damage, range, target});
    AssaultRifle::FireAction(damage, range, target);
  }
  std::vector<Shot> shots;
};

// A mine that answers with one unit, or none.
class OneTargetMine : public IMineController {
 public:
  void Setup() override {}
  float GetDistanceAhead(float z) const override { return 1000 - z; }
  // The position asked from is ignored: the answer is the set target, or null as long as none is
  // set.
  JUnit* FindTarget(const eng::Vector3&) override { return target; }
  JUnit* target = nullptr;
};

// Assembles a machine gun skill by hand, because the rifle in it has to be the recording one. The
// mine goes to the manager, which owns it, and starts without a target, so a test has to set one
// to get an aim.
struct MachinegunTest : SkillsTest {
  MachinegunTest() {
    eng::SceneObject& o = world.Spawn("Skill_Machinegun");
    // Gun, fire point and mercenary have to be linked before the skill is activated at the end.
    o.SetActive(false);
    skill = &o.AddComponent<Skill_Machinegun>();
    eng::SceneObject& gun_object = world.Spawn("Machinegun", &o);
    // Raised by 1, so that the gun and the skill's origin are different points and the aim of each
    // can be told apart.
    gun_object.transform().SetLocalPosition({0, 1, 0});
    rifle = &gun_object.AddComponent<RecordingRifle>();
    rifle->trFires.push_back(&world.Spawn("trFire", &gun_object).transform());
    skill->machinegun = rifle;
    skill->CharacterController_Main = player->trCharacters[0];
    o.SetActive(true);
    auto mine_owned = std::make_unique<OneTargetMine>();
    mine = mine_owned.get();
    manager->MineController = std::move(mine_owned);
  }
  eng::Transform& Model() { return *player->trCharacters[0]->trCharacter; }
  Skill_Machinegun* skill = nullptr;
  RecordingRifle* rifle = nullptr;
  OneTargetMine* mine = nullptr;
};

TEST_F(MachinegunTest, FiftySingleShotsWithTheSoundOnEveryTenthFacingForwardWithoutACube) {
  EXPECT_FALSE(rifle->IsThreeShot) << "fifty single shots";
  EXPECT_EQ(rifle->damageTag, "Machinegun");
  EXPECT_EQ(rifle->BulletInfo(), WeaponEffectTable::MachineGunSkill());
  // Model and gun are first turned to opposite sides, so that facing forward afterwards is the
  // skill's doing and not the starting pose.
  Model().SetRotation(eng::Quaternion::Euler(0, 90, 0));
  rifle->transform().SetRotation(eng::Quaternion::Euler(0, -90, 0));

  const int64_t start = Frame();
  skill->ActiveSkill();
  EXPECT_TRUE(rifle->gameObject().activeSelf());
  // The fiftieth shot falls on frame 49 x 4 = 196; running to 250 would also catch a fifty-first.
  Run(2.5);
  ASSERT_EQ(rifle->shots.size(), 50u);
  for (size_t i = 0; i < rifle->shots.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rifle->shots[i].frame - start, static_cast<int64_t>(i) * 4) << "0.04 s apart";
    // Attack 200 x skill damage 1.5.
    EXPECT_DOUBLE_EQ(rifle->shots[i].damage, 300);
    EXPECT_EQ(rifle->shots[i].range, 2.5f);
    EXPECT_EQ(rifle->shots[i].target, nullptr);
  }
  // Ten shots at 4 frames each put 40 frames between two sounds.
  EXPECT_EQ(SoundFrames(66, start), (std::vector<int64_t>{0, 40, 80, 120, 160})) << "shots 1, 11, 21, 31, 41";
  EXPECT_TRUE(SoundFrames(60, start).empty()) << "single shots never sound the burst";
  EXPECT_EQ(Model().rotation(), eng::Quaternion::LookRotation(eng::Vector3::Forward()));
  EXPECT_EQ(rifle->transform().rotation(), eng::Quaternion::LookRotation(eng::Vector3::Forward()));
  EXPECT_TRUE(rifle->gameObject().activeSelf()) << "shown until stopped";
  // One hold and no release: running out of shots does not hand the weapon back, only the stop
  // does.
  EXPECT_EQ(holds, (std::vector<bool>{true}));
}

TEST_F(MachinegunTest, AimsAtTheMinesCube) {
  EnemyUnit& cube = Ore({10, 1, 10});
  mine->target = &cube;
  skill->ActiveSkill();
  world.Step(kFrame);
  const eng::Vector3 from = skill->transform().position();
  // The model's direction starts at the skill's origin, not at the model, and keeps the difference
  // in height.
  EXPECT_EQ(Model().rotation(), eng::Quaternion::LookRotation(cube.transform().position() - from));
  const eng::Vector3 gun = rifle->transform().position();
  // The gun aims from its own place and with the height taken out, so it turns sideways but does
  // not tilt.
  EXPECT_EQ(rifle->transform().rotation(), eng::Quaternion::LookRotation({10 - gun.x, 0, 10 - gun.z}));
}

TEST_F(MachinegunTest, StoppingEndsTheShotsReleasesTheWeaponAndHidesTheGun) {
  skill->ActiveSkill();
  // 38 frames hold the shots at 0, 4 and so on to 36, which makes ten; the eleventh would come at
  // frame 40.
  Run(0.38);
  ASSERT_EQ(rifle->shots.size(), 10u);
  CharacterController& main = *player->trCharacters[0];
  ASSERT_NE(main.WeaponContoller.Get(), nullptr);
  EXPECT_TRUE(main.WeaponContoller->IsStop) << "the mercenary's own weapon rests";
  skill->DeActiveSkill();
  // Left running, the skill would fire some 25 more shots in this second.
  Run(1);
  EXPECT_EQ(rifle->shots.size(), 10u);
  EXPECT_FALSE(rifle->gameObject().activeSelf());
  EXPECT_FALSE(main.WeaponContoller->IsStop);
  // The stop sends the release that belongs to the hold sent at the start.
  EXPECT_EQ(holds, (std::vector<bool>{true, false}));
}

TEST_F(SkillsTest, ShotgunAlternatesTenShotsStartingLeft) {
  Skill_ShotGun& shotgun = *skills->Skill_ShotGun;
  EXPECT_EQ(shotgun.shotGun_Left->damageTag, "ShotGun");
  for (const ShotGun* gun : {shotgun.shotGun_Left.Get(), shotgun.shotGun_Right.Get()}) {
    EXPECT_TRUE(gun->isSkill);
    EXPECT_EQ(gun->PelletCount(), 9);
    EXPECT_EQ(gun->BulletInfo(), WeaponEffectTable::ShotGunSkill());
  }
  // A cube straight ahead gives the pellets something to hit, so that damage requests are made.
  Ore({0, 1, 12});
  const std::string fire = WeaponEffectTable::ShotGunSkill().fireEffect;
  const int64_t start = Frame();
  shotgun.ActiveSkill();
  std::vector<float> sides;
  std::vector<int64_t> frames;
  size_t seen = 0;
  for (int i = 0; i < 400; ++i) {
    const auto* out = ComponentPool<JEffect>::Instance().GetRentalList(fire);
    // A longer rental list means a new muzzle flash, and the newest entry stands at the back; its
    // x tells which gun fired. The list is null while nothing is rented under the name.
    if (out && out->size() > seen) {
      frames.push_back(Frame() - start);
      sides.push_back(out->back()->transform().position().x);
    }
    // The count follows the list down as well, when flashes go back to the pool; otherwise the
    // next shot would not look like growth.
    seen = out ? out->size() : 0;
    // The step comes after the look, so a shot fired by ActiveSkill itself is seen at frame 0.
    world.Step(kFrame);
  }
  ASSERT_EQ(sides.size(), 10u);
  for (size_t i = 0; i < sides.size(); ++i) {
    SCOPED_TRACE(i);
    // The left gun stands at negative x. The index counts from 0, so its even values are the
    // first, third and fifth shot and so on.
    EXPECT_EQ(sides[i] < 0, i % 2 == 0) << "the odd shots from the left gun";
  }
  EXPECT_EQ(frames[1] - frames[0], 35);
  const std::vector<double> rates = Rates("ShotGun");
  // Without this, an empty list would pass the next check with 0 equal to 0.
  ASSERT_FALSE(rates.empty());
  EXPECT_EQ(std::count(rates.begin(), rates.end(), 1200.0), static_cast<std::ptrdiff_t>(rates.size()))
      << "A x 4 x V each";
  EXPECT_EQ(SoundFrames(63, start).size(), 10u);
}

TEST_F(SkillsTest, DesperadoFiresThreeGrowingShots) {
  Skill_Desperado& desperado = *skills->Skill_Desperado;
  Ore({0, 1, 20});  // straight ahead: the aim stays on world forward
  // The two side cubes bracket the third box, which reaches 17.5 / 2 = 8.75 to each side: the cube
  // at 8.6 is inside, while the one at 8.9 begins at 8.8. The far pair does the same for the
  // length of 125.
  EnemyUnit& side_in = Ore({8.6f, 1, 60});
  EnemyUnit& side_out = Ore({8.9f, 1, 60});
  EnemyUnit& far_in = Ore({0, 1, 124.5f});
  EnemyUnit& far_out = Ore({0, 1, 126.5f});
  const int64_t start = Frame();
  desperado.ActiveSkill();
  // Frame 175 lies after the shots at 0 and 70 and just before the third at 180, so the wide and
  // far cubes must still be whole.
  Run(1.75);
  EXPECT_FALSE(Hit(side_in)) << "the first boxes are 11.9 wide";
  EXPECT_FALSE(Hit(far_in));
  // At frame 185 the third shot has just left, so its bullet and flash are the newest rentals.
  Run(0.1);
  const std::string bullet = WeaponEffectTable::Desperado().bullet;
  const JHit* third = ComponentPool<JHit>::Instance().GetRentalList(bullet)->back().Get();
  EXPECT_FLOAT_EQ(third->transform().localScale().x, 15);
  const JEffect* flash = ComponentPool<JEffect>::Instance()
                             .GetRentalList(WeaponEffectTable::Desperado().fireEffect)
                             ->back()
                             .Get();
  EXPECT_FLOAT_EQ(flash->transform().localScale().x, 11.25f);
  Run(0.6);  // 0.7 s after the third shot
  EXPECT_TRUE(third->gameObject().activeSelf());
  // This reaches frame 255, which is 75 frames after the third shot. The bullet object is pooled,
  // so it can still be asked after it has gone inactive.
  Run(0.1);
  EXPECT_FALSE(third->gameObject().activeSelf()) << "it lives 0.75 s";
  // Long enough for a fourth shot to show up in the sounds, if there were one.
  Run(1.5);
  EXPECT_EQ(SoundFrames(61, start), (std::vector<int64_t>{0, 70, 180}));
  const std::vector<double> rates = Rates("Desperado");
  ASSERT_FALSE(rates.empty());
  // 200 x 3 x 1.7 x 1.5 = 1530. The third shot grows by 2.5 instead, and 200 x 3 x 2.5 x 1.5 =
  // 2250.
  EXPECT_NEAR(rates.front(), 1530, 1e-3) << "A x 3 x 1.7 x V";
  EXPECT_NEAR(*std::max_element(rates.begin(), rates.end()), 2250, 1e-3) << "A x 7.5 x V";
  EXPECT_TRUE(Hit(side_in)) << "the third box is 17.5 wide";
  EXPECT_FALSE(Hit(side_out));
  EXPECT_TRUE(Hit(far_in)) << "and 125 long";
  EXPECT_FALSE(Hit(far_out));
}

struct AirStrikeTest : SkillsTest {
  // New rentals of the pool name, with their frame (since start) and position, frame by frame.
  struct Spawned {
    int64_t frame;
    eng::Vector3 at;
  };
  template <class T>
  void Watch(const std::string& name, std::vector<Spawned>& into, size_t& seen, int64_t start) {
    const auto* out = ComponentPool<T>::Instance().GetRentalList(name);
    const size_t now = out ? out->size() : 0;
    // Only entries beyond the last count are new. Called once per frame, this catches each
    // position in the frame of the rental, before the object has moved on.
    for (size_t i = seen; i < now; ++i) into.push_back({Frame() - start, (*out)[i]->transform().position()});
    seen = now;
  }
};

TEST_F(AirStrikeTest, RocketsLeaveEveryTenthOfASecondAndExplodeBelowWhereTheyLeft) {
  Skill_AirStrike& strike = *skills->Skill_AirStrike;
  ASSERT_EQ(strike.trFires.size(), 2u);
  EnemyUnit* below = nullptr;
  const int64_t start = Frame();
  strike.ActiveSkill();
  EXPECT_TRUE(strike.airBody->gameObject().activeSelf());
  // The plane's speed is set at once, although the first rocket leaves only at frame 150; the drop
  // points therefore depend on the time flown.
  EXPECT_EQ(strike.airBody->velocity(), (eng::Vector3{0, 0, 25}));
  std::vector<Spawned> rockets, blasts;
  size_t rockets_seen = 0, blasts_seen = 0;
  // 210 frames cover the first two rockets, at 150 and 160, and their explosions 40 frames later,
  // at 190 and 200.
  for (int i = 0; i < 210; ++i) {
    world.Step(kFrame);
    Watch<JHit>(WeaponEffectTable::AirStrike().bullet, rockets, rockets_seen, start);
    Watch<JEffect>(WeaponEffectTable::AirStrike().hitEffect, blasts, blasts_seen, start);
    // An ore cube right below the first rocket, placed before it explodes.
    if (!rockets.empty() && !below) below = &Ore({rockets[0].at.x, 3, rockets[0].at.z});
  }
  ASSERT_GE(rockets.size(), 2u);
  // The rockets leave only after 1.5 s, then follow each other by 10 frames.
  EXPECT_EQ(rockets[0].frame, 150);
  EXPECT_EQ(rockets[1].frame, 160);
  ASSERT_GE(blasts.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(blasts[i].frame, 190 + 10 * static_cast<int64_t>(i));
    // Below where the rocket left, the effect 1 above the explosion's height of 3.
    EXPECT_FLOAT_EQ(blasts[i].at.x, rockets[i].at.x);
    EXPECT_FLOAT_EQ(blasts[i].at.y, 3 + 1);
    EXPECT_FLOAT_EQ(blasts[i].at.z, rockets[i].at.z);
  }
  // The two fire points take turns, one on each side of the flight line.
  EXPECT_EQ(rockets[0].at.x, -2);
  EXPECT_EQ(rockets[1].at.x, 2);
  const std::vector<double> rates = Rates("AirStrike");
  ASSERT_FALSE(rates.empty());
  // 200 x 5 x 1.5, asked for the cube that was put under the first rocket after it had left.
  EXPECT_DOUBLE_EQ(rates.front(), 1500);
  ASSERT_NE(below, nullptr);
  EXPECT_TRUE(Hit(*below));
  EXPECT_FALSE(SoundFrames(65, start).empty());

  strike.DeActiveSkill();
  // Taken after the stop and compared a second later; at one rocket every 10 frames, a volley
  // still running would add about ten.
  const size_t before = rockets.size();
  Run(1);
  Watch<JHit>(WeaponEffectTable::AirStrike().bullet, rockets, rockets_seen, start);
  EXPECT_EQ(rockets.size(), before) << "no volley after the stop";
  EXPECT_FALSE(strike.airBody->gameObject().activeSelf());
}

TEST_F(AirStrikeTest, WhileHitsAreBlockedOnlyTheSoundsPlay) {
  Skill_AirStrike& strike = *skills->Skill_AirStrike;
  // Placed at the height of the explosion and on the side of the first rocket, where an unblocked
  // strike would be expected to do damage.
  EnemyUnit& below = Ore({-2, 3, 22.5f});
  JHit::SetBlockDamage(true);
  const int64_t start = Frame();
  strike.ActiveSkill();
  // Four seconds go well past the first explosion at 1.9 s, so missing damage is not just damage
  // still to come.
  Run(4);
  // The switch is static and would otherwise stay on for whatever runs next in this process.
  JHit::SetBlockDamage(false);
  EXPECT_FALSE(SoundFrames(65, start).empty());
  // Blocking stops the strike before any damage is requested; the requests are not merely answered
  // with 0.
  EXPECT_TRUE(Rates("AirStrike").empty());
  EXPECT_FALSE(Hit(below));
  EXPECT_EQ(ComponentPool<JEffect>::Instance().GetRentalList(WeaponEffectTable::AirStrike().hitEffect),
            nullptr);
}

}  // namespace
}  // namespace game
