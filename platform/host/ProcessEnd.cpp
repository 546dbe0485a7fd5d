#include "host/ProcessEnd.h"

#include "winapi/Threads.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <pthread.h>
#include <sched.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace veza {

namespace {

constexpr int kMaxThreads = 64;
constexpr int kMaxPieces = 1024;
constexpr std::uintptr_t kPiece = std::uintptr_t{2} << 20;

// Everything the dropping threads read lives on the calling thread's stack: once the first
// block goes, the heap may hold zeros.
struct Drop {
  std::uintptr_t from[kMaxPieces], to[kMaxPieces];
  int pieces = 0;
  std::atomic<int> next{0}, done{0}, ready{0};
  std::atomic<bool> go{false};
  std::uintptr_t stackOf[kMaxThreads] = {};
};

void DropPieces(Drop& d) {
  for (int k; (k = d.next.fetch_add(1, std::memory_order_relaxed)) < d.pieces;)
    ::madvise(reinterpret_cast<void*>(d.from[k]), d.to[k] - d.from[k], MADV_DONTNEED);
}

struct Worker {
  Drop* drop;
  int index;
};

void* DropThread(void* arg) {
  Worker w = *static_cast<Worker*>(arg);
  Drop& d = *w.drop;
  int here = 0;
  d.stackOf[w.index] = reinterpret_cast<std::uintptr_t>(&here);
  d.ready.fetch_add(1, std::memory_order_release);
  while (!d.go.load(std::memory_order_acquire)) sched_yield();
  DropPieces(d);
  d.done.fetch_add(1, std::memory_order_release);
  for (;;) pause();  // the process ends under it; returning would touch the heap
}

void AddPieces(Drop& d, std::uintptr_t b, std::uintptr_t e) {
  for (std::uintptr_t at = b; at < e && d.pieces < kMaxPieces; at += kPiece) {
    d.from[d.pieces] = at;
    d.to[d.pieces] = e - at > kPiece ? at + kPiece : e;
    ++d.pieces;
  }
}

// Mappings of /proc/self/maps to hand back: the heap and private anonymous read-write ones of a MiB
// or more, none holding what runs on here (the stacks of these threads, `d`) nor a thread's stack
// (read-write above its guard). A thread heap lies at a multiple of 64 MiB, the rest of its 64 MiB
// reserved (no access) after it: one just above a guard is taken only when laid out so, since a
// stack may start at such a multiple too.
void CollectPieces(Drop& d, int workers, std::uintptr_t ownStack) {
  constexpr unsigned long kHeapAlign = 64ul << 20;
  unsigned long guardEnd = 0;
  unsigned long heapFrom = 0, heapTo = 0;  // a mapping at a multiple above a guard, told by the next one
  FILE* maps = std::fopen("/proc/self/maps", "re");
  if (!maps) return;
  static char buffer[1 << 16];  // the whole list in a few reads
  std::setvbuf(maps, buffer, _IOFBF, sizeof buffer);
  char line[512];
  while (d.pieces < kMaxPieces && std::fgets(line, sizeof line, maps)) {
    unsigned long b = 0, e = 0, offset = 0, inode = 0;
    char perms[8] = {}, dev[16] = {};
    int pathAt = 0;
    if (std::sscanf(line, "%lx-%lx %7s %lx %15s %lu %n", &b, &e, perms, &offset, dev, &inode, &pathAt) < 6) continue;
    const char* path = line + pathAt;
    const bool anonymous = inode == 0 && (*path == '\n' || *path == '\0');
    const bool noAccess = anonymous && std::strcmp(perms, "---p") == 0;
    if (heapTo != 0 && noAccess && b == heapTo && e == heapFrom + kHeapAlign) AddPieces(d, heapFrom, heapTo);
    heapFrom = heapTo = 0;
    const bool afterGuard = guardEnd == b;
    guardEnd = noAccess ? e : 0;
    if (std::strcmp(perms, "rw-p") != 0 || !(anonymous || std::strncmp(path, "[heap]", 6) == 0)) continue;
    if (e - b < (std::uintptr_t{1} << 20)) continue;
    const auto own = reinterpret_cast<std::uintptr_t>(&d);
    bool stack = (ownStack >= b && ownStack < e) || (own >= b && own < e);
    for (int t = 0; t < workers; ++t) stack = stack || (d.stackOf[t] >= b && d.stackOf[t] < e);
    if (stack) continue;
    if (afterGuard && b % kHeapAlign != 0) continue;
    if (afterGuard && e - b < kHeapAlign) {
      heapFrom = b, heapTo = e;
      continue;
    }
    AddPieces(d, b, e);
  }
  std::fclose(maps);
}

// Whether the environment the process started with names one of the loader's variables (a preloaded
// tool may take itself out of the environment as it loads).
bool InStartingEnvironment(std::string_view kName);

// The sonames the executable names (DT_NEEDED), and whether a library was mapped before the first of
// them: the loader maps preloaded libraries (LD_PRELOAD, /etc/ld.so.preload) right after the program.
struct LinkScan {
  std::string needed;  // "\0name\0name\0..."
  bool first = true, pastPreloads = false, foreign = false;
};

int ScanObject(dl_phdr_info* info, std::size_t, void* data) {
  LinkScan& s = *static_cast<LinkScan*>(data);
  const std::string_view path = info->dlpi_name != nullptr ? info->dlpi_name : "";
  if (s.first) {
    s.first = false;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
      if (info->dlpi_phdr[i].p_type != PT_DYNAMIC) continue;
      const auto* dyn = reinterpret_cast<const ElfW(Dyn)*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
      const char* strings = nullptr;
      for (const ElfW(Dyn)* d = dyn; d->d_tag != DT_NULL; ++d)
        if (d->d_tag == DT_STRTAB)
          strings = reinterpret_cast<const char*>(d->d_un.d_ptr < info->dlpi_addr ? info->dlpi_addr + d->d_un.d_ptr
                                                                                   : d->d_un.d_ptr);
      for (const ElfW(Dyn)* d = dyn; strings != nullptr && d->d_tag != DT_NULL; ++d)
        if (d->d_tag == DT_NEEDED) (s.needed += '\0') += strings + d->d_un.d_val;
    }
    s.needed += '\0';
    return 0;
  }
  if (s.pastPreloads || path.empty()) return 0;
  const std::string_view base = path.substr(path.rfind('/') + 1);
  if (base.rfind("linux-vdso", 0) == 0 || base.rfind("linux-gate", 0) == 0) return 0;
  if (s.needed.find('\0' + std::string(base) + '\0') != std::string::npos) {
    s.pastPreloads = true;
    return 0;
  }
  s.foreign = true;
  return 1;
}

// Whether a library was preloaded into the process: LD_PRELOAD set now, or in the environment it
// started with, or a library mapped before those the program names (one that renamed its own entry).
bool Preloaded() {
  if (const char* now = std::getenv("LD_PRELOAD"); now != nullptr && *now != '\0') return true;
  if (InStartingEnvironment("LD_PRELOAD=")) return true;
  LinkScan scan;
  dl_iterate_phdr(ScanObject, &scan);
  return scan.foreign;
}

bool InStartingEnvironment(std::string_view kName) {
  const int fd = ::open("/proc/self/environ", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::string start;  // the heap still holds what it did: nothing is handed back yet
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) start.append(buffer, static_cast<std::size_t>(n));
  ::close(fd);
  // The entries, each ended by a NUL: one of the name with a value.
  for (std::string_view rest(start); !rest.empty();) {
    const std::size_t end = rest.find('\0');
    const std::string_view entry = rest.substr(0, end);
    if (entry.size() > kName.size() && entry.substr(0, kName.size()) == kName) return true;
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return false;
}

}  // namespace

bool ForeignCodeLoaded() {
  if (const char* now = std::getenv("LD_AUDIT"); now != nullptr && *now != '\0') return true;
  return InStartingEnvironment("LD_AUDIT=") || Preloaded();
}

#if defined(__SANITIZE_ADDRESS__)
#define VEZA_END_BY_EXIT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define VEZA_END_BY_EXIT 1
#endif
#endif

void EndProcessNow(int status, int threads) {
  std::fflush(nullptr);
#ifdef VEZA_END_BY_EXIT
  // Under the sanitizers the exit handlers (the leak check) run.
  (void)threads;
  std::exit(status);
#endif
  const int workers = std::min(threads, kDropPageThreads) - 1;
  // A library preloaded into the process (a memory tracer, a checker) may keep its state in these
  // mappings and read it as the process ends, on a thread of its own: the kernel alone takes them
  // back then.
  if (workers < 1 || Preloaded()) _exit(status);
  static Drop d;  // not on the heap; the stack of this thread stays as it is
  Worker args[kMaxThreads];
  pthread_t ids[kMaxThreads];
  int started = 0;
  for (int t = 0; t < workers; ++t) {
    args[t] = {&d, t};
    if (pthread_create(&ids[t], nullptr, DropThread, &args[t]) != 0) break;
    ++started;
  }
  while (d.ready.load(std::memory_order_acquire) < started) sched_yield();
  int here = 0;
  CollectPieces(d, started, reinterpret_cast<std::uintptr_t>(&here));
  d.go.store(true, std::memory_order_release);
  DropPieces(d);
  while (d.done.load(std::memory_order_acquire) < started) sched_yield();
  _exit(status);
}

}  // namespace veza
