#pragma once
// The golden temple's scene: a 60-second coin rush on one temple tile filled with stone, coal, lead
// and quartz. Every coin the wallet receives during the run counts as gold; every 3 s (at 57, 54, ...,
// 3 and 0 s left) half of the broken cubes come back. At 0 s the last regeneration runs, then the run
// ends: the record is kept when beaten, the normal mine loaded and the result shown (no diamonds).
#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/mine/modes/ModeRunController.h"

namespace game {

class MapTile_GoldenTemple;
class OrePool;

class SceneGoldenTempleController : public ModeRunController {
  ENG_COMPONENT(SceneGoldenTempleController)

 public:
  static constexpr int32_t kBgm = 102;
  static constexpr float kRunSeconds = 60;
  static constexpr float kFirstRegen = 57;
  static constexpr float kRegenEvery = 3;
  // The first fill's floor and metre.
  static constexpr int32_t kFloor = 1;
  static constexpr int32_t kMetre = 0;

  SceneGoldenTempleController() = default;
  static void Fields(eng::FieldList<Self> f) {
    ModeRunController::Fields(f);
    f(&Self::textTime, &Self::textGold, &Self::sliderTime, &Self::mapTile);
  }

  // Ore codes 1 to 4, one entry each; built at the first set-up and kept for the process.
  static const OrePool* TemplePool();

  SceneKind GetSceneKind() const override { return SceneKind::GOLDENTEMPLE; }
  int32_t GetBgmId() const override { return kBgm; }
  void SetupScene() override;
  void OnEventItem(ItemChange notice) override;

  void UpdateGoldText();
  void UpdateTimeUI();
  void EndRun();

  void FixedUpdate() override;

  eng::Ref<eng::TextBase> textTime;
  eng::Ref<eng::TextBase> textGold;
  eng::Ref<eng::Slider> sliderTime;
  eng::Ref<MapTile_GoldenTemple> mapTile;
  float timeLeft = kRunSeconds;
  float nextRegenTime = kFirstRegen;
  double gold = 0;
};

}  // namespace game
