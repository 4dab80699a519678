#pragma once
// One row of the unit upgrade screen: a squad character with its unit cell, damage per second and
// the level of the selected side (the soul level paid in soul stones, or the coin level paid in
// coins), the price of the next purchase and the level's attack bonus. Its hold button buys one, ten
// or up to the next multiple of 20 levels per event. The side and the mode are the screen's, read
// through the two functions given to Init.
#include <cstdint>
#include <functional>

#include "engine/event/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/items/ItemAmount.h"

namespace game {

class Character;
class JBtnPressed_Steady;
class JUI_SlotDisplay;
class Slot_Unit;

class Slot_Unit_Upgrade : public eng::Component {
  ENG_COMPONENT(Slot_Unit_Upgrade)

 public:
  static constexpr int32_t kTopLevel = 10000;
  static constexpr const char* kMaxText = "최대 레벨";

  Slot_Unit_Upgrade() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::slot_Unit, &Self::Text_Level, &Self::Text_DPS, &Self::btnLevelUP, &Self::imageBtn,
      &Self::sliderLevelUp, &Self::textCostUP, &Self::textUpLevel, &Self::iconCost, &Self::slider,
      &Self::text_Slider);
  }

  eng::Ref<Slot_Unit> slot_Unit;
  eng::Ref<eng::TextBase> Text_Level;
  eng::Ref<eng::TextBase> Text_DPS;
  eng::Ref<JBtnPressed_Steady> btnLevelUP;
  eng::Ref<eng::Image> imageBtn;
  eng::Ref<eng::Slider> sliderLevelUp;
  eng::Ref<eng::TextBase> textCostUP;
  eng::Ref<eng::TextBase> textUpLevel;
  eng::Ref<eng::Image> iconCost;
  eng::Ref<eng::Slider> slider;
  eng::Ref<eng::TextBase> text_Slider;
  // Not owned.
  Character* character = nullptr;
  eng::Callback<Character*> onClick;
  std::function<bool()> isSoulMode;
  std::function<int32_t()> levelUpMode;

  void Init(Character* value, eng::Callback<Character*> on_click, std::function<bool()> soul_mode,
            std::function<int32_t()> mode);
  void UpdateUI();
  void UpdateCoin();
  void UpdateSoul();
  int32_t LevelUpCount(int32_t level) const;
  void ShowCost(int32_t level, int32_t n, const ItemAmount& price);
  void BuyUnitLevels(int32_t n);
  void BuyCoinLevels(int32_t n);
  ItemAmount UnitLevelPrice(int32_t n) const;
  ItemAmount CoinLevelPrice(int32_t n) const;
  void ShowAttackBonus(int32_t level);
  void OnLevelUpPressed();
  void OnUnitClicked(JUI_SlotDisplay* slot);
  // Σ cost(from + i) for i = 0 … n − 1 of the coin and soul level curves.
  static double CoinLevelSum(int32_t from, int32_t n);
  static double UnitLevelSum(int32_t from, int32_t n);

  void Awake() override;

 private:
  bool SoulSide() const { return isSoulMode && isSoulMode(); }
};

}  // namespace game
