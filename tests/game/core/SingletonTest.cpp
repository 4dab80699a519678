#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/core/JCoroutineManager.h"
#include "game/core/JSingletonBehaviour.h"

namespace game {
namespace {

class Service : public JSingletonBehaviour<Service> {
  ENG_COMPONENT(Service)

 public:
  int value = 0;
};

class Holder : public JSingletonTemplate<Holder> {
  ENG_COMPONENT(Holder)

 public:
  int fromTemplate = 0;
};

TEST(SingletonTest, FindsAnActiveObjectByNameOrMakesOne) {
  eng::TestWorld world;
  auto& placed = world.Spawn("Service");
  auto& s = placed.AddComponent<Service>();
  EXPECT_EQ(Service::Instance(), &s);

  eng::TestWorld other;
  other.Spawn("Service").SetActive(false);  // inactive objects are not found
  Service* made = Service::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().name(), "Service");
  EXPECT_TRUE(made->gameObject().activeInHierarchy());
  EXPECT_EQ(Service::Instance(), made);
  EXPECT_EQ(other->FindObjectsOfType<Service>().size(), 1u);
}

TEST(SingletonTest, TemplateSingletonCopiesItsTemplateAndSurvivesLoads) {
  eng::TestWorld world;
  world->RegisterTemplate("Corvane/Holder",
                          [](eng::SceneObject& root) { root.AddComponent<Holder>().fromTemplate = 9; });
  world->RegisterScene("Next", [](eng::World&, eng::Scene&) {});
  Holder* h = Holder::Instance();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->fromTemplate, 9);
  Service* s = Service::Instance();
  ASSERT_TRUE(world.LoadScene("Next"));
  EXPECT_EQ(Holder::Instance(), h);
  EXPECT_EQ(Service::Instance(), s);
}

TEST(SingletonTest, AfterDestructionTheAccessorYieldsNothing) {
  eng::TestWorld world;
  Service* s = Service::Instance();
  world->Destroy(&s->gameObject());
  world.RunFrames(1);
  EXPECT_EQ(Service::Instance(), nullptr);
  EXPECT_EQ(world->Find("Service"), nullptr);  // nothing new was made

  // Destroying a duplicate counts too.
  eng::TestWorld other;
  Service* first = Service::Instance();
  auto& dup = other.Spawn("Service2").AddComponent<Service>();
  other->Destroy(&dup.gameObject());
  other.RunFrames(1);
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(Service::Instance(), nullptr);
}

TEST(SingletonTest, MissingTemplateLogsAndTriesAgainLater) {
  eng::TestWorld world;
  EXPECT_EQ(Holder::Instance(), nullptr);
  EXPECT_TRUE(world.log().Contains("Corvane/Holder"));
  world->RegisterTemplate("Corvane/Holder", [](eng::SceneObject& root) { root.AddComponent<Holder>(); });
  EXPECT_NE(Holder::Instance(), nullptr);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

struct Counted : Singleton<Counted> {
  Counted() { ++made; }
  static inline int made = 0;  // counts constructions across worlds, for this test only
  int value = 0;
};

TEST(PlainSingletonTest, MadeOnceOnFirstUseAndOncePerWorld) {
  Counted::made = 0;
  {
    eng::TestWorld world;
    EXPECT_EQ(Counted::made, 0);
    Counted& first = Counted::Instance();
    first.value = 7;
    EXPECT_EQ(&Counted::Instance(), &first);
    EXPECT_EQ(Counted::made, 1);
  }
  eng::TestWorld world;
  EXPECT_EQ(Counted::Instance().value, 0);
  EXPECT_EQ(Counted::made, 2);
}

}  // namespace
}  // namespace game
