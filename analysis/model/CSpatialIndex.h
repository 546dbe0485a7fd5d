#pragma once
/// Cell-grid index of a model's elements by plan position.
class CSpatialIndex {
 public:
  CSpatialIndex() = default;
  CSpatialIndex(const CSpatialIndex&) = delete;
  CSpatialIndex& operator=(const CSpatialIndex&) = delete;
  ~CSpatialIndex();

  /// Number of filed items.
  int GetCount() const { return m_nCount; }

  unsigned m_nBuilt = 0;  ///< bit per element kind filed
  int m_nCount = 0;
};
