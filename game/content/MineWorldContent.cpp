// The set-up scene's follow camera and world roots.
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/combat/PlayerController.h"
#include "game/content/Content.h"
#include "game/managers/GameManager.h"
#include "game/mine/BottomTile.h"
#include "game/mine/FollowCam.h"
#include "game/mine/World_Mine.h"

namespace game::content {

namespace {
constexpr float kCameraSize = 30;
// The rig looks down on the squad from behind.
constexpr float kCameraPitch = 30;

// All three cameras of the rig are made here, so they share one projection and one size and their
// pictures line up.
eng::Camera& AddCamera(eng::SceneObject& o) {
  auto& camera = o.AddComponent<eng::Camera>();
  camera.SetOrthographic(true);
  camera.SetOrthographicSize(kCameraSize);
  return camera;
}
}  // namespace

// Returns the rig still inactive, so its components can be wired up first; switching it on is left
// to the caller. The effect and text cameras are children of the rig and so take on its pitch and
// movement.
FollowCam& BuildFollowCam(eng::World& w, GameManager& manager) {
  eng::SceneObject& o = w.CreateObject("FollowCam");
  o.SetActive(false);
  w.DontDestroyOnLoad(&o);
  o.SetTag(std::string(eng::Camera::kMainTag));
  o.transform().SetRotation(eng::Quaternion::Euler(kCameraPitch, 0, 0));
  auto& rig = o.AddComponent<FollowCam>();
  rig.camera = &AddCamera(o);
  rig.effectCam = &AddCamera(w.CreateObject("EffectCam", &o));
  rig.textCam = &AddCamera(w.CreateObject("TextCam", &o));
  // With no player yet, the rig is built without a target.
  if (PlayerController* player = manager.Player.Get()) rig.SetPlayer(&player->gameObject());
  manager.FollowCam = &rig;
  // Comes after the player is set, so that the jump can already use it.
  rig.MoveCamImmediately();
  return rig;
}

void BuildWorlds(eng::World& w) {
  w.CreateObject("World_Town").AddComponent<World_Town>();
  eng::SceneObject& mine_root = w.CreateObject("World_Mine");
  auto& mine = mine_root.AddComponent<World_Mine>();
  mine.MapNormal = &w.CreateObject("MapNormal", &mine_root);
  mine.MapLarge = &w.CreateObject("MapLarge", &mine_root);
  // Two floor segments end to end under the squad's path.
  for (int i = 0; i < 2; ++i) {
    eng::SceneObject& floor = w.CreateObject("BottomTile_" + std::to_string(i), &mine_root);
    // With a segment length of L the two floors stand at z = 0 and z = L, so they meet without a
    // gap.
    floor.transform().SetPosition({0, -0.5f, static_cast<float>(i) * BottomTile::kSegmentLength});
    floor.AddComponent<BottomTile>();
  }
}

}  // namespace game::content
