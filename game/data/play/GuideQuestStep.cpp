#include "game/data/play/GuideQuestStep.h"

#include "engine/text/Format.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/tutorial/TutorialViews.h"

namespace game {

std::string GuideQuestStep::GetProgressText() const {
  const std::string progress = eng::ToText(GetProgress());
  return eng::Format("({0}/{1})", IsDone() ? progress : NumberFormat::MarkRed(progress), targetCount);
}

std::string GuideQuestStep::GetTargetText() const { return eng::ToText(targetCount); }

void GuideQuestStep::UpdateUI() {
  if (ITutorialPanel* panel = TutorialView()) panel->UpdateUI();
}

ITutorialPanel* GuideQuestStep::TutorialView() { return TutorialViews::Panel(); }

void GuideQuestStep::SetForced(bool forced) {
  if (ITutorialBox* box = TutorialViews::Box()) box->SetForced(forced);
}

}  // namespace game
