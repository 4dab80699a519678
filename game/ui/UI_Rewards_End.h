#pragma once
// The end-of-run settlement store: a reborn from the bottom of a floor (deeper than 9,999 m) is not
// paid at once but stored here, with a diamond bonus, up to 20 settlements. The panel shows how many
// wait and what they hold, and pays everything once, or three times after a rewarded video. The menu
// button that leads here is shown while anything is stored. Saved under keys 23 (the amounts) and 24
// (the count).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/task/Task.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/save/ISaveFile.h"
#include "game/ui/widgets/JUI_SlotDisplay.h"

namespace game {

class UI_Rewards_End : public eng::Component, public ISaveFile {
  ENG_COMPONENT(UI_Rewards_End)

 public:
  static constexpr int32_t kMaxSettleCount = 20;
  static constexpr float kCloseSeconds = 0.8f;
  static constexpr const char* kTripledReport = "광고_자동정산3배";

  UI_Rewards_End() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::animOut, &Self::slot_Items, &Self::text_Amount, &Self::slider_Amount, &Self::btnReward,
      &Self::btnReward_Ads, &Self::Btn_Menu, &Self::amounts, &Self::settleCount);
  }

  std::vector<eng::Ref<eng::TweenAnimation>> animOut;
  std::vector<eng::Ref<Slot_Item>> slot_Items;
  eng::Ref<eng::TextBase> text_Amount;
  eng::Ref<eng::Slider> slider_Amount;
  eng::Ref<eng::Button> btnReward;
  eng::Ref<eng::Button> btnReward_Ads;
  eng::Ref<eng::SceneObject> Btn_Menu;
  // Item code and amount, in the order the codes were first added.
  std::vector<std::pair<int32_t, double>> amounts;
  int32_t settleCount = 0;

  // One settlement of a reborn at the bottom of `floor`; refused (nothing changes) at 20 stored.
  void AddItems(int32_t floor);
  void AddAmount(int32_t code, double amount);
  void UpdateUI();
  void OnClickReward();
  // Both buttons stop responding while the video is asked for; its one answer pays.
  void OnClickRewardAds();
  // An answer after the store was claimed is ignored.
  void OnRewardAdsResult(bool watched);
  void GetReward(bool tripled);
  void ClosePanel();
  void PlayOutBackwards(eng::TweenAnimation& animation);

  void SaveData() override;
  void LoadData() override;
  std::string ToString() const override { return "UI_Rewards_End"; }

  void Awake() override;
  void OnEnable() override;

 private:
  eng::Task<> CloseAfterDelay();
  void SetButtonsInteractable(bool on);
  void ShowMenuButton(bool on);
};

}  // namespace game
