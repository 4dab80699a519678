#pragma once
// Date arithmetic that leaves [MinValue, MaxValue] saturates and logs an error (DateTime.h). The
// error is logged once per run and cause (the operation and the end it saturated to): a clock stuck
// at an end would otherwise log on every tick.
namespace eng {

// A new run: every cause is logged again at its next occurrence. A world calls it when it is made.
void ResetDateRangeReports();

}  // namespace eng
