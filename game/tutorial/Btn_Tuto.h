#pragma once
// The guide quests' free boxes: buttons that give the box a quest asks for without paying. The quests
// show, set up and hide them.
//
//   Btn_Tuto_SupplyBox: drawCount draws of supply box Type, without draw experience; the items are
//     added, shown on the box opening screen (no buy-again button), then actionBuy runs and the supply
//     items announce the change. A draw that finds no item is skipped (logged).
//   Btn_Tuto_UnitBox: Amount more units of Tartget, shown on the box opening screen, then the supply
//     items announce a change; nothing without a target.
#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace game {

class UnitItem;

class Btn_Tuto_SupplyBox : public eng::Component {
  ENG_COMPONENT(Btn_Tuto_SupplyBox)

 public:
  int32_t Type = 1;
  std::function<void()> actionBuy;
  int32_t drawCount = 30;

  void OnClickBuy();

  void Awake() override;
};

class Btn_Tuto_UnitBox : public eng::Component {
  ENG_COMPONENT(Btn_Tuto_UnitBox)

 public:
  UnitItem* Tartget = nullptr;
  int32_t Amount = 1;

  void OnClickGet();

  void Awake() override;
};

}  // namespace game
