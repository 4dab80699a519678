/*
 * Sends notices and blocking messages to the core UI's panels, with the log as the fallback when
 * the holder or the panel is absent, and hides four of the panels on waking.
 */
#include "game/core/JCore_UI.h"

namespace game {

void JGameManager::SetOfflineMode() { JCore_UI::ShowNotice("서버와의 연결이 끊어졌습니다\n오프라인모드로 전환합니다"); }

bool JCore_UI::ShowNotice(const std::string& text, std::optional<eng::LogLevel> fallback) {
  JCore_UI* ui = Find();
  if (ui && ui->UI_Notice) {
    ui->UI_Notice->Notice(text);
    return true;
  }
  if (fallback) eng::Log::Write(*fallback, text);
  return false;
}

bool JCore_UI::ShowBlock(const std::string& text) {
  JCore_UI* ui = Find();
  if (ui && ui->JCore_UI_Block) {
    ui->JCore_UI_Block->OpenPanel(text);
    return true;
  }
  eng::Log::Error(text);
  return false;
}

void JCore_UI::Awake() {
  JSingletonTemplate::Awake();
  // A panel left active in the scene is hidden here; an unassigned one is skipped.
  if (UI_Notice) UI_Notice->gameObject().SetActive(false);
  if (JCore_UI_Wait) JCore_UI_Wait->gameObject().SetActive(false);
  if (JCore_UI_Block) JCore_UI_Block->gameObject().SetActive(false);
  if (JCore_UI_Confirm) JCore_UI_Confirm->gameObject().SetActive(false);
}

}  // namespace game
