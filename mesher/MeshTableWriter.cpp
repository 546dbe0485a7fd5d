// Writers of the mesh tables ("JXW_FBJ_POLY0", "JXW_BZB", "Elem_*", "Pile_All", "NUMS_ALL").
#include "MeshTableWriter.h"

#include <cmath>

#include "MeshJob.h"
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"

namespace {

// One recordset per table and call, appending row by row.
class TableAppender {
 public:
  TableAppender(zorDAODatabase* db, const wchar_t* table) {
    if (db == nullptr || !db->IsOpen()) return;
    m_rs = new zorDAORecordset(db);
    CString sql;
    sql.Format(L"select * from %s", table);
    m_rs->Open(dbOpenDynaset, sql);
  }
  ~TableAppender() {
    if (m_rs == nullptr) return;
    if (m_rs->IsOpen()) m_rs->Close();
    delete m_rs;
  }
  TableAppender(const TableAppender&) = delete;
  TableAppender& operator=(const TableAppender&) = delete;
  void Begin() {
    if (m_rs) m_rs->AddNew();
  }
  void Int(const wchar_t* c, int v) {
    if (m_rs) m_rs->SetFieldValue(c, COleVariant(static_cast<long>(v)));
  }
  void Single(const wchar_t* c, double v) {
    if (m_rs) m_rs->SetFieldValue(c, COleVariant(static_cast<float>(v)));
  }
  void Double(const wchar_t* c, double v) {
    if (m_rs) m_rs->SetFieldValue(c, COleVariant(v));
  }
  void End() {
    if (m_rs) m_rs->Update();
  }

 private:
  zorDAORecordset* m_rs = nullptr;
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
  TableAppender t(m_db, L"Elem_Point");
  for (int i = 1; i <= count; ++i) {
    t.Begin();
    t.Int(L"nPoly", PolygonColumn(polygons[i]));
    t.Int(m_pass == 1 ? L"nIn_Poly" : L"nZhiZuo", NodeOwnerColumn(owners[i]));
    t.Single(L"pt0_x", x[i]);
    t.Single(L"pt0_y", y[i]);
    if (g_writeNodeElevation != 0) t.Single(L"pt0_z", z[i]);
    t.End();
  }
}

void MeshTableWriter::WriteEdges(int count, const int* start, const int* end, const int* polygons, const int* owners,
                                 const int* beams, const int* grids, const int* strips) {
  TableAppender t(m_db, L"Elem_Brim");
  for (int i = 1; i <= count; ++i) {
    t.Begin();
    t.Int(L"nbg", NodeColumn(start[i]));
    t.Int(L"ned", NodeColumn(end[i]));
    t.Int(L"nPoly", PolygonColumn(polygons[i]));
    t.Int(L"nfBeam", PolygonColumn(beams[i]));
    int grid = grids[i];
    if (grid == -2) grid = -1;
    else if (grid == 9999) grid = 10000;
    t.Int(L"nGrid", grid);
    if (m_pass == 1) {
      t.Int(L"nIn_Poly", PolygonColumn(owners[i]));
      (void)strips;
      t.Single(L"nHouJiaoDai", -1.0);  // edges carry no post-cast-strip mark
    }
    t.End();
  }
}

void MeshTableWriter::WritePlates(int count, const int* n1, const int* n2, const int* n3, const int* n4,
                                  const int* polygons, const int* owners, const int* sections, const int* strips,
                                  const double* surface, const double* dead, const double* live) {
  TableAppender t(m_db, L"Elem_Data");
  for (int i = 1; i <= count; ++i) {
    t.Begin();
    t.Int(L"nPoint_0", NodeColumn(n1[i]));
    t.Int(L"nPoint_1", NodeColumn(n2[i]));
    t.Int(L"nPoint_2", NodeColumn(n3[i]));
    t.Int(L"nPoint_3", NodeColumn(n4[i]));
    t.Int(L"nPoly", PolygonColumn(polygons[i]));
    t.Int(L"nSection", PolygonColumn(sections[i]));
    t.Double(L"fPadd", surface[i]);
    t.Double(L"fLoad_Dead", dead[i]);
    t.Double(L"fLoad_Live", live[i]);
    if (m_pass == 1) {
      t.Int(L"nIn_Poly", PolygonColumn(owners[i]));
      t.Int(L"nRaft_CT_DJ", owners[i]);
      t.Single(L"nHouJiaoDai", strips[i] == 1 ? 1.0 : -1.0);
    } else {
      t.Int(L"nCT_DJ", owners[i]);
      t.Int(L"nRaft", -1);
    }
    t.End();
  }
}

void MeshTableWriter::WriteCounts(int nodes, int edges, int plates, int polygons, int outlines, int piles,
                                  int sections) {
  TableAppender t(m_db, L"NUMS_ALL");
  t.Begin();
  t.Int(L"Nums_Elem_Point", nodes);
  t.Int(L"Nums_Elem_Brim", edges);
  t.Int(L"Nums_Elem_Data", plates);
  t.Int(L"NPOLY", polygons);
  t.Int(L"KBHB", outlines);
  if (m_pass == 1) {
    t.Int(L"Nums_Pile", piles);
    t.Int(L"Nums_GD_Sect", sections);
  }
  t.End();
}

void WritePolygons(zorDAODatabase* db, int offset, int count, const int* sizes, const double* x, const double* y) {
  TableAppender t(db, L"JXW_FBJ_POLY0");
  for (int k = 1, off = 0; k <= count; off += sizes[k], ++k) {
    for (int i = 1; i <= sizes[k]; ++i) {
      const double px = std::fabs(x[off + i]) < 0.001 ? 0.0 : x[off + i];
      const double py = std::fabs(y[off + i]) < 0.001 ? 0.0 : y[off + i];
      t.Begin();
      t.Int(L"iPoly", offset + k);
      t.Int(L"NBJS", sizes[k]);
      t.Single(L"LIBX", px);
      t.Single(L"LIBY", py);
      t.End();
    }
  }
}

void WriteSections(zorDAODatabase* db, int count, const double* thickness, const double* elevation) {
  TableAppender t(db, L"JXW_BZB");
  for (int k = 1; k <= count; ++k) {
    t.Begin();
    t.Single(L"TTB", thickness[k]);
    t.Single(L"BGB", elevation[k]);
    t.End();
  }
}

void WritePiles(zorDAODatabase* db, int count, const int* owners, const double* x, const double* y, const int* kinds,
                const double* angles, const double* lengths) {
  TableAppender t(db, L"Pile_All");
  for (int k = 1; k <= count; ++k) {
    t.Begin();
    t.Int(L"nRaft_CT", owners[k]);
    t.Single(L"xx", x[k]);
    t.Single(L"yy", y[k]);
    t.Int(L"kind", kinds[k]);
    t.Single(L"ang", angles[k]);
    t.Single(L"len", lengths[k]);
    t.End();
  }
}
