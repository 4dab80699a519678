#pragma once
// The supply plane ("보급선"): once the guide has reached its step 57, a plane crosses the mine every 180
// to 229 game seconds. A tap on it opens the bonus box with a reward drawn at random (1000 diamonds,
// 3 timers or 50 weapon boxes); with the automatic-bonus product owned no plane flies and each due
// reward goes to the automatic bonus store instead. Only the scene "Mine" shows the plane, and never
// while the forced tutorial box is up: a due launch waits for both.
//
// The component sits on the plane's own object, which is shown only while it flies; the collider of
// that object, on its own layer, takes the taps. The cycle: a reward taken (onGetBonuse) starts the
// next wait; so does a plane that flies out or is hidden with its scene, unless the bonus box is open
// (during guide step 57 a plane that flew out comes back at once). Nothing of it is saved.
#include <cstdint>

#include "engine/event/Connection.h"
#include "engine/scene/Component.h"
#include "game/core/ActionList.h"
#include "game/mine/IMineScene.h"

namespace game {

class BonusController : public eng::Component, public IBonusController {
  ENG_COMPONENT(BonusController)

 public:
  static constexpr int32_t kGuideStep = 57;
  // The guide step's state while it runs.
  static constexpr int32_t kGuideRunning = 2;
  // The wait between planes: whole seconds from 180 up to but not including 230.
  static constexpr int32_t kMinWaitSeconds = 180;
  static constexpr int32_t kMaxWaitSeconds = 230;
  static constexpr float kStartX = -10;
  // Where a plane starts that the guide has not introduced yet.
  static constexpr float kStartXEarly = -19;
  static constexpr float kStartY = 8;
  static constexpr float kStartZ = -50;
  static constexpr float kMinBob = 2.0f;
  static constexpr float kMaxBob = 3.5f;
  // A plane this far from the middle has left the screen.
  static constexpr float kLeaveX = 20;
  static constexpr float kTouchDistance = 200;
  static constexpr const char* kAutoBonusProduct = "auto_bonus";
  static constexpr const char* kBonusScene = "Mine";
  static constexpr const char* kWaitRoutine = "BonusController.WaitAndActivate";
  // The rewards: item code and amount.
  static constexpr int32_t kDiamondCode = 3;
  static constexpr int32_t kDiamondAmount = 1000;
  static constexpr int32_t kTimerCode = 8;
  static constexpr int32_t kTimerAmount = 3;
  static constexpr int32_t kWeaponBoxCode = 4;
  static constexpr int32_t kWeaponBoxAmount = 50;

  // Horizontal and vertical speed in units per second; the vertical speed bobs between ±speedYLimit.
  float speedX = 1;
  float speedY = 0;
  float speedYLimit = kMinBob;
  bool isRising = true;

  // Raised when a plane's reward has been taken or stored automatically; one per world.
  static ActionList& onGetBonuse();

  // Once, after the tutorial manager is set up: follows the rewards and the guide's progress.
  void Init() override;
  // Launches the plane now, or defers the launch (forced tutorial box, another scene); does nothing
  // while a plane flies; with the automatic-bonus product it draws the reward without a plane.
  void ActiveBonus() override;
  // One pending wait of 180..229 game seconds; a new one replaces it.
  void ScheduleNext() override;
  // Draws the reward, offers it on the bonus box (which stores it when the product is owned) and
  // hides the plane.
  void OpenReward();
  bool IsShown() const;
  // The automatic-bonus product is owned.
  static bool IsAutoBonus();

  void Update() override;
  void OnDisable() override;

 private:
  void OnGuideProgress();
  void StopWatchingTutorial();
  void RetryWhenUnforced();
  void StopRetry();
  void CheckTouch();
  void Move(float dt);
  void ActiveBonusAfterFrame();
  eng::Subscriptions guide_;  // until the guide step is reached
  eng::Subscriptions retry_;  // while a forced guide holds the ship back
};

}  // namespace game
