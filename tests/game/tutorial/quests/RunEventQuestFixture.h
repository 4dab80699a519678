#pragma once
// The running game's set-up scene and screens with one guide quest as the whole catalogue: the quest
// is added under its id and made current, as the tutorial manager does with the real list. Helpers read
// and press the pointing box, its notice and its forced-close button, and the game's time scale.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "game/core/JCore_UI.h"
#include "game/core/JSceneManager.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/mine/FeverController.h"
#include "game/tutorial/JTutorialBox.h"
#include "tests/game/ui/modes/ModeSetupFixture.h"

namespace game::testing_quests {

struct RunEventQuestFixture : testing_modes::ModeSetupFixture {
  RunEventQuestFixture() { box = dynamic_cast<JTutorialBox*>(JCore_UI::Find()->JTutorialBox.Get()); }
  ~RunEventQuestFixture() override { world->SetTimeScale(1); }

  TutorialManager& tutorial() { return *game->TutorialManager; }

  // The scene manager in charge and the "Mine" scene entered: the supply ship may fly there, and the
  // scene's canvas holds the fever bar.
  void EnterMine() {
    JSceneManager& scenes = StartSceneManager();
    scenes.LoadScene(content::kMineScene);
    ASSERT_TRUE(world.RunUntil(
        [&scenes] { return !scenes.isLoading() && scenes.IsSceneNow(content::kMineScene); }, 600));
    world.Step();
    fever = game->FeverController.As<FeverController>().Get();
  }

  // The quest becomes the catalogue's one entry, under the id, and is made current (Begin runs).
  template <class Quest>
  Quest& Start(int32_t id, QuestParams params) {
    Quest& quest = Add<Quest>(id, std::move(params));
    tutorial().SelectCurrentStep();
    return quest;
  }
  // Only added: not current yet. Every quest here is named "가이드 퀘스트 1".
  template <class Quest>
  Quest& Add(int32_t id, QuestParams params) {
    params.title = "가이드 퀘스트 1";
    auto made = std::make_unique<Quest>(std::move(params));
    Quest& quest = *made;
    EXPECT_TRUE(tutorial().AddStep(id, std::move(made)));
    return quest;
  }

  float TimeScale() { return world->Clock().timeScale(); }
  bool BoxShown() const { return box->gameObject().activeSelf(); }
  bool Forced() const { return box->Forced(); }
  bool NoticeShown() const { return BoxShown() && box->pointing().noticeShown; }
  std::string NoticeText() const {
    eng::SceneObject* notice = box->tutoNotice.Get();
    if (!notice || notice->transform().childCount() == 0) return "";
    auto* label = notice->transform().GetChild(0)->gameObject().GetComponent<eng::TextBase>();
    return label ? label->text() : "";
  }
  // The element the box is pointing at now (whose press it catches), or null.
  eng::SceneObject* Pointed() const {
    return BoxShown() && box->pointing().catcher ? &box->pointing().catcher->gameObject() : nullptr;
  }
  bool PressNotice() {
    const bool pressed = ui.Click(box->tutoNotice->Path());
    world.Step();
    return pressed;
  }
  // Down in one frame and up in the next, as a finger does: the box sees the press land inside the
  // pointed element before the click hands it on.
  bool Press(eng::SceneObject& element) {
    const bool pressed = ui.Press(element.Path());
    world.Step();
    ui.Release();
    world.Step();
    return pressed;
  }
  bool ForceClose() {
    const bool pressed = ui.Click(box->btnCloseForce->gameObject().Path());
    world.Step();
    return pressed;
  }
  bool Shown(const eng::Ref<eng::SceneObject>& object) const { return object && object->activeSelf(); }
  MoveAmountController& depth() { return *PlayerLinks::Depth(); }

  JTutorialBox* box = nullptr;
  FeverController* fever = nullptr;
};

}  // namespace game::testing_quests
