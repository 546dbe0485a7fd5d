// Raft tables of the design-review report: the centroid check (the eccentricity of the quasi-permanent load
// against the centroid of the base, compared with 0.1·W/A, GB 50007-2011 8.4.2), the punching of the bodies
// on each raft (GB 50007-2011 8.4.7) and the settlement of rafts without piles (GB 50007-2011 5.3.5).
#include <tinyxml.h>

#include <memory>
#include <string>
#include <vector>

#include "classlib/CString.h"
#include "members/pile/CSoilModel.h"
#include "members/punch/CPunchMember.h"
#include "members/raft/CRaft.h"
#include "model/PlanQueries.h"
#include "model/ScratchPools.h"
#include "reports/raft/RaftSheetRows.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CZivPoly.h"
#include "resultdb/JcSQLiteSections.h"
#include "review/ReviewCheckTables.h"
#include "review/ReviewTables.h"

namespace {

std::wstring Fmt(const wchar_t* format, double v) {
  CString s;
  s.Format(format, v);
  return s.GetString();
}
std::wstring Point(const gePoint2d& p) {
  CString s;
  s.Format(L"(%.0f,%.0f)", p.x, p.y);
  return s.GetString();
}

// A message over columns 1 to 10 of the row.
void MessageRow(CalcBookXml& book, int row, const wchar_t* text) {
  ReviewCell(book, row, 1, text);
  XmlTableReader reader;
  InitXmlTableReader(reader, book.table, &book);
  SetXmlTableCell(reader, reader.rows[static_cast<std::size_t>(row)], 1, 10, -1);
  DestroyTwoVectorRecord(reader);
}

void Failing(CalcBookXml& book, int row, int column, const std::wstring& text) {
  XmlRunAttr failing;
  failing.align = 1;
  failing.color = 255;
  failing.bold = 1;
  SetXmlTableCellText(book, row, column, text.c_str(), &failing);
}

}  // namespace

void WriteReviewRaftCenterTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  const CRaftArray& rafts = g_pCurModel->m_aRaft;
  std::vector<INT_PTR> mains;
  for (INT_PTR i = 0; i < rafts.GetSize(); ++i)
    if (rafts[i] != nullptr && rafts[i]->nMainRaftId == kMainRaft) mains.push_back(i);
  if (mains.empty()) {
    AddXmlParagraph(book, L"本工程没有筏板！\n");
    return;
  }
  ReviewTableFrame(book, L"筏板重心校核", std::vector<double>(11, 1.0), static_cast<int>(mains.size()) + 1,
                   {L"筏板\n编号", L"Fz\n(kN)", L"Mx\n(kN*m)", L"My\n(kN*m)", L"e\n(m)", L"W\n(m*m*m)", L"A\n(m*m)",
                    L"e/(0.1*W/A)", L"(Xc,Yc)\n(mm)", L"(XL,YL)\n(mm)", L"验算结果"});
  const int comb = g_nQuasiComb;
  int row = 1;
  for (INT_PTR i : mains) {
    const CRaft& raft = *rafts[i];
    CString number;
    number.Format(L"%d", raft.m_nIndex + 1);
    ReviewCell(book, row, 0, number.GetString());
    const CZivPoly* poly = raft.GetZivPolyPtr();
    if (poly == nullptr) {
      MessageRow(book, row++, L"未取得筏板边界对应的多边形");
      continue;
    }
    // Without exactly one quasi-permanent combination there is no load to check.
    if (comb < 0 || comb >= g_pCurModel->m_aLoadComb.GetSize()) {
      MessageRow(book, row++, L"荷载组合读取错误");
      continue;
    }
    double fz = 0, mx = 0, my = 0, modulus = 0, area = 0;
    gePoint2d load, centroid;
    poly->GetLoadResultant(comb, 1, fz, mx, my, load);
    poly->GetPlateCentroid(centroid);
    poly->CalcuSectionModulus(load.x - centroid.x, load.y - centroid.y, modulus, area);
    // The result database's figures of the same check.
    const jcdb::CenterRow c = jcdb::CenterRowOf(fz, mx, my, load, centroid, modulus, area);
    ReviewCell(book, row, 1, Fmt(L"%.0f", c.fz));
    ReviewCell(book, row, 2, Fmt(L"%.0f", c.mx));
    ReviewCell(book, row, 3, Fmt(L"%.0f", c.my));
    ReviewCell(book, row, 4, Fmt(L"%.2f", c.e));
    ReviewCell(book, row, 5, Fmt(L"%.2f", c.w));
    ReviewCell(book, row, 6, Fmt(L"%.2f", c.a));
    ReviewCell(book, row, 7, Fmt(L"%.2f", c.ratio));
    ReviewCell(book, row, 8, Point(centroid));
    ReviewCell(book, row, 9, Point(load));
    // A base without section modulus has no finite ratio and fails.
    if (c.w > 0.0 && c.ratio <= 1.0) {
      ReviewCell(book, row, 10, L"满足");
    } else {
      XmlRunAttr failing;
      failing.align = 1;
      failing.color = 255;
      failing.bold = 1;
      SetXmlTableCellText(book, row, 10, L"不满足", &failing);
    }
    ++row;
  }
  AddXmlParagraph(book,
                  L"注：1、筏板重心校核时，程序将所有的筏板看做无桩筏板进行验算;\n"
                  L"    2、Fz：准永久值组合下的竖向总荷载，Mx,My：总弯矩，e：偏心距，W：与偏心距方向一致的基础底面边缘抵抗矩，"
                  L"A：基础底面面积，(Xc,Yc)：筏板形心坐标，(XL,YL)：荷载中心坐标。\n");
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

bool IsMainRaft(const CBaseModel& m, int index) {
  return index >= 0 && index <= 9999 && index < m.m_aRaft.GetSize() && m.m_aRaft[index] != nullptr &&
         m.m_aRaft[index]->nMainRaftId == kMainRaft;
}

}  // namespace

void WriteReviewRaftPunchTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  const CBaseModel& m = *g_pCurModel;
  bool rafts = false, bodies = false;
  for (INT_PTR i = 0; i < m.m_aRaft.GetSize(); ++i) rafts = rafts || IsMainRaft(m, static_cast<int>(i));
  for (const CPunchMember* b : m.m_aPunchMember) bodies = bodies || (b != nullptr && IsMainRaft(m, b->m_nBearId));
  if (!rafts) {
    AddXmlParagraph(book, L"本工程没有筏板！\n");
    return;
  }
  if (!bodies) {
    AddXmlParagraph(book, L"本工程的筏板上没有冲切体！\n");
    return;
  }
  for (INT_PTR i = 0; i < m.m_aRaft.GetSize(); ++i) {
    if (!IsMainRaft(m, static_cast<int>(i))) continue;
    std::vector<CPunchMember*> own;
    for (CPunchMember* b : m.m_aPunchMember)
      if (b != nullptr && b->m_nBearId == i && b->m_bFsb == 0) own.push_back(b);
    CString caption;
    caption.Format(L"筏板%d冲切验算结果", m.m_aRaft[i]->m_nIndex + 1);
    ReviewTableFrame(book, caption.GetString(), std::vector<double>(5, 1.0), static_cast<int>(own.size()) + 1,
                     {L"冲切体\n编号", L"Fl\n(kN)", L"h0\n(mm)", L"R/S", L"结论"});
    int row = 1;
    for (CPunchMember* b : own) {
      CString label;
      if (!PunchBodyLabel(*b, label)) continue;
      InitPunchWorkspace();
      ResetRaftPunchScratch();
      b->CalcuPunch(-1.0);
      const int k = FindMinPunchRatio(g_PunchWorkspace);
      if (k < 0) continue;
      const PunchSectRec& r = g_PunchWorkspace.pSectRec[k];
      CString force;
      force.Format(L"%.0f(%d)", r.dFl, r.nComb + 1);
      ReviewCell(book, row, 0, label.GetString());
      ReviewCell(book, row, 1, force.GetString());
      ReviewCell(book, row, 2, Fmt(L"%.0f", g_PunchWorkspace.dH0));
      if (r.dRatio < 0.995) {
        Failing(book, row, 3, Fmt(L"%.2f", r.dRatio));
        Failing(book, row, 4, L"不满足");
      } else {
        ReviewCell(book, row, 3, Fmt(L"%.2f", r.dRatio));
        ReviewCell(book, row, 4, L"满足");
      }
      ++row;
    }
    AddXmlParagraph(book, L"注：1、Fl为控制组合的压力设计值，括号内数字为组合号；\n"
                          L"    2、Z-*表示柱，W-*表示墙，ZH-*表示桩，ZD-*表示柱墩，DJ-*表示独基，CT-*表示承台，JHQ-*表示加厚区。");
  }
}

void WriteReviewRaftSettleTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  const CBaseModel& m = *g_pCurModel;
  std::vector<const CRaft*> rafts;
  for (const CRaft* r : m.m_aRaft)
    if (r != nullptr && r->nMainRaftId == kMainRaft && r->GetPileNum(1) == 0) rafts.push_back(r);
  if (rafts.empty()) {
    AddXmlParagraph(book, L"本工程没有无桩筏板！\n");
    return;
  }
  ReviewTableFrame(book, L"筏板沉降计算", std::vector<double>(11, 1.0), static_cast<int>(rafts.size()) + 1,
                   {L"筏板\n编号", L"∑(F+G)\n(kN)", L"AREA\n(m*m)", L"Pc\n(kPa)", L"P0\n(kPa)", L"ψ", L"ψe", L"E'\n(Mpa)",
                    L"Zn\n(m)", L"∑s\n(mm)", L"s\n(mm)"});
  const int quasi = g_nQuasiComb;
  int row = 1;
  for (const CRaft* r : rafts) {
    CString number;
    number.Format(L"%d", r->m_nIndex + 1);
    ReviewCell(book, row, 0, number.GetString());
    const CZivPoly* poly = r->GetZivPolyPtr();
    if (poly == nullptr) {
      MessageRow(book, row++, L"未取得筏板边界对应的多边形");
      continue;
    }
    auto rec = std::make_unique<RaftSettleResult>();
    r->CalcuSettle(*rec);
    if (quasi < 0 || quasi >= m.m_aLoadComb.GetSize()) {
      MessageRow(book, row++, L"荷载组合读取错误");
      continue;
    }
    // The result database's figures of the same settlement.
    ReviewCell(book, row, 1, Fmt(L"%.1f", poly->GetQuasiLoad()));
    ReviewCell(book, row, 2, Fmt(L"%.1f", r->GetBaseArea()));
    ReviewCell(book, row, 3, Fmt(L"%.1f", CalcuSoilOverburden(r->dBotElevat, &r->m_pt)));
    ReviewCell(book, row, 4, Fmt(L"%.1f", r->GetSettleP0()));
    ReviewCell(book, row, 5, Fmt(L"%.3f", rec->psi));
    ReviewCell(book, row, 6, r->IsNoPileSettle() != 0 ? std::wstring(L"-") : Fmt(L"%.3f", rec->psiE));
    ReviewCell(book, row, 7, Fmt(L"%.2f", rec->EsBar));
    ReviewCell(book, row, 8, Fmt(L"%.2f", rec->Zn));
    ReviewCell(book, row, 9, Fmt(L"%.2f", rec->sumS));
    ReviewCell(book, row, 10, Fmt(L"%.2f", rec->s));
    ++row;
  }
  AddXmlParagraph(book, L"注：1、∑(F+G)：总荷载；AREA：筏板底面积；Pc：基底上土自重压力；P0基底附加压力；ψ：沉降经验系数；"
                        L"ψe：桩基等效沉降系数；E'：压缩模量当量；Zn：压缩深度；∑s：分层压缩量之和；s：地基最终变形量；\n"
                        L"    2、若考虑回弹，低级最终变形量还应叠加回弹再压缩变形量");
}

void WriteReviewSettleTables(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  if (g_pSoilModel == nullptr || g_pSoilModel->m_nMode == kSoilNone) {
    XmlRunAttr header;
    header.align = 1;
    header.bold = 1;
    AddXmlParagraph(book, L"未输入地质资料，不记录沉降！\n", nullptr, &header);
    return;
  }
  const CBaseModel& m = *g_pCurModel;
  if (m.m_aDuji.GetSize() == 0) AddXmlParagraph(book, L"本工程没有独立基础！\n");
  if (m.m_aTiaoji.GetSize() == 0) AddXmlParagraph(book, L"本工程没有条形基础！\n");
  if (m.m_aDiliang.GetSize() == 0) AddXmlParagraph(book, L"本工程没有地基梁！\n");
  WriteReviewRaftSettleTable(book);
}
