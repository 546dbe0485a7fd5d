// Settlement tables of the design-review report: every member's layer-wise settlement worked out again at
// report time (GB 50007-2011 5.3.5; piles and caps JGJ 94-2008 5.5.6, 5.5.14), through one settlement model
// per table, with the same figures as the settlement tables of the result database.
#include <tinyxml.h>

#include <memory>
#include <string>
#include <vector>

#include "members/pile/CSoilData.h"
#include "model/CurCalPara.h"
#include "classlib/CString.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "codes/AlgCode_5_5_9.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CjBuilders.h"
#include "members/pile/CjModel.h"
#include "members/raft/CRaft.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CZivPoly.h"
#include "model/PlanQueries.h"
#include "resultdb/JcSQLiteSections.h"
#include "review/ReviewCells.h"
#include "review/ReviewCheckTables.h"
#include "review/ReviewTables.h"
#include "review/CjRunScope.h"
#include "stages/CurrentRun.h"

namespace {

bool NoGeology() { return g_pSoilModel == nullptr || g_pSoilModel->m_nMode == kSoilNone; }

void NoGeologyParagraph(CalcBookXml& book) {
  XmlRunAttr header;
  header.align = 1;
  header.bold = 1;
  AddXmlParagraph(book, L"未输入地质资料，不记录沉降！\n", nullptr, &header);
}

bool HasQuasiComb() { return g_nQuasiComb >= 0 && g_nQuasiComb < g_pCurModel->m_aLoadComb.GetSize(); }

// ψ, E', Zn, ∑s, s from column first on.
void SettleColumns(CalcBookXml& book, int row, int first, const jcdb::SettleRow& v) {
  ReviewCell(book, row, first, ReviewFmt(L"%.3f", v.psi));
  ReviewCell(book, row, first + 1, ReviewFmt(L"%.2f", v.es));
  ReviewCell(book, row, first + 2, ReviewFmt(L"%.2f", v.zn));
  ReviewCell(book, row, first + 3, ReviewFmt(L"%.2f", v.sumS));
  ReviewCell(book, row, first + 4, ReviewFmt(L"%.2f", v.s));
}

// ∑(F+G), AREA, Pc, P0 from column 1 on.
void LoadColumns(CalcBookXml& book, int row, const jcdb::SettleRow& v) {
  ReviewCell(book, row, 1, ReviewFmt(L"%.1f", v.totalFG));
  ReviewCell(book, row, 2, ReviewFmt(L"%.1f", v.area));
  ReviewCell(book, row, 3, ReviewFmt(L"%.1f", v.pc));
  ReviewCell(book, row, 4, ReviewFmt(L"%.1f", v.p0));
}

/// A shallow member table: one settlement model for all rows; without the quasi-permanent combination each
/// row says so.
template <class Array, class Row>
void MemberSettleTable(CalcBookXml& book, const Array& members, const wchar_t* empty, const wchar_t* caption,
                       std::initializer_list<const wchar_t*> headings, const Row& rowOf, const wchar_t* notes) {
  if (members.GetSize() == 0) {
    AddXmlParagraph(book, empty);
    return;
  }
  const int columns = static_cast<int>(headings.size());
  ReviewTableFrame(book, caption, std::vector<double>(headings.size(), 1.0), static_cast<int>(members.GetSize()) + 1,
                   headings);
  const bool quasi = HasQuasiComb();
  {
    const RunContext run = CurrentRunContext();
    CjRunScope scope(quasi ? BuildCjModel : nullptr, &run);
    for (INT_PTR i = 0; i < members.GetSize(); ++i) {
      auto* member = members[i];
      if (member == nullptr) continue;
      const int row = static_cast<int>(i) + 1;
      ReviewCell(book, row, 0, ReviewNumber(member->m_nIndex));
      if (!quasi) ReviewMessageRow(book, row, 1, columns - 1, L"荷载组合读取错误");
      else rowOf(book, row, *member);
    }
  }
  AddXmlParagraph(book, notes);
}

constexpr const wchar_t* kRaftNote =
    L"注：1、∑(F+G)：总荷载；AREA：筏板底面积；Pc：基底上土自重压力；P0基底附加压力；ψ：沉降经验系数；"
    L"ψe：桩基等效沉降系数；E'：压缩模量当量；Zn：压缩深度；∑s：分层压缩量之和；s：地基最终变形量；\n";

// The main rafts with (or without) piles.
std::vector<const CRaft*> MainRafts(bool piles) {
  std::vector<const CRaft*> rafts;
  for (const CRaft* r : g_pCurModel->m_aRaft)
    if (r != nullptr && r->nMainRaftId == kMainRaft && (r->GetPileNum(*g_pCurModel, g_pFsbModel, 1) != 0) == piles)
      rafts.push_back(r);
  return rafts;
}

// Rafts: each its own settlement model; the figures of the result database's raft table.
void RaftSettleTable(CalcBookXml& book, bool piles) {
  const std::vector<const CRaft*> rafts = MainRafts(piles);
  if (rafts.empty()) {
    AddXmlParagraph(book, piles ? L"本工程没有含桩筏板！\n" : L"本工程没有无桩筏板！\n");
    return;
  }
  ReviewTableFrame(book, L"筏板沉降计算", std::vector<double>(11, 1.0), static_cast<int>(rafts.size()) + 1,
                   {L"筏板\n编号", L"∑(F+G)\n(kN)", L"AREA\n(m*m)", L"Pc\n(kPa)", L"P0\n(kPa)", L"ψ", L"ψe", L"E'\n(Mpa)",
                    L"Zn\n(m)", L"∑s\n(mm)", L"s\n(mm)"});
  int row = 1;
  for (const CRaft* r : rafts) {
    ReviewCell(book, row, 0, ReviewNumber(r->m_nIndex));
    const CZivPoly* poly = r->GetZivPolyPtr(*g_pCurModel, g_pFsbModel);
    if (poly == nullptr) {
      ReviewMessageRow(book, row++, 1, 10, L"未取得筏板边界对应的多边形");
      continue;
    }
    auto rec = std::make_unique<RaftSettleResult>();
    r->CalcuSettle(*g_pCurModel, g_pFsbModel, g_nQuasiComb, SoilState{g_pSoilModel, g_pSoilData}, g_pCode559, *rec);
    if (!HasQuasiComb()) {
      ReviewMessageRow(book, row++, 1, 10, L"荷载组合读取错误");
      continue;
    }
    jcdb::SettleRow v;
    // Dead and live cases, else the plan ones; a type without a load case counts 0.
    v.totalFG = poly->GetQuasiLoad();
    v.area = r->GetBaseArea(*g_pCurModel, g_pFsbModel);
    v.pc = CalcuSoilOverburden(CurCalParaPtr(), SoilState{g_pSoilModel, g_pSoilData}, r->dBotElevat, &r->m_pt);
    v.p0 = r->GetSettleP0(*g_pCurModel, g_pFsbModel, g_nQuasiComb, SoilState{g_pSoilModel, g_pSoilData});
    LoadColumns(book, row, v);
    ReviewCell(book, row, 5, ReviewFmt(L"%.3f", rec->psi));
    ReviewCell(book, row, 6,
               r->IsNoPileSettle(*g_pCurModel, g_pFsbModel) != 0 ? std::wstring(L"-") : ReviewFmt(L"%.3f", rec->psiE));
    ReviewCell(book, row, 7, ReviewFmt(L"%.2f", rec->EsBar));
    ReviewCell(book, row, 8, ReviewFmt(L"%.2f", rec->Zn));
    ReviewCell(book, row, 9, ReviewFmt(L"%.2f", rec->sumS));
    ReviewCell(book, row, 10, ReviewFmt(L"%.2f", rec->s));
    ++row;
  }
  if (piles) AddXmlParagraph(book, kRaftNote);
  else AddXmlParagraph(book, (std::wstring(kRaftNote) + L"    2、若考虑回弹，地基最终变形量还应叠加回弹再压缩变形量").c_str());
}

}  // namespace

namespace {

// Footings and strip footings: ∑(F+G), AREA, Pc, P0, then the settlement columns; the notes name the base.
template <class Array, class Member>
void ShallowSettleTable(CalcBookXml& book, const Array& members, const wchar_t* empty, const wchar_t* caption,
                        const wchar_t* number,
                        jcdb::SettleRow (*rowOf)(const RunContext&, cjModel*, cjDispPoint*, Member&, int),
                        const wchar_t* base) {
  const std::wstring notes = std::wstring(L"注：1、∑(F+G)：总荷载；AREA：") + base +
                             L"；Pc：基底上土自重压力；P0基底附加压力；ψ：沉降经验系数；E'：压缩模量当量；"
                             L"Zn：压缩深度；∑s：分层压缩量之和；s：地基最终变形量；\n";
  MemberSettleTable(
      book, members, empty, caption,
      {number, L"∑(F+G)\n(kN)", L"AREA\n(m*m)", L"Pc\n(kPa)", L"P0\n(kPa)", L"ψ", L"E'\n(Mpa)", L"Zn\n(m)", L"∑s\n(mm)",
       L"s\n(mm)"},
      [rowOf](CalcBookXml& b, int row, Member& m) {
        const jcdb::SettleRow v = rowOf(CurrentRunContext(), g_pCjModel, g_pCjDispPoint, m, g_nQuasiComb);
        LoadColumns(b, row, v);
        SettleColumns(b, row, 5, v);
      },
      notes.c_str());
}

}  // namespace

void WriteReviewDujiSettleTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  ShallowSettleTable(book, g_pCurModel->m_aDuji, L"本工程没有独立基础！\n", L"独立基础沉降计算", L"独立基础\n编号",
                     jcdb::DujiSettleRowOf, L"独基底面积");
}

void WriteReviewTiaojiSettleTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  ShallowSettleTable(book, g_pCurModel->m_aTiaoji, L"本工程没有条形基础！\n", L"条形基础沉降计算", L"条形基础\n编号",
                     jcdb::TiaojiSettleRowOf, L"条基底面积");
}

void WriteReviewDiliangSettleTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  MemberSettleTable(
      book, g_pCurModel->m_aDiliang, L"本工程没有地基梁！\n", L"地基梁沉降计算",
      {L"地基梁\n编号", L"P\n(kPa)", L"Pc\n(kPa)", L"P0\n(kPa)", L"ψ", L"E'\n(Mpa)", L"Zn\n(m)", L"∑s\n(mm)", L"s\n(mm)"},
      [](CalcBookXml& b, int row, CDiliang& beam) {
        const jcdb::SettleRow v = jcdb::DiliangSettleRowOf(CurrentRunContext(), g_pCjModel, g_pCjDispPoint, beam, g_nQuasiComb);
        ReviewCell(b, row, 1, ReviewFmt(L"%.1f", v.p));
        ReviewCell(b, row, 2, ReviewFmt(L"%.1f", v.pc));
        ReviewCell(b, row, 3, ReviewFmt(L"%.1f", v.p0));
        SettleColumns(b, row, 4, v);
      },
      L"注：1、P：准永久组合基底压力；Pc：基底上土自重压力；P0基底附加压力；ψ：沉降经验系数；E'：压缩模量当量；"
      L"Zn：压缩深度；∑s：分层压缩量之和；s：地基最终变形量；\n");
}

void WriteReviewRaftSettleTable(CalcBookXml& book) {
  if (g_pCurModel != nullptr) RaftSettleTable(book, false);
}

void WriteReviewPileRaftSettleTable(CalcBookXml& book) {
  if (g_pCurModel != nullptr) RaftSettleTable(book, true);
}

void WriteReviewRaftReboundTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  const std::vector<const CRaft*> rafts = MainRafts(false);
  if (rafts.empty()) return;
  ReviewTableFrame(book, L"筏板回弹再压缩变形计算", std::vector<double>(3, 1.0), static_cast<int>(rafts.size()) + 1,
                   {L"筏板\n编号", L"回弹变形量s\n(mm)", L"回弹再压缩变形量sc\n(mm)"});
  const bool rebound = g_pCurModel->m_pCalPara->IFHUIT == 1;
  int row = 1;
  for (const CRaft* r : rafts) {
    ReviewCell(book, row, 0, ReviewNumber(r->m_nIndex));
    // Why nothing is computed: the rebound option off, or the raft on piles.
    if (!rebound) {
      ReviewMessageRow(book, row++, 1, 2, L"计算参数未选择计算回弹再压缩变形，不计算");
      continue;
    }
    if (r->GetPileNum(*g_pCurModel, g_pFsbModel, 1) != 0) {
      ReviewMessageRow(book, row++, 1, 2, L"有桩筏板不计算回弹再压缩变形");
      continue;
    }
    double sc = 0.0, scp = 0.0;
    jcdb::RaftReboundOf(CurrentRunContext(), *r, HasQuasiComb() ? g_nQuasiComb : -1, sc, scp);
    ReviewCell(book, row, 1, ReviewFmt(L"%.2f", sc));
    ReviewCell(book, row, 2, ReviewFmt(L"%.2f", scp));
    ++row;
  }
  AddXmlParagraph(book, kRaftNote);
}

void WriteReviewSettleTables(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  if (NoGeology()) {
    NoGeologyParagraph(book);
    return;
  }
  WriteReviewDujiSettleTable(book);
  WriteReviewTiaojiSettleTable(book);
  WriteReviewDiliangSettleTable(book);
  WriteReviewRaftSettleTable(book);
  WriteReviewRaftReboundTable(book);
}

void WriteReviewPileSettleTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  const CBaseModel& m = *g_pCurModel;
  if (NoGeology()) {
    NoGeologyParagraph(book);
    return;
  }
  if (m.m_aPile.GetSize() == 0) {
    AddXmlParagraph(book, L"本工程没有桩！\n");
    return;
  }
  ReviewTableFrame(book, L"桩沉降计算", std::vector<double>(14, 1.0), static_cast<int>(m.m_aPile.GetSize()) + 1,
                   {L"桩\n编号", L"ξe", L"R", L"Qj\n(kN)", L"Lj\n(m)", L"Ec\n(MPa)", L"Aps\n(m*m)", L"se", L"ψ", L"α",
                    L"E'\n(Mpa)", L"Zn\n(m)", L"∑s\n(mm)", L"s\n(mm)"});
  const CCalPara& para = *m.m_pCalPara;
  {
    const RunContext run = CurrentRunContext();
    CjRunScope scope(HasQuasiComb() ? BuildCjModel : nullptr, &run);
    for (INT_PTR i = 0; i < m.m_aPile.GetSize(); ++i) {
      CPile* p = m.m_aPile[i];
      if (p == nullptr) continue;
      const int row = static_cast<int>(i) + 1;
      const jcdb::PileSettleRow v = jcdb::PileSettleRowOf(CurrentRunContext(), *p, true, scope.Model());
      // Under the two Shanghai bearing methods the pile compression is not part of the settlement.
      const auto dashed = [&v](double x, const wchar_t* format) { return v.dgj ? std::wstring(L"-") : ReviewFmt(format, x); };
      ReviewCell(book, row, 0, ReviewNumber(p->m_nIndex));
      ReviewCell(book, row, 1, dashed(v.xiE, L"%.2f"));
      ReviewCell(book, row, 2, para.bAddForceMindlinCJ != 0 ? ReviewFmt(L"%.1f", v.r) : std::wstring(L"-"));
      ReviewCell(book, row, 3, ReviewFmt(L"%.1f", v.qj));
      ReviewCell(book, row, 4, ReviewFmt(L"%.1f", v.lj));
      ReviewCell(book, row, 5, ReviewFmt(L"%.0f", v.ec));
      ReviewCell(book, row, 6, ReviewFmt(L"%.4f", v.aps));
      ReviewCell(book, row, 7, dashed(v.se, L"%.4f"));
      ReviewCell(book, row, 8, ReviewFmt(L"%.3f", v.psi));
      ReviewCell(book, row, 9, ReviewFmt(L"%.3f", v.alpha));
      ReviewCell(book, row, 10, ReviewFmt(L"%.2f", v.es));
      ReviewCell(book, row, 11, ReviewFmt(L"%.2f", v.zn));
      ReviewCell(book, row, 12, ReviewFmt(L"%.2f", v.sumS));
      ReviewCell(book, row, 13, ReviewFmt(L"%.2f", v.s));
    }
  }
  AddXmlParagraph(book, L"注：1、ξe：桩身压缩系数；R：准永久组合桩反力；Qj：桩顶附加荷载；Lj：桩长；Ec：桩身混凝土弹性模量(MPa)；"
                        L"Aps：桩身截面积；se：桩身压缩量；ψ：沉降经验系数；α：桩端阻力比；E'：压缩模量当量；Zn：压缩深度；"
                        L"∑s：分层压缩量之和；s：地基最终沉降量；\n"
                        L"    2、最终沉降量计入桩身压缩时，ξe、se有效\n"
                        L"    3、mindlin计算桩沉降时采用附加荷载（扣除土自重 增加桩自重）时，R有效\n"
                        L"    4、当ξe、se有效时，桩基最终沉降量=最终变形量-桩身压缩量");
}

void WriteReviewDaisSettleTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  const CBaseModel& m = *g_pCurModel;
  if (m.m_aDais.GetSize() == 0) {
    AddXmlParagraph(book, L"本工程没有承台！\n");
    return;
  }
  if (NoGeology()) {
    NoGeologyParagraph(book);
    return;
  }
  MemberSettleTable(
      book, m.m_aDais, L"本工程没有承台！\n", L"承台沉降计算",
      {L"承台\n编号", L"∑(F+G)\n(kN)", L"AREA\n(m*m)", L"Pc\n(kPa)", L"P0\n(kPa)", L"ψ", L"ψe", L"E'\n(Mpa)", L"Zn\n(m)",
       L"∑s\n(mm)", L"s\n(mm)"},
      [](CalcBookXml& b, int row, CDais& d) {
        const jcdb::SettleRow v = jcdb::DaisSettleRowOf(CurrentRunContext(), g_pCjModel, g_pCjDispPoint, d, g_nQuasiComb);
        LoadColumns(b, row, v);
        ReviewCell(b, row, 5, ReviewFmt(L"%.3f", v.psi));
        ReviewCell(b, row, 6, ReviewFmt(L"%.3f", v.psiE));
        ReviewCell(b, row, 7, ReviewFmt(L"%.2f", v.es));
        ReviewCell(b, row, 8, ReviewFmt(L"%.2f", v.zn));
        ReviewCell(b, row, 9, ReviewFmt(L"%.2f", v.sumS));
        ReviewCell(b, row, 10, ReviewFmt(L"%.2f", v.s));
      },
      L"注：1、∑(F+G)：总荷载；AREA：承台底面积；Pc：基底上土自重压力；P0基底附加压力；ψ：沉降经验系数；ψe：桩基等效沉降系数；"
      L"E'：压缩模量当量；Zn：压缩深度；∑s：分层压缩量之和；s：地基最终变形量；\n");
}
