#pragma once
// The login screen (UI_Manager.UI_Login). Each time it is shown it signs the player in (at once when
// the platform already has a signed-in user), then starts the game-server connection (not with the
// offline switch on) and the data load side by side. A failed sign-in shows the login button and the
// info text; a tap tries again. The data loaded while the login scene runs moves the game to "Mine"
// and opens saving, unless the loaded record was refused: then the game stays here with saving
// blocked.
#include "engine/core/Ref.h"
#include "engine/event/Connection.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class UI_LoginController : public eng::Component {
  ENG_COMPONENT(UI_LoginController)

 public:
  static constexpr const char* kMineScene = "Mine";

  void LoadServerData();
  void TryLogin();
  void OnLoggedIn();
  void OnLoginFailed();
  void OnDataLoaded();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void VisitRefs(eng::RefVisitor& v) override {
    v(textInfo);
    v(btnLogin);
  }

  eng::Ref<eng::TextBase> textInfo;
  eng::Ref<eng::Button> btnLogin;

 private:
  eng::Subscriptions data_loaded_;
};

}  // namespace game
