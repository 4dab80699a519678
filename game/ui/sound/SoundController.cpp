/*
 * Turns game happenings into sounds: a currency being spent, a screen being shown, a sound object
 * starting. The first two go through JSoundManager and stay silent without one, while the last
 * plays on a source of its own and needs no manager.
 */
#include "game/ui/sound/SoundController.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/JSoundManager.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/GameEvents.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/save/SoundCodes.h"

namespace game {

// ------------------------------------------------------------------ SoundController

void SoundController::Awake() {
  auto& changed = GameEvents::Get().onItemChanged;
  changed.AddListener(ItemCodes::Coin, eng::Callback<ItemChange>::Bind<&SoundController::OnCoinChanged>(this),
                      false);
  // Gem and Soul share one handler, so both take the cooldown call that coins do not use.
  const auto stones = eng::Callback<ItemChange>::Bind<&SoundController::OnStoneChanged>(this);
  changed.AddListener(ItemCodes::Gem, stones, false);
  changed.AddListener(ItemCodes::Soul, stones, false);
}

void SoundController::OnCoinChanged(ItemChange change) {
  // Only a spend is heard; a change with another result passes silently.
  if (change.result != ItemChangeResult::USE) return;
  if (JSoundManager* sound = JSoundManager::Instance()) sound->PlayOneShot(SoundCodes::Cash, 1.0f);
}

void SoundController::OnStoneChanged(ItemChange change) {
  if (change.result != ItemChangeResult::USE) return;
  if (JSoundManager* sound = JSoundManager::Instance())
    sound->PlayOneShotCoolTime(SoundCodes::Cash, 0.1f, 1.0f);
}

// ------------------------------------------------------------------ UI_OpenSound

void UI_OpenSound::OnEnable() {
  // Screens shown while the saved data is still loading stay silent.
  if (!GameConfig::Get().dataLoaded) return;
  // A screen enabled during loading gets no late sound when loading ends; it is heard the next
  // time it is enabled.
  if (JSoundManager* sound = JSoundManager::Instance()) sound->PlayOneShot(soundCode, 1.0f);
}

// ------------------------------------------------------------------ AudioTrigger

void AudioTrigger::Start() {
  auto& source = gameObject().AddComponent<eng::AudioSource>();
  if (onClip) {
    source.SetClip(onClip);
    source.Play();
  }
  // Scheduled with or without a clip, so an empty trigger goes away too. The source sits on this
  // object, so a clip longer than `time` is cut off.
  world().Destroy(&gameObject(), time);
}

}  // namespace game
