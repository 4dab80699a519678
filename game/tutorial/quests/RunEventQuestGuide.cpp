/*
 * Shows pointings and notices through the core UI's tutorial box and can hold game time still
 * under them. The paused variants open the box first and then hand it to StopTimeIfShown, which
 * sets the time scale to 0 and registers the clean-up for a skip. PausedPointing and PausedNotice
 * wrap them as functions that take a guide's resume action. The other methods look up managers or
 * tidy screens, and do nothing or return null when their object is missing.
 */
#include "game/tutorial/quests/RunEventQuestGuide.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/core/JCore_UI.h"
#include "game/core/JCoroutineManager.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/tutorial/TutorialLinks.h"
#include "game/managers/GameManager.h"
#include "game/mine/FeverController.h"
#include "game/ui/UI_Manager.h"

namespace game {

JTutorialBox* RunEventQuestGuide::BoxOrLog() {
  JTutorialBox* box = Box();
  if (!box) eng::Log::Error(kNoBox);
  return box;
}

TutorialManager* RunEventQuestGuide::Tutorial() { return TutorialLinks::Tutorial(); }

FeverController* RunEventQuestGuide::Fever() {
  GameManager* game = GameManager::Find();
  return game ? game->FeverController.As<FeverController>().Get() : nullptr;
}

void RunEventQuestGuide::Notice(const std::string& text, eng::Action on_press) {
  // Without a box on_press is discarded and never runs, so nothing that must happen may depend on
  // it alone.
  if (JTutorialBox* box = BoxOrLog()) box->OpenTutorial_Notice_ActionClick(text, std::move(on_press));
}

void RunEventQuestGuide::PointWhilePaused(eng::SceneObject* target, eng::Action next,
                                          ArrowDirection direction) {
  JTutorialBox* box = BoxOrLog();
  if (!box) return;
  // The box has to open before the time stops, because StopTimeIfShown judges by whether the box
  // is active.
  box->OpenTutorial_ActionClick(target, std::move(next), direction);
  StopTimeIfShown(box);
}

void RunEventQuestGuide::NoticeWhilePaused(const std::string& text, eng::Action on_press) {
  JTutorialBox* box = BoxOrLog();
  if (!box) return;
  box->OpenTutorial_Notice_ActionClick(text, std::move(on_press));
  StopTimeIfShown(box);
}

std::function<void(eng::Action)> RunEventQuestGuide::PausedPointing(eng::SceneObject* target,
                                                                  ArrowDirection direction) {
  // The target is kept as a bare pointer, so it must still exist when the guide gets to this
  // pointing.
  return [target, direction](eng::Action resume) { PointWhilePaused(target, std::move(resume), direction); };
}

std::function<void(eng::Action)> RunEventQuestGuide::PausedNotice(std::string text) {
  // The text is moved into the function, which therefore stays valid after the caller's string is
  // gone.
  return [text = std::move(text)](eng::Action resume) { NoticeWhilePaused(text, std::move(resume)); };
}

// After the opening: the opening closes a pointing still shown, whose own restore would otherwise
// start the time again. A pointing that could not open stops nothing.
void RunEventQuestGuide::StopTimeIfShown(JTutorialBox* box) {
  if (!box->gameObject().activeSelf()) return;
  box->world().SetTimeScale(0.0f);
  // The box keeps this for closings other than the press; a pressed action has to restore the time
  // scale itself.
  box->RestoreTimeScaleOnSkip(eng::Action(&RunEventQuestGuide::HideFeverExplanations));
}

void RunEventQuestGuide::SetTimeScale(float scale) {
  // The game's world, through the core UI that holds the box (or the game manager).
  if (JCore_UI* core = JCore_UI::Find()) {
    core->world().SetTimeScale(scale);
  } else if (GameManager* game = GameManager::Find()) {
    // Asked only when there is no core UI. With neither object the time scale stays as it was.
    game->world().SetTimeScale(scale);
  }
}

void RunEventQuestGuide::HideFeverExplanations() {
  if (FeverController* fever = Fever()) {
    NumberFormat::SetActiveIfChanged(fever->TutoFever.Get(), false);
    NumberFormat::SetActiveIfChanged(fever->TutoFeverMax.Get(), false);
  }
}

void RunEventQuestGuide::ClearRunScreens() {
  UI_Manager* screens = Screens();
  if (!screens) return;
  // The two screens are handled separately, so a missing town does not keep the weapon box screen
  // open.
  if (UI_Town* town = screens->UI_Town_Controller.Get()) town->CloseSubTown();
  if (eng::Component* detail = screens->UI_WeaponBox_Detail.Get())
    NumberFormat::SetActiveIfChanged(&detail->gameObject(), false);
}

}  // namespace game
