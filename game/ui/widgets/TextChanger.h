#pragma once
// Turns a plain text on its object into the styled text once, keeping its text, size, colour and
// rectangle, then removes itself.
#include "engine/scene/Component.h"

namespace game {

class TextChanger : public eng::Component {
  ENG_COMPONENT(TextChanger)

 public:
  static constexpr const char* kConverting = "텍스트 전환";
  static constexpr int kMinFontSize = 8;

  void OnEnable() override;
};

}  // namespace game
