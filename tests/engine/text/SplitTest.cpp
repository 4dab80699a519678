/*
 * Splits text at a separator character and checks both the pieces and where they lie in memory. A
 * text with n separators gives n + 1 pieces, so an empty text gives one empty piece.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Split.h"

namespace eng {
namespace {

TEST(SplitTest, KeepsEveryPieceEmptyOnesToo) {
  const struct {
    const char* text;
    char separator;
    std::vector<std::string> pieces;
  } kCases[] = {
      {"a,b,c", ',', {"a", "b", "c"}},
      {"", ',', {""}},
      {",", ',', {"", ""}},
      {"a,,b", ',', {"a", "", "b"}},
      {",x,", ',', {"", "x", ""}},
      {"no separator", ',', {"no separator"}},
      {"k\t1\t", '\t', {"k", "1", ""}},
      {" a , b ", ',', {" a ", " b "}},  // nothing trimmed
      {"\"a,b\"", ',', {"\"a", "b\""}},  // nor quoted
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << "\" at '" << c.separator << "'");
    // Must outlive the views, and gives the bounds checks below one known buffer.
    const std::string text = c.text;
    const auto views = Split(text, c.separator);
    EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), c.pieces);
    for (std::string_view v : views) {  // the views point into the text
      // Comparing contents alone would not notice a view into some other buffer.
      EXPECT_GE(v.data(), text.data());
      EXPECT_LE(v.data() + v.size(), text.data() + text.size());
    }
  }
}

}  // namespace
}  // namespace eng
