/*
 * Flattens the groups into one array of 32-bit integers, compresses it and frees the groups;
 * Restore reads the integers back in the same order. The writing and reading loops must therefore
 * change together. m_count is set only after the groups are gone, and a count of 0 makes Restore
 * do nothing. The model must outlive this object, since the destructor restores into it.
 */
#include "fea/PointGroupsAside.h"

#include <cstring>
#include <exception>
#include <new>

#include "fea/CFeaPoint3D.h"
#include "fea/ZstdCopy.h"
#include "model/CBaseModel.h"

namespace {
constexpr std::int32_t kEmpty = -1;  // a slot without a group
}  // namespace

// Per slot: kEmpty, or the 3-D nodes' count, the plane node, its id and the 3-D nodes.
PointGroupsAside::PointGroupsAside(CBaseModel* model) : m_model(model) {
  CFeaPoint3DGroupArray& list = model->m_aFeaPoint3DGroup;
  const std::ptrdiff_t n = list.GetSize();
  if (n == 0) return;
  try {
    std::vector<std::int32_t> raw;
    raw.reserve(static_cast<std::size_t>(n) * 3);
    for (std::ptrdiff_t i = 0; i < n; ++i) {
      const CFeaPoint3DGroup* g = list[i];
      // An empty slot is stored as well, so that later groups return to their own index. Null
      // followed by a group with plane node 4, id 40 and 3-D nodes 7, 8 becomes -1, 2, 4, 40, 7,
      // 8.
      if (g == nullptr) {
        raw.push_back(kEmpty);
        continue;
      }
      raw.push_back(static_cast<std::int32_t>(g->m_aPoint3D.size()));
      raw.push_back(g->m_nPoint);
      raw.push_back(g->m_nPointId);
      raw.insert(raw.end(), g->m_aPoint3D.begin(), g->m_aPoint3D.end());
    }
    const std::size_t bytes = raw.size() * sizeof(std::int32_t);
    // Nothing has been freed yet, so leaving here or through the catch keeps the list whole.
    if (!zstdcopy::Pack(raw.data(), bytes, m_packed)) return;
    m_rawBytes = bytes;
  } catch (const std::bad_alloc&) {
    m_packed.clear();
    m_rawBytes = 0;
    return;
  }
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    delete list[i];
    list[i] = nullptr;
  }
  list.RemoveAll();  // the slots too, made again empty
  list.FreeExtra();
  m_count = static_cast<std::size_t>(n);
}

PointGroupsAside::~PointGroupsAside() { Restore(); }

void PointGroupsAside::Restore() {
  if (m_count == 0) return;
  std::vector<std::int32_t> raw(m_rawBytes / sizeof(std::int32_t));
  zstdcopy::Unpack(m_packed, raw.data(), m_rawBytes);
  CFeaPoint3DGroupArray& list = m_model->m_aFeaPoint3DGroup;
  list.SetSize(static_cast<INT_PTR>(m_count));
  std::size_t at = 0;
  for (std::size_t i = 0; i < m_count; ++i) {
    const std::int32_t count = raw[at++];
    // A real count is never negative, so -1 cannot be mistaken for one.
    if (count == kEmpty) continue;
    auto* g = new CFeaPoint3DGroup();
    g->m_nPoint = raw[at++];
    g->m_nPointId = raw[at++];
    g->m_aPoint3D.assign(raw.begin() + static_cast<std::ptrdiff_t>(at),
                         raw.begin() + static_cast<std::ptrdiff_t>(at + static_cast<std::size_t>(count)));
    at += static_cast<std::size_t>(count);
    list[static_cast<std::ptrdiff_t>(i)] = g;
  }
  std::vector<std::uint8_t>().swap(m_packed);
  // Clearing the count makes a second call, or the destructor after an explicit Restore, do
  // nothing.
  m_count = 0;
  m_rawBytes = 0;
}
