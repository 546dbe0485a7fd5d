#include "winapi/Headless.h"
#include "winapi/TextCodec.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace headless {
namespace {

struct State {
  std::mutex mu;
  std::deque<std::wstring> queues[4];
  std::function<void(const std::wstring&)> sink;
  bool scriptRunning = false;
};

State& S() {
  static State s;
  return s;
}

std::size_t Index(Kind k) { return static_cast<std::size_t>(k); }

}  // namespace

void PushAnswer(Kind kind, std::wstring text) {
  std::lock_guard<std::mutex> lk(S().mu);
  S().queues[Index(kind)].push_back(std::move(text));
}

bool PopAnswer(Kind kind, std::wstring& out) {
  std::lock_guard<std::mutex> lk(S().mu);
  auto& q = S().queues[Index(kind)];
  if (q.empty()) return false;
  out = std::move(q.front());
  q.pop_front();
  return true;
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
