#pragma once
// Placeholders: how the painter shows a UI image whose picture it does not have, by the image's role.
// The looks sit in one table (Placeholders::Looks) so that they can be read and changed in one place:
//   button  a raised, rounded shape in its family's colour (menu, skill, confirm, close, tab), with
//           its label, or the object's own name when nothing below it shows a text; sunk and darker
//           while pressed, grey when it cannot be pressed;
//   panel   a dark translucent sheet with a border (an image that holds other things);
//   track   a slider's track with its fill, and a bar fill left white (a coloured fill is plain);
//   icon    a sprite without its picture: a tile coloured from the sprite's name, the name on it;
//   plain   an image without a sprite: its own colour.
#include <array>
#include <string_view>

#include "engine/core/Math.h"

namespace eng {

class Image;

enum class PlaceholderRole { Plain, Icon, Button, Panel, Track };
enum class ButtonFamily { Menu, Skill, Confirm, Close, Tab };
inline constexpr int kButtonFamilies = 5;

struct ButtonLook {
  Color face;   // the shape's colour
  Color label;  // the colour of the name drawn on it
};

struct PlaceholderLooks {
  std::array<ButtonLook, kButtonFamilies> families;  // by ButtonFamily
  ButtonLook disabled;
  float pressedShade;  // the face times this while pressed
  float raise;         // the height of the raised edge, a share of the button's height
  Color panelSheet;    // a panel's sheet when the image keeps the default white
  Color panelBorder;
  Color panelText;  // the colour texts on a sheet are meant to have
  Color track;
  Color fill;  // a fill that keeps the default white
};

struct FamilyWord {
  std::string_view word;  // lower case, found anywhere in the lower-cased object name
  ButtonFamily family;
};

class Placeholders {
 public:
  static const PlaceholderLooks& Looks();
  // The words that name a button's family, tried in order; no match: the menu family.
  static const std::array<FamilyWord, 27>& FamilyWords();
  static ButtonFamily FamilyOf(std::string_view object_name);
  // The image's role (a toggle's image is a tab button).
  static PlaceholderRole RoleOf(const Image& image);
  // A button covering most of the screen (w × h in screen pixels): a popup's tap-to-close veil.
  static bool IsBackdrop(double w, double h, double screen_w, double screen_h);
  // The contrast ratio of two opaque colours (1 to 21), by their relative luminance.
  static double Contrast(Color a, Color b);
  // The colour seen where `top` (with its alpha) lies over the opaque `under`.
  static Color Over(Color top, Color under);
};

}  // namespace eng
