#pragma once
// The figures the run's lines print, read from the game as it stands.
#include <string>

namespace app {

// "{depth} | {best} | coins {coins}", or "no squad" before the squad exists.
std::string DepthAndCoins();
// DepthAndCoins, then " | fever {level} | soul stones {n} | quest {id} | play time {[h:mm]}"; the
// quest is the current guide quest's id, "-" when there is none.
std::string ProgressFigures();

}  // namespace app
