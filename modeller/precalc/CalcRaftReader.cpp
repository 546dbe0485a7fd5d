// ClassCalData: the raft slabs read from the model database, and the model released.
#include "precalc/CalcModel.h"

#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/DbValues.h"
#include "precalc/ClsData_RaftSlab.h"
#include "precalc/FoundationParams.h"

#include <algorithm>

namespace {

int Int(zorDAORecordset& rs, const wchar_t* column) { return static_cast<int>(DbLong(rs, column)); }

// Closes a query left open on the same recordset first. The format must hold exactly one %s, for
// the table name.
bool OpenQuery(zorDAORecordset& rs, const wchar_t* format, const wchar_t* table) {
  if (rs.IsOpen()) rs.Close();
  CString sql;
  sql.Format(format, table);
  return rs.Open(dbOpenDynaset, sql) != FALSE;
}

}  // namespace

// Frees only the rafts and the geometry; footings, piles and the other member families keep their
// storage until their own Free calls.
void ClassCalData::ReleaseCalModel(zorDAODatabase& db) {
  ClearCalRaftSlabArray();
  FreeCalGeometry();
  db.Close();
}

// Adds to g_CalRaftSlabArray without emptying it, so a repeated call duplicates the slabs unless
// it was cleared. A failed query or an empty table returns 0.
int ClassCalData::ReadCalRaftSlab(zorDAORecordset& rs, zorDAODatabase& db, int keepThickness) {
  int largest = 0;
  if (!OpenQuery(rs, L"select * from %s order by ID", L"RaftSlab")) return 0;
  // Tables with fewer than 19 columns are taken to lack lOutB and lBotH, which then become 0
  // instead of being read.
  const bool hasOut = rs.GetFieldCount() >= 19;
  const FoundationJcPara& jc = g_CalPara.jc;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    auto* r = new ClsData_RaftSlab;
    r->idUp = Int(rs, L"idUp");
    r->nCeng = Int(rs, L"nCeng");
    r->lID = Int(rs, L"lID");
    r->nMainRaftId = Int(rs, L"nMainRaftId");
    r->b_h = DbDouble(rs, L"b_h");
    r->thick = Int(rs, L"thick");
    r->BotElevat = DbDouble(rs, L"BotElevat");
    r->nDire = Int(rs, L"nDire");
    r->padd = DbDouble(rs, L"padd");
    r->padd_os = DbDouble(rs, L"padd_os");
    r->FLD = DbDouble(rs, L"FLD");
    r->FLL = DbDouble(rs, L"FLL");
    r->RfGrade = Int(rs, L"RfGrade");
    r->RfLoad = DbDouble(rs, L"RfLoad");
    r->bRfPara = Int(rs, L"bRfPara") != 0;
    r->RebarAngle = DbDouble(rs, L"RebarAngle");
    r->EndH = DbDouble(rs, L"EndH");
    r->isBGAbs = Int(rs, L"isBGAbs");
    r->fk = DbDouble(rs, L"fk");
    r->amb = DbDouble(rs, L"amb");
    r->amd = DbDouble(rs, L"amd");
    r->lOutB = hasOut ? Int(rs, L"lOutB") : 0;
    r->lBotH = hasOut ? Int(rs, L"lBotH") : 0;
    // A narrow band replaces an exact comparison of doubles: 99999.0005 counts as unassigned,
    // while 99998 is kept as a real value.
    auto unassigned = [](double v) { return v > 99998.999 && v < 99999.001; };
    if (unassigned(r->fk)) r->fk = jc.fk;
    if (unassigned(r->amb)) r->amb = jc.amb;
    if (unassigned(r->amd)) r->amd = jc.amd;
    if (unassigned(r->padd)) r->padd = 0;
    // Set before the tests below, so such a slab keeps its stored thickness even when nCeng was 2
    // or 3.
    if (r->nMainRaftId == -2) r->nCeng = -1;
    if (r->nCeng == 2) {
      // Integer halving: 500 becomes 250, while 1 becomes 0 and is then raised to 10.
      r->thick /= 2;
      if (r->thick == 0) r->thick = 10;
    } else if (r->nCeng == 3 && keepThickness == 0) {
      r->thick = r->lBotH;
      if (r->thick == 0) r->thick = 10;
    }
    // A second recordset, because rs is still stepping through the slabs. If it fails to open, the
    // slab is still added, just without corner points.
    zorDAORecordset corners(&db);
    CString sql;
    sql.Format(L"select * from %s where RaftID = %ld order by ID", L"RaftCornerPoint", static_cast<long>(r->lID));
    if (corners.Open(dbOpenDynaset, sql)) {
      for (; !corners.IsEOF(); corners.MoveNext()) {
        ClsData_CornerPoint c;
        c.ec1 = Int(corners, L"ec1");
        c.ec2 = Int(corners, L"ec2");
        c.ptx = DbDouble(corners, L"ptx");
        c.pty = DbDouble(corners, L"pty");
        c.rad = DbDouble(corners, L"rad");
        c.cx = DbDouble(corners, L"cx");
        c.cy = DbDouble(corners, L"cy");
        r->outline.push_back(c);
      }
      corners.Close();
    }
    largest = std::max(largest, r->lID);
    g_CalRaftSlabArray.push_back(r);
  }
  rs.Close();
  return largest;
}

