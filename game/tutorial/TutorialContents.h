#pragma once
// Locks a feature until its guide quest is reached: sits on an overlay over the feature (a menu
// entry, a button) and names the quest that opens it. While the quest is neither running nor done the
// overlay stays and a press on it tells which guide quest to do first; once it is reached the overlay
// hides for good (until the screen is built again) and the optional object shows. The first look is
// at the end of the frame in which the lock starts.
#include <cstdint>

#include "engine/event/Connection.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace game {

class TutorialContents : public eng::Component, public eng::IPointerClickHandler {
  ENG_COMPONENT(TutorialContents)

 public:
  // The id of the guide quest that opens the feature.
  int32_t TutorialCode = 0;
  // Hidden while the feature is locked, shown once it opens; may be empty.
  eng::Ref<eng::SceneObject> HideObjectOnBlock;

  // The quest's name followed by " 진행이 필요합니다" on the notice popup.
  void OnPointerClick(const eng::PointerEventData& data) override;

  void Start() override;
  void OnDestroy() override;
  void VisitRefs(eng::RefVisitor& v) override { v(HideObjectOnBlock); }

 private:
  // Listens to every change of the running quest until the feature opens.
  void Refresh();
  void FirstLook();
  // Hides the lock and shows the object once the quest is reached (true then); otherwise keeps the
  // object hidden.
  bool Apply();
  void StopRefresh();

  eng::Subscriptions listening_;  // the tutorial, until the contents stop refreshing
};

}  // namespace game
