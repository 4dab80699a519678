/*
 * Holds the chosen minimum grade and changes it through a grade list. A tap runs OpenSelect, which
 * hands the list a position, the current grade, the rates and a callback. The pick comes back
 * through that callback into SetGrade.
 */
#include "game/ui/autobox/Slot_AutoGrade.h"

#include <span>

#include "engine/ui/RectTransform.h"
#include "game/data/equipment/EquipBoxManager.h"
#include "game/data/equipment/GradeInfo.h"
#include "game/ui/autobox/AutoBoxLinks.h"
#include "game/ui/autobox/Panel_SelectGrade.h"

namespace game {

void Slot_AutoGrade::Awake() {
  if (btnSlot) btnSlot->onClick.AddListener(eng::Bind<&Slot_AutoGrade::OpenSelect>(this));
}

void Slot_AutoGrade::VisitRefs(eng::RefVisitor& v) {
  v(textGrade);
  v(btnSlot);
  v(panel_SelectGrade);
}

void Slot_AutoGrade::SetGrade(int32_t grade) {
  // Stored before the label check, so a slot without a label still reports the new grade.
  selectedGrade = grade;
  const GradeInfo& info = GradeInfo::Get(grade);
  if (!textGrade) return;
  textGrade->SetText(info.name + kGradeSuffix);
  if (auto* styled = dynamic_cast<eng::StyledText*>(textGrade.Get())) styled->SetColorGradient(info.colorGradient);
}

void Slot_AutoGrade::OpenSelect() {
  Panel_SelectGrade* list = panel_SelectGrade.Get();
  if (!list) return;
  eng::SceneObject& anchor = btnSlot ? btnSlot->gameObject() : gameObject();
  const eng::Vector3 corner = eng::RectTransform::Of(anchor).GetWorldCorners()[3];
  std::span<const float> rates;
  if (const EquipBoxManager* bag = AutoBoxLinks::Bag()) rates = bag->boxData.GetGradeRates();
  Slot_AutoGrade* self = this;
  // The list keeps the callback after this call returns, so it captures a reference that is tested
  // at the pick.
  eng::Ref<Slot_AutoGrade> slot = self;
  list->OpenPanel(corner.x - kListOffsetX, corner.y, selectedGrade,
                  [slot](int32_t grade) {
                    if (slot) slot->SetGrade(grade);
                  },
                  rates);
}

}  // namespace game
