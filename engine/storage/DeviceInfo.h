#pragma once
// What the game asks of the device: an installation id, network reachability and the platform's name.
// The id is made once per data folder, not read from the hardware. Main thread only.
#include <cstddef>
#include <cstdint>
#include <optional>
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
  // hold exactly such an id, a new one is drawn from std::random_device (or derived from the seed, see
  // DeriveNewIdsFromSeed) and written. A failed write is logged and the new id still serves this
  // instance. Empty only if the system has no entropy (logged).
  const std::string& DeviceId();
  // A new id is derived from the seed instead of the system's entropy, so that runs from one seed on
  // fresh folders are alike. An id the folder already keeps is used as it is. Before the first DeviceId.
  void DeriveNewIdsFromSeed(std::uint64_t seed) { id_seed_ = seed; }

  Reachability NetworkReachability() const { return reachability_; }
  void SetNetworkReachability(Reachability reachability) { reachability_ = reachability; }

  const std::string& PlatformName() const { return platform_name_; }
  void SetPlatformName(std::string name) { platform_name_ = std::move(name); }

  static bool IsValidDeviceId(std::string_view id);

 private:
  DataFolder& folder_;
  std::string device_id_;  // empty until first asked
  std::optional<std::uint64_t> id_seed_;
  Reachability reachability_ = Reachability::ViaLocalNetwork;
  std::string platform_name_ = "Android";
};

}  // namespace eng
