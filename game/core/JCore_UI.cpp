#include "game/core/JCore_UI.h"

namespace game {

void JGameManager::SetOfflineMode() {
  if (JCore_UI* ui = JCore_UI::Instance(); ui && ui->UI_Notice)
    ui->UI_Notice->Notice("서버와의 연결이 끊어졌습니다\n오프라인모드로 전환합니다");
}

void JCore_UI::Awake() {
  JSingletonTemplate::Awake();
  if (UI_Notice) UI_Notice->gameObject().SetActive(false);
  if (JCore_UI_Wait) JCore_UI_Wait->gameObject().SetActive(false);
  if (JCore_UI_Block) JCore_UI_Block->gameObject().SetActive(false);
  if (JCore_UI_Confirm) JCore_UI_Confirm->gameObject().SetActive(false);
}

}  // namespace game
