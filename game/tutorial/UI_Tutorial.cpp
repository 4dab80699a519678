/*
 * Draws the running guide quest and turns a press on the panel into a claim or a new guidance.
 * Awake registers the panel with TutorialViews, Start hooks the button and the tutorial's change
 * event, and from then on a change leads to UpdateUI, which reads the current step afresh. A null
 * step closes the pointing box and hides the panel; a later change with a step shows it again.
 */
#include "game/tutorial/UI_Tutorial.h"

#include "game/core/JCore_UI.h"
#include "game/core/JSoundManager.h"
#include "game/data/core/GameConfig.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/play/GuideQuestStep.h"
#include "game/data/tutorial/TutorialLinks.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/tutorial/JTutorialBox.h"
#include "game/ui/UI_Manager.h"

namespace game {

JTutorialBox* UI_Tutorial::TutorialBox() const {
  JCore_UI* core = JCore_UI::Find();
  return core ? dynamic_cast<JTutorialBox*>(core->JTutorialBox.Get()) : nullptr;
}

void UI_Tutorial::Awake() {
  TutorialViews::SetPanel(this, eng::CallbackOwner::For(static_cast<const eng::Object*>(this)));
}

void UI_Tutorial::Start() {
  // Returns before the button and the change event are hooked, so with the tutorial skipped its
  // changes do not reach UpdateUI from here.
  if (GameConfig::Get().skipTutorial) {
    gameObject().SetActive(false);
    return;
  }
  if (btn_Tutorial) btn_Tutorial->onClick.Add(eng::Bind<&UI_Tutorial::OnClickQuest>(this));
  if (TutorialManager* tutorial = TutorialLinks::Tutorial())
    tutorial->onChanged.Add(eng::Bind<&UI_Tutorial::UpdateUI>(this));
  if (JTutorialBox* box = TutorialBox()) box->gameObject().SetActive(false);
  NumberFormat::SetActiveIfChanged(guidePointer.Get(), false);
  // A quest chosen before the panel first showed is drawn now.
  UpdateUI();
}

void UI_Tutorial::UpdateUI() {
  TutorialManager* tutorial = TutorialLinks::Tutorial();
  GuideQuestStep* step = tutorial ? tutorial->currentStep : nullptr;
  if (!step) {
    if (JTutorialBox* box = TutorialBox()) box->CloseTutorial(false);
    gameObject().SetActive(false);
    return;
  }
  NumberFormat::SetActiveIfChanged(&gameObject(), true);
  if (text_Name) text_Name->SetText(step->title);
  if (text_Info) text_Info->SetText(step->GetDescription());
  if (text_Condition) text_Condition->SetText(step->GetProgressText());
  const ItemAmount& reward = step->GetReward();
  if (text_RewardsAmount) text_RewardsAmount->SetText(NumberFormat::FormatShort(reward.amount));
  if (img_Rewards) img_Rewards->SetSprite(reward.GetSlotIcon());
  const bool complete = step->IsDone();
  if (effectComplete) effectComplete->SetActive(complete);
  // This only turns the pointer on. A step that is not done leaves it as it is, so a pointer shown
  // through ShowGuidePointer survives a redraw.
  if (complete) NumberFormat::SetActiveIfChanged(guidePointer.Get(), true);
}

void UI_Tutorial::ShowGuidePointer(bool show) { NumberFormat::SetActiveIfChanged(guidePointer.Get(), show); }

void UI_Tutorial::OnClickQuest() {
  JTutorialBox* box = TutorialBox();
  // While the pointing box is open a press does nothing, not even the click sound, so a guide that
  // is still pointing is not started a second time.
  if (box && box->gameObject().activeSelf()) return;
  if (UI_Manager* ui = UI_Manager::Find())
    if (eng::Component* detail = ui->UI_WeaponBox_Detail.Get())
      NumberFormat::SetActiveIfChanged(&detail->gameObject(), false);
  NumberFormat::SetActiveIfChanged(guidePointer.Get(), false);
  TutorialManager* tutorial = TutorialLinks::Tutorial();
  if (GuideQuestStep* step = tutorial ? tutorial->currentStep : nullptr) {
    if (step->IsDone()) {
      tutorial->Complete();
    } else {
      step->ShowGuide();
    }
  }
  if (JSoundManager* sound = JSoundManager::Instance()) sound->PlayOneShot(kClickSound, 1);
}

}  // namespace game
