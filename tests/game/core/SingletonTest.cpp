/*
 * Checks that the singleton accessors keep one instance per world. Instance() looks for an active
 * object carrying the type's name and, failing that, makes one: a bare object for Service, a copy
 * of a registered template for Holder, while Find() only looks. The accessors take no world
 * argument, so they answer for the world created last, and several tests open a second one to
 * start from nothing. Destroying an instance ends making for that world, whereas a missing
 * template does not. Counted covers the plain Singleton base, which involves no scene object.
 */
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
  // Zero by default, so a 9 read back can only come from the template's setup function.
  int fromTemplate = 0;
};

TEST(SingletonTest, FindsAnActiveObjectByNameOrMakesOne) {
  eng::TestWorld world;
  auto& placed = world.Spawn("Service");
  auto& s = placed.AddComponent<Service>();
  EXPECT_EQ(Service::Instance(), &s);

  // The first world and its Service are still alive here, yet the accessor must now answer from
  // this newer world.
  eng::TestWorld other;
  other.Spawn("Service").SetActive(false);  // inactive objects are not found
  Service* made = Service::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().name(), "Service");
  EXPECT_TRUE(made->gameObject().activeInHierarchy());
  EXPECT_EQ(Service::Instance(), made);
  // Counts one because the inactive "Service" object never had the component, and the second
  // access reused the made one.
  EXPECT_EQ(other->FindObjectsOfType<Service>().size(), 1u);
}

TEST(SingletonTest, TemplateSingletonCopiesItsTemplateAndSurvivesLoads) {
  eng::TestWorld world;
  world->RegisterTemplate("Corvane/Holder",
                          [](eng::SceneObject& root) { root.AddComponent<Holder>().fromTemplate = 9; });
  // The scene builds nothing, so whatever is found after the load must have been carried across
  // it.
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
  // Destruction completes with the frame, so one has to run before the accessor is asked again.
  world.RunFrames(1);
  EXPECT_EQ(Service::Instance(), nullptr);
  EXPECT_EQ(world->Find("Service"), nullptr);  // nothing new was made

  // Destroying a duplicate counts too.
  eng::TestWorld other;
  Service* first = Service::Instance();
  // The name differs from the one looked up, so this component is a second instance and not the
  // one handed out. Its destruction alone still turns the accessor to null, although the first
  // object was never destroyed.
  auto& dup = other.Spawn("Service2").AddComponent<Service>();
  other->Destroy(&dup.gameObject());
  other.RunFrames(1);
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(Service::Instance(), nullptr);
}

TEST(SingletonTest, ANamedObjectWithoutTheComponentYieldsNothingUntilItHasOne) {
  eng::TestWorld world;
  eng::SceneObject& named = world.Spawn("Service");
  // Two rounds show that a failed access leaves no state behind that would change the next answer.
  for (int i = 0; i < 2; ++i) {  // each access looks again and makes nothing
    EXPECT_EQ(Service::Instance(), nullptr);
    EXPECT_EQ(Service::Find(), nullptr);
  }
  EXPECT_TRUE(world->FindObjectsOfType<Service>().empty());
  // The component placed later is the one handed out, by both.
  auto& placed = named.AddComponent<Service>();
  EXPECT_EQ(Service::Instance(), &placed);
  EXPECT_EQ(Service::Find(), &placed);
  EXPECT_EQ(world->FindObjectsOfType<Service>().size(), 1u);

  // The template base alike: no copy is made beside the named object.
  int copies = 0;
  // The template is registered, so a null from Holder::Instance() below comes from the named
  // object blocking the copy, and copies staying 0 proves the setup never ran.
  world->RegisterTemplate("Corvane/Holder", [&copies](eng::SceneObject& root) {
    ++copies;
    root.AddComponent<Holder>();
  });
  eng::SceneObject& holder = world.Spawn("Holder");
  EXPECT_EQ(Holder::Instance(), nullptr);
  EXPECT_EQ(Holder::Instance(), nullptr);
  EXPECT_TRUE(world->FindObjectsOfType<Holder>().empty());
  EXPECT_EQ(copies, 0);
  auto& held = holder.AddComponent<Holder>();
  EXPECT_EQ(Holder::Instance(), &held);
}

TEST(SingletonTest, TheQueryNeverMakesOne) {
  eng::TestWorld world;
  EXPECT_EQ(Service::Find(), nullptr);
  EXPECT_EQ(world->Find("Service"), nullptr);
  // With a template available, a null from Find() shows that it does not build, not that it could
  // not.
  world->RegisterTemplate("Corvane/Holder", [](eng::SceneObject& root) { root.AddComponent<Holder>(); });
  EXPECT_EQ(Holder::Find(), nullptr);
  EXPECT_TRUE(world->FindObjectsOfType<Holder>().empty());
  // What the accessor makes the query then finds; a placed object is found by its name.
  Service* made = Service::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(Service::Find(), made);
  eng::TestWorld other;
  auto& placed = other.Spawn("Holder").AddComponent<Holder>();
  EXPECT_EQ(Holder::Find(), &placed);
}

TEST(SingletonTest, MissingTemplateLogsAndTriesAgainLater) {
  eng::TestWorld world;
  EXPECT_EQ(Holder::Instance(), nullptr);
  EXPECT_TRUE(world.log().Contains("Corvane/Holder"));
  world->RegisterTemplate("Corvane/Holder", [](eng::SceneObject& root) { root.AddComponent<Holder>(); });
  // The earlier failure is not remembered: once the template exists, the same call succeeds in the
  // same world.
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
  // The counter is static and outlives worlds, so it is reset here to make the counts below
  // independent of earlier runs in this process.
  Counted::made = 0;
  {
    eng::TestWorld world;
    EXPECT_EQ(Counted::made, 0);
    Counted& first = Counted::Instance();
    // Marks the first world's instance; reading 0 in the second world then proves a fresh object,
    // even if it reused the same address.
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
