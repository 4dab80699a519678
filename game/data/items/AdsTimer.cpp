/*
 * Stores a fixed due time, not a countdown, so the wait goes on between saving and loading. A
 * timer made without registerSave has to be saved and loaded by its holder.
 */
#include "game/data/items/AdsTimer.h"

#include "engine/core/Log.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/data/core/TimeUtil.h"
#include "game/data/save/SaveFileRegistry.h"

namespace game {

AdsTimer::AdsTimer(int32_t key, bool registerSave) : saveKey(key) {
  // The registry gets this object's own address, so the timer must stay in place while registered.
  if (registerSave) SaveFileRegistry::Of(SingletonWorld()).Register(this);
}

void AdsTimer::SetDelay(eng::TimeSpan span) {
  dueTime = TimeUtil::Now() + span;
  eng::Log::Info("셋 타임 " + TimeUtil::ToSaveText(dueTime));
}

bool AdsTimer::IsReady() const { return TimeUtil::Now() >= dueTime; }

std::string AdsTimer::RemainingText() const { return TimeUtil::GetRemainingText(dueTime); }

void AdsTimer::SaveData() {
  SaveFileRegistry::Of(SingletonWorld()).SetText(saveKey, TimeUtil::ToSaveText(dueTime));
}

void AdsTimer::LoadData() {
  dueTime = TimeUtil::ParseSaveText(SaveFileRegistry::Of(SingletonWorld()).GetText(saveKey));
}

}  // namespace game
