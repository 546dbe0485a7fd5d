// Raft tables of the model database: regions with their corners ("RaftSlab", "RaftCornerPoint"),
// post-cast strips ("HouJiaoDai"), assist lines ("AssistLine") and haunch lines ("RaftYInfo").
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/DbValues.h"
#include "entities/FoundationEntities.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "data/V_ClsData_Def_FBeam.h"
#include "data/V_ClsData_Def_RaftY.h"
#include "data/V_ClsData_Def_Wall.h"
#include "data/clsJcModelDb.h"
#include "tables/RecordsetValues.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Moves raft regions, post-cast strips and assist lines between the drawing's groups and their
// tables, and writes the haunch lines of the grid. The region number lID ties the tables together:
// corners, strips and assist lines store it, so ReadRaftSlab must run before the readers of the
// lines, which look their region up by it. Each write empties its table first and stops at the
// first row that cannot be added. A region of type 4 gets a second, derived region row, numbered
// from 9999 upwards, which the read leaves out.
constexpr long kFirstDerivedRaftNo = 9999;

// The format must hold exactly one %s, as the table name is its only argument.
CString Sql(const wchar_t* format, const wchar_t* table) {
  CString s;
  s.Format(format, table);
  return s;
}

// Columns nCeng to lBotH of a region row.
void SetRegionColumns(zorDAORecordset& rs, const V_ClsData_RaftSlab& r) {
  // The caller has started the row with AddNew. The columns idUp and baseZ are not set here,
  // because WriteRaftSlab gives them to a region's own row but not to a derived one.
  modeldb::SetLong(rs, L"nCeng", r.nCeng);
  modeldb::SetLong(rs, L"lID", r.lID);
  modeldb::SetLong(rs, L"nMainRaftId", r.nMainRaftId);
  modeldb::SetDouble(rs, L"b_h", r.b_h);
  modeldb::SetLong(rs, L"thick", r.thick);
  modeldb::SetDouble(rs, L"BotElevat", r.BotElevat);
  modeldb::SetLong(rs, L"nDire", r.nDire);
  modeldb::SetDouble(rs, L"padd", r.padd);
  modeldb::SetDouble(rs, L"padd_os", r.padd_os);
  modeldb::SetDouble(rs, L"FLD", r.FLD);
  modeldb::SetDouble(rs, L"FLL", r.FLL);
  modeldb::SetLong(rs, L"RfGrade", r.RfGrade);
  modeldb::SetDouble(rs, L"RfLoad", r.RfLoad);
  modeldb::SetLong(rs, L"bRfPara", r.bRfPara ? 1 : 0);
  modeldb::SetDouble(rs, L"RebarAngle", r.RebarAngle);
  modeldb::SetDouble(rs, L"EndH", r.EndH);
  modeldb::SetLong(rs, L"isBGAbs", r.isBGAbs);
  modeldb::SetDouble(rs, L"fk", r.fk);
  modeldb::SetDouble(rs, L"amb", r.amb);
  modeldb::SetDouble(rs, L"amd", r.amd);
  modeldb::SetLong(rs, L"lOutB", r.lOutB);
  modeldb::SetLong(rs, L"lBotH", r.lBotH);
}

// The region number is passed in rather than taken from the corner, so that the corners of a
// derived zone can go under the zone's own number.
void SetCornerColumns(zorDAORecordset& rs, long raftId, const V_ClsData_CornerPoint& c) {
  modeldb::SetLong(rs, L"RaftID", raftId);
  modeldb::SetLong(rs, L"ec1", c.ec1);
  modeldb::SetLong(rs, L"ec2", c.ec2);
  modeldb::SetDouble(rs, L"ptx", c.ptx);
  modeldb::SetDouble(rs, L"pty", c.pty);
  modeldb::SetDouble(rs, L"rad", c.rad);
  modeldb::SetDouble(rs, L"cx", c.cx);
  modeldb::SetDouble(rs, L"cy", c.cy);
}

const V_qelAppRaft* RaftOf(const w3nUniqueID& id) { return BlockAs<V_qelAppRaft>(id); }

// The raft region of the group whose number is lID; ERR when none.
w3nUniqueID FindRaftByNo(long lID) {
  const w3nDbGroup* rafts = GetMemberGroup(kKindRaft);
  // The first region with the number wins, so the numbers must be unique for a line to come back
  // to its own region.
  for (int i = 0; rafts != nullptr && i < rafts->GetCount(); ++i)
    if (const V_qelAppRaft* raft = RaftOf((*rafts)[i]); raft != nullptr && raft->rec.lID == lID) return (*rafts)[i];
  return w3nUniqueID::ERR;
}

}  // namespace

void clsJcModelDb::WriteRaftSlab() {
  // Both tables are emptied before the group is looked at, so a model without regions leaves no
  // old rows behind.
  if (!Exec(Sql(L"delete * from %s", L"RaftSlab"), L"RaftSlab") ||
      !Exec(Sql(L"delete * from %s", L"RaftCornerPoint"), L"RaftCornerPoint"))
    return;
  const w3nDbGroup* rafts = GetMemberGroup(kKindRaft);
  if (rafts == nullptr) return;
  zorDAORecordset rs(m_db.get()), corners(m_db.get());
  // Both tables must be open before the first row is added, so that no region is written without
  // its corners. A failure of either is reported as RaftSlab.
  if (!rs.Open(dbOpenDynaset, Sql(L"select * from %s", L"RaftSlab")) ||
      !corners.Open(dbOpenDynaset, Sql(L"select * from %s ", L"RaftCornerPoint"))) {
    m_failedTable = L"RaftSlab";
    return;
  }
  // One counter for the whole write: the first two regions of type 4 give zones 9999 and 10000.
  long derived = kFirstDerivedRaftNo;
  for (int i = 0; i < rafts->GetCount(); ++i) {
    const auto* raft = BlockAs<V_qelAppRaft>((*rafts)[i]);
    // Fewer than three corners enclose no area: such a region gets neither a row of its own nor a
    // derived zone.
    if (raft == nullptr || raft->rec.corners.size() < 3) continue;
    const V_ClsData_RaftSlab& r = raft->rec;
    rs.AddNew();
    modeldb::SetLong(rs, L"idUp", r.idUp);
    SetRegionColumns(rs, r);
    // Calculated for the table only; ReadRaftSlab does not take it back.
    modeldb::SetDouble(rs, L"baseZ", raft->GetBaseElevation());
    if (!Add(rs, L"RaftSlab")) return;
    // The corners go in one after another in outline order. The read sorts them by ID, which is
    // what brings the outline back in the same order.
    for (const V_ClsData_CornerPoint& c : r.corners) {
      corners.AddNew();
      SetCornerColumns(corners, r.lID, c);
      if (!Add(corners, L"RaftCornerPoint")) return;
    }
    if (r.GetRegionType() != 4) continue;
    // The thickened zone round a pit or thinned zone: its outline moved out by thick × b_h + lOutB.
    V_ClsData_RaftSlab zone = r;
    // The mark by which ReadRaftSlab knows a derived row. The other values stay those of the pit;
    // the corners copied along with them are not used, as the moved outline below is written
    // instead.
    zone.nCeng = 2;
    zone.lID = static_cast<std::int32_t>(derived++);
    rs.AddNew();
    SetRegionColumns(rs, zone);
    if (!Add(rs, L"RaftSlab")) return;
    // With thick 600, b_h 0.5 and lOutB 100 the outline moves by 600 × 0.5 + 100 = 400. The new
    // corners carry only their position and keep the defaults for the rest.
    for (const zorPoint2D& p : raft->GetOffsetOutline(r.thick * r.b_h + r.lOutB)) {
      V_ClsData_CornerPoint c;
      c.ptx = p.x;
      c.pty = p.y;
      corners.AddNew();
      SetCornerColumns(corners, zone.lID, c);
      if (!Add(corners, L"RaftCornerPoint")) return;
    }
  }
}

// Derived rows (nCeng 2) are not read: the next write builds them from their pits again.
void clsJcModelDb::ReadRaftSlab() {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  w3nDbGroup* rafts = GetMemberGroup(kKindRaft, true);
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, Sql(L"select * from %s order by ID", L"RaftSlab"))) return;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    // The corner rows of a derived zone stay unread as well, since corners are queried only for
    // the regions kept here.
    if (DbLong(rs, L"nCeng") == 2) continue;
    auto* raft = new V_qelAppRaft;
    V_ClsData_RaftSlab& r = raft->rec;
    r.idUp = DbLong(rs, L"idUp");
    r.nCeng = DbLong(rs, L"nCeng");
    r.lID = DbLong(rs, L"lID");
    r.nMainRaftId = DbLong(rs, L"nMainRaftId");
    r.b_h = DbDouble(rs, L"b_h");
    r.thick = DbLong(rs, L"thick");
    r.BotElevat = DbDouble(rs, L"BotElevat");
    r.nDire = DbLong(rs, L"nDire");
    r.padd = DbDouble(rs, L"padd");
    r.padd_os = DbDouble(rs, L"padd_os");
    r.FLD = DbDouble(rs, L"FLD");
    r.FLL = DbDouble(rs, L"FLL");
    r.RfGrade = DbLong(rs, L"RfGrade");
    r.RfLoad = DbDouble(rs, L"RfLoad");
    r.bRfPara = DbLong(rs, L"bRfPara") != 0;
    r.RebarAngle = DbDouble(rs, L"RebarAngle");
    r.EndH = DbDouble(rs, L"EndH");
    r.isBGAbs = DbLong(rs, L"isBGAbs");
    r.fk = DbDouble(rs, L"fk");
    r.amb = DbDouble(rs, L"amb");
    r.amd = DbDouble(rs, L"amd");
    r.lOutB = DbLong(rs, L"lOutB");
    r.lBotH = DbLong(rs, L"lBotH");
    CString sql;
    // The corners are picked by the region number alone, so two regions sharing a number would
    // each get the corners of both.
    sql.Format(L"select * from %s where RaftID = %ld order by ID", L"RaftCornerPoint", static_cast<long>(r.lID));
    zorDAORecordset corners(m_db.get());
    // If the corners cannot be opened, the region is still appended, with an empty outline.
    if (corners.Open(dbOpenDynaset, sql))
      for (; !corners.IsEOF(); corners.MoveNext()) {
        V_ClsData_CornerPoint c;
        c.ec1 = DbLong(corners, L"ec1");
        c.ec2 = DbLong(corners, L"ec2");
        c.ptx = DbDouble(corners, L"ptx");
        c.pty = DbDouble(corners, L"pty");
        c.rad = DbDouble(corners, L"rad");
        c.cx = DbDouble(corners, L"cx");
        c.cy = DbDouble(corners, L"cy");
        r.corners.push_back(c);
      }
    rafts->Append(db->AddBlock(raft));
  }
}

namespace {

// One row per vertex; nn counts the lines written. A post-cast strip needs a region of more than
// two corners, an assist line only its region.
template <class Entity>
bool WriteRaftLines(zorDAORecordset& rs, const w3nDbGroup& group, bool needOutline, const std::function<bool()>& add) {
  // All points of a line share its nn, and skipped lines use up no number: two lines of 2 and 3
  // points give nn 0, 0, 1, 1, 1. ReadRaftLines splits the rows where nn changes, so the rows of
  // one line must follow each other.
  long nn = 0;
  for (int i = 0; i < group.GetCount(); ++i) {
    const auto* line = BlockAs<Entity>(group[i]);
    if (line == nullptr) continue;
    const V_qelAppRaft* raft = RaftOf(line->rec.idRaft);
    if (raft == nullptr || (needOutline && raft->rec.corners.size() <= 2)) continue;
    for (const zorPoint3D& p : line->rec.points) {
      rs.AddNew();
      modeldb::SetLong(rs, L"nn", nn);
      modeldb::SetLong(rs, L"ww", line->rec.ww);
      modeldb::SetDouble(rs, L"xx", p.x);
      modeldb::SetDouble(rs, L"yy", p.y);
      // The line keeps its region as a number, which FindRaftByNo turns back into an id on
      // reading. The elevation of the point is not stored.
      modeldb::SetLong(rs, L"lID", raft->rec.lID);
      if (!add()) return false;
    }
    ++nn;
  }
  return true;
}

// A new entity whenever nn changes; each row gives the width and one vertex at elevation 0.
template <class Entity>
void ReadRaftLines(zorDAORecordset& rs, int kind) {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  w3nDbGroup* group = GetMemberGroup(kind, true);
  Entity* current = nullptr;
  long last = 0;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    const long nn = DbLong(rs, L"nn");
    // The null test starts the first line, whose nn 0 equals the starting value of last. Rows with
    // nn 0, 0, 1 give one entity of two points and one of a single point.
    if (current == nullptr || nn != last) {
      // A line is complete only when the next one begins, so it is appended here and not when it
      // is created.
      if (current != nullptr) group->Append(db->AddBlock(current));
      current = new Entity;
      // The region is taken from the first row of the line only, while the width below is set
      // again by each row. Without a region of that number the id is ERR.
      current->rec.idRaft = FindRaftByNo(DbLong(rs, L"lID"));
      last = nn;
    }
    current->rec.ww = DbLong(rs, L"ww");
    current->rec.points.push_back({DbDouble(rs, L"xx"), DbDouble(rs, L"yy"), 0.0});
  }
  // The last line has no following row to close it. With an empty table there is nothing to
  // append.
  if (current != nullptr) group->Append(db->AddBlock(current));
}

}  // namespace

void clsJcModelDb::WriteHouJiaoDai() {
  if (!Exec(Sql(L"delete * from %s", L"HouJiaoDai"), L"HouJiaoDai")) return;
  const w3nDbGroup* strips = GetMemberGroup(kKindHouJiaoDai);
  if (strips == nullptr) return;
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, Sql(L"select * from %s", L"HouJiaoDai"))) {
    m_failedTable = L"HouJiaoDai";
    return;
  }
  // Here true makes the outline a condition: a strip on a region of two corners or fewer is left
  // out, where an assist line would be written.
  WriteRaftLines<V_qelAppRaftHJD>(rs, *strips, true, [&] { return Add(rs, L"HouJiaoDai"); });
}

void clsJcModelDb::WriteAssistLine() {
  if (!Exec(Sql(L"delete * from %s", L"AssistLine"), L"AssistLine")) return;
  const w3nDbGroup* lines = GetMemberGroup(kKindAssistLine);
  if (lines == nullptr) return;
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, Sql(L"select * from %s", L"AssistLine"))) {
    m_failedTable = L"AssistLine";
    return;
  }
  WriteRaftLines<V_qelAppAssistLine>(rs, *lines, false, [&] { return Add(rs, L"AssistLine"); });
}

void clsJcModelDb::ReadHouJiaoDai() {
  zorDAORecordset rs(m_db.get());
  // The order by ID is needed: ReadRaftLines compares each row only with the one before it.
  if (rs.Open(dbOpenDynaset, Sql(L"select * from %s order by ID", L"HouJiaoDai")))
    ReadRaftLines<V_qelAppRaftHJD>(rs, kKindHouJiaoDai);
}

void clsJcModelDb::ReadAssistLine() {
  zorDAORecordset rs(m_db.get());
  if (rs.Open(dbOpenDynaset, Sql(L"select * from %s order by ID", L"AssistLine")))
    ReadRaftLines<V_qelAppAssistLine>(rs, kKindAssistLine);
}

// One row per haunched side of a grid line, as the line computes it (HaunchSides).
void clsJcModelDb::WriteRaftYInfo() {
  if (!Exec(Sql(L"delete * from %s", L"RaftYInfo"), L"RaftYInfo")) return;
  const w3nDbGroup* grids = GetMemberGroup(kKindGrid);
  if (grids == nullptr) return;
  zorDAORecordset rs(m_db.get());
  if (!rs.Open(dbOpenDynaset, Sql(L"select * from %s order by ID", L"RaftYInfo"))) {
    m_failedTable = L"RaftYInfo";
    return;
  }
  for (int i = 0; i < grids->GetCount(); ++i) {
    auto* grid = BlockAs<V_qelAppNet>((*grids)[i]);
    if (grid == nullptr) continue;
    // HaunchSides fills these arrays, with one place for each side of the line; they hold no
    // values before the call.
    int sides[2];
    w3nPoint3d from[2], to[2];
    double first[2], second[2];
    // A single offset is returned for both sides, so the two rows of a line carry the same
    // dOffsetL.
    const double half = grid->HaunchSides(sides, from, to, first, second);
    for (int s = 0; s < 2; ++s) {
      // A side value of 0 means no haunch there, and the other arrays are not read for it. A grid
      // line therefore gives no row, one or two.
      if (sides[s] == 0) continue;
      rs.AddNew();
      modeldb::SetDouble(rs, L"x1", from[s].x);
      modeldb::SetDouble(rs, L"y1", from[s].y);
      modeldb::SetDouble(rs, L"z1", from[s].z);
      modeldb::SetDouble(rs, L"x2", to[s].x);
      modeldb::SetDouble(rs, L"y2", to[s].y);
      modeldb::SetDouble(rs, L"z2", to[s].z);
      modeldb::SetDouble(rs, L"B", first[s]);
      modeldb::SetDouble(rs, L"H", second[s]);
      modeldb::SetLong(rs, L"lDir", sides[s]);
      modeldb::SetDouble(rs, L"dOffsetL", half);
      if (!Add(rs, L"RaftYInfo")) return;
    }
  }
}
