/*
 * Loads the tables of an open model database into lists of g_ExistingModel. Most readers share one
 * shape: clear the list, then let ForEachRow run the query and hand each row to a lambda that
 * appends a record, so a failed query leaves the list empty. The extra loads differ: they are
 * added onto arrays that AllocExistingLoadArrays sizes from nodeCount and gridCount.
 * ReadCalGridLines resizes and labels the line loads, so it belongs between that allocation and
 * ReadCalExtraLineLoads. Rows arrive in ID order, which lets a list position serve as a 0-based
 * number.
 */
#include "precalc/ExistingModel.h"

#include "classlib/CString.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/DbValues.h"
#include "precalc/CalcRowFields.h"
#include "precalc/ClassUpperImport.h"

#include <algorithm>
#include <cmath>

ExistingModel g_ExistingModel;

namespace {

// Swapping with an empty temporary gives the storage back at once; clear() would empty the list
// but keep its capacity.
template <class T>
void Drop(std::vector<T>& v) {
  std::vector<T>().swap(v);
}

int Int(zorDAORecordset& rs, const wchar_t* column) { return static_cast<int>(DbLong(rs, column)); }
double Real(zorDAORecordset& rs, const wchar_t* column) { return DbDouble(rs, column); }
float Single(zorDAORecordset& rs, const wchar_t* column) { return static_cast<float>(DbDouble(rs, column)); }

// The whole row but its ID.
ExistingRow RowOf(zorDAORecordset& rs) {
  // Keeps values as variants under their column names, so columns that have no field in the typed
  // records survive too. ID is left out whatever its letter case.
  ExistingRow row;
  for (int i = 0; i < rs.GetFieldCount(); ++i) {
    const CString name = rs.GetFieldName(i);
    if (name.CompareNoCase(L"ID") == 0) continue;
    COleVariant v;
    rs.GetFieldValue(i, v);
    row.columns.emplace_back(std::wstring(static_cast<const wchar_t*>(name)), v);
  }
  return row;
}

// A failed read or a value that is not a string, such as a database Null, gives an empty string. A
// null BSTR counts as empty by COM convention, hence the second test.
std::wstring Text(zorDAORecordset& rs, const wchar_t* column) {
  COleVariant v;
  if (!rs.GetFieldValue(column, v) || v.vt != VT_BSTR) return {};
  return std::wstring(v.bstrVal ? v.bstrVal : L"");
}

// Every row of a table, in ID order (optionally filtered); false when the query fails.
template <class F>
bool ForEachRow(zorDAODatabase& db, const wchar_t* table, F&& row, const wchar_t* where = nullptr) {
  // Table and filter are pasted into the SQL as they stand, so callers pass literals or text
  // formatted from integers. An empty table still returns true; only a failed Open gives false.
  // The callback must not move the recordset, since the loop advances it, and a return inside the
  // callback skips just that row.
  CString sql;
  if (where)
    sql.Format(L"select * from %s where %s order by ID", table, where);
  else
    sql.Format(L"select * from %s order by ID", table);
  // The recordset is local to the call, so a callback may call ForEachRow again for child tables
  // while the outer one stays on its row.
  zorDAORecordset rs(&db);
  if (!rs.Open(dbOpenDynaset, sql)) return false;
  for (; !rs.IsEOF(); rs.MoveNext()) row(rs);
  return true;
}

// The bearing values of a member on nodes or grid lines, as stored: 99999 stays "not given" (the
// project-wide value applies wherever it is used), so that a re-import does not fix it.
template <class M>
void ReadBearing(zorDAORecordset& rs, M& m) {
  // Works for any record type that has these six fields; the footings, strip footings, caps and
  // foundation beams use it.
  m.padd = Real(rs, L"padd");
  m.fk = Real(rs, L"fk");
  m.amb = Real(rs, L"amb");
  m.amd = Real(rs, L"amd");
  m.fk_dd = Real(rs, L"fk_dd");
  m.HSoil_dd = Real(rs, L"hsoil_dd");
}

ExistingPile ReadPile(zorDAORecordset& rs) {
  ExistingPile p;
  calcrow::ReadPileValues(rs, p);
  p.row = RowOf(rs);
  return p;
}

}  // namespace

// Nothing is sized in advance because the readers append, so preparing for a read is the same as
// freeing.
void AllocExistingModelArrays() { FreeExistingModelArrays(); }

// Leaves gridLines, the two load arrays, nodeCount and gridCount alone; they have their own
// release functions because they can be needed after the members are gone. The pile length lists
// go together with the lists they run parallel to.
void FreeExistingModelArrays() {
  ExistingModel& m = g_ExistingModel;
  Drop(m.nodes);
  Drop(m.pierDefs);
  Drop(m.columns);
  Drop(m.footingDefs);
  Drop(m.footings);
  Drop(m.stripFootingDefs);
  Drop(m.stripFootings);
  Drop(m.singlePiles);
  Drop(m.singlePileLengths);
  Drop(m.pileDefs);
  Drop(m.capDefs);
  Drop(m.caps);
  Drop(m.capPileLengths);
  Drop(m.rafts);
  Drop(m.fbeams);
  Drop(m.fbeamDefs);
  Drop(m.tieBeams);
  Drop(m.tieBeamDefs);
  Drop(m.postCastStrips);
}

// Needs nodeCount and gridCount set first; a negative count is taken as 0. With nodeCount 120 the
// point loads accept numbers 0 to 119. assign overwrites existing records, so loads summed earlier
// and the end nodes set by ReadCalGridLines are lost if this runs after them.
void AllocExistingLoadArrays() {
  ExistingModel& m = g_ExistingModel;
  m.pointLoads.assign(static_cast<std::size_t>(std::max(m.nodeCount, 0)), ExistingPointLoad{});
  m.lineLoads.assign(static_cast<std::size_t>(std::max(m.gridCount, 0)), ExistingLineLoad{});
}

void FreeExistingLoadArrays() {
  Drop(g_ExistingModel.pointLoads);
  Drop(g_ExistingModel.lineLoads);
}

// With both counts at 0, a following AllocExistingLoadArrays makes empty arrays until the counts
// are set again.
void ClearKeptGridLines() {
  Drop(g_ExistingModel.gridLines);
  g_ExistingModel.gridCount = 0;
  g_ExistingModel.nodeCount = 0;
}

bool ReadCalLoadChoice(zorDAODatabase& db) {
  // The position of a row in ID order, not a column, selects the flag. Rows after the seventh are
  // ignored, and with fewer than seven rows the remaining flags keep their earlier values.
  int i = 0;
  return ForEachRow(db, L"Load_Chose", [&](zorDAORecordset& rs) {
    if (i < 7) g_LoadCaseUsed[i] = Int(rs, L"nMark_Load_Chose");
    ++i;
  });
}

bool ReadCalNodes(zorDAODatabase& db) {
  auto& nodes = g_ExistingModel.nodes;
  nodes.clear();
  return ForEachRow(db, L"node", [&](zorDAORecordset& rs) {
    ExistingNode n;
    n.x = Single(rs, L"X");
    // Plan coordinates are narrowed to float here, while z stays double.
    n.y = Single(rs, L"Y");
    n.z = DbDouble(rs, L"Z");
    n.id_old = Int(rs, L"id_old");
    n.JcAdd = Int(rs, L"jcAdd");
    nodes.push_back(n);
  });
}

// Adds to what the array holds instead of replacing it: two rows with lID 4 and data0 of 10 and 5
// leave v[0] = 15 for node 4. Reading again without a new AllocExistingLoadArrays would therefore
// count the loads twice.
bool ReadCalExtraPointLoads(zorDAODatabase& db) {
  auto& loads = g_ExistingModel.pointLoads;
  return ForEachRow(db, L"LoadsFuJia_Point", [&](zorDAORecordset& rs) {
    const int id = Int(rs, L"lID");
    // lID is a 0-based index into the allocated records. Rows outside them are skipped, which
    // means all rows when the array is empty.
    if (id < 0 || id >= static_cast<int>(loads.size())) return;
    for (int k = 0; k < 10; ++k) {
      CString c;
      c.Format(L"data%d", k);
      loads[static_cast<std::size_t>(id)].v[k] += Single(rs, c);
    }
  });
}

bool ReadCalGridLines(zorDAODatabase& db) {
  auto& lines = g_ExistingModel.gridLines;
  lines.clear();
  const bool ok = ForEachRow(db, L"iwag", [&](zorDAORecordset& rs) {
    ExistingGridLine g;
    g.nbg = Int(rs, L"nbg");
    g.ned = Int(rs, L"ned");
    g.ngrid = Int(rs, L"ngrid");
    g.id_old = Int(rs, L"id_old");
    g.JcAdd = Int(rs, L"jcAdd");
    g.lIDDefY_L = Int(rs, L"lIDDefY_L");
    g.lIDDefY_R = Int(rs, L"lIDDefY_R");
    g.lIDRaft = Int(rs, L"lIDRaft");
    lines.push_back(g);
  });
  // The line loads of the segments follow their end nodes.
  auto& loads = g_ExistingModel.lineLoads;
  // The number of rows read overrides the size taken from gridCount. Records that remain keep
  // their load values and added ones start at zero; after a failed query the array ends up empty.
  loads.resize(lines.size());
  for (std::size_t s = 0; s < loads.size() && s < lines.size(); ++s) {
    loads[s].n1 = lines[s].nbg;
    loads[s].n2 = lines[s].ned;
  }
  return ok;
}

// Sums like the point loads, with lID as the position in the grid line list, so the array must
// already have its final size from ReadCalGridLines.
bool ReadCalExtraLineLoads(zorDAODatabase& db) {
  auto& loads = g_ExistingModel.lineLoads;
  return ForEachRow(db, L"LoadsFuJia_Line", [&](zorDAORecordset& rs) {
    const int id = Int(rs, L"lID");
    if (id < 0 || id >= static_cast<int>(loads.size())) return;
    for (int k = 0; k < 6; ++k) {
      CString c;
      c.Format(L"data%d", k);
      loads[static_cast<std::size_t>(id)].v[k] += Single(rs, c);
    }
  });
}

bool ReadCalDefZD(zorDAODatabase& db) {
  auto& defs = g_ExistingModel.pierDefs;
  defs.clear();
  return ForEachRow(db, L"DEF_ZD", [&](zorDAORecordset& rs) {
    // The values are matched to the struct by position, so their order must follow the field order
    // of ExistingPierDef.
    defs.push_back({Int(rs, L"x"), Int(rs, L"y"), Int(rs, L"h"), Int(rs, L"h1"), Int(rs, L"lID"), Int(rs, L"kind"), RowOf(rs)});
  });
}

bool ReadCalAppColumn(zorDAODatabase& db) {
  auto& rows = g_ExistingModel.columns;
  rows.clear();
  return ForEachRow(db, L"app_column", [&](zorDAORecordset& rs) {
    // The shift turns a stored -1 into 0, meaning no pier, and such rows are kept. The test on the
    // next line is on the stored value: 97 is kept as pier 98, while 98 is dropped.
    const int pier = Int(rs, L"lZDKind") + 1;
    if (pier - 1 > 97) return;
    rows.push_back({pier, Int(rs, L"nj") + 1});
  });
}

bool ReadCalDefDJ(zorDAODatabase& db) {
  auto& defs = g_ExistingModel.footingDefs;
  defs.clear();
  return ForEachRow(db, L"DEF_DJ", [&](zorDAORecordset& rs) {
    ExistingFootingDef d;
    d.lID = Int(rs, L"lID");
    d.kind = Int(rs, L"kind");
    // The step arrays have five places, so the count is limited to that: a stored 7 gives 5 here,
    // while the raw row still holds 7. All five steps are read below whatever the count is.
    d.n = std::clamp(Int(rs, L"n"), 0, 5);
    d.ak = Real(rs, L"ak");
    for (int k = 0; k < 5; ++k) {
      CString s, b, h;
      s.Format(L"s%d", k);
      b.Format(L"b%d", k);
      h.Format(L"h%d", k);
      d.s[k] = Int(rs, s);
      d.b[k] = Int(rs, b);
      d.h[k] = Int(rs, h);
    }
    calcrow::ReadFootingDefValues(rs, d);
    d.row = RowOf(rs);
    defs.push_back(d);
  });
}

bool ReadCalAppDJ(zorDAODatabase& db) {
  auto& list = g_ExistingModel.footings;
  list.clear();
  return ForEachRow(db, L"app_DJ", [&](zorDAORecordset& rs) {
    ExistingFooting f;
    f.kind = Int(rs, L"kind");
    f.isBGAbs = Int(rs, L"isBGAbs");
    f.ex = Real(rs, L"ex");
    f.ey = Real(rs, L"ey");
    f.ang = Real(rs, L"ang");
    f.dBotElevat = Real(rs, L"dBotElevat");
    ReadBearing(rs, f);
    f.nMarkCho = Int(rs, L"nMarkCho");
    // Stored node numbers start at 0 and the member lists count from 1, so nj 0 becomes node 1.
    f.node = Int(rs, L"nj") + 1;
    f.row = RowOf(rs);
    list.push_back(f);
  });
}

bool ReadCalDefTJ(zorDAODatabase& db) {
  auto& defs = g_ExistingModel.stripFootingDefs;
  defs.clear();
  return ForEachRow(db, L"DEF_TJ", [&](zorDAORecordset& rs) {
    ExistingStripFootingDef d;
    d.lID = Int(rs, L"lID");
    calcrow::ReadStripDefSizes(rs, d);
    d.bw1 = Int(rs, L"bw1");
    d.wSpace = Int(rs, L"wSpace");
    d.bw2 = Int(rs, L"bw2");
    d.lArea_b = Int(rs, L"lArea_b");
    d.row = RowOf(rs);
    defs.push_back(d);
  });
}

bool ReadCalAppTJ(zorDAODatabase& db) {
  auto& list = g_ExistingModel.stripFootings;
  list.clear();
  return ForEachRow(db, L"app_TJ", [&](zorDAORecordset& rs) {
    ExistingStripFooting t;
    t.kind = Int(rs, L"kind");
    t.EC = Int(rs, L"ec");
    // All three references move to counting from 1, which turns a stored -1 into 0; kind is taken
    // unshifted.
    t.nbg = Int(rs, L"nbg") + 1;
    t.ned = Int(rs, L"ned") + 1;
    t.ngrid = Int(rs, L"ngrid") + 1;
    t.isBGAbs = Int(rs, L"isBGAbs");
    t.dBotElevat = Real(rs, L"dBotElevat");
    ReadBearing(rs, t);
    t.row = RowOf(rs);
    list.push_back(t);
  });
}

// app_Pile holds both single piles and the piles of cap definitions; a DaisFlag of -1 marks the
// single ones, and ReadCalDefDais fetches the others. Pile and length are appended in the same
// callback, so equal positions belong together.
bool ReadCalAppPile(zorDAODatabase& db) {
  auto& piles = g_ExistingModel.singlePiles;
  auto& lengths = g_ExistingModel.singlePileLengths;
  piles.clear();
  lengths.clear();
  return ForEachRow(
      db, L"app_Pile",
      [&](zorDAORecordset& rs) {
        piles.push_back(ReadPile(rs));
        lengths.push_back(Real(rs, L"idaispilelen"));
      },
      L"DaisFlag = -1");
}

bool ReadCalDefPile(zorDAODatabase& db) {
  auto& defs = g_ExistingModel.pileDefs;
  defs.clear();
  return ForEachRow(db, L"DEF_PILE", [&](zorDAORecordset& rs) {
    ExistingPileDef d;
    calcrow::ReadPileDefValues(rs, d);
    d.lID = Int(rs, L"lID");
    d.row = RowOf(rs);
    defs.push_back(d);
  });
}

// Gathers one definition from five tables, linked by DaisFlag. The results of the child queries
// are not passed on: if one fails, that part stays empty, the definition is still added, and the
// return value speaks for DEF_dais alone.
bool ReadCalDefDais(zorDAODatabase& db) {
  auto& defs = g_ExistingModel.capDefs;
  defs.clear();
  return ForEachRow(db, L"DEF_dais", [&](zorDAORecordset& rs) {
    ExistingCapDef d;
    d.lid = Int(rs, L"lID");
    d.ns = Int(rs, L"ns");
    d.means = Int(rs, L"means");
    d.nstep = std::clamp(Int(rs, L"nstep"), 0, kExistingCapSteps);
    d.ecx = Int(rs, L"ecx");
    d.ecy = Int(rs, L"ecy");
    const int flag = Int(rs, L"DaisFlag");
    CString where;
    where.Format(L"DaisFlag = %d", flag);
    // Child rows carry no step index here; their ID order supplies it. Heights and circles are
    // taken up to three regardless of nstep, and surplus rows are only counted.
    int k = 0;
    ForEachRow(
        db, L"dais_stepH",
        [&](zorDAORecordset& s) {
          if (k < kExistingCapSteps) {
            d.stepH[k] = Int(s, L"H");
            d.stepRows.push_back(RowOf(s));
          }
          ++k;
        },
        where);
    ForEachRow(
        db, L"app_Pile",
        [&](zorDAORecordset& p) {
          if (d.piles.size() < static_cast<std::size_t>(kExistingCapPiles)) d.piles.push_back(ReadPile(p));
        },
        where);
    k = 0;
    ForEachRow(
        db, L"dais_Cir",
        [&](zorDAORecordset& c) {
          if (k < kExistingCapSteps) {
            d.D[k] = Real(c, L"D");
            d.circleRows.push_back(RowOf(c));
          }
          ++k;
        },
        where);
    // Steps are numbered from 0 in dais_pt, so an nstep of 2 queries steps 0 and 1 and leaves the
    // third outline empty.
    for (int l = 0; l < d.nstep; ++l) {
      CString step;
      step.Format(L"DaisFlag = %d and nstep = %d", flag, l);
      auto& outline = d.outline[l];
      ForEachRow(
          db, L"dais_pt",
          [&](zorDAORecordset& p) {
            // The outline stores x and y one after the other, so 50 vertices are 100 numbers.
            // Point i lies at 2i and 2i + 1 and its raw row at pointRows[l][i]; appending all
            // three under one test keeps them aligned.
            if (outline.size() < 2u * kExistingCapVertices) {
              outline.push_back(Real(p, L"x"));
              outline.push_back(Real(p, L"y"));
              d.pointRows[l].push_back(RowOf(p));
            }
          },
          step);
    }
    d.row = RowOf(rs);
    defs.push_back(std::move(d));
  });
}

bool ReadCalAppDais(zorDAODatabase& db) {
  auto& caps = g_ExistingModel.caps;
  auto& lengths = g_ExistingModel.capPileLengths;
  caps.clear();
  lengths.clear();
  return ForEachRow(db, L"app_dais", [&](zorDAORecordset& rs) {
    ExistingCap c;
    c.kind = Int(rs, L"kind");
    c.node = Int(rs, L"nj") + 1;
    c.ex = Real(rs, L"ex");
    c.ey = Real(rs, L"ey");
    c.ang = Real(rs, L"ang");
    c.isBGAbs = Int(rs, L"isBGAbs");
    c.dBotElevat = Real(rs, L"dBotElevat");
    ReadBearing(rs, c);
    c.row = RowOf(rs);
    caps.push_back(c);
    // Must be appended once per cap, after no early return, to stay parallel to caps.
    lengths.push_back(Real(rs, L"idaispilelen"));
  });
}

bool ReadCalRaftSlab(zorDAODatabase& db) {
  auto& rafts = g_ExistingModel.rafts;
  rafts.clear();
  // A result of 0 means the column exists. Databases without lOutB or lBotH are still read, with
  // those fields left at 0; the check is made once, ahead of the row loop.
  const bool hasOutB = db.CheckField(L"RaftSlab", L"lOutB") == 0;
  const bool hasBotH = db.CheckField(L"RaftSlab", L"lBotH") == 0;
  return ForEachRow(db, L"RaftSlab", [&](zorDAORecordset& rs) {
    ExistingRaft r;
    r.idUp = Int(rs, L"idUp");
    r.nCeng = Int(rs, L"nCeng");
    r.lID = Int(rs, L"lID");
    r.nMainRaftId = Int(rs, L"nMainRaftId");
    // The value -2 overrides the nCeng just read, so this has to come after both reads. The raw
    // row keeps the stored nCeng.
    if (r.nMainRaftId == -2) r.nCeng = -1;
    r.b_h = DbDouble(rs, L"b_h");
    // Held as read: halving a pit's thickness into an integer changed it on every re-import.
    r.thick = Int(rs, L"thick");
    r.BotElevat = DbDouble(rs, L"BotElevat");
    r.nDire = Int(rs, L"nDire");
    r.padd = DbDouble(rs, L"padd");
    r.padd_os = DbDouble(rs, L"padd_os");
    r.FLD = DbDouble(rs, L"FLD");
    r.FLL = DbDouble(rs, L"FLL");
    r.RfGrade = Int(rs, L"RfGrade");
    r.RfLoad = DbDouble(rs, L"RfLoad");
    // Any nonzero value becomes 1, including the -1 that Access uses for True.
    r.bRfPara = Int(rs, L"bRfPara") != 0 ? 1 : 0;
    r.RebarAngle = DbDouble(rs, L"RebarAngle");
    r.EndH = DbDouble(rs, L"EndH");
    r.isBGAbs = Int(rs, L"isBGAbs");
    r.fk = DbDouble(rs, L"fk");
    r.amb = DbDouble(rs, L"amb");
    r.amd = DbDouble(rs, L"amd");
    if (hasOutB) r.lOutB = Int(rs, L"lOutB");
    if (hasBotH) r.lBotH = Int(rs, L"lBotH");
    CString where;
    where.Format(L"RaftID = %d", r.lID);
    // Corners are linked by the slab's lID, not by its position in the list, and their ID order
    // gives the order around the outline.
    ForEachRow(
        db, L"RaftCornerPoint",
        [&](zorDAORecordset& p) {
          r.corners.push_back({Int(p, L"ec1"), Int(p, L"ec2"), DbDouble(p, L"ptx"), DbDouble(p, L"pty"),
                               DbDouble(p, L"rad"), DbDouble(p, L"cx"), DbDouble(p, L"cy"), RowOf(p)});
        },
        where);
    r.row = RowOf(rs);
    rafts.push_back(std::move(r));
  });
}

bool ReadCalAppFBeam(zorDAODatabase& db) {
  auto& list = g_ExistingModel.fbeams;
  list.clear();
  return ForEachRow(db, L"App_fbeam", [&](zorDAORecordset& rs) {
    ExistingFBeam b;
    calcrow::ReadFBeamValues(rs, b);
    ReadBearing(rs, b);
    b.strY = Text(rs, L"strY");
    b.row = RowOf(rs);
    list.push_back(std::move(b));
  });
}

bool ReadCalDefFBeam(zorDAODatabase& db) {
  auto& defs = g_ExistingModel.fbeamDefs;
  defs.clear();
  return ForEachRow(db, L"DEF_fbeam", [&](zorDAORecordset& rs) {
    // Matched by position to ExistingFBeamDef, with the raw row last.
    defs.push_back({Int(rs, L"b"), Int(rs, L"h"), Int(rs, L"bb"), Int(rs, L"h1"), Int(rs, L"h2"), Int(rs, L"ec"),
                    Int(rs, L"lID"), RowOf(rs)});
  });
}

bool ReadCalAppLL(zorDAODatabase& db) {
  auto& list = g_ExistingModel.tieBeams;
  list.clear();
  return ForEachRow(db, L"app_LL", [&](zorDAORecordset& rs) {
    ExistingTieBeam t;
    // As with strip footings, node and grid references are shifted to count from 1.
    t.nbg = Int(rs, L"nbg") + 1;
    t.ned = Int(rs, L"ned") + 1;
    t.ngrid = Int(rs, L"ngrid") + 1;
    t.kind = Int(rs, L"kind");
    t.ec = Int(rs, L"ec");
    t.fMD = Real(rs, L"fMD");
    t.fML = Real(rs, L"fML");
    t.isBGAbs = Int(rs, L"isBGAbs");
    t.dBotElevat = Real(rs, L"dBotElevat");
    t.iHinge = Int(rs, L"iHinge");
    t.row = RowOf(rs);
    list.push_back(t);
  });
}

bool ReadCalDefLL(zorDAODatabase& db) {
  auto& defs = g_ExistingModel.tieBeamDefs;
  defs.clear();
  return ForEachRow(db, L"DEF_LL", [&](zorDAORecordset& rs) {
    defs.push_back({Int(rs, L"B"), Int(rs, L"H"), Int(rs, L"zj"), Int(rs, L"gj"), Int(rs, L"lID"), RowOf(rs)});
  });
}

bool ReadCalHouJiaoDai(zorDAODatabase& db) {
  auto& list = g_ExistingModel.postCastStrips;
  list.clear();
  return ForEachRow(db, L"HouJiaoDai", [&](zorDAORecordset& rs) {
    // Positional again: reordering the fields of ExistingPostCastStrip would silently swap values
    // of like type.
    list.push_back({Int(rs, L"nn"), Real(rs, L"xx"), Real(rs, L"yy"), Int(rs, L"ww"), Int(rs, L"lID"), RowOf(rs)});
  });
}
