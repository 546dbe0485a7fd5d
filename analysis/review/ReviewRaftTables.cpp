// Raft tables of the design-review report: the centroid check (the eccentricity of the quasi-permanent load
// against the centroid of the base, compared with 0.1·W/A, GB 50007-2011 8.4.2) and the anti-floating
// stability of the regions under the edition's own form (codes/AntiFloatCheck.h).
#include <tinyxml.h>

#include <memory>
#include <string>
#include <vector>

#include "classlib/CString.h"
#include "fea/CFsbModel.h"
#include "members/pile/CSoilModel.h"
#include "members/raft/CRaft.h"
#include "model/PlanQueries.h"
#include "loads/RegionLoads.h"
#include "model/ScratchPools.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CZivPoly.h"
#include "resultdb/JcSQLiteSections.h"
#include "review/ReviewCells.h"
#include "review/ReviewCheckTables.h"
#include "review/ReviewTables.h"

namespace {

std::wstring Point(const gePoint2d& p) {
  CString s;
  s.Format(L"(%.0f,%.0f)", p.x, p.y);
  return s.GetString();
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
    const CZivPoly* poly = raft.GetZivPolyPtr(*g_pCurModel, g_pFsbModel);
    if (poly == nullptr) {
      ReviewMessageRow(book, row++, 1, 10, L"未取得筏板边界对应的多边形");
      continue;
    }
    // Without exactly one quasi-permanent combination there is no load to check.
    if (comb < 0 || comb >= g_pCurModel->m_aLoadComb.GetSize()) {
      ReviewMessageRow(book, row++, 1, 10, L"荷载组合读取错误");
      continue;
    }
    double fz = 0, mx = 0, my = 0, modulus = 0, area = 0;
    gePoint2d load, centroid;
    poly->GetLoadResultant(comb, 1, fz, mx, my, load);
    poly->GetPlateCentroid(centroid);
    poly->CalcuSectionModulus(*g_pCurModel, load.x - centroid.x, load.y - centroid.y, modulus, area);
    // The result database's figures of the same check.
    const jcdb::CenterRow c = jcdb::CenterRowOf(fz, mx, my, load, centroid, modulus, area);
    ReviewCell(book, row, 1, ReviewFmt(L"%.0f", c.fz));
    ReviewCell(book, row, 2, ReviewFmt(L"%.0f", c.mx));
    ReviewCell(book, row, 3, ReviewFmt(L"%.0f", c.my));
    ReviewCell(book, row, 4, ReviewFmt(L"%.2f", c.e));
    ReviewCell(book, row, 5, ReviewFmt(L"%.2f", c.w));
    ReviewCell(book, row, 6, ReviewFmt(L"%.2f", c.a));
    ReviewCell(book, row, 7, ReviewFmt(L"%.2f", c.ratio));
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

struct FloatRegion {
  const CZivPoly* poly;
  bool fsb;
  double gk = 0, nwk = 0, pfk = 0;
};

// "Raft-1,Raft-3" or "Fsb-2" of the rafts in the region, "-" for none.
std::wstring RaftsInside(const FloatRegion& r) {
  std::vector<CRaft*> inside;
  r.poly->GetRaftsInside(*g_pCurModel, inside, r.fsb ? 1 : 0);
  std::wstring text;
  for (const CRaft* raft : inside) {
    if ((raft->nMainRaftId == kWaterproofSlab) != r.fsb) continue;
    CString one;
    one.Format(r.fsb ? L"Fsb-%d" : L"Raft-%d", raft->m_nIndex + 1);
    if (!text.empty()) text += L",";
    text += one.GetString();
  }
  return text.empty() ? L"-" : text;
}

std::wstring FloatRatio(const jcdb::KangfuRow& k) { return k.ratio < 0.0 ? std::wstring(L"-") : ReviewFmt(L"%.2f", k.ratio); }

}  // namespace

void WriteReviewAntiFloatTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  std::vector<FloatRegion> regions;
  for (const CZivPoly* p : g_pCurModel->m_aZivPoly) regions.push_back({p, false});
  if (g_pFsbModel != nullptr)
    for (const CZivPoly* p : g_pFsbModel->m_aZivPoly) regions.push_back({p, true});
  if (regions.empty()) return;
  // The regions and sums of the result database's anti-floating table.
  std::vector<FloatRegion> taken;
  double pileTotal = 0.0;
  for (FloatRegion& r : regions) {
    if (r.poly == nullptr || r.poly->m_bExclude != 0) continue;
    if (!jcdb::KangfuRegionTaken(r.poly->m_dArea, r.poly->GetRegionKind(), r.fsb, regions.size())) continue;
    r.gk = SumZivPolyDeadLoad(*g_pCurModel, r.poly);
    r.nwk = SumZivPolyBuoyancy(*g_pCurModel, g_pFsbModel, r.poly);
    r.pfk = SumZivPolyPileValue(*g_pCurModel, r.poly);
    pileTotal += r.pfk;
    taken.push_back(r);
  }
  if (taken.empty()) {
    AddXmlParagraph(book, L"本工程没有筏板和防水板！\n");
    return;
  }
  const auto zone = [](int ids[2], bool fsb) {
    CString s;
    s.Format(fsb ? L"FsbZone-%d" : L"RaftZone-%d", ++ids[fsb ? 1 : 0]);
    return std::wstring(s.GetString());
  };
  const int edition = g_pCurModel->m_nCodeType;
  const bool upl = edition == 1;  // EN 1997-1 UPL: design actions
  ReviewTableFrame(book, L"抗浮稳定性验算", std::vector<double>(7, 1.0), static_cast<int>(taken.size()) + 1,
                   {L"区域\n编号", L"所含板块\n编号", L"总面积\n(m*m)", L"Gk\n(kN)", L"Nw,k\n(kN)",
                    upl ? L"Gstb;d\n/Gdst;d" : L"Gk/Nw,k", L"验算结果"});
  int ids[2] = {0, 0}, row = 1;
  for (const FloatRegion& r : taken) {
    const jcdb::KangfuRow k = jcdb::KangfuRowOf(edition, r.gk, r.nwk, 0.0, false);
    ReviewCell(book, row, 0, zone(ids, r.fsb));
    ReviewCell(book, row, 1, RaftsInside(r));
    ReviewCell(book, row, 2, ReviewFmt(L"%.0f", r.poly->m_dArea * 1e-6));
    ReviewCell(book, row, 3, ReviewFmt(L"%.0f", r.gk));
    ReviewCell(book, row, 4, ReviewFmt(L"%.0f", r.nwk));
    ReviewCell(book, row, 5, FloatRatio(k));
    if (k.ok) ReviewCell(book, row, 6, L"满足");
    else ReviewFailingCell(book, row, 6, L"不满足!");
    ++row;
  }
  if (pileTotal > 100.0) {
    int rows = 0;
    for (const FloatRegion& r : taken) rows += r.pfk >= 100.0 ? 1 : 0;
    ReviewTableFrame(book, L"考虑桩抗拔承载力的整体抗浮验算", std::vector<double>(9, 1.0), rows + 1,
                     {L"区域\n编号", L"所含板块\n编号", L"抗拔桩数目", L"总面积\n(m*m)", L"Gk\n(kN)", L"PFk\n(kN)",
                      L"Nw,k\n(kN)", upl ? L"(Gstb;d+Rd)\n/Gdst;d" : L"(Gk+PFk)\n/Nw,k", L"验算结果"});
    int pileIds[2] = {0, 0};
    row = 1;
    for (const FloatRegion& r : taken) {
      if (!(r.pfk >= 100.0)) continue;
      const jcdb::KangfuRow k = jcdb::KangfuRowOf(edition, r.gk, r.nwk, r.pfk, true);
      ReviewCell(book, row, 0, zone(pileIds, r.fsb));
      ReviewCell(book, row, 1, RaftsInside(r));
      CString piles;
      piles.Format(L"%d", r.poly->CountStiffPiles(*g_pCurModel));
      ReviewCell(book, row, 2, piles.GetString());
      ReviewCell(book, row, 3, ReviewFmt(L"%.0f", r.poly->m_dArea * 1e-6));
      ReviewCell(book, row, 4, ReviewFmt(L"%.0f", r.gk));
      ReviewCell(book, row, 5, ReviewFmt(L"%.0f", r.pfk));
      ReviewCell(book, row, 6, ReviewFmt(L"%.0f", r.nwk));
      ReviewCell(book, row, 7, FloatRatio(k));
      if (k.ok) ReviewCell(book, row, 8, L"满足");
      else ReviewFailingCell(book, row, 8, L"不满足");
      ++row;
    }
  }
  const wchar_t* clause =
      upl ? L"注：1、整体抗浮验算依据EN 1997-1第2.4.7.4条(UPL)：Gdst;d <= Gstb;d + Rd；\n"
          : edition == 2 ? L"注：1、整体抗浮验算依据EM1110-2-2100第3.8条；\n"
                         : L"注：1、整体抗浮验算依据《建筑地基基础设计规范》GB50007-2011第5.4.3条；\n";
  const wchar_t* factor =
      upl ? L"    4、表A.15取γG,dst=1.0、γG,stb=0.9，表A.16取桩(锚杆)抗拔分项系数γs;t=1.4："
            L"Gdst;d=γG,dst·Nw,k，Gstb;d+Rd=γG,stb·Gk+PFk/γs;t；\n"
          : edition == 2 ? L"    4、抗浮稳定安全系数取1.3；\n" : L"    4、抗浮稳定安全系数取1.05；\n";
  const std::wstring notes = std::wstring(clause) +
                            L"    2、桩抗拔承载力之和只计入了抗拔刚度大于100的桩的抗拔承载力特征值；\n"
                            L"    3、因桩不能全部充分发挥其抗拔承载力，考虑桩抗拔承载力的整体抗浮验算结果仅供参考，应以【地基土 / "
                            L"桩承载力验算】【抗拔承载力】的局部抗浮验算结果为准；\n" +
                            factor +
                            L"    5、RaftZone-*表示筏板区域，FsbZone-*表示防水板区域，Raft-*表示区域所含筏板编号，Fsb-*表示区域所含防水板编号；\n"
                            L"    6、Gk：自重及压重之和，PFk：桩抗拔承载力之和，Nw,k：浮力作用值。\n";
  AddXmlParagraph(book, notes.c_str());
}
