// Raft checks on the result drawing: soil bearing, pile capacity (Chinese codes, Guangdong high-rise
// code, ratio form of EC2 and ACI), centre settlement and the two centroid checks.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "members/pile/CSoilData.h"
#include "codes/BearingCapacity.h"
#include "codes/AlgCode_5_5_9.h"
#include "drawing/CZiziRedave.h"
#include "drawing/ViewText.h"
#include "drawing/FootingViewText.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "graphics/huxText.h"
#include "graphics/huxXData.h"
#include "model/CCalPara.h"
#include "members/pile/CSoilModel.h"
#include "model/CDijiCap.h"
#include "members/raft/CRaft.h"
#include "drawing/raft/RaftCheckDraw.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CZivPoly.h"
#include "model/CurCalPara.h"
#include "model/DrawLayers.h"

namespace {

std::vector<int> RaftCheckList(const CArray<int, int>& l) {
  std::vector<int> v;
  for (INT_PTR i = 0; i < l.GetSize(); ++i) v.push_back(l[i]);
  return v;
}

// Returns null for an index outside the table, such as -1, so callers must test the result before
// reading it.
const CLoadComb* RaftCheckComb(const CBaseModel& model, int c) {
  if (c < 0 || c >= model.m_aLoadComb.GetSize()) return nullptr;
  return model.m_aLoadComb[c];
}

bool RaftSingleLateral(const CBaseModel& model, int c) {
  const CLoadComb* lc = RaftCheckComb(model, c);
  return lc != nullptr && lc->IsSingleLateral() != 0;
}

CString RaftCheckFmt(const CZiziRedave& d, double v) {
  return footview::FormatValue(d, footview::kOtherValue, v);
}

// "label=value(k)".
CString RaftValueLine(const CZiziRedave& d, const wchar_t* label, double v, int comb) {
  CString s;
  // Combination numbers are printed one-based: index 0 appears as (1), and an unset -1 would
  // appear as (0).
  s.Format(L"%s=%s(%d)", label, RaftCheckFmt(d, v).GetString(), comb + 1);
  return s;
}

// Check label: top left, 0.7 width factor, on the value or failure layer.
void RaftCheckLabel(const CZiziRedave& d, const CString& text, const gePoint2d& p, double height, bool fail) {
  footview::UseValueLayer(d, fail);
  footview::AddFootMText(d, text, p, 0x30, height, 0.0);
}

void RaftTagNumber(std::uint64_t id, const wchar_t* key, int n) {
  // Id 0 stands for "no entity was added", so the result of RaftMText can be passed straight in
  // without a test.
  if (id == 0) return;
  huxXDataArray xd;
  xd.Add(huxXData(n, huxXData::kInt));
  GraphicFunc::SetXDatasetAt(id, key, xd);
}

std::uint64_t RaftMText(const CZiziRedave& d, const CString& text, const gePoint2d& p, int align, double height,
                        double widthFactor) {
  huxMText t;
  t.SetTextString(text.GetString());
  t.SetAlignMode(align);
  t.SetTextStyle(d.layer->textStyle);
  t.SetPosition(p.x, p.y);
  t.SetHeight(height);
  t.SetWidthFactor(widthFactor);
  std::uint64_t id = 0;
  // A nonzero return from AddMText is a failure and is turned into id 0, the value RaftTagNumber
  // skips.
  return GraphicFunc::AddMText(t, &id) == 0 ? id : 0;
}

// Capacity groups of the raft's bearing piles and the x offset of group i: (i − ⌊m/2⌋) × 2500 mm.
std::vector<double> RaftCapacityGroups(const CBaseModel& model, const CRaft& r) {
  CArray<double, double> list;
  r.GetPileCapacityList(model, list, 1.0);
  std::vector<double> v;
  for (INT_PTR i = 0; i < list.GetSize(); ++i) v.push_back(list[i]);
  return v;
}

// The integer division decides the layout. Three groups go to -2500, 0 and 2500; two go to -2500
// and 0, so an even count leans to the left of the middle.
double RaftGroupOffset(int i, int m) { return (i - m / 2) * 2500.0; }

// Largest average and largest maximum reaction over the list for the piles of capacity ra (both from
// 0 with the list's first combination; only a strictly larger value replaces).
void RaftGroupReactions(const CBaseModel& model, const CRaft& r, double ra, const std::vector<int>& list, double& avg, int& avgComb, double& max,
                        int& maxComb) {
  avg = max = 0.0;
  // Starting from the first combination means a list without positive reactions still reports a
  // valid number beside the value 0. An empty list reports -1.
  avgComb = maxComb = list.empty() ? -1 : list[0];
  for (int c : list) {
    const RaftSpread s = r.GetPileReactionsByRa(model, ra, c);
    const double a = s.avg, mx = s.max;
    // Average and maximum are followed separately, so they may come from different combinations.
    // On a tie the earlier combination stays, and negative reactions never replace the starting 0.
    if (a > avg) avg = a, avgComb = c;
    if (mx > max) max = mx, maxComb = c;
  }
}

bool RaftHasNonAnchorPile(const RunContext& run, const CRaft& r) { return r.GetPileNum(run.model, run.fsb, 0) > 0; }

}  // namespace

gePoint2d RaftCheckLabelPoint(const gePolygon2d& poly, double d) {
  const int n = poly.GetCount();
  // Without vertices the bounding box would keep its DBL_MAX limits, so an empty outline is
  // answered with a point d below the origin.
  if (n == 0) return gePoint2d(0, -d);
  double x0 = DBL_MAX, x1 = -DBL_MAX, y0 = DBL_MAX;
  for (int i = 0; i < n; ++i) {
    x0 = std::min(x0, poly[i].x);
    x1 = std::max(x1, poly[i].x);
    y0 = std::min(y0, poly[i].y);
  }
  // For an outline from x = 0 to 10000 with its lowest vertex at y = 0, d = 500 gives (5000,
  // -500). The point follows the bounding box, so for an L-shaped raft it need not lie under any
  // edge.
  return gePoint2d((x0 + x1) / 2, y0 - d);
}

void CRaft::DrawSoilCheck(CZiziRedave* drawer) const { DrawSoilCheckOf(drawer, false); }
void CRaft::DrawSoilCheckE(CZiziRedave* drawer) const { DrawSoilCheckOf(drawer, true); }

void CRaft::DrawSoilCheckOf(CZiziRedave* drawer, bool seismic) const {
  // Editions 1 and 2 use the ratio form, which compares only the maximum pressure with fak. The
  // rest of this method serves the other editions.
  if (drawer->run->edition == 1 || drawer->run->edition == 2) {
    DrawSoilCheckRatioOf(drawer, seismic);
    return;
  }
  const std::vector<int> list =
      RaftCheckList(seismic ? drawer->run->combs.StandSeismicCombs : drawer->run->combs.StandNonSeismicCombs);
  if (GetPlateNum(drawer->run->model) == 0 || list.empty() || pDijiCap == nullptr) return;
  const RaftPressurePeak peak = GetMaxBasePressure(drawer->run->model, list.data(), static_cast<int>(list.size()));
  const double pmax = peak.max, pavg = peak.avg;
  const int cmax = peak.maxComb, cavg = peak.avgComb;
  const double fa = seismic ? pDijiCap->faE : pDijiCap->fa;
  // A negative capacity suppresses the label. Zero passes this test, and then any positive
  // pressure is shown as a failure.
  if (fa < 0) return;
  const CZiziRedave& d = *drawer;
  // Two limits apply at once: the average against fa and the maximum against 1.2 fa. With fa =
  // 200, an average of 190 and a maximum of 230 pass, while a maximum of 245 fails because the
  // limit is 240.
  const bool fail = pmax > 1.2 * fa || pavg > fa;
  CString cap;
  cap.Format(seismic ? L"[faE=%s]" : L"[fa=%s]", RaftCheckFmt(d, fa).GetString());
  const CString text = RaftValueLine(d, L"Pk,avg", pavg, cavg) + L"\\P" + RaftValueLine(d, L"Pk,max", pmax, cmax) +
                       L"\\P" + cap;
  const double h = d.textSize;
  RaftCheckLabel(d, text, RaftCheckLabelPoint(m_poly, 0.8 * h), 0.8 * h, fail);
}

// The check of the governing combination against a capacity raised by ξa where a single lateral
// action governs under ACI (EC2 takes fak in every row): the largest value, the capacity line, red when the
// ratio is below 1.
template <class MaxOf>
void DrawRaftRatioCheck(const gePolygon2d& poly, CZiziRedave* drawer, const std::vector<int>& list,
                        double capacity, const wchar_t* valueName, const wchar_t* capName, MaxOf maxOf) {
  const double xi = drawer->run->para.UsSoilCapModify;
  // Used both for the ratio and for the label's capacity line, so the capacity printed is the one
  // the governing combination was measured against.
  const auto raised = [drawer](int c) { return drawer->run->edition == 2 && RaftSingleLateral(drawer->run->model, c); };
  double best = DBL_MAX, bestValue = 0;
  int comb = -1;
  for (int c : list) {
    const double mx = maxOf(c);
    // The lowest ratio governs, not the highest pressure. With capacity 200 and ξa = 1.33, a
    // raised combination at 180 gives 200 / 180 * 1.33 = 1.48, while an ordinary one at 160 gives
    // 1.25 and is the one reported. With a positive capacity, zero pressure gives an infinite
    // ratio, which never replaces best.
    const double ratio = capacity / mx * (raised(c) ? xi : 1.0);
    if (ratio < best) best = ratio, bestValue = mx, comb = c;
  }
  // Happens when the list is empty or no combination gave a ratio below the starting DBL_MAX; then
  // there is nothing to report.
  if (comb < 0) return;
  const CZiziRedave& d = *drawer;
  CString cap;
  if (raised(comb))
    cap.Format(L"[ξa*%s=%s]", capName, RaftCheckFmt(d, xi * capacity).GetString());
  else
    cap.Format(L"[%s=%s]", capName, RaftCheckFmt(d, capacity).GetString());
  // The value shown belongs to the governing combination and may therefore be smaller than the
  // largest pressure in the list.
  RaftCheckLabel(d, RaftValueLine(d, valueName, bestValue, comb) + L"\\P" + cap,
                 RaftCheckLabelPoint(poly, 0.5 * d.textSize), 0.5 * d.textSize, best < 1);
}

void CRaft::DrawSoilCheckRatio(CZiziRedave* drawer) const { DrawSoilCheckRatioOf(drawer, false); }
void CRaft::DrawSoilCheckRatioE(CZiziRedave* drawer) const { DrawSoilCheckRatioOf(drawer, true); }

void CRaft::DrawSoilCheckRatioOf(CZiziRedave* drawer, bool seismic) const {
  // Eurocode's seismic rows are the basic ones where its table holds no standard seismic row.
  const CCombKindLists& k = drawer->run->combs;
  const std::vector<int> list = RaftCheckList(!seismic                                     ? k.StandNonSeismicCombs
                                              : drawer->run->edition == 1 ? SeismicBearingCombs(k)
                                                                          : k.StandSeismicCombs);
  if (GetPlateNum(drawer->run->model) == 0 || list.empty() || pDijiCap == nullptr) return;
  // Both the seismic and the non-seismic rows start from fa; faE is not used in the ratio form.
  // Any increase comes from ξa in DrawRaftRatioCheck.
  const double fa = pDijiCap->fa;
  if (fa < 0) return;
  // GetBasePressure fills average, maximum and minimum together; the ratio check needs just the
  // maximum, so the other two are dropped.
  DrawRaftRatioCheck(m_poly, drawer, list, fa, L"pk,max", L"fak", [this, drawer](int c) {
    double avg = 0, mx = 0, mn = 0;
    GetBasePressure(drawer->run->model, avg, mx, mn, c);
    return mx;
  });
}

// JGJ 94-2008 5.2.1 under every edition, as the books, the summary and the result database check the piles.
void CRaft::DrawPileCheck(CZiziRedave* drawer) const {
  // This setting replaces the whole check: DrawPileCheckByRatio builds its own combination lists
  // and treats wind separately.
  if (drawer->run->para.IsPileCompareToRa() != 0) {
    DrawPileCheckByRatio(drawer);
    return;
  }
  const std::vector<int> list = RaftCheckList(drawer->run->combs.StandNonSeismicCombs);
  if (GetPileNum(drawer->run->model, drawer->run->fsb, 0) == 0 || list.empty()) return;
  const CZiziRedave& d = *drawer;
  const double g0 = drawer->run->para.dPileImportant, h = d.textSize;
  const std::vector<double> groups = RaftCapacityGroups(drawer->run->model, *this);
  const int m = static_cast<int>(groups.size());
  // Each capacity group gets a label of its own, shifted sideways by RaftGroupOffset so that the
  // labels of a raft with several pile capacities do not share one point.
  for (int i = 0; i < m; ++i) {
    const double ra = groups[static_cast<size_t>(i)];
    double avg = 0, max = 0;
    int ca = -1, cm = -1;
    RaftGroupReactions(drawer->run->model, *this, ra, list, avg, ca, max, cm);
    // The check takes the reactions without γ0, while the label below multiplies them by it. With
    // γ0 = 1.1 an average of 1000 is passed as 1000 and printed as 1100; passing the printed value
    // would apply the factor twice.
    const bool pass = CheckBearing_GB50007(avg, max, ra, g0) != 0;  // γ0 applied inside
    CString cap;
    cap.Format(L"[Ra=%s]", RaftCheckFmt(d, ra).GetString());
    gePoint2d p = RaftCheckLabelPoint(m_poly, 0.5 * h);
    p.x += RaftGroupOffset(i, m);
    RaftCheckLabel(d, RaftValueLine(d, L"Nk,avg", g0 * avg, ca) + L"\\P" + RaftValueLine(d, L"Nk,max", g0 * max, cm) +
                          L"\\P" + cap,
                   p, 0.5 * h, !pass);
  }
}

// Seismic counterpart of DrawPileCheck. It neither branches to the ratio form nor applies γ0, so
// the printed reactions are the ones compared.
void CRaft::DrawPileCheckE(CZiziRedave* drawer) const {
  const std::vector<int> list = RaftCheckList(SeismicBearingCombs(drawer->run->combs));
  if (GetPileNum(drawer->run->model, drawer->run->fsb, 0) == 0 || list.empty()) return;
  const CZiziRedave& d = *drawer;
  const double h = d.textSize;
  const std::vector<double> groups = RaftCapacityGroups(drawer->run->model, *this);
  const int m = static_cast<int>(groups.size());
  for (int i = 0; i < m; ++i) {
    const double ra = groups[static_cast<size_t>(i)];
    double avg = 0, max = 0;
    int ca = -1, cm = -1;
    RaftGroupReactions(drawer->run->model, *this, ra, list, avg, ca, max, cm);
    // The seismic limits are 1.25 Ra for the average and 1.5 Ra for the maximum; with Ra = 2000
    // these are 2500 and 3000. Reaching a limit exactly still passes.
    const bool fail = avg > 1.25 * ra || max > 1.5 * ra;
    CString cap;
    cap.Format(L"[Ra=%s]", RaftCheckFmt(d, ra).GetString());
    // The gap below the outline is a full text size here and half of one in DrawPileCheck,
    // although both use half-size text.
    gePoint2d p = RaftCheckLabelPoint(m_poly, h);
    p.x += RaftGroupOffset(i, m);
    RaftCheckLabel(d, RaftValueLine(d, L"Nk,avg", avg, ca) + L"\\P" + RaftValueLine(d, L"Nk,max", max, cm) + L"\\P" + cap,
                   p, 0.5 * h, fail);
  }
}

// Finds the lowest capacity ratio of each group over two sets of combinations, without and with
// wind, because wind raises the limit for the maximum reaction. The set without wind is evaluated
// first and the wind set then replaces its results where it is at least as critical.
void CRaft::DrawPileCheckByRatio(CZiziRedave* drawer) const {
  if (GetPileNum(drawer->run->model, drawer->run->fsb, 0) == 0) return;
  std::vector<int> calm, windy;
  for (int c = 0; c < drawer->run->model.m_aLoadComb.GetSize(); ++c) {
    const CLoadComb* lc = drawer->run->model.m_aLoadComb[c];
    // Keeps combinations of type 2 without earthquake action. The lists come from the model's
    // table itself and not from the prepared lists in run->combs.
    if (lc == nullptr || lc->nType != 2 || lc->IsHasQuake() != 0) continue;
    (lc->IsHasWind() != 0 ? windy : calm).push_back(c);
  }
  const CZiziRedave& d = *drawer;
  const double g0 = drawer->run->para.dPileImportant, h = d.textSize;
  const bool piles = RaftHasNonAnchorPile(*drawer->run, *this);
  const std::vector<double> groups = RaftCapacityGroups(drawer->run->model, *this);
  const int m = static_cast<int>(groups.size());
  for (int i = 0; i < m; ++i) {
    const double ra = groups[static_cast<size_t>(i)];
    // 50 is both the starting ratio and its upper cap. A combination index of -1 means that no
    // reaction has been accepted for the label yet.
    double rA = 50, rM = 50, nAvg = 0, nMax = 0;
    int cAvg = -1, cMax = -1;
    if (!calm.empty()) {
      double avg = 0, max = 0;
      int ca = calm[0], cm = calm[0];
      if (piles) RaftGroupReactions(drawer->run->model, *this, ra, calm, avg, ca, max, cm);
      // A reaction of 1e-6 or less takes the cap instead of being divided by. Otherwise Ra = 2000,
      // γ0 = 1 and an average of 1600 give 1.25.
      rA = avg > 1e-6 ? ra / (g0 * avg) : 50.0;
      // A computed ratio above the cap is cut to 50 and leaves the combination at -1. The fallback
      // of exactly 50 takes the else branch, so a group without reactions still records its first
      // combination.
      if (rA >= 50.000001)
        rA = 50;
      else
        nAvg = avg, cAvg = ca;
      rM = max > 1e-6 ? ra / (g0 * max) : 50.0;
      if (rM >= 50.000001)
        rM = 50;
      else
        nMax = max, cMax = cm;
    }
    if (!windy.empty()) {
      double avg = 0, max = 0;
      int ca = windy[0], cm = windy[0];
      if (piles) RaftGroupReactions(drawer->run->model, *this, ra, windy, avg, ca, max, cm);
      const double tA = avg > 1e-6 ? ra / (g0 * avg) : 50.0;
      // Only the maximum gets the 1.2 increase under wind. With Ra = 2000 and γ0 = 1, a wind
      // maximum of 2200 gives 2400 / 2200 = 1.09, so a calm maximum of 1900 with 2000 / 1900 =
      // 1.05 stays governing although it is the smaller reaction.
      const double tM = max > 1e-6 ? 1.2 * ra / (g0 * max) : 50.0;
      // The 1e-6 tolerance lets the wind combination win a tie. It also lets a wind value at the
      // cap of 50 take over from a calm result that was left at the cap.
      if (tA < rA + 1e-6) rA = tA, nAvg = avg, cAvg = ca;
      if (tM < rM + 1e-6) rM = tM, nMax = max, cMax = cm;
    }
    // The label needs both an average and a maximum; a group lacking a combination for either one
    // is left out.
    if (cAvg < 0 || cMax < 0) continue;
    CString cap;
    cap.Format(L"[Ra=%s]", RaftCheckFmt(d, ra).GetString());
    gePoint2d p = RaftCheckLabelPoint(m_poly, 0.5 * h);
    p.x += RaftGroupOffset(i, m);
    RaftCheckLabel(d, RaftValueLine(d, L"Nk,avg", g0 * nAvg, cAvg) + L"\\P" + RaftValueLine(d, L"Nk,max", g0 * nMax, cMax) +
                          L"\\P" + cap,
                   p, 0.5 * h, rA < 1 || rM < 1);
  }
}

void CRaft::DrawPileCheckVertical(CZiziRedave* drawer) const { DrawPileCheckGD(drawer, 0); }
void CRaft::DrawPileCheckWind(CZiziRedave* drawer) const { DrawPileCheckGD(drawer, 1); }
void CRaft::DrawPileCheckQuake(CZiziRedave* drawer) const { DrawPileCheckGD(drawer, 2); }

// Here which is 0 for combinations without wind, 1 for those with wind and 2 for the seismic ones.
// It also indexes the factor tables below, so it must stay within 0 to 2.
void CRaft::DrawPileCheckGD(CZiziRedave* drawer, int which) const {
  if (GetPileNum(drawer->run->model, drawer->run->fsb, 0) == 0) return;
  std::vector<int> list;
  if (which == 2) {
    list = RaftCheckList(SeismicBearingCombs(drawer->run->combs));
  } else {
    for (int c : RaftCheckList(drawer->run->combs.StandNonSeismicCombs)) {
      const CLoadComb* lc = RaftCheckComb(drawer->run->model, c);
      const bool wind = lc != nullptr && lc->IsHasWind() != 0;
      // Splits the non-seismic list between the vertical and the wind drawing, so each entry is
      // used by exactly one of them. An index without a combination counts as having no wind.
      if (wind == (which == 1)) list.push_back(c);
    }
  }
  if (list.empty()) return;
  // Limits as multiples of Ra, in the order of which. For Ra = 2000 under wind the average may
  // reach 2400 and the maximum 2600.
  static const double kAvg[3] = {1.0, 1.2, 1.25}, kMax[3] = {1.1, 1.3, 1.5};
  const CZiziRedave& d = *drawer;
  const double h = d.textSize;
  const bool piles = RaftHasNonAnchorPile(*drawer->run, *this);
  const std::vector<double> groups = RaftCapacityGroups(drawer->run->model, *this);
  const int m = static_cast<int>(groups.size());
  for (int i = 0; i < m; ++i) {
    const double ra = groups[static_cast<size_t>(i)];
    double avg = 0, max = 0;
    // Preset because RaftGroupReactions is skipped when there is no pile for it to evaluate; the
    // label then shows 0 with the first combination of the list.
    int ca = list[0], cm = list[0];
    if (piles) RaftGroupReactions(drawer->run->model, *this, ra, list, avg, ca, max, cm);
    CString t;
    // Prints whole numbers instead of using RaftCheckFmt, and without γ0. The comparison below
    // uses the unrounded reactions, so a value printed equal to its limit can still be marked as
    // failing.
    t.Format(L"Nk,avg=%.0f(%d)\\PNk,max=%.0f(%d)\\P[Ra=%.0f]", avg, ca + 1, max, cm + 1, ra);
    gePoint2d p = RaftCheckLabelPoint(m_poly, h);
    p.x += RaftGroupOffset(i, m);
    RaftCheckLabel(d, t, p, 0.5 * h, avg > kAvg[which] * ra || max > kMax[which] * ra);
  }
}

void CRaft::DrawSettle(CZiziRedave* drawer) const {
  const CZivPoly* poly = GetZivPolyPtr(drawer->run->model, drawer->run->fsb);
  if (poly == nullptr) return;
  const CZiziRedave& d = *drawer;
  RaftSettleResult s;
  CalcuSettle(drawer->run->model, drawer->run->fsb, drawer->run->quasiComb, drawer->run->soil, drawer->run->code559, s);
  CString t;
  t.Format(L"S=%s", RaftCheckFmt(d, s.s).GetString());
  // The two extra settlement lines appear only when this option is 1 and the pile count queried
  // here is zero.
  if (drawer->run->para.IFHUIT == 1 && GetPileNum(drawer->run->model, drawer->run->fsb, 1) == 0) {
    RaftReboundResult rb;
    CalcuCenterSettle(drawer->run->model, drawer->run->fsb, drawer->run->soil, drawer->run->quasiComb, rb);
    RaftRecompressResult rc;
    // The centre settlement just computed is the input of CalcuRecompress, so it must be stored in
    // v[0] before the call. The result printed as Sc' is read from v[6] afterwards.
    rc.v[0] = rb.s;
    CalcuRecompress(*drawer->run, rc);
    CString more;
    more.Format(L"\\PSc=%s\\PSc'=%s", RaftCheckFmt(d, rb.s).GetString(), RaftCheckFmt(d, rc.v[6]).GetString());
    t += more;
  }
  UseResultLayer(d.layer->raftLabelLayer, L"筏板标注");
  footview::AddFootMText(d, t, poly->m_ptCenter, 0x30, d.textSize, 0.0);
}

namespace {

// Lowest edge of the region's bounding box less 2000 mm, in the middle.
gePoint2d RaftCenterAnchor(const CZivPoly& poly) { return RaftCheckLabelPoint(poly.m_poly, 2000.0); }

// Line j of the stacked report at the anchor: j − 1 paragraph marks first.
std::uint64_t RaftReportLine(const CZiziRedave& d, const gePoint2d& a, int j, const CString& text) {
  CString s;
  for (int i = 1; i < j; ++i) s += L"\\P";
  s += text;
  return RaftMText(d, s, a, 0x30, d.textSize, 1.0);
}

// Load-centre mark: a circle of radius h/2 with a cross of length h and the text to its right.
void RaftLoadCentreMark(const CZiziRedave& d, const gePoint2d& c, int n) {
  const double h = d.textSize;
  std::uint64_t id = 0;
  GraphicFunc::AddCircle2d(c.x, c.y, 0.5 * h, &id);
  GraphicFunc::AddLine2d(c.x - 0.5 * h, c.y, c.x + 0.5 * h, c.y);
  GraphicFunc::AddLine2d(c.x, c.y - 0.5 * h, c.x, c.y + 0.5 * h);
  // Both centroid checks use this mark, so its text carries the qz_RaftCenterCheck key on the pile
  // drawing as well.
  RaftTagNumber(RaftMText(d, ViewText(L"荷载中心"), gePoint2d(c.x + 0.5 * h, c.y), 0x30, h, 1.0), L"qz_RaftCenterCheck", n);
}

// An X of width and height h marks a centroid, which keeps it distinct from the circled upright
// cross of the load centre when the two nearly coincide.
void RaftDiagonalCross(const gePoint2d& c, double h) {
  GraphicFunc::AddLine2d(c.x - 0.5 * h, c.y - 0.5 * h, c.x + 0.5 * h, c.y + 0.5 * h);
  GraphicFunc::AddLine2d(c.x - 0.5 * h, c.y + 0.5 * h, c.x + 0.5 * h, c.y - 0.5 * h);
}

}  // namespace

double RaftEccentricityRatio(double e, double W, double A) {
  // Written as a negated comparison so that a NaN is rejected along with zero and negative values.
  if (!(W > 0) || !(A > 0)) return 0.0;
  // The factors convert A to m², e to m and W to m³. With A = 1e8 mm², e = 150 mm and W = 1.5e11
  // mm³ this is 100 * 0.15 / (150 * 0.1) = 1.00.
  return (A * 1e-6) * (e * 0.001) / (W * 1e-9 * 0.1);
}

huxColor RaftEccentricityColour(double ratio) {
  // The report prints the ratio with two decimals, so values above 0.995 read as 1.00 or more. The
  // threshold makes the colour agree with the printed figure.
  return ratio > 0.995 ? huxColor(255, 0, 0) : huxColor::ColorCFG[15];
}

void CRaft::DrawCenterCheck(CZiziRedave* drawer) const {
  const CZivPoly* poly = GetZivPolyPtr(drawer->run->model, drawer->run->fsb);
  if (poly == nullptr) return;
  const CZiziRedave& d = *drawer;
  // Nothing is drawn without a selected result, or when the result kind is something other than 0
  // or 1.
  if (d.nCurResult < 0 || (d.nCurResultKind != 0 && d.nCurResultKind != 1)) return;
  double N = 0, mx = 0, my = 0;
  // Starts at the region's centre so that L holds a usable position before GetLoadResultant
  // receives it.
  gePoint2d L = poly->m_ptCenter;
  poly->GetLoadResultant(*d.run, d.nCurResult, d.nCurResultKind, N, mx, my, L);
  const gePoint2d a = RaftCenterAnchor(*poly);
  const double h = d.textSize;
  UseResultLayer(d.layer->resultLayer, L"计算结果1");
  CString s;
  // The override colour stays in force until it is cleared, so yellow covers the first two report
  // lines and the load-centre mark. Each colour group in this method must end with its own clear,
  // or the colour would carry into the next drawing.
  GraphicFunc::SetOverrideColor(huxColor(255, 255, 0));
  s.Format(ViewText(L"竖向总荷载:%.1f kN"), N);
  RaftTagNumber(RaftReportLine(d, a, 1, s), L"qz_RaftCenterCheck", m_nIndex);
  s.Format(ViewText(L"荷载中心:XL=%.0f,YL=%.0f mm"), L.x, L.y);
  RaftTagNumber(RaftReportLine(d, a, 2, s), L"qz_RaftCenterCheck", m_nIndex);
  RaftLoadCentreMark(d, L, m_nIndex);
  GraphicFunc::ClearOverrideColor();
  gePoint2d c = poly->m_ptCenter;
  poly->GetPlateCentroid(d.run->model, c);
  GraphicFunc::SetOverrideColor(huxColor(0, 255, 0));
  s.Format(ViewText(L"筏板形心:Xc=%.0f,Yc=%.0f"), c.x, c.y);
  RaftTagNumber(RaftReportLine(d, a, 3, s), L"qz_RaftCenterCheck", m_nIndex);
  RaftDiagonalCross(c, h);
  RaftTagNumber(RaftMText(d, ViewText(L"筏板形心"), gePoint2d(c.x - 0.5 * h, c.y), 0x32, h, 1.0), L"qz_RaftCenterCheck", m_nIndex);
  GraphicFunc::ClearOverrideColor();
  const double e = std::hypot(L.x - c.x, L.y - c.y);
  double W = 0, A = 0;
  // The section modulus is requested for the direction from the plate centroid to the load centre,
  // so the centroid must be known first and W changes with the load position.
  poly->CalcuSectionModulus(d.run->model, L.x - c.x, L.y - c.y, W, A);
  const double ratio = RaftEccentricityRatio(e, W, A);
  GraphicFunc::SetOverrideColor(RaftEccentricityColour(ratio));
  s.Format(ViewText(L"偏心距比值e/(0.1*W/A):%.2f"), ratio);
  RaftTagNumber(RaftReportLine(d, a, 4, s), L"qz_RaftCenterCheck", m_nIndex);
  GraphicFunc::ClearOverrideColor();
  GraphicFunc::SetOverrideColor(huxColor::ColorCFG[15]);
  // The area is in mm² and is converted to m²: 50000 kN on 1e8 mm² gives 500 kPa. A region without
  // area prints 0 instead of dividing by zero.
  s.Format(ViewText(L"平均基底反力: %.1f kPa"), poly->m_dArea > 0 ? N / (poly->m_dArea * 1e-6) : 0.0);
  RaftTagNumber(RaftReportLine(d, a, 5, s), L"qz_RaftCenterCheck", m_nIndex);
  GraphicFunc::ClearOverrideColor();
}

void CRaft::DrawPileCenterCheck(CZiziRedave* drawer) const {
  const CZivPoly* poly = GetZivPolyPtr(drawer->run->model, drawer->run->fsb);
  if (poly == nullptr) return;
  const CZiziRedave& d = *drawer;
  if (d.nCurResult < 0 || (d.nCurResultKind != 0 && d.nCurResultKind != 1)) return;
  double N = 0, mx = 0, my = 0;
  gePoint2d L = poly->m_ptCenter;
  poly->GetLoadResultant(*d.run, d.nCurResult, d.nCurResultKind, N, mx, my, L);
  gePoint2d c = poly->m_ptCenter;
  poly->GetPileCentroid(drawer->run->model, c);
  const gePoint2d a = RaftCenterAnchor(*poly);
  const double h = d.textSize;
  CString s;
  if (poly->CountPiles(drawer->run->model) > 0) {
    UseResultLayer(d.layer->otherPileLayer, L"非承台桩");
    s.Format(ViewText(L"桩重心(群桩竖向承载力合力点):Xp=%.0f,Yp=%.0f"), c.x, c.y);
    RaftTagNumber(RaftReportLine(d, a, 1, s), L"qz_PileCenterCheck", m_nIndex);
    RaftDiagonalCross(c, h);
    RaftTagNumber(RaftMText(d, ViewText(L"桩重心"), gePoint2d(c.x - 0.5 * h, c.y), 0x32, h, 1.0), L"qz_PileCenterCheck", m_nIndex);
  }
  // Switches layers for everything that follows, so the load mark and its report line are kept
  // apart from the pile texts.
  UseResultLayer(d.layer->columnLayer, L"柱");
  RaftLoadCentreMark(d, L, m_nIndex);
  s.Format(ViewText(L"荷载中心:XL=%.0f,YL=%.0f mm"), L.x, L.y);
  // The load-centre line keeps the qz_RaftCenterCheck key used in DrawCenterCheck, while the pile
  // lines above have their own key.
  RaftTagNumber(RaftReportLine(d, a, 2, s), L"qz_RaftCenterCheck", m_nIndex);
}
