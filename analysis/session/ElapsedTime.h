#pragma once
// Elapsed time of the running analysis.
// Functions defined in higher layers (scripts/layer-check --halves):
//   FormatAnalysisDuration: shell/ElapsedTime.cpp
//   FormatElapsedTicks: shell/ElapsedTime.cpp
//   ShowElapsedTime: shell/ElapsedTime.cpp
//   ShowElapsedTimeSince: shell/ElapsedTime.cpp
//   TicksSince: shell/ElapsedTime.cpp
#include <cstdint>

#include "classlib/CString.h"

/// Milliseconds from the start tick to now on the 32-bit tick counter, across its wrap.
std::uint32_t TicksSince(std::uint32_t start, std::uint32_t now);
/// Passes the time since g_dwAnalysisStartTick to the process window as "h:mm:ss.ss".
void ShowElapsedTime();
/// The same of the time since the start tick given.
void ShowElapsedTimeSince(std::uint32_t startTick);
/// The process-window text of an elapsed time given in milliseconds: "%2d:%02d:%05.2f".
CString FormatElapsedTicks(unsigned elapsedMs);
/// The closing line of an analysis: "计算完成，总耗时：HH时MM分SS秒" (English: "Analysis finished, total
/// time: HHhMMmSSs"), hours within the day; a run
/// shorter than one second reports one second.
CString FormatAnalysisDuration(long long seconds);
