#pragma once
// The rewards for time away from the game, as if the squad had kept hunting: one share per whole 10
// minutes away, at most 6 hours. A share holds weapon boxes by the highest cleared floor, and a third
// of the soul and gem stones a reborn at 10,000 m of the current floor pays; nothing before the first
// floor is cleared. The player takes the rewards once, or three times after an advertisement. Nothing
// of the panel is saved: rewards left on screen are lost.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/task/TaskScheduler.h"
#include "engine/time/TimeSpan.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/items/ItemAmount.h"
#include "game/ui/UiScreenLinks.h"
#include "game/ui/widgets/JUI_SlotDisplay.h"

namespace game {

class UI_Rewards_AutoHunt : public eng::Component, public IUiInit {
  ENG_COMPONENT(UI_Rewards_AutoHunt)

 public:
  static constexpr float kCloseSeconds = 0.8f;
  static constexpr int32_t kBoxesPerFloor = 40;

  UI_Rewards_AutoHunt() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::animOut, &Self::slot_Items, &Self::btnReward, &Self::btnReward_Ads, &Self::slider,
      &Self::text_slider, &Self::text_floor, &Self::maxMinutes);
  }

  std::vector<eng::Ref<eng::TweenAnimation>> animOut;
  std::vector<eng::Ref<Slot_Item>> slot_Items;
  eng::Ref<eng::Button> btnReward;
  eng::Ref<eng::Button> btnReward_Ads;
  eng::Ref<eng::Slider> slider;
  eng::Ref<eng::TextBase> text_slider;
  eng::Ref<eng::TextBase> text_floor;
  int32_t maxMinutes = 360;
  std::vector<ItemAmount> rewardItems;
  std::vector<ItemAmount> rewardItemsAds;

  // Follows the time manager's time away from now on.
  void Init() override;
  void OnTimeAway(eng::TimeSpan span);
  // Nothing for 9 minutes or less; otherwise the offer for the counted minutes, or the panel hidden
  // when there is nothing to offer.
  void ShowAwayRewards(int32_t minutes);
  // Weapon boxes, soul stones, gem stones for the shares, each line only when above 0.
  static std::vector<ItemAmount> GetRewardItems(int32_t floor, int32_t units, bool tripled);
  static int32_t BoxesPerTenMinutes(int32_t floor);
  static double SoulStonesPerTenMinutes(int32_t floor);
  static double GemStonesPerTenMinutes(int32_t floor);
  void UpdateUI(const std::vector<ItemAmount>& lines);
  void OnClickReward();
  void OnClickRewardAds();
  void OnRewardAdsResult(bool watched);
  // Pays the lines on offer once (tripled or not) and closes; nothing when none is on offer.
  void GetReward(bool tripled);
  void Close();

  void Awake() override;

 private:
  static int32_t HighestClearedFloor();
  void SetButtonsUsable(bool usable);
  void Hide();

  eng::TaskHandle hide_;
};

}  // namespace game
