/*
 * Holds the field's text within its limit, mirrors it into the optional text component and turns
 * player input into events. Both setters pass new text through Limited and then Show, and player
 * input goes through SetText, so the same limit applies to it.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Text.h"

namespace eng {

namespace {
// Bytes of the UTF-8 sequence starting with `lead` (1 for a malformed lead byte).
size_t SequenceLength(std::string_view s, size_t i, size_t* units) {
  const auto lead = static_cast<unsigned char>(s[i]);
  size_t n = 1;
  if (lead >= 0xF0 && lead < 0xF8)
    n = 4;
  else if (lead >= 0xE0)
    n = 3;
  else if (lead >= 0xC0)
    n = 2;
  // A sequence cut off by the end of the text, or holding a byte that is not of the form 10xxxxxx,
  // counts as one byte; setting n to 1 also ends the loop.
  if (n > 1) {
    if (i + n > s.size()) n = 1;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) n = 1;
  }
  *units = n == 4 ? 2 : 1;
  return n;
}
}  // namespace

size_t InputField::Utf16Length(std::string_view utf8) {
  size_t units = 0;
  for (size_t i = 0; i < utf8.size();) {
    size_t u = 0;
    i += SequenceLength(utf8, i, &u);
    units += u;
  }
  return units;
}

std::string InputField::TruncateUtf16(std::string_view utf8, size_t max_units) {
  size_t units = 0, i = 0;
  while (i < utf8.size()) {
    size_t u = 0;
    const size_t n = SequenceLength(utf8, i, &u);
    // With a limit of 2, a letter followed by a four-byte character stops here (1 + 2 > 2),
    // leaving just the letter.
    if (units + u > max_units) break;
    units += u;
    i += n;
  }
  return std::string(utf8.substr(0, i));
}

std::string InputField::Limited(std::string text) const {
  if (limit_ > 0 && Utf16Length(text) > static_cast<size_t>(limit_))
    return TruncateUtf16(text, static_cast<size_t>(limit_));
  return text;
}

void InputField::SetText(std::string text) {
  text = Limited(std::move(text));
  // Compared after the cut, so extra characters past a full limit notify nobody.
  if (text == text_) return;
  text_ = std::move(text);
  Show();
  onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
  text_ = Limited(std::move(text));
  Show();
}

void InputField::SetCharacterLimit(int limit) {
  limit_ = limit < 0 ? 0 : limit;
  SetTextWithoutNotify(text_);
}

void InputField::SetTextComponent(Ref<TextBase> t) {
  text_component_ = std::move(t);
  // A newly attached component gets the current text at once.
  Show();
}

void InputField::Show() {
  if (TextBase* t = text_component_.Get()) t->SetText(text_);
}

void InputField::OnPointerClick(const PointerEventData& data) {
  if (!IsPrimary(data) || !isActiveAndEnabled() || !IsInteractable()) return;
  focused_ = true;
}

void InputField::OnTextInput(const std::string& text) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  focused_ = true;
  SetText(text);
  // Focus is dropped before onEndEdit, so its listeners see the field unfocused, while
  // onValueChanged listeners see it focused. The edit ends even when the text did not change.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  focused_ = false;
}

void InputField::VisitRefs(RefVisitor& v) {
  Selectable::VisitRefs(v);
  v(text_component_);
}

}  // namespace eng
