#include "fea/RecordPool.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "winapi/Pages.h"
#include "winapi/Threads.h"

namespace recordpool {
namespace {

constexpr std::size_t kBlock = std::size_t{64} << 10;

// While a thread fills a block, `live` is kOpen less the records given back, and `taken` (the filling
// thread's own) counts the records made; on leaving the block the thread takes off kOpen - taken, so
// that `live` then counts the records still held. Whoever brings it to 0 frees the block. Every
// record has the block's address in the 8 bytes before it.
constexpr long kOpen = long{1} << 40;

struct Block {
  std::atomic<long> live{kOpen};
  long taken = 0;
  std::size_t used = 0;
};
constexpr std::size_t kStart = (sizeof(Block) + 15) / 16 * 16;

// The block's pages made present before records fill them.
void Populate(void* raw) { PopulateForWrite(raw, kBlock); }

void Drop(Block* b, long count) {
  if (b->live.fetch_sub(count, std::memory_order_acq_rel) == count) {
    b->~Block();
    std::free(b);
  }
}

void Leave(Block* b) {
  if (b != nullptr) Drop(b, kOpen - b->taken);
}

struct Filling {
  Block* block[2] = {nullptr, nullptr};
  ~Filling() {
    Leave(block[0]);
    Leave(block[1]);
  }
};
thread_local Filling t_filling;

}  // namespace

void* Take(int pool, std::size_t size) {
  const std::size_t need = sizeof(Block*) + (size + 7) / 8 * 8;
  Block*& b = t_filling.block[pool];
  // Every record made here given back: the block fills again from the start.
  if (b != nullptr && b->taken > 0 && b->live.load(std::memory_order_acquire) == kOpen - b->taken) {
    b->live.store(kOpen, std::memory_order_relaxed);
    b->taken = 0;
    b->used = kStart;
  }
  if (b == nullptr || b->used + need > kBlock) {
    void* raw = std::malloc(kBlock);
    if (raw == nullptr) throw std::bad_alloc();
    Populate(raw);
    Leave(b);
    b = new (raw) Block();
    b->used = kStart;
  }
  char* p = reinterpret_cast<char*>(b) + b->used;
  b->used += need;
  ++b->taken;
  *reinterpret_cast<Block**>(p) = b;
  return p + sizeof(Block*);
}

void Give(void* p) {
  if (p != nullptr) Drop(*reinterpret_cast<Block**>(static_cast<char*>(p) - sizeof(Block*)), 1);
}

// A thread's heap grows a page at a time as new records fill it, each a call into the system that every
// thread waits on: a block the size of the run's records, taken and given back first, grows it at once
// (under the heap's trim threshold, so it stays grown).
void MakeSideBySide(int count, std::size_t bytesEach, const std::function<void(int)>& make) {
  constexpr int kRun = 1024;
  RunParallel((count + kRun - 1) / kRun, 1, [&](int run) {
    const int from = run * kRun, to = std::min(count, from + kRun);
    void* volatile block = std::malloc(bytesEach * static_cast<std::size_t>(to - from));
    std::free(block);
    for (int i = from; i < to; ++i) make(i);
  });
}

}  // namespace recordpool
