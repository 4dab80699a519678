#pragma once
// A one-time offer: one rewarded advertisement for 100,000 diamonds, 100 timers and 100,000 soul
// stones. Closing it, with or without the reward, ends the offer for good: tutorial value 14 becomes 1.
// The back key asks before closing. Nothing in the game opens it by itself; OpenUI shows it.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "game/data/items/ItemAmount.h"
#include "game/ui/widgets/JUI_SlotDisplay.h"

namespace game {

class UI_FirstAds : public eng::Component {
  ENG_COMPONENT(UI_FirstAds)

 public:
  static constexpr int32_t kDoneValue = 14;
  static constexpr float kHideSeconds = 0.8f;
  static constexpr const char* kFailedNotice = "광고 시청에 실패하였습니다";
  static constexpr const char* kRewardedNotice = "광고 보상 아이템을 획득하였습니다";
  static constexpr const char* kCloseQuestion = "창을 닫으면 다시는 보상을 받을 수 없습니다";
  static constexpr const char* kReport = "광고_특별보상";

  UI_FirstAds();
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::animOut, &Self::slot_Items, &Self::btnReward, &Self::btnExit, &Self::btnClose,
      &Self::decoTextAdsFree, &Self::rewards);
  }

  std::vector<eng::Ref<eng::TweenAnimation>> animOut;
  std::vector<eng::Ref<Slot_Item>> slot_Items;
  eng::Ref<eng::Button> btnReward;
  eng::Ref<eng::Button> btnExit;
  eng::Ref<eng::Button> btnClose;
  eng::Ref<eng::SceneObject> decoTextAdsFree;
  std::array<ItemAmount, 3> rewards;

  // Shows the offer.
  void OpenUI();
  void OnClickReward();
  void OnAdResult(bool success);
  // Asks whether to give the offer up.
  void ConfirmClose();
  void CloseOffer();

  void Awake() override;
  void OnEnable() override;
  // Hidden any way at all, the back key no longer asks about it.
  void OnDisable() override;

 private:
  void SetButtonsUsable(bool usable);
};

}  // namespace game
