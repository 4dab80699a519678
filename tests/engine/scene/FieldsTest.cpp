/*
 * Checks how components are copied when an object is instantiated. A class names the members to
 * copy in a static Fields list, and that one list drives both the copy and the walk over its Refs;
 * members left out start at their defaults. A Ref to something inside the copied tree is turned to
 * its counterpart in the copy, while a Ref to something outside keeps its target. The component
 * types here cover different cases, such as containers, a base class, a nested record, a refused
 * copy and no list, and the fixture supplies the tree their Refs point into.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/testing/CopyCheck.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

// A record with Refs of its own, listed like a component's.
struct Row {
  Ref<SceneObject> icon;
  int count = 0;
  static void Fields(FieldList<Row> f) { f(&Row::icon, &Row::count); }
};

// Puts Refs in each place the tests need them: directly, in a vector, an array and an optional,
// and inside records in a vector.
class Listed : public Component {
  ENG_COMPONENT(Listed)

 public:
  int value = 0;
  std::string label;
  Ref<SceneObject> child;
  Ref<SceneObject> outside;
  std::vector<Ref<Transform>> marks;
  std::array<Ref<Component>, 2> pair_of;
  std::optional<Ref<SceneObject>> maybe;
  std::vector<Row> rows;
  // Runtime state: never listed, so a copy starts without it.
  int presses = 0;
  // A Ref outside the list is neither copied nor visited by the walk, so it is empty in a copy
  // even when the original's is set.
  Ref<SceneObject> pointed;

  static void Fields(FieldList<Self> f) {
    f(&Self::value, &Self::label, &Self::child, &Self::outside, &Self::marks, &Self::pair_of, &Self::maybe,
      &Self::rows);
  }
};

// Used here only as a base; the derived classes pass on its members by calling its Fields from
// their own.
class ListedBase : public Component {
 public:
  Ref<SceneObject> base_ref;
  int base_value = 0;
  int base_runtime = 0;
  static void Fields(FieldList<ListedBase> f) { f(&ListedBase::base_ref, &ListedBase::base_value); }
};

class ListedDerived : public ListedBase {
  ENG_COMPONENT(ListedDerived)

 public:
  Ref<SceneObject> own_ref;
  static void Fields(FieldList<Self> f) {
    // A derived list does not include the base's members by itself. Without this call base_ref and
    // base_value would be missing from the copy and from the Ref walk.
    ListedBase::Fields(f);
    f(&Self::own_ref);
  }
};

// A record kept in place: not assignable, so only its own list can copy it.
struct Mover {
  Ref<SceneObject> agent;
  float speed = 1;
  int steps = 0;  // runtime
  // Declaring the deleted copy constructor removes the implicit default one, so it has to be asked
  // for.
  Mover() = default;
  Mover(const Mover&) = delete;
  Mover& operator=(const Mover&) = delete;
  static void Fields(FieldList<Mover> f) { f(&Mover::agent, &Mover::speed); }
};

class HoldsMover : public ListedBase {
  ENG_COMPONENT(HoldsMover)

 public:
  // This member makes HoldsMover itself impossible to copy-construct, so its copy has to be built
  // from the list.
  Mover mover;
  static void Fields(FieldList<Self> f) {
    ListedBase::Fields(f);
    f(&Self::mover);
  }
};

// Derives from a listed class but is never copied.
class Refused : public ListedBase {
  ENG_COMPONENT(Refused)

 public:
  // With this set, CloneComponent returns null and a copied object lacks the component. The Fields
  // list is still needed for the Ref walk.
  static constexpr bool kRefusesCopy = true;
  Ref<SceneObject> own_ref;
  static void Fields(FieldList<Self> f) {
    ListedBase::Fields(f);
    f(&Self::own_ref);
  }
};

// Not migrated: copied by its copy constructor, its Refs listed by hand.
class Unlisted : public Component {
  ENG_COMPONENT(Unlisted)

 public:
  Ref<SceneObject> child;
  int runtime = 0;
  Unlisted() = default;
  // Members not named here keep their defaults, so runtime is 0 in a copy.
  Unlisted(const Unlisted& other) : Component(other), child(other.child) {}
  // With no Fields list, this is where child is offered for remapping; a Ref added to the class
  // must be added here and in the copy constructor.
  void VisitRefs(RefVisitor& v) override { v(child); }
};

// Counts the Refs a walk passes to it, empty ones included, and leaves their ids unchanged.
class CountRefs : public RefVisitor {
 public:
  int count = 0;

 protected:
  bool Visit(ObjectId&) override {
    ++count;
    return false;
  }
};

// The tree is Src, then Kid, then Grandkid, with Other outside it. Each parent must be declared
// before its child, and world before them all, since the members are initialised in this order.
struct FieldsFixture : testing::Test {
  TestWorld world;
  SceneObject& other = world.Spawn("Other");
  SceneObject& src = world.Spawn("Src");
  SceneObject& kid = world.Spawn("Kid", &src);
  SceneObject& grandkid = world.Spawn("Grandkid", &kid);
};

TEST_F(FieldsFixture, CopyTakesTheListedMembersAndRemapsTheirRefs) {
  auto& probe = kid.AddComponent<Unlisted>();
  auto& l = src.AddComponent<Listed>();
  l.value = 5;
  l.label = "five";
  l.child = &grandkid;
  l.outside = &other;
  // One Ref inside the tree, one outside and one empty: the copy must remap the first, keep the
  // second and leave the third empty.
  l.marks = {&kid.transform(), &other.transform(), nullptr};
  // The second entry points at the component being copied, so in the copy it must point at the
  // copy itself.
  l.pair_of = {&probe, &l};
  l.maybe = &kid;
  l.rows = {{&grandkid, 2}, {&other, 3}};
  l.presses = 4;
  l.pointed = &kid;
  l.SetEnabled(false);

  // Instantiating a component copies its whole object with the children and returns the matching
  // component on the new object.
  Listed* copy = world->Instantiate(l);
  ASSERT_NE(copy, nullptr);
  SceneObject& root = copy->gameObject();
  SceneObject& copy_kid = *root.children().at(0);
  SceneObject& copy_grandkid = *copy_kid.children().at(0);
  EXPECT_EQ(copy->value, 5);
  EXPECT_EQ(copy->label, "five");
  // The enabled flag is not in the list, yet it carries over with the component.
  EXPECT_FALSE(copy->enabled());
  EXPECT_EQ(copy->child.Get(), &copy_grandkid);
  EXPECT_EQ(copy->outside.Get(), &other);
  ASSERT_EQ(copy->marks.size(), 3u);
  EXPECT_EQ(copy->marks[0].Get(), &copy_kid.transform());
  EXPECT_EQ(copy->marks[1].Get(), &other.transform());
  EXPECT_TRUE(copy->marks[2].IsEmpty());
  EXPECT_EQ(copy->pair_of[0].Get(), copy_kid.GetComponent<Unlisted>());
  EXPECT_EQ(copy->pair_of[1].Get(), copy);
  ASSERT_TRUE(copy->maybe.has_value());
  EXPECT_EQ(copy->maybe->Get(), &copy_kid);
  ASSERT_EQ(copy->rows.size(), 2u);
  EXPECT_EQ(copy->rows[0].icon.Get(), &copy_grandkid);
  EXPECT_EQ(copy->rows[0].count, 2);
  EXPECT_EQ(copy->rows[1].icon.Get(), &other);
  // Unlisted members start at their defaults.
  EXPECT_EQ(copy->presses, 0);
  EXPECT_TRUE(copy->pointed.IsEmpty());

  std::size_t inside = 0;
  EXPECT_TRUE(ListedRefsFollowCopy(src, root, l, *copy, &inside));
  // The six Refs into the tree are child, marks[0], both of pair_of, maybe and the icon of
  // rows[0]. Three others point at Other, and marks[2] is empty.
  EXPECT_EQ(inside, 6u);
}

TEST_F(FieldsFixture, ADerivedListBeginsWithItsBase) {
  auto& d = kid.AddComponent<ListedDerived>();
  d.base_ref = &grandkid;
  d.base_value = 9;
  d.base_runtime = 1;
  d.own_ref = &kid;
  ListedDerived* copy = world->Instantiate(d);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->base_ref.Get(), copy->gameObject().children().at(0));
  EXPECT_EQ(copy->base_value, 9);
  EXPECT_EQ(copy->base_runtime, 0);
  // Kid is the root of this copy, so a Ref to it becomes the copied object itself.
  EXPECT_EQ(copy->own_ref.Get(), &copy->gameObject());
  EXPECT_TRUE(ListedRefsFollowCopy(kid, copy->gameObject(), d, *copy));
}

TEST_F(FieldsFixture, AListedRecordIsCopiedThroughItsOwnList) {
  auto& h = src.AddComponent<HoldsMover>();
  h.base_value = 2;
  h.mover.agent = &kid;
  h.mover.speed = 7;
  h.mover.steps = 3;
  HoldsMover* copy = world->Instantiate(h);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->base_value, 2);
  EXPECT_EQ(copy->mover.agent.Get(), copy->gameObject().children().at(0));
  EXPECT_EQ(copy->mover.speed, 7);
  // Mover's own list decides what is copied, so the 3 in its unlisted steps does not carry over.
  EXPECT_EQ(copy->mover.steps, 0);
  EXPECT_TRUE(ListedRefsFollowCopy(src, copy->gameObject(), h, *copy));
}

TEST_F(FieldsFixture, ACopyOfTheObjectGoesWithoutAComponentThatRefusesCopies) {
  auto& kept = kid.AddComponent<ListedDerived>();
  kept.base_value = 4;
  auto& refused = kid.AddComponent<Refused>();
  refused.own_ref = &grandkid;
  EXPECT_EQ(refused.CloneComponent(), nullptr);
  SceneObject& copy = world->Instantiate(kid, nullptr);
  EXPECT_EQ(copy.GetComponent<Refused>(), nullptr);
  ASSERT_NE(copy.GetComponent<ListedDerived>(), nullptr);
  EXPECT_EQ(copy.GetComponent<ListedDerived>()->base_value, 4);
  // Its list still walks its Refs.
  CountRefs count;
  refused.VisitFieldRefs(count);
  // The two are base_ref, which is empty but still visited, and own_ref.
  EXPECT_EQ(count.count, 2);
}

TEST_F(FieldsFixture, RefWalkVisitsEveryRefInTheList) {
  const struct {
    const char* name;
    std::size_t rows;
    int want;
  } kCases[] = {{"no rows", 0, 8}, {"three rows", 3, 11}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Listed l;
    l.marks.resize(3);
    l.rows.resize(c.rows);
    CountRefs count;
    l.VisitFieldRefs(count);
    // child, outside, three marks, two of pair_of, maybe (empty: not walked) and one per row.
    EXPECT_EQ(count.count, c.want - 1);
    // An optional that holds an empty Ref is walked while an empty optional is not, so the count
    // rises by one.
    l.maybe = Ref<SceneObject>();
    CountRefs again;
    l.VisitFieldRefs(again);
    EXPECT_EQ(again.count, c.want);
  }
}

TEST_F(FieldsFixture, AComponentWithoutAListStillCopiesByItsCopyConstructor) {
  auto& u = src.AddComponent<Unlisted>();
  u.child = &kid;
  u.runtime = 3;
  Unlisted* copy = world->Instantiate(u);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->child.Get(), copy->gameObject().children().at(0));
  // The copy constructor leaves runtime out, so the 3 set above is not copied.
  EXPECT_EQ(copy->runtime, 0);
  CountRefs count;
  copy->VisitFieldRefs(count);
  // VisitFieldRefs covers only listed Refs; child is reached through VisitRefs instead, so the
  // count is 0.
  EXPECT_EQ(count.count, 0);
}

}  // namespace
}  // namespace eng
