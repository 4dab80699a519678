// The game server's framing, fed straight into the client's receive path: the input is split at
// offsets taken from its first bytes (inside UTF-8 sequences, inside "END", anywhere), and whatever
// the records hold — unknown codes, bad welcome times, coupon answers of any shape — the client
// stays within its held-text cap, never grows its handler map or its table of code events, and a
// welcome that does not parse leaves the game clock as it was.
#include <cstdint>
#include <string>
#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "game/content/Content.h"
#include "game/core/JCore_UI.h"
#include "game/core/JCoroutineManager.h"
#include "game/core/JTimeManager.h"
#include "game/data/core/ServerEventCodes.h"
#include "game/data/core/ServerEvents.h"
#include "game/data/core/TimeUtil.h"
#include "game/network/JServer.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/RemoveAtExit.h"
#include "tests/game/GameBoot.h"

namespace {

struct ServerWorld {
  ServerWorld() {
    game::content::RegisterContent(world.world());
    game::JCore_UI::Instance();
    world.Spawn("JCoroutineManager").AddComponent<game::JCoroutineManager>();
    world.Spawn("JTimeManager").AddComponent<game::JTimeManager>();
    server = game::JServer::Instance();
    // The gift screen answers coupons through the server's handler table.
    game::testboot::BuildMainCanvas(world);
    world.Step();
  }
  eng::TestWorld world;
  game::JServer* server = nullptr;
};

// The text holds one welcome, its time (up to the record's end) does not parse, and no time record
// (which sets the clock by itself) stands anywhere in it.
bool HoldsOneBadWelcome(std::string_view text) {
  if (text.find(std::string(game::ServerEventCodes::timeEvent) + "\t") != std::string_view::npos) return false;
  const size_t at = text.find("111\t");
  if (at == std::string_view::npos || text.find("111\t", at + 1) != std::string_view::npos) return false;
  std::string_view time = text.substr(at + 4);
  time = time.substr(0, time.find('*'));
  return !eng::DateTime::ParseExact(time, game::TimeUtil::kServerFormat).has_value();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ServerWorld* fixture = [] {
    auto* kept = new ServerWorld();
    fuzz::RemoveAtExit(kept->world.dataFolder());
    return kept;
  }();
  game::JServer::ServerConnection& connection = *fixture->server->connection;
  connection.ClearReceived();

  fuzz::FuzzInput in(data, size);
  std::vector<size_t> cuts;
  const size_t cutCount = in.Take<uint8_t>() % 8;
  for (size_t i = 0; i < cutCount; ++i) cuts.push_back(in.Take<uint16_t>());
  const std::string_view text = in.Rest();

  const size_t handlers = connection.handlers.size();
  const size_t codeEvents = game::ServerEvents::Get().codeEvents.size();
  std::set<std::string> codesBefore;
  for (const auto& [code, event] : game::ServerEvents::Get().codeEvents) codesBefore.insert(code);
  const bool badWelcome = HoldsOneBadWelcome(text);
  const eng::DateTime clockBefore = game::TimeUtil::baseTime();

  size_t at = 0;
  for (size_t cut : cuts) {
    const size_t end = std::min(text.size(), at + cut);
    connection.Receive(text.substr(at, end - at));
    at = end;
  }
  connection.Receive(text.substr(at));

  FUZZ_CHECK(connection.pendingText.size() <= game::JServer::ServerConnection::kMaxHeldText);
  FUZZ_CHECK(connection.handlers.size() == handlers);
  // Only codes of the protocol or with a handler get an event.
  for (const auto& [code, event] : game::ServerEvents::Get().codeEvents)
    if (!codesBefore.contains(code))
      FUZZ_CHECK(game::ServerEventCodes::IsKnown(code) || connection.HasHandler(code));
  FUZZ_CHECK(game::ServerEvents::Get().codeEvents.size() >= codeEvents);
  if (badWelcome) FUZZ_CHECK(game::TimeUtil::baseTime() == clockBefore);

  fixture->world.log().Clear();
  return 0;
}
