/*
 * These popups appear and vanish by switching their own object active or inactive, and the opening
 * methods fill in texts and callbacks before that switch. The notice fade and the wait countdown
 * run on real time, so a stopped game clock does not hold them up. The nickname panel hands a
 * checked name out through an event, and the answer comes back through SuccessRegistNickname,
 * FailRegistNickname or Error.
 */
#include "game/ui/CorePopups.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/text/Utf8.h"
#include "game/core/JCore_UI.h"
#include "game/ui/JInputUIClose.h"

namespace game {

// ---------------------------------------------------------------- notice

void JCore_UI_Notice::Notice(const std::string& text, eng::Color colour) {
  // An earlier notice may have faded both parts, so the background returns to 0.7 and the text
  // colour is forced to full alpha whatever alpha the caller passed.
  if (imgBg) imgBg->SetAlpha(kBackgroundAlpha);
  if (textMsg) {
    textMsg->SetColor(colour.WithAlpha(1.0f));
    textMsg->SetText(text);
  }
  remainTime = kShowSeconds;
  gameObject().SetActive(true);
}

void JCore_UI_Notice::Update() {
  // Real time: the notice still fades and hides while the game's time is stopped.
  remainTime -= world().Clock().unscaledDeltaTime();
  if (remainTime < 0.07f) {
    gameObject().SetActive(false);
    return;
  }
  // Both parts fade in step: with 0.3 seconds left f is 0.5, so the text has alpha 0.5 and the
  // background 0.35.
  if (remainTime < kFadeSeconds) {
    const float f = remainTime / kFadeSeconds;
    if (imgBg) imgBg->SetAlpha(kBackgroundAlpha * f);
    if (textMsg) textMsg->SetAlpha(f);
  }
}

// ---------------------------------------------------------------- wait

void JCore_UI_Wait::Awake() {
  if (btnClose) btnClose->onClick.AddListener(eng::Bind<&JCore_UI_Wait::CloseWait>(this));
}

void JCore_UI_Wait::OnEnable() {
  if (btnClose) btnClose->gameObject().SetActive(false);
}

// One wait at a time: an open panel keeps its message, count and callback, and the new call's
// on_timeout is dropped without being run.
void JCore_UI_Wait::OpenWait(const std::string& message, eng::Action on_timeout, int seconds) {
  if (gameObject().activeSelf()) {
    eng::Log::Error("UI_Wait 중복 실행");
    return;
  }
  onTimeout = std::move(on_timeout);
  if (textWait) textWait->SetText(message);
  gameObject().SetActive(true);
  world().Tasks().Start(this, CountDown(seconds), {}, "CountDown");
}

// Each number stands for one real second: 3 shows 3, 2, 1 and then the delay text. For 0 or less
// the loop is skipped and the timeout comes at once.
eng::Task<> JCore_UI_Wait::CountDown(int seconds) {
  for (int left = seconds; left >= 1; --left) {
    if (textCount) textCount->SetText(eng::ToText(left));
    co_await one_second_;
  }
  if (textCount)
    textCount->SetText("서버와 통신이 지연되고 있습니다\n우측 상단의 취소 버튼을 통해\n대기 창을 닫을 수 있습니다");
  // Runs a copy, because the callback may call CloseWait, which empties onTimeout during the call.
  const eng::Action action = onTimeout;
  if (action) action();
  if (btnClose) btnClose->gameObject().SetActive(true);
}

void JCore_UI_Wait::CloseWait() {
  if (!gameObject().activeSelf()) return;
  onTimeout = nullptr;
  gameObject().SetActive(false);
}

// ---------------------------------------------------------------- confirm

void JCore_UI_Confirm::Awake() {
  // Lets the back key close the dialog; added only where the object has none, so the close action
  // is not pushed twice.
  if (!gameObject().GetComponent<JInputUIClose>()) gameObject().AddComponent<JInputUIClose>();
  if (btnConfirm) btnConfirm->onClick.AddListener(eng::Bind<&JCore_UI_Confirm::ClickConfirm>(this));
}

void JCore_UI_Confirm::OpenConfirm(eng::Action confirm, const std::string& text, const eng::SceneObject* extra,
                                   bool close_on_bg) {
  onConfirm = std::move(confirm);
  closeOnBg = close_on_bg;
  if (textInfo) textInfo->SetText(text);
  if (extra && trGrid) {
    // The copy is remembered in extraObject so that OnDisable can destroy it; the caller's object
    // stays as it is.
    eng::SceneObject& copy = world().Instantiate(*extra, trGrid.Get(), false);
    copy.transform().SetAsFirstSibling();
    extraObject = &copy;
  }
  gameObject().SetActive(true);
}

void JCore_UI_Confirm::ClickConfirm() {
  const eng::Action action = onConfirm;
  if (action) action();
  gameObject().SetActive(false);
}

void JCore_UI_Confirm::ClickBg() {
  if (closeOnBg) gameObject().SetActive(false);
}

// Removing the copy here covers each way of hiding the dialog: confirm, background click or back
// key.
void JCore_UI_Confirm::OnDisable() {
  if (eng::SceneObject* placed = extraObject.Get()) world().Destroy(placed);
  extraObject = nullptr;
}

// ---------------------------------------------------------------- block

void JCore_UI_Block::Awake() {
  if (btnClose) btnClose->onClick.AddListener(eng::Bind<&JCore_UI_Block::Quit>(this));
}

void JCore_UI_Block::OpenPanel(const std::string& text) {
  if (textInfo) textInfo->SetText(text);
  world().SetTimeScale(0.0f);
  gameObject().SetActive(true);
}

void JCore_UI_Block::Quit() {
  eng::Log::Info("게임종료");
  world().RequestQuit();
}

// ---------------------------------------------------------------- nickname

void JCore_UI_Nickname::Awake() {
  if (btnRegistNickname) btnRegistNickname->onClick.AddListener(eng::Bind<&JCore_UI_Nickname::ClickRegist>(this));
}

void JCore_UI_Nickname::ShowPanel() {
  if (inputField) inputField->SetText("");
  gameObject().SetActive(true);
}

// "가나" is 6 bytes but counts as 2 and passes; "a!" is refused at its second character before the
// length is looked at. An empty name skips the loop and gets the length message.
std::string JCore_UI_Nickname::CheckNickname(const std::string& name) {
  // Characters first, then the length, counted in characters (one UTF-16 unit each for these).
  size_t count = 0;
  for (size_t pos = 0; pos < name.size();) {
    const eng::utf8::Decoded d = eng::utf8::DecodeAt(name, pos);
    if (d.status != eng::utf8::DecodeStatus::kOk) return "사용할 수 없는 닉네임입니다";
    const char32_t cp = d.codePoint;
    const bool ok = (cp >= U'0' && cp <= U'9') || (cp >= U'a' && cp <= U'z') || (cp >= U'A' && cp <= U'Z') ||
                    eng::utf8::IsHangulSyllable(cp);
    if (!ok) return "사용할 수 없는 닉네임입니다";
    pos += d.length;
    ++count;
  }
  if (count < 2 || count > 12) return "닉네임은 최소 2글자 이상 12글자 이하여야 합니다";
  return {};
}

// A missing input field counts as an empty name. After a valid name the panel stays open until the
// outcome is reported.
void JCore_UI_Nickname::ClickRegist() {
  const std::string name = inputField ? inputField->text() : std::string();
  const std::string problem = CheckNickname(name);
  if (!problem.empty()) {
    JCore_UI::ShowNotice(problem);
    return;
  }
  onNicknameEntered.Invoke(name);
}


void JCore_UI_Nickname::SuccessRegistNickname() {
  if (!gameObject().activeSelf()) return;
  JCore_UI::ShowNotice("닉네임 등록이 완료되었습니다");
  gameObject().SetActive(false);
}

// Leaves the panel open so that another name can be tried, unlike Error, which hides it.
void JCore_UI_Nickname::FailRegistNickname() { JCore_UI::ShowNotice("이미 등록된 닉네임 입니다"); }

void JCore_UI_Nickname::Error() {
  JCore_UI::ShowNotice("오류로 인해 닉네임 등록이 실패하였습니다");
  gameObject().SetActive(false);
}

// ---------------------------------------------------------------- policy

void JCore_UI_Policy::Awake() {
  if (btn) btn->onClick.AddListener(eng::Bind<&JCore_UI_Policy::Agree>(this));
}

void JCore_UI_Policy::CheckPolicyAgreeData() {
  eng::DataFolder* data = world().Data();
  // Without a data folder the agreement cannot be looked up, so the panel is shown then too.
  if (!data || !data->HasFile(kAgreeFile)) gameObject().SetActive(true);
}

void JCore_UI_Policy::Agree() {
  // Agreement is remembered by the file's existence; a failed write is ignored (asked again next time).
  if (eng::DataFolder* data = world().Data()) (void)data->CreateEmpty(kAgreeFile);
  gameObject().SetActive(false);
}

// ---------------------------------------------------------------- quit

void JCore_UI_Quit::Awake() {
  if (btnConfirm) btnConfirm->onClick.AddListener(eng::Bind<&JCore_UI_Quit::Confirm>(this));
  if (btnCancel) btnCancel->onClick.AddListener(eng::Bind<&JCore_UI_Quit::Cancel>(this));
}

void JCore_UI_Quit::Confirm() {
  eng::Log::Info("게임종료");
  world().RequestQuit();
}

}  // namespace game
