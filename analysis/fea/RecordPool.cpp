#include "fea/RecordPool.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace recordpool {
namespace {

constexpr std::size_t kBlock = std::size_t{64} << 10;

// A block counts its records plus one while it is a thread's block to fill; every record has the
// block's address in the 8 bytes before it.
struct Block {
  std::atomic<long> live{1};
  std::size_t used = 0;
};
constexpr std::size_t kStart = (sizeof(Block) + 15) / 16 * 16;

void Release(Block* b) {
  if (b != nullptr && b->live.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    b->~Block();
    std::free(b);
  }
}

struct Filling {
  Block* block[2] = {nullptr, nullptr};
  ~Filling() {
    Release(block[0]);
    Release(block[1]);
  }
};
thread_local Filling t_filling;

}  // namespace

void* Take(int pool, std::size_t size) {
  const std::size_t need = sizeof(Block*) + (size + 7) / 8 * 8;
  Block*& b = t_filling.block[pool];
  // Only this thread's hold is left: nothing lives in the block, it fills again from the start.
  if (b != nullptr && b->live.load(std::memory_order_acquire) == 1) b->used = kStart;
  if (b == nullptr || b->used + need > kBlock) {
    void* raw = std::malloc(kBlock);
    if (raw == nullptr) throw std::bad_alloc();
    Release(b);
    b = new (raw) Block();
    b->used = kStart;
  }
  char* p = reinterpret_cast<char*>(b) + b->used;
  b->used += need;
  b->live.fetch_add(1, std::memory_order_relaxed);
  *reinterpret_cast<Block**>(p) = b;
  return p + sizeof(Block*);
}

void Give(void* p) {
  if (p != nullptr) Release(*reinterpret_cast<Block**>(static_cast<char*>(p) - sizeof(Block*)));
}

}  // namespace recordpool
