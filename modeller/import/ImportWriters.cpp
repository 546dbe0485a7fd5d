/*
 * Fills the tables for nodes, grid segments, axes, sections, members and calculation parameters
 * through one shared row appender. Each table function opens an ImportRowWriter, runs Begin, the
 * Set calls and Store once per source record, and answers with Close. The appender's flag is
 * sticky: after the first refusal the remaining calls add nothing, so the loops need not test
 * results and the final answer still reports the failure. Segment and section numbers (lID) are
 * derived from positions in the source arrays, so the loops must keep array order.
 */
#include "import/ImportWriters.h"

#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/V_ClsData_Def_Column.h"
#include "entities/PluginLoadModel.h"
#include "geometry/geShape.h"
#include "import/CarryOver.h"
#include "precalc/ClassUpperImport.h"
#include "loads/JCLoadCase.h"
#include "loads/JCLoadModel.h"
#include "precalc/ExistingModel.h"
#include "precalc/FoundationParams.h"
#include "superstructure/QELCad.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <vector>

ImportRowWriter::ImportRowWriter(zorDAODatabase& db, const wchar_t* table)
    : m_rs(std::make_unique<zorDAORecordset>(&db)) {
  CString sql;
  sql.Format(L"select * from %s", table);
  m_ok = m_rs->Open(dbOpenDynaset, sql) != FALSE;
}

// Defined here, not in the header, because the unique_ptr needs the complete zorDAORecordset to
// delete it, and the header only declares that class.
ImportRowWriter::~ImportRowWriter() = default;

bool ImportRowWriter::IsOpen() const { return m_rs->IsOpen() != FALSE; }

int ImportRowWriter::ColumnCount() const { return m_rs->GetFieldCount(); }

bool ImportRowWriter::HasColumn(const wchar_t* column) const { return m_rs->GetFieldIndex(column) >= 0; }

void ImportRowWriter::Begin() {
  if (m_ok) m_ok = m_rs->AddNew() != FALSE;
}

void ImportRowWriter::SetInt(const wchar_t* column, long value) {
  if (m_ok) m_ok = m_rs->SetFieldValue(column, COleVariant(value)) != FALSE;
}

void ImportRowWriter::SetDouble(const wchar_t* column, double value) {
  if (m_ok) m_ok = m_rs->SetFieldValue(column, COleVariant(value)) != FALSE;
}

void ImportRowWriter::SetText(const wchar_t* column, const CString& value) {
  if (m_ok) m_ok = m_rs->SetFieldValue(column, COleVariant(value)) != FALSE;
}

bool ImportRowWriter::Store() {
  // A row counts only once Update accepts it. If this call or an earlier one failed, the pending
  // row is cancelled so that no half-filled row is left open; as nothing resets the flag, later
  // rows end in the same branch.
  if (m_ok) m_ok = m_rs->Update() != FALSE;
  if (m_ok) ++m_rows;
  else m_rs->CancelUpdate();
  return m_ok;
}

bool ImportRowWriter::Close() {
  m_rs->Close();
  return m_ok;
}

// The caller must pass at least 30 floats, since no length is checked. Values 1.5 and 0 at the
// start give "1.500000,0.000000," and the last value is followed by a comma too.
CString DataArrayText(const float* slots38to67) {
  CString text, one;
  for (int i = 0; i < 30; ++i) {
    one.Format(L"%.6f,", static_cast<double>(slots38to67[i]));
    text += one;
  }
  return text;
}

CString NameOrNo(const wchar_t* name) {
  return name == nullptr || name[0] == L'\0' ? CString(L"NO") : CString(name);
}

namespace {

// An empty name of a context record becomes "NO" there too.
void NameNo(wchar_t (&name)[6]) {
  if (name[0] == L'\0') std::wcscpy(name, L"NO");
}

// The five components (N, Mx, My, Qx, Qy) of one slot into a LoadV2_Line_Cal row.
void WriteLineLoadRow(ImportRowWriter& w, int slot, int lID, const UpLoads& loads) {
  w.Begin();
  w.SetInt(L"LdCaseID", slot);
  w.SetInt(L"lID", lID);
  // A slot outside the load arrays still yields a row, with five zeros, so each segment keeps the
  // same number of rows and nothing is read past the arrays.
  const bool inRange = slot >= 0 && slot < kUpLoadSlots;
  static const wchar_t* const columns[5] = {L"fN", L"fMx", L"fMy", L"fQx", L"fQy"};
  for (int c = 0; c < 5; ++c) w.SetFloat(columns[c], inRange ? loads.v[c][slot] : 0.0f);
  w.Store();
}

// Serves straight segments and arcs alike, as both records use these field names; the two values
// that differ come in as ngrid and jcAdd. The record is taken by non-const reference because its
// empty name is replaced before the row is written.
template <class G>
void WriteGridRow(ImportRowWriter& w, G& g, int ngrid, int lID, int jcAdd) {
  NameNo(g.cName);
  w.Begin();
  w.SetInt(L"nbg", g.nbg);
  w.SetInt(L"ned", g.ned);
  w.SetInt(L"ngrid", ngrid);
  w.SetInt(L"naxis", g.naxis);
  w.SetInt(L"nceng", g.nceng);
  w.SetInt(L"lIDDefY_L", g.lIDDefY_L);
  w.SetInt(L"lIDDefY_R", g.lIDDefY_R);
  w.SetInt(L"lIDRaft", g.lIDRaft);
  w.SetInt(L"lID", lID);
  w.SetInt(L"id_old", g.id_old);
  w.SetInt(L"JcAdd", jcAdd);
  w.SetText(L"cName", NameOrNo(g.cName));
  w.Store();
}

// Null entries in the case list are skipped. A model with three cases gives five rows per segment:
// the three case slots, then p and p + 1.
void WriteSegmentLoads(ImportRowWriter& w, const JCLoadModel& model, int lID, const UpLoads& loads) {
  for (const JCLoadCase* c : model.m_vecLoadCase)
    if (c != nullptr) WriteLineLoadRow(w, c->GetID(), lID, loads);
  const int p = model.GetPMDeadPos();
  WriteLineLoadRow(w, p, lID, loads);
  WriteLineLoadRow(w, p + 1, lID, loads);
}

// The pier under the column at context node nj: the last held column row whose node maps
// there; -1 when none.
int PierOfColumn(const ClassUpperImport& context, int nj) {
  // Held pier numbers count from 1, with 0 or less meaning none, while the result counts from 0: a
  // held 5 is returned as 4. The search does not stop at the first match, so a later row for the
  // same node overrides an earlier one.
  int pier = -1;
  for (const ExistingColumnRow& row : g_ExistingModel.columns) {
    if (row.pier <= 0) continue;
    // The sign is dropped before the lookup. A local copy is passed because the comparison with nj
    // needs the context's node number, not the old model's.
    int node = std::abs(row.node);
    if (FindNodeOfExisting(context, node) && node == nj) pier = row.pier - 1;
  }
  return pier;
}

}  // namespace

void WriteGridLineRow(ImportRowWriter& iwag, UpGridLine& g, int lID) { WriteGridRow(iwag, g, -1, lID, g.JcAdd); }

void WriteGridArcRow(ImportRowWriter& iwag, UpGridArc& a, int lID) { WriteGridRow(iwag, a, a.centre, lID, 0); }

bool WriteNodes(const ClassUpperImport& context, zorDAODatabase& db) {
  ImportRowWriter w(db, L"node");
  for (const UpNode& n : context.nodes) {
    w.Begin();
    w.SetDouble(L"x", n.x);
    w.SetDouble(L"y", n.y);
    w.SetFloat(L"z", n.elevation);
    w.SetInt(L"id_old", n.id_old);
    w.SetInt(L"JcAdd", n.JcAdd);
    w.Store();
  }
  return w.Close();
}

bool WriteGridLines(ClassUpperImport& context, zorDAODatabase& db) {
  const JCLoadModel* model = GetPluginLoadModel(&db);
  ImportRowWriter grid(db, L"iwag");
  ImportRowWriter loads(db, L"LoadV2_Line_Cal");
  const int straight = static_cast<int>(context.gridLines.size());
  for (int i = 0; i < straight; ++i) {
    UpGridLine& g = context.gridLines[static_cast<std::size_t>(i)];
    WriteGridLineRow(grid, g, i);
    WriteSegmentLoads(loads, *model, i, g.loads);
  }
  for (std::size_t j = 0; j < context.gridArcs.size(); ++j) {
    UpGridArc& a = context.gridArcs[j];
    // Arcs continue the numbering of the straight segments: with 40 of those, the first arc gets
    // 40. Walls refer to segments by the same rule in WriteAppWall, so the two must change
    // together.
    const int lID = straight + static_cast<int>(j);
    WriteGridArcRow(grid, a, lID);
    WriteSegmentLoads(loads, *model, lID, a.loads);
  }
  // Each record set is closed whatever the other reports; with loads.Close() on the right of the
  // && a failed grid table would leave it uncalled.
  const bool ok = grid.Close();
  return loads.Close() && ok;
}

bool WriteAxes(const ClassUpperImport& context, zorDAODatabase& db) {
  ImportRowWriter w(db, L"axis");
  for (const UpAxis& a : context.axes) {
    w.Begin();
    w.SetInt(L"j1", a.j1);
    w.SetInt(L"j2", a.j2);
    w.SetInt(L"ik", a.ik);
    w.SetInt(L"id_old", a.id_old);
    w.SetText(L"cName", NameOrNo(a.cName));
    w.Store();
  }
  return w.Close();
}

namespace {

// The name of a section by its values (kind first): "600x600" for a rectangle of 600 by 600, "D800"
// for a circle; a section without values keeps the placeholder "name". At most 15 characters.
CString SectionName(int count, const int* values) {
  if (count < 2) return L"name";
  CString name, one;
  if (values[0] == 3) {
    name.Format(L"D%d", values[1]);
  } else {
    for (int k = 1; k < count; ++k) {
      one.Format(k == 1 ? L"%d" : L"x%d", values[k]);
      // Only whole parts are added. Values 1200, 1200, 1200, 1200 after a kind other than 3 give
      // "1200x1200x1200" (14 characters); the fourth would make 19, so the name ends there.
      if (name.GetLength() + one.GetLength() > 15) break;
      name += one;
    }
  }
  return name;
}

// Section rows of one family (11 columns, 13 braces) from record array records (17 ints each).
void WriteSectionRows(ImportRowWriter& w, int family, int count, const int* records, int firstId) {
  std::vector<int> params(kQelDefParaRoom);
  for (int i = 0; i < count; ++i) {
    w.Begin();
    int n = 0;
    // The lookup counts sections from 1, the loop from 0. One buffer serves all sections, and the
    // clamp below keeps the later loops inside it whatever count comes back.
    qelGetDefPara(family, i + 1, &n, params.data());
    n = std::clamp(n, 0, kQelDefParaRoom);
    // Without values k, b and h are not set at all; the row is still stored, named "name" and with
    // an empty poly, so that the numbering has no gap.
    if (n > 0) {
      geEncasedSteel steel;
      std::unique_ptr<geShape> shape;
      BuildSectionShape(n, params.data(), shape, steel);
      // Width and height are those of the outline's bounding box. The first point sets all four
      // limits, so the zeros here count only when there is no outline. An outline from -300 to 300
      // in x gives b = 600; fractions are cut off, not rounded.
      double minX = 0, maxX = 0, minY = 0, maxY = 0;
      if (shape) {
        const gePolygon2d& outline = shape->Outline();
        for (int k = 0; k < outline.GetCount(); ++k) {
          const gePoint2d pt = outline.GetAt(k);
          if (k == 0 || pt.x < minX) minX = pt.x;
          if (k == 0 || pt.x > maxX) maxX = pt.x;
          if (k == 0 || pt.y < minY) minY = pt.y;
          if (k == 0 || pt.y > maxY) maxY = pt.y;
        }
      }
      w.SetInt(L"k", 1);
      w.SetInt(L"b", std::abs(static_cast<int>(maxX - minX)));
      w.SetInt(L"h", std::abs(static_cast<int>(maxY - minY)));
    }
    // Records lie end to end, so at 17 ints each section 2 starts at int 34. Without an array the
    // seven columns are written as 0.
    const int* rec = records != nullptr ? records + static_cast<std::size_t>(i) * kQelSectionInts : nullptr;
    static const wchar_t* const columns[7] = {L"u", L"t", L"d", L"f", L"l", L"m", L"p"};
    for (int c = 0; c < 7; ++c) w.SetInt(columns[c], rec != nullptr ? rec[3 + c] : 0);
    w.SetText(L"name", SectionName(n, params.data()));
    CString poly, one;
    // Every value goes in, the kind included, each followed by a comma: 1, 600, 600 becomes
    // "1,600,600,".
    for (int k = 0; k < n; ++k) {
      one.Format(L"%d,", params[static_cast<std::size_t>(k)]);
      poly += one;
    }
    w.SetText(L"poly", poly);
    w.SetInt(L"igzz", 1);
    w.SetInt(L"b1", 0);
    w.SetInt(L"lID", firstId + i);
    w.Store();
  }
}

// The getter hands back a pointer to the counter, not the count. A null pointer or a negative
// count becomes 0, so the loops simply do not run.
int Count(void (*get)(int**)) {
  int* n = nullptr;
  get(&n);
  return n != nullptr ? std::max(*n, 0) : 0;
}

const int* Records(void (*get)(int**)) {
  int* r = nullptr;
  get(&r);
  return r;
}

}  // namespace

bool WriteUpperColumnDefs(zorDAODatabase& db) {
  ImportRowWriter w(db, L"DEF_column");
  const int columns = Count(qelGetNCol);
  WriteSectionRows(w, 11, columns, Records(qelGetCol), 0);
  // Brace sections are numbered on from the column sections in the same table: after 12 columns
  // the first brace section is 12.
  WriteSectionRows(w, 13, Count(qelGetNC3d), Records(qelGetC3d), columns);
  return w.Close();
}

bool WriteUpperColumns(const ClassUpperImport& context, zorDAODatabase& db) {
  ImportRowWriter w(db, L"app_column");
  for (const UpColumn& c : context.columns) {
    w.Begin();
    w.SetInt(L"nj", c.nj);
    w.SetInt(L"kind", c.kind);
    w.SetInt(L"ex", c.ex);
    w.SetInt(L"ey", c.ey);
    w.SetInt(L"ez", c.ez);
    w.SetFloat(L"ang", c.ang);
    w.SetInt(L"Hgh", c.Hgh);
    // The search goes by node alone, so all records at one node get the same pier.
    w.SetInt(L"lZDKind", PierOfColumn(context, c.nj));
    w.Store();
  }
  return w.Close();
}

bool WriteUpperWallDefs(zorDAODatabase& db) {
  ImportRowWriter w(db, L"DEF_Wall");
  const int count = Count(qelGetNWal);
  const int* records = Records(qelGetWal);
  // With no record array the table stays empty, and that alone does not count as a failure.
  for (int j = 0; j < count && records != nullptr; ++j) {
    const int* rec = records + static_cast<std::size_t>(j) * kQelWallSectionInts;
    w.Begin();
    w.SetInt(L"lW", rec[1]);
    w.SetInt(L"lID", j);
    w.SetInt(L"k", rec[0]);
    w.SetInt(L"m", rec[4]);
    w.Store();
  }
  return w.Close();
}

bool WriteAppWall(const ClassUpperImport& context, zorDAODatabase& db) {
  ImportRowWriter w(db, L"App_Wall");
  // Asked once, before any row: a refused column would set the appender's flag and stop this row
  // and all after it.
  const bool holes = w.ColumnCount() > 7;
  const int straight = static_cast<int>(context.gridLines.size());
  for (const UpWall& wall : context.walls) {
    w.Begin();
    w.SetInt(L"nbg", wall.nbg);
    w.SetInt(L"ned", wall.ned);
    w.SetInt(L"kind", wall.kind);
    // Any segment kind other than 1 is taken as an arc and shifted past the straight segments: arc
    // 3 behind 40 of them is written as 43, its lID in "iwag".
    w.SetInt(L"ngrid", wall.segmentKind == 1 ? wall.segment : wall.segment + straight);
    w.SetInt(L"ec", wall.ec);
    w.SetInt(L"ez", wall.ez);
    if (holes) {
      w.SetInt(L"ndist_bg", wall.ndist_bg);
      w.SetInt(L"nlen_hole", wall.nlen_hole);
    }
    w.Store();
  }
  return w.Close();
}

bool WriteCalcParameters(zorDAODatabase& db) {
  ImportRowWriter w(db, L"CalPara");
  int count = 0;
  const FoundationParamKey* keys = FoundationParamKeys(count);
  for (int i = 0; i < count; ++i) {
    const FoundationParamKey& k = keys[i];
    CString value = FormatFoundationParam(k, g_FoundationParams);
    // The parameter is recognised by the address of its field, not by its name. A held 2 is
    // written as "1".
    if (k.field(g_FoundationParams) == &g_FoundationParams.tj.nTJType)
      value.Format(L"%d", g_FoundationParams.tj.nTJType - 1);  // held as stored + 1
    w.Begin();
    w.SetText(L"strName", k.name);
    w.SetText(L"strValue", value);
    w.SetText(L"strSecName", k.section);
    w.Store();
  }
  // These rows go out as held, in their own order, after all the keys.
  for (const CalParaRow& row : g_FoundationParams.carried) {
    w.Begin();
    w.SetText(L"strName", row.name);
    w.SetText(L"strValue", row.value);
    w.SetText(L"strSecName", row.section);
    w.Store();
  }
  return w.Close();
}
