#pragma once
// The fever bar of the in-run screen and the owner of the fever gauge. Broken ore fills the gauge
// (while the bar is shown, times the player's fever gain); a full gauge raises the fever level, up to
// 10; each level gives the squad a movement-speed bonus (ability 72, source 7) and each character an
// aura. While shown, the gauge drains a little every 0.05 s of physics steps. The bar is hidden at
// creation and shown once tutorial step 50 is done; hidden, it neither fills nor drains, the auras go
// out and the bonus of the gauge's level stays. The bar writes itself into GameManager.FeverController
// and has the squad's members follow its level with their auras.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/event/Connection.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/equipment/UnitAbilitySet.h"
#include "game/data/mine/FeverLevel.h"
#include "game/mine/IMineScene.h"

namespace game {

class FeverController : public eng::Component, public IFeverController {
  ENG_COMPONENT(FeverController)

 public:
  static constexpr int32_t kAbilityFeverGain = 83;  // "피버 획득 증가"
  static constexpr int32_t kAbilityMoveSpeed = 72;  // "이동속도 증가"
  static constexpr int32_t kFeverSource = PlayerAbilitySet::kSourceFever;
  // The movement-speed bonus of levels 1 to 10.
  static constexpr std::array<double, 10> kLevelBonus{50, 100, 150, 200, 250, 350, 500, 650, 800, 1000};
  static constexpr float kDrainInterval = 0.05f;
  static constexpr int32_t kTopLevelSound = 31;
  // The tutorial step after which the bar is shown.
  static constexpr int32_t kShowAfterStep = 50;

  FeverController() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::slider, &Self::image_Slider, &Self::textFever, &Self::textFeverGage, &Self::spriteFever,
      &Self::spriteCharge, &Self::TutoFever, &Self::TutoFeverMax);
  }

  // Points × the fever gain, only while the bar is shown.
  void AddValue(double points);
  // That percent of the current level's cap, shown or not, without the fever gain.
  void AddValueRate(double percent);
  // "FEVER x<level>" and the fever fill during fever; empty and the charge fill at level 0.
  void UpdateUI();
  FeverLevel& GetLevelFever() override { return *levelFever; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void FixedUpdate() override;

  eng::Ref<eng::Slider> slider;
  eng::Ref<eng::Image> image_Slider;
  eng::Ref<eng::TextBase> textFever;
  eng::Ref<eng::TextBase> textFeverGage;
  std::shared_ptr<const eng::Sprite> spriteFever;
  std::shared_ptr<const eng::Sprite> spriteCharge;
  // The tutorial's explanation objects.
  eng::Ref<eng::SceneObject> TutoFever;
  eng::Ref<eng::SceneObject> TutoFeverMax;
  // Made with the bar.
  std::unique_ptr<FeverLevel> levelFever;
  float decayTimer = 0;

 private:
  void OnGaugeChanged();
  void OnLevelChanged(int32_t level);
  void ShowWhenTutorialDone();
  void StopWatchingTutorial();
  // The bar's place in the game manager, the tutorial it waits for and the squad it speeds up.
  void RegisterWithGame();
  void RaiseSquadStatsChanged();
  bool GameIsAlive() const;
  eng::Subscriptions tutorial_;  // until the step that shows the gauge
};

}  // namespace game
