#pragma once
// One grade's line of a level table of chances: the grade's name, the chance now and at the next level
// ("{0:0.00}%"), with an up mark when it rises and a down mark when it falls.
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace game {

class Slot_Rate : public eng::Component {
  ENG_COMPONENT(Slot_Rate)

 public:
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::textName, &Self::textValue, &Self::textValue_Next, &Self::icon_Up, &Self::icon_Down);
  }

  eng::Ref<eng::StyledText> textName;
  eng::Ref<eng::TextBase> textValue;
  eng::Ref<eng::TextBase> textValue_Next;
  eng::Ref<eng::SceneObject> icon_Up;
  eng::Ref<eng::SceneObject> icon_Down;

  void SetName(const std::string& name, const std::optional<eng::ColorGradient>& gradient);
  void SetRate(float current, float next);
  // Two decimals always: 0.1 → "0.10%", 88 → "88.00%".
  static std::string ToStringDot_Double(float value);
};

}  // namespace game
