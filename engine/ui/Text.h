#pragma once
// Texts. Two kinds share one base: the plain text and the styled text (which adds a four-corner
// colour gradient). Both keep UTF-8 text, colour, font size, alignment and the rich-text and
// raycast-target flags. There are no glyph metrics: font sizes and auto-size bounds are stored and
// read back as set. With rich text on, colour tags are read (see RichText.h) and the visible text
// leaves them out; with it off, tags show literally.
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace eng {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextAlignment {
  HorizontalAlignment horizontal = HorizontalAlignment::Left;
  VerticalAlignment vertical = VerticalAlignment::Top;
  friend bool operator==(const TextAlignment&, const TextAlignment&) = default;
};

class TextBase : public Graphic {
 public:
  const std::string& text() const { return text_; }
  // Setting the text it has does nothing; a copy reuses the text's storage.
  void SetText(const std::string& text);
  void SetText(std::string&& text);
  // What a player reads: the text without the colour tags it interprets.
  const std::string& visibleText() const { return parsed_.visible; }
  // The visible text in pieces with their tag colour (none: the text's own colour).
  const std::vector<TextRun>& runs() const { return parsed_.runs; }

  bool richText() const { return rich_text_; }
  void SetRichText(bool on);
  int fontSize() const { return font_size_; }
  void SetFontSize(int size) { font_size_ = size; }
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment a) { alignment_ = a; }
  void SetHorizontalAlignment(HorizontalAlignment h) { alignment_.horizontal = h; }
  void SetVerticalAlignment(VerticalAlignment v) { alignment_.vertical = v; }
  // Automatic sizing ("best fit" of the plain text), with its bounds; stored only.
  bool autoSize() const { return auto_size_; }
  void SetAutoSize(bool on) { auto_size_ = on; }
  int minFontSize() const { return min_font_size_; }
  void SetMinFontSize(int size) { min_font_size_ = size; }
  int maxFontSize() const { return max_font_size_; }
  void SetMaxFontSize(int size) { max_font_size_ = size; }

 private:
  void Reparse();

  std::string text_;
  ParsedRichText parsed_;
  bool rich_text_ = true;
  int font_size_ = 14;
  TextAlignment alignment_;
  bool auto_size_ = false;
  int min_font_size_ = 10;
  int max_font_size_ = 40;
};

class Text : public TextBase {
  ENG_COMPONENT(Text)
};

struct ColorGradient {
  Color topLeft = Color::White();
  Color topRight = Color::White();
  Color bottomLeft = Color::White();
  Color bottomRight = Color::White();
  friend bool operator==(const ColorGradient&, const ColorGradient&) = default;
};

class StyledText : public TextBase {
  ENG_COMPONENT(StyledText)

 public:
  StyledText() { SetFontSize(36); }
  // A four-corner gradient over the colour, or none.
  const std::optional<ColorGradient>& colorGradient() const { return gradient_; }
  void SetColorGradient(std::optional<ColorGradient> g) { gradient_ = std::move(g); }
  bool enableVertexGradient() const { return gradient_.has_value(); }

 private:
  std::optional<ColorGradient> gradient_;
};

// Outline effect of a text: nothing draws it; its settings are kept.
class OutlineEffect : public Component {
  ENG_COMPONENT(OutlineEffect)

 public:
  Color effectColor() const { return color_; }
  void SetEffectColor(Color c) { color_ = c; }
  Vector2 effectDistance() const { return distance_; }
  void SetEffectDistance(Vector2 d) { distance_ = d; }

 private:
  Color color_{0, 0, 0, 0.5f};
  Vector2 distance_{1, -1};
};

}  // namespace eng
