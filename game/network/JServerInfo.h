#pragma once
// The game server's endpoint.
#include <string>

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

}  // namespace game
