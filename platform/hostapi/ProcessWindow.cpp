// The process window on standard output: one tagged line per stage, log line and elapsed
// time; the progress bar is redrawn in place on a terminal only.
#include "hostapi/HostInternal.h"
#include "winapi/TextCodec.h"

#include <cstdio>
#include <mutex>
#include <unistd.h>

namespace {

constexpr int kBarWidth = 30;

struct ProcessWindow {
  std::mutex mutex;  // long loops may step the bar from worker threads
  int forced = -1;   // -1 auto, 0 never, 1 always
  bool barOnLine = false;
  int lastPercent = -1;
  int tty = -1;      // standard output a terminal: asked once per process run (every step draws)
};

ProcessWindow& P() {
  static auto* p = new ProcessWindow;
  return *p;
}

vezahost::HostState& S() { return vezahost::detail::MutableState(); }

bool BarEnabled(ProcessWindow& p) {
  if (p.forced >= 0) return p.forced == 1;
  if (p.tty < 0) p.tty = isatty(fileno(stdout)) == 1 ? 1 : 0;
  return p.tty == 1;
}

void ClearBar(ProcessWindow& p) {
  if (!p.barOnLine) return;
  std::fputs("\r\033[K", stdout);
  p.barOnLine = false;
  p.lastPercent = -1;
}

// Caller holds the mutex.
void PrintLine(ProcessWindow& p, const char* tag, LPCWSTR text) {
  ClearBar(p);
  std::string line = std::string(tag) + " " + WideToUtf8(text ? text : L"") + "\n";
  std::fwrite(line.data(), 1, line.size(), stdout);
}

// Caller holds the mutex.
void DrawBar(ProcessWindow& p, bool force) {
  vezahost::HostState& s = S();
  if (!s.processUiOpen || !BarEnabled(p)) return;
  int span = s.processUpper - s.processLower;
  int percent = span > 0 ? (s.processPos - s.processLower) * 100 / span : 0;
  percent = percent < 0 ? 0 : percent > 100 ? 100 : percent;
  if (!force && p.barOnLine && percent == p.lastPercent) return;
  int filled = percent * kBarWidth / 100;
  std::string bar = "\r[" + std::string(filled, '#') + std::string(kBarWidth - filled, '.') + "] " +
                    std::to_string(percent) + "%";
  if (!s.processStages.empty()) bar += " " + WideToUtf8(s.processStages.back());
  bar += "\033[K";
  std::fwrite(bar.data(), 1, bar.size(), stdout);
  std::fflush(stdout);
  p.barOnLine = true;
  p.lastPercent = percent;
}

void UpdateBar(bool force) {
  ProcessWindow& p = P();
  std::lock_guard<std::mutex> lock(p.mutex);
  DrawBar(p, force);
}

}  // namespace

BOOL QStartProcessUI() {
  vezahost::detail::Record(L"QStartProcessUI");
  ProcessWindow& p = P();
  std::lock_guard<std::mutex> lock(p.mutex);
  S().processUiOpen = true;
  S().processPos = S().processLower;
  p.tty = -1;
  PrintLine(p, "[process]", L"start");
  return TRUE;
}

void QEndProcessUI() {
  vezahost::detail::Record(L"QEndProcessUI");
  ProcessWindow& p = P();
  std::lock_guard<std::mutex> lock(p.mutex);
  PrintLine(p, "[process]", L"end");
  S().processUiOpen = false;
  std::fflush(stdout);
}

void QProcessUI_SetTotalTime(LPCWSTR text) {
  ProcessWindow& p = P();
  std::lock_guard<std::mutex> lock(p.mutex);
  S().totalTime = text ? text : L"";
  PrintLine(p, "[time]", text);
}

void QProcessUI_SetStageInfo(LPCWSTR text) {
  ProcessWindow& p = P();
  std::lock_guard<std::mutex> lock(p.mutex);
  S().processStages.push_back(text ? text : L"");
  PrintLine(p, "[stage]", text);
}

void QProcessUI_AddLogStr(LPCWSTR text) {
  ProcessWindow& p = P();
  std::lock_guard<std::mutex> lock(p.mutex);
  S().processLog.push_back(text ? text : L"");
  PrintLine(p, "[log]", text);
}

void QProcessUI_SetPos(int pos) {
  {
    std::lock_guard<std::mutex> lock(P().mutex);
    S().processPos = pos;
  }
  UpdateBar(false);
}

void QProcessUI_SetProcessBar(int lower, int upper, int mode) {
  {
    std::lock_guard<std::mutex> lock(P().mutex);
    S().processLower = lower;
    S().processUpper = upper;
    // Mode 1 opens a stepped loop at the start of the range; mode 3 closes it at the end.
    if (mode == 1) S().processPos = lower;
    if (mode == 3) S().processPos = upper;
  }
  UpdateBar(false);
}

BOOL QProcessUI_StepIt() {
  {
    std::lock_guard<std::mutex> lock(P().mutex);
    if (S().processPos < S().processUpper) ++S().processPos;
  }
  UpdateBar(false);
  return TRUE;
}

void QProcessUI_StepBy(int steps) {
  if (steps <= 0) return;
  {
    std::lock_guard<std::mutex> lock(P().mutex);
    int& pos = S().processPos;
    const int upper = S().processUpper;
    if (pos < upper) pos = upper - pos > steps ? pos + steps : upper;
  }
  UpdateBar(false);
}

void QUpdateProcessUI() {
  UpdateBar(false);
  std::fflush(stdout);
}

void QForceUpdateProcessUI() {
  UpdateBar(true);
  std::fflush(stdout);
}

namespace vezahost {

bool ProgressBarEnabled() {
  ProcessWindow& p = P();
  std::lock_guard<std::mutex> lock(p.mutex);
  return BarEnabled(p);
}

void ForceProgressBar(int mode) { P().forced = mode < 0 ? -1 : (mode ? 1 : 0); }

namespace detail {
void ResetProcessWindow() {
  ProcessWindow& p = P();
  std::lock_guard<std::mutex> lock(p.mutex);
  p.barOnLine = false;
  p.lastPercent = -1;
  p.tty = -1;
}
}  // namespace detail

}  // namespace vezahost
