/*
 * Sets up the normal mine for the squad on Start and withdraws its ore definition on OnDestroy.
 * The mine controller borrows a raw pointer to the NormalMine owned here, while the callbacks
 * given to StartMine hold the squad's mover through a Ref that they check on each call.
 */
#include "game/mine/SquadMineRun.h"

#include "game/combat/JHit.h"
#include "game/combat/MovingController.h"
#include "game/combat/PlayerController.h"
#include "game/data/mine/MineController.h"
#include "game/managers/GameManager.h"
#include "game/mine/FeverController.h"

namespace game {

void SquadMineRun::Start() {
  GameManager* manager = GameManager::Find();
  auto* mine = manager ? dynamic_cast<MineController*>(manager->MineController.get()) : nullptr;
  if (!mine) return;
  PlayerController* player = manager->Player.Get();
  // The run starts clean: no damage while the mine and the squad are reset.
  JHit::SetBlockDamage(true);
  mine->Reset();
  if (player) player->ResetPlayer();
  JHit::SetBlockDamage(false);
  mine_kind_ = std::make_unique<NormalMine>();
  // mine_kind_ keeps ownership, so it must stay alive for as long as the controller points at it.
  mine->mineDefinition = mine_kind_.get();
  MovingController* moving = player ? player->MovingController.Get() : nullptr;
  if (moving && !moving->MoveAmountController.IsFloorComplete()) {
    eng::Ref<MovingController> walker = moving;
    mine->StartMine(eng::Action(eng::CallbackKey{},
                                [walker] {
                                  if (MovingController* m = walker.Get()) m->AddMoveAmount();
                                }),
                    [walker] {
                      const MovingController* m = walker.Get();
                      // With the mover gone, the depth reads as 0 metres.
                      return m ? m->MoveAmountController.GetMetres() : 0;
                    });
  }
  if (auto* fever = dynamic_cast<FeverController*>(manager->FeverController.Get())) {
    fever->levelFever->Reset();
    fever->gameObject().SetActive(true);
  }
}

void SquadMineRun::OnDestroy() {
  GameManager* manager = GameManager::Find();
  auto* mine = manager ? dynamic_cast<MineController*>(manager->MineController.get()) : nullptr;
  // Cleared only while it still points at this component's definition, so one set since by another
  // run is left in place.
  if (mine && mine->mineDefinition == mine_kind_.get()) mine->mineDefinition = nullptr;
}

}  // namespace game
