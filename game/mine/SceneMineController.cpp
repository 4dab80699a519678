/*
 * Sets up a visit to the normal mine: clean world, panels, tiles, camera, fever bar and finally
 * the squad. The squad's MoveAmountController ties the run together: each cleared tile advances it
 * through AddMoveAmount, and the mine reads its metres back to fill the next tile.
 */
#include "game/mine/SceneMineController.h"

#include "game/combat/MovingController.h"
#include "game/combat/PlayerController.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/data/core/GameConfig.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/MineKind.h"
#include "game/data/mine/RecordManager.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/managers/GameManager.h"
#include "game/mine/FeverController.h"
#include "game/mine/FollowCam.h"
#include "game/mine/MineController.h"
#include "game/mine/World_Mine.h"
#include "game/ui/UI_Manager.h"

namespace game {

namespace {
// One normal-mine layout shared by every visit.
struct NormalMineLayout {
  // MineController keeps a plain pointer to this layout, so it must outlive the scene controller.
  NormalMine mine;
};

std::vector<eng::SceneObject*> WorldRoots(GameManager& manager) {
  std::vector<eng::SceneObject*> roots;
  // Empty entries are kept, so positions still match World_Mine::kIndex.
  for (auto& root : manager.Worlds) roots.push_back(root.Get());
  return roots;
}
}  // namespace

void SceneMineController::SetupScene() {
  // Comes first because StartMine relies on an empty queue and a rewound row, and because it hides
  // the fever bar and stops the recording that are turned on again below.
  ResetMine();
  if (UI_Manager* ui = Ui()) ui->CloseAll();
  if (UI_Resource* resource = Resource()) resource->gameObject().SetActive(true);
  if (UI_Controller* controller = Controller()) {
    controller->gameObject().SetActive(true);
    controller->SetGoHome(nullptr);
  }
  if (UI_Town* town = Town()) town->gameObject().SetActive(true);
  GameManager* manager = Game();
  if (manager) NumberFormat::ShowOnly(WorldRoots(*manager), World_Mine::kIndex);
  PlayerController* player = Player();
  MovingController* moving = player ? player->MovingController.Get() : nullptr;
  if (MineController* mine = Mine()) {
    mine->mineDefinition = &Singleton<NormalMineLayout>::Instance().mine;
    // On a completed floor StartMine is skipped, so the tiles stay hidden after the reset and
    // there is no current tile.
    if (moving && !moving->MoveAmountController.IsFloorComplete()) {
      // The mine keeps both callbacks after this method returns, so they hold a Ref and check it
      // on each call.
      eng::Ref<MovingController> walker = moving;
      mine->StartMine(eng::Action([walker] {
                        if (MovingController* m = walker.Get()) m->AddMoveAmount();
                      }),
                      [walker] {
                        const MovingController* m = walker.Get();
                        return m ? m->MoveAmountController.GetMetres() : 0;
                      });
    }
  }
  if (FollowCam* camera = Camera()) {
    camera->gameObject().SetActive(true);
    camera->SetCamSize(GameConfig::Get().cameraSize);
  }
  if (manager && manager->TutorialManager && manager->TutorialManager->IsStepDone(kFeverStep))
    if (auto* fever = dynamic_cast<FeverController*>(manager->FeverController.Get())) {
      fever->gameObject().SetActive(true);
      fever->levelFever->Reset();
    }
  if (player) {
    // Recording and movement start last, once the mine and camera are ready; this mode uses no
    // countdown.
    if (player->Record) player->Record->isCounting = true;
    player->IsStop = false;
  }
}

}  // namespace game
