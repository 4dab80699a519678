#pragma once
// One button of the character level panel: it buys a fixed number of soul levels for one character
// (LevelUP_Amount; 0 or less means every level left up to 10000), one press per purchase, and shows
// the price or "최대 레벨 초과".
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/items/ItemAmount.h"

namespace game {

class Character;

class Btn_UnitUpgrade : public eng::Component {
  ENG_COMPONENT(Btn_UnitUpgrade)

 public:
  static constexpr int32_t kTopLevel = 10000;
  static constexpr const char* kMaxText = "최대 레벨 초과";

  eng::Ref<eng::Button> btn;
  int32_t LevelUP_Amount = -1;
  eng::Ref<eng::TextBase> textCost;
  // Not owned.
  Character* character = nullptr;

  void SetCharacter(Character* value);
  void UpdateUI();
  int32_t LevelsLeft() const;
  int32_t LevelsToBuy() const;
  ItemAmount Price(int32_t n) const;
  void Refresh();
  void OnClickLevelUp();

  void Awake() override;
  void VisitRefs(eng::RefVisitor& v) override {
    v(btn);
    v(textCost);
  }
};

}  // namespace game
