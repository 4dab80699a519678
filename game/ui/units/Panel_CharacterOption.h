#pragma once
// The ability options of one squad character: its five option lines (locked, open or not yet open),
// the account's ability level with its experience bar and the grade chances of that level, the two
// costs of a re-roll and the button that pays them, re-rolls every unlocked line and trains the
// ability level with the soul stones spent.
//
// Costs by the open lines and how many are locked (soul stones; coins are 100 times as many): none
// when every line is locked (or there is none); 3 lines: 15 + 5 × locked; 4 lines: 20, 30, 50, 70;
// 5 lines: 25, 40, 75, 140, 190; otherwise 5 × lines.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/event/Connection.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/items/ItemAmount.h"
#include "game/shop/GradeRatePackage.h"
#include "game/ui/units/Slot_CharacterOption.h"

namespace game {

class Character;
class CharacterOptionLevel;

class Panel_CharacterOption : public eng::Component {
  ENG_COMPONENT(Panel_CharacterOption)

 public:
  static constexpr const char* kLevelText = "어빌리티 레벨 ";
  static constexpr const char* kMaxLevelText = "MaxLevel";
  static constexpr int32_t kCoinsPerSoul = 100;

  eng::Ref<eng::Slider> sliderLevel;
  eng::Ref<eng::TextBase> textSlider;
  eng::Ref<eng::TextBase> textLevel;
  eng::Ref<GradeRatePackage> gradeRate;
  std::vector<eng::Ref<Slot_CharacterOption>> slot_Options;
  eng::Ref<eng::TextBase> textCost_Soul;
  eng::Ref<eng::TextBase> textCost_Dice;
  eng::Ref<eng::Button> btnChangeOption;
  ItemAmount soulCost = ItemAmount::None;
  ItemAmount coinCost = ItemAmount::None;
  Character* character = nullptr;

  static int32_t SoulCost(int32_t lines, int32_t locked);

  // Nothing for none; otherwise shows the panel for the character and follows its lines.
  void OpenPanel(Character* value);
  void UpdateUI();
  void UpdateCost();
  void UpdateLevel();
  void ToggleLineLock(int index);
  void ChangeOptions();

  void Awake() override;
  void OnDisable() override;
  void VisitRefs(eng::RefVisitor& v) override {
    v(sliderLevel);
    v(textSlider);
    v(textLevel);
    v(gradeRate);
    for (auto& slot : slot_Options) v(slot);
    v(textCost_Soul);
    v(textCost_Dice);
    v(btnChangeOption);
  }

 private:
  // The account's ability level: that of the player's squad, else the one the character rolls with.
  const CharacterOptionLevel* Level() const;
  void Follow(bool on);
  void OnSlotPressed(int index);
  eng::Subscriptions options_;  // the shown character's option lines
};

}  // namespace game
