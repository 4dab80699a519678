#pragma once
// Splitting a text at a separator character: the pieces between every separator, empty ones kept
// ("a__b" at '_' gives "a", "", "b"; "" gives one empty piece; "_x_" gives "", "x", ""). Nothing is
// trimmed and nothing is quoted or escaped. The views point into the text.
#include <string_view>
#include <vector>

namespace eng {

std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace eng
