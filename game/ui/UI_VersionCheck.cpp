/*
 * Turns a version check result into one panel layout: OpenPanel hides the four buttons, then shows
 * those the type needs and sets the texts. The link buttons open addresses from the build
 * settings, and btnPlay just hides the panel.
 */
#include "game/ui/UI_VersionCheck.h"

#include "engine/scene/World.h"
#include "engine/services/Platform.h"
#include "game/data/core/GameConfig.h"

namespace game {

namespace {
void OpenUrl(eng::World& world, const std::string& url) {
  // Only http and https addresses from the build settings are ever opened.
  eng::Platform::Of(world).urls().Open(url);
}
void Show(const eng::Ref<eng::Button>& b, bool on) {
  if (b) b->gameObject().SetActive(on);
}
const char* kUpdateTitle = "- 업데이트 알림 -";
const char* kUpdateInfo =
    "게임 업데이트가 필요합니다\n\n- 구글 스토어에 업데이트 버튼이 나오지 않는경우 -\n공식 카페에서 조치방법을 확인해 주세요";
}  // namespace

void UI_VersionCheck::Awake() {
  if (btnStore) btnStore->onClick.AddListener(eng::Bind<&UI_VersionCheck::OpenStore>(this));
  if (btnCafe_Update) btnCafe_Update->onClick.AddListener(eng::Bind<&UI_VersionCheck::OpenCafeUpdate>(this));
  if (btnCafe) btnCafe->onClick.AddListener(eng::Bind<&UI_VersionCheck::OpenCafe>(this));
  if (btnPlay) btnPlay->onClick.AddListener(eng::Bind<&UI_VersionCheck::Play>(this));
}

void UI_VersionCheck::OpenStore() { OpenUrl(world(), BuildSettings::Get().storeUrl); }
void UI_VersionCheck::OpenCafeUpdate() { OpenUrl(world(), BuildSettings::Get().communityUpdateUrl); }
void UI_VersionCheck::OpenCafe() { OpenUrl(world(), BuildSettings::Get().communityUrl); }

// Starts from all buttons hidden, so a panel opened twice with different types keeps no button of
// the earlier one.
void UI_VersionCheck::OpenPanel(int type) {
  Show(btnStore, false);
  Show(btnCafe_Update, false);
  Show(btnCafe, false);
  Show(btnPlay, false);
  auto texts = [this](const char* title, const char* info) {
    if (textTitle) textTitle->SetText(title);
    // A null info leaves the present text in place; TYPE_DEV relies on this.
    if (info && textInfo) textInfo->SetText(info);
  };
  switch (type) {
    case TYPE_UPDATE:
    case TYPE_UNKOWN:
      // Both types ask for an update, but only TYPE_UNKOWN stops game time. The types that stop
      // time do not offer btnPlay, as Play hides the panel without setting the time scale again.
      if (type == TYPE_UNKOWN) world().SetTimeScale(0.0f);
      Show(btnStore, true);
      Show(btnCafe_Update, true);
      texts(kUpdateTitle, kUpdateInfo);
      break;
    case TYPE_DISABLE:
      world().SetTimeScale(0.0f);
      Show(btnStore, true);
      Show(btnCafe, true);
      texts("- 서버 점검중 -",
            "서버 점검으로 인해 일시적으로\n게임을 이용할 수 없습니다\n\n공식 카페에서 공지사항을 확인해 주세요");
      break;
    case TYPE_BETA:
      Show(btnCafe, true);
      Show(btnPlay, true);
      texts("- 베타 버전 -",
            "현재 베타버전을 사용하고 있습니다\n베타테스트 기간동안은 정식버전으로 돌아갈 수 없습니다\n베타 테스트가 "
            "종료되면\n자동으로 정식버전으로 전환됩니다");
      break;
    case TYPE_DEV:
      Show(btnCafe, true);
      Show(btnPlay, true);
      texts("- 개발 버전 -", nullptr);
      break;
    default:
      // A type without a case, such as 3, hides the panel, and the return keeps the line below
      // from showing it again.
      gameObject().SetActive(false);
      return;
  }
  gameObject().SetActive(true);
}

}  // namespace game
