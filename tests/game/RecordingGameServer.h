#pragma once
// A game server that records what the game asks of it, plugged into the world's slot for one test.
#include <string>
#include <vector>

#include "game/network/IGameServer.h"

namespace game::fakes {

struct SentEvent {
  std::string code, text1, text2;
  friend bool operator==(const SentEvent&, const SentEvent&) = default;
};

class RecordingGameServer : public IGameServer, public eng::Lifetime {
 public:
  RecordingGameServer() {
    GameServerSlot::Set(this, eng::CallbackOwner::For(static_cast<const eng::Lifetime*>(this)));
  }
  ~RecordingGameServer() override {
    if (GameServerSlot::Get() == this) GameServerSlot::Clear();
  }

  void SendGEvent(std::string_view code, std::string_view text1, std::string_view text2) override {
    sent.push_back({std::string(code), std::string(text1), std::string(text2)});
    calls.push_back("SendGEvent " + std::string(code));
  }
  void TryConnect() override { calls.push_back("TryConnect"); }

  std::vector<SentEvent> sent;
  std::vector<std::string> calls;
};

}  // namespace game::fakes
