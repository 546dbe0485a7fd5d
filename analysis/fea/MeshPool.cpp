#include "fea/MeshPool.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#include <zstd.h>
#include <sys/mman.h>
#include <unistd.h>

#include "fea/WordSteps.h"
#include "winapi/Threads.h"

// Under the leak checker the chunks are roots: the heap blocks their objects point at are in use.
#if defined(__SANITIZE_ADDRESS__)
#define MESHPOOL_LEAK_ROOTS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MESHPOOL_LEAK_ROOTS 1
#endif
#endif
#ifdef MESHPOOL_LEAK_ROOTS
#include <sanitizer/lsan_interface.h>
#endif

namespace meshpool {
namespace {

constexpr std::size_t kChunk = std::size_t{4} << 20;
// A pool's last chunk, wholly free, keeps this much of its pages.
constexpr std::size_t kKept = std::size_t{64} << 10;
constexpr int kPools = 8;

std::size_t Page() {
  static const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  return page;
}
// The chunk's bookkeeping has the first page to itself: it stays present while the slots are out.
std::size_t Head() { return std::max<std::size_t>(Page(), 4096); }
std::size_t PageUp(std::size_t n) { return (n + Page() - 1) / Page() * Page(); }

}  // namespace

// The pools' kinds have names of their own: the set-aside's record holds them.
namespace kinds {

struct Pool;

// A short lock of a chunk's freed slots: frees on many threads mostly fall in chunks of their own.
class SpinLock {
 public:
  void lock() {
    while (m_flag.exchange(true, std::memory_order_acquire))
      while (m_flag.load(std::memory_order_relaxed)) __builtin_ia32_pause();
  }
  void unlock() { m_flag.store(false, std::memory_order_release); }

 private:
  std::atomic<bool> m_flag{false};
};

// A chunk is its thread's own while that thread fills it from `bump` on without a lock; else it is
// open (on the pool's list). The lists, `bump` of an open chunk and `owned` are under the pool's lock
// (`owned` under the chunk's too); the freed slots under the chunk's.
struct Chunk {
  Pool* pool = nullptr;
  Chunk* prev = nullptr;  // every chunk of the pool
  Chunk* next = nullptr;
  Chunk* openPrev = nullptr;
  Chunk* openNext = nullptr;
  bool open = false;
  bool owned = false;
  SpinLock lock;
  void* free = nullptr;  // freed slots, each holding the next
  std::atomic<std::size_t> freed{0};  // read by the owner outside the lock
  std::size_t bump = 0;  // offset of the first slot never taken
  std::atomic<std::size_t> live{0};
};

struct Pool {
  std::size_t size = 0;  // the objects'
  std::size_t slot = 0;
  std::mutex lock;
  Chunk* all = nullptr;
  Chunk* open = nullptr;
  std::size_t chunks = 0;
  std::atomic<bool> freed{false};  // an open chunk may have a freed slot

  void Link(Chunk* c) {
    c->prev = nullptr;
    c->next = all;
    if (all != nullptr) all->prev = c;
    all = c;
    ++chunks;
  }
  void Unlink(Chunk* c) {
    (c->prev != nullptr ? c->prev->next : all) = c->next;
    if (c->next != nullptr) c->next->prev = c->prev;
    --chunks;
  }
  bool Holds(const Chunk* c) const {
    for (const Chunk* k = all; k != nullptr; k = k->next)
      if (k == c) return true;
    return false;
  }
  void Open(Chunk* c) {
    c->openPrev = nullptr;
    c->openNext = open;
    if (open != nullptr) open->openPrev = c;
    open = c;
    c->open = true;
    if (c->freed.load(std::memory_order_relaxed) != 0) freed.store(true, std::memory_order_relaxed);
  }
  void Close(Chunk* c) {
    (c->openPrev != nullptr ? c->openPrev->openNext : open) = c->openNext;
    if (c->openNext != nullptr) c->openNext->openPrev = c->openPrev;
    c->open = false;
  }
};

}  // namespace kinds

using kinds::Chunk;
using kinds::Pool;

namespace {

Pool g_pools[kPools];
std::atomic<int> g_poolCount{0};
std::mutex g_registry;
std::atomic<bool> g_aside{false};
// Moves on when the chunks go out: a thread's filling chunk of an earlier one is no longer its own.
std::atomic<unsigned> g_epoch{0};

// The pool of objects of `size`; null when every pool is of another size.
Pool* PoolOf(std::size_t size) {
  const int n = g_poolCount.load(std::memory_order_acquire);
  for (int i = 0; i < n; ++i)
    if (g_pools[i].size == size) return &g_pools[i];
  std::lock_guard<std::mutex> hold(g_registry);
  const int now = g_poolCount.load(std::memory_order_relaxed);
  for (int i = 0; i < now; ++i)
    if (g_pools[i].size == size) return &g_pools[i];
  if (now == kPools || size == 0 || size > kChunk / 8) return nullptr;
  Pool& p = g_pools[now];
  p.size = size;
  p.slot = (size + 15) / 16 * 16;
  g_poolCount.store(now + 1, std::memory_order_release);
  return &p;
}

Chunk* ChunkOf(void* p) {
  return reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(p) & ~(std::uintptr_t{kChunk} - 1));
}

// A chunk on a boundary of its size, from twice as much mapped and the ends given back.
Chunk* MapChunk(Pool& pool) {
  void* raw = ::mmap(nullptr, 2 * kChunk, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t base = (at + kChunk - 1) & ~(std::uintptr_t{kChunk} - 1);
  if (base > at) ::munmap(raw, base - at);
  if (base + kChunk < at + 2 * kChunk) ::munmap(reinterpret_cast<void*>(base + kChunk), at + kChunk - base);
  Chunk* c = new (reinterpret_cast<void*>(base)) Chunk();
#ifdef MESHPOOL_LEAK_ROOTS
  __lsan_register_root_region(c, kChunk);
#endif
  c->pool = &pool;
  c->bump = Head();
  return c;
}

[[noreturn]] void Fatal(const char* what) {
  std::fprintf(stderr, "mesh pool: %s\n", what);
  std::abort();
}

// A chunk neither owned nor holding an object, under the pool's lock: given back, or, the pool's last,
// filled from its start again with most of its pages given back.
void Drop(Pool& p, Chunk* c) {
  if (c->open) p.Close(c);
  if (p.chunks > 1) {
    p.Unlink(c);
#ifdef MESHPOOL_LEAK_ROOTS
    __lsan_unregister_root_region(c, kChunk);
#endif
    ::munmap(c, kChunk);
    return;
  }
  const std::size_t used = PageUp(c->bump);
  c->free = nullptr;
  c->freed.store(0, std::memory_order_relaxed);
  c->bump = Head();
  if (used > Head() + kKept)
    ::madvise(reinterpret_cast<char*>(c) + Head() + kKept, used - Head() - kKept, MADV_DONTNEED);
  p.Open(c);
}

// Under the pool's lock: the owner leaves its chunk to the pool.
void Leave(Pool& p, Chunk* c) {
  c->lock.lock();
  c->owned = false;
  const bool idle = c->live.load(std::memory_order_acquire) == 0;
  c->lock.unlock();
  if (idle)
    Drop(p, c);
  else
    p.Open(c);
}

// Under the pool's lock: a freed slot of c, else null.
void* TakeFreed(Chunk* c) {
  if (c->freed.load(std::memory_order_relaxed) == 0) return nullptr;
  c->lock.lock();
  void* slot = c->free;
  if (slot != nullptr) {
    c->free = *static_cast<void**>(slot);
    c->freed.fetch_sub(1, std::memory_order_relaxed);
    c->live.fetch_add(1, std::memory_order_relaxed);
  }
  c->lock.unlock();
  return slot;
}

// Each thread's filling chunk of each pool.
struct Filling {
  Chunk* chunk[kPools] = {};
  unsigned epoch[kPools] = {};
  ~Filling() {
    for (int i = 0; i < kPools; ++i)
      if (chunk[i] != nullptr && epoch[i] == g_epoch.load(std::memory_order_acquire)) {
        std::lock_guard<std::mutex> hold(g_pools[i].lock);
        Leave(g_pools[i], chunk[i]);
      }
  }
};
thread_local Filling t_filling;

// The slot at the chunk's `bump`, by its owner.
char* Bump(const Pool& p, Chunk* c) {
  char* slot = reinterpret_cast<char*>(c) + c->bump;
  c->bump += p.slot;
  c->live.fetch_add(1, std::memory_order_relaxed);
  return slot;
}

}  // namespace

void* Take(std::size_t size) {
  Pool* pool = PoolOf(size);
  if (pool == nullptr) return ::operator new(size);
  Pool& p = *pool;
  const int i = static_cast<int>(pool - g_pools);
  Chunk*& own = t_filling.chunk[i];
  const unsigned epoch = g_epoch.load(std::memory_order_acquire);
  if (own != nullptr && t_filling.epoch[i] != epoch) own = nullptr;  // given back to the pool by the set-aside
  if (own != nullptr && !p.freed.load(std::memory_order_relaxed) &&
      own->freed.load(std::memory_order_relaxed) == 0 && own->bump + p.slot <= kChunk)
    return Bump(p, own);
  std::lock_guard<std::mutex> hold(p.lock);
  // A freed slot first: of the thread's own chunk, else of an open one.
  if (own != nullptr)
    if (void* slot = TakeFreed(own)) return slot;
  for (Chunk* c = p.open; c != nullptr; c = c->openNext)
    if (void* slot = TakeFreed(c)) return slot;
  p.freed.store(false, std::memory_order_relaxed);
  if (own != nullptr && own->bump + p.slot <= kChunk) return Bump(p, own);
  // A chunk of the thread's own to fill: an open one with room past its `bump`, else a new one.
  if (own != nullptr) Leave(p, own);
  own = nullptr;
  Chunk* c = p.open;
  while (c != nullptr && c->bump + p.slot > kChunk) c = c->openNext;
  if (c != nullptr) {
    p.Close(c);
  } else {
    c = MapChunk(p);
    p.Link(c);
  }
  c->lock.lock();
  c->owned = true;
  c->lock.unlock();
  own = c;
  t_filling.epoch[i] = epoch;
  return Bump(p, c);
}

namespace {

// The slots ptrs[0, n) of chunk c freed (nulls skipped), in order, under one hold of its lock; then,
// when no thread fills it and it holds no object any more, given back.
void GiveToChunk(Pool& p, Chunk* c, void* const* ptrs, std::size_t n) noexcept {
  std::size_t count = 0;
  c->lock.lock();
  for (std::size_t k = 0; k < n; ++k) {
    if (ptrs[k] == nullptr) continue;
    *static_cast<void**>(ptrs[k]) = c->free;
    c->free = ptrs[k];
    ++count;
  }
  const bool first = c->freed.fetch_add(count, std::memory_order_relaxed) == 0;
  const bool idle = c->live.fetch_sub(count, std::memory_order_acq_rel) == count;
  const bool owned = c->owned;
  c->lock.unlock();
  if (owned) return;
  if (first && !p.freed.load(std::memory_order_relaxed)) p.freed.store(true, std::memory_order_relaxed);
  if (!idle) return;
  // Wholly free: given back, unless a slot was taken again meanwhile or another free got there first.
  std::lock_guard<std::mutex> hold(p.lock);
  if (!p.Holds(c)) return;
  c->lock.lock();
  const bool still = c->live.load(std::memory_order_acquire) == 0 && !c->owned;
  c->lock.unlock();
  if (still) Drop(p, c);
}

}  // namespace

void Give(void* ptr, std::size_t size) noexcept {
  if (ptr == nullptr) return;
  Pool* pool = PoolOf(size);
  if (pool == nullptr) {
    ::operator delete(ptr);
    return;
  }
  GiveToChunk(*pool, ChunkOf(ptr), &ptr, 1);
}

void GiveMany(void* const* ptrs, std::size_t n, std::size_t size) noexcept {
  Pool* pool = PoolOf(size);
  for (std::size_t k = 0; k < n && pool == nullptr; ++k) ::operator delete(ptrs[k]);
  if (pool == nullptr) return;
  // Each run of slots in one chunk (a list made in turn mostly is) under one hold of its lock.
  for (std::size_t k = 0; k < n;) {
    if (ptrs[k] == nullptr) {
      ++k;
      continue;
    }
    Chunk* c = ChunkOf(ptrs[k]);
    std::size_t e = k + 1;
    while (e < n && (ptrs[e] == nullptr || ChunkOf(ptrs[e]) == c)) ++e;
    GiveToChunk(*pool, c, ptrs + k, e - k);
    k = e;
  }
}

void* Pooled::operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Take(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

std::size_t MappedBytes() {
  std::size_t n = 0;
  for (int i = 0, count = g_poolCount.load(std::memory_order_acquire); i < count; ++i) {
    std::lock_guard<std::mutex> hold(g_pools[i].lock);
    n += g_pools[i].chunks * kChunk;
  }
  return n;
}

std::size_t BytesInUse() {
  std::size_t n = 0;
  for (int i = 0, count = g_poolCount.load(std::memory_order_acquire); i < count; ++i) {
    std::lock_guard<std::mutex> hold(g_pools[i].lock);
    for (const Chunk* c = g_pools[i].all; c != nullptr; c = c->next)
      n += c->live.load(std::memory_order_relaxed) * g_pools[i].size;
  }
  return n;
}

namespace kinds {

struct Held {
  Chunk* chunk = nullptr;
  std::size_t bytes = 0;  // of the slots' pages, from the head on
  char* copy = nullptr;   // compressed; null: the chunk stayed in place
  std::size_t copyBytes = 0;
};

}  // namespace kinds

using kinds::Held;

struct PagesAside::Out {
  bool active = false;
  // Each pool's chunks, taken out of its lists while out.
  std::vector<std::pair<Pool*, std::vector<Chunk*>>> pools;
  std::vector<Held> held;
};

namespace {

// Under this share of the slots' bytes a compressed copy is worth holding.
constexpr double kWorthRatio = 0.75;
// The fastest level: on a large raft's chunks a third of the bytes LZ4 leaves, in less time.
constexpr int kLevel = 1;

// The lag of a chunk's steps: its slots' words (the same field of one slot and the next).
std::size_t Lag(const Held& h) { return h.chunk->pool->slot / 4; }

// The slots of h's chunk into a copy of their own pages, then given back and shut; the chunk stays as
// it is when any of it fails. The copy holds the steps from slot to slot (wordsteps), made in place
// and undone there when the chunk stays.
void SetOut(Held& h) {
  char* slots = reinterpret_cast<char*>(h.chunk) + Head();
  const std::size_t bound = PageUp(ZSTD_compressBound(h.bytes));
  void* raw = ::mmap(nullptr, bound, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return;
  char* copy = static_cast<char*>(raw);
  wordsteps::Steps(slots, h.bytes / 4, Lag(h));
  const std::size_t n = ZSTD_compress(copy, bound, slots, h.bytes, kLevel);
  if (ZSTD_isError(n) || n > kWorthRatio * h.bytes || ::mprotect(slots, h.bytes, PROT_NONE) != 0) {
    wordsteps::Sums(slots, h.bytes / 4, Lag(h));
    ::munmap(copy, bound);
    return;
  }
  const std::size_t kept = PageUp(n);
  if (kept < bound) ::munmap(copy + kept, bound - kept);
  h.copy = copy;
  h.copyBytes = n;
  ::madvise(slots, h.bytes, MADV_DONTNEED);
}

// The pages fault in as the copy is written into them: made present ahead, side by side, they would
// hold the memory map's lock against the copies' unmapping.
void BringBack(Held& h) {
  if (h.copy == nullptr) return;
  char* slots = reinterpret_cast<char*>(h.chunk) + Head();
  if (::mprotect(slots, h.bytes, PROT_READ | PROT_WRITE) != 0) Fatal("the pages set aside could not be opened");
  if (ZSTD_decompress(slots, h.bytes, h.copy, h.copyBytes) != h.bytes)
    Fatal("a chunk set aside did not come back whole");
  wordsteps::Sums(slots, h.bytes / 4, Lag(h));
  ::munmap(h.copy, PageUp(h.copyBytes));
  h.copy = nullptr;
}

}  // namespace

PagesAside::PagesAside() : m_out(std::make_unique<Out>()) {
  Out& o = *m_out;
  if (g_aside.exchange(true)) return;
  o.active = true;
  try {
    g_epoch.fetch_add(1, std::memory_order_acq_rel);
    const int count = g_poolCount.load(std::memory_order_acquire);
    o.pools.reserve(static_cast<std::size_t>(count));
    std::size_t chunks = 0;
    for (int i = 0; i < count; ++i) {
      Pool& p = g_pools[i];
      o.pools.emplace_back(&p, std::vector<Chunk*>());
      std::vector<Chunk*>& list = o.pools.back().second;
      std::lock_guard<std::mutex> hold(p.lock);
      list.reserve(p.chunks);  // nothing taken out of the pool yet when this throws
      for (Chunk* c = p.all; c != nullptr; c = c->next) list.push_back(c);
      p.all = p.open = nullptr;
      p.chunks = 0;
      p.freed.store(false, std::memory_order_relaxed);
      chunks += list.size();
    }
    o.held.reserve(chunks);
    for (const auto& pool : o.pools)
      for (Chunk* c : pool.second)
        if (c->bump > Head()) o.held.push_back({c, PageUp(c->bump) - Head(), nullptr, 0});
    // On a few threads: the set-aside runs beside the engine's start, which wants the others.
    constexpr int kOutThreads = 4;
    RunParallel(static_cast<int>(o.held.size()), 1, [&o](int i) { SetOut(o.held[static_cast<std::size_t>(i)]); },
                kOutThreads);
  } catch (...) {
    Restore();
    throw;
  }
}

PagesAside::~PagesAside() { Restore(); }

namespace {

// A pool's chunks back in its lists, in their order, after the chunks made while they were out; their
// fillers, if any, moved on.
void Relink(Pool& pool, const std::vector<Chunk*>& chunks) {
  std::lock_guard<std::mutex> hold(pool.lock);
  for (auto it = chunks.rbegin(); it != chunks.rend(); ++it) {
    Chunk* c = *it;
    c->open = c->owned = false;
    pool.Link(c);
    if (c->live.load(std::memory_order_acquire) == 0)
      Drop(pool, c);
    else
      pool.Open(c);
  }
}

}  // namespace

void PagesAside::Restore() {
  Out& o = *m_out;
  if (!o.active) return;
  RunParallel(static_cast<int>(o.held.size()), 1, [&o](int i) { BringBack(o.held[static_cast<std::size_t>(i)]); });
  for (auto& [pool, chunks] : o.pools) Relink(*pool, chunks);
  o.pools.clear();
  o.held.clear();
  o.active = false;
  g_aside.store(false);
}

void PagesAside::RestoreAllBut(std::initializer_list<std::size_t> objectSizes) {
  Out& o = *m_out;
  if (!o.active) return;
  auto kept = [&](const Pool& p) { return std::find(objectSizes.begin(), objectSizes.end(), p.size) != objectSizes.end(); };
  std::vector<Held> back, out;
  for (const Held& h : o.held) (kept(*h.chunk->pool) ? out : back).push_back(h);
  RunParallel(static_cast<int>(back.size()), 1, [&back](int i) { BringBack(back[static_cast<std::size_t>(i)]); });
  for (auto it = o.pools.begin(); it != o.pools.end();) {
    if (kept(*it->first)) {
      ++it;
      continue;
    }
    Relink(*it->first, it->second);
    it = o.pools.erase(it);
  }
  o.held.swap(out);
}

std::size_t PagesAside::OutBytes() const {
  std::size_t n = 0;
  for (const Held& h : m_out->held)
    if (h.copy != nullptr) n += h.bytes;
  return n;
}

std::size_t PagesAside::HeldBytes() const {
  std::size_t n = 0;
  for (const Held& h : m_out->held)
    if (h.copy != nullptr) n += h.copyBytes;
  return n;
}

}  // namespace meshpool
