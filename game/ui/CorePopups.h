#pragma once
// The framework's own popups, reached through JCore_UI: a toast notice, a wait screen with a count-
// down, a confirm dialog, the blocking screen that ends the game, the nickname entry panel, the
// privacy-policy agreement panel and the quit dialog.
#include <string>

#include "engine/core/Math.h"
#include "engine/event/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/ActionList.h"

namespace game {

class JCore_UI_Notice : public eng::Component {
  ENG_COMPONENT(JCore_UI_Notice)

 public:
  static constexpr float kShowSeconds = 2.5f;
  static constexpr float kFadeSeconds = 0.6f;
  static constexpr float kBackgroundAlpha = 0.7f;

  eng::Ref<eng::TextBase> textMsg;
  eng::Ref<eng::Image> imgBg;
  float remainTime = 3.0f;

  void Notice(const std::string& text) { Notice(text, eng::Color::White()); }
  void Notice(const std::string& text, eng::Color colour);
  void Notice(const char* text) { Notice(std::string(text)); }
  // Any other value: its text form, in white.
  template <class T>
  void Notice(const T& value) {
    Notice(eng::Format("{0}", value));
  }

  void Update() override;
  static void Fields(eng::FieldList<Self> f) { f(&Self::textMsg, &Self::imgBg, &Self::remainTime); }
};

class JCore_UI_Wait : public eng::Component {
  ENG_COMPONENT(JCore_UI_Wait)

 public:
  eng::Ref<eng::TextBase> textWait;
  eng::Ref<eng::TextBase> textCount;
  eng::Ref<eng::Button> btnClose;
  eng::Action onTimeout;

  void OpenWait(const std::string& message, eng::Action on_timeout, int seconds);
  void CloseWait();

  void Awake() override;
  void OnEnable() override;
  void VisitRefs(eng::RefVisitor& v) override {
    v(textWait);
    v(textCount);
    v(btnClose);
  }

 private:
  eng::Task<> CountDown(int seconds);
  eng::Wait one_second_ = eng::WaitRealSeconds(1.0);
};

class JCore_UI_Confirm : public eng::Component {
  ENG_COMPONENT(JCore_UI_Confirm)

 public:
  eng::Ref<eng::Button> btnConfirm;
  eng::Ref<eng::TextBase> textInfo;
  eng::Ref<eng::SceneObject> trGrid;
  eng::Ref<eng::SceneObject> extraObject;
  eng::Action onConfirm;
  bool closeOnBg = false;

  void OpenConfirm(eng::Action confirm, const std::string& text, const eng::SceneObject* extra, bool close_on_bg);
  void ClickBg();
  void ClickConfirm();

  void Awake() override;
  void OnDisable() override;
  void VisitRefs(eng::RefVisitor& v) override {
    v(btnConfirm);
    v(textInfo);
    v(trGrid);
    v(extraObject);
  }
};

class JCore_UI_Block : public eng::Component {
  ENG_COMPONENT(JCore_UI_Block)

 public:
  eng::Ref<eng::TextBase> textInfo;
  eng::Ref<eng::Button> btnClose;

  // Fatal states: shows the text and stops game time. The only way out is quitting.
  void OpenPanel(const std::string& text);
  void Quit();

  void Awake() override;
  static void Fields(eng::FieldList<Self> f) { f(&Self::textInfo, &Self::btnClose); }
};

class JCore_UI_Nickname : public eng::Component {
  ENG_COMPONENT(JCore_UI_Nickname)

 public:
  eng::Ref<eng::Button> btnRegistNickname;
  eng::Ref<eng::InputField> inputField;
  // A name that passed the checks, for the login flow to send on.
  ListenerEvent<std::string> onNicknameEntered;

  void ShowPanel();
  void ClickRegist();
  void SuccessRegistNickname();
  void FailRegistNickname();
  void Error();

  // Digits, Latin letters and Hangul syllables only; 2 to 12 characters. Returns the notice to show,
  // empty for a valid name.
  static std::string CheckNickname(const std::string& name);

  void Awake() override;
  void VisitRefs(eng::RefVisitor& v) override {
    v(btnRegistNickname);
    v(inputField);
  }
};

class JCore_UI_Policy : public eng::Component {
  ENG_COMPONENT(JCore_UI_Policy)

 public:
  static constexpr const char* kAgreeFile = "policyAgree.dat";
  eng::Ref<eng::Button> btn;

  // Shows the panel while the agreement file is missing.
  void CheckPolicyAgreeData();
  void Agree();

  void Awake() override;
  static void Fields(eng::FieldList<Self> f) { f(&Self::btn); }
};

// Asks whether to quit: confirm ends the game, cancel hides the dialog.
class JCore_UI_Quit : public eng::Component {
  ENG_COMPONENT(JCore_UI_Quit)

 public:
  eng::Ref<eng::Button> btnConfirm;
  eng::Ref<eng::Button> btnCancel;

  void ShowPanel() { gameObject().SetActive(true); }
  void Confirm();
  void Cancel() { gameObject().SetActive(false); }

  void Awake() override;
  static void Fields(eng::FieldList<Self> f) { f(&Self::btnConfirm, &Self::btnCancel); }
};

}  // namespace game
