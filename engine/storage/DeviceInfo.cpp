#include "engine/storage/DeviceInfo.h"

#include <cstdint>
#include <exception>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace eng {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

template <class Draw>
std::string HexId(Draw&& draw) {
  std::string id;
  id.reserve(DeviceInfo::kDeviceIdLength);
  while (id.size() < DeviceInfo::kDeviceIdLength) {
    std::uint32_t bits = static_cast<std::uint32_t>(draw());
    for (int k = 0; k < 8 && id.size() < DeviceInfo::kDeviceIdLength; ++k, bits >>= 4)
      id += kHexDigits[bits & 0xF];
  }
  return id;
}

// Fresh entropy from the system, never from the game's seeded generator: two installs must differ.
// From a seed, a generator of its own, so the game's sequences are not shifted.
std::string NewDeviceId(std::optional<std::uint64_t> seed) {
  if (seed) {
    Random random(*seed);
    return HexId([&random] { return random.NextRaw(); });
  }
  std::random_device device;
  return HexId([&device] { return device(); });
}

}  // namespace

DeviceInfo::DeviceInfo(DataFolder& folder) : folder_(folder) {}

bool DeviceInfo::IsValidDeviceId(std::string_view id) {
  if (id.size() != kDeviceIdLength) return false;
  for (const char c : id)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

const std::string& DeviceInfo::DeviceId() {
  if (!device_id_.empty()) return device_id_;
  // Anything much longer than an id is garbage; the cap keeps a stray large file from being read.
  const ReadResult read = folder_.ReadAll(kDeviceIdFile, 1024);
  if (read.HasBytes() && IsValidDeviceId(read.bytes)) {
    device_id_ = read.bytes;
    return device_id_;
  }
  try {
    device_id_ = NewDeviceId(id_seed_);
  } catch (const std::exception& e) {
    Log::Error(std::string("device id: no system entropy: ") + e.what());
    return device_id_;
  }
  if (const StorageResult written = folder_.WriteAll(kDeviceIdFile, device_id_); !written)
    Log::Error("device id could not be kept: " + written.error);
  return device_id_;
}

}  // namespace eng
