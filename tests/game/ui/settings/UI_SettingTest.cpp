// The settings panel in the town's sub area, played through the set-up scene's main canvas.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/Platform.h"
#include "engine/services/ScriptedGamesService.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UiDriver.h"
#include "game/combat/PlayerController.h"
#include "game/content/Content.h"
#include "game/content/ShellContent.h"
#include "game/core/JObjectManager.h"
#include "game/core/JSaveFile.h"
#include "game/core/JSoundManager.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/ServerEvents.h"
#include "game/data/equipment/EquipBoxViews.h"
#include "game/data/equipment/EquipItemManager.h"
#include "game/data/save/SaveKeys.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/animations/UI_Animations.h"
#include "game/ui/settings/UI_Setting.h"
#include "game/ui/settings/UI_Sleep.h"

namespace game {
namespace {

// Loads the set-up scene, opens the settings panel through the town's controller and works its
// controls as a player would. The panel reads volumes, switches and the sign-in at each showing,
// so the tests prepare that state first and open afterwards. In the other direction the controls
// write straight to the sound manager and to GameConfig, from where saving picks the values up.
// The whole game sits in an object that a test can destroy and build again to play a restart.
constexpr const char* kPanel = "UI_Manager/UI_Town/PanelSub/Panel_setting/UI_Setting/";

std::string Path(const std::string& name) { return kPanel + name; }

// The set-up scene with a games service the test signs in and out; the record comes from the
// (empty) data folder, and saving is allowed as after the login.
struct SettingGame {
  explicit SettingGame(bool booted = true) {
    content::RegisterContent(world.world());
    // The tests raise the cloud's answer themselves, so both remote ways of saving are off.
    BuildSettings::Get().cloudSave = false;
    BuildSettings::Get().serverSave = false;
    // Installed before the scene loads, so that code run by the load finds the scripted service.
    games = &eng::Platform::Of(world.world()).Install<eng::ScriptedGamesService>();
    EXPECT_TRUE(world.LoadScene(content::kSetupScene, eng::LoadSceneMode::Additive));
    world.Step();
    manager = UI_Manager::Find();
    // Follows the scene's first step, when the scene's objects exist to receive the loaded record;
    // the frames after it let them settle.
    SaveManager::Instance().Load();
    world.RunFrames(3);
    GameConfig::Get().saveBlocked = false;
    // Set last. With false the panel behaves as if the game were still starting up.
    GameConfig::Get().bootFinished = booted;
  }
  // The cast is unchecked here; the first test proves the type with a dynamic_cast.
  UI_Setting& Setting() { return *static_cast<UI_Setting*>(manager->UI_Setting.Get()); }
  // Opening counts as a new showing only if the sub area is closed, so a test that opens twice
  // closes it in between.
  void Open() {
    manager->UI_Town_Controller->OpenPanel("setting", 1);
    world.RunFor(1);  // the panel slides in
  }
  eng::AudioSource& Music() { return *JSoundManager::Find()->AudioBGM(); }
  eng::AudioSource& Effects() { return *JSoundManager::Find()->AudioSFX(); }

  // Declared first and so destroyed last: the driver and the pointers below refer to things inside
  // it.
  eng::TestWorld world;
  eng::UiDriver ui{world};
  eng::ScriptedGamesService* games = nullptr;
  UI_Manager* manager = nullptr;
};

// The optional lets a test drop the game and build another one inside its own body, with other
// settings or as a restart.
struct SettingTest : testing::Test {
  std::optional<SettingGame> game{std::in_place};
};

TEST_F(SettingTest, ThePanelSitsInTheTownsSettingPanel) {
  ASSERT_NE(game->manager, nullptr);
  ASSERT_NE(dynamic_cast<UI_Setting*>(game->manager->UI_Setting.Get()), nullptr);
  EXPECT_EQ(game->Setting().gameObject().parent()->name(), "Panel_setting");
}

TEST_F(SettingTest, TheSetupSceneHoldsTheShellScreensAndPoolsTheItemPop) {
  UI_Manager& ui = *game->manager;
  auto* animations = dynamic_cast<UI_Animations*>(ui.UI_Animations.Get());
  ASSERT_NE(animations, nullptr);
  // The box manager reports its sales through this hook, so it must lead to the same object that
  // the manager holds.
  EXPECT_EQ(EquipBoxViews::Get(), animations);
  EXPECT_TRUE(animations->mainBoxGetDia && animations->townBoxGetDia && animations->townBoxGetBolt &&
              animations->sellAnimation_Box && animations->sellAnimation_Town);
  ASSERT_NE(dynamic_cast<UI_Sleep*>(ui.UI_Sleep.Get()), nullptr);
  EXPECT_FALSE(ui.UI_Sleep->gameObject().activeSelf()) << "hidden after its Init";
  EXPECT_FALSE(static_cast<UI_Sleep*>(ui.UI_Sleep.Get())->IsAutoSleep);
  ASSERT_NE(JObjectManager::Find(), nullptr);
  EXPECT_TRUE(JObjectManager::Find()->ContainsObject(content::kItemPopName));
  // A sale of the squad's box manager shows on the town's texts.
  PlayerController* player = GameManager::Find()->Player.Get();
  ASSERT_NE(player, nullptr);
  // Fixes the random draws of the sale, which makes the two amounts below predictable.
  game->world->Random().Script({0, 0, 0});
  player->EquipItemManager->boxManager.GrantSellRewards(2);
  EXPECT_EQ(animations->townBoxGetDia->text->text(), "+2");
  EXPECT_EQ(animations->townBoxGetBolt->text->text(), "+2");
  // The sale appears in the town only; the main screen's text is untouched.
  EXPECT_EQ(animations->mainBoxGetDia->text->text(), "");
  // Fewer free icons than icons in total means that the flying icons have started.
  EXPECT_LT(animations->sellAnimation_Town->FreeIconCount(), animations->sellAnimation_Town->IconCount());
}

// Signed in and with the music at 0.3, a showing after the boot would change the slider and the
// captions. Here the slider stays at 1 and the texts stay empty.
TEST_F(SettingTest, ShownBeforeTheBootEndsItChangesNothing) {
  game.reset();
  game.emplace(false);
  game->games->SetSignedIn(true);
  game->Music().SetVolume(0.3f);
  game->Open();
  UI_Setting& setting = game->Setting();
  EXPECT_FLOAT_EQ(setting.sliderBGM->value(), 1);
  EXPECT_EQ(setting.textSave->text(), "");
  EXPECT_EQ(setting.textSaveTimeInfo->text(), "");
}

TEST_F(SettingTest, EachShowReadsTheVolumesAndTheSwitches) {
  game->Music().SetVolume(0.3f);
  game->Effects().SetVolume(0.6f);
  GameConfig::Get().showDamageNumbers = false;
  GameConfig::Get().showEffects = true;
  // Set against the hit-effect flag on purpose. One switch stands for both flags, so a showing
  // that wrote its state back would turn this one on, which the last check would catch.
  GameConfig::Get().showFireEffects = false;
  game->Open();
  UI_Setting& setting = game->Setting();
  EXPECT_FLOAT_EQ(setting.sliderBGM->value(), 0.3f);
  EXPECT_FLOAT_EQ(setting.sliderSFX->value(), 0.6f);
  EXPECT_FALSE(setting.toggleDamageOnOff->isOn());
  EXPECT_TRUE(setting.toggleEffectOnOff->isOn()) << "the hit-effect flag";
  EXPECT_FALSE(GameConfig::Get().showDamageNumbers) << "reading changes nothing";
  EXPECT_FALSE(GameConfig::Get().showFireEffects);
}

// The effect switch writes two flags, hit effects and fire effects, and both must follow it off
// and on again.
TEST_F(SettingTest, TheControlsSetTheVolumesAndBothEffectFlags) {
  game->Open();
  eng::UiDriver& ui = game->ui;
  ASSERT_TRUE(ui.SetSlider(Path("sliderBGM"), 0.25f));
  ASSERT_TRUE(ui.SetSlider(Path("sliderSFX"), 0.75f));
  ASSERT_TRUE(ui.SetToggle(Path("toggleDamageOnOff"), false));
  ASSERT_TRUE(ui.SetToggle(Path("toggleEffectOnOff"), false));
  game->world.Step();
  EXPECT_NEAR(game->Music().volume(), 0.25f, 0.01f);
  EXPECT_NEAR(game->Effects().volume(), 0.75f, 0.01f);
  EXPECT_FALSE(GameConfig::Get().showDamageNumbers);
  EXPECT_FALSE(GameConfig::Get().showEffects);
  EXPECT_FALSE(GameConfig::Get().showFireEffects);
  ASSERT_TRUE(ui.SetToggle(Path("toggleEffectOnOff"), true));
  game->world.Step();
  EXPECT_TRUE(GameConfig::Get().showEffects);
  EXPECT_TRUE(GameConfig::Get().showFireEffects);
}

TEST_F(SettingTest, TheSaveButtonFollowsTheSignInAndShowsTheSaveTime) {
  const struct {
    bool signed_in;
    bool interactable;
    const char* caption;
  } kCases[] = {{false, false, "구글 로그인이\n필요합니다"}, {true, true, "구글 클라우드에\n데이터 저장"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.signed_in);
    game->games->SetSignedIn(c.signed_in);
    // The sign-in is read at the showing, so it has to be set before the panel opens.
    game->Open();
    UI_Setting& setting = game->Setting();
    EXPECT_EQ(setting.buttonSave->interactable(), c.interactable);
    EXPECT_EQ(setting.textSave->text(), c.caption);
    const auto& record = SaveManager::Instance().registry.saveFile();
    ASSERT_NE(record, nullptr);
    // The save time belongs to the signed-in state; otherwise the line stays empty.
    EXPECT_EQ(setting.textSaveTimeInfo->text(), c.signed_in ? "저장 시간 : " + record->saveTime : "");
    // Closes the panel so that the next pass opens it anew and reads the changed sign-in.
    game->manager->UI_Town_Controller->CloseSubTown();
  }
}

TEST_F(SettingTest, ASavePressSavesAndHoldsTheButtonUntilTheCloudAnswersOrFiveSecondsPass) {
  game->games->SetSignedIn(true);
  game->Open();
  UI_Setting& setting = game->Setting();
  const std::string local = (game->world.dataFolder() / "LocalPlayerData.dat").string();
  // The first pass leaves the press unanswered and relies on the time limit; the second ends the
  // wait through the cloud event.
  for (bool answered : {false, true}) {
    SCOPED_TRACE(answered);
    // Removed before each press, so finding the file afterwards proves that this very press wrote
    // it.
    std::filesystem::remove(local);
    ASSERT_TRUE(game->ui.Click(Path("buttonSave")));
    game->world.Step();
    EXPECT_TRUE(std::filesystem::exists(local)) << "saved at once";
    EXPECT_FALSE(setting.buttonSave->interactable());
    EXPECT_EQ(setting.textSave->text(), "저장중");
    if (answered) {
      ServerEvents::Get().onCloudSaved.Invoke(true);
    } else {
      // Still waiting at 4.9 s, released by 5.1 s.
      game->world.RunFor(4.9);
      EXPECT_EQ(setting.textSave->text(), "저장중");
      game->world.RunFor(0.2);
    }
    EXPECT_TRUE(setting.buttonSave->interactable());
    EXPECT_EQ(setting.textSave->text(), "구글 클라우드에\n데이터 저장");
    EXPECT_EQ(setting.textSaveTimeInfo->text(),
              "저장 시간 : " + SaveManager::Instance().registry.saveFile()->saveTime);
    // Runs past the five seconds of this press, so nothing of its wait is left for a later pass.
    game->world.RunFor(5);
  }
}

TEST_F(SettingTest, TheSleepButtonShowsTheSleepScreenAndClosesTheSubArea) {
  game->Open();
  ASSERT_TRUE(game->ui.Click(Path("buttonSleep")));
  game->world.Step();
  EXPECT_TRUE(game->manager->UI_Sleep->gameObject().activeSelf());
  // The sub area closes along with the click, so it is not still open when the player wakes the
  // game.
  EXPECT_FALSE(game->manager->UI_Town_Controller->panelSub->activeSelf());
  EXPECT_FALSE(game->manager->canvas->enabled());
  // The set-up scene's sleep screen wakes by the same slide; 1 is a full stroke.
  ASSERT_TRUE(game->ui.SetSlider("SleepCanvas/UI_Sleep/slider", 1));
  game->world.Step();
  EXPECT_FALSE(game->manager->UI_Sleep->gameObject().activeSelf());
  EXPECT_TRUE(game->manager->canvas->enabled());
}

TEST_F(SettingTest, TheVolumesAndSwitchesSurviveARestart) {
  game->Open();
  ASSERT_TRUE(game->ui.SetSlider(Path("sliderBGM"), 0.25f));
  ASSERT_TRUE(game->ui.SetSlider(Path("sliderSFX"), 0.5f));
  ASSERT_TRUE(game->ui.SetToggle(Path("toggleDamageOnOff"), false));
  ASSERT_TRUE(game->ui.SetToggle(Path("toggleEffectOnOff"), false));
  game->world.Step();
  // Kept as the sound manager holds them, since a volume may differ slightly from the slider's
  // 0.25 or 0.5.
  const float music = game->Music().volume(), effects = game->Effects().volume();
  ASSERT_TRUE(SaveManager::Instance().Save().ok);
  // A copy, because the registry's record goes away with the game that is dropped below.
  const JSaveFile saved = *SaveManager::Instance().registry.saveFile();
  // The switches go under key 500 and the volumes under 501.
  const auto has_key = [&saved](const std::string& key) {
    // userData is a flat list of key, value, key, value, so the keys sit at even places. The bound
    // i + 1 skips a key without a value and also handles an empty list.
    for (size_t i = 0; i + 1 < saved.userData.size(); i += 2)
      if (saved.userData[i] == key) return true;
    return false;
  };
  EXPECT_TRUE(has_key(std::to_string(SaveKeys::Options)));
  EXPECT_TRUE(has_key(std::to_string(SaveKeys::Sound)));
  game.reset();

  game.emplace();
  // Applied to the rebuilt game before the panel opens, so the volumes and flags are already back
  // when the showing reads them.
  SaveManager::Instance().registry.ApplySaveFile(std::make_shared<JSaveFile>(saved));
  EXPECT_FLOAT_EQ(game->Music().volume(), music);
  EXPECT_FLOAT_EQ(game->Effects().volume(), effects);
  EXPECT_FALSE(GameConfig::Get().showDamageNumbers);
  EXPECT_FALSE(GameConfig::Get().showEffects);
  EXPECT_FALSE(GameConfig::Get().showFireEffects);
  game->Open();
  EXPECT_FLOAT_EQ(game->Setting().sliderBGM->value(), music);
  EXPECT_FALSE(game->Setting().toggleEffectOnOff->isOn());
}

}  // namespace
}  // namespace game
