#pragma once
// A message box with a bundle of item displays, held by JCore_UI. It stays until the player closes
// it (its check button or the back key).
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/JDisplay_Bundle.h"

namespace game {

class UI_Notice_Check : public eng::Component {
  ENG_COMPONENT(UI_Notice_Check)

 public:
  static void Fields(eng::FieldList<Self> f) { f(&Self::textInfo, &Self::trGrid, &Self::DisplayBundle); }

  eng::Ref<eng::TextBase> textInfo;
  eng::Ref<eng::SceneObject> trGrid;
  eng::Ref<JDisplay_Bundle> DisplayBundle;

  // Hides and empties the bundle, then shows the box with the text; a caller that wants items shown
  // fills the bundle afterwards.
  void Notice(const std::string& text);

  void Awake() override;
};

}  // namespace game
