// The two pools, the object manager for scene objects and the typed component pool, hold to the same
// rules; one table of both runs every case. Then the numbering of JObjects.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/testing/TestWorld.h"
#include "game/core/ComponentPool.h"
#include "game/core/JObject.h"
#include "game/core/JObjectManager.h"

namespace game {
namespace {

// The smallest JObject there can be: it adds no fields, so both pools can copy it and the
// numbering can be seen on its own.
class PooledProbe : public JObject {
  ENG_COMPONENT(PooledProbe)

 public:
  static void Fields(eng::FieldList<Self> f) { JObject::Fields(f); }
};

// One pool seen through the operations both share; objects are the copies' scene objects.
struct PoolView {
  std::string label;
  std::function<void(eng::TestWorld&, const std::string&, int)> regist;
  std::function<eng::SceneObject*(const std::string&)> take;
  std::function<void(eng::SceneObject*)> give;
  std::function<void(const std::string&)> returnRentals;
  std::function<void(const std::string&, int)> addToSize;
  std::function<size_t(const std::string&)> idle;
  std::function<size_t(const std::string&)> rented;
};

// Wraps the manager's calls without keeping a pointer to it. Instance is asked for at each call,
// so the view works with the manager of the world that is current then.
PoolView ObjectManagerView() {
  PoolView v;
  v.label = "JObjectManager";
  v.regist = [](eng::TestWorld& w, const std::string& name, int count) {
    eng::SceneObject& sample = w.Spawn("Sample");
    sample.AddComponent<PooledProbe>();
    JObjectManager::Instance()->RegistObject(name, sample, count);
  };
  v.take = [](const std::string& name) { return JObjectManager::Instance()->GetObject(name); };
  v.give = [](eng::SceneObject* o) { JObjectManager::Instance()->ReturnObject(o); };
  v.returnRentals = [](const std::string& name) { JObjectManager::Instance()->ReturnRentals(name); };
  v.addToSize = [](const std::string& name, int size) { JObjectManager::Instance()->AddObjectToSize(name, size); };
  v.idle = [](const std::string& name) { return JObjectManager::Instance()->IdleCount(name); };
  v.rented = [](const std::string& name) {
    auto* list = JObjectManager::Instance()->GetRentalList(name);
    // An unknown name may have no rental list at all, which the view reports as zero rented.
    return list ? list->size() : 0;
  };
  return v;
}

PoolView ComponentPoolView() {
  using Pool = ComponentPool<PooledProbe>;
  PoolView v;
  v.label = "ComponentPool";
  v.regist = [](eng::TestWorld& w, const std::string& name, int count) {
    eng::SceneObject& sample = w.Spawn("Sample");
    Pool::Instance().RegistObject(name, sample.AddComponent<PooledProbe>(), count);
  };
  v.take = [](const std::string& name) -> eng::SceneObject* {
    PooledProbe* p = Pool::Instance().GetObject(name);
    // This pool deals in components, so the view turns them into their scene objects here and back
    // again in give. Null is passed on both ways, which lets a refused take be compared like the
    // other pool's.
    return p ? &p->gameObject() : nullptr;
  };
  v.give = [](eng::SceneObject* o) { Pool::Instance().ReturnObject(o ? o->GetComponent<PooledProbe>() : nullptr); };
  v.returnRentals = [](const std::string& name) { Pool::Instance().ReturnRentals(name); };
  v.addToSize = [](const std::string& name, int size) { Pool::Instance().AddObjectToSize(name, size); };
  v.idle = [](const std::string& name) { return Pool::Instance().IdleCount(name); };
  v.rented = [](const std::string& name) {
    auto* list = Pool::Instance().GetRentalList(name);
    return list ? list->size() : 0;
  };
  return v;
}

// The parameter is a function that builds the view, not the view itself, so the cases are listed
// without a world and the view is made anew for each test.
class PoolsTest : public testing::TestWithParam<PoolView (*)()> {
 protected:
  eng::TestWorld world;
  PoolView pool = GetParam()();
};

TEST_P(PoolsTest, AnEmptyQueueGrowsByFiveAndHandsOutTheFirstMade) {
  pool.regist(world, "B", 0);
  EXPECT_EQ(pool.idle("B"), 0u);
  eng::SceneObject* first = pool.take("B");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "B");
  EXPECT_FALSE(first->activeSelf());
  // A copy is handed out inactive and still parked under the wait list. Activating it and moving
  // it elsewhere is left to the taker.
  EXPECT_TRUE(first->IsDescendantOf(*JObjectManager::Instance()->WaitList()));
  EXPECT_EQ(pool.idle("B"), 4u);
  EXPECT_EQ(pool.rented("B"), 1u);

  // Given back, it queues behind the four idle: the second made comes out next.
  pool.give(first);
  eng::SceneObject* second = pool.take("B");
  EXPECT_NE(second, first);
  // With copies numbered as made, the queue was 2, 3, 4, 5, 1 after the return. The second take
  // got 2, these three get 3, 4 and 5, and the next one must be 1 again, without growth.
  for (int i = 0; i < 3; ++i) pool.take("B");
  EXPECT_EQ(pool.take("B"), first);
  EXPECT_EQ(pool.idle("B"), 0u);
}

TEST_P(PoolsTest, TopUpCountsOnlyIdleCopies) {
  pool.regist(world, "B", 0);
  pool.give(pool.take("B"));  // five made, all idle
  pool.addToSize("B", 3);
  EXPECT_EQ(pool.idle("B"), 5u);
  // Four of the five go out and one stays idle, so topping up to three makes two more. Counting
  // the rented ones would have made none.
  for (int i = 0; i < 4; ++i) pool.take("B");
  pool.addToSize("B", 3);
  EXPECT_EQ(pool.idle("B"), 3u);
  EXPECT_EQ(pool.rented("B"), 4u);
}

TEST_P(PoolsTest, UnknownNamesAndSecondRegistrationsAreRefused) {
  EXPECT_EQ(pool.take("X"), nullptr);
  EXPECT_TRUE(world.log().Contains("등록되지 않은 오브젝트입니다 X"));
  pool.addToSize("X", 2);
  // The message comes once from the take and once from the top-up; neither creates the missing
  // entry.
  EXPECT_EQ(world.log().Count("등록되지 않은 오브젝트입니다 X"), 2);

  pool.regist(world, "B", 0);
  pool.regist(world, "B", 10);
  EXPECT_TRUE(world.log().Contains("(등록실패) 이미 등록된 오브젝트 입니다 Name : B"));
  // The refused registration must not make its ten copies either, so the queue stays as the first
  // one left it.
  EXPECT_EQ(pool.idle("B"), 0u);
}

TEST_P(PoolsTest, ReturnRentalsGivesBackWhatIsStillOut) {
  pool.regist(world, "B", 0);
  eng::SceneObject* a = pool.take("B");
  pool.take("B");
  pool.take("B");
  pool.give(a);
  // Five were made and three taken. One return brings the idle count from two to three, and the
  // two still out make it five below.
  EXPECT_EQ(pool.idle("B"), 3u);
  pool.returnRentals("B");
  EXPECT_EQ(pool.idle("B"), 5u);
  EXPECT_EQ(pool.rented("B"), 0u);
}

TEST_P(PoolsTest, ASecondGiveBackOfOneCopyIsIgnored) {
  pool.regist(world, "B", 0);
  eng::SceneObject* a = pool.take("B");
  pool.give(a);
  pool.give(a);
  EXPECT_TRUE(world.log().Contains("이미 대기 중인 오브젝트 입니다 Name : B"));
  EXPECT_EQ(pool.idle("B"), 5u);
  std::vector<eng::SceneObject*> taken;
  // Six takes are one more than the five copies, so the queue is emptied and has to grow. A copy
  // queued twice would then show up twice, and sorting puts equal pointers side by side.
  for (int i = 0; i < 6; ++i) taken.push_back(pool.take("B"));
  std::sort(taken.begin(), taken.end());
  EXPECT_EQ(std::adjacent_find(taken.begin(), taken.end()), taken.end()) << "two takers share one copy";
}

TEST_P(PoolsTest, ForeignObjectsAreDestroyedAndDestroyedCopiesIgnored) {
  pool.regist(world, "B", 0);
  eng::SceneObject& stranger = world.Spawn("Stranger");
  stranger.AddComponent<PooledProbe>();
  // An object the pool did not make is not taken in as a copy; it is logged and destroyed.
  pool.give(&stranger);
  EXPECT_TRUE(world.log().Contains("Destroy : Stranger"));
  EXPECT_TRUE(stranger.IsDestroying());

  // A copy destroyed with the parent it was put under stays listed; giving it back does nothing.
  eng::SceneObject* copy = pool.take("B");
  eng::SceneObject& parent = world.Spawn("Muzzle");
  copy->SetParent(&parent);
  world->Destroy(&parent);
  // The step lets the destruction go through before the return. The log is cleared after it, so
  // the last check sees only what the return itself writes.
  world.Step();
  world.log().Clear();
  pool.returnRentals("B");
  // Five were made and one taken, so four stay idle: the dead copy must not be queued, or a later
  // take would hand it out.
  EXPECT_EQ(pool.idle("B"), 4u);
  EXPECT_FALSE(world.log().Contains("Destroy"));
}

// Long enough that the idle queue reclaims the slots of the copies taken from it on the way.
TEST_P(PoolsTest, ALongRunOfTakesAndGiveBacksStaysFirstInFirstOut) {
  pool.regist(world, "B", 40);
  std::vector<eng::SceneObject*> taken;
  for (int i = 0; i < 35; ++i) taken.push_back(pool.take("B"));
  EXPECT_EQ(pool.idle("B"), 5u);
  // Giving back in reverse makes the order telling. The queue then holds the five never taken,
  // followed by the 35 from last to first, so again[5] is taken[34] and again[39] is taken[0].
  for (auto it = taken.rbegin(); it != taken.rend(); ++it) pool.give(*it);
  EXPECT_EQ(pool.idle("B"), 40u);
  std::vector<eng::SceneObject*> again;
  for (int i = 0; i < 40; ++i) again.push_back(pool.take("B"));
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(testing::Message() << "never taken " << i);
    EXPECT_EQ(std::count(taken.begin(), taken.end(), again[static_cast<size_t>(i)]), 0);
  }
  for (size_t i = 0; i < taken.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "given back " << i);
    EXPECT_EQ(again[5 + i], taken[taken.size() - 1 - i]);
  }
  EXPECT_EQ(pool.idle("B"), 0u);
  EXPECT_EQ(pool.rented("B"), 40u);
}

// The label becomes part of the test name, so it must be unique and made of letters and digits.
// Building a view just to read it touches no pool.
INSTANTIATE_TEST_SUITE_P(BothPools, PoolsTest, testing::Values(&ObjectManagerView, &ComponentPoolView),
                         [](const testing::TestParamInfo<PoolView (*)()>& info) { return info.param().label; });

TEST(ComponentPoolTest, TheParkingObjectIsMadeWithThePool) {
  eng::TestWorld world;
  ComponentPool<PooledProbe>::Instance();  // first use: nothing registered, nothing copied
  eng::SceneObject* wait = world->Find("WaitList");
  ASSERT_NE(wait, nullptr);
  ASSERT_EQ(wait->children().size(), 1u);
  EXPECT_EQ(wait->children()[0]->name(), "PooledProbe");
  // Asking again must return the same parking object and not add a second child under the wait
  // list.
  EXPECT_EQ(ComponentPool<PooledProbe>::Instance().Root(), wait->children()[0]);
  EXPECT_EQ(wait->children().size(), 1u);
}

TEST(JObjectNumbering, NumbersStartAtOneAndAGivenNumberStays) {
  eng::TestWorld world;
  auto& a = world.Spawn("A").AddComponent<PooledProbe>();
  auto& b = world.Spawn("B").AddComponent<PooledProbe>();
  EXPECT_EQ(a.JID, 1);
  EXPECT_EQ(b.JID, 2);
  EXPECT_EQ(JObjectManager::Instance()->FindByJID(2), &b);

  eng::SceneObject& held = world.Spawn("Held");
  // The object is switched off first so that the number can be set before the component becomes
  // active. Activation must then keep 40 and not give out the next free number.
  held.SetActive(false);
  auto& c = held.AddComponent<PooledProbe>();
  c.JID = 40;
  held.SetActive(true);
  EXPECT_EQ(c.JID, 40);

  // A destroyed object leaves no entry behind.
  world->Destroy(&b.gameObject());
  // The step completes the destruction, after which a lookup by the old number has to give null
  // and not a dangling pointer.
  world.Step();
  EXPECT_EQ(JObjectManager::Instance()->FindByJID(2), nullptr);
}

}  // namespace
}  // namespace game
