// "jcfea.pre": finite-element nodes and edges that the wall-node generation appends after the mesh.
#include <memory>
#include <vector>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPoint.h"
#include "io/AnalysisArchives.h"
#include "io/ArchiveFiles.h"
#include "model/CBaseModel.h"

namespace {

// Stores the tail of the current model's node and edge lists in an archive and appends it again on
// load. SaveJcfeaPre uses the number of marked entries as the length of the tail it writes.
// LoadJcfeaPre reads into local owners first and touches the model after the whole read has
// succeeded. Both work on g_pCurModel and must keep the same field order; loaded entries go behind
// whatever the lists already hold.
constexpr int kWallNodeMark = -100;
constexpr int kWallEdgeRegion = -999999999;
constexpr unsigned short kWallNodeFlag = 0x40;
constexpr int kEdgesAfter = 20160819;
// Stored size of one record, 24 bytes for a node and 48 for an edge; change these together with
// the fields written below.
constexpr ULONGLONG kNodeBytes = 4 + 8 + 8 + 4;
constexpr ULONGLONG kEdgeBytes = 4 * 8 + 4 * 4;

template <class A, class Marked>
INT_PTR CountMarked(const A& list, Marked marked) {
  INT_PTR n = 0;
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    if (list.GetAt(i) != nullptr && marked(*list.GetAt(i))) ++n;
  return n;
}

}  // namespace

void SaveJcfeaPre() {
  CBaseModel* model = g_pCurModel;
  if (model == nullptr) return;
  StoreResultArchive(L"jcfea.pre", [&](CArchive& ar) {
    ar << kArchiveVersion;
    // The generation appends its nodes and edges last, so the marked ones are the tail of each list.
    const CFeaPointArray& nodes = model->m_aFeaPoint;
    const INT_PTR n = CountMarked(nodes, [](const CFeaPoint& p) { return p.m_nRegion == kWallNodeMark; });
    ar << static_cast<int>(n);
    // The count fixes the start of the slice: with 1000 nodes and 12 marked, entries 988 to 999
    // are written.
    for (INT_PTR i = nodes.GetSize() - n; i < nodes.GetSize(); ++i) {
      const CFeaPoint* p = nodes.GetAt(i);
      ar << p->m_nIndex << p->m_pos.x << p->m_pos.y << p->m_nRegion;
    }
    const CFeaBrimArray& edges = model->m_aFeaBrim;
    const INT_PTR m = CountMarked(edges, [](const CFeaBrim& b) { return b.m_nRegion == kWallEdgeRegion; });
    ar << static_cast<int>(m);
    for (INT_PTR i = edges.GetSize() - m; i < edges.GetSize(); ++i) {
      const CFeaBrim* b = edges.GetAt(i);
      ar << b->m_line.Point1().x << b->m_line.Point1().y << b->m_line.Point2().x << b->m_line.Point2().y;
      ar << b->m_nBgNode << b->m_nEdNode << b->m_nGridLine << b->m_nRegion;
    }
  });
}

int LoadJcfeaPre() {
  CBaseModel* model = g_pCurModel;
  if (model == nullptr) return 0;
  std::vector<std::unique_ptr<CFeaPoint>> nodes;
  std::vector<std::unique_ptr<CFeaBrim>> edges;
  bool read = false;
  const int result = LoadResultArchive(L"jcfea.pre", [&](CArchive& ar) {
    int version = 0;
    ar >> version;
    // Returning here leaves read false, so an archive this old gives 0 and the model stays as it
    // was.
    if (version <= 20140710) return;
    const int n = ReadArchiveCount(ar, kNodeBytes);
    for (int i = 0; i < n; ++i) {
      auto p = std::make_unique<CFeaPoint>();
      double x = 0.0, y = 0.0;
      ar >> p->m_nIndex >> x >> y >> p->m_nRegion;
      p->m_pos = gePoint3d(x, y, 0.0);
      // The flag of a node added under a wall is not stored: without it the node would take
      // the results of a soil column it does not have.
      if (p->m_nRegion == kWallNodeMark) p->m_nFlags |= kWallNodeFlag;
      nodes.push_back(std::move(p));
    }
    // Archives up to this version end after the nodes; there is no edge count to read.
    if (version > kEdgesAfter) {
      const int m = ReadArchiveCount(ar, kEdgeBytes);
      for (int i = 0; i < m; ++i) {
        auto b = std::make_unique<CFeaBrim>();
        double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
        ar >> x1 >> y1 >> x2 >> y2 >> b->m_nBgNode >> b->m_nEdNode >> b->m_nGridLine >> b->m_nRegion;
        b->m_line.Set(gePoint2d(x1, y1), gePoint2d(x2, y2));
        edges.push_back(std::move(b));
      }
    }
    read = true;
  });
  // A negative result becomes -1; nothing loaded or too old a version gives 0. The vectors free
  // what was read.
  if (result <= 0 || !read) return result < 0 ? -1 : 0;
  // release() hands each object over to the model's list.
  for (auto& p : nodes) model->m_aFeaPoint.Add(p.release());
  for (auto& b : edges) model->m_aFeaBrim.Add(b.release());
  return 1;
}
