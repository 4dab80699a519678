#pragma once
// The cell that shows one equipment item: icon, background colour and grade letter (the slot display
// base), the grade frame, "Lv." and the item level, the upgrade level ("+N", hidden at +0, in the
// gradient of grade N), the quality and a highlight for the selected cell. It only shows: the item
// belongs to its holder.
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/JUI_SlotDisplay.h"

namespace game {

class EquipItem;

class Slot_EquipItem : public JUI_SlotDisplay {
  ENG_COMPONENT(Slot_EquipItem)

 public:
  static constexpr const char* kGradeSpritePrefix = "slot_grade_";

  eng::Ref<eng::Image> gradeImage;
  eng::Ref<eng::TextBase> textLevel;
  eng::Ref<eng::SceneObject> tapUpgradeLevel;
  eng::Ref<eng::TextBase> textUpgradeLevel;
  // May be absent.
  eng::Ref<eng::TextBase> textQuality;
  eng::Ref<eng::SceneObject> highlightEffect;

  // None hides the slot.
  void SetSlot(const EquipItem* item);
  void SetActiveHighlightEffect(bool on);

  void VisitRefs(eng::RefVisitor& v) override {
    JUI_SlotDisplay::VisitRefs(v);
    v(gradeImage);
    v(textLevel);
    v(tapUpgradeLevel);
    v(textUpgradeLevel);
    v(textQuality);
    v(highlightEffect);
  }
};

}  // namespace game
