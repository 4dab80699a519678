// Hiding and showing the parts of the shared character model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "game/managers/CharacterLookApplier.h"

namespace game {
namespace {

// Builds a model as root, groups, parts and two pieces per part, in the order the names are given,
// because the tests reach every object by its child index.
struct LookFixture : testing::Test {
  eng::TestWorld world;
  eng::SceneObject* Model(const std::vector<std::string>& groups, int children = 16) {
    eng::SceneObject& root = world.Spawn("Model");
    for (const auto& g : groups) {
      eng::SceneObject& group = world.Spawn(g, &root);
      for (int i = 0; i < children; ++i) {
        eng::SceneObject& part = world.Spawn(g + std::to_string(i), &group);
        world.Spawn("Pieces0", &part);
        world.Spawn("Pieces1", &part);
      }
    }
    return &root;
  }
  // There is no range check, so the index must name an existing child.
  static eng::SceneObject* Child(eng::SceneObject* o, int i) { return o->children()[static_cast<size_t>(i)]; }
};

// Both lists lack "BodiesPlainUniform". The second has four entries through its repeated
// "HeadsBasic", so a plain count of four children must not pass for a complete model.
TEST_F(LookFixture, MissingOrRepeatedGroupsKeepTheLook) {
  for (auto groups : {std::vector<std::string>{"HeadsBasic", "HeadsExtra", "BodiesCamouflage"},
                      std::vector<std::string>{"HeadsBasic", "HeadsBasic", "HeadsExtra", "BodiesCamouflage"}}) {
    SCOPED_TRACE(groups.size());
    // Without this, the message of the first list could satisfy the check for the second.
    world.log().Clear();
    eng::SceneObject* model = Model(groups);
    UnitLook look;
    CharacterLookApplier::Instance().ApplyLook(model->transform(), look);
    EXPECT_TRUE(world.log().Contains("Tr 자식에 필요한 look Transform이 없음"));
    EXPECT_TRUE(Child(Child(model, 0), 0)->activeSelf()) << "nothing was hidden";
  }
}

TEST_F(LookFixture, BodyIndexPicksTheGroupAndASecondLookHidesTheFirst) {
  eng::SceneObject* model = Model({"HeadsBasic", "HeadsExtra", "BodiesCamouflage", "BodiesPlainUniform"});
  eng::SceneObject* camo = Child(model, 2);
  eng::SceneObject* plain = Child(model, 3);
  UnitLook first;
  // The two body groups share one numbering: 13 shows part 13 of the camouflage group, while 14
  // below shows part 0 of the plain one.
  first.modelIndex = 13;
  first.headBasic = std::vector<int32_t>{2};
  first.head = std::vector<int32_t>{};
  CharacterLookApplier::Instance().ApplyLook(model->transform(), first);
  EXPECT_TRUE(Child(camo, 13)->activeInHierarchy());
  EXPECT_TRUE(Child(Child(camo, 13), 1)->activeInHierarchy());
  EXPECT_FALSE(Child(Child(camo, 13), 0)->activeSelf());
  EXPECT_TRUE(Child(Child(model, 0), 2)->activeInHierarchy());
  EXPECT_FALSE(Child(model, 1)->activeSelf()) << "an absent list leaves its group hidden";

  UnitLook second;
  second.modelIndex = 14;
  second.body = std::vector<int32_t>{0, 99};
  CharacterLookApplier::Instance().ApplyLook(model->transform(), second);
  EXPECT_TRUE(Child(plain, 0)->activeInHierarchy());
  // activeSelf shows that the old part itself was turned off, not merely that it lies under a
  // hidden group.
  EXPECT_FALSE(Child(camo, 13)->activeSelf());
  EXPECT_FALSE(Child(model, 0)->activeSelf());
  EXPECT_TRUE(world.log().Contains("look 자식 번호가 범위를 벗어남")) << "an index beyond the children is skipped";
}

}  // namespace
}  // namespace game
