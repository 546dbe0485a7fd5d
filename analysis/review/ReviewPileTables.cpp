// Uplift of piles and anchor rods (JGJ 94-2008 5.4.6) and horizontal capacity of piles (JGJ 94-2008 5.7.1)
// in the design-review report, from the piles' standard-combination reactions.
#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "classlib/CString.h"
#include "members/pile/CPile.h"
#include "members/pile/CSoilModel.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "review/ReviewCells.h"
#include "review/ReviewCheckTables.h"
#include "review/ReviewTables.h"

namespace {

// Null for an index outside the definition array, so callers have to test the result before using
// it.
const CPileDef* DefOf(const CBaseModel& m, const CPile& p) {
  return p.m_nDef >= 0 && p.m_nDef < m.m_aPileDef.GetSize() ? m.m_aPileDef[p.m_nDef] : nullptr;
}

// Anchor rods by the signed construction code: a post-grouted pile (-8) is no anchor.
bool IsAnchorRod(const CBaseModel& m, const CPile& p) {
  const CPileDef* d = DefOf(m, p);
  return d != nullptr && d->IsAnchorRod();
}

// Splits the pile array in two: each non-null pile lands in exactly one of the lists for true and
// false. A pile without a definition counts as no anchor and so appears among the piles.
std::vector<const CPile*> PilesOf(const CBaseModel& m, bool anchors) {
  std::vector<const CPile*> out;
  for (const CPile* p : m.m_aPile)
    if (p != nullptr && IsAnchorRod(m, *p) == anchors) out.push_back(p);
  return out;
}

std::vector<int> StandardCombs() {
  std::vector<int> out;
  for (INT_PTR i = 0; i < g_CombKindLists.StandCombs.GetSize(); ++i) out.push_back(g_CombKindLists.StandCombs[i]);
  return out;
}

// Largest tension (as a negative N) over the combinations; a later one takes a tie within 1e-6.
void GoverningTension(CPile& pile, const std::vector<int>& combs, double& nk, int& comb) {
  nk = 0.0;
  comb = -1;
  // Builds the pile's result for one combination, reads the axial force and deletes the result
  // again, so the value is copied out before the deletion. Compression, which is positive, is cut
  // to 0, and a missing result also counts as 0.
  const auto tension = [&pile](int c) {
    pile.MakeCombResult(*g_pCurModel, g_pFsbModel, c);
    const CPileResult* r = pile.GetResult(*g_pCurModel, c, kResultComb);
    const double n = r != nullptr ? std::min(r->dValue[0], 0.0) : 0.0;
    pile.DeleteCombResult(c);
    return n;
  };
  if (combs.empty()) return;
  nk = tension(combs[0]);
  comb = combs[0];
  // The first combination is only the starting value and is evaluated again here. With -120, -150
  // and -150 the third one is reported, as the later of two equal pulls. If no combination gives
  // tension, all are 0 and the last one is named.
  for (int c : combs) {
    const double v = tension(c);
    if (v < nk + 1e-6) nk = v, comb = c;
  }
}

void UpliftTable(CalcBookXml& book, bool anchors) {
  if (g_pCurModel == nullptr) return;
  const CBaseModel& m = *g_pCurModel;
  const std::vector<const CPile*> piles = PilesOf(m, anchors);
  if (piles.empty()) {
    AddXmlParagraph(book, anchors ? L"本工程没有锚杆！\n" : L"本工程没有桩！\n");
    return;
  }
  // One row more than there are piles, for the heading row; the data rows therefore start at 1.
  ReviewTableFrame(book, anchors ? L"  锚杆抗拔承载力验算结果" : L"  基桩抗拔承载力验算结果", std::vector<double>(6, 1.0),
                   static_cast<int>(piles.size()) + 1,
                   {anchors ? L"锚杆\n编号" : L"桩\n编号", anchors ? L"Rt=Tuk/2" : L"Rt=Tuk/2\n(kN)", L"Gp\n(KN)", L"Nk\n(KN)",
                    L"(Tuk/2+Gp)\n/Nk", L"结论"});
  const std::vector<int> combs = StandardCombs();
  int row = 1;
  for (const CPile* p : piles) {
    const CPileDef* d = DefOf(m, *p);
    const double rt = d != nullptr ? d->F2 : 0.0, gp = p->GetUpliftSelfWeight(*g_pCurModel, g_pSoilModel);
    double nk = 0.0;
    int comb = -1;
    // The const_cast is needed because GoverningTension creates and deletes results on the pile.
    GoverningTension(const_cast<CPile&>(*p), combs, nk, comb);
    CString label, force;
    label.Format(L"%d", p->m_nIndex + 1);
    // Piles show the pull as a magnitude, anchors with its sign.
    force.Format(L"%.0f(%d)", anchors ? nk : std::fabs(nk), comb + 1);
    ReviewCell(book, row, 0, label.GetString());
    ReviewCell(book, row, 1, ReviewFmt(L"%.0f", rt));
    ReviewCell(book, row, 2, ReviewFmt(L"%.0f", gp));
    ReviewCell(book, row, 3, force.GetString());
    // The ratio is capped at 50, which also stands for no pull at all. With Gp 60, Rt 200 and a
    // pull of 400 it is 0.65 and fails; with a pull of 4 the 65 becomes 50.
    const double ratio = std::fabs(nk) > 0.0 ? std::min((gp + rt) / std::fabs(nk), 50.0) : 50.0;
    // The verdict compares the forces themselves, not the capped and rounded ratio.
    if (gp + rt < std::fabs(nk)) {
      ReviewFailingCell(book, row, 4, ReviewFmt(L"%.2f", ratio));
      ReviewFailingCell(book, row, 5, L"不满足");
    } else {
      ReviewCell(book, row, 4, ReviewFmt(L"%.2f", ratio));
      ReviewCell(book, row, 5, L"满足");
    }
    ++row;
  }
  ReviewNotes(book, {L"注：1、Nk为控制组合的桩拔力，括号内数字为组合号；Gp为桩身自重。\n",
                     L"    2、当(Tuk/2+Gp)/Nk>50.00时，结果取50.00。\n", L"    3、本表不含群桩(锚杆)抗拔承载力验算结果。\n"});
}

}  // namespace

void WriteReviewPileUpliftTable(CalcBookXml& book) { UpliftTable(book, false); }
void WriteReviewAnchorUpliftTable(CalcBookXml& book) { UpliftTable(book, true); }

void WriteReviewPileLateralTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  const CBaseModel& m = *g_pCurModel;
  // Anchor rods are left out; this check covers piles only.
  const std::vector<const CPile*> piles = PilesOf(m, false);
  if (piles.empty()) {
    AddXmlParagraph(book, L"本工程没有桩！\n");
    return;
  }
  ReviewTableFrame(book, L"  基桩水平承载力验算结果", std::vector<double>(5, 1.0), static_cast<int>(piles.size()) + 1,
                   {L"桩\n编号", L"Rh\n(kN)", L"Hk\n(KN)", L"Rh/Hk", L"结论"});
  std::vector<int> combs = StandardCombs();
  int row = 1;
  for (const CPile* p : piles) {
    const CPileDef* d = DefOf(m, *p);
    PileWorstHorizontal worst;
    // Without standard combinations the search is skipped and worst keeps its default values.
    if (!combs.empty()) worst = const_cast<CPile&>(*p).GetWorstHorizontal(*g_pCurModel, g_pFsbModel, g_CombKindLists, combs);
    const double hk = worst.force, rh = worst.capacity;
    const int comb = worst.comb;
    CString label, force;
    label.Format(L"%d", p->m_nIndex + 1);
    force.Format(L"%.0f(%d)", hk, comb + 1);
    ReviewCell(book, row, 0, label.GetString());
    ReviewCell(book, row, 1, ReviewFmt(L"%.0f", d != nullptr ? d->F0 : 0.0));
    ReviewCell(book, row, 2, force.GetString());
    const double ratio = std::fabs(hk) > 0.0 ? std::min(rh / std::fabs(hk), 50.0) : 50.0;
    // The margin of 1e-6 lets a pile pass whose force exceeds its capacity only by rounding: 100
    // against 100.0000005 still counts as satisfied.
    if (rh < std::fabs(hk) - 1e-6) {
      ReviewFailingCell(book, row, 3, ReviewFmt(L"%.2f", ratio));
      ReviewFailingCell(book, row, 4, L"不满足");
    } else {
      ReviewCell(book, row, 3, ReviewFmt(L"%.2f", ratio));
      ReviewCell(book, row, 4, L"满足");
    }
    ++row;
  }
  ReviewNotes(book, {L"注：1、Hk为控制组合的桩水平力，括号内数字为组合号。\n", L"    2、当Rh/Hk>50.00，结果取50.00。\n",
                     L"    3、本表不含群桩水平承载力验算结果。\n"});
}
