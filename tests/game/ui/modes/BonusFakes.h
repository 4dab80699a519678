#pragma once
// Stand-ins around the supply plane's screens: a shop that owns the automatic-bonus product or not,
// and a plane controller that records the waits it is asked to start.
#include <string>

#include "engine/scene/Component.h"
#include "game/data/shop/IShopDataManager.h"
#include "game/mine/IMineScene.h"

namespace game::fakes {

class BonusShop : public IShopDataManager {
 public:
  explicit BonusShop(bool owned) : owned(owned) {}
  void Init() override {}
  bool IsProductBought(const std::string& key) const override { return owned && key == "auto_bonus"; }
  bool owned;
};

class RecordingPlane : public eng::Component, public IBonusController {
  ENG_COMPONENT(RecordingPlane)

 public:
  void Init() override {}
  void ActiveBonus() override { ++launches; }
  void ScheduleNext() override { ++waits; }
  int launches = 0;
  int waits = 0;
};

}  // namespace game::fakes
