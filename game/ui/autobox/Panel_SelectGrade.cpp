/*
 * Fills a list of grade buttons each time it is opened and reports the pick through a stored
 * callback. Awake ties each button to its index. OpenPanel keeps the callback and refreshes
 * buttons and labels, and OnGradeClicked turns the index back into a grade.
 */
#include "game/ui/autobox/Panel_SelectGrade.h"

#include "engine/text/Format.h"
#include "game/data/equipment/GradeInfo.h"
#include "game/data/format/NumberFormat.h"

namespace game {

void Panel_SelectGrade::Awake() {
  for (std::size_t j = 0; j < btn_Grades.size(); ++j) {
    eng::Button* button = btn_Grades[j].Get();
    if (!button) continue;
    const auto index = static_cast<int32_t>(j);
    button->onClick.AddListener(eng::Action(eng::CallbackKey{this, button}, [this, index] { OnGradeClicked(index); },
                                            eng::CallbackOwner::Of(this)));
  }
}

void Panel_SelectGrade::OpenPanel(float x, float y, int32_t currentGrade, std::function<void(int32_t)> callback,
                                  std::span<const float> rates) {
  onGradeSelected = std::move(callback);
  NumberFormat::SetActiveIfChanged(&gameObject(), true);
  if (rectPanel) rectPanel->transform().SetPosition({x, y, 0});
  for (std::size_t j = 0; j < btn_Grades.size(); ++j) {
    const int32_t grade = static_cast<int32_t>(j) + startGrade;
    if (eng::Button* button = btn_Grades[j].Get()) button->SetInteractable(grade != currentGrade);
    if (j >= text_Grades.size() || !text_Grades[j]) continue;
    // With startGrade 1, button 0 reads rates[1]. The value is printed as a percentage without
    // scaling, so 12.5 shows as 12.50%.
    const double rate = grade >= 0 && static_cast<std::size_t>(grade) < rates.size() ? rates[grade] : 0.0;
    text_Grades[j]->SetText(eng::Format(kRateFormat, rate, GradeInfo::Get(grade).name));
  }
}

void Panel_SelectGrade::OnGradeClicked(int32_t index) {
  // Hidden before the callback runs, so a callback that opens the list again leaves it shown.
  NumberFormat::SetActiveIfChanged(&gameObject(), false);
  if (onGradeSelected) onGradeSelected(index + startGrade);
}

}  // namespace game
