#pragma once
// The object that starts the game and holds its long-lived managers. It sits in the set-up scene and
// lives for the whole run.
//
//   Creation: both attendance calendars, the supply items, the shop data, the tutorial, the mine
//     controller, the four mode managers and the advertisement timer (key 101, which registers itself
//     and so makes the save manager).
//   Start: the quit panel at the bottom of the back-key stack, the damage-number and grade styles, the
//     mine's set-up, every world hidden, then InitManagers, whose order is the order in which the saved
//     parts are registered, saved and loaded; then the tutorial's step changes are followed.
//   Each frame: the coins handed in since the last frame become one grant, scaled by ability 11.
//   Pause and quit: a save.
//
// The bonus boxes, the fever bar, the skills, the camera and the worlds are plugged in by their
// owners; each use is null-checked.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Text.h"
#include "game/core/CastCache.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/data/core/SceneKind.h"
#include "game/data/mine/IMineController.h"
#include "game/data/shop/IShopDataManager.h"
#include "game/mine/IMineScene.h"

namespace game {

class AdsTimer;
class AttendanceCalendar;
class FeverController;
class FollowCam;
class BlockManager;
class BossManager;
class GoldenTempleManager;
class InfiniteMineManager;
class PlayerController;
class Skills;
class SupplyItemManager;
class TutorialManager;

class GameManager : public JSingletonBehaviour<GameManager> {
  ENG_COMPONENT(GameManager)

 public:
  static constexpr int32_t kAdsTimerKey = 101;
  static constexpr int32_t kWorldCount = 4;
  // The tutorial step after which broken ore shows no break effect.
  static constexpr int32_t kOreRuleStep = 61;
  // "코인획득 증가"
  static constexpr int32_t kCoinGainCode = 11;

  GameManager();
  ~GameManager() override;

  // The running game manager's player; null without either.
  static PlayerController* FindPlayer();

  // Adds a positive amount to the coins of this frame; other amounts are ignored.
  void InsertCoin(double amount);
  // The frame's coins as one grant of pendingCoins × ability 11 (an amount below 1 grants nothing);
  // pendingCoins is 0 afterwards. Without a player the factor is 1.
  void CollectPendingCoins();
  // The quit confirmation of the core UI, when there is one.
  void ShowQuitPanel();
  void InitManagers();
  void OnTutorialStepChanged();

  // The fever bar and the bonus boxes through their interfaces; null when none is plugged in.
  IFeverController* GetFeverController() const;
  IBonusController* GetBonusController() const;
  // The follow camera held in FollowCam; null when none is there.
  game::FollowCam* GetFollowCam() const;
  // The fever bar itself (the mine's FeverController); null when another one or none is plugged in.
  game::FeverController* GetFeverBar() const;
  // What the last save on pause or quit gave; none before the first.
  const std::optional<eng::StorageResult>& LastSave() const { return last_save_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void VisitRefs(eng::RefVisitor& v) override;

  SceneKind sceneNow = SceneKind::LOGIN;
  eng::Ref<eng::Component> FollowCam;
  eng::Ref<game::PlayerController> Player;
  std::unique_ptr<game::AttendanceCalendar> Attendance_Month;
  std::unique_ptr<game::AttendanceCalendar> Attendance_New;
  std::unique_ptr<game::SupplyItemManager> SupplyItemManager;
  std::unique_ptr<IShopDataManager> ShopDataManager;
  std::unique_ptr<IMineController> MineController;
  eng::Ref<eng::Component> BonusController;
  // The fever bar writes itself here when it is made.
  eng::Ref<eng::Component> FeverController;
  std::unique_ptr<game::TutorialManager> TutorialManager;
  // The guide-quest list the tutorial builds at start: the game's whole list. Set before the first
  // frame to build another one (empty: no quest, so every feature is open).
  std::function<void(game::TutorialManager&)> questCatalogue;
  std::unique_ptr<game::InfiniteMineManager> InfiniteMineManager;
  std::unique_ptr<game::GoldenTempleManager> GoldenTempleManager;
  std::unique_ptr<game::BlockManager> BlockManager;
  std::unique_ptr<game::BossManager> BossManager;
  std::unique_ptr<AdsTimer> adsTimer;
  std::optional<eng::ColorGradient> damageTextColor_normal;
  std::optional<eng::ColorGradient> damageTextColor_critical;
  std::optional<eng::ColorGradient> damageTextColor_transcendence;
  std::optional<eng::ColorGradient> damageTextColor_critical3;
  std::optional<eng::ColorGradient> gradeColor_Z;
  std::optional<eng::ColorGradient> gradeColor_X;
  std::optional<eng::ColorGradient> gradeColor_U;
  std::optional<eng::ColorGradient> gradeColor_L;
  std::optional<eng::ColorGradient> gradeColor_R;
  std::optional<eng::ColorGradient> gradeColor_S;
  std::optional<eng::ColorGradient> gradeColor_A;
  std::optional<eng::ColorGradient> gradeColor_B;
  std::optional<eng::ColorGradient> gradeColor_C;
  std::optional<eng::ColorGradient> gradeColor_D;
  std::array<eng::Ref<eng::SceneObject>, kWorldCount> Worlds;
  eng::Ref<game::Skills> Skills;
  double pendingCoins = 0;

 private:
  std::optional<eng::StorageResult> last_save_;
  bool created_ = false;
  bool started_ = false;
  // The plugged-in controllers' typed views, cast once per target.
  CastCache<IFeverController> fever_view_;
  CastCache<game::FeverController> fever_bar_view_;
  CastCache<game::FollowCam> follow_cam_view_;
  CastCache<IBonusController> bonus_view_;
};

}  // namespace game
