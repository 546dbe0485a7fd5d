#include "readers/JCSqlDBPlan.h"

#include "hostapi/VezaHost.h"
#include "members/JCColumn.h"
#include "members/JCDais.h"
#include "members/JCDiliang.h"
#include "members/JCDuji.h"
#include "members/JCLaliang.h"
#include "members/JCTiaoji.h"
#include "members/JCRaft.h"
#include "model/JCBaseModel.h"
#include "model/JCModel.h"
#include "readers/SqliteReading.h"
#include "results/JCDaisResult.h"
#include "results/JCDiliangResult.h"
#include "results/JCDujiResult.h"
#include "results/JCLaliangResult.h"
#include "results/JCRaftResult.h"
#include "results/JCTiaojiResult.h"
#include "winapi/FileApi.h"
#include "winapi/WinCrt.h"
#include "winapi/WinUser.h"

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

int PlanReadActive = 0;
int PlanModelType = 5;

namespace {

constexpr const wchar_t* kFileName = L"JCPlan.vdb";

const wchar_t* const kPlanTables[kPlanTableCount] = {
    L"tblProjectPara", L"tblDuJi",   L"tblColPier", L"tblChengTai", L"tblBeamSpan",         L"tblCntBeam",
    L"tblCntBeamSlab", L"tblBeamSeg2Cnt", L"tblZXBan", L"tblKZBan", L"tblBanQu",            L"tblRange",
    L"tblBanDaiBuQiangDraw", L"tblFaBanRoom", L"tblRoomBuQiangDraw", L"tblGridAs", L"tblDujiBeam"};

CString AuditFolder() { return AuditFolderOrEmpty(); }

std::wstring Text(const vSqlQuery& q, int column) { return q.getStringField(column, L""); }

template <class BarKind>
void Bar(BarKind& bar, const vSqlQuery& q, int column) {
  bar = BarKind();
  bar.CreateFromString(Text(q, column).c_str(), 0, nullptr);
}

// The member of a list whose index is the id; null when none (the id is passed over).
template <class List>
auto MemberOfId(List& list, int id) -> std::remove_reference_t<decltype(list[0])> {
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    if (list[i] && list[i]->GetIndex() == id) return list[i];
  return nullptr;
}

std::vector<int> Ids(const vSqlQuery& q, int column) {
  std::vector<int> ids;
  ParseIdList(Text(q, column).c_str(), ids);
  return ids;
}

// The raft whose list index is the id; null for a negative id or one that names no raft.
JCRaft* RaftOfId(JCBaseModel& m, int id) {
  if (id < 0) return nullptr;
  for (int i = 0; i < m.m_RaftArray.GetSize(); ++i)
    if (m.m_RaftArray[i] && m.m_RaftArray[i]->GetIndex() == id) return m.m_RaftArray[i];
  return nullptr;
}

void EachRow(vSqlDB& db, const wchar_t* table, const std::function<bool(const vSqlQuery&)>& onRow) {
  CString sql;
  sql.Format(L"SELECT * FROM [%s]", table);
  for (vSqlQuery q = db.execQuery(sql); !q.eof(); q.nextRow())
    if (!onRow(q)) return;
}

}  // namespace

void ParseIdList(const wchar_t* text, std::vector<int>& ids) {
  if (!text) return;
  long long value = 0;
  bool digits = false, negative = false;
  auto end = [&] {
    if (digits) ids.push_back(static_cast<int>(negative ? -value : value));
    value = 0;
    digits = negative = false;
  };
  for (const wchar_t* c = text; *c; ++c) {
    if (*c >= L'0' && *c <= L'9') {
      if (value < 100000000000LL) value = value * 10 + (*c - L'0');
      digits = true;
    } else if (*c == L'-') {
      negative = true;
    } else if (*c == L',') {
      end();
    }
  }
  end();  // a text without the trailing ','
}

std::wstring PlanTableName(int index) {
  return index >= 0 && index < kPlanTableCount ? kPlanTables[index] : L"";
}

vSqlTableDef* MakePlanTableDef(int index) {
  if (index != 0) return nullptr;  // only the version table has columns
  auto* def = new vSqlTableDef;
  def->SetName(kPlanTables[0]);
  vSqlColumnDef id, value;
  id.SetName(L"ID");
  id.SetType(vSqlInteger);
  id.SetPrimaryKey(1);
  value.SetName(L"ParaVal");
  value.SetType(vSqlUntyped);
  def->Columns() = {id, value};
  return def;
}

int ReadPlanVersion(vSqlDB& db) {
  try {
    vSqlQuery q = db.execQuery(L"SELECT [ParaVal] FROM [tblProjectPara] WHERE [ID] = 0");
    if (q.eof()) return 1;
    std::wstring text;
    for (wchar_t c : q.getStringField(0, L"")) if (c != L'-') text += c;
    return _wtoi(text.c_str());
  } catch (...) {
    return 1;
  }
}

int JCSqlDBPlan::MakePath() {
  if (PlanReadActive == 0 || PlanModelType != 5) return 4;
  const CString folder = AuditFolder();
  if (folder.IsEmpty()) return 4;
  m_strPath = folder + L"\\" + kFileName;
  return 0;
}

int JCSqlDBPlan::Open() {
  const CString remembered = m_strPath;
  if (MakePath() == 0 && _waccess(m_strPath, 0) == 0) {
    const int rc = OpenIntoMemory(*this, m_strPath);
    if (rc == 0) m_strPath = remembered;
    return rc;
  }
  m_strPath = remembered;
  try {
    open_v2(m_strPath, VSQL_OPEN_READWRITE | VSQL_OPEN_CREATE, nullptr);
  } catch (const vSqlException& e) {
    return e.errorCode() != 0 ? e.errorCode() : 1;
  }
  try {
    std::unique_ptr<vSqlTableDef> def(MakePlanTableDef(0));
    createTable(*def, 0, 1);
  } catch (const vSqlException& e) {
    Close(1);
    return e.errorCode() != 0 ? e.errorCode() : 1;
  }
  return 0;
}

int JCSqlDBPlan::Close(int save) {
  const bool write = save == 1 && m_strPath.IsEmpty() && MakePath() == 0;
  return CloseReaderDb(*this, write ? m_strPath : CString());
}

bool CheckPlanVersion() {
  if (PlanModelType != 5 || PlanReadActive == 0) return false;
  CString path;
  path.Format(L"%s\\%s", AuditFolder().GetString(), kFileName);
  if (_waccess(path, 0) != 0) return false;
  int version = 1;
  {
    JCSqlDBPlan db;
    if (db.Open() == 0) version = ReadPlanVersion(db);
    db.Close(0);
  }
  if (version > kPlanDbRefusedVersion) return true;
  AfxMessageBox(QGetLanguageCode() == 1 ? L"The review copy of JCPlan.vdb is older than the drawing data and cannot be read!"
                                        : L"工程校审文件版本低于于施工图数据版本，无法读取!",
                MB_OK);
  DeleteFileW(path);
  return false;
}

int ReadPlanDatabase(JCModel* model) {
  PlanReadActive = 1;
  PlanModelType = model ? model->GetModelType() : 0;
  if (!CheckPlanVersion()) return 1;
  JCSqlDBPlan db;
  db.SetJCModel(model);
  if (db.Open() != 0) return 1;
  const int result = model->GetBaseModel() ? db.ReadAll() : 0;
  db.Close(0);
  return result;
}

int JCSqlDBPlan::ReadAll() {
  using Step = int (JCSqlDBPlan::*)();
  const Step steps[] = {&JCSqlDBPlan::ReadDuJi,          &JCSqlDBPlan::ReadColPier,      &JCSqlDBPlan::ReadChengTai,
                        &JCSqlDBPlan::ReadTieBeamSpans,  &JCSqlDBPlan::ReadFBeamSpans,   &JCSqlDBPlan::ReadStripFooting,
                        &JCSqlDBPlan::ReadDujiBeam,      &JCSqlDBPlan::ReadZXBan,        &JCSqlDBPlan::ReadKZBan,
                        &JCSqlDBPlan::ReadBanDaiBuQiang, &JCSqlDBPlan::ReadBanQu,        &JCSqlDBPlan::ReadRange,
                        &JCSqlDBPlan::ReadRoomBuQiang,   &JCSqlDBPlan::ReadGridAs};
  try {
    execQuery(L"SELECT * FROM [tblProjectPara]");
    for (Step s : steps)
      if (const int rc = (this->*s)()) return rc;
  } catch (const vSqlException& e) {
    // A table the file lacks, or a damaged one, fails the read.
    return e.errorCode() != 0 ? e.errorCode() : 1;
  }
  return 0;
}

int JCSqlDBPlan::ReadColPier() {
  JCBaseModel& m = *GetJCModel()->GetBaseModel();
  EachRow(*this, L"tblColPier", [&](const vSqlQuery& q) {
    for (int id : Ids(q, 6)) {
      // An id that names no column is passed over.
      if (id < 0 || id >= m.m_ColumnArray.GetSize() || !m.m_ColumnArray[id]) continue;
      JCColumnPierResult::Block& b = m.m_ColumnArray[id]->m_PierResult.Bars();
      Bar(b.bar1, q, 4);
      Bar(b.bar2, q, 5);
      b.n1 = q.getIntField(7, 0);
      b.n2 = q.getIntField(8, 0);
    }
    return true;
  });
  return 0;
}

int JCSqlDBPlan::ReadDuJi() {
  JCBaseModel& m = *GetJCModel()->GetBaseModel();
  EachRow(*this, L"tblDuJi", [&](const vSqlQuery& q) {
    for (int id : Ids(q, 8)) {
      JCDuji* d = MemberOfId(m.m_DujiArray, id);
      if (!d || !d->m_pResult) continue;
      DujiBars& b = d->m_pResult->m_bars;
      for (int k = 0; k < 4; ++k) {
        Bar(b.bars[k], q, 4 + k);
        b.counts[k] = q.getIntField(9 + k, 0);
      }
    }
    return true;
  });
  return 0;
}

int JCSqlDBPlan::ReadChengTai() {
  JCBaseModel& m = *GetJCModel()->GetBaseModel();
  EachRow(*this, L"tblChengTai", [&](const vSqlQuery& q) {
    for (int id : Ids(q, 8)) {
      JCDais* c = MemberOfId(m.m_DaisArray, id);
      if (!c || !c->Result().m_pBars) continue;
      DaisBars& b = *c->Result().m_pBars;
      for (int k = 0; k < 4; ++k) {
        Bar(b.barDist[k], q, 4 + k);
        b.nValue[k] = q.getIntField(9 + k, 0);
      }
      Bar(b.barMain1, q, 13);
      Bar(b.barMain2, q, 14);
      Bar(b.hoop, q, 15);
      Bar(b.barMain3, q, 16);
    }
    return true;
  });
  return 0;
}

namespace {
// Member ids of the segment groups of one member kind, one list per group row, in row order.
std::vector<std::vector<int>> SegmentLists(JCSqlDBPlan& db, const std::vector<int>& groups, int kind) {
  std::vector<std::vector<int>> lists;
  EachRow(db, L"tblBeamSeg2Cnt", [&](const vSqlQuery& q) {
    const int group = q.getIntField(1, 0);
    bool listed = false;
    for (int g : groups) listed = listed || g == group;
    if (listed && q.getIntField(3, 0) == kind) lists.push_back(Ids(q, 2));
    return true;
  });
  return lists;
}

// Group list of the continuous beam with that id (the first such row); empty when none. Foundation
// beams pass over continuous beams named "JLL...".
std::vector<int> ContinuousBeamGroups(JCSqlDBPlan& db, int beam, bool foundation) {
  std::vector<int> groups;
  EachRow(db, L"tblCntBeam", [&](const vSqlQuery& q) {
    if (q.getIntField(1, 0) != beam) return true;
    if (foundation && Text(q, 2).compare(0, 3, L"JLL") == 0) return true;
    groups = Ids(q, 4);
    return false;
  });
  return groups;
}

// The spans of kind 1 (foundation beams) or 2 (tie beams): consecutive rows of one continuous beam,
// span i into the i-th member of every segment list.
template <class SetBars>
void ReadSpans(JCSqlDBPlan& db, int kind, const SetBars& setBars) {
  std::vector<std::vector<std::wstring>> rows;  // the bar texts 3-10 of each row
  std::vector<std::pair<int, int>> heads;        // continuous beam id and kind of each row
  EachRow(db, L"tblBeamSpan", [&](const vSqlQuery& q) {
    std::vector<std::wstring> texts;
    for (int c = 3; c <= 10; ++c) texts.push_back(Text(q, c));
    rows.push_back(texts);
    heads.emplace_back(q.getIntField(1, 0), q.getIntField(13, 0));
    return true;
  });
  for (size_t r = 0; r < rows.size();) {
    if (heads[r].second != kind) {
      ++r;
      continue;
    }
    const std::vector<int> groups = ContinuousBeamGroups(db, heads[r].first, kind == 1);
    const std::vector<std::vector<int>> lists = groups.empty() ? std::vector<std::vector<int>>{}
                                                               : SegmentLists(db, groups, kind);
    const size_t n = lists.empty() ? 0 : lists.back().size();
    if (n == 0) {
      ++r;
      continue;
    }
    for (size_t i = 0; i < n && r < rows.size(); ++i, ++r)
      for (const std::vector<int>& list : lists)
        if (i < list.size()) setBars(list[i], rows[r]);
  }
}

template <class BarKind>
void BarText(BarKind& bar, const std::wstring& text) {
  bar = BarKind();
  bar.CreateFromString(text.c_str(), 0, nullptr);
}

template <class Bars>
void SetSpanBars(Bars& b, const std::vector<std::wstring>& t) {
  BarText(b.barTopIn, t[4]);
  BarText(b.barTopOut, t[5]);
  BarText(b.barDist, t[6]);
  BarText(b.hoop, t[7]);
}
}  // namespace

int JCSqlDBPlan::ReadTieBeamSpans() {
  JCBaseModel& m = *GetJCModel()->GetBaseModel();
  ReadSpans(*this, 2, [&](int id, const std::vector<std::wstring>& t) {
    JCLaliang* beam = MemberOfId(m.m_LaliangArray, id);
    if (!beam || !beam->m_pResult || !beam->m_pResult->m_pBars) return;
    LaliangBars& b = *beam->m_pResult->m_pBars;
    BarText(b.barBtm, t[0]);
    BarText(b.barMain2, t[1]);
    BarText(b.barMain3, t[2]);
    BarText(b.barMain4, t[3]);
    SetSpanBars(b, t);
  });
  return 0;
}

int JCSqlDBPlan::ReadFBeamSpans() {
  JCBaseModel& m = *GetJCModel()->GetBaseModel();
  auto bars = [&](int id) -> DiliangBars* {
    JCDiliang* beam = MemberOfId(m.m_DiliangArray, id);
    return beam && beam->m_pResult ? beam->m_pResult->m_pBars : nullptr;
  };
  ReadSpans(*this, 1, [&](int id, const std::vector<std::wstring>& t) {
    DiliangBars* b = bars(id);
    if (!b) return;
    BarText(b->barBtmMid, t[0]);
    BarText(b->barBtmLeft, t[1]);
    BarText(b->barBtmRight, t[2]);
    BarText(b->barMain4, t[3]);
    SetSpanBars(*b, t);
  });
  // Flanges of the foundation beams of the listed segment groups.
  EachRow(*this, L"tblCntBeamSlab", [&](const vSqlQuery& q) {
    const std::vector<int> groups = Ids(q, 5);
    if (groups.empty()) return true;
    const std::wstring transverse = Text(q, 2), longitudinal = Text(q, 3);
    const int count = q.getIntField(4, 0);
    for (const std::vector<int>& list : SegmentLists(*this, groups, 1))
      for (int id : list)
        if (DiliangBars* b = bars(id)) {
          BarText(b->barFlgT, transverse);
          BarText(b->barFlgL, longitudinal);
          b->nFlgT = count;
        }
    return true;
  });
  return 0;
}

int JCSqlDBPlan::ReadStripFooting() {
  JCBaseModel& m = *GetJCModel()->GetBaseModel();
  EachRow(*this, L"tblCntBeamSlab", [&](const vSqlQuery& q) {
    const std::vector<int> groups = Ids(q, 5);
    if (groups.empty()) return true;
    const std::wstring transverse = Text(q, 2), longitudinal = Text(q, 3);
    const int count = q.getIntField(4, 0);
    for (const std::vector<int>& list : SegmentLists(*this, groups, 3))
      for (int number : list)
        for (INT_PTR i = 0; i < m.m_TiaojiArray.GetSize(); ++i) {
          JCTiaoji* t = m.m_TiaojiArray[i];
          // Strip footings are named by their sequence number.
          if (!t || t->m_nNumber != number || !t->m_pResult || !t->m_pResult->m_pBars) continue;
          BarText(t->m_pResult->m_pBars->barDist, longitudinal);
          BarText(t->m_pResult->m_pBars->barMain, transverse);
          t->m_pResult->m_pBars->nMain = count;
          break;
        }
    return true;
  });
  return 0;
}

int JCSqlDBPlan::ReadDujiBeam() {
  JCBaseModel& m = *GetJCModel()->GetBaseModel();
  EachRow(*this, L"tblDujiBeam", [&](const vSqlQuery& q) {
    JCDuji* d = MemberOfId(m.m_DujiArray, q.getIntField(2, 0));
    if (!d || !d->m_pResult) return true;
    PlanFootingBeamBars b;
    b.nBeam = q.getIntField(3, 0);
    Bar(b.bar1, q, 4);
    Bar(b.bar2, q, 5);
    Bar(b.hoop, q, 6);
    Bar(b.dispatch, q, 7);
    d->m_pResult->m_beamBars.push_back(b);
    return true;
  });
  return 0;
}

namespace {
void ReadStrips(JCSqlDBPlan& db, const wchar_t* table, std::vector<PlanSlabStrip> JCRaftResult::*list) {
  JCBaseModel& m = *db.GetJCModel()->GetBaseModel();
  EachRow(db, table, [&](const vSqlQuery& q) {
    JCRaft* raft = RaftOfId(m, q.getIntField(12, 0));
    if (!raft) return true;
    PlanSlabStrip s;
    s.nID = q.getIntField(1, 0);
    Bar(s.barTop, q, 3);
    Bar(s.barBottom, q, 4);
    s.nTop = q.getIntField(8, 0);
    s.nBottom = q.getIntField(9, 0);
    s.list1 = Ids(q, 10);
    s.list2 = Ids(q, 11);
    s.dAngle = q.getFloatField(13, 0.0);
    (raft->Result().*list).push_back(s);
    return true;
  });
}
}  // namespace

int JCSqlDBPlan::ReadZXBan() {
  ReadStrips(*this, L"tblZXBan", &JCRaftResult::m_zxBan);
  return 0;
}

int JCSqlDBPlan::ReadKZBan() {
  ReadStrips(*this, L"tblKZBan", &JCRaftResult::m_kzBan);
  return 0;
}

int JCSqlDBPlan::ReadBanDaiBuQiang() {
  JCBaseModel& m = *GetJCModel()->GetBaseModel();
  EachRow(*this, L"tblBanDaiBuQiangDraw", [&](const vSqlQuery& q) {
    JCRaft* raft = RaftOfId(m, q.getIntField(2, 0));
    if (!raft || q.getIntField(18, 0) != 0) return true;
    PlanStripAddBar a;
    a.nStripID = q.getIntField(3, 0);
    a.nID2 = q.getIntField(4, 0);
    Bar(a.bar, q, 7);
    a.nCount = q.getIntField(17, 0);
    a.nPosition = q.getIntField(15, 0);
    raft->Result().m_stripAddBars.push_back(a);
    return true;
  });
  return 0;
}

int JCSqlDBPlan::ReadBanQu() {
  JCBaseModel& m = *GetJCModel()->GetBaseModel();
  EachRow(*this, L"tblBanQu", [&](const vSqlQuery& q) {
    JCRaft* raft = RaftOfId(m, q.getIntField(15, 0));
    if (!raft) return true;
    PlanSlabRegion r;
    r.nID = q.getIntField(1, 0);
    for (int k = 0; k < 4; ++k) {
      Bar(r.bars[k], q, 3 + k);
      r.counts[k] = q.getIntField(7 + k, 0);
      Bar(r.addBars[k], q, 11 + k);
    }
    r.dValue = q.getFloatField(16, 0.0);
    const int n = q.getIntField(17, 0);
    int length = 0;
    const unsigned char* bytes = q.getBlobField(18, length);
    if (n < 0 || static_cast<long long>(length) != 16LL * n) {
      // An outline of the wrong length keeps what was read before it and ends the table.
      raft->Result().m_regions.push_back(r);
      return false;
    }
    for (int i = 0; i < n; ++i) {
      double xy[2];
      std::memcpy(xy, bytes + 16 * i, 16);
      r.outline.Add(gePoint2d(xy[0], xy[1]), 0.0);
    }
    r.rooms = Ids(q, 19);
    r.nType = q.getIntField(20, 0);
    r.nExtraFlag = q.getIntField(21, 0);
    for (int k = 0; k < 4; ++k) r.extraAreas[k] = q.getFloatField(22 + k, 0.0);
    raft->Result().m_regions.push_back(r);
    return true;
  });
  return 0;
}

int JCSqlDBPlan::ReadRange() {
  JCBaseModel& m = *GetJCModel()->GetBaseModel();
  // Region id to the raft id of its last region row.
  std::vector<std::pair<int, int>> regions;
  EachRow(*this, L"tblBanQu", [&](const vSqlQuery& q) {
    regions.emplace_back(q.getIntField(1, 0), q.getIntField(15, 0));
    return true;
  });
  EachRow(*this, L"tblRange", [&](const vSqlQuery& q) {
    const int region = q.getIntField(1, 0);
    int raftId = -1;
    bool found = false;
    for (const auto& [id, raft] : regions)
      if (id == region) {
        raftId = raft;
        found = true;
      }
    JCRaft* raft = found ? RaftOfId(m, raftId) : nullptr;
    if (!raft) return true;
    PlanRegionRange r;
    r.nID = region;
    r.rooms = Ids(q, 14);
    for (int k = 0; k < 4; ++k) {
      Bar(r.bars[k], q, 3 + k);
      r.counts[k] = q.getIntField(7 + k, 0);
    }
    raft->Result().m_ranges.push_back(r);
    return true;
  });
  return 0;
}

int JCSqlDBPlan::ReadRoomBuQiang() {
  JCBaseModel& m = *GetJCModel()->GetBaseModel();
  EachRow(*this, L"tblRoomBuQiangDraw", [&](const vSqlQuery& q) {
    JCRaft* raft = RaftOfId(m, q.getIntField(2, 0));
    if (!raft || q.getIntField(18, 0) != 0) return true;
    PlanRoomAddBar a;
    a.nID = q.getIntField(5, 0);
    Bar(a.bar, q, 7);
    a.nCount = q.getIntField(17, 0);
    a.nPosition = q.getIntField(15, 0);
    raft->Result().m_roomAddBars.push_back(a);
    return true;
  });
  return 0;
}

int JCSqlDBPlan::ReadGridAs() {
  JCBaseModel& m = *GetJCModel()->GetBaseModel();
  EachRow(*this, L"tblGridAs", [&](const vSqlQuery& q) {
    JCRaft* raft = RaftOfId(m, q.getIntField(2, 0));
    if (!raft) return true;
    PlanGridAs g;
    g.nGrid = q.getIntField(4, 0);
    g.nID2 = q.getIntField(3, 0);
    g.dArea = q.getFloatField(5, 0.0);
    raft->Result().m_gridAs.push_back(g);
    return true;
  });
  return 0;
}
