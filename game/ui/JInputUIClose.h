#pragma once
// Puts "hide my object" on the back-key stack while its object is shown, so the back key closes
// the top-most popup.
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace game {

class JInputUIClose : public eng::Component {
  ENG_COMPONENT(JInputUIClose)

 public:
  void OnEnable() override;
  void OnDisable() override;
  void Close() { gameObject().SetActive(false); }
};

// A popup frame whose content panels start hidden; its background button runs CloseUI (an empty
// hook for the scene).
class JUI_PopUP_CloseAll : public eng::Component {
  ENG_COMPONENT(JUI_PopUP_CloseAll)

 public:
  static void Fields(eng::FieldList<Self> f) { f(&Self::bgClose, &Self::trContents); }

  eng::Ref<eng::Button> bgClose;
  eng::Ref<eng::SceneObject> trContents;

  void Awake() override;
  void CloseUI() {}
};

}  // namespace game
