#pragma once
// The game's form of a contained failure: "<what> 실패 : <what it threw>", or "<what> 실패" for a
// throw that is no standard exception. Use as eng::Contained(fn, LogFailed("...")).
#include <string>
#include <utility>

#include "engine/core/Contained.h"
#include "engine/core/Log.h"

namespace game {

// A text that outlives the call (a literal) is kept as it is: the message is only built when
// something failed.
inline auto LogFailed(const char* text) {
  return [text](const eng::ContainedFailure& failure) {
    const std::string head(text);
    eng::Log::Error(failure.standard ? head + " 실패 : " + std::string(failure.text) : head + " 실패");
  };
}

inline auto LogFailed(std::string what) {
  return [what = std::move(what)](const eng::ContainedFailure& failure) {
    eng::Log::Error(failure.standard ? what + " 실패 : " + std::string(failure.text) : what + " 실패");
  };
}

}  // namespace game
