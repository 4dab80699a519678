/*
 * Keeps one buff's countdown and the stat bonus that goes with it. AddTime and ResetBuff change
 * the seconds, then the bonus, then the gauge. UpdateSecond takes off one second per call and
 * removes the bonus on reaching 0. Without Data no bonus is applied.
 */
#include "game/ui/shop/Slot_AdsBuff.h"

#include <limits>

#include "engine/task/Waits.h"
#include "game/core/JAds.h"
#include "game/core/JSoundManager.h"
#include "game/core/WaitCache.h"
#include "game/data/equipment/Ability.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/stats/AbilitySet.h"

namespace game {

void Slot_AdsBuff::InitData(const AdBuffInfo& data) {
  Data = data;
  if (textEfficient) textEfficient->SetText("x" + std::to_string(static_cast<int64_t>(data.value)));
}

int32_t Slot_AdsBuff::Time() const {
  const JAds* ads = JAds::Find();
  return ads && ads->isFreeAds ? MaxTime : remainingSeconds;
}

void Slot_AdsBuff::RemoveBonus() {
  if (!Data) return;
  if (AbilitySet* abilities = PlayerLinks::Abilities())
    if (Ability* ability = abilities->GetAbility(Data->buffCode)) ability->RemoveSource(kBonusSource);
}

void Slot_AdsBuff::AddTime(int32_t seconds) {
  // Summed in 64 bits and clamped, so a large addition stops at the int32 maximum instead of
  // wrapping. MaxTime is not a cap here.
  const int64_t sum = int64_t{remainingSeconds} + seconds;
  remainingSeconds = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
  // The old bonus comes off first, so extending a running buff does not count it twice. A
  // multiplier of 2 gives 2 × 100 − 100 = 100; a multiplier of 1 gives 0 and adds nothing.
  RemoveBonus();
  if (Data && Time() > 0) {
    const double bonus = Data->value * 100 - 100;
    if (bonus != 0)
      if (AbilitySet* abilities = PlayerLinks::Abilities())
        abilities->AddStat(StatValue(Data->buffCode, bonus), kBonusSource);
  }
  UpdateUI();
}

void Slot_AdsBuff::ResetBuff() {
  remainingSeconds = 0;
  RemoveBonus();
  UpdateUI();
}

void Slot_AdsBuff::UpdateSecond() {
  // Returning at 0 keeps the count from going negative.
  if (remainingSeconds == 0) return;
  --remainingSeconds;
  UpdateUI();
  if (remainingSeconds == 0) RemoveBonus();
}

std::string Slot_AdsBuff::SaveTime() const { return std::to_string(remainingSeconds); }

void Slot_AdsBuff::UpdateUI() {
  if (iconProgress) iconProgress->SetFillAmount(static_cast<float>(Time()) / static_cast<float>(MaxTime));
}

void Slot_AdsBuff::ActiveEffect() {
  if (isActiveAndEnabled()) world().Tasks().Start(this, EffectRoutine());
}

eng::Task<> Slot_AdsBuff::EffectRoutine() {
  NumberFormat::SetActiveIfChanged(effectLevelUP.Get(), true);
  if (JSoundManager* sound = JSoundManager::Find()) sound->PlayOneShot(kEffectSound, 1);
  const eng::Wait& wait = WaitCache::Instance().WaitSeconds(kEffectSeconds);
  co_await wait;
  NumberFormat::SetActiveIfChanged(effectLevelUP.Get(), false);
}

void Slot_AdsBuff::OnEnable() { NumberFormat::SetActiveIfChanged(effectLevelUP.Get(), false); }

}  // namespace game
