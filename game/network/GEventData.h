#pragma once
// One client-to-server game event. Its wire form is the compact JSON object of the eight fields, in
// this order, all strings.
#include <string>

namespace game {

struct GEventData {
  std::string game;  // the build's product name
  std::string eventCode;
  std::string version;  // the data version as decimal text
  std::string clientID;
  std::string deviceID;
  std::string uid;  // always empty from the client
  std::string jsonData;
  std::string jsonData2;

  GEventData() = default;
  // `game` comes from the build settings.
  GEventData(std::string event_code_, std::string version_, std::string client_id_, std::string device_id_,
             std::string uid_, std::string json_data_, std::string json_data2_);

  // {"game":"Delvarin","eventCode":"600",...}: no whitespace, raw UTF-8, JSON escapes only.
  std::string ToJson() const;

  friend bool operator==(const GEventData&, const GEventData&) = default;
};

}  // namespace game
