#include "Threads.h"

#include "Pages.h"

#include <linux/futex.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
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

namespace {

void FutexWait(std::atomic<std::uint32_t>& word, std::uint32_t value) {
  ::syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&word), FUTEX_WAIT_PRIVATE, value, nullptr, nullptr, 0);
}

void FutexWake(std::atomic<std::uint32_t>& word, int count) {
  ::syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&word), FUTEX_WAKE_PRIVATE, count, nullptr, nullptr, 0);
}

}  // namespace

struct ThreadTeam::State {
  std::atomic<bool> taken{false};
  std::vector<std::thread> threads;  // changed by the run that holds the team alone
  // A run's start: the word the idle threads wait on.
  alignas(64) std::atomic<std::uint32_t> generation{0};
  // The job of the run under way (null between runs) and the threads that may still join it.
  alignas(64) std::atomic<const std::function<void()>*> job{nullptr};
  std::atomic<std::uint32_t> running{0};  // the generation of job's run
  std::atomic<int> seats{0};
  // Team threads between their start on a run and their leaving it: the word the run waits on.
  alignas(64) std::atomic<std::uint32_t> inside{0};
  int spinMicros = 0;

  // seen: the last run this thread looked at. A run's generation is set after its job: a thread
  // may take the job first, and then must not take it again once the generation comes.
  // counted: the run that started this thread counted it inside already.
  void Serve(std::uint32_t seen, bool counted) {
    for (;;) {
      std::uint32_t g;
      auto idle = [&] { return static_cast<std::int32_t>((g = generation.load(std::memory_order_acquire)) - seen) <= 0; };
      SpinUntil([&] { return !idle(); }, spinMicros);
      while (idle()) FutexWait(generation, g);
      // The run clears its job before it waits for inside to empty: a thread that comes after sees
      // no job, one that came before is waited for.
      if (!counted) inside.fetch_add(1);
      counted = false;
      if (const std::function<void()>* j = job.load()) {
        seen = running.load();  // j's run: not taken again
        if (seats.fetch_sub(1) > 0) {
          try {
            (*j)();
          } catch (...) {  // the job catches its own; nothing may leave a team thread
          }
        }
      } else {
        seen = g;
      }
      if (inside.fetch_sub(1) == 1) FutexWake(inside, 1);   // the run, if it sleeps on it
    }
  }
};

ThreadTeam::ThreadTeam(int spinMicros) : m_state(new State) { m_state->spinMicros = spinMicros; }

bool ThreadTeam::Run(int threads, const std::function<void()>& job) {
  State& s = *m_state;
  bool idle = false;
  if (!s.taken.compare_exchange_strong(idle, true, std::memory_order_acquire)) return false;
  const int helpers = std::max(threads - 1, 0);
  const std::uint32_t g = s.generation.load(std::memory_order_relaxed);
  // A new thread is counted inside before it starts, so that the run waits until it has run: one
  // still to start when the process hands its memory back would read its start from zeroed pages.
  try {
    while (static_cast<int>(s.threads.size()) < helpers) {
      s.inside.fetch_add(1);
      try {
        s.threads.emplace_back([&s, g] { s.Serve(g, true); });
      } catch (...) {
        s.inside.fetch_sub(1);
        throw;
      }
    }
  } catch (...) {  // no thread or no room for one: the threads there are share the work
  }
  s.seats.store(helpers, std::memory_order_relaxed);
  s.running.store(g + 1);
  s.job.store(&job);
  s.generation.store(g + 1, std::memory_order_release);
  if (helpers > 0) FutexWake(s.generation, helpers);
  std::exception_ptr failed;
  try {
    job();
  } catch (...) {
    failed = std::current_exception();
  }
  s.job.store(nullptr);
  // The others mostly end with this one: a short watch before sleeping.
  SpinUntil([&] { return s.inside.load() == 0; }, 10);
  for (std::uint32_t in; (in = s.inside.load()) != 0;) FutexWait(s.inside, in);
  s.taken.store(false, std::memory_order_release);
  if (failed) std::rethrow_exception(failed);
  return true;
}

namespace {

// Threads kept for RunParallel (a thread's start costs more than many small loops' work). One run
// at a time: a run asked for while one is under way (from inside it, or from another thread)
// makes its own threads.
ThreadTeam& Pool() {
  static ThreadTeam* pool = new ThreadTeam;  // its threads wait to the process's end
  return *pool;
}

}  // namespace

// Set on a thread while it runs the work of a RunParallel: a run inside one goes in turn there.
thread_local bool t_inside = false;

void RunParallel(int count, int grain, const std::function<void(int)>& work, int threads) {
  RunParallel(count, grain, work, threads, nullptr);
}

void RunParallel(int count, int grain, const std::function<void(int)>& work, int threads,
                 const std::function<void(const std::function<void()>&)>& around) {
  if (count <= 0) return;
  grain = std::max(grain, 1);
  const int chunks = (count + grain - 1) / grain;
  threads = std::min(threads > 0 ? threads : ProcessThreadCount(), chunks);
  if (threads < 2 || t_inside) {
    const std::function<void()> all = [&] {
      for (int i = 0; i < count; ++i) work(i);
    };
    if (around) around(all);
    else all();
    return;
  }
  std::atomic<int> next{0};
  std::atomic<bool> stop{false};
  std::exception_ptr failed;
  std::mutex lock;
  const std::function<void()> share = [&] {
    for (int i0; !stop && (i0 = next.fetch_add(grain)) < count;)
      for (int i = i0; i < std::min(i0 + grain, count); ++i) work(i);
  };
  auto run = [&] {
    const bool outer = t_inside;
    t_inside = true;
    try {
      if (around) around(share);
      else share();
    } catch (...) {
      std::lock_guard<std::mutex> hold(lock);
      if (!failed) failed = std::current_exception();
      stop = true;
    }
    t_inside = outer;
  };
  if (!Pool().Run(threads, run)) {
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
  }
  if (failed) std::rethrow_exception(failed);
}

SideJob::SideJob(std::function<void()> job, bool beside) : m_job(std::move(job)) {
  if (!beside || !m_job) return;
  try {
    m_thread = std::thread([this] {
      try {
        m_job();
      } catch (...) {
        m_failed = std::current_exception();
      }
    });
    m_started = true;
  } catch (const std::system_error&) {  // not started
  }
}

SideJob::~SideJob() { Wait(); }

void SideJob::RunHereUnlessStarted() {
  if (m_started || m_ran || !m_job) return;
  m_ran = true;
  m_job();
}

void SideJob::Wait() {
  if (m_thread.joinable()) m_thread.join();
}

void SideJob::Join() {
  Wait();
  if (m_failed) std::rethrow_exception(std::exchange(m_failed, nullptr));
}

std::vector<std::size_t> ListPieces(std::size_t n) {
  const std::size_t pieces =
      n < (std::size_t{1} << 14) ? 1 : static_cast<std::size_t>(4 * std::max(1, ProcessThreadCount()));
  std::vector<std::size_t> cut(pieces + 1);
  for (std::size_t k = 0; k <= pieces; ++k) cut[k] = n / pieces * k + std::min(k, n % pieces);
  return cut;
}

std::vector<std::size_t> PieceStarts(int pieces, const std::function<std::size_t(int)>& count) {
  std::vector<std::size_t> at(static_cast<std::size_t>(std::max(pieces, 0)) + 1, 0);
  RunParallel(pieces, 1, [&](int k) { at[static_cast<std::size_t>(k) + 1] = count(k); });
  for (int k = 0; k < pieces; ++k) at[static_cast<std::size_t>(k) + 1] += at[static_cast<std::size_t>(k)];
  return at;
}

namespace {

// Threads that make pages present at once. The kernel takes the pages from its free lists one
// thread after another: two threads populating 100 MB take the wall time of eight (0.03 s) for a
// third of their processor time.
constexpr int kPopulateThreads = 2;

// f(piece) for the whole pages of [p, p + bytes) in a piece of a MiB or more per thread, side by
// side, on up to `threads` threads (at most `most`); nothing for a block of less than a few MiB
// (not worth waking the threads for).
void PagesSideBySide(void* p, std::size_t bytes, int threads, int most, void (*f)(void*, std::size_t)) {
  if (bytes < (std::size_t{4} << 20)) return;
  const std::uintptr_t page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const std::uintptr_t b = (reinterpret_cast<std::uintptr_t>(p) + page - 1) & ~(page - 1);
  const std::uintptr_t e = (reinterpret_cast<std::uintptr_t>(p) + bytes) & ~(page - 1);
  if (e <= b) return;
  const std::size_t pages = (e - b) / page;
  if (threads <= 0) threads = ProcessThreadCount();
  threads = std::min(threads, most);
  const int parts = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), bytes >> 20));
  if (parts < 2) return;
  RunParallel(parts, 1, [&](int t) {
    const std::uintptr_t p0 = b + pages * static_cast<std::size_t>(t) / static_cast<std::size_t>(parts) * page;
    const std::uintptr_t p1 = b + pages * static_cast<std::size_t>(t + 1) / static_cast<std::size_t>(parts) * page;
    if (p1 > p0) f(reinterpret_cast<void*>(p0), p1 - p0);
  }, parts);
}

}  // namespace

void PopulateSideBySide(void* p, std::size_t bytes, int threads) {
  // Threads named by the caller are taken: a block on the path of its threads' work comes in sooner.
  PagesSideBySide(p, bytes, threads, threads > 0 ? threads : kPopulateThreads, PopulateForWrite);
}

void PopulateBlocksSideBySide(std::initializer_list<std::pair<void*, std::size_t>> blocks) {
  PopulateBlocksSideBySide(std::vector<std::pair<void*, std::size_t>>(blocks));
}

void PopulateBlocksSideBySide(const std::vector<std::pair<void*, std::size_t>>& blocks) {
  if (ProcessThreadCount() < 2) return;
  constexpr std::size_t kPiece = std::size_t{1} << 18;
  std::vector<std::pair<char*, std::size_t>> pieces;
  for (const auto& [p, bytes] : blocks)
    for (std::size_t at = 0; at < bytes; at += kPiece)
      pieces.emplace_back(static_cast<char*>(p) + at, std::min(kPiece, bytes - at));
  RunParallel(static_cast<int>(pieces.size()), 1, [&pieces](int k) {
    PopulateForWrite(pieces[static_cast<std::size_t>(k)].first, pieces[static_cast<std::size_t>(k)].second);
  }, kPopulateThreads);
}

void DropPagesSideBySide(void* p, std::size_t bytes, int threads) {
  PagesSideBySide(p, bytes, threads, kDropPageThreads, [](void* from, std::size_t n) { ::madvise(from, n, MADV_DONTNEED); });
}
