/*
 * Gives the timed modes their shared set-up steps and a single way to end a run. The ended flag is
 * what keeps the end from happening twice: FinishRun sets it, and callers use its result to decide
 * whether to go on.
 */
#include "game/mine/modes/ModeRunController.h"

#include <vector>

#include "engine/text/Format.h"
#include "game/combat/PlayerController.h"
#include "game/core/JSceneManager.h"
#include "game/data/core/GameConfig.h"
#include "game/data/format/NumberFormat.h"
#include "game/managers/GameManager.h"
#include "game/mine/FollowCam.h"
#include "game/ui/UI_Manager.h"

namespace game {

std::string ModeRunController::TimeText(float seconds) {
  // The fraction is dropped, so 75.9 seconds reads 1:15 and 0.9 reads 0:00.
  const int32_t whole = seconds > 0 ? static_cast<int32_t>(seconds) : 0;
  return eng::Format("{0}:{1:D2}", whole / 60, whole % 60);
}

void ModeRunController::ShowControlBar(eng::Action goHome, bool withResource, bool withTown) {
  // Everything is closed first, so the bars asked for must be activated after this call.
  if (UI_Manager* ui = Ui()) ui->CloseAll();
  if (withResource)
    if (UI_Resource* resource = Resource()) resource->gameObject().SetActive(true);
  if (UI_Controller* controller = Controller()) {
    controller->gameObject().SetActive(true);
    controller->SetGoHome(std::move(goHome));
  }
  if (withTown)
    if (UI_Town* town = Town()) town->gameObject().SetActive(true);
}

void ModeRunController::ShowWorld(int32_t index) {
  GameManager* manager = Game();
  if (!manager) return;
  std::vector<eng::SceneObject*> roots;
  // Empty slots are kept as null so that positions still match the indices of Worlds.
  for (auto& root : manager->Worlds) roots.push_back(root.Get());
  NumberFormat::ShowOnly(roots, index);
}

void ModeRunController::ShowCamera() {
  if (FollowCam* camera = Camera()) {
    camera->gameObject().SetActive(true);
    camera->SetCamSize(GameConfig::Get().cameraSize);
  }
}

bool ModeRunController::FinishRun() {
  if (ended) return false;
  // Set before the steps below, so a call arriving during them returns false.
  ended = true;
  if (PlayerController* player = Player()) player->IsStop = true;
  if (UI_Controller* controller = Controller()) controller->SetGoHome(nullptr);
  if (JSceneManager* scenes = JSceneManager::Instance()) scenes->LoadScene(kReturnScene);
  return true;
}

bool ModeRunController::IsSquadStopped() {
  const PlayerController* player = Player();
  // A missing player counts as stopped, which also holds the mode's clock.
  return !player || player->IsStop;
}

float ModeRunController::StepSeconds() { return world().Clock().fixedDeltaTime(); }

}  // namespace game
