#pragma once
// A display name in Korean and English; its text form follows the language of the game
// configuration (0 Korean, anything else English).
#include <string>

namespace game {

struct LocalizedName {
  std::string korean = "-";
  std::string english = "-";

  LocalizedName() = default;
  explicit LocalizedName(std::string korean_name) : korean(std::move(korean_name)) {}
  LocalizedName(std::string korean_name, std::string english_name)
      : korean(std::move(korean_name)), english(std::move(english_name)) {}

  // The shared name of things without one: "이름없음" / "UnKnown".
  static const LocalizedName& Unnamed();

  std::string ToString() const;

  friend bool operator==(const LocalizedName&, const LocalizedName&) = default;
};

}  // namespace game
