// Punching tables of the design-review report: pile caps from their stored records (GB 50007-2011 8.5.19,
// 8.5.19-5 for corner piles), else their column, wall and pile bodies checked again; the bodies of each raft
// and of the waterproof slabs checked again (GB 50007-2011 8.4.7; stirrups GB 50010-2010 6.5.3).
#include <tinyxml.h>

#include <cfloat>
#include <string>
#include <vector>

#include "classlib/CString.h"
#include "members/dais/CDais.h"
#include "model/CPunchMember.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/MarkArrays.h"
#include "reports/raft/RaftSheetRows.h"
#include "review/ReviewCells.h"
#include "review/ReviewCheckTables.h"
#include "review/ReviewPunch.h"
#include "review/ReviewTables.h"
#include "review/CurPunchInput.h"

bool ReviewRerunPunch(CPunchMember& body, ReviewPunchResult& out) {
  ResetRaftPunchScratch(*g_pCurModel, g_PunchWorkspace);
  body.CalcuPunch(CurPunchInput(), -1.0);
  const int k = FindMinPunchRatio(g_PunchWorkspace);
  if (k < 0) return false;
  const PunchSectRec& r = g_PunchWorkspace.pSectRec[k];
  out.ratio = r.dRatio, out.force = r.dFl, out.comb = r.nComb, out.h0 = g_PunchWorkspace.dH0;
  out.asv = g_PunchWorkspace.fAsv;
  return true;
}

void ReviewRerunPunchKeepBest(CPunchMember& body, ReviewPunchResult& best) {
  ReviewPunchResult one;
  if (ReviewRerunPunch(body, one) && one.ratio < best.ratio) best = one;
}

namespace {

// Bearing id of pile cap i on a punching body.
constexpr int kCapBearing = 10000;

bool OnCap(const CPunchMember& b, int cap) { return b.m_nBearId == kCapBearing + cap || b.m_nBearSubId == kCapBearing + cap; }

// Force, h0 and R/S of one side of the cap table, or the merged text when nothing was found.
void CapPunchCells(CalcBookXml& book, int row, int column, const ReviewPunchResult* r, const wchar_t* none) {
  if (r == nullptr) {
    ReviewTextRow(book, row, column, 3, none);
    return;
  }
  ReviewCell(book, row, column, ReviewForce(L"%.0f(%d)", r->force, r->comb));
  ReviewCell(book, row, column + 1, ReviewFmt(L"%.0f", r->h0));
  if (r->ratio < 0.995) ReviewFailingCell(book, row, column + 2, ReviewFmt(L"%.2f", r->ratio));
  else ReviewCell(book, row, column + 2, ReviewFmt(L"%.2f", r->ratio));
}

template <class Rec>
void KeepLeastStored(const CArray<Rec, const Rec&>& list, float Rec::* force, ReviewPunchResult& best, bool& found) {
  for (INT_PTR i = 0; i < list.GetSize(); ++i) {
    const Rec& r = list[i];
    if (found && !(r.RS < best.ratio)) continue;
    best.ratio = r.RS, best.force = r.*force, best.comb = r.comb, best.h0 = r.h0;
    found = true;
  }
}

// The bodies of the kinds on cap i checked again; false when none yields a record.
bool RerunCapBodies(const CBaseModel& m, int cap, std::initializer_list<int> kinds, ReviewPunchResult& best) {
  best.ratio = DBL_MAX;
  for (CPunchMember* b : m.m_aPunchMember) {
    if (b == nullptr || !OnCap(*b, cap)) continue;
    bool take = false;
    for (int k : kinds) take = take || b->m_nKind == k;
    if (take) ReviewRerunPunchKeepBest(*b, best);
  }
  return best.ratio < DBL_MAX;
}

}  // namespace

void WriteReviewDaisPunchTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  const CBaseModel& m = *g_pCurModel;
  InitPunchWorkspace();
  InitPileMarks();
  if (m.m_aDais.GetSize() == 0) {
    AddXmlParagraph(book, L"本工程没有承台！\n");
    return;
  }
  ReviewTableFrame(book, L"  承台冲切验算结果", std::vector<double>(8, 1.0), static_cast<int>(m.m_aDais.GetSize()) + 2,
                   {L"承台\n编号", L"柱(墙)冲切", L"", L"", L"角桩冲切", L"", L"", L"结论"});
  const wchar_t* const second[8] = {L"", L"Fl\n(kN)", L"h0\n(mm)", L"R/S", L"Nl\n(kN)", L"h0\n(mm)", L"R/S", L""};
  for (int c = 0; c < 8; ++c) ReviewCell(book, 1, c, second[c], true);
  XmlTableReader reader;
  InitXmlTableReader(reader, book.table, &book);
  for (int c : {0, 7}) {
    SetXmlTableCell(reader, reader.rows[0], c, 1, 2);
    SetXmlTableCell(reader, reader.rows[1], c, 1, 0);
  }
  SetXmlTableCell(reader, reader.rows[0], 1, 3, -1);
  SetXmlTableCell(reader, reader.rows[0], 4, 3, -1);
  DestroyTwoVectorRecord(reader);
  for (INT_PTR i = 0; i < m.m_aDais.GetSize(); ++i) {
    const CDais* cap = m.m_aDais[i];
    if (cap == nullptr) continue;
    const int row = static_cast<int>(i) + 2, index = static_cast<int>(i);
    CString label;
    label.Format(L"%d", cap->m_nIndex + 1);
    ReviewCell(book, row, 0, label.GetString());
    // Two-pile caps (types 3 and 4) form no punching cone and are never checked again.
    const bool twoPile = cap->m_nCalcuType == 3 || cap->m_nCalcuType == 4;
    const CDaisSect* s = cap->m_pSect;
    ReviewPunchResult column, corner;
    bool hasColumn = false, hasCorner = false;
    if (s != nullptr) KeepLeastStored(s->m_SecColPunch, &CDaisSect::SecColPunch::Fl, column, hasColumn);
    if (!hasColumn && !twoPile) hasColumn = RerunCapBodies(m, index, {kPunchColumn, kPunchWall, kPunchShortLimbGroup}, column);
    if (s != nullptr) {
      KeepLeastStored(s->m_SecCornerPile, &CDaisSect::SecCornerPile::Nl, corner, hasCorner);
      KeepLeastStored(s->m_SecTriBottom, &CDaisSect::SecTri::Nl, corner, hasCorner);
      KeepLeastStored(s->m_SecTriTop, &CDaisSect::SecTri::Nl, corner, hasCorner);
    }
    if (!hasCorner && !twoPile) hasCorner = RerunCapBodies(m, index, {kPunchPile}, corner);
    CapPunchCells(book, row, 1, hasColumn ? &column : nullptr, L"不会形成柱(墙)冲切破坏模式");
    CapPunchCells(book, row, 4, hasCorner ? &corner : nullptr, L"不会形成角桩冲切破坏模式");
    ReviewVerdictCell(book, row, 7, !(hasColumn && column.ratio < 0.995) && !(hasCorner && corner.ratio < 0.995));
  }
  ReviewNotes(book, {L"注：1、Fl为控制组合的柱(墙)冲切力，括号内数字为组合号。\n", L"    2、Nl为控制组合的桩冲切力，括号内数字为组合号。\n"});
}

// The waterproof-slab verdict of a failing body: the section must grow when even stirrups cannot make up
// the shortfall (R/S below 0.7/1.2), else the stirrup area it needs (GB 50010-2010 6.5.3).
void ReviewSlabPunchVerdict(CalcBookXml& book, int row, int column, const ReviewPunchResult& r) {
  if (r.ratio >= 0.995) {
    ReviewCell(book, row, column, L"满足");
    return;
  }
  if (r.asv > 1e-6 && (r.ratio < 0.58333333 || r.asv >= 99998.0f)) {
    ReviewFailingCell(book, row, column, L"不满足\n需调整截面尺寸");
  } else if (r.asv > 1e-6) {
    CString text;
    text.Format(L"不满足\n需配箍筋Asv=%.0f", r.asv);
    ReviewStyledCell(book, row, column, text.GetString(), 4626167);
  } else {
    ReviewFailingCell(book, row, column, L"不满足\n");
  }
}

namespace {

// Label of a punching body by the first member of its kind's list; none for wall groups.
bool PunchBodyLabel(const CPunchMember& b, CString& label) {
  const auto first = [](const CIntArray& a) { return a.GetSize() > 0 ? a[0] + 1 : 0; };
  switch (b.m_nKind) {
    case kPunchColumn: label.Format(L"Z-%d", first(b.m_aColumn)); return true;
    case kPunchColumnPier: label.Format(L"ZD-%d", first(b.m_aColumn)); return true;
    case kPunchWall: label.Format(L"W-%d", first(b.m_aWall)); return true;
    case kPunchPile: label.Format(L"ZH-%d", first(b.m_aPile)); return true;
    case kPunchDuji: label.Format(L"DJ-%d", first(b.m_aDuji)); return true;
    case kPunchDais: label.Format(L"CT-%d", first(b.m_aDais)); return true;
    case kPunchThickArea: label.Format(L"JHQ-%d", first(b.m_aRaft)); return true;
    default: return false;
  }
}

bool IsRaftOfKind(const CBaseModel& m, int index, int kind) {
  return index >= 0 && index <= 9999 && index < m.m_aRaft.GetSize() && m.m_aRaft[index] != nullptr &&
         m.m_aRaft[index]->nMainRaftId == kind;
}

bool HasRaftOfKind(const CBaseModel& m, int kind) {
  for (INT_PTR i = 0; i < m.m_aRaft.GetSize(); ++i)
    if (IsRaftOfKind(m, static_cast<int>(i), kind)) return true;
  return false;
}

// One table of bodies checked again: rows for the bodies that yield a record, left over rows stay empty.
void BodyPunchTable(CalcBookXml& book, const wchar_t* caption, const std::vector<CPunchMember*>& bodies, bool slab) {
  ReviewTableFrame(book, caption, std::vector<double>(5, 1.0), static_cast<int>(bodies.size()) + 1,
                   {L"冲切体\n编号", L"Fl\n(kN)", L"h0\n(mm)", L"R/S", L"结论"});
  int row = 1;
  for (CPunchMember* b : bodies) {
    CString label;
    if (!PunchBodyLabel(*b, label)) continue;
    InitPunchWorkspace();
    ReviewPunchResult r;
    if (!ReviewRerunPunch(*b, r)) continue;
    ReviewCell(book, row, 0, label.GetString());
    ReviewCell(book, row, 1, ReviewForce(L"%.0f(%d)", r.force, r.comb));
    ReviewCell(book, row, 2, ReviewFmt(L"%.0f", r.h0));
    if (!slab) {
      ReviewRatioAndVerdict(book, row, 3, r.ratio);
    } else {
      if (r.ratio < 0.995) ReviewFailingCell(book, row, 3, ReviewFmt(L"%.2f", r.ratio));
      else ReviewCell(book, row, 3, ReviewFmt(L"%.2f", r.ratio));
      ReviewSlabPunchVerdict(book, row, 4, r);
    }
    ++row;
  }
}

const wchar_t* const kBodyNotes =
    L"注：1、Fl为控制组合的压力设计值，括号内数字为组合号；\n"
    L"    2、Z-*表示柱，W-*表示墙，ZH-*表示桩，ZD-*表示柱墩，DJ-*表示独基，CT-*表示承台，JHQ-*表示加厚区。";

}  // namespace

void WriteReviewRaftPunchTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  const CBaseModel& m = *g_pCurModel;
  bool bodies = false;
  for (const CPunchMember* b : m.m_aPunchMember) bodies = bodies || (b != nullptr && IsRaftOfKind(m, b->m_nBearId, kMainRaft));
  if (!HasRaftOfKind(m, kMainRaft)) {
    AddXmlParagraph(book, L"本工程没有筏板！\n");
    return;
  }
  if (!bodies) {
    AddXmlParagraph(book, L"本工程的筏板上没有冲切体！\n");
    return;
  }
  for (INT_PTR i = 0; i < m.m_aRaft.GetSize(); ++i) {
    if (!IsRaftOfKind(m, static_cast<int>(i), kMainRaft)) continue;
    std::vector<CPunchMember*> own;
    for (CPunchMember* b : m.m_aPunchMember)
      if (b != nullptr && b->m_nBearId == i && b->m_bFsb == 0) own.push_back(b);
    CString caption;
    caption.Format(L"筏板%d冲切验算结果", m.m_aRaft[i]->m_nIndex + 1);
    BodyPunchTable(book, caption.GetString(), own, false);
    AddXmlParagraph(book, kBodyNotes);
  }
}

void WriteReviewFsbPunchTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  const CBaseModel& m = *g_pCurModel;
  if (!HasRaftOfKind(m, kWaterproofSlab)) {
    AddXmlParagraph(book, L"本工程没有防水板！\n");
    return;
  }
  std::vector<CPunchMember*> bodies;
  for (CPunchMember* b : m.m_aPunchMember)
    if (b != nullptr && b->m_bFsb != 0 && IsRaftOfKind(m, b->m_nBearId, kWaterproofSlab)) bodies.push_back(b);
  if (bodies.empty()) {
    AddXmlParagraph(book, L"本工程没有防水板冲切体！\n");
    return;
  }
  BodyPunchTable(book, L"防水板冲切验算结果", bodies, true);
  AddXmlParagraph(book, (std::wstring(kBodyNotes) + L"\n    3、Asv:配置在同一截面内箍筋各肢的全部截面面积(mm*mm)").c_str());
}
