#pragma once
// The game server's endpoint, and the client's rules for it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct JServerInfo {
  std::string ip;
  std::string port;
  bool isLive = true;
  std::string time;

  JServerInfo() = default;
  JServerInfo(std::string ip_, std::string port_, std::string time_)
      : ip(std::move(ip_)), port(std::move(port_)), isLive(true), time(std::move(time_)) {}
};

struct JServerEndpointCheck {
  std::optional<uint16_t> port;  // set when the endpoint is one the client connects to
  std::string error;             // otherwise the text logged after "Socket connect error ! : "
};

// The only endpoints the client connects to: four dotted decimals of 0..255, and a port of decimal
// digits up to 65535. The app checks its --server option with the same rules.
JServerEndpointCheck CheckServerEndpoint(std::string_view ip, std::string_view port);

}  // namespace game
