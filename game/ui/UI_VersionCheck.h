#pragma once
// Tells the player the outcome of the start-up version check: an update is needed, the server is
// under maintenance, or the build is a beta or development build.
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class UI_VersionCheck : public eng::Component {
  ENG_COMPONENT(UI_VersionCheck)

 public:
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::btnStore, &Self::btnCafe_Update, &Self::btnCafe, &Self::btnPlay, &Self::textTitle,
      &Self::textInfo);
  }

  static constexpr int TYPE_UNKOWN = 0;
  static constexpr int TYPE_UPDATE = 1;
  static constexpr int TYPE_DISABLE = 2;
  static constexpr int TYPE_BETA = 4;
  static constexpr int TYPE_DEV = 5;

  eng::Ref<eng::Button> btnStore;
  eng::Ref<eng::Button> btnCafe_Update;
  eng::Ref<eng::Button> btnCafe;
  eng::Ref<eng::Button> btnPlay;
  eng::Ref<eng::TextBase> textTitle;
  eng::Ref<eng::TextBase> textInfo;

  void OpenPanel(int type);

  void Awake() override;

 private:
  void OpenStore();
  void OpenCafeUpdate();
  void OpenCafe();
  void Play() { gameObject().SetActive(false); }
};

}  // namespace game
