#pragma once
// The mesh's plates' and nodes' own arrays held compressed while nothing of the host reads them.
#include <cstddef>
#include <cstdint>
#include <vector>

class CBaseModel;
class CFsbModel;

/// Sets aside the heap arrays of every plate (outline, corner nodes, soil springs, averaging nodes) and node (its
/// plates) of a model and its slab model: their contents are copied compressed (zstd, in pieces side
/// by side), the arrays emptied and their memory freed (its pages stay in the heaps till trimmed). Restore
/// (or the destructor) makes each array again with the same values in the same order. Until then
/// nothing may read or change those arrays, nor add or remove a plate or node. A piece whose copy
/// cannot be had stays as it is.
class MeshArraysAside {
 public:
  MeshArraysAside(CBaseModel* model, CFsbModel* slab);
  MeshArraysAside(const MeshArraysAside&) = delete;
  MeshArraysAside& operator=(const MeshArraysAside&) = delete;
  ~MeshArraysAside();
  void Restore();
  /// Bytes of the arrays' values set aside, and of their compressed copies.
  std::size_t OutBytes() const { return m_outBytes; }
  std::size_t HeldBytes() const;

 private:
  /// A run of one list's elements and the compressed values of their arrays (empty: left in place).
  struct Piece {
    int list = 0;
    std::ptrdiff_t first = 0, end = 0;
    std::size_t rawBytes = 0;
    std::vector<std::uint8_t> packed;
  };
  CBaseModel* m_model;
  CFsbModel* m_slab;
  std::vector<Piece> m_pieces;
  std::size_t m_outBytes = 0;
};
