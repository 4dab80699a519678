#pragma once
// One stat line of the equipment, enhancement and supply screens: a name on the left, an optional grade
// letter, the value on the right, an icon and two comparison marks (up and down). It knows nothing of
// items: callers hand it ready texts and a grade number, or a stat value, and switch the marks
// themselves. The grade number also picks the colours: callers use some grades purely as colours.
//
// Every SetSlot hides both marks, so a caller that wants one calls ShowDif afterwards. Objects are
// shown or hidden only when their state differs.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/items/StatValue.h"
#include "game/ui/equipment/IOptionLine.h"

namespace game {

class EquipItem;

class Slot_Option : public eng::Component, public IOptionLine {
  ENG_COMPONENT(Slot_Option)

 public:
  eng::Ref<eng::TextBase> textName;
  // May be absent: such a line skips the letter.
  eng::Ref<eng::TextBase> textGrade;
  eng::Ref<eng::TextBase> textInfo;
  eng::Ref<eng::Image> icon;
  eng::Ref<eng::SceneObject> Deco_UP;
  eng::Ref<eng::SceneObject> Deco_Down;

  // No icon and no name leave those as they are; the letter and the value take the grade's gradient
  // (none for a grade without one). Hides both marks.
  void SetSlot(const eng::SpritePtr& iconSprite, const std::optional<std::string>& name, const std::string& info,
               int32_t grade);
  // The none value hides the whole line and changes nothing else; any other shows the line with the
  // stat's icon, name and value text.
  void SetSlot(const StatValue& option, int32_t grade) override;
  // Up shows the up mark and hides the down mark; down the other way round.
  void ShowDif(bool up);
  void CloseDif();
  // "무기타입" with the weapon's type, or "장비타입" with the piece; the player's own weapon type (Main)
  // leaves the line as it is. Grade 0, no icon.
  void SetSlotType(const EquipItem& item);

  static void Fields(eng::FieldList<Self> f) {
    f(&Self::textName, &Self::textGrade, &Self::textInfo, &Self::icon, &Self::Deco_UP, &Self::Deco_Down);
  }

  // The gradient of the grade on the text when it can take one (none clears it).
  static void ApplyGradient(eng::TextBase* text, int32_t grade);
};

}  // namespace game
