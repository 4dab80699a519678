#pragma once
// The bonus box: the offer of a tapped supply plane. It shows the reward on two buttons, taken once or
// three times after an advertisement (only the tripled one while advertisements are removed), and a
// button to the shop that sells the automatic-bonus product. With that product owned the panel never
// opens: the reward (tripled while advertisements are removed) goes to the automatic bonus store.
//
// One take per offer: both buttons stop taking while an advertisement plays (a failed one gives them
// back), and a take after the panel is hidden pays nothing. Hidden any other way than by a take, the
// offer is lost and the next plane's wait starts.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/items/ItemAmount.h"
#include "game/ui/UiScreenLinks.h"
#include "game/ui/modes/UI_Rewards_AutoBonus.h"

namespace game {

class UI_BonusBox : public eng::Component, public IBonusBoxScreen {
  ENG_COMPONENT(UI_BonusBox)

 public:
  static constexpr const char* kInfoFormat = "보급선이 도착했습니다\n{0} {1}개!";
  static constexpr const char* kTakenFormat = "보급선에서 {0} {1}개를 획득하였습니다";
  static constexpr const char* kOwnedNotice = "이미 구매완료된 상품입니다";
  static constexpr const char* kAdsReport = "광고_보급선 보상3배_";
  static constexpr const char* kShopPanel = "shop";
  static constexpr float kShopAlpha = 0.5f;

  eng::Ref<eng::Button> btnReward;
  eng::Ref<eng::Button> btnReward_Ads;
  eng::Ref<eng::Image> image_Reward;
  eng::Ref<eng::Image> image_Reward_Ads;
  eng::Ref<eng::TextBase> text_Reward;
  eng::Ref<eng::TextBase> text_Reward_Ads;
  eng::Ref<eng::TextBase> text_Info;
  eng::Ref<game::UI_Rewards_AutoBonus> UI_Rewards_AutoBonus;
  eng::Ref<eng::Button> btnShop;
  int32_t itemCode = 4;
  int32_t amount = 50;

  ISaveFile* RewardsAutoBonus() override { return UI_Rewards_AutoBonus.Get(); }

  void OpenBonus(int32_t code, int32_t amount);
  void UpdateUI();
  void OnClickReward();
  void OnClickRewardAds();
  void OnRewardAdsResult(bool watched);
  // Pays the offer times the multiplier, raises the plane's reward event and hides the panel; nothing
  // when no offer is open.
  void TakeReward(int32_t multiplier);
  // Inserts the reward and tells the player.
  static void GiveReward(const ItemAmount& itemAmount);
  void OnClickShop();
  // An offer is open (shown and not taken yet).
  bool HasOffer() const { return offered_; }

  void Awake() override;
  void OnDisable() override;
  void VisitRefs(eng::RefVisitor& v) override {
    v(btnReward);
    v(btnReward_Ads);
    v(image_Reward);
    v(image_Reward_Ads);
    v(text_Reward);
    v(text_Reward_Ads);
    v(text_Info);
    v(UI_Rewards_AutoBonus);
    v(btnShop);
  }

 private:
  void SetButtonsUsable(bool usable);

  bool offered_ = false;
};

}  // namespace game
