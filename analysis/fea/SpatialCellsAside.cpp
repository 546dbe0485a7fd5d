#include "fea/SpatialCellsAside.h"

#include <zstd.h>

#include <cstring>
#include <exception>
#include <new>

#include "model/CSpatialIndex.h"

namespace {
constexpr int kLevel = 1;
}  // namespace

// The packed bytes: the elements' pointers, then the cells' counts.
SpatialCellsAside::SpatialCellsAside(CSpatialIndex* index) {
  if (index == nullptr) return;
  try {
    std::vector<void*> items;
    std::vector<std::uint32_t> counts;
    index->TakeCells(items, counts);
    const std::size_t bytes = items.size() * sizeof(void*) + counts.size() * sizeof(std::uint32_t);
    std::vector<std::uint8_t> raw(bytes), copy;
    try {
      if (!items.empty()) std::memcpy(raw.data(), items.data(), items.size() * sizeof(void*));
      if (!counts.empty())
        std::memcpy(raw.data() + items.size() * sizeof(void*), counts.data(), counts.size() * sizeof(std::uint32_t));
      copy.resize(ZSTD_compressBound(bytes));
    } catch (const std::bad_alloc&) {
      index->PutCells(items.data(), counts.data());
      throw;
    }
    const std::size_t got = ZSTD_compress(copy.data(), copy.size(), raw.data(), bytes, kLevel);
    if (ZSTD_isError(got)) {
      index->PutCells(items.data(), counts.data());
      return;
    }
    m_packed.assign(copy.begin(), copy.begin() + static_cast<std::ptrdiff_t>(got));
    m_items = items.size();
    m_cells = counts.size();
    m_index = index;
  } catch (const std::bad_alloc&) {
    m_packed.clear();
    m_index = nullptr;
  }
}

SpatialCellsAside::~SpatialCellsAside() { Restore(); }

void SpatialCellsAside::Restore() {
  if (m_index == nullptr) return;
  const std::size_t bytes = m_items * sizeof(void*) + m_cells * sizeof(std::uint32_t);
  std::vector<std::uint8_t> raw(bytes);
  if (ZSTD_decompress(raw.data(), bytes, m_packed.data(), m_packed.size()) != bytes) std::terminate();
  std::vector<void*> items(m_items);
  std::vector<std::uint32_t> counts(m_cells);
  if (m_items > 0) std::memcpy(items.data(), raw.data(), m_items * sizeof(void*));
  if (m_cells > 0) std::memcpy(counts.data(), raw.data() + m_items * sizeof(void*), m_cells * sizeof(std::uint32_t));
  std::vector<std::uint8_t>().swap(raw);
  m_index->PutCells(items.data(), counts.data());
  m_index = nullptr;
  std::vector<std::uint8_t>().swap(m_packed);
  m_items = m_cells = 0;
}
