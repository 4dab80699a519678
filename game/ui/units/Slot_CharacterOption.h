#pragma once
// One option line of the ability options panel: the line's grade and text, an overlay while the line
// is not open yet ("레벨 {0} 달성시 잠금 해제" with the level that opens it) and one while it is locked.
// Tapping it asks the panel to toggle the line's lock.
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class CharacterOption;

class Slot_CharacterOption : public eng::Component {
  ENG_COMPONENT(Slot_CharacterOption)

 public:
  static constexpr const char* kLockedText = "레벨 {0} 달성시 잠금 해제";
  static constexpr const char* kEmptyText = "어빌리티를 설정해 주세요";

  eng::Ref<eng::StyledText> textGrade;
  eng::Ref<eng::StyledText> textInfo;
  eng::Ref<eng::Button> btnSlot;
  eng::Ref<eng::SceneObject> PanelNull;
  eng::Ref<eng::SceneObject> PanelLock;

  // None: the line at this slot's place among its siblings is not open yet.
  void SetSlot(const CharacterOption* line);
  void SetSlot(const std::string& grade, const std::string& info,
               const std::optional<eng::ColorGradient>& gradient, bool locked);
  int LineIndex() const;

  static void Fields(eng::FieldList<Self> f) {
    f(&Self::textGrade, &Self::textInfo, &Self::btnSlot, &Self::PanelNull, &Self::PanelLock);
  }
};

}  // namespace game
