#pragma once
// The element lists of a model's geometry-to-element maps held compressed while nothing reads them.
#include <cstddef>
#include <cstdint>
#include <vector>

class CBaseMap;
class CPtrArray;

/// Sets aside the contents of every element list of a CBaseMap (the grid's, walls' and rafts' lists of
/// nodes, edges, plates, beams and piles): the pointers are copied compressed (zstd) and the lists
/// emptied and freed; the maps, their keys and the list objects stay. Restore (or the destructor) fills
/// every list again with the same pointers in the same order. Until then nothing may read or change the
/// maps. When the copy cannot be had the lists stay as they are.
class BaseMapListsAside {
 public:
  explicit BaseMapListsAside(CBaseMap* maps);
  BaseMapListsAside(const BaseMapListsAside&) = delete;
  BaseMapListsAside& operator=(const BaseMapListsAside&) = delete;
  ~BaseMapListsAside();
  void Restore();
  /// Pointers set aside.
  std::size_t Count() const { return m_rawBytes / sizeof(void*); }

 private:
  /// A list emptied and how many pointers it held.
  struct Emptied {
    CPtrArray* list;
    std::size_t count;
  };
  std::vector<Emptied> m_lists;  // empty while they wait packed (m_packedLists, m_listCount of them)
  std::vector<std::uint8_t> m_packed, m_packedLists;
  std::size_t m_rawBytes = 0, m_listCount = 0;
};
