#pragma once
// The infinite mine's scene: a timed score attack through the normal mine's corridor of recycled
// tiles with the infinite mine's short ore bands. The clock starts at 15 s, falls by physics time once
// the countdown is over and rises 0.1 s (up to 15 s) for every unit destroyed, which also scores a
// point. When it runs out, or the player goes home, the part of the score above the best is paid in
// diamonds, the best kept, the normal mine loaded and the result shown; a watched advertisement on
// the result pays the diamonds twice more.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/event/Connection.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/mine/modes/ModeRunController.h"

namespace game {

class JUnit;

class SceneInfiniteMineController : public ModeRunController {
  ENG_COMPONENT(SceneInfiniteMineController)

 public:
  static constexpr int32_t kBgm = 102;
  static constexpr float kMaxTime = 15;
  static constexpr float kKillBonus = 0.1f;

  SceneInfiniteMineController() = default;
  static void Fields(eng::FieldList<Self> f) {
    ModeRunController::Fields(f);
    f(&Self::textTime, &Self::textScore, &Self::sliderTime);
  }

  SceneKind GetSceneKind() const override { return SceneKind::INFINITEMINE; }
  int32_t GetBgmId() const override { return kBgm; }
  void SetupScene() override;
  void OnEventTimeSec() override;

  void OnUnitKilled(JUnit* unit);
  void UpdateScoreText();
  void UpdateTimeUI();
  void EndRun();

  void FixedUpdate() override;
  void OnDestroy() override;

  eng::Ref<eng::TextBase> textTime;
  eng::Ref<eng::TextBase> textScore;
  eng::Ref<eng::Slider> sliderTime;
  int32_t elapsedSeconds = 0;
  int32_t score = 0;
  float timeLeft = kMaxTime;
  int32_t metres = 0;

 private:
  eng::Subscriptions kills_;
};

}  // namespace game
