/*
 * Turns draw rates and draw progress into display text, keeping no state of its own.
 */
#include "game/ui/shop/BoxRateText.h"

#include "engine/text/Format.h"

namespace game {

namespace {
// Indexed by the column of a rate row, so rows must run from D to S and hold at most five rates.
constexpr const char* kGradeLines[] = {"D급 : {0}%\n", "C급 : {0}%\n", "B급 : {0}%\n", "A급 : {0}%\n",
                                       "S급 : {0}%\n"};
}  // namespace

std::string BoxRateText::Build(std::span<const std::string> inGradeLines,
                               const BoxDrawProgress::RateTable& rows) {
  std::string text = "같은 등급 내 등장 아이템 확률\n\n";
  // Lines are joined as they come, so each must bring its own line break.
  for (const std::string& line : inGradeLines) text += line;
  for (size_t level = 0; level < rows.size(); ++level) {
    text += eng::Format("\n-- 뽑기 레벨 {0} --\n\n", static_cast<int>(level) + 1);
    for (size_t g = 0; g < rows[level].size(); ++g) text += eng::Format(kGradeLines[g], rows[level][g]);
  }
  return text;
}

void BoxRateText::ShowLevel(const BoxDrawProgress& progress, eng::TextBase* textLevel,
                            eng::TextBase* textSlider, eng::Slider* slider) {
  if (textLevel) textLevel->SetText(eng::Format("현재 레벨 {0}", progress.Level() + 1));
  // Checked first because the threshold read below serves as a divisor and has meaning only where
  // a next level exists.
  if (!progress.HasNextLevel()) {
    if (textSlider) textSlider->SetText("MaxLevel");
    if (slider) slider->SetValue(1);
    return;
  }
  const int32_t need = progress.NextLevelExp();
  if (textSlider) textSlider->SetText(eng::Format("{0} / {1}", progress.Exp(), need));
  // Exp 30 of 120 gives 0.25; without the casts, integer division would keep the bar at 0 until
  // the threshold.
  if (slider) slider->SetValue(static_cast<float>(progress.Exp()) / static_cast<float>(need));
}

}  // namespace game
