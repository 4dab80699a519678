/*
 * Shows one character's option lines and sells re-rolls of them. OpenPanel subscribes UpdateUI to
 * the character's line changes; UpdateUI redraws the lines and ends in UpdateCost, which stores
 * the price and enables the button. ChangeOptions takes that stored price from the wallet, rolls,
 * and turns the souls spent into ability experience.
 */
#include "game/ui/units/Panel_CharacterOption.h"

#include "engine/text/Format.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/units/Character.h"
#include "game/data/units/CharacterManager.h"
#include "game/data/units/CharacterOptionLevel.h"
#include "game/ui/units/UnitScreenLinks.h"

namespace game {

// Equal counts return first, so the tables need no entry for a fully locked set. With 4 lines and
// 2 locked the result is 50 souls, which UpdateCost turns into 5000 coins.
int32_t Panel_CharacterOption::SoulCost(int32_t lines, int32_t locked) {
  if (lines == locked) return 0;
  switch (lines) {
    case 3:
      return locked * 5 + 15;
    case 4: {
      constexpr int32_t kCosts[] = {20, 30, 50, 70};
      return locked >= 0 && locked < 4 ? kCosts[locked] : 20;
    }
    case 5: {
      constexpr int32_t kCosts[] = {25, 40, 75, 140, 190};
      return locked >= 0 && locked < 5 ? kCosts[locked] : 25;
    }
    default:
      // Here the locked count has no effect: 2 lines cost 10 souls with one locked or none.
      return lines * 5;
  }
}

void Panel_CharacterOption::Awake() {
  if (btnChangeOption)
    btnChangeOption->onClick.AddListener(eng::Bind<&Panel_CharacterOption::ChangeOptions>(this));
  for (auto& slot : slot_Options) {
    if (!slot || !slot->btnSlot) continue;
    // The index is captured by value, so the handler does not go back to the slot for it when
    // pressed.
    const int index = slot->LineIndex();
    slot->btnSlot->onClick.AddListener(eng::Action(
        eng::CallbackKey{this, slot.Get()}, [this, index] { OnSlotPressed(index); },
        eng::CallbackOwner::Of(this)));
  }
}

void Panel_CharacterOption::OnSlotPressed(int index) { ToggleLineLock(index); }

void Panel_CharacterOption::OnDisable() { Follow(false); }

void Panel_CharacterOption::Follow(bool on) {
  // Before the first OpenPanel there is no character and nothing was subscribed, so OnDisable may
  // come here early.
  if (!character) return;
  if (on)
    options_ += character->options.changed.Subscribe(eng::Bind<&Panel_CharacterOption::UpdateUI>(this));
  else
    options_.Clear();
}

void Panel_CharacterOption::OpenPanel(Character* value) {
  if (!value) return;
  // Ends the earlier subscription before the character changes; otherwise the former character's
  // lines would go on refreshing this panel, and reopening for the same one would subscribe twice.
  Follow(false);
  gameObject().SetActive(true);
  character = value;
  Follow(true);
  UpdateUI();
  UpdateLevel();
}

const CharacterOptionLevel* Panel_CharacterOption::Level() const {
  if (CharacterManager* characters = UnitScreenLinks::Characters()) return &characters->abilityLevel;
  return character ? character->optionLevel() : nullptr;
}

void Panel_CharacterOption::UpdateUI() {
  if (!character) return;
  for (std::size_t i = 0; i < slot_Options.size(); ++i)
    if (slot_Options[i]) slot_Options[i]->SetSlot(character->options.GetLine(static_cast<int32_t>(i)));
  UpdateCost();
}

void Panel_CharacterOption::UpdateCost() {
  int32_t lines = 0;
  int32_t locked = 0;
  if (character) {
    for (std::size_t i = 0; i < slot_Options.size(); ++i) {
      const CharacterOption* line = character->options.GetLine(static_cast<int32_t>(i));
      // Positions without a line count as neither open nor locked. The loop runs over the cells,
      // so the price covers the lines that have a cell.
      if (!line) continue;
      ++lines;
      if (line->IsLocked()) ++locked;
    }
  }
  const int32_t soul = SoulCost(lines, locked);
  soulCost = ItemAmount(ItemCodes::Soul, soul, false);
  coinCost = ItemAmount(ItemCodes::Coin, static_cast<double>(soul) * kCoinsPerSoul, false);
  if (textCost_Dice) textCost_Dice->SetText(NumberFormat::FormatCost(coinCost, true, true));
  if (textCost_Soul) textCost_Soul->SetText(NumberFormat::FormatCost(soulCost, true, true));
  if (btnChangeOption) {
    const InventoryManager& wallet = InventoryManager::Instance();
    // The counts are equal when every line is locked or none is open; there is then nothing to
    // re-roll, whatever the wallet holds.
    btnChangeOption->SetInteractable(lines != locked && wallet.HasEnough(coinCost) &&
                                     wallet.HasEnough(soulCost));
  }
}

void Panel_CharacterOption::ToggleLineLock(int index) {
  if (!character) return;
  CharacterOption* line = character->options.GetLine(index);
  // A lock that did change alters the locked count and with it the price, so the whole panel is
  // refreshed.
  if (line && line->ToggleLock()) UpdateUI();
}

void Panel_CharacterOption::ChangeOptions() {
  if (!character) return;
  // The balance may have changed since the last refresh, so the price and the button state are
  // worked out again before the button is consulted.
  UpdateCost();
  if (btnChangeOption && !btnChangeOption->interactable()) return;
  InventoryManager& wallet = InventoryManager::Instance();
  // The price is copied because UpdateCost overwrites these members whenever the lines report a
  // change, and the soul amount is needed again after the roll for the experience.
  const ItemAmount soul = soulCost;
  const ItemAmount coin = coinCost;
  if (!wallet.Use(soul)) return;
  if (!wallet.Use(coin)) return;
  character->options.Roll();
  if (CharacterManager* characters = UnitScreenLinks::Characters())
    characters->abilityLevel.AddExp(static_cast<int32_t>(soul.amount));
  // The subscription covers the option lines only, so the level display is refreshed by hand.
  UpdateLevel();
}

void Panel_CharacterOption::UpdateLevel() {
  const CharacterOptionLevel* level = Level();
  if (!level) return;
  const int32_t current = level->GetLevel();
  // Levels are stored from 0 and shown from 1: a stored 0 reads as 1.
  if (textLevel) textLevel->SetText(kLevelText + eng::ToText(current + 1));
  if (gradeRate) gradeRate->SetRate(level->GetGradeRates());
  // The top level has no next step to show; returning here also keeps RequiredExp from being
  // indexed with it.
  if (current >= CharacterOptionLevel::MaxLevel()) {
    if (textSlider) textSlider->SetText(kMaxLevelText);
    if (sliderLevel) sliderLevel->SetValue(1);
    return;
  }
  const int32_t step = CharacterOptionLevel::RequiredExp[current];
  if (textSlider) textSlider->SetText(eng::Format("{0} / {1}", level->GetExp(), step));
  // The bar takes a fraction: 30 experience on a step of 120 fills a quarter. The cast avoids
  // integer division.
  if (sliderLevel) sliderLevel->SetValue(static_cast<float>(level->GetExp()) / static_cast<float>(step));
}

}  // namespace game
