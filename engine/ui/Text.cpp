#include "engine/ui/Text.h"

namespace eng {

void TextBase::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Reparse();
}

void TextBase::SetRichText(bool on) {
  if (on == rich_text_) return;
  rich_text_ = on;
  Reparse();
}

void TextBase::Reparse() {
  if (rich_text_) {
    parsed_ = ParseColorTags(text_);
    return;
  }
  parsed_.visible = text_;
  parsed_.runs.clear();
  if (!text_.empty()) parsed_.runs.push_back({text_, std::nullopt});
}

}  // namespace eng
