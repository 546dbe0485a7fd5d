#pragma once
// Threads the process may run its parallel work on.

#include <chrono>
#include <cstddef>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <new>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

/// The count in the environment variable VEZA_THREADS (1 or more) when set, else the processors
/// of this process's processor set.
int ProcessThreadCount();

/// Runs work(0 .. count-1) on up to `threads` threads (0: ProcessThreadCount()), the calling
/// thread among them, each taking `grain` indices at a time. Below two grains, or on one thread,
/// in turn here. The first exception thrown is rethrown here once every thread stopped (the
/// indices not yet taken are then not run).
void RunParallel(int count, int grain, const std::function<void(int)>& work, int threads = 0);

/// As RunParallel, with each thread's share run inside around(share): a thread's working state is
/// set up before its share and put back after it (also when the run goes in turn here).
void RunParallel(int count, int grain, const std::function<void(int)>& work, int threads,
                 const std::function<void(const std::function<void()>&)>& around);

/// Watches ready() for up to `micros` microseconds, the processor paused between looks: true once it
/// holds, false when the time ran out (the caller then sleeps on its own terms). Cheaper than a
/// sleep and a wake-up for a wait of tens of microseconds.
template <class Ready>
bool SpinUntil(const Ready& ready, int micros) {
  if (ready()) return true;
  if (micros <= 0) return false;
  const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(micros);
  for (int k = 1;; ++k) {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
    if (ready()) return true;
    if ((k & 63) == 0 && std::chrono::steady_clock::now() > until) return false;
  }
}

/// Threads kept to run one job at a time beside the caller, each waiting on a word of its team's
/// while idle: a run wakes only the threads it asks for, in one call, and they take no lock to join
/// it (a lock that every woken thread took in turn cost some 100 µs a run of eight on a machine
/// whose idle processors wake slowly). The threads wait to the process's end.
class ThreadTeam {
 public:
  /// spinMicros: how long an idle thread watches for the next run before it sleeps (a run that
  /// comes meanwhile starts it without a wake-up).
  explicit ThreadTeam(int spinMicros = 0);
  ThreadTeam(const ThreadTeam&) = delete;
  ThreadTeam& operator=(const ThreadTeam&) = delete;

  /// job() on this thread and on up to threads - 1 of the team's (started as needed), each thread
  /// once; returns once every thread that began it has left it and every thread it started has run
  /// (an idle thread then touches nothing but its team's words), and rethrows this thread's
  /// exception then. False, with nothing run, while another run holds the team. A job must take
  /// its own share of the work (a thread that joins late finds it done) and catch what its other
  /// threads throw.
  bool Run(int threads, const std::function<void()>& job);

 private:
  struct State;
  State* m_state;  // never freed: its threads wait on it to the process's end
};

/// One job run on a thread of its own beside the caller's work: started by the constructor when
/// `beside` (more than one thread by default) and a thread can be had. Else it has not run:
/// RunHereUnlessStarted() runs it in turn where the caller wants it (its exception thrown there), or
/// the caller leaves it unrun. Join() waits for the thread and rethrows the job's exception; Wait()
/// only waits (the exception kept for a Join); the destructor waits too (an exception of the job is
/// then dropped: the caller's own failure goes on).
class SideJob {
 public:
  explicit SideJob(std::function<void()> job, bool beside = ProcessThreadCount() > 1);
  SideJob(const SideJob&) = delete;
  SideJob& operator=(const SideJob&) = delete;
  ~SideJob();

  bool Started() const { return m_started; }  // on its own thread
  void RunHereUnlessStarted();
  void Wait();
  void Join();

 private:
  std::function<void()> m_job;
  std::exception_ptr m_failed;
  bool m_started = false, m_ran = false;
  std::thread m_thread;  // last: starts once the rest is made
};

/// Pieces [cut[k], cut[k + 1]) of n items to turn side by side into a list in their order: about
/// four per thread, one below 16384 items.
std::vector<std::size_t> ListPieces(std::size_t n);

/// f(i) for every i < n, the pieces of ListPieces(n) side by side (each piece in order).
template <class F>
void ForEachInPieces(std::size_t n, const F& f) {
  const std::vector<std::size_t> cut = ListPieces(n);
  RunParallel(static_cast<int>(cut.size()) - 1, 1, [&](int k) {
    for (std::size_t i = cut[static_cast<std::size_t>(k)]; i < cut[static_cast<std::size_t>(k) + 1]; ++i) f(i);
  });
}

/// count(k) of every piece k (its items in the list made) side by side, and where each piece's
/// items start in that list: at[k], with the total at[pieces].
std::vector<std::size_t> PieceStarts(int pieces, const std::function<std::size_t(int)>& count);

/// Makes the pages of [p, p + bytes) present for writing, on up to `threads` threads (0: two, the
/// kernel's free lists giving pages to one thread after another) side by side for a block of several
/// MiB: each page faulted in as it is first written would take the process's memory-map lock, one
/// after the other.
void PopulateSideBySide(void* p, std::size_t bytes, int threads = 0);

/// Makes the pages of each block present for writing, their contents kept, side by side in pieces of
/// 256 KiB whatever the blocks' size, so that a loop in turn that writes them first does not fault page
/// after page; nothing on one thread.
void PopulateBlocksSideBySide(std::initializer_list<std::pair<void*, std::size_t>> blocks);
void PopulateBlocksSideBySide(const std::vector<std::pair<void*, std::size_t>>& blocks);

/// v made `count` value-initialised items; a fresh block has its pages brought in side by side
/// first, so that the initialisation here writes to pages that are present.
template <class T>
void AssignFresh(std::vector<T>& v, std::size_t count, int threads = 0) {
  v.clear();
  v.reserve(count);
  PopulateSideBySide(v.data(), count * sizeof(T), threads);
  v.resize(count);
}

/// Allocator whose resize leaves items unmade (nothing written): a list of plain items filled side
/// by side then has each page first touched on the thread that fills it. Every item must be written
/// whole (assigned) before it is read.
template <class T>
struct UnmadeItems : std::allocator<T> {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
  template <class U>
  struct rebind {
    using other = UnmadeItems<U>;
  };
  UnmadeItems() = default;
  template <class U>
  UnmadeItems(const UnmadeItems<U>&) noexcept {}
  template <class U>
  void construct(U*) noexcept {}
  template <class U, class... A>
  void construct(U* p, A&&... a) {
    ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
  }
};

/// Threads that hand pages back to the system at once: the kernel puts them on its free lists one
/// thread after another, so four take the wall time of eight (300 MB in 0.014 s) for half their
/// processor time.
inline constexpr int kDropPageThreads = 4;

/// Hands the pages inside [p, p + bytes) back to the system (their content lost), on up to
/// `threads` threads side by side for a block of several MiB; freeing the block then has little
/// left to do. A hint, as PopulateSideBySide.
void DropPagesSideBySide(void* p, std::size_t bytes, int threads = 0);

/// Frees v's block, its pages handed back side by side first.
template <class T>
void FreeSideBySide(std::vector<T>& v) {
  DropPagesSideBySide(v.data(), v.capacity() * sizeof(T));
  std::vector<T>().swap(v);
}
