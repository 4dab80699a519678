// The table between scene kinds and scene names: every kind once, every name a registered recipe, and
// each scene, loaded by its name, reports its kind to the game manager ("Town" is the normal mine's
// second name and reports MINE).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/content/SceneNames.h"
#include "game/mine/SceneController.h"
#include "tests/game/mine/modes/ModeSceneFixture.h"

namespace game {
namespace {

using content::kSceneNames;

struct SceneNamesTest : testing_mine::ModeSceneFixture {};

TEST_F(SceneNamesTest, EveryKindHasOneRegisteredName) {
  std::set<int32_t> kinds;
  std::set<std::string> names;
  for (const auto& row : kSceneNames) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(kinds.insert(static_cast<int32_t>(row.kind)).second) << "a kind listed twice";
    EXPECT_TRUE(names.insert(row.name).second) << "a name listed twice";
    EXPECT_TRUE(world->HasScene(row.name)) << "no recipe under the name";
    EXPECT_EQ(content::SceneNameOf(row.kind), row.name);
    EXPECT_EQ(content::SceneKindOf(row.name), row.kind);
  }
  for (int32_t kind = static_cast<int32_t>(SceneKind::LOGIN); kind <= static_cast<int32_t>(SceneKind::BOSS);
       ++kind)
    EXPECT_TRUE(kinds.count(kind)) << "kind " << kind << " has no scene";
  EXPECT_EQ(content::SceneNameOf(static_cast<SceneKind>(99)), "");
  EXPECT_EQ(content::SceneKindOf("mine"), std::nullopt) << "names are never matched by case";
  // The boot and set-up scenes load no controller, so they have no kind.
  EXPECT_EQ(content::SceneKindOf(content::kSetupScene), std::nullopt);
}

TEST_F(SceneNamesTest, EachSceneLoadedByItsNameReportsItsKind) {
  GameManager& game = *GameManager::Find();
  // What the game manager holds each time a scene controller has set its scene up.
  std::vector<SceneKind> reported;
  SceneController::onSceneChange().Add(
      eng::Action(eng::CallbackKey{this, &reported, 0}, [&] { reported.push_back(game.sceneNow); }));
  // From the normal mine through every mode and back; the login scene last, since it signs in anew.
  const SceneKind kOrder[] = {SceneKind::TOWN,         SceneKind::INFINITEMINE, SceneKind::MINE,
                              SceneKind::GOLDENTEMPLE, SceneKind::BLOCK,        SceneKind::BOSS,
                              SceneKind::MINE,         SceneKind::LOGIN};
  for (const SceneKind kind : kOrder) {
    const std::string name(content::SceneNameOf(kind));
    SCOPED_TRACE(name);
    const size_t before = reported.size();
    scenes->LoadScene(name);
    ASSERT_TRUE(world.RunUntil([&] { return reported.size() > before; }, 200));
    EXPECT_EQ(reported[before], kind == SceneKind::TOWN ? SceneKind::MINE : kind);
    ASSERT_TRUE(world.RunUntil([&] { return !scenes->isLoading(); }, 200));
  }
  SceneController::onSceneChange().Remove(eng::Action(eng::CallbackKey{this, &reported, 0}, nullptr));
}

}  // namespace
}  // namespace game
