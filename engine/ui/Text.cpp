/*
 * Keeps the parsed form of a text in step with its string and rich-text flag by reparsing at once
 * on a change.
 */
#include "engine/ui/Text.h"

namespace eng {

void TextBase::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  Reparse();
}

void TextBase::SetText(std::string&& text) {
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
    ParseColorTagsInto(text_, parsed_);
    return;
  }
  parsed_.visible = text_;
  // One run holds the whole text; resizing rather than clearing lets it keep its string storage.
  parsed_.runs.resize(text_.empty() ? 0 : 1);
  if (!text_.empty()) {
    parsed_.runs.front().text.assign(text_);
    parsed_.runs.front().color.reset();
  }
}

}  // namespace eng
