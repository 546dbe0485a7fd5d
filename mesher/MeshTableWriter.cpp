// Writers of the mesh tables ("JXW_FBJ_POLY0", "JXW_BZB", "Elem_*", "Pile_All", "NUMS_ALL").
#include "MeshTableWriter.h"

#include <cmath>
#include <initializer_list>
#include <memory>

#include "MeshJob.h"
#include "dao/zorDAOAppender.h"
#include "dao/zorDAODatabase.h"

namespace {

// One prepared insert per table and call; values by column position, in the order named.
class TableAppender {
 public:
  TableAppender(zorDAODatabase* db, const wchar_t* table, std::initializer_list<const wchar_t*> columns) {
    if (db != nullptr && db->IsOpen()) m_rows = std::make_unique<zorDAOAppender>(db, table, columns);
  }
  void Begin() { m_next = 0; }
  void Int(int v) {
    if (m_rows) m_rows->Int(m_next, v);
    ++m_next;
  }
  void Single(double v) {
    if (m_rows) m_rows->Single(m_next, static_cast<float>(v));
    ++m_next;
  }
  void Double(double v) {
    if (m_rows) m_rows->Double(m_next, v);
    ++m_next;
  }
  void End() {
    if (m_rows) m_rows->Append();
  }

 private:
  std::unique_ptr<zorDAOAppender> m_rows;
  int m_next = 0;
};

}  // namespace

int NodeColumn(int internal) { return internal == -1 ? -1 : internal - 1; }

int PolygonColumn(int internal) {
  if (internal == -1) return -1;
  const int v = internal - 1;
  return v == 9999 ? 10000 : v;
}

int NodeOwnerColumn(int code) {
  if (code == -1) return 0;
  if (code == 10000) return 10001;
  return code;
}

void MeshTableWriter::WriteNodes(int count, const int* polygons, const int* owners, const double* x, const double* y,
                                 const double* z) {
  const wchar_t* owner = m_pass == 1 ? L"nIn_Poly" : L"nZhiZuo";
  const bool elevation = g_writeNodeElevation != 0;
  TableAppender t(m_db, L"Elem_Point",
                  elevation ? std::initializer_list<const wchar_t*>{L"nPoly", owner, L"pt0_x", L"pt0_y", L"pt0_z"}
                            : std::initializer_list<const wchar_t*>{L"nPoly", owner, L"pt0_x", L"pt0_y"});
  for (int i = 1; i <= count; ++i) {
    t.Begin();
    t.Int(PolygonColumn(polygons[i]));
    t.Int(NodeOwnerColumn(owners[i]));
    t.Single(x[i]);
    t.Single(y[i]);
    if (elevation) t.Single(z[i]);
    t.End();
  }
}

void MeshTableWriter::WriteEdges(int count, const int* start, const int* end, const int* polygons, const int* owners,
                                 const int* beams, const int* grids, const int* strips) {
  TableAppender t(m_db, L"Elem_Brim",
                  m_pass == 1
                      ? std::initializer_list<const wchar_t*>{L"nbg", L"ned", L"nPoly", L"nfBeam", L"nGrid", L"nIn_Poly",
                                                              L"nHouJiaoDai"}
                      : std::initializer_list<const wchar_t*>{L"nbg", L"ned", L"nPoly", L"nfBeam", L"nGrid"});
  for (int i = 1; i <= count; ++i) {
    t.Begin();
    t.Int(NodeColumn(start[i]));
    t.Int(NodeColumn(end[i]));
    t.Int(PolygonColumn(polygons[i]));
    t.Int(PolygonColumn(beams[i]));
    int grid = grids[i];
    if (grid == -2) grid = -1;
    else if (grid == 9999) grid = 10000;
    t.Int(grid);
    if (m_pass == 1) {
      t.Int(PolygonColumn(owners[i]));
      (void)strips;
      t.Single(-1.0);  // edges carry no post-cast-strip mark
    }
    t.End();
  }
}

void MeshTableWriter::WritePlates(int count, const int* n1, const int* n2, const int* n3, const int* n4,
                                  const int* polygons, const int* owners, const int* sections, const int* strips,
                                  const double* surface, const double* dead, const double* live) {
  TableAppender t(m_db, L"Elem_Data",
                  m_pass == 1 ? std::initializer_list<const wchar_t*>{L"nPoint_0", L"nPoint_1", L"nPoint_2", L"nPoint_3",
                                                                      L"nPoly", L"nSection", L"fPadd", L"fLoad_Dead",
                                                                      L"fLoad_Live", L"nIn_Poly", L"nRaft_CT_DJ",
                                                                      L"nHouJiaoDai"}
                              : std::initializer_list<const wchar_t*>{L"nPoint_0", L"nPoint_1", L"nPoint_2", L"nPoint_3",
                                                                      L"nPoly", L"nSection", L"fPadd", L"fLoad_Dead",
                                                                      L"fLoad_Live", L"nCT_DJ", L"nRaft"});
  for (int i = 1; i <= count; ++i) {
    t.Begin();
    t.Int(NodeColumn(n1[i]));
    t.Int(NodeColumn(n2[i]));
    t.Int(NodeColumn(n3[i]));
    t.Int(NodeColumn(n4[i]));
    t.Int(PolygonColumn(polygons[i]));
    t.Int(PolygonColumn(sections[i]));
    t.Double(surface[i]);
    t.Double(dead[i]);
    t.Double(live[i]);
    if (m_pass == 1) {
      t.Int(PolygonColumn(owners[i]));
      t.Int(owners[i]);
      t.Single(strips[i] == 1 ? 1.0 : -1.0);
    } else {
      t.Int(owners[i]);
      t.Int(-1);
    }
    t.End();
  }
}

void MeshTableWriter::WriteCounts(int nodes, int edges, int plates, int polygons, int outlines, int piles,
                                  int sections) {
  TableAppender t(m_db, L"NUMS_ALL",
                  m_pass == 1 ? std::initializer_list<const wchar_t*>{L"Nums_Elem_Point", L"Nums_Elem_Brim",
                                                                      L"Nums_Elem_Data", L"NPOLY", L"KBHB", L"Nums_Pile",
                                                                      L"Nums_GD_Sect"}
                              : std::initializer_list<const wchar_t*>{L"Nums_Elem_Point", L"Nums_Elem_Brim",
                                                                      L"Nums_Elem_Data", L"NPOLY", L"KBHB"});
  t.Begin();
  t.Int(nodes);
  t.Int(edges);
  t.Int(plates);
  t.Int(polygons);
  t.Int(outlines);
  if (m_pass == 1) {
    t.Int(piles);
    t.Int(sections);
  }
  t.End();
}

void WritePolygons(zorDAODatabase* db, int offset, int count, const int* sizes, const double* x, const double* y) {
  TableAppender t(db, L"JXW_FBJ_POLY0", {L"iPoly", L"NBJS", L"LIBX", L"LIBY"});
  for (int k = 1, off = 0; k <= count; off += sizes[k], ++k) {
    for (int i = 1; i <= sizes[k]; ++i) {
      const double px = std::fabs(x[off + i]) < 0.001 ? 0.0 : x[off + i];
      const double py = std::fabs(y[off + i]) < 0.001 ? 0.0 : y[off + i];
      t.Begin();
      t.Int(offset + k);
      t.Int(sizes[k]);
      t.Single(px);
      t.Single(py);
      t.End();
    }
  }
}

void WriteSections(zorDAODatabase* db, int count, const double* thickness, const double* elevation) {
  TableAppender t(db, L"JXW_BZB", {L"TTB", L"BGB"});
  for (int k = 1; k <= count; ++k) {
    t.Begin();
    t.Single(thickness[k]);
    t.Single(elevation[k]);
    t.End();
  }
}

void WritePiles(zorDAODatabase* db, int count, const int* owners, const double* x, const double* y, const int* kinds,
                const double* angles, const double* lengths) {
  TableAppender t(db, L"Pile_All", {L"nRaft_CT", L"xx", L"yy", L"kind", L"ang", L"len"});
  for (int k = 1; k <= count; ++k) {
    t.Begin();
    t.Int(owners[k]);
    t.Single(x[k]);
    t.Single(y[k]);
    t.Int(kinds[k]);
    t.Single(angles[k]);
    t.Single(lengths[k]);
    t.End();
  }
}
