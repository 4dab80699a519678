#pragma once
// Asks the player for a store review after a reborn, once the tutorial has passed step 160 and the
// tutorial box is not up. Three answers: review now (the store page opens), later (asked again on the
// fifth reborn after), never. The answer is saved under key 502 (-1 not asked, 0 never, 1 later, 2
// reviewed) and reported to the game server as client log "600" unless ads are free. Back closes the
// popup without an answer.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/event/Connection.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "game/data/save/ISaveFile.h"
#include "game/data/save/SaveKeys.h"

namespace game {

class PlayerController;

class UI_Review : public eng::Component, public ISaveFile {
  ENG_COMPONENT(UI_Review)

 public:
  static constexpr int32_t kSaveKey = SaveKeys::Review;
  static constexpr int32_t kTutorialStep = 160;
  static constexpr int32_t kLaterCount = -4;
  static constexpr float kCloseSeconds = 0.8f;
  static constexpr const char* kLogEvent = "600";

  UI_Review() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::btnReview, &Self::btnLater, &Self::btnReject, &Self::animOut);
  }

  eng::Ref<eng::Button> btnReview;
  eng::Ref<eng::Button> btnLater;
  eng::Ref<eng::Button> btnReject;
  std::vector<eng::Ref<eng::TweenAnimation>> animOut;
  int32_t reviewState = -1;
  int32_t rebornCount = 0;

  void SaveData() override;
  // Follows the squad's reborns while the answer may still come (not asked or later).
  void LoadData() override;
  std::string ToString() const override { return "UI_Review"; }

  void OnReborn();
  bool ShouldShow() const;
  void OnReviewClicked();
  void OnLaterClicked();
  void OnRejectClicked();
  void ClosePopup();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  static PlayerController* Player();
  void SendClientLog(const std::string& label);
  void SetButtonsUsable(bool usable);
  void FollowReborns(bool follow);
  void Hide();

  bool on_back_stack_ = false;
  eng::Subscriptions reborns_;
};

}  // namespace game
