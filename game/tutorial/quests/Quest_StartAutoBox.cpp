/*
 * Counts presses of the automatic opener's start button, which sits on a panel inside the weapon
 * box screen. Begin attaches a listener to that button and remembers it, each press raises the
 * count and refreshes the quest, and End detaches the listener. The guide walks through the same
 * screens to the same button.
 */
#include "game/tutorial/quests/Quest_StartAutoBox.h"

#include "game/tutorial/quests/ShopQuestGuide.h"
#include "game/ui/autobox/Panel_AutoBox.h"
#include "game/ui/equipment/UI_WeaponBox_Detail.h"

namespace game {

using namespace shop_quest;

namespace {
eng::Button* StartButton() {
  UI_WeaponBox_Detail* detail = WeaponBoxDetail();
  auto* panel = detail ? dynamic_cast<Panel_AutoBox*>(detail->Panel_AutoBox.Get()) : nullptr;
  return panel ? panel->btnStart.Get() : nullptr;
}
}  // namespace

Quest_StartAutoBox::Quest_StartAutoBox(QuestParams params)
    : GuideQuestStep(std::move(params.title), 1, params.reward) {}

void Quest_StartAutoBox::Begin() {
  // Keeping the button lets End detach from the very one Begin attached to, without another
  // lookup.
  listened_ = StartButton();
  if (listened_) listened_->onClick.AddListener(eng::Bind<&Quest_StartAutoBox::OnClickStart>(this));
}

void Quest_StartAutoBox::End() {
  if (listened_) listened_->onClick.RemoveListener(eng::Bind<&Quest_StartAutoBox::OnClickStart>(this));
  // Once cleared, a repeated End finds nothing to detach.
  listened_ = nullptr;
}

void Quest_StartAutoBox::OnClickStart() {
  ++clickCount;
  UpdateUI();
}

GuideQuestStep::Guide Quest_StartAutoBox::RunGuide() {
  co_await PointAt(WeaponBoxDetailButton());
  co_await Delay(kOpenDelay);
  UI_WeaponBox_Detail* detail = WeaponBoxDetail();
  co_await PointAt(detail ? detail->Btn_AutoBox.Get() : nullptr);
  PointAtLast(StartButton());
}

}  // namespace game
