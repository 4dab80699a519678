#pragma once
// The one pointing box of the guide quests, drawn above every screen. It frames the element to press,
// places an arrow beside it, lets only that element be pressed in forced mode, hands the press on to
// the element and then runs the quest's next step; it can also show a text notice. Opening a pointing
// first closes the one still shown, without its action.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/event/Callback.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/tutorial/TutorialViews.h"

namespace game {

class JTutorialBox : public eng::Component, public ITutorialBox {
  ENG_COMPONENT(JTutorialBox)

 public:
  // Added to the pointed element: hears its click next to the element's own handlers.
  class DisposableBtn : public eng::Component, public eng::IPointerClickHandler {
    ENG_COMPONENT(DisposableBtn)

   public:
    void SetOnClick(eng::Action action) { onClick = std::move(action); }
    void OnPointerClick(const eng::PointerEventData&) override {
      if (onClick && !heardByButton) onClick();
    }
    eng::Action onClick;
    // The element's own button passes the click on instead (one press, one step).
    bool heardByButton = false;
  };

  JTutorialBox() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::icon_Arrow, &Self::holeRect, &Self::holeImage, &Self::btnCloseForce, &Self::tutoNotice);
  }

  eng::Ref<eng::RectTransform> icon_Arrow;
  eng::Ref<eng::RectTransform> holeRect;
  eng::Ref<eng::Image> holeImage;
  eng::Ref<eng::Button> btnCloseForce;
  eng::Ref<eng::SceneObject> tutoNotice;

  // What the box shows now, read without changing it (the scripted player and the tests read it). The
  // raised elements and the key are the box's own: read them before it opens or closes again.
  struct Pointing {
    bool shown = false;   // active in the hierarchy
    bool forced = false;  // only the box takes touches
    eng::CanvasGroup* target = nullptr;                  // the pointed element's own group
    std::span<const eng::Ref<eng::CanvasGroup>> raised;  // the elements kept pressable (a swap: from, to)
    eng::SceneObject* notice = nullptr;                  // the text notice, while it is shown
    bool noticeShown = false;                            // opened as a notice
    eng::Button* button = nullptr;       // the pointed element's button, whose click also closes the box
    DisposableBtn* catcher = nullptr;    // hears the press on the pointed element
    bool hasOnClose = false;             // a close by the press or the key runs an action
    std::optional<std::string_view> closeKey;  // the tutorial event that closes the box with its action
  };
  Pointing pointing() const;

  // Points at the target; pressing it closes the box and runs the action.
  void OpenTutorial_ActionClick(eng::SceneObject* target, eng::Action action, ArrowDirection direction);
  // Points at the target without catching its press; the tutorial event with the key closes the box
  // and runs onClose.
  void OpenTutorial(eng::SceneObject* target, ArrowDirection direction, eng::Action on_close = {},
                    std::optional<std::string> key = std::nullopt);
  // Keeps all the raised elements pressable and points at the target.
  void OpenTutorial(const std::vector<eng::SceneObject*>* raised, eng::SceneObject* target,
                    ArrowDirection direction, eng::Action on_close = {},
                    std::optional<std::string> key = std::nullopt);
  // Shows the notice with the text, pointing down at it; pressing it closes the box and runs the action.
  void OpenTutorial_Notice_ActionClick(const std::string& text, eng::Action action);
  void CloseTutorial(bool invokeOnClose);

  // For a step that stopped game time for the pointing shown now: when that pointing closes without
  // its action (a press elsewhere, the forced-close button, another opening, an unkeyed event), the
  // time scale goes back to 1.
  void RestoreTimeScaleOnSkip();
  // The same, and on such a close also runs on_skip (for example to hide the step's explanation).
  void RestoreTimeScaleOnSkip(eng::Action on_skip);

  bool Forced() const override { return forced_; }
  void SetForced(bool forced) override;
  void PointAt(eng::SceneObject* target, eng::Action on_press, ArrowDirection direction) override {
    OpenTutorial_ActionClick(target, std::move(on_press), direction);
  }

  void Awake() override;
  void Update() override;

 private:
  eng::Action onClose;
  std::optional<std::string> closeKey;
  eng::Ref<eng::CanvasGroup> targetGroup;
  std::vector<eng::Ref<eng::CanvasGroup>> raisedGroups;
  eng::Ref<DisposableBtn> clickCatcher;
  // The pointed element's button, whose click also closes the box with its action.
  eng::Ref<eng::Button> clickButton;
  bool noticeShown = false;

  bool CheckTarget(eng::SceneObject* target);
  void PlaceArrow(const std::array<eng::Vector3, 4>* corners, ArrowDirection direction);
  void FrameHole(eng::SceneObject& target);
  void CopyRectLayout(eng::RectTransform* dest, eng::RectTransform* src);
  static void CopyImageLook(eng::Image* dest, eng::Image* src);
  void AttachClickCatcher(eng::SceneObject& target);
  void DetachFromButton();
  void Discard(eng::Component* component);
  void PlaceArrowAt(eng::SceneObject& target, ArrowDirection direction);
  void OnTargetClicked();
  void OnNoticeClicked(const eng::Action& action);
  void OnClickCloseForce();
  void OnTutorialEvent(std::string key);

  // Listens to the tutorial events and the forced-close button, once.
  void Hook();

  bool hooked_ = false;
  bool forced_ = false;
  // The frame of the latest opening: the press that opened it (the previous pointing's target) does
  // not close it.
  int64_t opened_frame_ = -1;
  bool restore_time_on_skip_ = false;
  bool in_press_ = false;
  eng::Action on_skip_;
};

}  // namespace game
