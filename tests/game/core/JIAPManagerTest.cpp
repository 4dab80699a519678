/*
 * Checks that a store manager asked for early stays the one in use through two scene loads, then
 * follows one purchase from its answer to its confirmation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/Platform.h"
#include "engine/services/ScriptedStore.h"
#include "engine/testing/TestWorld.h"
#include "game/content/Content.h"
#include "game/core/JIAPManager.h"
#include "game/data/core/GameConfig.h"

namespace game {
namespace {

TEST(JIAPManagerSceneTest, TheSetupSceneHoldsOnePersistentStoreManager) {
  eng::TestWorld world;
  auto& store = eng::Platform::Of(world.world()).Install<eng::ScriptedStore>();
  content::RegisterContent(world.world());
  BuildSettings::Get().offlineMode = true;
  JIAPManager* early = JIAPManager::Instance();  // asked before the scene placed its own
  ASSERT_TRUE(world.LoadScene(content::kSetupScene, eng::LoadSceneMode::Additive));
  ASSERT_TRUE(world.LoadScene(content::kLoginScene));
  world.RunFrames(3);
  EXPECT_EQ(JIAPManager::Instance(), early);
  // The set-up scene brings a manager too, but the store is initialised only once.
  EXPECT_EQ(store.calls().initialize, 1);
  EXPECT_TRUE(early->IsReady());

  std::vector<std::string> answers;
  early->Purchase(
      [&](bool ok, std::string message) { answers.push_back((ok ? "true " : "false ") + message); },
      JIAPManager::GetProductData("dia_250000"));
  world.RunFrames(2);
  // The message of a successful purchase is empty, which leaves just the prefix and its space.
  EXPECT_EQ(answers, (std::vector<std::string>{"true "}));
  // A successful answer does not close the purchase: it stays open until ConfirmPurchase is given
  // its full store id, not the short key used to buy it.
  ASSERT_EQ(store.UnconfirmedPurchases().size(), 1u);
  EXPECT_TRUE(early->ConfirmPurchase("com.brambleway.dia_250000"));
  EXPECT_FALSE(early->ConfirmPurchase("com.brambleway.dia_250000"));  // nothing left to confirm
  EXPECT_TRUE(store.UnconfirmedPurchases().empty());
}

}  // namespace
}  // namespace game
