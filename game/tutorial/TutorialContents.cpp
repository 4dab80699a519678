#include "game/tutorial/TutorialContents.h"

#include <string>

#include "game/core/JCore_UI.h"
#include "game/core/JCoroutineManager.h"
#include "game/data/play/GuideQuestStep.h"
#include "game/data/tutorial/TutorialLinks.h"
#include "game/data/tutorial/TutorialManager.h"

namespace game {

namespace {
// Without a tutorial manager every feature is open.
bool Reached(int32_t id) {
  const TutorialManager* tutorial = TutorialLinks::Tutorial();
  return !tutorial || tutorial->IsCompletedOrCurrent(id);
}
}  // namespace

void TutorialContents::Start() {
  if (TutorialManager* tutorial = TutorialLinks::Tutorial()) {
    listening_ += tutorial->onChanged.Subscribe(eng::Bind<&TutorialContents::Refresh>(this));
  }
  // The first look waits for the end of the frame: a lock made with the set-up scene starts before
  // the game manager's start has built the guide quests, and with no quest every feature is open.
  if (JCoroutineManager* routines = JCoroutineManager::Instance())
    routines->AddOnEventAfterFrame(eng::Bind<&TutorialContents::FirstLook>(this));
  else
    FirstLook();
}

void TutorialContents::FirstLook() {
  // Not inside a change event: an open lock stops listening at once.
  if (Apply()) StopRefresh();
}

void TutorialContents::OnDestroy() { StopRefresh(); }

void TutorialContents::Refresh() {
  if (listening_.Empty() || !Apply()) return;
  // Removed once the change being announced has reached every listener.
  if (JCoroutineManager* routines = JCoroutineManager::Instance())
    routines->AddOnEventAfterFrame(eng::Bind<&TutorialContents::StopRefresh>(this));
  else
    StopRefresh();
}

bool TutorialContents::Apply() {
  eng::SceneObject* shown_on_open = HideObjectOnBlock.Get();
  if (Reached(TutorialCode)) {
    gameObject().SetActive(false);
    if (shown_on_open) shown_on_open->SetActive(true);
    return true;
  }
  if (shown_on_open) shown_on_open->SetActive(false);
  return false;
}

void TutorialContents::StopRefresh() { listening_.Clear(); }

void TutorialContents::OnPointerClick(const eng::PointerEventData&) {
  const TutorialManager* tutorial = TutorialLinks::Tutorial();
  const GuideQuestStep* quest = tutorial ? tutorial->GetStep(TutorialCode) : nullptr;
  JCore_UI::ShowNotice((quest ? quest->title : std::string()) + " 진행이 필요합니다");
}

}  // namespace game
