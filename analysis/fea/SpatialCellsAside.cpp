#include "fea/SpatialCellsAside.h"

#include <cstring>
#include <exception>
#include <new>

#include "fea/ZstdCopy.h"
#include "model/CSpatialIndex.h"

// The packed bytes: the elements' pointers, then the cells' counts.
SpatialCellsAside::SpatialCellsAside(CSpatialIndex* index) {
  if (index == nullptr) return;
  try {
    std::vector<void*> items;
    std::vector<std::uint32_t> counts;
    index->TakeCells(items, counts);
    const std::size_t bytes = items.size() * sizeof(void*) + counts.size() * sizeof(std::uint32_t);
    bool packed = false;
    try {
      std::vector<std::uint8_t> raw(bytes);
      if (!items.empty()) std::memcpy(raw.data(), items.data(), items.size() * sizeof(void*));
      if (!counts.empty())
        std::memcpy(raw.data() + items.size() * sizeof(void*), counts.data(), counts.size() * sizeof(std::uint32_t));
      packed = zstdcopy::Pack(raw.data(), bytes, m_packed);
    } catch (const std::bad_alloc&) {
      index->PutCells(items.data(), counts.data());
      throw;
    }
    if (!packed) {
      index->PutCells(items.data(), counts.data());
      return;
    }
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
  zstdcopy::Unpack(m_packed, raw.data(), bytes);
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
