// Where the presentation tools sit in the running game: the frame-rate meter in the core UI, and in
// development builds the weapon-effect test data and the loot box preview.
#include <gtest/gtest.h>

#include "engine/services/GamesService.h"
#include "engine/testing/TestWorld.h"
#include "game/content/Content.h"
#include "game/mine/LootBoxController.h"
#include "game/ui/CameraShake.h"
#include "game/ui/JCore_UI_FPS.h"
#include "game/ui/TestWeaponEffectData.h"

namespace game {
namespace {

TEST(PreviewContentTest, ToolsArePlacedInTheirScenes) {
  eng::TestWorld world;
  content::RegisterContent(world.world());
  ASSERT_TRUE(world.LoadScene(content::kSetupScene, eng::LoadSceneMode::Additive));
  JCore_UI_FPS* fps = world->FindObjectOfType<JCore_UI_FPS>(true);
  ASSERT_NE(fps, nullptr);
  EXPECT_FALSE(fps->gameObject().activeSelf()) << "starts hidden";

  ASSERT_TRUE(world.LoadScene(content::kLoginScene));
  TestWeaponEffectData* data = TestWeaponEffectData::Find();
  LootBoxController* box = world->FindObjectOfType<LootBoxController>();
  if constexpr (eng::kDebugBuild) {
    ASSERT_NE(data, nullptr) << "it survives the scene change";
    EXPECT_EQ(data->names(), (std::vector<std::string>{"Default"}));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(CameraShake::myCameraShake(), nullptr);
    world.Step();
    box->PlayAllVfx();
    world.RunFor(0.4);
    EXPECT_EQ(world->FindGameObjectsWithTag(LootBoxController::kEffectsTag).size(), 1u);
  } else {
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(box, nullptr);
  }
}

}  // namespace
}  // namespace game
