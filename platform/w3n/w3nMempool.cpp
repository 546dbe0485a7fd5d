#include "w3n/w3nMempool.h"

#include <algorithm>
#include <cstring>

int w3nMempool::m_stObjs = 32;

// Never destroyed: blocks of the drawing may be freed by other statics' destructors at exit.
w3nMempool* w3nMempool::GetInstance(void*) {
  static w3nMempool* pool = new w3nMempool;
  return pool;
}

void* w3nMempool::allocate(std::size_t size) {
  std::vector<void*>& free = m_free[size];
  if (free.empty()) {
    constexpr std::size_t kAlign = alignof(std::max_align_t);
    const std::size_t slot = (std::max<std::size_t>(size, 1) + kAlign - 1) / kAlign * kAlign;
    const std::size_t count = static_cast<std::size_t>(std::max(m_stObjs, 1));
    // new[] of unsigned char is aligned for any object of the chunk's size.
    auto chunk = std::make_unique<unsigned char[]>(slot * count);
    std::memset(chunk.get(), 0, slot * count);
    for (std::size_t i = count; i-- > 0;) free.push_back(chunk.get() + i * slot);
    m_chunks.push_back(std::move(chunk));
  }
  void* block = free.back();
  free.pop_back();
  return block;
}

void w3nMempool::deallocate(void* block, std::size_t size) {
  if (block != nullptr) m_free[size].push_back(block);
}
