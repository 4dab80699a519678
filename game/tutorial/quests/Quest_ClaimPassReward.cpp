/*
 * Counts claimed first-slot rewards across the pass rows and guides the player to the top row.
 * Pass events between Begin and End redraw the panel, and each redraw can recount from the
 * screen's own rows, so no claim is stored here.
 */
#include "game/tutorial/quests/Quest_ClaimPassReward.h"

#include "engine/ui/ScrollView.h"
#include "game/tutorial/quests/ClaimsQuestGuide.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/events/UI_Pass_Controller.h"

namespace game {

using namespace claims_quests;

namespace {

UI_Pass_Controller* PassScreen() {
  UI_Manager* screens = Screens();
  return screens ? dynamic_cast<UI_Pass_Controller*>(screens->UI_Pass.Get()) : nullptr;
}

}  // namespace

void Quest_ClaimPassReward::Begin() {
  // The event is static, so listening works even while no pass screen is found.
  listening_ += UI_Pass_Controller::onEvent().Subscribe(eng::Bind<&Quest_ClaimPassReward::OnPassEvent>(this));
}

void Quest_ClaimPassReward::End() { listening_.Clear(); }

int32_t Quest_ClaimPassReward::GetProgress() const {
  const UI_Pass_Controller* pass = PassScreen();
  if (!pass) return 0;
  int32_t claimed = 0;
  // Empty rows and rows without a first slot are skipped.
  for (const auto& layer : pass->listPasses)
    if (layer && layer->slots[0] && layer->slots[0]->IsRewarded) ++claimed;
  return claimed;
}

GuideQuestStep::Guide Quest_ClaimPassReward::RunGuide() {
  UI_Pass_Controller* pass = PassScreen();
  Btn_Menu* menu = pass ? pass->Btn_Menu.Get() : nullptr;
  co_await PointAt(menu ? menu->button.Get() : nullptr, ArrowDirection::LEFT);
  pass = PassScreen();
  // A vertical position of 1 is the top of the list, which brings the first row into view before
  // it is pointed at.
  if (eng::ScrollView* scroll = pass ? pass->scroll.Get() : nullptr) scroll->SetVerticalNormalizedPosition(1);
  co_await Delay(kStepDelay);
  pass = PassScreen();
  UI_Slot_Pass* slot = nullptr;
  if (pass && !pass->listPasses.empty() && pass->listPasses[0]) slot = pass->listPasses[0]->slots[0].Get();
  PointAtLast(slot);
}

}  // namespace game
