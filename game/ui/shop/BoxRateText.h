#pragma once
// The shared parts of the box pages: the full rate text (a heading, the chances within a grade, then
// one block per draw level) and the level display (level text, progress text and bar).
#include <span>
#include <string>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/shop/BoxDrawProgress.h"

namespace game {

struct BoxRateText {
  // "같은 등급 내 등장 아이템 확률\n\n", the lines given, then for every row "\n-- 뽑기 레벨 {n} --\n\n" and
  // "D급 : {rate}%\n" … "S급 : {rate}%\n".
  static std::string Build(std::span<const std::string> inGradeLines, const BoxDrawProgress::RateTable& rows);
  // "현재 레벨 {Level + 1}"; "MaxLevel" and a full bar where the level can rise no more, else
  // "{Exp} / {threshold}" and Exp ÷ threshold.
  static void ShowLevel(const BoxDrawProgress& progress, eng::TextBase* textLevel, eng::TextBase* textSlider,
                        eng::Slider* slider);
};

}  // namespace game
