#pragma once
// A model's list of element pointers held compressed while nothing of the host reads it.
#include <cstddef>
#include <cstdint>
#include <vector>

class CPtrArray;

/// Sets aside the pointers of a list (not the elements): they are copied compressed (each the step from
/// the one before, zstd), the list emptied and its memory freed. Restore (or the destructor) fills the
/// list again with the same pointers in the same order. Until then nothing may read or change the list.
/// A list of fewer than 4,096 pointers, or whose copy cannot be had, stays as it is.
class PointerListAside {
 public:
  explicit PointerListAside(CPtrArray* list);
  PointerListAside(const PointerListAside&) = delete;
  PointerListAside& operator=(const PointerListAside&) = delete;
  ~PointerListAside();
  void Restore();
  /// Pointers set aside.
  std::size_t Count() const { return m_count; }

 private:
  CPtrArray* m_list = nullptr;  // null: nothing aside
  std::vector<std::uint8_t> m_packed;
  std::size_t m_count = 0;
};
