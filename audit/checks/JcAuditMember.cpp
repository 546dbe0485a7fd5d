/*
 * Carries out the steps that member audits have in common and leaves their results on the
 * JcAudit_Base object passed in. DriveMembers loops over the members and calls a routine for each;
 * the routine can test CodeOn, write a Progress line, then call SetCitation before adding items,
 * because the citation stays on the audit object until it is replaced. Items are followed at once
 * by SetItemMember, which ties them to a member number and kind. CheckBearing and CheckSlabBending
 * are complete checks built this way from stored results, while RegionBars and FindFlushRegion let
 * a member count the bars of a raft it is flush with.
 */
#include "checks/JcAuditMember.h"

#include "JcAuditContext.h"

#include "checks/JCCodeNames.h"
#include "hostapi/VezaHost.h"
#include "members/JCColumn.h"
#include "members/JCDiliang.h"
#include "members/JCRaft.h"
#include "members/JCShearWall.h"
#include "model/JCBaseModel.h"
#include "results/JCRaftResult.h"
#include "winapi/TextCodec.h"

#include <cmath>
#include <vector>

namespace jcaudit {

// With no current context the answer is false, so a check guarded by this call adds nothing
// outside a running audit.
bool CodeOn(int code) {
  JcAuditContext* ctx = JcAuditContext::Current();
  return ctx != nullptr && ctx->Settings().IsCodeOn(code);
}

// An empty text, meaning that no verdict was stored, therefore does not count as a failure.
bool Failed(const CString& passText) { return passText == L"FALSE"; }

void Progress(const char* format, int number) {
  QProcessUI_AddLogStr(Utf8ToWide(JcAudit_Base::MemberProgressText(format, number)).c_str());
  QUpdateProcessUI();
}

// The clause name goes from code page 936 to wide text and then to UTF-8, the encoding used for
// item texts here.
void SetCitation(JcAudit_Base& audit, const std::string& gbkClause) {
  audit.m_citation = WideToUtf8(Cp936ToWide(gbkClause));
}

void DriveMembers(JcAudit_Base& audit, int count, bool needsDrawings, const std::function<void(int)>& routine) {
  // This test comes before the progress calls, so a skipped check leaves the bar alone and is
  // recorded with the context as not audited instead of looking like a pass.
  if (needsDrawings && IsDrawingAuditOn() == 0) {
    if (JcAuditContext* ctx = JcAuditContext::Current()) ctx->NoteNotAudited(audit.m_checkCode);
    return;
  }
  QProcessUI_SetProcessBar(0, count, 1);
  QProcessUI_SetPos(0);
  QProcessUI_AddLogStr(Utf8ToWide(audit.GetProgressText()).c_str());
  // The routine receives the zero-based array position. The bar is set to i + 1 afterwards, so it
  // reaches count after the last member.
  for (int i = 0; i < count; ++i) {
    routine(i);
    QProcessUI_SetPos(i + 1);
  }
  UpdateAuditElapsedTime();
}

void CheckBearing(JcAudit_Base& audit, const BearingValues& v, int selector, int number, int memberKind) {
  // The stored verdict decides whether an item appears; value and limit merely supply its text. A
  // member whose numbers exceed the limit but whose text is not "FALSE" gets no item.
  auto item = [&](const CString& pass, const char* format, double value, double limit, int comb) {
    if (!Failed(pass)) return;
    // The comparison the values give: a stored verdict that the values do not bear out says so.
    std::string text = FormatText(format, 1, value, 1, limit);
    // Both numbers are compared as printed, to one decimal. For value 180.04 and limit 180.0 both
    // round to 1800 tenths, so the text would read "180.0 > 180.0"; the sign is turned to "≤" and
    // a note says that the result store holds the failure.
    if (std::round(value * 10.0) <= std::round(limit * 10.0)) {
      if (const std::size_t at = text.find(" > "); at != std::string::npos) text.replace(at, 3, " ≤ ");
      text += "（结果库记为不满足）";
    }
    audit.AddFailedItem(text, 2, comb + 1, 2);
    audit.SetItemMember(number, memberKind);
  };
  // Code 0 means that the selector named no known rule set. A selector outside 0 to 4 skips the
  // non-seismic pair and goes straight on to the seismic one.
  int code = 0;
  std::string clause;
  const char* avgText = "（非地震）pkavg = %.*f > fa = %.*f";
  const char* maxText = "（非地震）pkmax = %.*f > 1.2*fa = %.*f";
  if (selector == 0 || selector == 1) {
    code = 6;
    clause = JCCode_GB50007_2011::getArticleName(5, 2, 1, -1);
  } else if (selector == 2 || selector == 3) {
    code = 13;
    clause = JCCode_DGJ08_11_2010::getArticleName(5, 2, 1, -1);
    avgText = "（非地震）pd = %.*f > fd = %.*f";
    maxText = "（非地震）pdmax = %.*f > 1.2*fd = %.*f";
  } else if (selector == 4) {
    code = 12;
    clause = JCCode_DBJ11_501_2009::getArticleName(7, 3, 1, -1);
  }
  if (code != 0) {
    // With its code or the mandatory clauses off the member is done, the seismic pair too.
    if (!CodeOn(code) || !MandatoryClausesOn) return;
    SetCitation(audit, clause);
    // The average is held against fa and the maximum against 1.2 times fa: with fa = 200 kPa the
    // limits are 200 and 240.
    item(v.avg, avgText, v.pkavg, v.fa, v.combAvg);
    item(v.max, maxText, v.pkmax, 1.2 * v.fa, v.combMax);
  }
  // The seismic pair needs all three codes on. It sets its own citation, which replaces the one of
  // the non-seismic pair.
  if (!CodeOn(6) || !CodeOn(4) || !CodeOn(2) || !MandatoryClausesOn) return;
  SetCitation(audit, JCCode_GB50011_2010::getArticleName(4, 2, 4, -1));
  item(v.avgE, "（地震）pkavgE = %.*f > faE = %.*f", v.pkavgE, v.faE, v.combAvgE);
  item(v.maxE, "（地震）pkmaxE = %.*f > 1.2*faE = %.*f", v.pkmaxE, 1.2 * v.faE, v.combMaxE);
}

double RegionBars(const PlanSlabRegion& r, int k, double lengthMm) {
  // The length is cut to whole millimetres, so 2999.9 counts as 2999. The layer count multiplies
  // the through bars but not the additional bars.
  const int l = static_cast<int>(lengthMm);
  return r.bars[k].Area(l) * r.counts[k] + r.addBars[k].Area(l);
}

int FindFlushRegion(const JCBaseModel& model, const gePoint2d& point, double bottomMm, double heightMm,
                    const PlanSlabRegion** region) {
  *region = nullptr;
  const JCRaft* raft = nullptr;
  const PlanSlabRegion* match = nullptr;
  // The loop runs on after a match, so a later raft replaces an earlier one, while inside one raft
  // the first matching region ends the search.
  for (int r = 0; r < model.m_RaftArray.GetSize(); ++r) {
    const JCRaft* candidate = model.m_RaftArray[r];
    if (candidate == nullptr) continue;
    for (const PlanSlabRegion& reg : candidate->Result().m_regions)
      if (reg.nType == 1 && reg.outline.PtIn(point)) {
        raft = candidate;  // the last raft with a match is used
        match = &reg;
        break;
      }
  }
  if (raft == nullptr) return 0;
  // The elevation is in metres and becomes millimetres here; the thickness is added unscaled
  // because it is already in millimetres.
  const double b = raft->m_dBotElev * 1000.0;
  int flag = 0;
  // The bottom is tested first, so a member flush on both faces gives 1. For a raft bottom at -5.0
  // m, thickness 600, and a member from -5400 with height 1000, the bottoms differ by 400 but both
  // tops lie at -4400, which gives 2.
  if (std::fabs(b - bottomMm) < 10.0) flag = 1;
  else if (std::fabs(b + raft->m_dThick - (bottomMm + heightMm)) < 10.0) flag = 2;
  // The region is handed out just with a non-zero flag. Callers must test the flag before they
  // dereference it, since it stays null with 0.
  if (flag != 0) *region = match;
  return flag;
}

// The getXxxBanQuType values sort rooms, lines and nodes into the groups below: 1 and 0 select
// different sources for the provided steel, and another value leaves the entry out.
void CheckSlabBending(JcAudit_Base& audit, const JCBaseModel& model, const JCRaftResult& res) {
  SetCitation(audit, JCCode_GB50010_2010::getArticleName(6, 2, 10, -1));
  const RaftRoomMoments& rm = res.m_roomMoments;
  const RaftGridMoments& gm = res.m_gridMoments;
  auto check = [&](const std::string& name, double provided, double required, int member, int kind) {
    audit.CheckMinReal(name, provided, required, 1, 2, -1);
    audit.SetItemMember(member, kind);
  };
  // Lines: grid records, then the lines of the walls and of the foundation beams; an id outside the
  // model's lists is passed over.
  struct Line {
    int grid;
    // Required bottom steel across the line, copied in because entries from walls and beams no
    // longer share an index with their source arrays once stale ids are dropped.
    double across;
  };
  std::vector<Line> lines;
  // A missing Asdy entry becomes a requirement of 0.0 and keeps the line in the list. No
  // duplicates are removed, so a grid with both a record and a wall on it gives an item for each.
  for (size_t j = 0; j < gm.GridID.size(); ++j) lines.push_back({gm.GridID[j], j < gm.Asdy.size() ? gm.Asdy[j] : 0.0});
  // The first gridEntries lines keep the order of gm.GridID. Step d) relies on that when it uses
  // one index for lines and for the gm arrays, so nothing may be inserted before them.
  const size_t gridEntries = lines.size();
  const RaftWallMoments& wm = res.m_wallMoments;
  for (size_t j = 0; j < wm.WallID.size(); ++j) {
    const int w = wm.WallID[j];
    if (w < 0 || w >= model.m_ShearWallArray.GetSize() || !model.m_ShearWallArray[w]) continue;
    lines.push_back({model.m_ShearWallArray[w]->GetZivLine(), j < wm.Asd.size() ? wm.Asd[j] : 0.0});
  }
  const RaftDiliangMoments& dm = res.m_diliangMoments;
  for (size_t j = 0; j < dm.DiliangID.size(); ++j) {
    const int b = dm.DiliangID[j];
    if (b < 0 || b >= model.m_DiliangArray.GetSize() || !model.m_DiliangArray[b]) continue;
    lines.push_back({model.m_DiliangArray[b]->m_nZivLine, j < dm.Asd.size() ? dm.Asd[j] : 0.0});
  }
  auto roomText = [](const char* fmt, int room) { return FormatText(fmt, room + 1); };
  // a) rooms of a room-slab region.
  for (size_t j = 0; j < rm.RoomID.size(); ++j) {
    const int room = rm.RoomID[j];
    if (res.getRoomBanQuType(room) != 1) continue;
    double xt, xb, yt, yb;
    res.getRoomAs(room, xt, xb, yt, yb);
    // The top steel is held against Asux and Asuy here, whereas step e) takes the mid-span values
    // AsuxMid and AsuyMid. The bottom steel uses the mid-span values in both steps.
    check(roomText("房间(Room-%d)X向实配顶筋面积", room), xt, rm.Asux[j], room + 1, 17);
    check(roomText("房间(Room-%d)X向实配底筋面积", room), xb, rm.AsdxMid[j], room + 1, 17);
    check(roomText("房间(Room-%d)Y向实配顶筋面积", room), yt, rm.Asuy[j], room + 1, 17);
    check(roomText("房间(Room-%d)Y向实配底筋面积", room), yb, rm.AsdyMid[j], room + 1, 17);
  }
  // b) lines with a grid-area record.
  for (const Line& l : lines) {
    if (res.getGridBanQuType(l.grid) != 1) continue;
    double area = 0.0;
    res.getGridAs(l.grid, area);
    check(FormatText("垂直于网格(Grid-%d)方向实配底筋面积", l.grid + 1), area, l.across, l.grid + 1, 16);
  }
  // c) nodes of columns held by a column strip.
  const RaftColumnMoments& cm = res.m_columnMoments;
  for (size_t j = 0; j < cm.ColumnID.size(); ++j) {
    const int c = cm.ColumnID[j];
    if (c < 0 || c >= model.m_ColumnArray.GetSize() || !model.m_ColumnArray[c]) continue;
    const int node = model.m_ColumnArray[c]->GetZivNode();
    if (res.getNodeBanQuType(node) != 0) continue;
    double x, y;
    res.getZXBanNodeAs(node, x, y);
    check(FormatText("柱下(Z-%d)X向实配底筋面积", c + 1), x, cm.Asdx[j], c + 1, 13);
    check(FormatText("柱下(Z-%d)Y向实配底筋面积", c + 1), y, cm.Asdy[j], c + 1, 13);
  }
  // d) grid-record lines without a grid-area record: along the line.
  for (size_t j = 0; j < gridEntries; ++j) {
    const Line& l = lines[j];
    if (res.getGridBanQuType(l.grid) != 0) continue;
    double top, bottom;
    res.getZXBanGridAs(l.grid, top, bottom);
    check(FormatText("沿网格(Grid-%d)方向实配顶筋面积", l.grid + 1), top, gm.Asux[j], l.grid + 1, 16);
    check(FormatText("沿网格(Grid-%d)方向实配底筋面积", l.grid + 1), bottom, gm.Asdx[j], l.grid + 1, 16);
  }
  // e) rooms outside room-slab regions: the mid-span strips.
  for (size_t j = 0; j < rm.RoomID.size(); ++j) {
    const int room = rm.RoomID[j];
    if (res.getRoomBanQuType(room) != 0) continue;
    double xt, xb, yt, yb;
    res.getKZBanMidAs(room, xt, xb, yt, yb);
    check(roomText("房间(Room-%d)X向实配顶筋面积", room), xt, rm.AsuxMid[j], room + 1, 17);
    check(roomText("房间(Room-%d)X向实配底筋面积", room), xb, rm.AsdxMid[j], room + 1, 17);
    check(roomText("房间(Room-%d)Y向实配顶筋面积", room), yt, rm.AsuyMid[j], room + 1, 17);
    check(roomText("房间(Room-%d)Y向实配底筋面积", room), yb, rm.AsdyMid[j], room + 1, 17);
  }
  // f) every line without a grid-area record: across the line.
  for (const Line& l : lines) {
    if (res.getGridBanQuType(l.grid) != 0) continue;
    double area = 0.0;
    res.getKZBanGridAs(l.grid, area);
    check(FormatText("垂直于网格(Grid-%d)方向实配底筋面积", l.grid + 1), area, l.across, l.grid + 1, 16);
  }
}

}  // namespace jcaudit
