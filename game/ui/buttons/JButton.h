#pragma once
// Ready-made button behaviour for screen layouts. JButton raises its event at the touch. The four
// one-purpose buttons hide, show or switch an object, or open a web page: when their object carries a
// button (found once, at start) they act on its click; without one they act at the touch itself.
#include <string>

#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/core/ActionList.h"

namespace game {

class JButton : public eng::Component, public eng::IPointerDownHandler {
  ENG_COMPONENT(JButton)

 public:
  JButton() = default;
  static void Fields(eng::FieldList<Self>) {}

  ActionList onClick;

  void OnPointerDown(const eng::PointerEventData& data) override;
};

// The shared pattern: the button field is resolved at start and given the action as click listener;
// a touch acts only when no button was found.
class JButtonAction : public eng::Component, public eng::IPointerDownHandler {
 public:
  void Start() override;
  void OnPointerDown(const eng::PointerEventData& data) override;

 protected:
  virtual eng::Ref<eng::Button>& ButtonField() = 0;
  virtual void Act() = 0;
  virtual eng::Action ActBinding() = 0;
};

class JButton_Close : public JButtonAction {
  ENG_COMPONENT(JButton_Close)

 public:
  eng::Ref<eng::SceneObject> closeObject;
  eng::Ref<eng::Button> btnClose;

  void Close();
  void VisitRefs(eng::RefVisitor& v) override {
    v(closeObject);
    v(btnClose);
  }

 protected:
  eng::Ref<eng::Button>& ButtonField() override { return btnClose; }
  void Act() override { Close(); }
  eng::Action ActBinding() override { return eng::Bind<&JButton_Close::Close>(this); }
};

class JButton_Open : public JButtonAction {
  ENG_COMPONENT(JButton_Open)

 public:
  eng::Ref<eng::SceneObject> openObject;
  eng::Ref<eng::Button> btnOpen;

  void Open();
  void VisitRefs(eng::RefVisitor& v) override {
    v(openObject);
    v(btnOpen);
  }

 protected:
  eng::Ref<eng::Button>& ButtonField() override { return btnOpen; }
  void Act() override { Open(); }
  eng::Action ActBinding() override { return eng::Bind<&JButton_Open::Open>(this); }
};

// Each switch flips the controlled object's own flag as it is at that moment; nothing is kept.
class JButton_SwitchOnOff : public JButtonAction {
  ENG_COMPONENT(JButton_SwitchOnOff)

 public:
  eng::Ref<eng::SceneObject> object_Controlled;
  eng::Ref<eng::Button> btn;

  void Switch();
  void VisitRefs(eng::RefVisitor& v) override {
    v(object_Controlled);
    v(btn);
  }

 protected:
  eng::Ref<eng::Button>& ButtonField() override { return btn; }
  void Act() override { Switch(); }
  eng::Action ActBinding() override { return eng::Bind<&JButton_SwitchOnOff::Switch>(this); }
};

// Opens only a non-empty http or https address that the build settings list (the store and
// community pages); any other address is logged and ignored.
class JButton_URL : public JButtonAction {
  ENG_COMPONENT(JButton_URL)

 public:
  static constexpr const char* kRefusedUrl = "열 수 없는 주소입니다 : ";

  std::string openURL;
  eng::Ref<eng::Button> button;

  void OpenLink();
  void VisitRefs(eng::RefVisitor& v) override { v(button); }

 protected:
  eng::Ref<eng::Button>& ButtonField() override { return button; }
  void Act() override { OpenLink(); }
  eng::Action ActBinding() override { return eng::Bind<&JButton_URL::OpenLink>(this); }
};

}  // namespace game
