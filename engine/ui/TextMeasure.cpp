/*
 * Estimates text size in one pass over the code points: they are gathered into words, words are
 * placed on lines, and the widest line and the line count give the extent. DrawnFontSize repeats
 * that measurement for falling sizes, and Fits measures once more at the size chosen. Nothing is
 * cached, so auto-sizing costs a full pass per size tried.
 */
#include "engine/ui/TextMeasure.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Text.h"

namespace eng {

namespace {

// Decodes the next code point of UTF-8 text (a broken sequence reads as one replacement character).
char32_t NextCodePoint(std::string_view s, size_t& i) {
  const auto c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80) return c;
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  if (extra == 0) return 0xFFFD;
  // The mask drops the length bits of the lead byte: 0x1F, 0x0F or 0x07 remain for one, two or
  // three bytes to follow.
  char32_t cp = c & (0x3F >> extra);
  for (; extra > 0; --extra) {
    // The offending byte is not consumed, so it is read afresh as the next code point.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp;
}

struct Word {
  float width = 0;
  std::vector<float> advances;  // of each character, for breaking a word longer than a line
};

}  // namespace

float TextMeasure::AdvanceEm(char32_t cp) {
  if (cp < 0x20 || cp == 0x7F) return 0;
  if (cp == ' ') return 0.3f;
  if (cp > 0x7E) return 1.0f;
  static constexpr std::string_view kNarrow = "ilj.,:;'!|`";
  static constexpr std::string_view kWide = "MW@%&mw";
  const char c = static_cast<char>(cp);
  if (kNarrow.find(c) != std::string_view::npos) return 0.3f;
  if (kWide.find(c) != std::string_view::npos) return 1.1f;
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return 0.7f;
  return 0.6f;
}

TextExtent TextMeasure::Measure(std::string_view utf8, float font_size, float wrap_width) {
  TextExtent out;
  const float space = AdvanceEm(' ') * font_size;
  float line = 0;
  bool line_empty = true;
  auto end_line = [&] {
    out.width = std::max(out.width, line);
    ++out.lines;
    line = 0;
    line_empty = true;
  };
  auto place = [&](const Word& word) {
    const bool wraps = wrap_width > 0;
    // At size 10, two words "aa" take 12 each and the space 3, so 27 on one line; at a wrap width
    // of 20 they make two lines.
    const float with_space = line_empty ? word.width : line + space + word.width;
    if (!wraps || with_space <= wrap_width) {
      line = with_space;
      line_empty = false;
      return;
    }
    if (!line_empty) end_line();
    if (word.width <= wrap_width) {
      line = word.width;
      line_empty = false;
      return;
    }
    // Broken between characters.
    for (float a : word.advances) {
      // A line takes at least one character, even one wider than the wrap width, so no empty line
      // comes before it.
      if (!line_empty && line + a > wrap_width) end_line();
      line += a;
      line_empty = false;
    }
  };
  Word word;
  bool in_word = false;
  size_t i = 0;
  while (i <= utf8.size()) {
    // A newline is supplied after the last character to flush the final word and line; empty text
    // therefore counts one line.
    const char32_t cp = i < utf8.size() ? NextCodePoint(utf8, i) : (++i, U'\n');
    if (cp == ' ' || cp == '\n') {
      // The space that ends a word is added when the next word is placed, so here further spaces
      // count, and none at the start of a line.
      if (in_word)
        place(word);
      else if (cp == ' ')
        line += line_empty ? 0 : space;  // runs of spaces
      word = {};
      in_word = false;
      if (cp == '\n') end_line();
      continue;
    }
    const float a = AdvanceEm(cp) * font_size;
    word.width += a;
    word.advances.push_back(a);
    in_word = true;
  }
  out.height = static_cast<float>(out.lines) * kLineHeightEm * font_size;
  return out;
}

int TextMeasure::DrawnFontSize(const TextBase& text, Vector2 rect_size) {
  if (!text.autoSize()) return text.fontSize();
  const int hi = std::max(text.maxFontSize(), text.minFontSize());
  const int lo = std::min(text.maxFontSize(), text.minFontSize());
  for (int px = hi; px >= lo; --px) {
    const TextExtent e = Measure(text.visibleText(), static_cast<float>(px), rect_size.x);
    if (e.width <= rect_size.x && e.height <= rect_size.y) return px;
  }
  return lo;
}

bool TextMeasure::Fits(const TextBase& text, Vector2 rect_size) {
  const int px = DrawnFontSize(text, rect_size);
  const TextExtent e = Measure(text.visibleText(), static_cast<float>(std::max(1, px)), rect_size.x);
  return e.width <= rect_size.x + 0.01f && e.height <= rect_size.y + 0.01f;
}

}  // namespace eng
