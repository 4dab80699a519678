#pragma once
// TextMeasure: a deterministic estimate of how much room a text takes, for layout checks in a
// headless world (which links no font library). It is meant to be conservative against what the
// painter draws (Pango, the Nanum face): a text the estimate fits into a rect also fits there when
// drawn.
//
// Advances per code point, in em (the font size in pixels):
//  - Hangul, CJK, kana, full-width forms and symbols outside Latin: 1.0 (a full em);
//  - the wide Latin letters and symbols M W m w @ % &: 1.1;
//  - other capitals and digits: 0.7;
//  - other Latin letters and punctuation: 0.6 (the narrow i l j . , : ; ' ! | ` 0.3);
//  - a space: 0.3; control characters take nothing.
// A line is 1.15 em high, as the Nanum face's lines are. (Measured with Pango at 100 px: Hangul
// syllables 94, '%' 109, 'W' 103, digits 61, a space 28, a line 115.) Lines break at '\n'; a line longer than
// the width is wrapped at spaces, and a word longer than the width is broken between characters, as the
// painter's word-and-char wrapping does.
#include <string_view>

#include "engine/core/Math.h"

namespace eng {

class TextBase;

struct TextExtent {
  float width = 0;   // the widest line
  float height = 0;  // lines × line height
  int lines = 0;
};

class TextMeasure {
 public:
  static constexpr float kLineHeightEm = 1.15f;

  // The advance of one code point, in em.
  static float AdvanceEm(char32_t code_point);
  // The text's lines at the font size, wrapped at the width (no wrapping at width <= 0).
  static TextExtent Measure(std::string_view utf8, float font_size, float wrap_width = 0);
  // The font size the text is drawn at in a rect of this size: its size, or with auto-size the largest
  // from the maximum down to the minimum whose lines fit the rect (the minimum when none does).
  static int DrawnFontSize(const TextBase& text, Vector2 rect_size);
  // Whether the text's visible lines fit a rect of this size at its drawn font size.
  static bool Fits(const TextBase& text, Vector2 rect_size);
};

}  // namespace eng
