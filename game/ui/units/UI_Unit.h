#pragma once
// The mercenary ("용병") screen of the town: the owned-unit list, the squad's positions and the weapon
// enhancement panel, with two buttons: auto-equip puts the strongest owned units on positions 1 to 8,
// and combine-all merges every kind owned five times or more into the next level, cascading upwards
// within one pass. It also answers the guide steps that point at those buttons: can anything be
// combined, and would auto-equip change anything.
//
// Units are ranked by the base damage of their grade and level (higher first, then the higher grade):
// S3, S2, S1, A3, S0, A2, B3, A1, B2, C3, A0, B1, C2, D3, B0, C1, D2, C0, D1, D0; within one entry the
// weapon types count in the unit manager's order.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/ui/units/Panel_Unit_List.h"

namespace game {

class Character;
class Panel_Unit_Equiped;
class UnitItem;

class UI_Unit : public eng::Component {
  ENG_COMPONENT(UI_Unit)

 public:
  static constexpr const char* kNothingToEquip = "교체할 용병이 없습니다";
  static constexpr const char* kNothingToCombine = "승급 가능한 용병이 없습니다";

  struct RankEntry {
    double baseDamage;
    int32_t grade;
    int32_t tier;
  };

  eng::Ref<game::Panel_Unit_Equiped> Panel_Unit_Equiped;
  eng::Ref<game::Panel_Unit_List> Panel_Unit_List;
  // Laid out by the screen, driven by its own buttons.
  eng::Ref<eng::Component> Panel_WeaponEnhance;
  eng::Ref<eng::Button> btnAutoEquip;
  eng::Ref<eng::Button> btnCombineAll;
  eng::Ref<eng::Button> btnWeaponEnhance;
  eng::Ref<eng::SceneObject> Panel_TutoSwitch;
  std::vector<RankEntry> unitRanking;

  bool IsCanCombine(const UnitItem* unit) const;
  bool IsCanCombine() const;
  bool IsCanChangeUnit(const Character* character);
  bool IsCanChangeUnit();
  void AutoEquip();
  void CombineAll();

  // The ranking, built once.
  const std::vector<RankEntry>& BuildUnitRanking();
  // The owned unit of the best ranking entry; null when nothing is owned.
  UnitItem* FindBestOwnedUnit();
  // The better-unit test, then the change; true when the character changed.
  bool ChangeToBestUnit(Character* character);
  // Combines the unit into its next level as often as its amount allows; the number made.
  int32_t CombineAllOf(UnitItem* unit);

  void Awake() override;
  void VisitRefs(eng::RefVisitor& v) override {
    v(Panel_Unit_Equiped);
    v(Panel_Unit_List);
    v(Panel_WeaponEnhance);
    v(btnAutoEquip);
    v(btnCombineAll);
    v(btnWeaponEnhance);
    v(Panel_TutoSwitch);
  }
};

}  // namespace game
