#include "engine/input/KeyCode.h"

namespace eng {

std::string KeyName(KeyCode key) {
  const int code = static_cast<int>(key);
  if (code >= 'a' && code <= 'z') return std::string(1, static_cast<char>(code - 'a' + 'A'));
  if (code >= 48 && code <= 57) return "Alpha" + std::to_string(code - 48);
  if (code >= 282 && code <= 293) return "F" + std::to_string(code - 281);
  if (code >= 323 && code <= 329) return "Mouse" + std::to_string(code - 323);
  switch (key) {
    case KeyCode::None:
      return "None";
    case KeyCode::Backspace:
      return "Backspace";
    case KeyCode::Tab:
      return "Tab";
    case KeyCode::Return:
      return "Return";
    case KeyCode::Pause:
      return "Pause";
    case KeyCode::Escape:
      return "Escape";
    case KeyCode::Space:
      return "Space";
    case KeyCode::Delete:
      return "Delete";
    case KeyCode::UpArrow:
      return "UpArrow";
    case KeyCode::DownArrow:
      return "DownArrow";
    case KeyCode::RightArrow:
      return "RightArrow";
    case KeyCode::LeftArrow:
      return "LeftArrow";
    case KeyCode::Insert:
      return "Insert";
    case KeyCode::Home:
      return "Home";
    case KeyCode::End:
      return "End";
    case KeyCode::PageUp:
      return "PageUp";
    case KeyCode::PageDown:
      return "PageDown";
    case KeyCode::RightShift:
      return "RightShift";
    case KeyCode::LeftShift:
      return "LeftShift";
    case KeyCode::RightControl:
      return "RightControl";
    case KeyCode::LeftControl:
      return "LeftControl";
    case KeyCode::RightAlt:
      return "RightAlt";
    case KeyCode::LeftAlt:
      return "LeftAlt";
    default:
      return std::to_string(code);
  }
}

int MouseButtonOf(KeyCode key) {
  const int code = static_cast<int>(key);
  return code >= 323 && code <= 329 ? code - 323 : -1;
}

}  // namespace eng
