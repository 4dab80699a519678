#pragma once
// Key codes with the numbers the game stores (Escape 27, the first mouse button 323, letters from
// 97 like their lower-case ASCII codes). The phone's back key arrives as Escape; a touch also
// counts as the first mouse button.
#include <cstdint>
#include <string>

namespace eng {

// clang-format off
enum class KeyCode : int32_t {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Pause = 19,
  Escape = 27,
  Space = 32,
  Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Delete = 127,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
  Insert = 277,
  Home = 278,
  End = 279,
  PageUp = 280,
  PageDown = 281,
  F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  RightShift = 303,
  LeftShift = 304,
  RightControl = 305,
  LeftControl = 306,
  RightAlt = 307,
  LeftAlt = 308,
  Mouse0 = 323, Mouse1, Mouse2, Mouse3, Mouse4, Mouse5, Mouse6,
};
// clang-format on

// The key's name for logs ("Escape", "Mouse0", "A"); the number for codes without a name.
std::string KeyName(KeyCode key);
// Mouse button 0-6 for Mouse0-Mouse6, else -1.
int MouseButtonOf(KeyCode key);

}  // namespace eng
