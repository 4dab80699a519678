#pragma once
// Small scene components that feed the sound manager: the cash sound when currencies are spent, a
// sound when a screen is shown, and a one-shot sound object that removes itself.
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "game/data/items/ItemChange.h"

namespace game {

// Spending coins plays the cash sound every time; gems and souls at most once per 0.1 s.
class SoundController : public eng::Component {
  ENG_COMPONENT(SoundController)

 public:
  void Awake() override;

  void OnCoinChanged(ItemChange change);
  void OnStoneChanged(ItemChange change);
};

// Plays its sound each time its object is shown, once the saved data has been loaded.
class UI_OpenSound : public eng::Component {
  ENG_COMPONENT(UI_OpenSound)

 public:
  int32_t soundCode = 0;

  void OnEnable() override;
};

// Plays its clip (when set) on a source of its own and removes its object `time` seconds later.
class AudioTrigger : public eng::Component {
  ENG_COMPONENT(AudioTrigger)

 public:
  eng::AudioClipPtr onClip;
  float time = 3.0f;

  void Start() override;
};

}  // namespace game
