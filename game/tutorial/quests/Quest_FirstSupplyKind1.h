#pragma once
// Guide quest of the first supply box of kind 1: take the free box, level its items up and equip one
// (see ShopFirstSupplyQuest). Its tutorial counter is kept under id 70.
// Progress counts the equipped kind-1 items at once.
#include <cstdint>
#include <string>

#include "game/tutorial/quests/ShopFirstSupplyQuest.h"

namespace game {

class Quest_FirstSupplyKind1 : public ShopFirstSupplyQuest {
 public:
  static constexpr int32_t kKind = 1;
  static constexpr int32_t kKey = 70;

  // title: "가이드 퀘스트 " followed by the place in the list. reward: paid on the claim. Target 1.
  explicit Quest_FirstSupplyKind1(QuestParams params)
      : ShopFirstSupplyQuest(std::move(params.title), params.reward, kKind, kKey, false) {}
};

}  // namespace game
