/*
 * Cuts a text by repeated searches; a separator at the very end leaves start equal to the size,
 * which yields the last empty piece.
 */
#include "engine/text/Split.h"

namespace eng {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

}  // namespace eng
