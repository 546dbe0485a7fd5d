#include "winapi/Headless.h"
#include "winapi/TextCodec.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <mutex>

namespace headless {
namespace {

struct State {
  std::mutex mu;
  struct Answer {
    std::wstring text;
    int line = 0;
  };
  std::deque<Answer> queues[4];
  int lastLine = 0;
  unsigned failures = 0;
  std::function<void(const std::wstring&)> sink;
  bool scriptRunning = false;
  bool withdrawn = false;
};

State& S() {
  static State s;
  return s;
}

std::size_t Index(Kind k) { return static_cast<std::size_t>(k); }

}  // namespace

void PushAnswer(Kind kind, std::wstring text, int line) {
  std::lock_guard<std::mutex> lk(S().mu);
  S().queues[Index(kind)].push_back({std::move(text), line});
  S().withdrawn = false;
}

bool PopAnswer(Kind kind, std::wstring& out) {
  std::lock_guard<std::mutex> lk(S().mu);
  auto& q = S().queues[Index(kind)];
  if (q.empty()) return false;
  out = std::move(q.front().text);
  S().lastLine = q.front().line;
  q.pop_front();
  return true;
}

int LastAnswerLine() {
  std::lock_guard<std::mutex> lk(S().mu);
  return S().lastLine;
}

std::vector<int> PendingAnswerLines() {
  std::lock_guard<std::mutex> lk(S().mu);
  std::vector<int> lines;
  for (auto& q : S().queues)
    for (auto& a : q) lines.push_back(a.line);
  std::sort(lines.begin(), lines.end());
  return lines;
}

void ReportFailure() {
  std::lock_guard<std::mutex> lk(S().mu);
  ++S().failures;
}

unsigned FailureCount() {
  std::lock_guard<std::mutex> lk(S().mu);
  return S().failures;
}

std::size_t PendingAnswers(Kind kind) {
  std::lock_guard<std::mutex> lk(S().mu);
  return S().queues[Index(kind)].size();
}

std::size_t PendingAnswers() {
  std::lock_guard<std::mutex> lk(S().mu);
  std::size_t n = 0;
  for (auto& q : S().queues) n += q.size();
  return n;
}

void ClearAnswers() {
  std::lock_guard<std::mutex> lk(S().mu);
  for (auto& q : S().queues) q.clear();
  S().withdrawn = false;
}

std::vector<int> WithdrawAnswers() {
  std::lock_guard<std::mutex> lk(S().mu);
  std::vector<int> lines;
  for (auto& q : S().queues) {
    for (auto& a : q) lines.push_back(a.line);
    q.clear();
  }
  std::sort(lines.begin(), lines.end());
  S().withdrawn = true;
  return lines;
}

void RefuseAnswer(const std::wstring& tag) {
  ReportFailure();
  std::wstring lines;
  std::size_t dropped = 0;
  int last = 0;
  for (int line : WithdrawAnswers()) {
    ++dropped;
    if (line > 0 && line != last) lines += (lines.empty() ? L" (script line " : L", ") + std::to_wstring(line);
    last = line;
  }
  if (dropped == 0) return;
  if (!lines.empty()) lines += L")";
  Log(L"[" + tag + L"] an answer was refused: the command goes no further; " + std::to_wstring(dropped) +
      L" answer(s) after it not used" + lines);
}

bool AnswersWithdrawn() {
  std::lock_guard<std::mutex> lk(S().mu);
  return S().withdrawn;
}

void Log(const std::wstring& line) {
  std::function<void(const std::wstring&)> sink;
  {
    std::lock_guard<std::mutex> lk(S().mu);
    sink = S().sink;
  }
  if (sink) {
    sink(line);
    return;
  }
  std::string u = WideToUtf8(line);
  u += '\n';
  std::fwrite(u.data(), 1, u.size(), stdout);
  std::fflush(stdout);
}

std::function<void(const std::wstring&)> LogSink() {
  std::lock_guard<std::mutex> lk(S().mu);
  return S().sink;
}

void SetLogSink(std::function<void(const std::wstring&)> sink) {
  std::lock_guard<std::mutex> lk(S().mu);
  S().sink = std::move(sink);
}

bool IsScriptRunning() {
  std::lock_guard<std::mutex> lk(S().mu);
  return S().scriptRunning;
}

void SetScriptRunning(bool running) {
  std::lock_guard<std::mutex> lk(S().mu);
  S().scriptRunning = running;
}

}  // namespace headless
