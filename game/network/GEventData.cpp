#include "game/network/GEventData.h"

#include "engine/json/JsonRecord.h"
#include "game/data/items/GameConfig.h"

namespace game {

GEventData::GEventData(std::string eventCode_, std::string version_, std::string clientID_,
                       std::string deviceID_, std::string uid_, std::string jsonData_, std::string jsonData2_)
    : game(BuildSettings::Get().productName),
      eventCode(std::move(eventCode_)),
      version(std::move(version_)),
      clientID(std::move(clientID_)),
      deviceID(std::move(deviceID_)),
      uid(std::move(uid_)),
      jsonData(std::move(jsonData_)),
      jsonData2(std::move(jsonData2_)) {}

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
