#pragma once
// The guide-quest panel of the in-run screen: the running quest's name, task, progress and reward,
// with an effect while it is complete. A press claims a complete quest or starts its guidance again.
// It reads the tutorial manager every time and keeps no state of its own.
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/tutorial/TutorialViews.h"
#include "game/ui/buttons/JButton.h"

namespace game {

class JTutorialBox;

class UI_Tutorial : public eng::Component, public ITutorialPanel {
  ENG_COMPONENT(UI_Tutorial)

 public:
  static constexpr int32_t kClickSound = 11;  // uiClicked

  UI_Tutorial() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::btn_Tutorial, &Self::text_Name, &Self::text_Info, &Self::text_Condition, &Self::img_Rewards,
      &Self::text_RewardsAmount, &Self::effectComplete, &Self::guidePointer);
  }

  eng::Ref<JButton> btn_Tutorial;
  eng::Ref<eng::TextBase> text_Name;
  eng::Ref<eng::TextBase> text_Info;
  eng::Ref<eng::TextBase> text_Condition;
  eng::Ref<eng::Image> img_Rewards;
  eng::Ref<eng::TextBase> text_RewardsAmount;
  eng::Ref<eng::SceneObject> effectComplete;
  eng::Ref<eng::SceneObject> guidePointer;

  // The core UI's pointing box, or null.
  JTutorialBox* TutorialBox() const;

  void UpdateUI() override;
  void ShowGuidePointer(bool show) override;

  void Awake() override;
  void Start() override;

 private:
  void OnClickQuest();
};

}  // namespace game
