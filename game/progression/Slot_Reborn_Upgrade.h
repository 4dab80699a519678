#pragma once
// One row of the reborn upgrade screen: a permanent reborn stat with its name, value, the value the
// next level adds, its level and the price of the next purchase. Its hold button buys one, ten or up
// to the next multiple of 20 levels per event. A row whose distance lock holds shows the lock and buys
// nothing.
#include <cstdint>
#include <functional>

#include "engine/event/Connection.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/items/ItemAmount.h"

namespace game {

class JBtnPressed_Steady;
class StatEntry;

class Slot_Reborn_Upgrade : public eng::Component {
  ENG_COMPONENT(Slot_Reborn_Upgrade)

 public:
  static constexpr const char* kMaxText = "최대 레벨 초과";
  static constexpr const char* kLockText = "채광 거리 {0}m 잠금 해제";
  static constexpr eng::Color lockedTint{1, 1, 1, 0.55f};

  Slot_Reborn_Upgrade() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::Text_Name, &Self::Text_Value, &Self::Text_AddValue, &Self::Text_Level, &Self::btnLevelUP,
      &Self::sliderLevelUp, &Self::imageBtn, &Self::imageCost, &Self::textCostUP, &Self::textUpLevel,
      &Self::panelLock, &Self::textLock);
  }

  eng::Ref<eng::TextBase> Text_Name;
  eng::Ref<eng::TextBase> Text_Value;
  eng::Ref<eng::TextBase> Text_AddValue;
  eng::Ref<eng::TextBase> Text_Level;
  eng::Ref<JBtnPressed_Steady> btnLevelUP;
  eng::Ref<eng::Slider> sliderLevelUp;
  eng::Ref<eng::Image> imageBtn;
  eng::Ref<eng::Image> imageCost;
  eng::Ref<eng::TextBase> textCostUP;
  eng::Ref<eng::TextBase> textUpLevel;
  eng::Ref<eng::SceneObject> panelLock;
  eng::Ref<eng::TextBase> textLock;
  // Not owned.
  StatEntry* stat = nullptr;
  std::function<int32_t()> levelUpMode;

  void SetStat(StatEntry* value);
  void UpdateUI();
  void UpdateButton();
  int32_t LevelUpCount(int32_t level) const;
  void ShowCost(int32_t level, int32_t n, const ItemAmount& price);
  void OnLevelUpPressed();
  void BuyStatLevels(int32_t n);
  void OnRecordForUnlock(int32_t record);
  void StopUnlockWatch();
  // The distance lock holds while the best depth is below the stat's unlock distance.
  bool IsLocked() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  void Watch(bool on);
  eng::Subscriptions record_;  // the best depth, until the slot unlocks
};

}  // namespace game
