/*
 * Splits text with colour tags into its visible text and runs of one colour, in a single pass from
 * left to right. Open colours form a stack whose top colours the current piece, and each
 * recognised tag ends that piece. Text that is not a valid tag passes through as ordinary
 * characters.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <cctype>

namespace eng {

namespace {
bool StartsWithNoCase(std::string_view text, size_t at, std::string_view prefix) {
  // Needs at <= text.size(), or the unsigned subtraction wraps. The prefix must be lower case, as
  // only the text is lowered.
  if (text.size() - at < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[at + i])) != prefix[i]) return false;
  return true;
}

// "<color=VALUE>" at `at`: its length and colour, or 0.
size_t MatchOpenTag(std::string_view raw, size_t at, Color* color) {
  constexpr std::string_view kOpen = "<color=";
  if (!StartsWithNoCase(raw, at, kOpen)) return 0;
  const size_t close = raw.find('>', at + kOpen.size());
  if (close == std::string_view::npos) return 0;
  std::string_view value = raw.substr(at + kOpen.size(), close - at - kOpen.size());
  // The length check keeps a lone quote from serving as both the opening and the closing one.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  if (value.empty() || value.front() != '#') return 0;
  if (!Color::TryParseHtml(value, color)) return 0;
  // For "<color=#FF0000>" at 0 the '>' is at 14, so the length is 15.
  return close - at + 1;
}
}  // namespace

ParsedRichText ParseColorTags(std::string_view raw) {
  ParsedRichText out;
  ParseColorTagsInto(raw, out);
  return out;
}

void ParseColorTagsInto(std::string_view raw, ParsedRichText& out) {
  constexpr std::string_view kClose = "</color>";
  // The storage of the last parse is written over, so a text set again and again costs no heap.
  out.visible.clear();
  size_t used = 0;  // runs written so far
  std::array<Color, 8> open_inline;
  std::vector<Color> open_more;  // tags nested deeper than the inline ones
  size_t open_count = 0;
  const auto innermost = [&] {
    // Needs at least one open tag.
    return open_count <= open_inline.size() ? open_inline[open_count - 1] : open_more.back();
  };
  size_t piece_from = 0;  // a piece always is one stretch of the raw text, between two tags
  size_t i = 0;
  auto flush = [&] {
    if (i == piece_from) return;
    const std::string_view piece = raw.substr(piece_from, i - piece_from);
    std::optional<Color> c;
    if (open_count > 0) c = innermost();
    // Keeps neighbours of one colour together: "a<color=#FF0000></color>b" gives the single run
    // "ab".
    if (used > 0 && out.runs[used - 1].color == c) {
      out.runs[used - 1].text += piece;
    } else if (used < out.runs.size()) {
      out.runs[used].text.assign(piece);
      out.runs[used].color = c;
      ++used;
    } else {
      out.runs.push_back({std::string(piece), c});
      ++used;
    }
    out.visible += piece;
  };
  while (i < raw.size()) {
    if (raw[i] == '<') {
      Color c;
      if (const size_t n = MatchOpenTag(raw, i, &c)) {
        // Before the new colour is stacked, since the piece ahead of the tag belongs to the old
        // one.
        flush();
        if (open_count < open_inline.size()) {
          open_inline[open_count] = c;
        } else {
          open_more.push_back(c);
        }
        ++open_count;
        i += n;
        piece_from = i;
        continue;
      }
      if (open_count > 0 && StartsWithNoCase(raw, i, kClose)) {
        flush();
        // Tested before the count drops: the ninth open tag is the first one in open_more.
        if (open_count > open_inline.size()) open_more.pop_back();
        --open_count;
        i += kClose.size();
        piece_from = i;
        continue;
      }
    }
    ++i;
  }
  flush();
  // Drops runs left from a longer earlier parse.
  out.runs.resize(used);
}

}  // namespace eng
