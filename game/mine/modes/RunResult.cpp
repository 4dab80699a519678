#include "game/mine/modes/RunResult.h"

#include "game/ui/UI_Manager.h"
#include "game/ui/modes/UI_ContentsInfo.h"
#include "game/ui/modes/UI_Result.h"

namespace game {

namespace {
UI_Result* Screen() {
  UI_Manager* ui = UI_Manager::Find();
  return ui ? ui->UI_Result.Get() : nullptr;
}

void PressBoss() {
  UI_Manager* ui = UI_Manager::Find();
  UI_ContentsInfo* panel = ui ? ui->UI_Boss.Get() : nullptr;
  // What its enter button runs; the panel may never have been shown (then its button is not bound yet).
  if (panel) panel->Enter();
}
}  // namespace

void RunResult::Show(ModeEnergy* ticket, int32_t seconds, const std::string& scoreText, double score,
                     double diamonds, eng::Callback<bool> onClose) {
  UI_Result* screen = Screen();
  if (!screen) return;
  screen->SetTicket(ticket);
  screen->ShowResult(seconds, scoreText, score, diamonds, std::move(onClose));
}

void RunResult::SetPlayNext(eng::Action playNext, ModeEnergy* ticket) {
  if (UI_Result* screen = Screen()) screen->SetPlayNext(std::move(playNext), ticket);
}

eng::Action RunResult::PressBossEnter() { return eng::Action(&PressBoss); }

}  // namespace game
