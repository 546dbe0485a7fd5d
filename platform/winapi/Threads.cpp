#include "Threads.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

int ProcessThreadCount() {
  if (const char* v = std::getenv("VEZA_THREADS"); v != nullptr) {
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);
    if (end != v && *end == '\0' && n >= 1) return static_cast<int>(std::min(n, 1024L));
  }
  cpu_set_t set;
  CPU_ZERO(&set);
  const int cpus = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set)
                                                                : static_cast<int>(std::thread::hardware_concurrency());
  return std::max(cpus, 1);
}

void RunParallel(int count, int grain, const std::function<void(int)>& work, int threads) {
  if (count <= 0) return;
  grain = std::max(grain, 1);
  const int chunks = (count + grain - 1) / grain;
  threads = std::min(threads > 0 ? threads : ProcessThreadCount(), chunks);
  if (threads < 2) {
    for (int i = 0; i < count; ++i) work(i);
    return;
  }
  std::atomic<int> next{0};
  std::atomic<bool> stop{false};
  std::exception_ptr failed;
  std::mutex lock;
  auto run = [&] {
    try {
      for (int i0; !stop && (i0 = next.fetch_add(grain)) < count;)
        for (int i = i0; i < std::min(i0 + grain, count); ++i) work(i);
    } catch (...) {
      std::lock_guard<std::mutex> hold(lock);
      if (!failed) failed = std::current_exception();
      stop = true;
    }
  };
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) {
    try {
      pool.emplace_back(run);
    } catch (const std::system_error&) {
      break;  // the threads started and this one share the work
    }
  }
  run();
  for (std::thread& t : pool) t.join();
  if (failed) std::rethrow_exception(failed);
}
