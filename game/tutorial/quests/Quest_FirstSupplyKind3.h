#pragma once
// Guide quest of the first supply box of kind 3: take the free box, level its items up and equip one
// (see ShopFirstSupplyQuest). Its tutorial counter is kept under id 72.
// Progress reads 0 until the free box is taken, even with kind-3 items already equipped.
#include <cstdint>
#include <string>

#include "game/tutorial/quests/ShopFirstSupplyQuest.h"

namespace game {

class Quest_FirstSupplyKind3 : public ShopFirstSupplyQuest {
 public:
  static constexpr int32_t kKind = 3;
  static constexpr int32_t kKey = 72;

  // title: "가이드 퀘스트 " followed by the place in the list. reward: paid on the claim. Target 1.
  explicit Quest_FirstSupplyKind3(QuestParams params)
      : ShopFirstSupplyQuest(std::move(params.title), params.reward, kKind, kKey, true) {}
};

}  // namespace game
