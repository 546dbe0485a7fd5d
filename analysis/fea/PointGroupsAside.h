#pragma once
// The model's columns of 3-D nodes held compressed while nothing of the host reads them.
#include <cstddef>
#include <cstdint>
#include <vector>

class CBaseModel;

/// Sets aside the groups of a model's 3-D nodes (one per plane node: its numbers and 3-D node list):
/// their values are copied compressed (zstd), the groups freed and the list emptied. Restore (or the
/// destructor) makes the list's slots again and every group with the same values in its slot. Until then nothing may
/// read or change the groups' list. When the copy cannot be had the groups stay as they are.
class PointGroupsAside {
 public:
  explicit PointGroupsAside(CBaseModel* model);
  PointGroupsAside(const PointGroupsAside&) = delete;
  PointGroupsAside& operator=(const PointGroupsAside&) = delete;
  ~PointGroupsAside();
  void Restore();
  /// Groups set aside.
  std::size_t Count() const { return m_count; }

 private:
  CBaseModel* m_model;
  std::vector<std::uint8_t> m_packed;
  std::size_t m_rawBytes = 0, m_count = 0;
};
