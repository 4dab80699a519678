#pragma once
// Process-wide switches: what the build is made with (BuildSettings) and the game's configuration
// (GameConfig). One set per world, filled with the defaults below.
#include <string>

#include "engine/services/Ads.h"
#include "game/network/JServerInfo.h"

namespace game {

struct BuildSettings {
  std::string productName = "Delvarin";
  // No server connection; the game clock follows the device clock.
  bool offlineMode = false;
  bool logServerTraffic = false;
  bool useLocalServer = false;
  bool suppressSend = false;
  bool cloudSave = true;
  bool serverSave = true;
  // The game server's address is a setting of the build (the app's --server overrides it).
  JServerInfo gameServer{"127.0.0.1", "27000", ""};
  // Web pages the game may open (store page, community); only http and https are ever opened.
  std::string storeUrl = "https://play.google.com/store/apps/details?id=com.brambleway.delvarin";
  std::string communityUrl = "https://cafe.naver.com/delvarin";
  std::string communityUpdateUrl = "https://cafe.naver.com/delvarin/update";
  // The rewarded-ad unit ids: the test set is used only when GameConfig's useTestAds is on in a
  // build with assertions.
  eng::AdsConfig ads{false,
                     {"delvarin-test-rewarded", "delvarin-test-app-open"},
                     {"delvarin-rewarded", "delvarin-app-open"}};

  static BuildSettings& Get();
};

struct GameConfig {
  int dataVersion = 4;
  bool saveBlocked = true;
  bool dataLoaded = false;
  bool showDamageNumbers = true;
  bool showEffects = true;
  bool showFireEffects = true;
  bool cameraShake = true;
  float cameraSize = 30.0f;
  // Set once the boot scenes have loaded.
  bool bootFinished = false;
  // True once a scene has finished loading, false while one loads.
  bool sceneLoaded = false;
  bool useKoreanUnits = false;
  int language = 0;
  bool tutorialOreRule = true;
  bool skipTutorial = false;
  bool testMaxValues = false;
  bool testInvincible = false;
  bool testCoupon = false;
  bool useTestAds = false;
  // The user id the server gave at login ("300").
  std::string userId;

  static GameConfig& Get();
  // The games service's user id when signed in, otherwise the device id.
  static std::string ClientId();
  static std::string DeviceId();
};

}  // namespace game
