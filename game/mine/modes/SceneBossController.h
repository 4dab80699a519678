#pragma once
// The boss mode's scene ("특수 광산"): a 30-second fight against one big copper cube behind guards.
// Six guards stand at the start and two positions are drawn again at 20, 10 and 0 s left (only empty
// ones are refilled). Breaking the boss ends the run as a win: the normal mine is loaded and the
// result shown, whose closing claims the stage's diamonds (three times after an advertisement) and
// opens the next stage. A timeout or giving up ends it as a loss: one boss energy comes back, with a
// notice, once the normal mine is current. The go-home button (give up) appears after the countdown.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/event/Connection.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/mine/modes/ModeRunController.h"

namespace game {

class MapTile_Boss;
class OreCube;

class SceneBossController : public ModeRunController {
  ENG_COMPONENT(SceneBossController)

 public:
  static constexpr int32_t kBgm = 102;
  static constexpr float kRunSeconds = 30;
  static constexpr float kFirstRegen = 20;
  static constexpr float kRegenEvery = 10;
  static constexpr int32_t kGuards = 6;
  static constexpr int32_t kRegenGuards = 2;
  static constexpr int32_t kRefund = 1;

  SceneBossController() = default;
  static void Fields(eng::FieldList<Self> f) {
    ModeRunController::Fields(f);
    f(&Self::textTime, &Self::sliderTime, &Self::sliderHP, &Self::mapTile);
  }

  // One boss energy into the wallet, with the notice "보스 도전에 실패하여 에너지 1개를 돌려받았습니다".
  static void RefundEnergy();

  SceneKind GetSceneKind() const override { return SceneKind::BOSS; }
  int32_t GetBgmId() const override { return kBgm; }
  void SetupScene() override;

  // Whole seconds of the fight used: 30 - timeLeft, truncated.
  int32_t UsedSeconds() const { return static_cast<int32_t>(kRunSeconds - timeLeft); }

  void BindGiveUp();
  void UpdateTimeUI();
  void OnBossHpChanged(double value);
  void OnBossKilled();
  void FailRun();
  void EndRun();

  void FixedUpdate() override;
  void OnDestroy() override;

  eng::Ref<eng::TextBase> textTime;
  eng::Ref<eng::Slider> sliderTime;
  eng::Ref<eng::Slider> sliderHP;
  eng::Ref<MapTile_Boss> mapTile;
  float timeLeft = kRunSeconds;
  float nextRegenTime = kFirstRegen;

 private:
  void Unfollow();
  // The boss cube followed, while it lives.
  eng::Ref<OreCube> followed_;
  eng::Subscriptions boss_;  // the followed boss's health
};

}  // namespace game
