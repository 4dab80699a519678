#pragma once
// The common base of the controllers of the login scene and the run scenes, one per scene. At
// creation it records its scene kind with the game manager, follows the wallet's item notices (every
// item code) and the clock's once-a-second notice, runs the mode's set-up, starts the scene's music
// (none for -1) and raises onSceneChange; when disabled it leaves both notices. It offers the modes
// ResetMine (a clean world and squad for a new run) and DelayStart (the squad held and damage blocked
// through the 3-2-1 countdown).
#include <cstdint>

#include "engine/event/Callback.h"
#include "engine/event/Connection.h"
#include "engine/scene/Component.h"
#include "game/core/ActionList.h"
#include "game/data/core/SceneKind.h"
#include "game/data/items/ItemChange.h"

namespace game {

class FollowCam;
class GameManager;
class MineController;
class PlayerController;
class UI_Controller;
class UI_Manager;
class UI_Resource;
class UI_StartCount;
class UI_Town;

class SceneController : public eng::Component {
 public:
  static constexpr int32_t kNoBgm = -1;

  // Raised each time a scene controller has finished its set-up.
  static ActionList& onSceneChange();

  virtual void OnEventItem(ItemChange /*notice*/) {}
  virtual SceneKind GetSceneKind() const = 0;
  virtual void OnEventTimeSec() {}
  virtual void SetupScene() {}
  virtual int32_t GetBgmId() const = 0;

  // Clears the world and the squad for a new run, with damage blocked meanwhile.
  void ResetMine();
  // Holds the squad and blocks damage through the countdown; then releases both and runs onStart.
  void DelayStart(eng::Action onStart = nullptr);

  void Awake() override;
  void OnDisable() override;

 protected:
  static GameManager* Game();
  static PlayerController* Player();
  static FollowCam* Camera();
  static MineController* Mine();
  static UI_Manager* Ui();
  static UI_Controller* Controller();
  static UI_Town* Town();
  static UI_Resource* Resource();
  static UI_StartCount* StartCount();

 private:
  eng::Subscriptions listening_;  // from Awake to the first disable
};

}  // namespace game
