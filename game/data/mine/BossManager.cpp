/*
 * Derives the boss's depth, health and reward from the stage number, and settles a victory. Health
 * comes from the depth, which is split into a floor and metres for the ore health formula. Clear
 * pays for the stage just won before advancing, so the order of its steps matters.
 */
#include "game/data/mine/BossManager.h"

#include <algorithm>

#include "game/core/JAds.h"
#include "game/core/JCore_UI.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/data/balance/Balance.h"
#include "game/data/core/BossEvents.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/core/ServerEventCodes.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/save/SaveFileRegistry.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/save/SaveRequest.h"
#include "game/network/IGameServer.h"

namespace game {

BossManager::BossManager() : EnergyData(ItemCodes::Energy) {}

int32_t BossManager::GetDepth() const {
  // Widened to 64 bits so that 1000 x stage cannot overflow before the result is capped.
  const int64_t stage = level;
  int64_t depth = 0;
  if (stage <= 5) {
    depth = 300 * stage + 2000;
  } else if (stage <= 10) {
    depth = 500 * stage + 1000;
  } else {
    depth = 1000 * stage - 4000;
  }
  return static_cast<int32_t>(std::min<int64_t>(depth, INT32_MAX));
}

double BossManager::GetHp() const {
  const int32_t depth = GetDepth();
  // Stage 20 has depth 16000, which is floor 2 at 6,000 m.
  return Balance::GetOreHealth(depth / 10000 + 1, depth % 10000);
}

int32_t BossManager::GetReward() const {
  // The cap is reached at stage 81: 50 x 81 + 950 = 5000.
  return static_cast<int32_t>(std::min<int64_t>(50 * int64_t{level} + 950, 5000));
}

void BossManager::Clear(bool tripled) {
  // Read before the level rises, or the next stage's reward would be paid.
  int32_t reward = GetReward();
  if (tripled) {
    reward *= 3;
    const JAds* ads = JAds::Find();
    // A missing ads object counts as having no ad removal, so the report is still sent.
    if (!(ads && ads->isFreeAds))
      if (IGameServer* server = GameServerSlot::Get())
        server->SendGEvent(ServerEventCodes::guideQuestEvent, kTripledReport, "");
  }
  InventoryManager::Instance().Insert(ItemAmount(ItemCodes::Dia, reward, false));
  JCore_UI::ShowNotice("다이아 " + NumberFormat::FormatLong(reward) + "개를 획득하였습니다",
                       eng::LogLevel::Info);
  // Raised before the event and the save, so both see the new stage.
  ++level;
  BossEvents::onBossCleared().Invoke();
  SaveRecordNow();
}

void BossManager::SaveData() {
  SaveFileRegistry::Of(SingletonWorld()).SetText(SaveKeys::BossMode, EnergyData.EntryText(level));
}

void BossManager::LoadData() {
  level = std::max(
      EnergyData.LoadEntry(SaveFileRegistry::Of(SingletonWorld()).GetText(SaveKeys::BossMode)).value_or(1),
      1);
}

}  // namespace game
