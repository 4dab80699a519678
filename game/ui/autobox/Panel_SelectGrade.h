#pragma once
// The drop-down list of the automatic box opener's minimum grade: one button per grade from startGrade
// on, each labelled with the chance of drawing exactly that grade at the current box level. Tapping a
// grade hides the list and hands the grade to the callback it was opened with.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class Panel_SelectGrade : public eng::Component {
  ENG_COMPONENT(Panel_SelectGrade)

 public:
  static constexpr const char* kRateFormat = " {0:0.00}% {1} 등급 이상";

  eng::Ref<eng::RectTransform> rectPanel;
  std::vector<eng::Ref<eng::Button>> btn_Grades;
  // Same length as btn_Grades.
  std::vector<eng::Ref<eng::TextBase>> text_Grades;
  // Button j stands for grade j + startGrade.
  int32_t startGrade = 1;
  std::function<void(int32_t)> onGradeSelected;

  // Shows the list at the world position; rates are the box level's weights by grade, read within
  // their length (a grade past it shows 0).
  void OpenPanel(float x, float y, int32_t currentGrade, std::function<void(int32_t)> callback,
                 std::span<const float> rates);
  void OnGradeClicked(int32_t index);

  void Awake() override;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::rectPanel, &Self::btn_Grades, &Self::text_Grades, &Self::startGrade, &Self::onGradeSelected);
  }
};

}  // namespace game
