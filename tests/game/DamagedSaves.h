#pragma once
// Damaged copies of a good local save file, as a phone can leave them: cut short, a changed byte,
// noise, past the size cap, a header of a newer format, the other form's text, a read that fails
// once (the file itself is good) and a name that is no regular file. The game must read each as no
// record, load the backup or start a new player, and keep the file aside at the first save.
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/data/save/SaveFileForms.h"

namespace game::fakes {

struct DamagedSave {
  const char* name;
  std::string bytes;       // what replaces the file
  bool fifo = false;       // a named pipe stands in its place instead
  bool readError = false;  // opening it fails once
};

// The copies of good, a binary save file the reader takes.
inline std::vector<DamagedSave> DamagedCopiesOf(const std::string& good) {
  std::string noise;
  eng::Random random;
  random.Seed(7);
  for (int i = 0; i < 4096; ++i) noise.push_back(static_cast<char>(random.NextRaw()));
  std::string flipped = good;
  flipped[5] = static_cast<char>(flipped[5] ^ 0x40);  // in the header id
  std::string newer_header = good;
  newer_header[9] = 2;  // major version 2
  const auto record = SaveFileBinary::Read(good).file;
  return {
      {"truncated", good.substr(0, good.size() / 2)},
      {"flipped byte", flipped},
      {"random bytes", noise},
      {"over the size cap", std::string(SaveFileLimits::kMaxPayloadBytes + 1, 'x')},
      {"newer header", newer_header},
      {"JSON form", record ? SaveFileJson::Write(*record) : std::string("{}")},
      {"read error", good, false, true},
      {"FIFO", "", true},
  };
}

}  // namespace game::fakes
