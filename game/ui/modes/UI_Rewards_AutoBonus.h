#pragma once
// The automatic bonus store: with the automatic-bonus product owned, every supply plane's reward is
// added here instead of being offered, and the next plane's wait starts at once. It keeps the amounts
// by item code (in first-insertion order), shows them in three slots (weapon boxes, timers, diamonds),
// shows its menu button while anything is kept, and pays everything out at the press of its button.
// Saved under key 22 as "{4_150,8_9,3_1000}"; loading stops at the first entry that does not read or
// repeats a code, keeping those before it.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/TaskScheduler.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "game/data/save/ISaveFile.h"
#include "game/ui/widgets/JUI_SlotDisplay.h"

namespace game {

class UI_Rewards_AutoBonus : public eng::Component, public ISaveFile {
  ENG_COMPONENT(UI_Rewards_AutoBonus)

 public:
  static constexpr int32_t kSaveKey = 22;
  static constexpr float kCloseSeconds = 0.8f;

  UI_Rewards_AutoBonus() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::animOut, &Self::slot_Items, &Self::btnReward, &Self::Btn_Menu, &Self::itemOrder, &Self::amounts);
  }

  std::vector<eng::Ref<eng::TweenAnimation>> animOut;
  std::vector<eng::Ref<Slot_Item>> slot_Items;
  eng::Ref<eng::Button> btnReward;
  eng::Ref<eng::SceneObject> Btn_Menu;
  std::array<int32_t, 3> itemOrder = {4, 8, 3};
  std::vector<std::pair<int32_t, int32_t>> amounts;

  // Adds to the code's amount (capped at the largest int), shows the menu button, redraws when shown
  // and raises the plane's reward event.
  void AddItem(int32_t code, int32_t amount);
  // The amount kept of a code; 0 for none.
  int32_t GetAmount(int32_t code) const;
  void UpdateUI();
  void OnClickReward();
  void GetReward();
  void Close();

  void SaveData() override;
  void LoadData() override;
  std::string ToString() const override { return "UI_Rewards_AutoBonus"; }

  void Awake() override;
  void OnEnable() override;

 private:
  void ShowMenuButton(bool shown);
  void Hide();

  eng::TaskHandle hide_;
};

}  // namespace game
