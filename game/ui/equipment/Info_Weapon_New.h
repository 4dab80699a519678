#pragma once
// The panel of a candidate item (one just drawn from a box) next to the worn item of its kind: the
// candidate's cell and type line, the change of the squad's combat power and one line per option, each
// compared with the worn item's value of the same option (0 when the worn item lacks it). Better
// values show grade C's colours with the up mark, worse ones grade L's with the down mark; a power
// loss shows grade R's. The weapon screen asks it, before a sale, whether the candidate is better and
// whether it was upgraded. It only shows.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/data/items/StatValue.h"
#include "game/ui/equipment/Slot_EquipItem.h"
#include "game/ui/equipment/Slot_Option.h"

namespace game {

class EquipItem;

class Info_Weapon_New : public eng::Component {
  ENG_COMPONENT(Info_Weapon_New)

 public:
  static constexpr const char* kPowerName = "전투력";
  static constexpr const char* kNoChange = "변동없음";
  // "재장전시간": lower is better.
  static constexpr int32_t kReloadTimeCode = 64;
  // Grades used as colours.
  static constexpr int32_t kGradeEqual = 0;
  static constexpr int32_t kGradeBetter = 1;
  static constexpr int32_t kGradePowerLoss = 5;
  static constexpr int32_t kGradeWorse = 6;

  eng::Ref<Slot_EquipItem> slotWeapon;
  eng::Ref<Slot_Option> slot_Type;
  eng::Ref<Slot_Option> slot_DPS;
  std::vector<eng::Ref<Slot_Option>> slot_Options;
  // Shown or hidden by the weapon screen.
  eng::Ref<eng::SceneObject> newIcon;
  const EquipItem* candidateItem = nullptr;
  const EquipItem* equippedItem = nullptr;

  // The worn item of the candidate's kind, or none.
  void SetItem(const EquipItem* candidate, const EquipItem* equipped);
  void UpdateUI();
  // The power line shows a gain of at least 1.
  bool IsBetterItem() const;
  bool IsUpgraded() const;

  // The line shows the option against the worn item's value of its kind; the none value hides it.
  void ShowOptionComparison(Slot_Option& line, const StatValue& option);
  // The same against a given old value.
  static void ShowOptionComparison(Slot_Option& line, const StatValue& option, double old_value);
  // The power line from the squad's power now and with the candidate.
  void ShowPowerComparison();
  // The power line for the two powers.
  void ShowPowerDifference(double current, double with);

  void VisitRefs(eng::RefVisitor& v) override {
    v(slotWeapon);
    v(slot_Type);
    v(slot_DPS);
    for (auto& line : slot_Options) v(line);
    v(newIcon);
  }
};

}  // namespace game
