// The weapon controller: the figures scaled by the player's abilities, the fire cycle with its three
// countdowns, magazine and reload image, the double and gigant shots, the choice of the shown weapon
// object and its fallbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "game/combat/DamageTextPool.h"
#include "game/combat/JDamageText.h"
#include "game/combat/WeaponController.h"
#include "game/content/Content.h"
#include "game/managers/DamageTextStyleTable.h"
#include "tests/game/combat/WeaponTestSupport.h"

namespace game {

// A weapon object that records its shots.
class RecordingWeapon : public WeaponObject {
  ENG_COMPONENT(RecordingWeapon)

 public:
  static void Fields(eng::FieldList<Self> f) {
    WeaponObject::Fields(f);
    f(&Self::shots);
  }

  // The target is kept as a raw pointer and only compared, so the recorder neither owns the unit
  // nor keeps it alive.
  struct Shot {
    double damage;
    float range;
    JUnit* target;
  };
  // The base FireAction is not called, so no bullet or effect comes from a shot and the length of
  // shots is exactly the number of calls the controller made.
  void FireAction(double attackDamage, float explodeRange, JUnit* target) override {
    shots.push_back({attackDamage, explodeRange, target});
  }
  std::vector<Shot> shots;
};

namespace {

// 1/32 is exact in binary, so summed steps reach 0.5 s on step 16 with no rounding error; the step
// counts in the tests rely on this.
constexpr float kStep = 1.0f / 32.0f;

struct WeaponControllerTest : testing::Test {
  // Declared first, so the world exists before the constructor body spawns into it. The raw
  // pointers below point at objects spawned there and must not be deleted.
  eng::TestWorld world{eng::World::Options{eng::TestWorld::kSeed, {}, kStep, 2}};
  ScriptedPlayer* player = nullptr;
  WeaponController* controller = nullptr;
  RecordingWeapon* rifle[2] = {nullptr, nullptr};
  RecordingWeapon* shotgun = nullptr;
  JUnit* foe = nullptr;
  JUnit* other = nullptr;
  const WeaponEffect effect{"Muzzle", "Bullet", "Impact", 1, 1, 1};

  WeaponControllerTest() {
    content::RegisterCombatTemplates(world.world());
    // The double shot's text is compared with the gradient of style 1, so that style has to be in
    // the table.
    DamageTextStyleTable::Instance().RegistStyle(
        1, eng::ColorGradient{eng::Color::Red(), eng::Color::Red(), eng::Color::Red(), eng::Color::Red()},
        LocalizedName("치명타"));
    player = &world.Spawn("Player").AddComponent<ScriptedPlayer>();
    player->Plug();
    // Neutral abilities: the unit's set starts every ability at 0.
    SetAbility(25, 1);
    // Abilities 25 and 66 are factors, so their neutral value is 1. Ability 67 is the share taken
    // off the reload, so its neutral value is 0.
    SetAbility(66, 1);
    SetAbility(67, 0);
    foe = &world.Spawn("Foe").AddComponent<JUnit>();
    other = &world.Spawn("Other").AddComponent<JUnit>();

    eng::SceneObject& merc = world.Spawn("Merc");
    merc.transform().SetPosition({2, 0, 0});
    controller = &merc.AddComponent<WeaponController>();
    controller->reloadImage = &world.Spawn("reloadImage", &merc).AddComponent<eng::Image>();
    auto& rifles = world.Spawn("Rifles", &merc).AddComponent<WeaponObjects>();
    rifles.unitType = WeaponType::AssaultRifle;
    // The position in gradeObjects is the grade: SetLook with grade 1 picks rifle[1].
    for (int g = 0; g < 2; ++g) {
      rifle[g] =
          &world.Spawn("Rifle" + std::to_string(g), &rifles.gameObject()).AddComponent<RecordingWeapon>();
      rifles.gradeObjects.push_back(rifle[g]);
    }
    auto& shotguns = world.Spawn("ShotGuns", &merc).AddComponent<WeaponObjects>();
    shotguns.unitType = WeaponType::ShotGun;
    shotgun = &world.Spawn("ShotGun0", &shotguns.gameObject()).AddComponent<RecordingWeapon>();
    shotguns.gradeObjects.push_back(shotgun);
    // The order matters: the fallback is the first grade of the first entry, so rifle[0] is
    // expected whenever a lookup fails.
    controller->gradeWeaponObjects = {&rifles, &shotguns};
  }

  // A percent ability takes its source in hundredths, so 1.5 is set as 150. The value is read back
  // because every expected figure depends on it. A failed ASSERT leaves only this helper, and the
  // calling test goes on.
  void SetAbility(int32_t code, double value) {
    Ability* ability = player->Ability().GetAbility(code);
    ASSERT_NE(ability, nullptr);
    ability->SetSource(0, ability->isPercent() ? value * 100 : value);
    ASSERT_DOUBLE_EQ(ability->Value(), value);
  }
  // The standard figures: damage 500, magazine 3, 2 shots a second, reload 2 s, range 1, fire delay
  // 0.5 s, mercenary 2.
  void Spec() { controller->SetWeaponSpec(effect, 500, 3, 2, 2, 1, 0.5f, 2); }
  // The limit of 1000 steps, 31.25 s of game time, ends the loop with a failure if the controller
  // never becomes ready.
  void RunUntilReady() {
    for (int i = 0; i < 1000 && !controller->IsCanAttack(); ++i) controller->UpdateState(kStep, false);
    ASSERT_TRUE(controller->IsCanAttack());
  }
  float Fill() const { return controller->reloadImage->fillAmount(); }
  // Texts stay children of the pool's root while unused, so only the active ones count as shown.
  static std::vector<JDamageText*> Shown() {
    std::vector<JDamageText*> shown;
    for (eng::SceneObject* child : DamageTextPool::Instance().root()->children()) {
      if (child->activeSelf()) shown.push_back(child->GetComponent<JDamageText>());
    }
    return shown;
  }
};

TEST_F(WeaponControllerTest, TheFiguresAreScaledByThePlayersAbilities) {
  SetAbility(25, 1.5);
  SetAbility(66, 1.2);
  SetAbility(67, 0.25);
  // The look is set before the figures because SetWeaponSpec also writes the damage tag and the
  // bullet info to the selected object.
  controller->SetLook(WeaponType::AssaultRifle, 1);
  Spec();
  EXPECT_EQ(rifle[1]->damageTag, "Character 2");
  EXPECT_EQ(rifle[1]->BulletInfo(), effect);
  // Ability 25 multiplies the rate, not the interval: 2 shots a second times 1.5 is 3, so 1/3 s
  // between shots.
  EXPECT_FLOAT_EQ(controller->attackTimer.duration, 1.0f / 3.0f);
  // 2 s less a quarter is 1.5 s.
  EXPECT_FLOAT_EQ(controller->reloadTimer.duration, 1.5f);
  EXPECT_FLOAT_EQ(controller->explodeRange, 1.2f);
  // Damage and magazine stay as given; none of the three abilities set above touches them.
  EXPECT_EQ(controller->attackDamage, 500);
  EXPECT_EQ(controller->magazineSize, 3);
  // The fire delay restarts: 0.5 s is 16 steps.
  for (int i = 0; i < 15; ++i) controller->UpdateState(kStep, false);
  EXPECT_FALSE(controller->IsCanAttack());
  // This would be the 16th step. With the second argument true the delay stands still, so the next
  // call supplies the missing step.
  controller->UpdateState(kStep, true);
  EXPECT_FALSE(controller->IsCanAttack()) << "a held fire delay does not run";
  controller->UpdateState(kStep, false);
  EXPECT_TRUE(controller->IsCanAttack());
  // The countdowns have run out here, so IsStop alone must be enough to forbid the attack.
  controller->IsStop = true;
  EXPECT_FALSE(controller->IsCanAttack());
}

TEST_F(WeaponControllerTest, TheMagazineEmptiesAndReloads) {
  SetAbility(66, 1.2);
  SetAbility(67, 0.25);
  controller->SetLook(WeaponType::AssaultRifle, 1);
  Spec();
  const float fills[] = {2.0f / 3.0f, 1.0f / 3.0f};
  // Before the magazine is empty the image shows the share of shots left: 2 of 3, then 1 of 3.
  for (float fill : fills) {
    RunUntilReady();
    controller->Fire(foe);
    // A step of 0 refreshes the image without moving a countdown, so the fill is the magazine's
    // and nothing else.
    controller->UpdateState(0, false);
    EXPECT_NEAR(Fill(), fill, 1e-6f);
    EXPECT_TRUE(controller->reloadTimer.IsReady());
  }
  RunUntilReady();
  controller->Fire(foe);
  // The third shot empties the magazine: the count goes back to 0 and the reload starts within the
  // same call.
  EXPECT_EQ(controller->shotCount, 0);
  EXPECT_FALSE(controller->reloadTimer.IsReady());
  controller->UpdateState(kStep, false);
  EXPECT_NEAR(Fill(), kStep / 1.5f, 1e-6f) << "the reload's progress";
  ASSERT_EQ(rifle[1]->shots.size(), 3u);
  for (const auto& shot : rifle[1]->shots) {
    EXPECT_EQ(shot.damage, 500);
    EXPECT_FLOAT_EQ(shot.range, 1.2f);
    EXPECT_EQ(shot.target, foe);
  }
  EXPECT_EQ(controller->target.Get(), foe);
  // 1.5 s of reload is 48 steps, one of them run above.
  for (int i = 0; i < 46; ++i) controller->UpdateState(kStep, false);
  // 47 steps are 1.46875 s, just short of the reload. The shot interval of 0.5 s ended long
  // before, so only the reload still holds the attack back.
  EXPECT_FALSE(controller->IsCanAttack());
  controller->UpdateState(kStep, false);
  EXPECT_TRUE(controller->IsCanAttack());
  EXPECT_FLOAT_EQ(Fill(), 1);
}

TEST_F(WeaponControllerTest, TheReloadImageShowsTheShotIntervalOrAFullMagazine) {
  controller->SetLook(WeaponType::AssaultRifle, 0);
  struct Case {
    const char* name;
    int32_t magazine;
    float reload;
    float fill;
  };
  // After one shot and one step: the interval of 0.5 s has run one step; a magazine of 0 shows full.
  const Case cases[] = {{"no reload", 3, 0.1f, kStep / 0.5f}, {"no magazine", 0, 2, 1}};
  // The first case has a reload of 0.1 s, which the image treats as no reload: it shows the
  // interval's progress, 0.03125 / 0.5 = 0.0625, instead of the shots left.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    controller->SetWeaponSpec(effect, 500, c.magazine, 2, c.reload, 1, 0, 2);
    controller->SetReady();
    controller->Fire(foe);
    // Ends a reload the shot may have started, so the fill checked below cannot be the reload's
    // progress.
    controller->reloadTimer.SetReady();
    controller->UpdateState(kStep, false);
    EXPECT_NEAR(Fill(), c.fill, 1e-6f);
  }
  // 2 s times (1 - 1.5) would be -1 s; the duration stops at 0.
  SetAbility(67, 1.5);
  controller->SetWeaponSpec(effect, 500, 3, 2, 2, 1, 0, 2);
  EXPECT_FLOAT_EQ(controller->reloadTimer.duration, 0) << "a reduction past the whole reload";
  // A rate factor of 0 leaves no shots a second to divide by, and the interval becomes 1 s.
  SetAbility(25, 0);
  controller->SetWeaponSpec(effect, 500, 3, 2, 2, 1, 0, 2);
  EXPECT_FLOAT_EQ(controller->attackTimer.duration, 1);
}

TEST_F(WeaponControllerTest, DoubleAndGigantShots) {
  SetAbility(25, 1.5);
  SetAbility(66, 1.2);
  controller->SetLook(WeaponType::AssaultRifle, 0);
  Spec();
  controller->SetReady();
  // The arguments are the percent chances of a double and of a gigant shot. 100 and 0 make the
  // outcome certain, so the seed does not matter.
  controller->SetWeaponExtra(100, 0);
  controller->Fire(foe);
  ASSERT_EQ(rifle[0]->shots.size(), 1u);
  std::vector<JDamageText*> shown = Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->textDamage->text(), "Double Shot!!!");
  // The text stands 17 along z from the controller's own position of {2, 0, 0}, not at the target.
  EXPECT_EQ(shown[0]->transform().position(), (eng::Vector3{2, 0, 17}));
  EXPECT_FLOAT_EQ(shown[0]->transform().localScale().x, 1.3f);
  EXPECT_EQ(shown[0]->textDamage->colorGradient(), DamageTextStyleTable::Instance().GetGradient(1));
  // Half the interval of 1/3 s: the second shot comes in the frame that passes 1/6 s, at the target
  // stored then.
  controller->target = other;
  // 5 steps are 0.15625 s, still under 1/6 s; the sixth makes 0.1875 s and lets the second shot
  // go.
  world.RunFrames(5, kStep);
  EXPECT_EQ(rifle[0]->shots.size(), 1u);
  world.Step(kStep);
  ASSERT_EQ(rifle[0]->shots.size(), 2u);
  EXPECT_EQ(rifle[0]->shots[1].target, other);
  EXPECT_EQ(controller->shotCount, 1) << "the second shot is not counted";

  // A hidden controller drops its second shot.
  controller->SetReady();
  // The double chance is still 100, so this shot plans another one. Hiding the controller must
  // cancel it: 20 frames, 0.625 s, bring the total to 3 and not 4.
  controller->Fire(foe);
  controller->gameObject().SetActive(false);
  world.RunFrames(20, kStep);
  EXPECT_EQ(rifle[0]->shots.size(), 3u);
  controller->gameObject().SetActive(true);

  controller->SetWeaponExtra(0, 100);
  controller->Fire(foe);
  ASSERT_EQ(rifle[0]->shots.size(), 4u);
  // The gigant bonus is added after the scaling: 1 * 1.2 + 5 = 6.2. Adding it first would give
  // 7.2.
  EXPECT_FLOAT_EQ(rifle[0]->shots[3].range, 6.2f);
  EXPECT_EQ(rifle[0]->shots[3].damage, 500);
  // A double shot's text may still be on screen, so all shown texts are searched instead of the
  // first one.
  bool gigant = false;
  for (JDamageText* text : Shown()) gigant = gigant || text->textDamage->text() == "Gigant Shot!!!";
  EXPECT_TRUE(gigant);
}

TEST_F(WeaponControllerTest, TheShownObjectFallsBackToTheFirstKindsFirstGrade) {
  struct Case {
    WeaponType type;
    int32_t grade;
    RecordingWeapon* shown;
    std::string log;
  };
  // The cases run on one controller, each starting from the object the last one left. A missing
  // grade does not fall back within its own kind: grade 4 of the shotguns shows rifle[0], not
  // shotgun.
  const Case cases[] = {
      {WeaponType::ShotGun, 0, shotgun, ""},
      {WeaponType::SniperRifle, 1, rifle[0], "유닛 타입에 맞는 총을 못찾음SniperRifle"},
      {WeaponType::ShotGun, 4, rifle[0], "grade에 해당하는 총이 없음 들어온 grade :4, gradeObjects Length1 "},
      {WeaponType::ShotGun, -1, rifle[0],
       "grade에 해당하는 총이 없음 들어온 grade :-1, gradeObjects Length1 "},
      {WeaponType::AssaultRifle, 1, rifle[1], ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log.empty() ? "found" : c.log);
    world.log().Clear();
    WeaponObject* before = controller->selectWeaponObject.Get();
    controller->SetLook(c.type, c.grade);
    EXPECT_EQ(controller->selectWeaponObject.Get(), c.shown);
    EXPECT_TRUE(c.shown->gameObject().activeSelf());
    // Several cases in a row show rifle[0]; the object must then stay active, so the check for
    // hiding applies only when the selection changes.
    if (before && before != c.shown) {
      EXPECT_FALSE(before->gameObject().activeSelf());
    }
    // The shown object takes the requested type and grade even as a fallback, so rifle[0] ends up
    // marked ShotGun with grade 4.
    EXPECT_EQ(c.shown->unitType, c.type);
    EXPECT_EQ(c.shown->grade, c.grade);
    if (c.log.empty()) {
      EXPECT_TRUE(world.log().Texts(eng::LogLevel::Error).empty());
    } else {
      EXPECT_EQ(world.log().Count(c.log), 1);
    }
  }
}

TEST_F(WeaponControllerTest, WithoutWeaponObjectsNothingIsShownAndTheFiguresAreKept) {
  controller->gradeWeaponObjects.clear();
  controller->SetLook(WeaponType::ShotGun, 0);
  EXPECT_EQ(controller->selectWeaponObject.Get(), nullptr);
  EXPECT_EQ(world.log().Count("유닛 타입에 맞는 총을 못찾음ShotGun"), 1);
  // The figures are stored on the controller before or apart from the missing object, which costs
  // only one logged error.
  Spec();
  EXPECT_EQ(controller->attackDamage, 500);
  EXPECT_EQ(controller->magazineSize, 3);
  EXPECT_FLOAT_EQ(controller->attackTimer.duration, 0.5f);
  EXPECT_EQ(world.log().Count("선택된 총이 없음"), 1);
  controller->SetReady();
  // With nothing selected the shot still counts against the magazine, and neither firing nor
  // aiming may touch the null object.
  controller->Fire(foe);
  controller->TargetEnemy(foe);
  EXPECT_EQ(controller->shotCount, 1);
}

TEST_F(WeaponControllerTest, ReadyAndAimOnlyWhileActive) {
  controller->SetLook(WeaponType::AssaultRifle, 0);
  Spec();
  controller->gameObject().SetActive(false);
  // Spec restarted the 0.5 s fire delay, so the controller is not ready by itself and a SetReady
  // that took effect while hidden would show.
  controller->SetReady();
  EXPECT_FALSE(controller->IsCanAttack()) << "a hidden controller is not made ready";
  controller->gameObject().SetActive(true);
  controller->SetReady();
  EXPECT_TRUE(controller->IsCanAttack());

  // The foe is 5 above and 10 ahead. The aim ignores height: with it, forward.y would be about
  // 0.45 instead of 0.
  foe->transform().SetPosition({2, 5, 10});
  controller->TargetEnemy(foe);
  const eng::Vector3 forward = rifle[0]->transform().forward();
  EXPECT_NEAR(forward.x, 0, 1e-5f);
  EXPECT_NEAR(forward.y, 0, 1e-5f);
  EXPECT_NEAR(forward.z, 1, 1e-5f);
  foe->transform().SetPosition({12, 0, 0});
  controller->TargetEnemy(foe);
  EXPECT_NEAR(rifle[0]->transform().forward().x, 1, 1e-5f);
}

}  // namespace
}  // namespace game
