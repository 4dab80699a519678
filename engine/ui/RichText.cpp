#include "engine/ui/RichText.h"

#include <cctype>

namespace eng {

namespace {
bool StartsWithNoCase(std::string_view text, size_t at, std::string_view prefix) {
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
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  if (value.empty() || value.front() != '#') return 0;
  if (!Color::TryParseHtml(value, color)) return 0;
  return close - at + 1;
}
}  // namespace

ParsedRichText ParseColorTags(std::string_view raw) {
  constexpr std::string_view kClose = "</color>";
  ParsedRichText out;
  std::vector<Color> open;
  std::string piece;
  auto flush = [&] {
    if (piece.empty()) return;
    std::optional<Color> c;
    if (!open.empty()) c = open.back();
    if (!out.runs.empty() && out.runs.back().color == c) {
      out.runs.back().text += piece;
    } else {
      out.runs.push_back({piece, c});
    }
    out.visible += piece;
    piece.clear();
  };
  size_t i = 0;
  while (i < raw.size()) {
    if (raw[i] == '<') {
      Color c;
      if (const size_t n = MatchOpenTag(raw, i, &c)) {
        flush();
        open.push_back(c);
        i += n;
        continue;
      }
      if (!open.empty() && StartsWithNoCase(raw, i, kClose)) {
        flush();
        open.pop_back();
        i += kClose.size();
        continue;
      }
    }
    piece += raw[i++];
  }
  flush();
  return out;
}

}  // namespace eng
