/*
 * Checks one ownership rule on four world slots: a plugged-in pointer is readable only while its
 * holder lives. The slots have different interfaces, so each is wrapped in a Slot of functions
 * that plug, read and clear it, and a single loop runs every slot against every kind of holder.
 * Each of the 16 combinations gets its own world, so nothing plugged in one case can be seen in
 * the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/testing/TestWorld.h"
#include "game/data/equipment/UnitAbilitySet.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/items/OreKind.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/tutorial/TutorialViews.h"
#include "game/network/IGameServer.h"

namespace game {
namespace {

struct IdleServer : IGameServer {
  void SendGEvent(std::string_view, std::string_view, std::string_view) override {}
  void TryConnect() override {}
};
struct IdlePanel : ITutorialPanel {
  void UpdateUI() override {}
  void ShowGuidePointer(bool) override {}
};
struct IdleMaterials : IOreMaterials {
  eng::MaterialPtr GetOreMaterial(const std::string&) override { return nullptr; }
};
// A component without behaviour, needed only as something that can own a slot and be destroyed.
class Holder : public eng::Component {
  ENG_COMPONENT(Holder)
};

// What the slots take; made after the world, as the depth counter reads the world's statics.
struct Plugged {
  IdleServer server;
  IdlePanel panel;
  IdleMaterials materials;
  MoveAmountController depth;
  PlayerAbilitySet abilities;
};

// One slot of the world that a plain object plugs itself into, with the owner that holds it.
struct Slot {
  const char* name;
  // The owner is taken by value and moved on into the slot's setter, so each call hands over its
  // own.
  std::function<void(Plugged&, eng::CallbackOwner)> plug;
  std::function<bool(Plugged&)> reads_plugged;  // false: reads null
  std::function<void()> clear;
};

// Each slot reads what was plugged in only while its holder lives: a destroyed component or
// Lifetime, and no holder at all, read as null; only the explicit marker holds for good.
TEST(SlotOwnersTest, ASlotReadsNullOnceItsHolderIsGone) {
  const Slot kSlots[] = {
      {"game server", [](Plugged& p, eng::CallbackOwner o) { GameServerSlot::Set(&p.server, std::move(o)); },
       [](Plugged& p) { return GameServerSlot::Get() == &p.server; }, [] { GameServerSlot::Clear(); }},
      {"tutorial panel",
       [](Plugged& p, eng::CallbackOwner o) { TutorialViews::SetPanel(&p.panel, std::move(o)); },
       [](Plugged& p) { return TutorialViews::Panel() == &p.panel; },
       [] { TutorialViews::SetPanel(nullptr, {}); }},
      {"ore materials",
       [](Plugged& p, eng::CallbackOwner o) { OreMaterialSlot::Set(&p.materials, std::move(o)); },
       [](Plugged& p) { return OreMaterialSlot::Get() == &p.materials; }, [] { OreMaterialSlot::Clear(); }},
      {"player links",
       [](Plugged& p, eng::CallbackOwner o) { PlayerLinks::Set(&p.depth, &p.abilities, std::move(o)); },
       [](Plugged& p) {
         // This slot carries two pointers under one owner, and both have to come back for it to
         // count as plugged.
         return PlayerLinks::Depth() == &p.depth && PlayerLinks::Abilities() == &p.abilities;
       },
       [] { PlayerLinks::Clear(); }},
  };
  enum class HolderKind { kComponent, kLifetime, kNobody, kStatic };
  const struct {
    const char* name;
    HolderKind kind;
  } kHolders[] = {{"a destroyed component", HolderKind::kComponent},
                  {"a destroyed Lifetime", HolderKind::kLifetime},
                  {"no holder", HolderKind::kNobody},
                  {"the static marker", HolderKind::kStatic}};
  for (const auto& slot : kSlots) {
    for (const auto& h : kHolders) {
      SCOPED_TRACE(testing::Message() << slot.name << " held by " << h.name);
      eng::TestWorld world;
      // Declared after the world, so it is also destroyed before it, while the world's statics
      // still exist.
      Plugged plugged;
      // A new world starts with the slot empty, which makes the later true result the work of plug
      // alone.
      EXPECT_FALSE(slot.reads_plugged(plugged));
      // Both possible holders are made in every case, though at most one is used, so the steps
      // below stay the same for all kinds.
      auto& component = world.Spawn("holder").AddComponent<Holder>();
      auto lifetime = std::make_unique<eng::Lifetime>();
      switch (h.kind) {
        case HolderKind::kComponent:
          slot.plug(plugged, eng::CallbackOwner::Of(&component));
          break;
        case HolderKind::kLifetime:
          slot.plug(plugged, eng::CallbackOwner::Of(lifetime.get()));
          break;
        case HolderKind::kNobody:
          slot.plug(plugged, {});
          break;
        case HolderKind::kStatic:
          slot.plug(plugged, eng::CallbackOwner::Static());
          break;
      }
      // Without a holder the slot reads null at once, even though the plugged object itself is
      // alive.
      EXPECT_EQ(slot.reads_plugged(plugged), h.kind != HolderKind::kNobody);
      // The component goes with the frame and the Lifetime at its reset. Both are ended whatever
      // the kind, so only the static marker can still read as plugged afterwards.
      world->Destroy(&component.gameObject());
      world.RunFrames(1);
      lifetime.reset();
      EXPECT_EQ(slot.reads_plugged(plugged), h.kind == HolderKind::kStatic);
      // For the static marker this is what empties the slot, as no holder's end will do it; for
      // the other kinds it shows that clearing an already null slot does no harm.
      slot.clear();
      EXPECT_FALSE(slot.reads_plugged(plugged));
    }
  }
}

}  // namespace
}  // namespace game
