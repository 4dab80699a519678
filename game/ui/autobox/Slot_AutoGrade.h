#pragma once
// The minimum-grade slot of the automatic box opener: items below the grade are never kept. A tap
// opens the grade list just left of the slot's bottom-right corner.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class Panel_SelectGrade;

class Slot_AutoGrade : public eng::Component {
  ENG_COMPONENT(Slot_AutoGrade)

 public:
  static constexpr const char* kGradeSuffix = " 등급 이상";
  static constexpr float kListOffsetX = 10;

  eng::Ref<eng::TextBase> textGrade;
  eng::Ref<eng::Button> btnSlot;
  // Set by the panel at its set-up.
  eng::Ref<Panel_SelectGrade> panel_SelectGrade;

  int32_t SelectedGrade() const { return selectedGrade; }
  // The grade and its label in the grade's gradient.
  void SetGrade(int32_t grade);
  // Opens the list with the rates of the current box level; nothing without a list.
  void OpenSelect();

  void Awake() override;
  void VisitRefs(eng::RefVisitor& v) override;

 private:
  int32_t selectedGrade = 1;
};

}  // namespace game
