#pragma once
// The figures the run's lines print, read from the game as it stands.
#include <cstdint>
#include <string>

namespace app {

// "{depth} | {best} | coins {coins}", or "no squad" before the squad exists.
std::string DepthAndCoins();
// DepthAndCoins, then " | fever {level} | soul stones {n} | quest {id} {progress}/{target} | play time
// {[h:mm]}"; the quest is the current guide quest with its progress as its panel shows it ("quest 501
// 11/20"), "-" when there is none.
std::string ProgressFigures();
// "longest wait: quest {id} for {minutes} game minutes" over frames of 1/60 s; "longest wait: -" for
// no quest.
std::string LongestWait(int32_t quest_id, int64_t frames);

}  // namespace app
