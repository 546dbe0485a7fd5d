// ClassCalData: pile lengths and pile caps written back to the model database, and the temporary data.
#include "precalc/CalcModel.h"

#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/DbValues.h"

#include <algorithm>

namespace {

void SetInt(zorDAORecordset& rs, const wchar_t* column, long value) { rs.SetFieldValue(column, COleVariant(value)); }
void SetReal(zorDAORecordset& rs, const wchar_t* column, double value) { rs.SetFieldValue(column, COleVariant(value)); }

// The table name goes into the SQL text unquoted, so pass only fixed names. A dynaset is opened
// because the callers add rows through it.
bool OpenTable(zorDAORecordset& rs, const wchar_t* table) {
  CString sql;
  sql.Format(L"select * from %s", table);
  return rs.Open(dbOpenDynaset, sql) != FALSE;
}

// Works for any model type that has these six fields.
template <class M>
void WriteBearing(zorDAORecordset& rs, const M& m) {
  SetReal(rs, L"padd", m.padd);
  SetReal(rs, L"fk", m.fk);
  SetReal(rs, L"amb", m.amb);
  SetReal(rs, L"amd", m.amd);
  SetReal(rs, L"fk_dd", m.fk_dd);
  SetReal(rs, L"HSoil_dd", m.HSoil_dd);
}

// Rows first to end − 1 of a query in ID order take a value each.
template <class F>
void WriteLengths(zorDAODatabase& db, const wchar_t* sql, int first, int end, F&& set) {
  // Row i of the query receives value i, so the query's order must match the order of the array. A
  // query that doesn't open is passed over without a report.
  zorDAORecordset rs(&db);
  if (!rs.Open(dbOpenDynaset, sql)) return;
  // Steps over the rows before first; if there are fewer of them, the loop below finds the end and
  // writes nothing.
  for (int i = 0; i < first && !rs.IsEOF(); ++i) rs.MoveNext();
  for (int i = first; i < end && !rs.IsEOF(); ++i, rs.MoveNext()) {
    // DAO takes field values only between Edit and Update, and without Update the change to the
    // row is lost.
    rs.Edit();
    set(rs, i);
    rs.Update();
  }
  rs.Close();
}

}  // namespace

// Appends caps first to end − 1 as new rows; the range is cut to the array, so an end beyond it is
// harmless.
void ClassCalData::WriteCalAppDais(zorDAODatabase& db, int first, int end) {
  zorDAORecordset rs(&db);
  if (!OpenTable(rs, L"app_dais")) return;
  end = std::min(end, static_cast<int>(g_CalCaps.size()));
  for (int i = std::max(first, 0); i < end; ++i) {
    const CalCap& c = g_CalCaps[static_cast<std::size_t>(i)];
    rs.AddNew();
    SetInt(rs, L"kind", c.kind);
    // Model nodes are 1-based and the nj column is 0-based.
    SetInt(rs, L"nj", c.node - 1);
    SetReal(rs, L"ex", c.ex);
    SetReal(rs, L"ey", c.ey);
    SetReal(rs, L"ang", c.ang);
    SetInt(rs, L"isBGAbs", c.isBGAbs);
    SetReal(rs, L"dBotElevat", c.dBotElevat);
    // Pile lengths sit in a separate array that may be shorter than the cap array; a cap without
    // an entry gets 0.
    SetReal(rs, L"idaispilelen",
            i < static_cast<int>(g_CalCapPileLengths.size()) ? g_CalCapPileLengths[static_cast<std::size_t>(i)] : 0.0f);
    WriteBearing(rs, c);
    SetInt(rs, L"nMarkCho", c.nMarkCho);
    SetInt(rs, L"lNewFlag", 1);
    rs.Update();
  }
  rs.Close();
}

// Spreads one cap definition over five tables: the head row, one row for each step height, one for
// each pile, and either circle or outline rows. The definition's index d, stored as DaisFlag, ties
// them together.
void ClassCalData::WriteCalDefDais(zorDAODatabase& db, int first, int end) {
  zorDAORecordset defs(&db), steps(&db), piles(&db), circles(&db), points(&db);
  // The tables are opened before the first row is added, so a missing one leaves the others
  // without half-written definitions.
  if (!OpenTable(defs, L"DEF_dais") || !OpenTable(steps, L"dais_stepH") || !OpenTable(piles, L"app_Pile") ||
      !OpenTable(circles, L"dais_Cir") || !OpenTable(points, L"dais_pt"))
    return;
  end = std::min(end, static_cast<int>(g_CalCapDefs.size()));
  for (int d = std::max(first, 0); d < end; ++d) {
    const CalCapDef& c = g_CalCapDefs[static_cast<std::size_t>(d)];
    // Bounds the loops by the fixed size of the step arrays.
    const int nstep = std::clamp(c.nstep, 0, kCalCapSteps);
    defs.AddNew();
    SetInt(defs, L"lid", c.lid);
    SetInt(defs, L"ns", c.ns);
    SetInt(defs, L"means", c.means);
    SetInt(defs, L"nstep", c.nstep);
    SetInt(defs, L"npile", c.npile);
    SetInt(defs, L"DaisFlag", d);
    SetInt(defs, L"ecx", c.ecx);
    SetInt(defs, L"ecy", c.ecy);
    SetInt(defs, L"lNewFlag", 1);
    defs.Update();
    for (int j = 0; j < nstep; ++j) {
      steps.AddNew();
      SetInt(steps, L"DaisFlag", d);
      SetInt(steps, L"nstep", j);
      SetInt(steps, L"H", c.H[j]);
      steps.Update();
    }
    for (int k = 0; k < std::clamp(c.npile, 0, kCalCapPiles); ++k) {
      const CalCapPile& p = c.pile[k];
      piles.AddNew();
      SetReal(piles, L"x", p.x);
      SetReal(piles, L"y", p.y);
      SetReal(piles, L"ang", p.ang);
      // The pile's kind is a 1-based position among the pile definitions and is replaced by that
      // definition's lid. If the position is outside the table, the number is written as it
      // stands.
      const int def = p.kind - 1;
      SetInt(piles, L"kind",
             def >= 0 && def < g_nCalPileDefs && def < static_cast<int>(g_CalPileDefs.size())
                 ? g_CalPileDefs[static_cast<std::size_t>(def)].lid
                 : p.kind);
      SetInt(piles, L"NIK", p.NIK - 1);
      SetReal(piles, L"fKn", p.fKn);
      SetReal(piles, L"fKm", p.fKm);
      SetReal(piles, L"fALFQ", p.fALFQ);
      SetInt(piles, L"DaisFlag", d);
      piles.Update();
    }
    // A non-zero ns means a polygon, written as its corner points for each step; zero means a
    // round cap with one diameter for each step.
    if (c.ns != 0) {
      const int n = std::min(c.OutlinePoints(), kCalCapVertices);
      for (int j = 0; j < nstep; ++j)
        for (int k = 0; k < n; ++k) {
          points.AddNew();
          SetInt(points, L"DaisFlag", d);
          SetInt(points, L"nstep", j);
          SetReal(points, L"x", c.x[j][k]);
          SetReal(points, L"y", c.y[j][k]);
          points.Update();
        }
    } else {
      for (int j = 0; j < nstep; ++j) {
        circles.AddNew();
        SetReal(circles, L"D", c.D[j]);
        SetInt(circles, L"DaisFlag", d);
        circles.Update();
      }
    }
  }
}

// The filter takes only piles with DaisFlag -1. The piles WriteCalDefDais adds carry a definition
// index of 0 or more, so they don't disturb the row count. The range's first must not be negative,
// since it indexes the array directly.
void ClassCalData::WriteCalPileLengths(int first, int end, zorDAODatabase& db) {
  end = std::min(end, static_cast<int>(g_CalPileLengths.size()));
  WriteLengths(db, L"select * from app_PILE where DaisFlag = -1 order by ID", first, end, [](zorDAORecordset& rs, int i) {
    SetReal(rs, L"idaispilelen", g_CalPileLengths[static_cast<std::size_t>(i)]);
  });
}

void ClassCalData::WriteCalCapPileLengths(int first, int end, zorDAODatabase& db) {
  // The callback reads the array without a check of its own, so the range is cut here.
  end = std::min(end, static_cast<int>(g_CalCapPileLengths.size()));
  WriteLengths(db, L"select * from app_dais order by ID", first, end, [](zorDAORecordset& rs, int i) {
    SetReal(rs, L"idaispilelen", g_CalCapPileLengths[static_cast<std::size_t>(i)]);
  });
}

// TmpData holds one result in ID order, and mode, a character code, says how its rows are laid
// out. An empty or unreadable table gives a count of 0 and leaves the other outputs as they were.
void ClassCalData::ReadCalTmpData(int mode, int* id, int* count, float* xs, float* ys, float* value,
                                  zorDAODatabase& db, int capacity) {
  *count = 0;
  zorDAORecordset rs(&db);
  if (!rs.Open(dbOpenDynaset, L"select * from TmpData order by ID")) return;
  // Modes '=', '-' and 'F' stop counting at 200; every mode stores within the caller's room.
  auto put = [&](int at, float x, float y) {
    // Refuses a slot outside the caller's arrays and reports it, so a row too many is dropped.
    if (at < 0 || at >= capacity) return false;
    xs[at] = x;
    ys[at] = y;
    return true;
  };
  for (int r = 0; !rs.IsEOF(); rs.MoveNext(), ++r) {
    const int nn = static_cast<int>(DbLong(rs, L"nn"));
    const float xx = static_cast<float>(DbDouble(rs, L"xx")), yy = static_cast<float>(DbDouble(rs, L"yy")),
                zz = static_cast<float>(DbDouble(rs, L"zz"));
    switch (mode) {
      case '<':
        // Row 0 carries the id and a value; rows 1 and 2 carry two points, stored at 0 and 1. The
        // count is 2 as soon as there is a row, even if the points are absent.
        if (r == 0) {
          *id = nn;
          *value = xx;
        } else if (r == 1 || r == 2) {
          put(r - 1, xx, yy);
        }
        *count = 2;
        break;
      case '=':
        // Row 0 gives only the id yet is counted, so points start at index 1: an id row and three
        // points give a count of 4 with slot 0 unset.
        if (r == 0) {
          *id = nn;
        } else {
          put(*count, xx, yy);
        }
        if (*count < 200) ++*count;
        break;
      // No header row: the points start at index 0 with the first row.
      case '-':
        put(*count, xx, yy);
        if (*count < 200) ++*count;
        break;
      case '(':
      case '0':
        // Row 0 is the header; points start at index 0 and the count rises only for those actually
        // stored.
        if (r == 0) {
          *id = nn;
          *value = xx;
        } else if (put(*count, xx, yy)) {
          ++*count;
        }
        break;
      case '.':
        // Two rows, each with a point: nn is the id in the first and the count in the second, so
        // the count is not the number of points stored.
        if (r == 0) {
          *id = nn;
          put(0, xx, yy);
        } else if (r == 1) {
          *count = nn;
          put(1, xx, yy);
        }
        break;
      case 'F':
        put(*count, xx, yy);
        // The value comes from zz of the first row only.
        if (*count == 0) *value = zz;
        if (*count < 200) ++*count;
        break;
      default: break;
    }
  }
  rs.Close();
}

void ClassCalData::ReadCalTmpDataIds(int* count, int* ids, zorDAODatabase& db, int capacity) {
  *count = 0;
  zorDAORecordset rs(&db);
  if (!rs.Open(dbOpenDynaset, L"select * from TmpData order by ID")) return;
  // The stored numbers are 0-based and are handed out 1-based; reading stops when the caller's
  // array is full.
  for (; !rs.IsEOF() && *count < capacity; rs.MoveNext()) ids[(*count)++] = static_cast<int>(DbLong(rs, L"nn")) + 1;
  rs.Close();
}
