#pragma once
// The floor list: one slot for each of the 70 mine floors with the player's record on it. Picking an
// open floor other than the one being played and confirming ends the run with its settlement (three
// times the reward when advertisements are removed) and starts the next run on the picked floor.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "game/ui/floor/Slot_Floor.h"

namespace game {

class UI_Floor : public eng::Component {
  ENG_COMPONENT(UI_Floor)

 public:
  static constexpr int32_t kFloorCount = 70;
  static constexpr const char* kPlayingNotice = "현재 진행 중인 층입니다";
  static constexpr const char* kMoveText =
      "정산 후 {0}층 으로 이동합니다\n광고제거 구매시 3배 보상이 자동 적용됩니다";

  eng::Ref<eng::SceneObject> trGridSlot;
  std::vector<eng::Ref<Slot_Floor>> slots;
  eng::Ref<eng::Button> btnMove;
  eng::Ref<eng::SceneObject> Btn_Menu;
  int32_t selectedFloor = 1;

  // An open floor other than the one being played becomes the picked floor.
  void SelectFloor(int32_t floor);
  void OnClickMove();
  void MoveFloor();

  void Awake() override;
  void OnEnable() override;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::trGridSlot, &Self::slots, &Self::btnMove, &Self::Btn_Menu, &Self::selectedFloor);
  }

 private:
  static int32_t CurrentFloor();
};

}  // namespace game
