#pragma once
// Colour tags of rich text: "<color=#RRGGBB>...</color>" and "<color=#RRGGBBAA>...</color>",
// nested, the tag name in any case, the value optionally in quotes. Only colour tags are read;
// any other markup stays in the visible text. A tag that does not parse stays as it is, so does a
// closing tag with nothing open; an open tag that is never closed colours up to the end.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// A piece of visible text and the colour of the innermost tag around it (none: the text's own).
struct TextRun {
  std::string text;
  std::optional<Color> color;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

struct ParsedRichText {
  std::string visible;
  std::vector<TextRun> runs;  // cover the visible text in order; no empty runs
};

ParsedRichText ParseColorTags(std::string_view raw);
// The same into a parse kept from before, reusing its storage.
void ParseColorTagsInto(std::string_view raw, ParsedRichText& out);

}  // namespace eng
