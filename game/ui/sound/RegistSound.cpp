/*
 * Hands each clip held by the component to the sound manager under a fixed sound code, once, when
 * the component awakes. Other code then plays a sound by its code alone, as SoundController does
 * with SoundCodes::Cash, so the pairs listed here decide what is heard for a code.
 */
#include "game/ui/sound/RegistSound.h"

#include "game/core/JSoundManager.h"
#include "game/data/save/SoundCodes.h"

namespace game {

void RegistSound::Awake() {
  JSoundManager* manager = JSoundManager::Instance();
  // Without a manager nothing is registered, and nothing here tries again later.
  if (!manager) return;
  using S = SoundCodes;
  // Fields are passed on unchecked, so one left empty by the content still reaches the manager, as
  // an empty clip.
  manager->RegistAudio(S::Gem, gem);
  manager->RegistAudio(S::Cash, cash);
  manager->RegistAudio(S::JewelryParts, jewerlyParts);
  manager->RegistAudio(S::BoxOpen, boxOpen);
  manager->RegistAudio(S::EquipItem, equipItem);
  manager->RegistAudio(S::RewardItem, rewardItem);
  manager->RegistAudio(S::UiClicked, uiClicked);
  manager->RegistAudio(S::CountDown, countDown);
  manager->RegistAudio(S::UiResult, uiResult);
  manager->RegistAudio(S::RewardsDouble, rewardsDouble);
  manager->RegistAudio(S::RewardsDaily, rewardsDaily);
  manager->RegistAudio(S::BoxOpening, boxOpening);
  manager->RegistAudio(S::BoxOpenFinish, boxOpenFinish);
  manager->RegistAudio(S::BoxOpenRare, boxOpenRare);
  // Played by the supply combine panel after a successful combine.
  manager->RegistAudio(S::ReinforceIng, reinforceING);
  manager->RegistAudio(S::JewelryParts2, jewerlyParts);  // the same clip as 7
  manager->RegistAudio(S::Fail, fail);
  manager->RegistAudio(S::PetEnergy, pet_energy);
  manager->RegistAudio(S::ReBorn, reBorn);
  manager->RegistAudio(S::OnBoost, onBoost);
  manager->RegistAudio(S::Lose, lose);
  manager->RegistAudio(S::RelicDrop, relic_drop);
  manager->RegistAudio(S::ArShot, arShot);
  manager->RegistAudio(S::SrShot, srShot);
  manager->RegistAudio(S::RocketShot, rocketShot);
  manager->RegistAudio(S::SgShot, sgShot);
  manager->RegistAudio(S::ArHit, arHit);
  manager->RegistAudio(S::RocketHit, rocketHit);
  manager->RegistAudio(S::MachineGun5, machinegun5);
  manager->RegistAudio(S::BgmMine, bgm_mine);
  manager->RegistAudio(S::BgmDungeon, bgm_dungeon);
}

}  // namespace game
