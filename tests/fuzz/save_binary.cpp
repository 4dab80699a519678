// The local save file's binary reader: any bytes are accepted as one record within the caps or
// refused with a reason; an accepted record is written back and read again unchanged.
#include <cstdint>
#include <string_view>

#include "game/data/save/SaveFileForms.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using game::SaveFileBinary;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const game::SaveFileReadResult read = SaveFileBinary::Read(bytes);
  if (!read.ok()) {
    FUZZ_CHECK(!read.error.empty());
    return 0;
  }
  FUZZ_CHECK(game::CheckSaveFileShape(*read.file).empty());
  const auto written = SaveFileBinary::Write(*read.file);
  FUZZ_CHECK(written.has_value());
  FUZZ_CHECK(written->size() <= game::SaveFileLimits::kMaxPayloadBytes);
  const game::SaveFileReadResult again = SaveFileBinary::Read(*written);
  FUZZ_CHECK(again.ok());
  FUZZ_CHECK(*again.file == *read.file);
  return 0;
}
