#pragma once
// What the game asks of the device: an installation id, network reachability and the platform's name.
// The id is made once per data folder, not read from the hardware. Main thread only.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "engine/storage/DataFolder.h"

namespace eng {

enum class Reachability { NotReachable, ViaCarrier, ViaLocalNetwork };

class DeviceInfo {
 public:
  // File in the data folder that keeps the id across runs.
  static constexpr std::string_view kDeviceIdFile = "device-id";
  static constexpr std::size_t kDeviceIdLength = 32;

  explicit DeviceInfo(DataFolder& folder);
  DeviceInfo(const DeviceInfo&) = delete;
  DeviceInfo& operator=(const DeviceInfo&) = delete;

  // 32 lowercase hex characters. Read from the folder on first use; when the file is missing or does not
  // hold exactly such an id, a new one is drawn from std::random_device and written. A failed write is
  // logged and the new id still serves this instance. Empty only if the system has no entropy (logged).
  const std::string& DeviceId();

  Reachability NetworkReachability() const { return reachability_; }
  void SetNetworkReachability(Reachability reachability) { reachability_ = reachability; }

  const std::string& PlatformName() const { return platform_name_; }
  void SetPlatformName(std::string name) { platform_name_ = std::move(name); }

  static bool IsValidDeviceId(std::string_view id);

 private:
  DataFolder& folder_;
  std::string device_id_;  // empty until first asked
  Reachability reachability_ = Reachability::ViaLocalNetwork;
  std::string platform_name_ = "Android";
};

}  // namespace eng
