#pragma once
// Lists of numbers held compressed while nothing of the host reads them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/ModelArrays.h"

/// Sets aside the values of the lists given (null ones skipped): they are copied compressed (each list's
/// count, then its values, each word as its step from the one before, zstd), the lists emptied and their
/// memory freed. Restore (or the destructor) fills every list again with its values in their order.
/// Until then nothing may read or change the lists. When the copy cannot be had the lists stay as they are.
class IntListsAside {
 public:
  explicit IntListsAside(std::vector<CIntArray*> lists);
  IntListsAside(const IntListsAside&) = delete;
  IntListsAside& operator=(const IntListsAside&) = delete;
  ~IntListsAside();
  void Restore();
  /// Values set aside.
  std::size_t Count() const { return m_values; }

 private:
  std::vector<CIntArray*> m_lists;  // empty: nothing aside
  std::vector<std::uint8_t> m_packed;
  std::size_t m_rawBytes = 0, m_values = 0;
};
