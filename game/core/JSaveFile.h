#pragma once
// The one record that holds a player's whole saved state. The save-file registry fills it and reads
// it back, the time manager puts its clock values into it, and the save storages move it to the
// phone, the game server and the cloud. A plain record: fields only, in this order (it is also the
// member order of its JSON form).
//
// A new record has 0 in the numbers and empty texts and list: that is the record of a new player.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct JSaveFile {
  uint64_t saveCount = 0;  // nobody counts it; kept in the format
  int64_t playTime = 0;    // seconds played; picks between the local and the cloud copy
  int32_t version = 0;     // data version of the build that wrote the record
  std::string saveTime;    // "yyyy-MM-dd-HH-mm-ss"
  std::string resetTime;   // when the next daily reset falls due, same form
  std::string clientID;    // games-service user id, or the device id when signed out
  std::string deviceID;
  std::vector<std::string> userData;  // key (decimal) and text, alternating

  friend bool operator==(const JSaveFile&, const JSaveFile&) = default;
};

}  // namespace game
