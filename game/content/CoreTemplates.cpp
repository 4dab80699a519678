// The framework's templates under "Corvane/": the loading panel, the core UI holder with its popups
// and the nickname panel.
#include "engine/ui/Canvas.h"
#include "game/content/Content.h"
#include "game/content/PresentationContent.h"
#include "game/content/UiBuild.h"
#include "game/core/JCore_UI.h"
#include "game/ui/CorePopups.h"
#include "game/ui/JCore_UI_DPS.h"
#include "game/ui/JCore_UI_FPS.h"
#include "game/tutorial/JTutorialBox.h"
#include "game/ui/UI_SceneLoading.h"

namespace game::content {

namespace {

// Builds the framework's three templates, the loading panel, the core UI holder and the nickname
// panel, each with a canvas on its own root. BuildCoreUi first makes the JCore_UI holder and then
// calls one helper per popup; a helper builds its object under the root and stores the component
// in the holder, which is how the popups are found later. Children made later lie over earlier
// ones, so the order of those calls decides which popup covers which. RegisterCoreTemplates ties
// the builders to the names they are created by.
void BuildSceneLoading(eng::SceneObject& root) {
  MakeCanvas(root, 900);
  auto& panel = root.AddComponent<UI_SceneLoading>();
  // Opaque and made first, so it hides the scene behind it and lies under the texts and the bar.
  Picture(root, "imgBg", {1080, 1920}).SetColor({0, 0, 0, 1});
  panel.textLoading = &Label(root, "textLoading", "", {900, 80}, {0, -600});
  auto& bar = Picture(root, "imgSlider", {900, 40}, {0, -700});
  bar.SetType(eng::ImageType::Filled);
  bar.SetFillMethod(eng::FillMethod::Horizontal);
  // An empty bar matches the "0%" that the text below starts with.
  bar.SetFillAmount(0);
  panel.imgSlider = &bar;
  panel.textSlider = &Label(root, "textSlider", "0%", {300, 60}, {0, -760});
  panel.textTip = &Label(root, "textTip", "", {900, 160}, {0, -860});
}

void BuildNotice(eng::SceneObject& root, JCore_UI& holder) {
  eng::SceneObject& o = Box(root, "UI_Notice", {1000, 140}, {0, 300});
  auto& notice = o.AddComponent<JCore_UI_Notice>();
  notice.imgBg = &o.AddComponent<eng::Image>();
  // The alpha is the notice class's own constant, so the built strip and the class work from one
  // value.
  notice.imgBg->SetColor({0, 0, 0, JCore_UI_Notice::kBackgroundAlpha});
  // The strip lies over other screens, so its background must let touches through to them.
  notice.imgBg->SetRaycastTarget(false);
  notice.textMsg = &Label(o, "textMsg", "", {980, 120});
  holder.UI_Notice = &notice;
}

void BuildWait(eng::SceneObject& root, JCore_UI& holder) {
  eng::SceneObject& o = Panel(root, "JCore_UI_Wait");
  o.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.6f});  // blocks touches behind it
  auto& wait = o.AddComponent<JCore_UI_Wait>();
  wait.textWait = &Label(o, "textWait", "", {900, 100}, {0, 60});
  wait.textCount = &Label(o, "textCount", "", {900, 200}, {0, -80});
  wait.btnClose = &MakeButton(o, "btnClose", "취소", {160, 100}, {420, 860});
  holder.JCore_UI_Wait = &wait;
}

void BuildBlock(eng::SceneObject& root, JCore_UI& holder) {
  eng::SceneObject& o = Panel(root, "JCore_UI_Block");
  // As in the wait panel, the picture does more than darken: it takes the touches, so only the
  // button on it can be pressed.
  o.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.85f});
  auto& block = o.AddComponent<JCore_UI_Block>();
  block.textInfo = &Label(o, "textInfo", "", {900, 300}, {0, 80});
  block.btnClose = &MakeButton(o, "btnClose", "게임종료", {400, 140}, {0, -200});
  holder.JCore_UI_Block = &block;
}

void BuildConfirm(eng::SceneObject& root, JCore_UI& holder) {
  eng::SceneObject& o = Panel(root, "JCore_UI_Confirm");
  auto& confirm = o.AddComponent<JCore_UI_Confirm>();
  // The background: a full-screen button that closes the dialog only when asked to.
  auto& bg = MakeButton(o, "bg", "", {1080, 1920});
  bg.onClick.AddListener(eng::Bind<&JCore_UI_Confirm::ClickBg>(&confirm));
  eng::SceneObject& frame = Box(o, "frame", {900, 700});
  // The frame is made after the background button and its picture takes touches. Without it, a tap
  // between the dialog's own buttons would fall through to the background and count as a click on
  // it.
  frame.AddComponent<eng::Image>();
  confirm.textInfo = &Label(frame, "textInfo", "", {820, 300}, {0, 120});
  // An empty holder between the message and the confirm button; nothing is put in it here.
  confirm.trGrid = &Box(frame, "trGrid", {820, 160}, {0, -60});
  confirm.btnConfirm = &MakeButton(frame, "btnConfirm", "확인", {320, 120}, {0, -260});
  holder.JCore_UI_Confirm = &confirm;
}

void BuildPolicy(eng::SceneObject& root, JCore_UI& holder) {
  eng::SceneObject& o = Panel(root, "JCore_UI_Policy");
  o.AddComponent<eng::Image>();
  auto& policy = o.AddComponent<JCore_UI_Policy>();
  // The text is fixed, so the label is not stored in the component; the same goes for the quit
  // dialog's question.
  Label(o, "textInfo", "개인정보 처리방침에 동의해 주세요", {900, 200}, {0, 120});
  policy.btn = &MakeButton(o, "btn", "동의", {320, 120}, {0, -200});
  o.SetActive(false);
  holder.JCore_UI_Policy = &policy;
}

void BuildQuit(eng::SceneObject& root, JCore_UI& holder) {
  eng::SceneObject& o = Panel(root, "JCore_UI_Quit");
  o.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.6f});
  auto& quit = o.AddComponent<JCore_UI_Quit>();
  Label(o, "textInfo", "게임을 종료하시겠습니까?", {900, 200}, {0, 120});
  quit.btnConfirm = &MakeButton(o, "btnConfirm", "종료", {300, 120}, {-180, -160});
  quit.btnCancel = &MakeButton(o, "btnCancel", "취소", {300, 120}, {180, -160});
  o.SetActive(false);
  holder.JCore_UI_Quit = &quit;
}

// The damage-per-second meter; it starts hidden.
void BuildDps(eng::SceneObject& root, JCore_UI& holder) {
  // The box spans x -540 to 60 and y 300 to 900, so it starts at the left edge of a 1080-wide
  // layout.
  eng::SceneObject& o = Box(root, "JCore_UI_DPS", {600, 600}, {-240, 600});
  auto& dps = o.AddComponent<JCore_UI_DPS>();
  dps.text = &Label(o, "text", "", {600, 600});
  o.SetActive(false);
  holder.JCore_UI_DPS = &dps;
}

// The frame-rate meter beside it; it starts hidden.
void BuildFps(eng::SceneObject& root) {
  // It shares the damage meter's left edge at x -540 and covers y 900 to 960, right on top of that
  // meter; moving one calls for moving the other.
  eng::SceneObject& o = Box(root, "JCore_UI_FPS", {300, 60}, {-390, 930});
  auto& fps = o.AddComponent<JCore_UI_FPS>();
  fps.text = &Label(o, "text", "", {300, 60});
  o.SetActive(false);
}

// The pointing box: a frame laid over the pointed element, an arrow beside it and a notice box. None
// of its own pictures takes presses, so the pointed element is the top-most hit under the pointer. The
// forced-close button stands beside the box with its own group, so it stays pressable in forced mode.
void BuildTutorialBox(eng::SceneObject& root, JCore_UI& holder) {
  eng::SceneObject& o = Panel(root, "JTutorialBox");
  auto& box = o.AddComponent<JTutorialBox>();
  eng::Image& hole = Picture(o, "hole", {100, 100});
  hole.SetColor({1, 1, 0, 0.4f});
  hole.SetRaycastTarget(false);
  // Place and look of the frame are held apart: the rect to lay it over an element, the image to
  // change how it is drawn.
  box.holeRect = &eng::RectTransform::Of(hole.gameObject());
  box.holeImage = &hole;
  eng::Image& arrow = Picture(o, "icon_Arrow", {120, 80});
  arrow.SetRaycastTarget(false);
  box.icon_Arrow = &eng::RectTransform::Of(arrow.gameObject());
  eng::SceneObject& notice = Box(o, "tutoNotice", {900, 260}, {0, -200});
  notice.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.8f});
  Label(notice, "textNotice", "", {860, 220}).SetRaycastTarget(false);
  notice.SetActive(false);
  box.tutoNotice = &notice;
  // Made on the root, not in the box, so hiding the box does not hide this button. It has its own
  // active state, and code that closes the box must see to both.
  eng::Button& close = MakeButton(root, "btnCloseForce", "닫기", {140, 90}, {460, 880});
  // The group it ignores is the one BuildCoreUi puts on the root, above every popup.
  close.gameObject().AddComponent<eng::CanvasGroup>().SetIgnoreParentGroups(true);
  close.gameObject().SetActive(false);
  box.btnCloseForce = &close;
  o.SetActive(false);
  holder.JTutorialBox = &box;
}

void BuildCoreUi(eng::SceneObject& root) {
  MakeCanvas(root, 1000);
  // The holder has to exist before the helpers run, since each writes its popup into it.
  auto& holder = root.AddComponent<JCore_UI>();
  holder.CanvasGroup = &root.AddComponent<eng::CanvasGroup>();
  BuildNotice(root, holder);
  BuildWait(root, holder);
  BuildBlock(root, holder);
  // Its place in the order puts it over the notice, wait and block panels and under the confirm
  // dialog and all that follows.
  holder.UI_Notice_Check = &BuildNoticeCheck(root);
  BuildConfirm(root, holder);
  BuildTutorialBox(root, holder);
  // The policy and quit dialogs come after the tutorial box, so they lie over it and its
  // forced-close button.
  BuildPolicy(root, holder);
  BuildQuit(root, holder);
  BuildDps(root, holder);
  // Takes no holder: the frame-rate meter is not among the holder's fields and is found by other
  // means than the damage meter.
  BuildFps(root);
}

void BuildNickname(eng::SceneObject& root) {
  MakeCanvas(root, 800);
  auto& nick = root.AddComponent<JCore_UI_Nickname>();
  root.AddComponent<eng::Image>();
  Label(root, "textTitle", "닉네임을 입력해 주세요", {900, 100}, {0, 200});
  nick.inputField = &Input(root, "inputField", {700, 120}, {0, 40});
  // Caps the name at 12 characters while typing.
  nick.inputField->SetCharacterLimit(12);
  nick.btnRegistNickname = &MakeButton(root, "btnRegistNickname", "등록", {320, 120}, {0, -160});
  // Here the root itself is switched off, while the other two templates hide only children.
  // Whoever creates this panel must activate it to show it.
  root.SetActive(false);
}

}  // namespace

void RegisterCoreTemplates(eng::World& world) {
  world.RegisterTemplate("Corvane/UI_SceneLoading", BuildSceneLoading);
  world.RegisterTemplate("Corvane/JCore_UI", BuildCoreUi);
  world.RegisterTemplate("Corvane/JCore_UI_Nickname", BuildNickname);
}

}  // namespace game::content
