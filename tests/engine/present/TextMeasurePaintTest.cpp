// The layout checks' text-room estimate against what the painter draws with the Nanum face: the ink
// of a drawn text never reaches beyond the room the estimate gives it.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"
#include "tests/engine/present/PresentKit.h"

namespace eng::presenttest {
namespace {

class TextMeasurePaintTest : public PresentTest {
 protected:
  static constexpr int kScreenWidth = 1000, kScreenHeight = 240;
  TextMeasurePaintTest() { world_->SetResolution(kScreenWidth, kScreenHeight, false); }
  // The ink of the text drawn at the top-left of a rect of the size.
  Ink Drawn(const std::string& text, int font_size, Vector2 size) {
    Canvas& canvas = MakeCanvas("Canvas");
    const Vector2 at{0, kScreenHeight - size.y};
    Text& t = MakeBox("Text", canvas.gameObject(), at, size).gameObject().AddComponent<Text>();
    t.SetText(text);
    t.SetFontSize(font_size);
    return InkOf(Frame());
  }
};

TEST_F(TextMeasurePaintTest, TheEstimateHoldsWhatIsDrawn) {
  ASSERT_EQ(Painter::ResolvedFamily(Painter::kFace), Painter::kFace)
      << "the font face NanumGothic is missing: install the Debian package fonts-nanum";
  const struct {
    const char* text;
    int size;
    float wrap;  // 0: one line in a wide rect
  } kCases[] = {
      {"가이드 퀘스트 1", 36, 0},
      {"최고기록 1층 - 12m", 36, 0},
      {"FEVER x2", 36, 0},
      {"WWWW MMMM %%%% @@@@", 36, 0},
      {"83,711,301,750", 36, 0},
      {"0123456789", 48, 0},
      {"abcdefghijklmnopqrstuvwxyz", 30, 0},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 30, 0},
      {"특수 광산 Stage 1", 36, 0},
      {"모든 장비를 착용하세요 (레벨 9)", 36, 300},
      {"가나다라마바사아자차카타파하", 30, 200},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.text << " at " << c.size << " px");
    const TextExtent estimate = TextMeasure::Measure(c.text, static_cast<float>(c.size), c.wrap);
    const Vector2 rect{c.wrap > 0 ? c.wrap : static_cast<float>(kScreenWidth), 230};
    const Ink ink = Drawn(c.text, c.size, rect);
    ASSERT_FALSE(ink.empty());
    EXPECT_LE(kScreenHeight - ink.minY, estimate.height) << "drawn taller than the estimate";
    if (c.wrap > 0) {
      // Lines the painter wraps stay inside the width; the estimate takes at least as many of them.
      EXPECT_LE(ink.maxX + 1, c.wrap);
      EXPECT_GE(estimate.lines, 2);
    } else {
      EXPECT_LE(ink.maxX + 1, estimate.width) << "drawn wider than the estimate";
      // The estimate is conservative, not wasteful.
      EXPECT_LE(estimate.width, 1.6f * static_cast<float>(ink.maxX + 1));
    }
    world_->Destroy(world_->Find("Canvas"));
  }
}

TEST(TextMeasureTest, LinesBreakAtSpacesThenBetweenCharacters) {
  const struct {
    const char* text;
    float wrap;
    int lines;
  } kCases[] = {{"", 0, 1},         {"가나다", 0, 1},      {"가나다", 30, 1},
                {"가나다", 29, 2},  {"가 나 다", 25, 2},   {"가 나 다", 22, 3},
                {"가나\n다", 0, 2}, {"가나다라마", 20, 3}, {"ab cd", 10 * 0.6f * 2, 2}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << "\" at width " << c.wrap);
    EXPECT_EQ(TextMeasure::Measure(c.text, 10, c.wrap).lines, c.lines);
  }
  EXPECT_FLOAT_EQ(TextMeasure::Measure("가나다", 10).width, 30);
  EXPECT_FLOAT_EQ(TextMeasure::Measure("가\n나", 10).height, 2 * TextMeasure::kLineHeightEm * 10);
}

}  // namespace
}  // namespace eng::presenttest
