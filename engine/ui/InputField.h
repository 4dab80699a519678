#pragma once
// InputField: a line of text the player types. The character limit counts UTF-16 code units (a
// Hangul syllable is one, a character outside the basic plane two); 0 means no limit. Text over
// the limit is cut at a whole character. Setting the text from code notifies only on a change.
// The player's input (a press selects the field, typed text then replaces its text) notifies the
// value change and then ends the edit.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class TextBase;

class InputField : public Selectable, public IPointerClickHandler, public ITextInputHandler {
  ENG_COMPONENT(InputField)

 public:
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  int characterLimit() const { return limit_; }
  // Cuts the current text to the new limit, silently.
  void SetCharacterLimit(int limit);
  // The text component that shows the field's text (optional).
  const Ref<TextBase>& textComponent() const { return text_component_; }
  void SetTextComponent(Ref<TextBase> t);
  bool isFocused() const { return focused_; }

  void OnPointerClick(const PointerEventData& data) override;
  void OnTextInput(const std::string& text) override;
  void OnDisable() override;
  void VisitRefs(RefVisitor& v) override;

  // Length in UTF-16 code units of UTF-8 text (malformed bytes count one each).
  static size_t Utf16Length(std::string_view utf8);
  // The longest prefix of whole characters within the given UTF-16 length.
  static std::string TruncateUtf16(std::string_view utf8, size_t max_units);

 private:
  std::string Limited(std::string text) const;
  void Show();

  std::string text_;
  int limit_ = 0;
  Ref<TextBase> text_component_;
  bool focused_ = false;
};

}  // namespace eng
