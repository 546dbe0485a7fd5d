// Soil bearing of isolated footings (GB 50007-2011 5.2.1, 5.2.2) and vertical pile bearing of pile caps
// (JGJ 94-2008 5.2.1; DBJ 15-92-2013 13.1.8 with the wind-limit parameter) in the design-review report.
#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "classlib/CString.h"
#include "io/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiResult.h"
#include "members/diliang/CDijiCap.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CZivPoly.h"
#include "review/ReviewCheckTables.h"
#include "review/ReviewTables.h"

namespace {

std::wstring Fmt(const wchar_t* format, double v) {
  CString s;
  s.Format(format, v);
  return s.GetString();
}
std::wstring Reaction(double v, int comb) {
  CString s;
  s.Format(L"%.2f(%d)", v, comb + 1);
  return s.GetString();
}

void Verdict(CalcBookXml& book, int row, int column, bool ok) {
  if (ok) {
    ReviewCell(book, row, column, L"满足");
    return;
  }
  XmlRunAttr failing;
  failing.align = 1;
  failing.color = 255;
  failing.bold = 1;
  SetXmlTableCellText(book, row, column, L"不满足", &failing);
}

// A text over span columns of the row from first.
void MessageRow(CalcBookXml& book, int row, int first, int span, const wchar_t* text) {
  ReviewCell(book, row, first, text);
  XmlTableReader reader;
  InitXmlTableReader(reader, book.table, &book);
  SetXmlTableCell(reader, reader.rows[static_cast<std::size_t>(row)], first, span, -1);
  DestroyTwoVectorRecord(reader);
}

// factor × R / Nk with Nk at least 0.01, at most 50.
double CappedRatio(double factor, double r, double nk) { return std::min(50.0, factor * r / std::max(nk, 0.01)); }

std::vector<int> ListOf(const CArray<int, int>& a) {
  std::vector<int> out;
  for (INT_PTR i = 0; i < a.GetSize(); ++i) out.push_back(a[i]);
  return out;
}

// Largest value over combinations; a combination takes over when strictly larger.
struct Governing {
  double value = 0.0;
  int comb = -1;
  bool found = false;
  void Visit(int c, double v) {
    if (!found || v > value) value = v, comb = c, found = true;
  }
};

// The footing's own region: a region polygon whose owner it is.
bool HasOwnRegion(const CBaseModel& m, const CDuji& d) {
  for (INT_PTR i = 0; i < m.m_aZivPoly.GetSize(); ++i)
    if (m.m_aZivPoly[i] != nullptr && m.m_aZivPoly[i]->GetDuji() == &d) return true;
  return false;
}

}  // namespace

void WriteReviewDujiBearingTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  const CBaseModel& m = *g_pCurModel;
  if (m.m_aDuji.GetSize() == 0) {
    AddXmlParagraph(book, L"本工程没有独立基础！\n");
    return;
  }
  ReviewTableFrame(book, L"  独立基础地基承载力验算结果", std::vector<double>(8, 1.0), static_cast<int>(m.m_aDuji.GetSize()) + 1,
                   {L"独基\n编号", L"fa", L"faE", L"Pkavg\n(kPa)", L"Pkmax\n(kPa)", L"(fa or faE)\n/Pkavg",
                    L"(1.2*fa or 1.2*faE)\n/Pkmax", L"结论"});
  const std::vector<int> plain = ListOf(g_CombKindLists.StandNonSeismicCombs);
  const std::vector<int> seismic = ListOf(g_CombKindLists.StandSeismicCombs);
  for (INT_PTR i = 0; i < m.m_aDuji.GetSize(); ++i) {
    const CDuji* d = m.m_aDuji[i];
    if (d == nullptr) continue;
    const int row = static_cast<int>(i) + 1;
    CString label;
    label.Format(L"DJ%d", d->m_nIndex + 1);
    ReviewCell(book, row, 0, label.GetString());
    const double fa = d->m_pDijiCap != nullptr ? d->m_pDijiCap->fa : 0.0;
    const double faE = d->m_pDijiCap != nullptr ? d->m_pDijiCap->faE : 0.0;
    ReviewCell(book, row, 1, Fmt(L"%.2f", fa));
    ReviewCell(book, row, 2, Fmt(L"%.2f", faE));
    if (d->IsFea() != 0 && !HasOwnRegion(m, *d)) {
      MessageRow(book, row, 3, 5, L"筏板中的独基，承载力验收结果见所在筏板");
      continue;
    }
    Governing avgN, maxN, avgE, maxE;
    const auto scan = [d](const std::vector<int>& combs, Governing& avg, Governing& max) {
      for (int c : combs)
        if (const CDujiResult* r = d->GetResult(c, 1)) {
          avg.Visit(c, r->m_fPavg);
          max.Visit(c, r->m_fPmax);
        }
    };
    scan(plain, avgN, maxN);
    scan(seismic, avgE, maxE);
    // No pressure of any standard combination: nothing to judge.
    if (!avgN.found && !avgE.found) {
      MessageRow(book, row, 3, 5, L"没有计算结果");
      continue;
    }
    const double rAvgN = CappedRatio(1.0, fa, avgN.value), rAvgE = CappedRatio(1.0, faE, avgE.value);
    const double rMaxN = CappedRatio(1.2, fa, maxN.value), rMaxE = CappedRatio(1.2, faE, maxE.value);
    const bool avgPlain = rAvgN <= rAvgE, maxPlain = rMaxN <= rMaxE;
    ReviewCell(book, row, 3, avgPlain ? Reaction(avgN.value, avgN.comb) : Reaction(avgE.value, avgE.comb));
    ReviewCell(book, row, 4, maxPlain ? Reaction(maxN.value, maxN.comb) : Reaction(maxE.value, maxE.comb));
    ReviewCell(book, row, 5, Fmt(L"%.2f", avgPlain ? rAvgN : rAvgE));
    ReviewCell(book, row, 6, Fmt(L"%.2f", maxPlain ? rMaxN : rMaxE));
    Verdict(book, row, 7, std::min({rAvgN, rAvgE, rMaxN, rMaxE}) >= 0.999);
  }
  ReviewNotes(book, {L"注：1、Pkavg、Pkmax为控制组合的基底平均压力、基底最大压力，括号内数字为组合号。\n",
                     L"    2、当(fa or faE)/Pkavg > 50或(1.2*fa or 1.2*faE)/Pkmax > 50时，取50。\n"});
}

namespace {

// A group of standard combinations with its factors on Ra and whether γ0 applies.
struct PileGroup {
  std::vector<int> combs;
  double avgFactor, maxFactor;
  bool gamma0;
};

std::vector<PileGroup> PileGroups(bool threeLevel) {
  const std::vector<int> plain = ListOf(g_CombKindLists.StandNonSeismicCombs);
  const std::vector<int> seismic = ListOf(g_CombKindLists.StandSeismicCombs);
  if (!threeLevel) return {{plain, 1.0, 1.2, true}, {seismic, 1.25, 1.5, false}};
  std::vector<int> still, wind;
  for (int c : plain) {
    const CLoadComb* comb = c >= 0 && c < g_pCurModel->m_aLoadComb.GetSize() ? g_pCurModel->m_aLoadComb[c] : nullptr;
    (comb != nullptr && comb->IsHasWind() == 1 ? wind : still).push_back(c);
  }
  return {{still, 1.0, 1.1, false}, {wind, 1.2, 1.3, false}, {seismic, 1.25, 1.5, false}};
}

void DaisPileTable(CalcBookXml& book, bool threeLevel) {
  if (g_pCurModel == nullptr) return;
  const CBaseModel& m = *g_pCurModel;
  if (m.m_aDais.GetSize() == 0) {
    AddXmlParagraph(book, L"本工程没有承台！\n");
    return;
  }
  ReviewTableFrame(book, L"  承台桩承载力验算结果", std::vector<double>(7, 1.0), static_cast<int>(m.m_aDais.GetSize()) + 1,
                   {L"承台\n编号", L"Ra", L"Nkavg\n(KN)", L"Nkmax\n(KN)",
                    threeLevel ? L"(Ra,1.2Ra or 1.25Ra)\n/Nkavg" : L"(Ra or 1.25Ra)\n/Nkavg",
                    threeLevel ? L"(1.1Ra,1.3Ra or 1.5Ra)\n/Nkmax" : L"(1.2Ra or 1.5Ra)\n/Nkmax", L"结论"});
  const double g0 = m.m_pCalPara->dPileImportant;
  const std::vector<PileGroup> groups = PileGroups(threeLevel);
  for (INT_PTR i = 0; i < m.m_aDais.GetSize(); ++i) {
    const CDais* cap = m.m_aDais[i];
    if (cap == nullptr) continue;
    const int row = static_cast<int>(i) + 1;
    CString label;
    label.Format(L"CT%d", cap->m_nIndex + 1);
    ReviewCell(book, row, 0, label.GetString());
    const double ra = cap->GetPileMaxRa();
    ReviewCell(book, row, 1, Fmt(L"%.2f", ra));
    // The group with the smallest ratio is shown; the first group wins a tie.
    double bestAvg = 0, bestMax = 0, shownAvg = 0, shownMax = 0, smallest = 0;
    int avgComb = -1, maxComb = -1;
    for (std::size_t g = 0; g < groups.size(); ++g) {
      const PileGroup& group = groups[g];
      double avg = 0.0, max = 0.0;
      int ca = -1, cm = -1;
      const int count = static_cast<int>(group.combs.size());
      cap->GetMaxAvgPileReaction(&avg, &ca, group.combs.data(), count);
      cap->GetMaxPileReaction(&max, &cm, group.combs.data(), count);
      if (group.gamma0) avg *= g0, max *= g0;
      const double rAvg = CappedRatio(group.avgFactor, ra, avg), rMax = CappedRatio(group.maxFactor, ra, max);
      if (g == 0 || rAvg < bestAvg) bestAvg = rAvg, shownAvg = avg, avgComb = ca;
      if (g == 0 || rMax < bestMax) bestMax = rMax, shownMax = max, maxComb = cm;
      smallest = g == 0 ? std::min(rAvg, rMax) : std::min({smallest, rAvg, rMax});
    }
    ReviewCell(book, row, 2, Reaction(shownAvg, avgComb));
    ReviewCell(book, row, 3, Reaction(shownMax, maxComb));
    ReviewCell(book, row, 4, Fmt(L"%.2f", bestAvg));
    ReviewCell(book, row, 5, Fmt(L"%.2f", bestMax));
    Verdict(book, row, 6, smallest >= 0.999);
  }
  if (threeLevel) {
    ReviewNotes(book, {L"注：1、Nkavg、Nkmax分别为控制组合的桩反力平均值和最大值，括号内数字为组合号。\n",
                       L"    2、当(Ra,1.2*Ra or 1.25*Ra)/Nkavg> 50或(1.1*R,1.3*R or 1.5*R)/Nkmax > 50时，取50。\n",
                       L"    3、不含风和地震的组合按1.0*Ra/Nkavg和1.1*Ra/Nkmax验算。\n",
                       L"    4、含风不含地震的组合按1.2Ra/Nkavg和1.3*Ra/Nkmax验算。\n",
                       L"    5、地震组合按1.25*Ra/Nkavg和1.5Ra/Nkmax验算。\n"});
    return;
  }
  ReviewNotes(book, {L"注：1、Nkavg、Nkmax分别为控制组合的桩反力平均值和最大值，括号内数字为组合号。\n",
                     L"    2、当(R or 1.25*R)/Nkavg > 50或(1.2*R or 1.5*R)/Nkmax > 50时，取50。\n",
                     L"    3、非地震组合按1.0*Ra/Nkavg和1.2*Ra/Nkmax验算。\n", L"    4、地震组合按1.25*Ra/Nkavg和1.5Ra/Nkmax验算。\n"});
  if (std::fabs(g0 - 1.0) > 1e-6) {
    CString note;
    note.Format(L"    5、考虑桩基重要性系数γ0=%.2f，按γ0*Nk,avg、γ0*Nk,max验算 。\n", g0);
    AddXmlParagraph(book, note.GetString());
  }
}

}  // namespace

void WriteReviewDaisPileTable(CalcBookXml& book) { DaisPileTable(book, false); }
void WriteReviewDaisPileTableEx(CalcBookXml& book) { DaisPileTable(book, true); }
