// Soil bearing of isolated footings, foundation beams, rafts and strip footings (GB 50007-2011 5.2.1, 5.2.2)
// and vertical bearing of the piles of caps, rafts and foundation beams (JGJ 94-2008 5.2.1; DBJ 15-92-2013 13.1.8 with the wind-limit parameter)
// in the design-review report.
#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "codes/BearingCapacity.h"
#include "codes/PileCheckFactors.h"
#include "classlib/CString.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "members/duji/CDujiResult.h"
#include "members/duji/DujiDesign.h"
#include "model/CDijiCap.h"
#include "members/diliang/CDiliang.h"
#include "members/diliang/DiliangBearing.h"
#include "members/raft/CRaft.h"
#include "members/tiaoji/CTiaoji.h"
#include "members/tiaoji/TiaojiDesign.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CZivPoly.h"
#include "review/ReviewCells.h"
#include "review/ReviewCheckTables.h"
#include "review/ReviewTables.h"

namespace {

std::wstring Reaction(double v, int comb) { return ReviewForce(L"%.2f(%d)", v, comb); }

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

// Governing mean and largest base pressures of one group of standard combinations.
struct PressurePair {
  Governing avg, max;
};

// One member of a soil bearing table: label, capacities, overlap coefficient K, the text of a special row
// (none: values), and the pressures of the non-seismic and the seismic standard combinations.
struct SoilRow {
  std::wstring label;
  double fa = 0.0, faE = 0.0, k = 1.0;
  const wchar_t* special = nullptr;
  PressurePair plain, seismic;
};

// GB 50007-2011 5.2.1: K·fa against Pk,avg and 1.2·K·fa against Pk,max (faE for the seismic group); the
// pair with the smaller ratio is shown, the non-seismic one on a tie; every ratio below 0.999 fails.
void SoilBearingTable(CalcBookXml& book, const wchar_t* caption, const wchar_t* first, bool overlap,
                      const std::vector<SoilRow>& rows, int rowCount) {
  std::vector<const wchar_t*> heads = {first, L"fa", L"faE"};
  if (overlap) heads.push_back(L"面积重叠系数");
  for (const wchar_t* h : {L"Pkavg\n(kPa)", L"Pkmax\n(kPa)", L"(fa or faE)\n/Pkavg", L"(1.2*fa or 1.2*faE)\n/Pkmax", L"结论"})
    heads.push_back(h);
  ReviewTableFrame(book, caption, std::vector<double>(heads.size(), 1.0), rowCount, {});
  for (std::size_t c = 0; c < heads.size(); ++c) ReviewCell(book, 0, static_cast<int>(c), heads[c], true);
  const int s = overlap ? 4 : 3;
  int row = 0;
  for (const SoilRow& r : rows) {
    ++row;
    if (r.label.empty()) continue;
    ReviewCell(book, row, 0, r.label);
    ReviewCell(book, row, 1, ReviewFmt(L"%.2f", r.fa));
    ReviewCell(book, row, 2, ReviewFmt(L"%.2f", r.faE));
    if (overlap) ReviewCell(book, row, 3, ReviewFmt(L"%.2f", r.k));
    if (r.special != nullptr) {
      ReviewMessageRow(book, row, s, 5, r.special);
      continue;
    }
    const double rAvgN = CappedRatio(r.k, r.fa, r.plain.avg.value), rAvgE = CappedRatio(r.k, r.faE, r.seismic.avg.value);
    const double rMaxN = CappedRatio(kBearingMaxFactor * r.k, r.fa, r.plain.max.value);
    const double rMaxE = CappedRatio(kBearingMaxFactor * r.k, r.faE, r.seismic.max.value);
    const bool avgPlain = rAvgN <= rAvgE, maxPlain = rMaxN <= rMaxE;
    const Governing& avg = avgPlain ? r.plain.avg : r.seismic.avg;
    const Governing& max = maxPlain ? r.plain.max : r.seismic.max;
    ReviewCell(book, row, s, Reaction(avg.value, avg.comb));
    ReviewCell(book, row, s + 1, Reaction(max.value, max.comb));
    ReviewCell(book, row, s + 2, ReviewFmt(L"%.2f", avgPlain ? rAvgN : rAvgE));
    ReviewCell(book, row, s + 3, ReviewFmt(L"%.2f", maxPlain ? rMaxN : rMaxE));
    ReviewVerdictCell(book, row, s + 4, std::min({rAvgN, rAvgE, rMaxN, rMaxE}) >= 0.999);
  }
  ReviewNotes(book, {L"注：1、Pkavg、Pkmax为控制组合的基底平均压力、基底最大压力，括号内数字为组合号。\n",
                     L"    2、当(fa or faE)/Pkavg > 50或(1.2*fa or 1.2*faE)/Pkmax > 50时，取50。\n"});
}

std::wstring Label(const wchar_t* format, int index) {
  CString s;
  s.Format(format, index + 1);
  return s.GetString();
}

void Capacities(SoilRow& r, const CDijiCap* cap) {
  r.fa = cap != nullptr ? cap->fa : 0.0;
  r.faE = cap != nullptr ? cap->faE : 0.0;
}

// A member without a pressure in any standard combination is not judged.
const wchar_t* const kNoResults = L"没有计算结果";

// The footing's own region: a region polygon whose owner it is.
bool HasOwnRegion(const CBaseModel& m, const CDuji& d) {
  for (INT_PTR i = 0; i < m.m_aZivPoly.GetSize(); ++i)
    if (m.m_aZivPoly[i] != nullptr && m.m_aZivPoly[i]->GetDuji() == &d) return true;
  return false;
}

bool FoundationTypeIsPlain(const CBaseModel& m) { return m.m_pCalPara == nullptr || m.m_pCalPara->nDIJITYPE == 0; }
bool OverlapOption(const CBaseModel& m) { return m.m_pCalPara != nullptr && m.m_pCalPara->IsBeamOverlap() != 0; }

}  // namespace

void WriteReviewDujiBearingTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  const CBaseModel& m = *g_pCurModel;
  if (m.m_aDuji.GetSize() == 0) {
    AddXmlParagraph(book, L"本工程没有独立基础！\n");
    return;
  }
  const std::vector<int> plain = ListOf(g_CombKindLists.StandNonSeismicCombs);
  std::vector<SoilRow> rows;
  for (const CDuji* d : m.m_aDuji) {
    SoilRow& r = rows.emplace_back();
    if (d == nullptr) continue;
    r.label = Label(L"DJ%d", d->m_nIndex);
    Capacities(r, d->m_pDijiCap);
    if (d->IsFea(m) != 0 && !HasOwnRegion(m, *d)) {
      r.special = L"筏板中的独基，承载力验收结果见所在筏板";
      continue;
    }
    const auto scan = [d](const std::vector<int>& combs, PressurePair& p) {
      for (int c : combs)
        if (const CDujiResult* res = d->GetResult(c, 1)) {
          p.avg.Visit(c, res->m_fPavg);
          p.max.Visit(c, res->m_fPmax);
        }
    };
    scan(plain, r.plain);
    // The seismic rows as the footing's book takes them (under Eurocode its basic seismic rows with the weight).
    for (const DujiSeismicBearingRow& e : DujiSeismicBearingRows(m, g_CombKindLists, *d)) {
      r.seismic.avg.Visit(e.comb, e.avg);
      r.seismic.max.Visit(e.comb, e.max);
    }
    if (!r.plain.avg.found && !r.seismic.avg.found) r.special = kNoResults;
  }
  SoilBearingTable(book, L"  独立基础地基承载力验算结果", L"独基\n编号", false, rows, static_cast<int>(rows.size()) + 1);
}

void WriteReviewDiliangBearingTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  const CBaseModel& m = *g_pCurModel;
  if (m.m_aDiliang.GetSize() == 0) {
    AddXmlParagraph(book, L"本工程没有地基梁！\n");
    return;
  }
  std::vector<int> plain = ListOf(g_CombKindLists.StandNonSeismicCombs);
  // The seismic rows as the beam's book takes them (under Eurocode its basic seismic rows).
  std::vector<int> seismic = ListOf(DiliangSeismicBearingCombs(g_CombKindLists));
  const bool overlap = OverlapOption(m), pilesByCode = FoundationTypeIsPlain(m);
  std::vector<SoilRow> rows;
  for (CDiliang* d : m.m_aDiliang) {
    SoilRow& r = rows.emplace_back();
    if (d == nullptr) continue;
    r.label = Label(L"DL%d", d->m_nIndex);
    Capacities(r, d->m_pDijiCap);
    r.k = d->m_dAreaRatio;
    // A beam of a group carries its mark as ~group; any other mark is a region of the raft.
    if (d->m_nGroup >= 0) {
      r.special = L"筏板上的地基梁，不验算地基梁地基承载力";
      continue;
    }
    if (pilesByCode) {
      const int g = ~d->m_nGroup;
      const CDiliangGroup* group = g < m.m_aDiliangGroup.GetSize() ? m.m_aDiliangGroup[g] : nullptr;
      if (group != nullptr ? group->GetBearingPileNum(m) > 0 : d->m_aPile.GetSize() > 0) {
        r.special = L"按常规桩基计算的含桩地基梁，不验算地基梁地基承载力";
        continue;
      }
    }
    // The largest mean and the largest edge pressure of each group (CDiliang::GetPressureEnvelope).
    const auto scan = [d, &m](std::vector<int>& combs, PressurePair& p) {
      if (combs.empty()) return;
      const DiliangPressureEnvelope e = d->GetPressureEnvelope(m, combs.data(), static_cast<int>(combs.size()));
      p.avg.Visit(e.meanComb, e.mean);
      p.max.Visit(e.maxComb, e.max);
    };
    scan(plain, r.plain);
    scan(seismic, r.seismic);
  }
  SoilBearingTable(book, L"  地基梁地基承载力验算结果", L"地基梁\n编号", overlap, rows, static_cast<int>(rows.size()) + 1);
}

void WriteReviewRaftBearingTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  const CBaseModel& m = *g_pCurModel;
  const std::vector<int> plain = ListOf(g_CombKindLists.StandNonSeismicCombs);
  const std::vector<int> seismic = ListOf(g_CombKindLists.StandSeismicCombs);
  const bool pilesByCode = FoundationTypeIsPlain(m);
  std::vector<SoilRow> rows;
  for (const CRaft* raft : m.m_aRaft) {
    // Only rafts of the finite-element model have base pressures.
    if (raft == nullptr || raft->nMainRaftId != kMainRaft || raft->GetPlateNum(*g_pCurModel) == 0) continue;
    SoilRow& r = rows.emplace_back();
    r.label = Label(L"FB%d", raft->m_nIndex);
    Capacities(r, raft->pDijiCap);
    if (pilesByCode && raft->GetPileNum(*g_pCurModel, g_pFsbModel, 0) > 0) {
      r.special = L"按常规桩基计算的桩筏，不验算筏板地基承载力";
      continue;
    }
    const auto scan = [raft](const std::vector<int>& combs, PressurePair& p) {
      if (combs.empty()) return;
      const RaftPressurePeak peak = raft->GetMaxBasePressure(*g_pCurModel, combs.data(), static_cast<int>(combs.size()));
      p.avg.Visit(peak.avgComb, peak.avg);
      p.max.Visit(peak.maxComb, peak.max);
    };
    scan(plain, r.plain);
    scan(seismic, r.seismic);
  }
  if (rows.empty()) {
    AddXmlParagraph(book, L"本工程没有筏板！\n");
    return;
  }
  SoilBearingTable(book, L"  筏板地基承载力验算结果", L"筏板\n编号", false, rows, static_cast<int>(rows.size()) + 1);
}

void WriteReviewTiaojiBearingTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  const CBaseModel& m = *g_pCurModel;
  if (m.m_aTiaoji.GetSize() == 0) {
    AddXmlParagraph(book, L"本工程没有条形基础！\n");
    return;
  }
  const std::vector<int> plain = ListOf(g_CombKindLists.StandNonSeismicCombs);
  std::vector<SoilRow> rows;
  for (const CTiaoji* t : m.m_aTiaoji) {
    SoilRow& r = rows.emplace_back();
    if (t == nullptr) continue;
    r.label = Label(L"TJ%d", t->m_nIndex);
    Capacities(r, t->m_pDijiCap);
    r.k = t->m_dAreaRatio;
    // Combinations without a result are skipped.
    const auto scan = [t](const std::vector<int>& combs, PressurePair& p) {
      for (int c : combs) {
        const CTiaojiResult* res = c >= 0 && c < t->m_aCombResult.GetSize() ? t->m_aCombResult[c] : nullptr;
        if (res == nullptr) continue;
        p.avg.Visit(c, res->m_fPkAvg);
        p.max.Visit(c, res->m_fPkMax);
      }
    };
    scan(plain, r.plain);
    // The seismic rows as the strip's book takes them (under Eurocode its basic seismic rows with the weight).
    for (const TiaojiBearingRow& e : TiaojiSeismicBearingRows(m, g_CombKindLists, *t)) {
      r.seismic.avg.Visit(e.comb, e.avg);
      r.seismic.max.Visit(e.comb, e.max);
    }
    if (!r.plain.avg.found && !r.seismic.avg.found) r.special = kNoResults;
  }
  SoilBearingTable(book, L"  砌体条基承载力验算结果", L"砌体条基\n编号", OverlapOption(m), rows,
                   static_cast<int>(rows.size()) + 1);
}

namespace {

// A group of standard combinations with its factors on Ra and whether γ0 applies.
struct PileGroup {
  std::vector<int> combs;
  double avgFactor, maxFactor;
  bool gamma0;
};

// capSeismic: the seismic rows as a cap's book takes them (SeismicBearingCombs: under Eurocode the basic seismic
// rows, with the cap's weight).
std::vector<PileGroup> PileGroups(bool threeLevel, bool capSeismic = false) {
  const std::vector<int> plain = ListOf(g_CombKindLists.StandNonSeismicCombs);
  const std::vector<int> seismic =
      ListOf(capSeismic ? SeismicBearingCombs(g_CombKindLists) : g_CombKindLists.StandSeismicCombs);
  if (!threeLevel) return {{plain, 1.0, 1.2, true}, {seismic, kPileSeismicAvgFactor, kPileSeismicMaxFactor, false}};
  std::vector<int> still, wind;
  for (int c : plain) {
    const CLoadComb* comb = c >= 0 && c < g_pCurModel->m_aLoadComb.GetSize() ? g_pCurModel->m_aLoadComb[c] : nullptr;
    (comb != nullptr && comb->IsHasWind() == 1 ? wind : still).push_back(c);
  }
  return {{still, 1.0, 1.1, false}, {wind, 1.2, 1.3, false}, {seismic, kPileSeismicAvgFactor, kPileSeismicMaxFactor, false}};
}

// One row of a pile bearing table: label, Ra and per group the governing reactions with their combinations
// (γ0 already applied); the piles under beams have no average.
struct PileRow {
  std::wstring label;
  double ra = 0.0;
  std::vector<Governing> avg, max;
};

// JGJ 94-2008 5.2.1 (DBJ 15-92-2013 13.1.8 with three levels): per column the group with the smallest ratio
// factor × Ra / Nk is shown, the earlier group on a tie; in the basic table of the piles under beams the
// non-seismic pair shows only when its ratio before the cap of 50 is strictly smaller.
void PileRowCells(CalcBookXml& book, int row, const PileRow& r, const std::vector<PileGroup>& groups, bool beams,
                  bool threeLevel) {
  ReviewCell(book, row, 0, r.label);
  ReviewCell(book, row, 1, ReviewFmt(L"%.2f", r.ra));
  // Without a combination in any group no pile is checked: no ratio and no verdict.
  if (std::all_of(groups.begin(), groups.end(), [](const PileGroup& g) { return g.combs.empty(); })) {
    ReviewTextRow(book, row, 2, 5, L"无标准组合，未验算桩承载力");
    return;
  }
  double smallest = 0.0;
  int shownAvg = 0, shownMax = 0;
  std::vector<double> rAvg(groups.size()), rMax(groups.size()), rawMax(groups.size());
  for (std::size_t g = 0; g < groups.size(); ++g) {
    rAvg[g] = CappedRatio(groups[g].avgFactor, r.ra, r.avg[g].value);
    rawMax[g] = groups[g].maxFactor * r.ra / std::max(r.max[g].value, 0.01);
    rMax[g] = std::min(50.0, rawMax[g]);
    if (rAvg[g] < rAvg[static_cast<std::size_t>(shownAvg)]) shownAvg = static_cast<int>(g);
    if (rMax[g] < rMax[static_cast<std::size_t>(shownMax)]) shownMax = static_cast<int>(g);
    const double least = beams ? rMax[g] : std::min(rAvg[g], rMax[g]);
    smallest = g == 0 ? least : std::min(smallest, least);
  }
  if (beams && !threeLevel) shownMax = rawMax[0] < rawMax[1] ? 0 : 1;
  const Governing& avg = r.avg[static_cast<std::size_t>(shownAvg)];
  const Governing& max = r.max[static_cast<std::size_t>(shownMax)];
  ReviewCell(book, row, 2, beams ? std::wstring(L"——") : Reaction(avg.value, avg.comb));
  ReviewCell(book, row, 3, Reaction(max.value, max.comb));
  ReviewCell(book, row, 4, beams ? std::wstring(L"——") : ReviewFmt(L"%.2f", rAvg[static_cast<std::size_t>(shownAvg)]));
  ReviewCell(book, row, 5, ReviewFmt(L"%.2f", rMax[static_cast<std::size_t>(shownMax)]));
  ReviewVerdictCell(book, row, 6, smallest >= 0.999);
}

void PileTableNotes(CalcBookXml& book, bool threeLevel, bool beams, double g0) {
  const wchar_t* first = L"注：1、Nkavg、Nkmax分别为控制组合的桩反力平均值和最大值，括号内数字为组合号。\n";
  if (threeLevel && beams)
    ReviewNotes(book, {first, L"    2、当(1.1*R,1.3*R or 1.5*R)/Nkmax > 50时，取50。\n", L"    3、不含风和地震的组合按1.1*Ra/Nkmax验算。\n",
                       L"    4、含风不含地震的组合按1.3*Ra/Nkmax验算。\n", L"    5、地震组合按1.5Ra/Nkmax验算。\n"});
  else if (threeLevel)
    ReviewNotes(book, {first, L"    2、当(Ra,1.2*Ra or 1.25*Ra)/Nkavg> 50或(1.1*R,1.3*R or 1.5*R)/Nkmax > 50时，取50。\n",
                       L"    3、不含风和地震的组合按1.0*Ra/Nkavg和1.1*Ra/Nkmax验算。\n",
                       L"    4、含风不含地震的组合按1.2Ra/Nkavg和1.3*Ra/Nkmax验算。\n",
                       L"    5、地震组合按1.25*Ra/Nkavg和1.5Ra/Nkmax验算。\n"});
  else if (beams)
    ReviewNotes(book, {first, L"    2、当(1.2*R or 1.5*R)/Nkmax > 50时，取50。\n", L"    3、非地震组合按1.2*Ra/Nkmax验算。\n",
                       L"    4、地震组合按1.5Ra/Nkmax验算。\n"});
  else
    ReviewNotes(book, {first, L"    2、当(R or 1.25*R)/Nkavg > 50或(1.2*R or 1.5*R)/Nkmax > 50时，取50。\n",
                       L"    3、非地震组合按1.0*Ra/Nkavg和1.2*Ra/Nkmax验算。\n", L"    4、地震组合按1.25*Ra/Nkavg和1.5Ra/Nkmax验算。\n"});
  if (!threeLevel && std::fabs(g0 - 1.0) > 1e-6) {
    CString note;
    note.Format(L"    5、考虑桩基重要性系数γ0=%.2f，按γ0*Nk,avg、γ0*Nk,max验算 。\n", g0);
    AddXmlParagraph(book, note.GetString());
  }
}

void PileTableFrame(CalcBookXml& book, const wchar_t* caption, const wchar_t* first, bool threeLevel, int rows) {
  ReviewTableFrame(book, caption, std::vector<double>(7, 1.0), rows,
                   {first, L"Ra", L"Nkavg\n(KN)", L"Nkmax\n(KN)",
                    threeLevel ? L"(Ra,1.2Ra or 1.25Ra)\n/Nkavg" : L"(Ra or 1.25Ra)\n/Nkavg",
                    threeLevel ? L"(1.1Ra,1.3Ra or 1.5Ra)\n/Nkmax" : L"(1.2Ra or 1.5Ra)\n/Nkmax", L"结论"});
}

double PileImportance(const CBaseModel& m) { return m.m_pCalPara != nullptr ? m.m_pCalPara->dPileImportant : 1.0; }

// γ0 on the reactions of the basic non-seismic group (JGJ 94-2008 5.2.1).
void ApplyImportance(PileRow& r, const std::vector<PileGroup>& groups, double g0) {
  for (std::size_t g = 0; g < groups.size(); ++g)
    if (groups[g].gamma0) r.avg[g].value *= g0, r.max[g].value *= g0;
}

void DaisPileTable(CalcBookXml& book, bool threeLevel) {
  if (g_pCurModel == nullptr) return;
  const CBaseModel& m = *g_pCurModel;
  if (m.m_aDais.GetSize() == 0) {
    AddXmlParagraph(book, L"本工程没有承台！\n");
    return;
  }
  const double g0 = PileImportance(m);
  const std::vector<PileGroup> groups = PileGroups(threeLevel, true);
  // JGJ 94-2008 5.2.1 checks each pile against its own R: a cap whose piles differ in R has a row per R,
  // over its piles of that R (from 0 with the group's first combination, a later one strictly larger).
  std::vector<PileRow> rows;
  std::vector<std::pair<int, int>> merges;  // first row, rows of one cap
  for (INT_PTR i = 0; i < m.m_aDais.GetSize(); ++i) {
    const CDais* cap = m.m_aDais[i];
    if (cap == nullptr) continue;
    const std::vector<double> capacities =
        cap->HasPilesOfSeveralCapacities(m) ? cap->PileCapacities(m) : std::vector<double>{cap->GetPileMaxRa(m)};
    merges.emplace_back(static_cast<int>(rows.size()) + 1, static_cast<int>(capacities.size()));
    for (const double ra : capacities) {
      PileRow& r = rows.emplace_back();
      r.label = Label(L"CT%d", cap->m_nIndex);
      r.ra = ra;
      for (const PileGroup& group : groups) {
        Governing& avg = r.avg.emplace_back();
        Governing& max = r.max.emplace_back();
        const int count = static_cast<int>(group.combs.size());
        if (capacities.size() == 1) {
          cap->GetMaxAvgPileReaction(m, &avg.value, &avg.comb, group.combs.data(), count);
          cap->GetMaxPileReaction(m, &max.value, &max.comb, group.combs.data(), count);
          continue;
        }
        if (group.combs.empty()) continue;
        avg.comb = max.comb = group.combs[0];
        for (int c : group.combs) {
          double a = 0.0, hi = 0.0;
          cap->GetPileReactionsOfCapacity(m, ra, c, &a, &hi);
          if (a > avg.value) avg.value = a, avg.comb = c;
          if (hi > max.value) max.value = hi, max.comb = c;
        }
      }
      ApplyImportance(r, groups, g0);
    }
  }
  PileTableFrame(book, L"  承台桩承载力验算结果", L"承台\n编号", threeLevel, static_cast<int>(rows.size()) + 1);
  for (std::size_t k = 0; k < rows.size(); ++k) PileRowCells(book, static_cast<int>(k) + 1, rows[k], groups, false, threeLevel);
  for (const auto& [first, count] : merges)
    if (count > 1) MergeXmlTableCells(book, first, 0, count, 1);
  PileTableNotes(book, threeLevel, false, g0);
}

bool HasRaft(const CBaseModel& m) {
  for (const CRaft* r : m.m_aRaft)
    if (r != nullptr && r->nMainRaftId == kMainRaft) return true;
  return false;
}

// One row per capacity of a raft's bearing piles (within 1 kN, in the order the pile list meets them); the
// reactions over the piles of that capacity, from 0 with the group's first combination, a later combination
// taking over only when strictly larger.
void RaftPileTable(CalcBookXml& book, bool threeLevel) {
  if (g_pCurModel == nullptr) return;
  const CBaseModel& m = *g_pCurModel;
  const double g0 = PileImportance(m);
  const std::vector<PileGroup> groups = PileGroups(threeLevel);
  std::vector<PileRow> rows;
  std::vector<std::pair<int, int>> merges;  // first row, rows of one raft
  for (const CRaft* raft : m.m_aRaft) {
    if (raft == nullptr || raft->nMainRaftId != kMainRaft || raft->GetPileNum(*g_pCurModel, g_pFsbModel, 0) == 0)
      continue;
    CArray<double, double> capacities;
    raft->GetPileCapacityList(*g_pCurModel, capacities, 1.0);
    if (capacities.GetSize() == 0) continue;
    merges.emplace_back(static_cast<int>(rows.size()) + 1, static_cast<int>(capacities.GetSize()));
    for (INT_PTR k = 0; k < capacities.GetSize(); ++k) {
      PileRow& r = rows.emplace_back();
      r.label = Label(L"FB%d", raft->m_nIndex);
      r.ra = capacities[k];
      for (const PileGroup& group : groups) {
        Governing& avg = r.avg.emplace_back();
        Governing& max = r.max.emplace_back();
        if (group.combs.empty()) continue;
        avg.comb = max.comb = group.combs[0];
        for (int c : group.combs) {
          const RaftSpread s = raft->GetPileReactionsByRa(*g_pCurModel, r.ra, c);
          const double a = s.avg, hi = s.max;
          if (a > avg.value) avg.value = a, avg.comb = c;
          if (hi > max.value) max.value = hi, max.comb = c;
        }
      }
      ApplyImportance(r, groups, g0);
    }
  }
  if (rows.empty()) {
    AddXmlParagraph(book, HasRaft(m) ? L"本工程没有筏板桩！\n" : L"本工程没有筏板！\n");
    return;
  }
  PileTableFrame(book, L"  筏板桩承载力验算结果", L"筏板\n编号", threeLevel, static_cast<int>(rows.size()) + 1);
  for (std::size_t k = 0; k < rows.size(); ++k) PileRowCells(book, static_cast<int>(k) + 1, rows[k], groups, false, threeLevel);
  for (const auto& [first, count] : merges) MergeXmlTableCells(book, first, 0, count, 1);
  PileTableNotes(book, threeLevel, false, g0);
}

// Compression of a pile in one combination, its result made and deleted at once.
double PileCompression(CPile& pile, int comb) {
  pile.MakeCombResult(*g_pCurModel, g_pFsbModel, comb);
  const CPileResult* r = pile.GetResult(*g_pCurModel, comb, kResultComb);
  const double n = r != nullptr ? r->dValue[0] : 0.0;
  pile.DeleteCombResult(comb);
  return n;
}

// Piles owned by foundation beams, anchor rods included: the largest compression of each group (tension as
// 0), from the group's first combination, a later one taking a tie within 1e-6.
void BeamPileTable(CalcBookXml& book, bool threeLevel) {
  if (g_pCurModel == nullptr) return;
  const CBaseModel& m = *g_pCurModel;
  std::vector<CPile*> piles;
  for (CPile* p : m.m_aPile)
    if (p != nullptr && p->m_nOwner >= 20000) piles.push_back(p);
  if (piles.empty()) {
    AddXmlParagraph(book, L"本工程没有梁下桩！\n");
    return;
  }
  PileTableFrame(book, L"  梁下桩承载力验算结果", L"桩\n编号", threeLevel, static_cast<int>(piles.size()) + 1);
  const double g0 = PileImportance(m);
  const std::vector<PileGroup> groups = PileGroups(threeLevel);
  int row = 1;
  for (CPile* p : piles) {
    PileRow r;
    r.label = Label(L"ZH%d", p->m_nIndex);
    const CPileDef* def = p->m_nDef >= 0 && p->m_nDef < m.m_aPileDef.GetSize() ? m.m_aPileDef[p->m_nDef] : nullptr;
    r.ra = def != nullptr ? def->F1 : 0.0;
    for (const PileGroup& group : groups) {
      r.avg.emplace_back();
      Governing& max = r.max.emplace_back();
      if (group.combs.empty()) continue;
      max.comb = group.combs[0];
      max.value = std::max(PileCompression(*p, max.comb), 0.0);
      for (int c : group.combs) {
        const double v = std::max(PileCompression(*p, c), 0.0);
        if (v > max.value - 1e-6) max.value = v, max.comb = c;
      }
    }
    ApplyImportance(r, groups, g0);
    PileRowCells(book, row++, r, groups, true, threeLevel);
  }
  PileTableNotes(book, threeLevel, true, g0);
}

}  // namespace

void WriteReviewDaisPileTable(CalcBookXml& book) { DaisPileTable(book, false); }
void WriteReviewDaisPileTableEx(CalcBookXml& book) { DaisPileTable(book, true); }
void WriteReviewRaftPileTable(CalcBookXml& book) { RaftPileTable(book, false); }
void WriteReviewRaftPileTableEx(CalcBookXml& book) { RaftPileTable(book, true); }
void WriteReviewBeamPileTable(CalcBookXml& book) { BeamPileTable(book, false); }
void WriteReviewBeamPileTableEx(CalcBookXml& book) { BeamPileTable(book, true); }
