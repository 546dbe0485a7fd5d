#pragma once
// The cells of a model's spatial index held compressed while nothing of the host reads them.
#include <cstddef>
#include <cstdint>
#include <vector>

class CSpatialIndex;

/// Sets aside the elements of every cell of a spatial index: they are copied compressed (zstd) with each
/// cell's count and the cells emptied and freed; the cells' keys, the built flags and the rest of the
/// index stay. Restore (or the destructor) fills every cell again with the same elements in the same
/// order. Until then nothing may query or change the index. When the copy cannot be had the cells stay
/// as they are.
class SpatialCellsAside {
 public:
  explicit SpatialCellsAside(CSpatialIndex* index);
  SpatialCellsAside(const SpatialCellsAside&) = delete;
  SpatialCellsAside& operator=(const SpatialCellsAside&) = delete;
  ~SpatialCellsAside();
  void Restore();
  /// Elements set aside.
  std::size_t Count() const { return m_items; }

 private:
  CSpatialIndex* m_index = nullptr;  // null: nothing aside
  std::vector<std::uint8_t> m_packed;
  std::size_t m_items = 0, m_cells = 0;
};
