#include "game/data/items/AdsTimer.h"

#include "engine/core/Log.h"
#include "game/data/core/TimeUtil.h"
#include "game/managers/SaveManager.h"

namespace game {

AdsTimer::AdsTimer(int32_t key, bool registerSave) : saveKey(key) {
  if (registerSave) SaveManager::Instance().registry.Register(this);
}

void AdsTimer::SetDelay(eng::TimeSpan span) {
  dueTime = TimeUtil::Now() + span;
  eng::Log::Info("셋 타임 " + TimeUtil::ToSaveText(dueTime));
}

bool AdsTimer::IsReady() const { return TimeUtil::Now() >= dueTime; }

std::string AdsTimer::RemainingText() const { return TimeUtil::GetRemainingText(dueTime); }

void AdsTimer::SaveData() {
  SaveManager::Instance().registry.SetText(saveKey, TimeUtil::ToSaveText(dueTime));
}

void AdsTimer::LoadData() {
  dueTime = TimeUtil::ParseSaveText(SaveManager::Instance().registry.GetText(saveKey));
}

}  // namespace game
