/*
 * Sorts images into placeholder roles by their components and place in the object tree, and button
 * names into families by word search. Two constant tables hold the colours and the words; the
 * functions keep no state and draw nothing. The colour helpers serve to judge legibility: Over
 * flattens a translucent colour to the opaque one that Contrast expects.
 */
#include "engine/present/Placeholders.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace eng {

namespace {

// Channels come as 0 to 255, alpha already as 0 to 1.
constexpr Color Rgb(int r, int g, int b, float a = 1) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

// Every face is dark enough for a white label (4.5 : 1 at least; the unit test checks it).
const PlaceholderLooks kLooks = {
    .families = {{
        {Rgb(44, 90, 160), Color::White()},   // menu: blue
        {Rgb(106, 60, 160), Color::White()},  // skill: purple
        {Rgb(40, 120, 56), Color::White()},   // confirm: green
        {Rgb(176, 40, 36), Color::White()},   // close: red
        {Rgb(40, 98, 110), Color::White()},   // tab: teal
    }},
    .disabled = {Rgb(84, 84, 88), Rgb(224, 224, 224)},
    .pressedShade = 0.72f,
    .raise = 0.08f,
    .panelSheet = Rgb(18, 22, 32, 0.88f),
    .panelBorder = Rgb(130, 146, 176),
    .panelText = Color::White(),
    .track = Rgb(30, 32, 42),
    .fill = Rgb(240, 176, 40),
};

// Order matters, as the first word found wins: "SkillClose" is Skill. Words also match inside
// longer ones, so "Target" is Confirm through "get". The size is repeated in the header and must
// change with the list; a row left empty would hold an empty word, which every name contains.
const std::array<FamilyWord, 27> kWords = {{
    {"skill", ButtonFamily::Skill},     {"close", ButtonFamily::Close},
    {"exit", ButtonFamily::Close},      {"cancel", ButtonFamily::Close},
    {"cancle", ButtonFamily::Close},    {"reject", ButtonFamily::Close},
    {"later", ButtonFamily::Close},     {"tab", ButtonFamily::Tab},
    {"grade", ButtonFamily::Tab},       {"confirm", ButtonFamily::Confirm},
    {"ok", ButtonFamily::Confirm},      {"yes", ButtonFamily::Confirm},
    {"buy", ButtonFamily::Confirm},     {"get", ButtonFamily::Confirm},
    {"reward", ButtonFamily::Confirm},  {"start", ButtonFamily::Confirm},
    {"play", ButtonFamily::Confirm},    {"enter", ButtonFamily::Confirm},
    {"check", ButtonFamily::Confirm},   {"equip", ButtonFamily::Confirm},
    {"upgrade", ButtonFamily::Confirm}, {"levelup", ButtonFamily::Confirm},
    {"combine", ButtonFamily::Confirm}, {"reborn", ButtonFamily::Confirm},
    {"use", ButtonFamily::Confirm},     {"save", ButtonFamily::Confirm},
    {"sell", ButtonFamily::Confirm},
}};

// Decodes an sRGB channel to linear light: 0.5 becomes about 0.214.
double Linear(float channel) {
  const double c = std::clamp(static_cast<double>(channel), 0.0, 1.0);
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so white gives 1 and black 0. Alpha is ignored.
double Luminance(Color c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

}  // namespace

const PlaceholderLooks& Placeholders::Looks() { return kLooks; }

const std::array<FamilyWord, 27>& Placeholders::FamilyWords() { return kWords; }

ButtonFamily Placeholders::FamilyOf(std::string_view object_name) {
  std::string lower(object_name);
  // The cast keeps bytes above 127 from reaching tolower as negative values, which it does not
  // allow.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const FamilyWord& w : kWords)
    if (lower.find(w.word) != std::string::npos) return w.family;
  return ButtonFamily::Menu;
}

// The first test that fits decides, so their order is the rule: a button with a sprite is a
// Button, and an image with both sprite and children is an Icon.
PlaceholderRole Placeholders::RoleOf(const Image& image) {
  const SceneObject& o = image.gameObject();
  // A bar fill the game left white; a coloured fill shows its own colour.
  const Color c = image.color();
  if (image.type() == ImageType::Filled && c.r >= 1 && c.g >= 1 && c.b >= 1 &&
      (image.fillMethod() == FillMethod::Horizontal || image.fillMethod() == FillMethod::Vertical))
    return PlaceholderRole::Track;
  // Looks at the object and its direct parent only; a root has no parent, hence the null test.
  if (o.GetComponent<Slider>() || (o.parent() && o.parent()->GetComponent<Slider>()))
    return PlaceholderRole::Track;
  if (o.GetComponent<Button>() || o.GetComponent<Toggle>()) return PlaceholderRole::Button;
  if (image.sprite()) return PlaceholderRole::Icon;
  if (!o.children().empty()) return PlaceholderRole::Panel;
  return PlaceholderRole::Plain;
}

bool Placeholders::IsBackdrop(double w, double h, double screen_w, double screen_h) {
  // On a 1000 x 2000 screen this takes 900 x 1000 or more. Without the tests for a positive screen
  // size, a 0 x 0 button on a 0 x 0 screen would pass.
  return screen_w > 0 && screen_h > 0 && w >= 0.9 * screen_w && h >= 0.5 * screen_h;
}

double Placeholders::Contrast(Color a, Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  // Lighter over darker, so the argument order does not matter. The 0.05 keeps black from dividing
  // by zero: white on black is 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color Placeholders::Over(Color top, Color under) {
  const float a = std::clamp(top.a, 0.0f, 1.0f);
  // White at alpha 0.25 over black gives 0.25 in each channel, with alpha 1.
  return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1};
}

}  // namespace eng
