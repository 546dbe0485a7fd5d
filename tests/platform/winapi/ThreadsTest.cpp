#include "winapi/Threads.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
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

TEST(ThreadTeam, EveryRunEndsWithItsThreadsAndTakesEachOnce) {
  // Runs of a few items back to back and after pauses, on 1 to 8 threads: every item done when the
  // run returns (a run that left before its threads did, or a thread never woken, shows here), each
  // taking part once, the caller among them.
  // Idle threads asleep at once, and watching a while first.
  static ThreadTeam* teams[] = {new ThreadTeam, new ThreadTeam(50)};
  std::mutex lock;
  for (int r = 0; r < 8000; ++r) {
    ThreadTeam* team = teams[r % 2];
    const int threads = 1 + r % 8, items = 3 * threads;
    std::atomic<int> next{0}, done{0};
    std::vector<std::thread::id> took;
    const std::function<void()> job = [&] {
      {
        std::lock_guard<std::mutex> hold(lock);
        took.push_back(std::this_thread::get_id());
      }
      for (int i; (i = next.fetch_add(1)) < items;) {
        volatile int spin = 0;
        for (int k = 0; k < 200; ++k) spin = spin + k;
        ++done;
      }
    };
    if (r % 200 >= 198) std::this_thread::sleep_for(std::chrono::milliseconds(2));  // the teams asleep
    ASSERT_TRUE(team->Run(threads, job)) << r;
    ASSERT_EQ(done.load(), items) << r;
    ASSERT_LE(took.size(), static_cast<std::size_t>(threads)) << r;
    EXPECT_EQ(std::set<std::thread::id>(took.begin(), took.end()).size(), took.size()) << r;
    EXPECT_NE(std::find(took.begin(), took.end(), std::this_thread::get_id()), took.end()) << r;
  }
}

TEST(ThreadTeam, ARunWhileAnotherHoldsTheTeamRunsNothing) {
  static ThreadTeam* team = new ThreadTeam;
  std::atomic<int> inner{0}, refused{0};
  const std::function<void()> nested = [&] { ++inner; };
  const std::function<void()> job = [&] {
    if (!team->Run(4, nested)) ++refused;
  };
  ASSERT_TRUE(team->Run(4, job));
  EXPECT_EQ(inner.load(), 0);
  EXPECT_GE(refused.load(), 1);
  EXPECT_TRUE(team->Run(4, nested));  // free again
  EXPECT_GE(inner.load(), 1);
}

TEST(ThreadTeam, TheCallersFailureIsRethrownOnceItsThreadsLeft) {
  static ThreadTeam* team = new ThreadTeam;
  std::atomic<int> entered{0}, left{0};
  const std::thread::id caller = std::this_thread::get_id();
  const std::function<void()> job = [&] {
    ++entered;
    if (std::this_thread::get_id() == caller) throw std::runtime_error("bad plate");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ++left;
  };
  EXPECT_THROW(team->Run(6, job), std::runtime_error);
  EXPECT_EQ(left.load(), entered.load() - 1);
  EXPECT_TRUE(team->Run(6, [] {}));
}

namespace {

// VEZA_THREADS set for a test's span.
class ThreadsSet {
 public:
  explicit ThreadsSet(const char* n) {
    if (const char* v = std::getenv("VEZA_THREADS")) m_old = v, m_had = true;
    ::setenv("VEZA_THREADS", n, 1);
  }
  ~ThreadsSet() {
    if (m_had) ::setenv("VEZA_THREADS", m_old.c_str(), 1);
    else ::unsetenv("VEZA_THREADS");
  }

 private:
  std::string m_old;
  bool m_had = false;
};

// Threads started meanwhile fail to start: their stack is more than the address space holds.
class StartsRefused {
 public:
  StartsRefused() {
    ::pthread_getattr_default_np(&m_old);
    pthread_attr_t a;
    ::pthread_attr_init(&a);
    ::pthread_attr_setstacksize(&a, std::size_t{1} << 50);
    ::pthread_setattr_default_np(&a);
    ::pthread_attr_destroy(&a);
  }
  ~StartsRefused() {
    ::pthread_setattr_default_np(&m_old);
    ::pthread_attr_destroy(&m_old);
  }

 private:
  pthread_attr_t m_old;
};

// The threads of this process, by id.
std::set<int> ProcessThreads() {
  std::set<int> ids;
  if (DIR* d = ::opendir("/proc/self/task")) {
    while (const dirent* e = ::readdir(d))
      if (e->d_name[0] != '.') ids.insert(std::atoi(e->d_name));
    ::closedir(d);
  }
  return ids;
}

// Times the thread was taken off its processor: none for a thread that has not run yet.
long SwitchesOf(int id) {
  std::ifstream status("/proc/self/task/" + std::to_string(id) + "/status");
  long n = 0;
  for (std::string line; std::getline(status, line);)
    if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
      n += std::atol(line.c_str() + line.find(':') + 1);
  return n;
}

}  // namespace

TEST(ThreadTeam, ARunReturnsOnceEveryThreadItStartedHasRun) {
  // The process may hand its memory back as soon as the last run returned: a team thread that had
  // not yet run by then would read its start from zeroed pages. On one processor, the caller not
  // yielding, a new thread the run did not wait for has not run when it returns. Threads that cannot
  // start leave the run to the caller.
  struct OneProcessor {
    cpu_set_t old;
    bool set = false;
    OneProcessor() {
      cpu_set_t one;
      CPU_ZERO(&one);
      CPU_SET(::sched_getcpu(), &one);
      set = ::pthread_getaffinity_np(::pthread_self(), sizeof old, &old) == 0 &&
            ::pthread_setaffinity_np(::pthread_self(), sizeof one, &one) == 0;  // the team's threads inherit it
    }
    ~OneProcessor() {
      if (set) ::pthread_setaffinity_np(::pthread_self(), sizeof old, &old);
    }
  } pinned;
  ASSERT_TRUE(pinned.set);
  for (const bool refused : {false, true}) {
    static ThreadTeam* teams[] = {new ThreadTeam, new ThreadTeam};
    const std::set<int> before = ProcessThreads();
    std::atomic<int> ran{0};
    {
      std::unique_ptr<StartsRefused> refuse(refused ? new StartsRefused : nullptr);
      ASSERT_TRUE(teams[refused]->Run(16, [&] { ++ran; }));
    }
    const std::set<int> after = ProcessThreads();
    std::vector<int> fresh;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(fresh));
    EXPECT_EQ(fresh.size(), refused ? 0u : 15u);
    for (const int id : fresh) EXPECT_GE(SwitchesOf(id), 1) << "thread " << id << " had not run";
    EXPECT_GE(ran.load(), 1);
  }
}

TEST(SideJob, BesideOnSeveralThreadsInTurnHereOnOne) {
  struct Case {
    const char* threads;
    bool told, beside;
  };
  for (const Case c : {Case{"1", false, false}, Case{"8", false, true}, Case{"8", true, false}, Case{"1", true, true}}) {
    const ThreadsSet set(c.threads);
    std::atomic<bool> go{false};
    std::atomic<int> runs{0};
    std::thread::id ranOn;
    auto job = [&] {
      while (!go) std::this_thread::yield();  // a job run in the constructor would never end
      ranOn = std::this_thread::get_id();
      ++runs;
    };
    SideJob side = c.told ? SideJob(job, c.beside) : SideJob(job);
    EXPECT_EQ(side.Started(), c.beside) << c.threads << c.told;
    go = true;
    side.RunHereUnlessStarted();
    side.RunHereUnlessStarted();
    side.Join();
    EXPECT_EQ(runs.load(), 1) << c.threads << c.told;
    EXPECT_EQ(ranOn == std::this_thread::get_id(), !c.beside) << c.threads << c.told;
  }
}

TEST(SideJob, InTurnWhenItsThreadCannotStart) {
  const ThreadsSet set("8");
  int runs = 0;
  {
    const StartsRefused refused;
    SideJob side([&] {
      ++runs;
      throw std::runtime_error("bad table");
    });
    EXPECT_FALSE(side.Started());
    EXPECT_EQ(runs, 0);  // not run until asked for
    EXPECT_THROW(side.RunHereUnlessStarted(), std::runtime_error);
    EXPECT_NO_THROW(side.RunHereUnlessStarted());
    EXPECT_NO_THROW(side.Join());
  }
  EXPECT_EQ(runs, 1);
  SideJob side([] {}, true);  // starts again once threads can be had
  EXPECT_TRUE(side.Started());
}

TEST(SideJob, JoinRethrowsTheJobsFailureOnceAWaitKeepsIt) {
  for (const bool waitFirst : {false, true}) {
    SideJob side([] { throw std::runtime_error("bad table"); }, true);
    ASSERT_TRUE(side.Started());
    if (waitFirst) EXPECT_NO_THROW(side.Wait());
    EXPECT_THROW(side.Join(), std::runtime_error) << waitFirst;
    EXPECT_NO_THROW(side.Join());
  }
}

TEST(SideJob, TheDestructorWaitsForTheJob) {
  // Also when the caller's own work fails: its failure goes on, the job's is dropped.
  for (const bool callerFails : {false, true}) {
    std::atomic<bool> done{false};
    try {
      SideJob side([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        done = true;
        throw std::runtime_error("job");
      }, true);
      if (callerFails) throw std::logic_error("caller");
    } catch (const std::logic_error&) {
      EXPECT_TRUE(callerFails);
    }
    EXPECT_TRUE(done.load()) << callerFails;
  }
}
