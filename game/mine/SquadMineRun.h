#pragma once
// Starts the normal mine in the scene it sits in, for the squad: the mine and the squad reset (with
// damage blocked meanwhile), the normal mine's
// ore mixes, the tiles laid from the squad's depth (each cleared tile digs the squad on), unless the
// floor's bottom is reached; and the fever bar shown with its gauge back at level 0.
#include <memory>

#include "engine/scene/Component.h"
#include "game/data/items/MineKind.h"

namespace game {

class SquadMineRun : public eng::Component {
  ENG_COMPONENT(SquadMineRun)

 public:
  SquadMineRun() = default;
  SquadMineRun(const SquadMineRun& other) : eng::Component(other) {}

  void Start() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<NormalMine> mine_kind_;
};

}  // namespace game
