/*
 * Moves the variable-length arrays of plates and nodes of both models into compressed blocks and
 * frees them until they are restored. The constructor cuts the four element lists into pieces and
 * packs them in parallel through Out; Restore, also run by the destructor, refills them through
 * Back. Writer and Reader share one plain layout, so each Put and its Take must handle the same
 * arrays in the same order. In between, both models must stay alive and their element lists
 * unchanged.
 */
#include "fea/MeshArraysAside.h"

#include <zstd.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <new>

#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "fea/WordSteps.h"
#include "model/CBaseModel.h"
#include "winapi/Threads.h"

namespace {

// Elements per piece; each piece is packed and restored on its own, which makes it the unit of
// parallel work.
constexpr std::ptrdiff_t kPiece = 8192;
constexpr int kLevel = 1;
constexpr int kThreads = 4;  // beside the engine's start

// Values of one element's arrays in turn: each array's count, then its values.
class Writer {
 public:
  explicit Writer(std::vector<std::uint8_t>& out) : m_out(out) {}
  template <class T>
  void Put(const T* v, std::size_t n) {
    const auto count = static_cast<std::uint32_t>(n);
    Bytes(&count, sizeof count);
    Bytes(v, n * sizeof(T));
  }

 private:
  void Bytes(const void* p, std::size_t n) {
    // An empty array may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (n == 0) return;
    const std::size_t at = m_out.size();
    m_out.resize(at + n);
    std::memcpy(m_out.data() + at, p, n);
  }
  std::vector<std::uint8_t>& m_out;
};

// Walks the bytes in the order Writer laid them down. Values are copied out with memcpy because an
// 8-byte value after a 4-byte count need not be aligned.
class Reader {
 public:
  explicit Reader(const std::uint8_t* p) : m_p(p) {}
  std::size_t Count() {
    std::uint32_t n = 0;
    std::memcpy(&n, m_p, sizeof n);
    m_p += sizeof n;
    return n;
  }
  void Values(void* to, std::size_t bytes) {
    if (bytes == 0) return;
    std::memcpy(to, m_p, bytes);
    m_p += bytes;
  }

 private:
  const std::uint8_t* m_p;
};

template <class A>
void FreeArray(A& a) {
  a.RemoveAll();
  a.FreeExtra();
}

void Put(Writer& w, const CFeaPlate& p) {
  const std::vector<gePoint2d>& poly = p.m_poly.Vertices().Std();
  w.Put(poly.data(), poly.size());
  w.Put(p.m_aNode.GetData(), static_cast<std::size_t>(p.m_aNode.GetSize()));
  // Only the pointers are stored, not what they point to, so the CNodeKi objects must stay at
  // their addresses until the arrays are back.
  std::vector<CNodeKi*> ki(static_cast<std::size_t>(p.m_aKiA.GetSize()));
  for (std::size_t k = 0; k < ki.size(); ++k) ki[k] = p.m_aKiA.GetAt(static_cast<INT_PTR>(k));
  w.Put(ki.data(), ki.size());
  w.Put(p.m_aAvgNode.GetData(), static_cast<std::size_t>(p.m_aAvgNode.GetSize()));
}

void Free(CFeaPlate& p) {
  // Swapping with an empty vector releases the memory; clear would keep the capacity.
  std::vector<gePoint2d>().swap(p.m_poly.Vertices().Std());
  FreeArray(p.m_aNode);
  FreeArray(p.m_aKiA);
  FreeArray(p.m_aAvgNode);
}

// Mirrors Put for plates: polygon, nodes, CNodeKi pointers, averaging nodes. An array added to one
// must be added to the other and to Free.
void Take(Reader& r, CFeaPlate& p) {
  std::vector<gePoint2d>& poly = p.m_poly.Vertices().Std();
  poly.resize(r.Count());
  r.Values(poly.data(), poly.size() * sizeof(gePoint2d));
  p.m_aNode.SetSize(static_cast<INT_PTR>(r.Count()));
  r.Values(p.m_aNode.GetData(), static_cast<std::size_t>(p.m_aNode.GetSize()) * sizeof(int));
  std::vector<CNodeKi*> ki(r.Count());
  r.Values(ki.data(), ki.size() * sizeof(CNodeKi*));
  p.m_aKiA.SetSize(static_cast<INT_PTR>(ki.size()));
  for (std::size_t k = 0; k < ki.size(); ++k) p.m_aKiA.SetAt(static_cast<INT_PTR>(k), ki[k]);
  p.m_aAvgNode.SetSize(static_cast<INT_PTR>(r.Count()));
  r.Values(p.m_aAvgNode.GetData(), static_cast<std::size_t>(p.m_aAvgNode.GetSize()) * sizeof(int));
}

void Put(Writer& w, const CFeaPoint& p) { w.Put(p.m_aPlate.GetData(), static_cast<std::size_t>(p.m_aPlate.GetSize())); }

void Free(CFeaPoint& p) { FreeArray(p.m_aPlate); }

void Take(Reader& r, CFeaPoint& p) {
  p.m_aPlate.SetSize(static_cast<INT_PTR>(r.Count()));
  r.Values(p.m_aPlate.GetData(), static_cast<std::size_t>(p.m_aPlate.GetSize()) * sizeof(int));
}

// The values of elements [first, end) of a list, compressed, and their arrays freed; nothing is
// freed when the copy cannot be had. The copy starts with the lag of its steps (the words of an
// element's values, on the mean).
template <class L>
void Out(L& list, std::ptrdiff_t first, std::ptrdiff_t end, std::size_t& rawBytes, std::vector<std::uint8_t>& packed) {
  try {
    // The first four bytes are reserved for the lag, and Writer appends after them.
    std::vector<std::uint8_t> raw(sizeof(std::uint32_t));
    Writer w(raw);
    std::size_t elements = 0;
    for (std::ptrdiff_t i = first; i < end; ++i)
      if (const auto* e = list[i]) {
        Put(w, *e);
        ++elements;
      }
    const std::size_t words = raw.size() / 4 - 1;
    // Rounded mean of words per element: 44 words in 3 elements give (44 + 1) / 3 = 15. At that
    // distance a word tends to meet the same field of the element before, which keeps the steps
    // small.
    const auto lag = static_cast<std::uint32_t>(
        std::max<std::size_t>(1, elements > 0 ? (words + elements / 2) / elements : 1));
    // The lag itself stays outside the stepped words, because Back has to read it before it can
    // undo them.
    std::memcpy(raw.data(), &lag, sizeof lag);
    wordsteps::Steps(raw.data() + 4, words, lag);
    std::vector<std::uint8_t> copy(ZSTD_compressBound(raw.size()));
    const std::size_t n = ZSTD_compress(copy.data(), copy.size(), raw.data(), raw.size(), kLevel);
    // Leaving packed empty marks the piece as not set aside; its arrays are still in place and
    // Restore passes it by.
    if (ZSTD_isError(n)) return;
    packed.assign(copy.begin(), copy.begin() + static_cast<std::ptrdiff_t>(n));
    rawBytes = raw.size();
  } catch (const std::bad_alloc&) {
    packed.clear();
    return;
  }
  // Freeing starts only after the copy is complete, so a failure above loses nothing.
  for (std::ptrdiff_t i = first; i < end; ++i)
    if (auto* e = list[i]) Free(*e);
}

template <class L>
void Back(L& list, std::ptrdiff_t first, std::ptrdiff_t end, std::size_t rawBytes, const std::vector<std::uint8_t>& packed) {
  std::vector<std::uint8_t> raw(rawBytes);
  // The arrays were freed when the piece was packed, so without the full data there is nothing to
  // continue with.
  if (ZSTD_decompress(raw.data(), raw.size(), packed.data(), packed.size()) != rawBytes) std::terminate();
  std::uint32_t lag = 0;
  std::memcpy(&lag, raw.data(), sizeof lag);
  wordsteps::Sums(raw.data() + 4, rawBytes / 4 - 1, lag);
  Reader r(raw.data() + 4);
  // The bytes do not say which element they belong to; the same slots must be null as when they
  // were packed, or the values would shift to other elements.
  for (std::ptrdiff_t i = first; i < end; ++i)
    if (auto* e = list[i]) Take(r, *e);
}

}  // namespace

MeshArraysAside::MeshArraysAside(CBaseModel* model, CFsbModel* slab) : m_model(model), m_slab(slab) {
  const std::ptrdiff_t sizes[4] = {
      model != nullptr ? model->m_aFeaPlate.GetSize() : 0, model != nullptr ? model->m_aFeaPoint.GetSize() : 0,
      slab != nullptr ? slab->m_aFeaPlate.GetSize() : 0, slab != nullptr ? slab->m_aFeaPoint.GetSize() : 0};
  // A list of 20000 elements gives the pieces [0, 8192), [8192, 16384) and [16384, 20000).
  for (int l = 0; l < 4; ++l)
    for (std::ptrdiff_t first = 0; first < sizes[l]; first += kPiece)
      m_pieces.push_back({l, first, std::min(sizes[l], first + kPiece), 0, {}});
  if (m_pieces.empty()) return;
  // Each task writes only its own Piece and its own range of elements, and m_pieces does not
  // change size meanwhile, so the tasks need no lock.
  RunParallel(
      static_cast<int>(m_pieces.size()), 1,
      [&](int k) {
        Piece& p = m_pieces[static_cast<std::size_t>(k)];
        switch (p.list) {
          case 0: Out(model->m_aFeaPlate, p.first, p.end, p.rawBytes, p.packed); break;
          case 1: Out(model->m_aFeaPoint, p.first, p.end, p.rawBytes, p.packed); break;
          case 2: Out(slab->m_aFeaPlate, p.first, p.end, p.rawBytes, p.packed); break;
          default: Out(slab->m_aFeaPoint, p.first, p.end, p.rawBytes, p.packed); break;
        }
      },
      kThreads);
  // Pieces that could not be packed still have rawBytes 0 and do not count.
  for (const Piece& p : m_pieces) m_outBytes += p.rawBytes;
}

MeshArraysAside::~MeshArraysAside() { Restore(); }

void MeshArraysAside::Restore() {
  if (m_pieces.empty()) return;
  RunParallel(
      static_cast<int>(m_pieces.size()), 1,
      [&](int k) {
        Piece& p = m_pieces[static_cast<std::size_t>(k)];
        if (p.packed.empty()) return;
        switch (p.list) {
          case 0: Back(m_model->m_aFeaPlate, p.first, p.end, p.rawBytes, p.packed); break;
          case 1: Back(m_model->m_aFeaPoint, p.first, p.end, p.rawBytes, p.packed); break;
          case 2: Back(m_slab->m_aFeaPlate, p.first, p.end, p.rawBytes, p.packed); break;
          default: Back(m_slab->m_aFeaPoint, p.first, p.end, p.rawBytes, p.packed); break;
        }
        // Each packed block is dropped as soon as its piece is back, which limits how long both
        // copies are held.
        std::vector<std::uint8_t>().swap(p.packed);
      });
  // With no pieces left a second Restore, such as the destructor's after an explicit call, returns
  // at once.
  m_pieces.clear();
  m_outBytes = 0;
}

// Counts the compressed size, whereas m_outBytes holds the size before compression.
std::size_t MeshArraysAside::HeldBytes() const {
  std::size_t n = 0;
  for (const Piece& p : m_pieces) n += p.packed.size();
  return n;
}
