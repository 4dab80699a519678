// The JSON form's reader (the cloud copy and the game server's saved record): any text is accepted
// as one record within the caps or refused with a reason; an accepted record is written back and read
// again unchanged, also through the binary form.
#include <cstdint>
#include <string_view>

#include "game/data/save/SaveFileForms.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using game::SaveFileJson;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const game::SaveFileReadResult read = SaveFileJson::Read(text);
  if (!read.ok()) {
    FUZZ_CHECK(!read.error.empty());
    return 0;
  }
  FUZZ_CHECK(game::CheckSaveFileShape(*read.file).empty());
  const game::SaveFileReadResult again = SaveFileJson::Read(SaveFileJson::Write(*read.file));
  FUZZ_CHECK(again.ok());
  FUZZ_CHECK(*again.file == *read.file);
  if (const auto binary = game::SaveFileBinary::Write(*read.file)) {
    const game::SaveFileReadResult fromBinary = game::SaveFileBinary::Read(*binary);
    FUZZ_CHECK(fromBinary.ok());
    FUZZ_CHECK(*fromBinary.file == *read.file);
  }
  return 0;
}
