// Local-compression tables of the design-review report (GB 50010-2010 6.6.1): pile caps from their stored
// records, columns on foundation beams and the members on each raft checked again in the shared workspace.
#include <tinyxml.h>

#include <string>
#include <vector>

#include "classlib/CString.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "model/CPunchMember.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/ScratchPools.h"
#include "resultdb/JcSQLiteSections.h"
#include "review/ReviewCells.h"
#include "review/ReviewCheckTables.h"
#include "review/ReviewTables.h"
#include "review/CurPunchInput.h"

namespace {

// Force "%.0f(%d)" of the workspace's governing combination, its R/S and the verdict.
void WorkspaceCells(CalcBookXml& book, int row, int column) {
  const CCompressWorkspace& w = g_CompressWorkspace;
  ReviewCell(book, row, column, ReviewForce(L"%.0f(%d)", w.dGovFl, w.nGovComb));
  ReviewCompressVerdict(book, row, column + 1, w.dRatio);
}

// The workspace and the pools each check reads, allocated when missing and cleared.
void PrepareCompress(bool centroid) {
  InitCompressWorkspace();
  InitOffsetPool(), InitEdgeOffsetPool(), InitSectionCutPool(), InitVertexPool();
  if (centroid) InitCentroidPool();
  ResetCompressWorkspace();
  ResetOffsetPool(), ResetEdgeOffsetPool(), ResetSectionCutPool(), ResetVertexPool();
  if (centroid) ResetCentroidPool();
}

int FirstOf(const CIntArray& a) { return a.GetSize() > 0 ? a[0] + 1 : 0; }

}  // namespace

void WriteReviewDaisCompressTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  const CBaseModel& m = *g_pCurModel;
  if (m.m_aDais.GetSize() == 0) {
    AddXmlParagraph(book, L"本工程没有承台！\n");
    return;
  }
  ReviewTableFrame(book, L"承台局部受压验算结果", std::vector<double>(4, 1.0), static_cast<int>(m.m_aDais.GetSize()) + 1,
                   {L"承台\n编号", L"Nl\n(kN)", L"R/S", L"结论"});
  for (INT_PTR i = 0; i < m.m_aDais.GetSize(); ++i) {
    const CDais* cap = m.m_aDais[i];
    if (cap == nullptr) continue;
    const int row = static_cast<int>(i) + 1;
    ReviewCell(book, row, 0, ReviewNumber(cap->m_nIndex));
    CDaisSect scratch;
    const CDaisSect* s = jcdb::CapSectOfRun(m.m_nCodeType, *cap, scratch);
    // The loaded member of least R/S, the first of equal ones.
    const CDaisSect::SecN* least = nullptr;
    for (INT_PTR k = 0; s != nullptr && k < s->m_SecN.GetSize(); ++k)
      if (least == nullptr || s->m_SecN[k].RS < least->RS) least = &s->m_SecN[k];
    if (least == nullptr) {
      ReviewTextRow(book, row, 1, 3, L"没有局部受压面");
      continue;
    }
    ReviewCell(book, row, 1, ReviewForce(L"%.0f(%d)", least->Nl, least->comb));
    ReviewCompressVerdict(book, row, 2, least->RS);
  }
  AddXmlParagraph(book, L"注：1、Nl为控制组合的压力设计值，括号内数字为组合号。\n");
}

void WriteReviewDiliangCompressTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  const CBaseModel& m = *g_pCurModel;
  // A column on two beams gives a row under each.
  std::vector<std::pair<int, CCompressMember*>> rows;
  for (INT_PTR i = 0; i < m.m_aDiliang.GetSize(); ++i)
    for (CCompressMember* c : m.m_aCompressMember)
      if (c != nullptr && c->IsOnDiliang(*g_pCurModel, static_cast<int>(i)) != 0)
        rows.emplace_back(static_cast<int>(i), c);
  if (rows.empty()) {
    AddXmlParagraph(book, L"本工程没有需要验算局部受压的地基梁！\n");
    return;
  }
  ReviewTableFrame(book, L"地基梁局部受压验算结果", std::vector<double>(5, 1.0), static_cast<int>(rows.size()) + 1,
                   {L"地基梁\n编号", L"柱\n编号", L"Fl\n(kN)", L"R/S", L"结论"});
  int row = 1;
  for (const auto& [beam, c] : rows) {
    PrepareCompress(true);
    ReviewCell(book, row, 0, ReviewNumber(beam));
    c->CalcuCompress(CurCompressInput());
    CString label;
    label.Format(L"Z-%d", FirstOf(c->m_aColumn));
    ReviewCell(book, row, 1, label.GetString());
    WorkspaceCells(book, row, 2);
    ++row;
  }
  AddXmlParagraph(book, L"注：1、Fl为控制组合的压力设计值，括号内数字为组合号。\n");
}

void WriteReviewRaftCompressTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  const CBaseModel& m = *g_pCurModel;
  const auto mainRaft = [&m](int i) { return m.m_aRaft[i] != nullptr && m.m_aRaft[i]->nMainRaftId == kMainRaft; };
  // A member names a raft record by its first bearing id 0 … 9999 (a sub-region names its own record).
  const auto on = [&m](const CCompressMember& c) {
    const unsigned id = static_cast<unsigned>(c.m_nBearId);
    return id <= 9999u && id < static_cast<unsigned>(m.m_aRaft.GetSize()) ? static_cast<int>(id) : -1;
  };
  bool rafts = false, members = false;
  for (INT_PTR i = 0; i < m.m_aRaft.GetSize(); ++i) rafts = rafts || mainRaft(static_cast<int>(i));
  for (const CCompressMember* c : m.m_aCompressMember)
    if (c != nullptr && on(*c) >= 0 && mainRaft(on(*c))) members = true;
  if (!rafts) {
    AddXmlParagraph(book, L"本工程没有筏板！\n");
    return;
  }
  if (!members) {
    AddXmlParagraph(book, L"本工程没有需要验算局部受压的筏板！\n");
    return;
  }
  for (INT_PTR i = 0; i < m.m_aRaft.GetSize(); ++i) {
    if (!mainRaft(static_cast<int>(i))) continue;
    const CRaft& raft = *m.m_aRaft[i];
    std::vector<CCompressMember*> own;
    for (CCompressMember* c : m.m_aCompressMember)
      if (c != nullptr && on(*c) == i) own.push_back(c);
    CString caption;
    caption.Format(L"筏板%d局部受压验算结果", raft.m_nIndex + 1);
    ReviewTableFrame(book, caption.GetString(), std::vector<double>(5, 1.0), static_cast<int>(own.size()) + 1,
                     {L"筏板\n编号", L"柱/墙/桩\n编号", L"Fl\n(kN)", L"R/S", L"结论"});
    int row = 1;
    for (CCompressMember* c : own) {
      PrepareCompress(false);
      c->CalcuCompress(CurCompressInput());
      ReviewCell(book, row, 0, ReviewNumber(raft.m_nIndex));
      CString label;
      if (c->m_nKind == kCompressWall) label.Format(L"W-%d", FirstOf(c->m_aWall));
      else if (c->m_nKind == kCompressPile) label.Format(L"ZH-%d", FirstOf(c->m_aPile));
      else label.Format(L"Z-%d", FirstOf(c->m_aColumn));
      ReviewCell(book, row, 1, label.GetString());
      WorkspaceCells(book, row, 2);
      ++row;
    }
    AddXmlParagraph(book, L"注：1、Fl为控制组合的压力设计值，括号内数字为组合号；\n    2、Z-*表示柱，W-*表示墙，ZH-*表示桩。");
  }
}
