#pragma once
// The block mode's scene: a 60-second clearing challenge on a fixed series of tiles, every cube a
// copper block with the health of the current block level and no coins. The squad clears the tiles
// in order; clearing the last one in time pays the level's timers and raises the level. A timeout or
// the go-home button pays nothing. Either way the normal mine is loaded; there is no result screen.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/mine/modes/ModeRunController.h"

namespace game {

class MapTile;

class SceneBlockController : public ModeRunController {
  ENG_COMPONENT(SceneBlockController)

 public:
  static constexpr int32_t kBgm = 102;
  static constexpr int32_t kSetupBgm = 101;
  static constexpr float kRunSeconds = 60;
  // Copper ("구리").
  static constexpr int32_t kBlockOre = 6;
  static constexpr int32_t kBlockArmor = 0;

  SceneBlockController() = default;
  static void Fields(eng::FieldList<Self> f) {
    ModeRunController::Fields(f);
    f(&Self::textTime, &Self::sliderTime, &Self::sliderRate, &Self::mapTiles);
  }

  SceneKind GetSceneKind() const override { return SceneKind::BLOCK; }
  int32_t GetBgmId() const override { return kBgm; }
  void SetupScene() override;

  void SetupBlocks();
  void OnTileCleared(MapTile* tile);
  void GrantClearReward();
  void UpdateTimeUI();
  void UpdateProgressUI();
  void EndRun();

  void FixedUpdate() override;

  eng::Ref<eng::TextBase> textTime;
  eng::Ref<eng::Slider> sliderTime;
  eng::Ref<eng::Slider> sliderRate;
  // In the order the squad meets them.
  std::vector<eng::Ref<MapTile>> mapTiles;
  float timeLeft = kRunSeconds;
  int32_t clearedCount = 0;
};

}  // namespace game
