/*
 * Builds the event record and turns it into the text that JServer sends.
 */
#include "game/network/GEventData.h"

#include "engine/json/JsonRecord.h"
#include "game/data/core/GameConfig.h"

namespace game {

// The strings are taken by value and moved in, so a caller's temporaries are not copied again.
GEventData::GEventData(std::string event_code_, std::string version_, std::string client_id_,
                       std::string device_id_, std::string uid_, std::string json_data_, std::string json_data2_)
    : game(BuildSettings::Get().productName),
      eventCode(std::move(event_code_)),
      version(std::move(version_)),
      clientID(std::move(client_id_)),
      deviceID(std::move(device_id_)),
      uid(std::move(uid_)),
      jsonData(std::move(json_data_)),
      jsonData2(std::move(json_data2_)) {}

// JSON inside jsonData travels as an escaped string, not as a nested object. No line end is added
// here; JServer::MakeLine appends it.
std::string GEventData::ToJson() const {
  return eng::JsonWriter()
      .AddString("game", game)
      .AddString("eventCode", eventCode)
      .AddString("version", version)
      .AddString("clientID", clientID)
      .AddString("deviceID", deviceID)
      .AddString("uid", uid)
      .AddString("jsonData", jsonData)
      .AddString("jsonData2", jsonData2)
      .Compact();
}

}  // namespace game
