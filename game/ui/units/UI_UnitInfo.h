#pragma once
// The combat values of one unit kind, and the way to equip or take off a unit. Opened from a cell of
// the unit list (the kind with its amount, steps to the previous and next level, the combination panel
// and an equip button that hands over to the slot chooser) or from a squad position (the unit placed
// there, with a take-off button). Hiding forgets both, so each opening starts in its caller's mode.
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/units/Slot_Unit.h"
#include "game/ui/units/UI_UnitCombine.h"

namespace game {

class Character;
class Panel_SelectSlot;
class UnitItem;

class UI_UnitInfo : public eng::Component {
  ENG_COMPONENT(UI_UnitInfo)

 public:
  static constexpr const char* kEquipText = "용병 장착";
  static constexpr const char* kUnequipText = "장착 해제";

  eng::Ref<Slot_Unit> slot;
  eng::Ref<eng::TextBase> textDamage;
  eng::Ref<eng::TextBase> textAttackSpeed;
  eng::Ref<eng::TextBase> textFireCount;
  eng::Ref<eng::TextBase> textExplodeRange;
  eng::Ref<eng::TextBase> textCoolTime;
  eng::Ref<eng::Button> btnEquip;
  eng::Ref<eng::TextBase> textBtnEquip;
  eng::Ref<eng::Button> btnNextUnit;
  eng::Ref<eng::Button> btnBeforeUnit;
  eng::Ref<game::Panel_SelectSlot> Panel_SelectSlot;
  eng::Ref<game::UI_UnitCombine> UI_UnitCombine;
  // Set in the mode of a squad position.
  Character* character = nullptr;
  UnitItem* unit = nullptr;

  // The list's form: nothing for none.
  void OpenPanel(UnitItem* value);
  // A position's form: nothing for none or a position without a unit.
  void OpenPanel(Character* value);
  void UpdateUI();
  void ShowNextUnit();
  void ShowPreviousUnit();
  void OnEquipButton();
  // Ignored while guide step 62 is current; otherwise the unit goes back to the collection.
  void Unequip();

  void Awake() override;
  void OnDisable() override;
  void VisitRefs(eng::RefVisitor& v) override;

  // The neighbouring level of the same kind; none past the ends and none when it is the unit itself.
  static UnitItem* NextTier(const UnitItem* unit);
  static UnitItem* PreviousTier(const UnitItem* unit);

 private:
  void Show(UnitItem* value);
};

}  // namespace game
