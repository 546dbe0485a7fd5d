#include "winapi/Threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <set>
#include <stdexcept>
#include <thread>
#include <mutex>
#include <vector>

TEST(RunParallel, RunsEveryIndexOnceOnSeveralThreads) {
  struct Case {
    int count, grain, threads;
  };
  for (const Case c : {Case{0, 4, 4}, Case{1, 4, 4}, Case{7, 1, 3}, Case{1000, 16, 4}, Case{1001, 16, 1},
                       Case{5, 100, 8}}) {
    std::vector<std::atomic<int>> runs(static_cast<std::size_t>(c.count));
    std::mutex lock;
    std::set<std::thread::id> ids;
    RunParallel(c.count, c.grain, [&](int i) {
      ++runs[static_cast<std::size_t>(i)];
      std::lock_guard<std::mutex> hold(lock);
      ids.insert(std::this_thread::get_id());
    }, c.threads);
    for (int i = 0; i < c.count; ++i) EXPECT_EQ(runs[static_cast<std::size_t>(i)].load(), 1) << c.count << " " << i;
    // One grain or one thread: in turn on the calling thread.
    if (c.count > 0 && (c.threads == 1 || c.count <= c.grain)) {
      EXPECT_EQ(ids.size(), 1u);
      EXPECT_EQ(*ids.begin(), std::this_thread::get_id());
    }
  }
}

TEST(RunParallel, AFailureIsRethrownAfterEveryThreadStopped) {
  std::atomic<int> running{0};
  EXPECT_THROW(RunParallel(10000, 8, [&](int i) {
    ++running;
    if (i == 100) throw std::runtime_error("bad point");
    --running;
  }, 4), std::runtime_error);
  EXPECT_EQ(running.load(), 1);  // only the failed one did not finish: no thread still runs
}

TEST(RunParallel, ARunInsideARunGoesInTurnOnItsThread) {
  std::vector<std::atomic<int>> runs(64 * 50);
  std::atomic<int> strayThreads{0};
  RunParallel(64, 1, [&](int i) {
    const std::thread::id outer = std::this_thread::get_id();
    RunParallel(50, 1, [&](int k) {
      ++runs[static_cast<std::size_t>(i * 50 + k)];
      if (std::this_thread::get_id() != outer) ++strayThreads;
    }, 4);
  }, 4);
  for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i].load(), 1) << i;
  EXPECT_EQ(strayThreads.load(), 0);
}

TEST(RunParallel, EachThreadsShareRunsInsideItsOwnScope) {
  // A thread-local working value set by the scope, seen by every index of that thread's share and
  // put back afterwards; the same in turn on one thread.
  static thread_local int t_scope = 0;
  for (const int threads : {1, 4}) {
    std::atomic<int> scopes{0}, seen{0};
    t_scope = -1;
    RunParallel(2000, 8, [&](int) { if (t_scope > 0) ++seen; }, threads,
                [&](const std::function<void()>& share) {
                  const int outer = t_scope;
                  t_scope = ++scopes;
                  share();
                  t_scope = outer;
                });
    EXPECT_EQ(seen.load(), 2000) << threads;
    EXPECT_GE(scopes.load(), 1);
    EXPECT_LE(scopes.load(), threads);
    EXPECT_EQ(t_scope, -1);
  }
}
