// Elapsed time of the running analysis, of session/ElapsedTime.h.
#include "session/ElapsedTime.h"

#include <cstdint>

#include "session/AnalysisDriverState.h"
#include "hostapi/VezaHost.h"
#include "winapi/FileApi.h"

CString FormatElapsedTicks(unsigned elapsedMs) {
  const double seconds = elapsedMs / 1000.0;
  const int hours = static_cast<int>(seconds / 3600.0);
  const int minutes = static_cast<int>((seconds - 3600.0 * hours) / 60.0);
  const double rest = seconds - 3600.0 * hours - 60.0 * minutes;
  CString text;
  text.Format(L"%2d:%02d:%05.2f", hours, minutes, rest);
  return text;
}

// Unsigned subtraction stays right across one wrap of the 32-bit tick counter: start 4294967290
// and now 10 give 16.
std::uint32_t TicksSince(std::uint32_t start, std::uint32_t now) { return now - start; }

void ShowElapsedTimeSince(std::uint32_t startTick) {
  const std::uint32_t elapsed = TicksSince(startTick, static_cast<std::uint32_t>(GetTickCount()));
  QProcessUI_SetTotalTime(FormatElapsedTicks(elapsed).GetString());
}

void ShowElapsedTime() { ShowElapsedTimeSince(g_dwAnalysisStartTick); }

// Anything below one second counts as 1. The hours are those within a day: 90061 s leaves 3661 s
// and reads 01h01m01s.
CString FormatAnalysisDuration(long long seconds) {
  if (seconds < 1) seconds = 1;
  const long long inDay = seconds % 86400;
  CString text;
  text.Format(QGetLanguageCode() == 1 ? L"Analysis finished, total time: %02dh%02dm%02ds"
                                      : L"计算完成，总耗时：%02d时%02d分%02d秒",
              static_cast<int>(inDay / 3600), static_cast<int>(inDay % 3600 / 60), static_cast<int>(inDay % 60));
  return text;
}
