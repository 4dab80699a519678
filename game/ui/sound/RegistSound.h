#pragma once
// Registers the game's clips with the sound manager when it is created, each under its sound code.
// The clip fields are set by the content (an editor's fields); the codes and their order are fixed.
// Codes 1, 2, 3, 6, 10 and 100 get no clip here.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace game {

class RegistSound : public eng::Component {
  ENG_COMPONENT(RegistSound)

 public:
  eng::AudioClipPtr gem;
  eng::AudioClipPtr cash;
  eng::AudioClipPtr jewerlyParts;
  eng::AudioClipPtr boxOpen;
  eng::AudioClipPtr rewardItem;
  eng::AudioClipPtr uiClicked;
  eng::AudioClipPtr countDown;
  eng::AudioClipPtr reBorn;
  eng::AudioClipPtr uiResult;
  eng::AudioClipPtr rewardsDouble;
  eng::AudioClipPtr rewardsDaily;
  eng::AudioClipPtr boxOpening;
  eng::AudioClipPtr boxOpenFinish;
  eng::AudioClipPtr boxOpenRare;
  eng::AudioClipPtr equipItem;
  eng::AudioClipPtr reinforceING;
  eng::AudioClipPtr fail;
  eng::AudioClipPtr pet_energy;
  eng::AudioClipPtr onBoost;
  eng::AudioClipPtr arShot;
  eng::AudioClipPtr srShot;
  eng::AudioClipPtr rocketShot;
  eng::AudioClipPtr sgShot;
  eng::AudioClipPtr arHit;
  eng::AudioClipPtr rocketHit;
  eng::AudioClipPtr machinegun5;
  eng::AudioClipPtr lose;
  eng::AudioClipPtr relic_drop;
  eng::AudioClipPtr bgm_mine;
  eng::AudioClipPtr bgm_dungeon;

  void Awake() override;
};

}  // namespace game
