/*
 * Runs one pointing at a time: opening places the arrow and the hole, gives the pointed or raised
 * elements their own canvas groups and stores the action; CloseTutorial undoes this and then runs
 * the action if asked. A close can come from a click on the target, a guide signal, a press
 * elsewhere, the forced-close button or the next opening. The box object's active state tells
 * whether a pointing is open, so it is switched off before the action runs, and the action can
 * open the next pointing.
 */
#include "game/tutorial/JTutorialBox.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "game/core/JCore_UI.h"
#include "game/data/core/GameEvents.h"
#include "game/ui/UI_Manager.h"

namespace game {

namespace {
constexpr const char* kMissingTarget = "objectTutorial == null";
constexpr const char* kInactiveTarget = "objectTutorial 꺼져있음";
constexpr const char* kMissingRect = "Source or target RectTransform is null.";
constexpr const char* kMissingImage = "Source or target image is null.";

// A group that ignores its parents keeps its element pressable while SetForced turns raycasts off
// on the groups above it. CloseTutorial has to remove it again, or the element would stay exempt.
eng::CanvasGroup& AddIgnoringGroup(eng::SceneObject& object) {
  auto& group = object.AddComponent<eng::CanvasGroup>();
  group.SetIgnoreParentGroups(true);
  return group;
}
}  // namespace

void JTutorialBox::Awake() { Hook(); }

// The raised span and the closeKey view point into this box's own members, so they go stale when
// the box opens, closes or drops its key.
JTutorialBox::Pointing JTutorialBox::pointing() const {
  Pointing p;
  p.shown = gameObject().activeInHierarchy();
  p.forced = forced_;
  p.target = targetGroup.Get();
  p.raised = raisedGroups;
  eng::SceneObject* notice = tutoNotice.Get();
  p.notice = notice && notice->activeInHierarchy() ? notice : nullptr;
  p.noticeShown = noticeShown;
  p.button = clickButton.Get();
  p.catcher = clickCatcher.Get();
  p.hasOnClose = static_cast<bool>(onClose);
  if (closeKey) p.closeKey = *closeKey;
  return p;
}

// Reached from both Awake and SetForced, whichever comes first. The flag keeps the listeners
// single; a second set would handle each signal and click twice.
void JTutorialBox::Hook() {
  if (hooked_) return;
  hooked_ = true;
  GameEvents::Get().onGuideSignal.AddListener(
      eng::Callback<std::string>::Bind<&JTutorialBox::OnTutorialEvent>(this));
  if (btnCloseForce) btnCloseForce->onClick.AddListener(eng::Bind<&JTutorialBox::OnClickCloseForce>(this));
}

// A target that is missing or hidden also ends forced mode and closes what is shown. Otherwise the
// player could be left with the other screens blocked and nothing to press.
bool JTutorialBox::CheckTarget(eng::SceneObject* target) {
  if (target && target->activeInHierarchy()) return true;
  eng::Log::Error(target ? kInactiveTarget : kMissingTarget);
  SetForced(false);
  CloseTutorial(false);
  return false;
}

void JTutorialBox::PlaceArrowAt(eng::SceneObject& target, ArrowDirection direction) {
  if (eng::RectTransform* rect = eng::RectTransform::Find(target)) {
    const std::array<eng::Vector3, 4> corners = rect->GetWorldCorners();
    PlaceArrow(&corners, direction);
  }
}

void JTutorialBox::OpenTutorial(eng::SceneObject* target, ArrowDirection direction, eng::Action on_close,
                                std::optional<std::string> key) {
  if (!CheckTarget(target)) return;
  // The old pointing closes before anything of the new one is stored, because CloseTutorial clears
  // the group references and the skip action.
  if (gameObject().activeSelf()) CloseTutorial(false);
  gameObject().SetActive(true);
  opened_frame_ = world().Clock().frameCount();
  PlaceArrowAt(*target, direction);
  targetGroup = &AddIgnoringGroup(*target);
  FrameHole(*target);
  onClose = std::move(on_close);
  closeKey = std::move(key);
}

void JTutorialBox::OpenTutorial_ActionClick(eng::SceneObject* target, eng::Action action,
                                            ArrowDirection direction) {
  // Without a key, any guide signal closes this pointing and the action does not run. The catcher
  // is attached after opening, since the close inside OpenTutorial would remove it again.
  OpenTutorial(target, direction, std::move(action), std::nullopt);
  // Also on an inactive target: its later press finds the box closed and does nothing.
  if (target) AttachClickCatcher(*target);
}

void JTutorialBox::OpenTutorial(const std::vector<eng::SceneObject*>* raised, eng::SceneObject* target,
                                ArrowDirection direction, eng::Action on_close,
                                std::optional<std::string> key) {
  // All elements are checked before anything changes, so a refused call leaves the current
  // pointing and forced mode as they are and logs nothing. Unlike CheckTarget, this looks at each
  // object's own active flag, not at its parents.
  if (!raised || !target || !target->activeSelf()) return;
  for (eng::SceneObject* o : *raised)
    if (!o || !o->activeSelf()) return;
  if (gameObject().activeSelf()) CloseTutorial(false);
  onClose = std::move(on_close);
  gameObject().SetActive(true);
  opened_frame_ = world().Clock().frameCount();
  // Only the raised elements get a group of their own; a target that must stay pressable in forced
  // mode has to be in the list too.
  for (eng::SceneObject* o : *raised) raisedGroups.push_back(&AddIgnoringGroup(*o));
  PlaceArrowAt(*target, direction);
  FrameHole(*target);
  closeKey = std::move(key);
}

void JTutorialBox::OpenTutorial_Notice_ActionClick(const std::string& text, eng::Action action) {
  // A pointing still shown closes first: were it a notice, its close would hide the new one.
  CloseTutorial(false);
  eng::SceneObject* notice = tutoNotice.Get();
  // The box and the notice are switched on before OpenTutorial, because CheckTarget refuses a
  // target that is not active in the hierarchy.
  gameObject().SetActive(true);
  if (notice) {
    notice->SetActive(true);
    if (notice->transform().childCount() > 0)
      if (eng::TextBase* label = notice->transform().GetChild(0)->gameObject().GetComponent<eng::TextBase>())
        label->SetText(text);
  }
  OpenTutorial(
      notice, ArrowDirection::DOWN, [this, action] { OnNoticeClicked(action); }, std::nullopt);
  if (notice) AttachClickCatcher(*notice);
  // Set only now: OpenTutorial finds the box already active and closes it first, and with the flag
  // set that close would hide the notice just shown.
  noticeShown = true;
}

// Runs as the notice's onClose, after the box has closed. The action lives in the lambda being
// run, which CloseTutorial keeps alive through its local copy even if the action opens another
// pointing.
void JTutorialBox::OnNoticeClicked(const eng::Action& action) {
  if (tutoNotice) tutoNotice->SetActive(false);
  if (action) action();
}

void JTutorialBox::AttachClickCatcher(eng::SceneObject& target) {
  // At most one catcher and one button listener exist at a time, so the previous pair goes before
  // the new one is made.
  if (DisposableBtn* old = clickCatcher.Get()) Discard(old);
  DetachFromButton();
  auto& catcher = target.AddComponent<DisposableBtn>();
  catcher.SetOnClick(eng::Bind<&JTutorialBox::OnTargetClicked>(this));
  clickCatcher = &catcher;
  // A button that hides its own object on its press (a menu's open face) takes the catcher's press
  // with it, and a button inside the element (a menu holder's face) takes the press from it: the
  // click of the element's button, its own or the first inside it, after that button's own listeners,
  // also counts.
  if (eng::Button* button = target.GetComponentInChildren<eng::Button>()) {
    button->onClick.AddListener(eng::Bind<&JTutorialBox::OnTargetClicked>(this));
    clickButton = button;
    // True only when the button sits on the target object itself, where one press reaches both and
    // would count twice. With a button on a child, the catcher still answers clicks on the target.
    catcher.heardByButton = &button->gameObject() == &target;
  }
}

// The listener is removed by binding the same method and object again. Left in place, a later
// ordinary click on that button would act on whatever the box points at by then.
void JTutorialBox::DetachFromButton() {
  if (eng::Button* button = clickButton.Get())
    button->onClick.RemoveListener(eng::Bind<&JTutorialBox::OnTargetClicked>(this));
  clickButton = nullptr;
}

// Gone at once, except during the press on the target, which may still be handed to the target's
// later components: then off at once and gone at the end of the frame.
void JTutorialBox::Discard(eng::Component* component) {
  if (!in_press_) {
    world().DestroyImmediate(component);
    return;
  }
  component->SetEnabled(false);
  world().Destroy(component);
}

void JTutorialBox::OnTargetClicked() {
  if (!gameObject().activeSelf()) return;  // closed already by this press
  // The flag makes Discard defer destruction while the click is being handled, including in
  // anything the action does. Restoring the outer value instead of false keeps it set when a click
  // is handled inside another.
  const bool outer = in_press_;
  in_press_ = true;
  CloseTutorial(true);
  in_press_ = outer;
}

void JTutorialBox::PlaceArrow(const std::array<eng::Vector3, 4>* corners, ArrowDirection direction) {
  eng::RectTransform* arrow = icon_Arrow.Get();
  if (!corners || !arrow) return;
  // The pivot is the middle of the arrow's right edge, so that point lands on the target's edge
  // and the arrow turns around it. For a target from (0, 0) to (200, 100), RIGHT puts it at (0,
  // 50), and DOWN turns it by 270 degrees and puts it at (100, 100), with the arrow above the
  // target.
  arrow->SetPivot({1, 0.5f});
  eng::Transform& t = arrow->transform();
  // Clears the turn of the previous pointing; the RIGHT case sets no rotation of its own.
  t.SetLocalRotation(eng::Quaternion::Identity());
  const auto& c = *corners;  // bottom-left, top-left, top-right, bottom-right
  auto middle = [](eng::Vector3 a, eng::Vector3 b) { return (a + b) * 0.5f; };
  auto rotate = [&t](float degrees) {
    t.SetLocalRotation(eng::Quaternion::AngleAxis(degrees, eng::Vector3::Forward()));
  };
  switch (direction) {
    case ArrowDirection::LEFT:
      rotate(180);
      t.SetPosition(middle(c[2], c[3]));
      break;
    case ArrowDirection::RIGHT:
      t.SetPosition(middle(c[0], c[1]));
      break;
    case ArrowDirection::UP:
      rotate(90);
      t.SetPosition(middle(c[0], c[3]));
      break;
    case ArrowDirection::DOWN:
      rotate(270);
      t.SetPosition(middle(c[1], c[2]));
      break;
  }
}

// Either copy is skipped with a logged error when its part is missing, so a target without an
// image leaves the hole with the look it had before.
void JTutorialBox::FrameHole(eng::SceneObject& target) {
  CopyRectLayout(holeRect.Get(), eng::RectTransform::Find(target));
  CopyImageLook(holeImage.Get(), target.GetComponent<eng::Image>());
}

// Makes the hole cover the source although the two may have different parents: first anchors and
// size, then rotation and scale, and last the world position.
void JTutorialBox::CopyRectLayout(eng::RectTransform* dest, eng::RectTransform* src) {
  if (!dest || !src) {
    eng::Log::Error(kMissingRect);
    return;
  }
  dest->SetAnchorMin(src->anchorMin());
  dest->SetAnchorMax(src->anchorMax());
  dest->SetPivot(src->pivot());
  if (!src->IsStretched()) {
    dest->SetAnchoredPosition(src->anchoredPosition());
    dest->SetSizeDelta(src->sizeDelta());
    dest->SetOffsetMin(src->offsetMin());
    dest->SetOffsetMax(src->offsetMax());
  } else {
    // Stretched anchors depend on the parent's size, so they are turned into a fixed size here.
    // With a parent 1000 wide and anchors from 0.1 to 0.9, the width becomes 900 - 100 = 800.
    // Without a parent rect the size is zero.
    eng::Vector2 parent_size{0, 0};
    if (eng::Transform* parent = src->transform().parent())
      if (eng::RectTransform* parent_rect = eng::RectTransform::Find(parent->gameObject()))
        parent_size = parent_rect->Size();
    const float w = parent_size.x;
    const float h = parent_size.y;
    const eng::Vector2 min = src->anchorMin();
    const eng::Vector2 max = src->anchorMax();
    const eng::Vector2 at = src->anchoredPosition();
    dest->SetAnchors({0, 0}, {0, 0});
    dest->SetSizeDelta({w * max.x - w * min.x, h * max.y - h * min.y});
    dest->SetAnchoredPosition({w * min.x + at.x, h * min.y + at.y});
  }
  dest->transform().SetLocalRotation(src->transform().localRotation());
  // Falls back to the screen width, which makes the factor 1 when there is no UI manager, canvas
  // or scaler.
  float reference_width = static_cast<float>(world().Screen().width);
  if (UI_Manager* ui = UI_Manager::Find())
    if (eng::Canvas* canvas = ui->canvas.Get())
      if (auto* scaler = canvas->gameObject().GetComponent<eng::CanvasScaler>())
        reference_width = scaler->referenceResolution().x;
  const float screen_width = static_cast<float>(world().Screen().width);
  // Turns the source's world scale into a local scale for the hole. With a reference width of 1080
  // on a 2160 wide screen the factor is 0.5, so a world scale of 2 becomes a local scale of 1. The
  // check avoids dividing by a zero width.
  const float factor = screen_width > 0 ? reference_width / screen_width : 1;
  dest->transform().SetLocalScale(src->transform().lossyScale() * factor);
  dest->transform().SetPosition(src->transform().position());
}

void JTutorialBox::CopyImageLook(eng::Image* dest, eng::Image* src) {
  if (!dest || !src) {
    eng::Log::Error(kMissingImage);
    return;
  }
  dest->SetType(src->type());
  dest->SetPreserveAspect(src->preserveAspect());
  // Only the settings that belong to the source's image type are copied; the others keep their old
  // values on the hole.
  if (src->type() == eng::ImageType::Sliced) {
    dest->SetFillCenter(src->fillCenter());
    dest->SetPixelsPerUnitMultiplier(src->pixelsPerUnitMultiplier());
  } else if (src->type() == eng::ImageType::Filled) {
    dest->SetFillMethod(src->fillMethod());
    dest->SetFillOrigin(src->fillOrigin());
    dest->SetFillAmount(src->fillAmount());
    dest->SetFillClockwise(src->fillClockwise());
    dest->SetPixelsPerUnitMultiplier(src->pixelsPerUnitMultiplier());
  }
  dest->SetSprite(src->sprite());
}

void JTutorialBox::CloseTutorial(bool invokeOnClose) {
  // Closing a box that is not shown does nothing, not even the action, so repeated closes are
  // harmless.
  if (!gameObject().activeInHierarchy()) return;
  if (noticeShown) {
    if (tutoNotice) tutoNotice->SetActive(false);
    noticeShown = false;
  }
  if (DisposableBtn* catcher = clickCatcher.Get()) Discard(catcher);
  clickCatcher = nullptr;
  DetachFromButton();
  if (eng::CanvasGroup* group = targetGroup.Get()) Discard(group);
  targetGroup = nullptr;
  for (auto& group : raisedGroups)
    if (eng::CanvasGroup* g = group.Get()) Discard(g);
  raisedGroups.clear();
  gameObject().SetActive(false);
  // The skip state is moved to locals and cleared before any callback runs, because a callback may
  // open the next pointing and set its own.
  const bool restore = restore_time_on_skip_;
  restore_time_on_skip_ = false;
  const eng::Action on_skip = std::move(on_skip_);
  on_skip_ = {};
  // Also counts as a skip when the action was asked for but none is set. When the action does run,
  // the time scale is left to it.
  if (restore && !(invokeOnClose && onClose)) {
    world().SetTimeScale(1.0f);
    if (on_skip) on_skip();
  }
  if (invokeOnClose && onClose) {
    const eng::Action action = onClose;  // the action may open the next pointing
    action();
  }
}

void JTutorialBox::RestoreTimeScaleOnSkip() { RestoreTimeScaleOnSkip({}); }

void JTutorialBox::RestoreTimeScaleOnSkip(eng::Action on_skip) {
  // Has to be called after the pointing is opened: without one shown it is ignored, and an opening
  // closes the previous pointing and clears these settings.
  if (!gameObject().activeSelf()) return;
  restore_time_on_skip_ = true;
  on_skip_ = std::move(on_skip);
}

void JTutorialBox::SetForced(bool forced) {
  Hook();  // a box still hidden since its creation has not woken yet; its close button must work
  // Blocking works through the groups of the two UI roots: elements under them get no touches in
  // forced mode, except those with a group that ignores its parents. Only the groups that are
  // found are changed.
  if (UI_Manager* ui = UI_Manager::Find())
    if (eng::CanvasGroup* group = ui->CanvasGroup.Get()) group->SetBlocksRaycasts(!forced);
  if (JCore_UI* core = JCore_UI::Find())
    if (eng::CanvasGroup* group = core->CanvasGroup.Get()) group->SetBlocksRaycasts(!forced);
  forced_ = forced;
  if (btnCloseForce && btnCloseForce->gameObject().activeSelf() != forced)
    btnCloseForce->gameObject().SetActive(forced);
}

void JTutorialBox::OnClickCloseForce() {
  // Forced mode ends first, so the screens take touches again before a skip action runs.
  SetForced(false);
  CloseTutorial(false);
}

void JTutorialBox::OnTutorialEvent(std::string key) {
  // Without a key, any signal closes the box as a skip. With one, only the matching signal closes
  // it, with the action; other signals are ignored.
  if (!closeKey) {
    CloseTutorial(false);
  } else if (key == *closeKey) {
    // Cleared before closing, because the action may open a pointing with a key of its own, which
    // a later reset would wipe out.
    closeKey.reset();
    CloseTutorial(true);
  }
}

void JTutorialBox::Update() {
  // In forced mode a press elsewhere must not close the box; that is left to the target, the
  // signals and the close button.
  if (forced_ || opened_frame_ == world().Clock().frameCount()) return;
  const eng::InputSystem& input = world().System<eng::InputSystem>();
  if (!input.GetMouseButtonDown(0)) return;
  const eng::Vector3 at = input.mousePosition();
  std::vector<eng::RaycastResult> hits = world().System<eng::UiSystem>().RaycastAll({at.x, at.y});
  // Only the topmost hit decides, so something lying over the target counts as elsewhere. A press
  // on the target is left alone here, since closing now would remove the catcher and listener
  // before the click reaches them. Without a catcher, a press anywhere closes the box without its
  // action.
  if (!hits.empty() && clickCatcher) {
    const eng::SceneObject* hit = hits.front().object();
    // The element itself, or the button inside it that stands for it; any other part of it is
    // elsewhere (a row's own level-up button).
    const eng::SceneObject& pointed = clickCatcher->gameObject();
    const eng::Button* button = clickButton.Get();
    if (hit && (hit == &pointed || (button && (hit == &button->gameObject() ||
                                               hit->IsDescendantOf(button->gameObject())))))
      return;
  }
  CloseTutorial(false);
}

}  // namespace game
