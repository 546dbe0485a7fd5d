// Isolated footings on the result drawing: the dispatch by draw kind; plan, number, definition, soil
// cover, self weight; base pressures, bearing, zero-pressure share, moments, shears and settlement; the
// check ratios (punching, shear, local compression or bearing); reinforcement with the beam texts.
#include "drawing/FootingDrawing.h"
#include "drawing/ViewText.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <numbers>
#include <vector>

#include "classlib/CException.h"
#include "common/ComFunc.h"
#include "common/CommonGeom.h"
#include "drawing/CZiziRedave.h"
#include "drawing/FootingViewText.h"
#include "drawing/LocalCoordSystem.h"
#include "fea/CFeaPlate.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "graphics/huxText.h"
#include "graphics/huxXData.h"
#include "model/CCalPara.h"
#include "model/CurCalPara.h"
#include "model/CDijiCap.h"
#include "members/duji/CDuji.h"
#include "members/duji/DujiDesign.h"
#include "members/pile/CPile.h"
#include "members/pile/CjModel.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/DrawLayers.h"
#include "model/PolygonKernel.h"
#include "model/RebarGradeNames.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/MemberSettle.h"
#include "model/RunContext.h"

namespace footview {

// Works on a copy because AngleTo14 changes its argument. Texts use the result, while geometry
// keeps the footing's own angle.
double ReadingAngle(double a) {
  AngleTo14(a);
  return a;
}

// The kind indexes both the decimals and the rounding offsets: 0 main bars, 1 stirrups, 2 ratios,
// 3 other values. A kind outside 0 to 3 is treated as 3. The offset changes the printed text
// alone, so the checks compare the unshifted value; the bearing views pass false and print the
// value as it was compared.
CString FormatValue(const CZiziRedave& d, int kind, double value, bool increment) {
  const int decimals[4] = {d.mainBarDigits, d.stirrupDigits, d.ratioDigits, d.nDecimals};
  const int k = kind < 0 || kind > 3 ? 3 : kind;
  CString format, out;
  ComFunc::GetFormatBuf(format, decimals[k]);
  out.Format(format.GetString(), value + (increment ? d.roundOffset[k] : 0.0));
  return out;
}

// Returns the id of the new text, or 0 when it was not added, so a caller that attaches data has
// to test for 0 first. A null colour leaves the text's colour unset. The text goes to the current
// layer, which the caller chooses beforehand.
std::uint64_t AddFootText(const CZiziRedave& d, const CString& text, const gePoint2d& p, int align, double height,
                          double angle, const huxColor* color) {
  huxText t;
  t.SetTextString(text.GetString());
  t.SetAlignMode(align);
  t.SetTextStyle(d.layer->textStyle);
  t.SetPosition(p.x, p.y);
  t.SetHeight(height);
  t.SetRotation(angle);
  if (color != nullptr) t.SetColor(*color);
  std::uint64_t id = 0;
  return GraphicFunc::AddText(t, &id) == 0 ? id : 0;
}

// For texts of several lines, where \P in the string starts a new paragraph. It returns no id, so
// a text that must carry extended data has to go through AddFootText instead.
void AddFootMText(const CZiziRedave& d, const CString& text, const gePoint2d& p, int align, double height,
                  double angle, const huxColor* color) {
  huxMText t;
  t.SetTextString(text.GetString());
  t.SetAlignMode(align);
  t.SetTextStyle(d.layer->textStyle);
  t.SetPosition(p.x, p.y);
  t.SetHeight(height);
  t.SetRotation(angle);
  t.SetWidthFactor(0.7);
  if (color != nullptr) t.SetColor(*color);
  GraphicFunc::AddMText(t);
}

// The text carries the member index as item 0 and the owner's tag as item 1 of qz_SoilG. Item 0 is
// the one ReadPickIndex reads, so the order of the two must stay. A text that was not added gets
// no data.
void AddSoilCoverText(const CZiziRedave& d, double pressure, const gePoint2d& p, double angle, int member,
                      const wchar_t* ownerTag) {
  CString s;
  s.Format(L"%.1f", pressure);
  const std::uint64_t id = AddFootText(d, s, p, 49, 0.7 * d.textSize, angle);
  if (id == 0) return;
  huxXDataArray xd;
  xd.Add(huxXData(member, huxXData::kInt));
  xd.Add(huxXData(ownerTag, huxXData::kText));
  GraphicFunc::SetXDatasetAt(id, L"qz_SoilG", xd);
}

// Changes the current layer, so it has to be called before the text that belongs on that layer is
// added.
void UseValueLayer(const CZiziRedave& d, bool fail) {
  if (fail)
    UseResultLayer(d.layer->failLayer, L"不符合要求的计算结果");
  else
    UseResultLayer(d.layer->resultLayer, L"计算结果1");
}

}  // namespace footview

using footview::AddFootMText;
using footview::AddFootText;
using footview::FormatValue;
using footview::ReadingAngle;

namespace {

constexpr int kFootingAxesBit = 7;

// Stores the footing index as the single item of the set, which lets ReadPickIndex with the same
// key get back from a drawn line to its footing.
void TagFootingEntity(std::uint64_t id, const wchar_t* key, int n) {
  huxXDataArray xd;
  xd.Add(huxXData(n, huxXData::kInt));
  GraphicFunc::SetXDatasetAt(id, key, xd);
}

// Gives 0 on success, as AddPolyCurve2d does, and -1 for fewer than two vertices, in which case id
// is not written. Callers therefore tag the entity after a 0 and not otherwise.
int AddFootOutline(const gePolygon2d& poly, std::uint64_t& id) {
  const int n = poly.GetCount();
  if (n < 2) return -1;
  std::vector<double> x(static_cast<size_t>(n)), y(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    x[static_cast<size_t>(i)] = poly[i].x;
    y[static_cast<size_t>(i)] = poly[i].y;
  }
  return GraphicFunc::AddPolyCurve2d(n, x.data(), y.data(), &id, 1);
}

// Clears numerical residue before formatting: a value such as -3e-7 could otherwise print as -0.0.
double FootingZeroSmall(double v) { return std::fabs(v) < 1e-6 ? 0.0 : v; }

// Combination list by the drawer's envelope kind: 1 basic, 2 standard, else none.
const CArray<int, int>* FootingTargetList(const CZiziRedave& d) {
  if (d.targetCombKind == 1) return &d.run->combs.BasicCombs;
  if (d.targetCombKind == 2) return &d.run->combs.StandCombs;
  return nullptr;
}

int FootListCount(const CArray<int, int>& l) { return static_cast<int>(l.GetSize()); }

// Anchor and alignment of a result text: below the footing for finite-element footings.
void FootingResultPlace(const CDuji& f, CZiziRedave& d, gePoint2d& p, int& align) {
  // Finite-element footings take the label point beside the base. There the alignment changes from
  // 48 to 16 for angles strictly between 90 and 270 degrees: an angle of 0 gives 48, one of 180
  // degrees gives 16. Other footings put the text at their centre with 48.
  if (f.IsFea(d.run->model) != 0) {
    f.GetLabelPoint(&d, p);
    align = f.m_dAng > std::numbers::pi / 2 && f.m_dAng < 3 * std::numbers::pi / 2 ? 16 : 48;
    return;
  }
  p = f.m_pt;
  align = 48;
}

// Common exit of the pressure and bearing views. The layer must have been chosen before the call,
// since the text lands on the current one.
void FootingResultMText(const CDuji& f, CZiziRedave& d, const CString& text, const huxColor* color = nullptr) {
  gePoint2d p;
  int align = 48;
  FootingResultPlace(f, d, p, align);
  AddFootMText(d, text, p, align, 0.7 * d.textSize, ReadingAngle(f.m_dAng), color);
}

// Corner texts beyond the four outline vertices.
void FootingCornerTexts(const CDuji& f, CZiziRedave& d, const CString text[4], const double value[4]) {
  // Vertex i of the outline belongs to text[i] and value[i], so the order of the corner pressures
  // must match that of the vertices. With fewer than four vertices no corner text is drawn.
  if (f.m_poly.GetCount() < 4) return;
  const double a = AngleTo360(f.m_dAng);
  // Alignment codes per vertex, chosen by the footing's direction. The second row is the first
  // moved on by two places, because after half a turn vertex 0 lies where vertex 2 was.
  static const int kFirstHalf[4] = {50, 48, 16, 18}, kSecondHalf[4] = {16, 18, 50, 48};
  // True for angles from 0 up to 90 degrees and from 270 degrees on; the -1e-10 lets a tiny
  // negative angle count as 0. So 300 degrees (5.24) takes the first row and 120 degrees (2.09)
  // the second.
  const bool first = (a > -1e-10 && a < 1.5707963268948966) || a >= 4.71238898048469;
  const double r = ReadingAngle(f.m_dAng);
  for (int i = 0; i < 4; ++i) {
    // A corner value below 0.5, negative ones included, is set off by colour 12; the others keep
    // the default.
    const huxColor* c = value[i] < 0.5 ? &huxColor::ColorCFG[12] : nullptr;
    AddFootText(d, text[i], f.m_poly[i], first ? kFirstHalf[i] : kSecondHalf[i], 0.35 * d.textSize, r, c);
  }
}

// Holds for a finite-element footing whose region index is -1. The views that test it return
// before they change the layer or draw.
bool FootingHasNoRegion(const CBaseModel& model, const CDuji& f) { return f.IsFea(model) != 0 && f.m_nRegion == -1; }

// Largest (smallest) value over the listed combinations from the first listed record; strict comparison.
template <class Get>
int FootingEnvelope(const CDuji& f, const int* list, int n, double& value, int& comb, bool smallest, Get get) {
  // On failure the function returns 0 and leaves value and comb untouched, so callers preset them.
  // The first listed combination must have a record; later ones without a record are skipped.
  if (list == nullptr || n <= 0) return 0;
  const CDujiResult* first = f.GetResult(list[0], 1);
  if (first == nullptr) return 0;
  double v0 = get(*first);
  int c0 = list[0];
  for (int i = 0; i < n; ++i) {
    const CDujiResult* r = f.GetResult(list[i], 1);
    if (r == nullptr) continue;
    const double v = get(*r);
    // The strict comparison keeps the earlier combination on a tie: of 120, 135, 135 the second is
    // reported.
    if (smallest ? v < v0 : v > v0) {
      v0 = v;
      c0 = list[i];
    }
  }
  value = v0;
  comb = c0;
  return 1;
}

// Without a bearing record the capacity is 0, so a positive pressure then counts as exceeding it.
double FootingFa(const CDuji& f, bool seismic) {
  if (f.m_pDijiCap == nullptr) return 0.0;
  return seismic ? f.m_pDijiCap->faE : f.m_pDijiCap->fa;
}

// The seismic rows where the table holds no standard seismic row (Eurocode's seismic design situation among the
// basic rows): as the book takes them, with the weight, against faE (GB 50011-2010 4.2.4).
void DrawFootingBasicSeismicBearing(const CDuji& f, CZiziRedave& d) {
  const std::vector<DujiSeismicBearingRow> rows = DujiSeismicBearingRows(d.run->model, d.run->combs, f);
  if (rows.empty()) return;
  const double cap = FootingFa(f, true);
  double p1 = 0.0, p2 = 0.0;
  int c1 = -1, c2 = -1, over = -1;
  for (const DujiSeismicBearingRow& r : rows) {
    // The negative index makes the first row count whatever its value. Average and maximum are
    // followed separately, so the two printed combinations can differ.
    if (c1 < 0 || r.avg > p1) p1 = r.avg, c1 = r.comb;
    if (c2 < 0 || r.max > p2) p2 = r.max, c2 = r.comb;
    if (r.overturns && over < 0) over = r.comb;
  }
  auto num = [&](double v) { return FormatValue(d, footview::kOtherValue, v, false); };
  CString s;
  // Combination indices start at 0 and are shown from 1, here and in the other texts of the
  // footings.
  s.Format(L"Pk,avg=%s(%d)\\PPk,max=%s(%d)\\P[faE=%s]", num(p1).GetString(), c1 + 1, num(p2).GetString(), c2 + 1,
           num(cap).GetString());
  if (over >= 0) {
    CString e;
    e.Format(L"\\Pe>b/2(%d)", over + 1);
    s += e;
  }
  // Fails when a row overturns, when the average exceeds faE, or when the maximum exceeds 1.2 faE.
  // With faE = 200, an average of 190 passes but a maximum of 250 fails, since the limit is 240.
  footview::UseValueLayer(d, over >= 0 || p1 > cap || p2 > 1.2 * cap);
  FootingResultMText(f, d, s);
}

void DrawFootingBearing(const CDuji& f, CZiziRedave& d, bool seismic) {
  // Without standard seismic combinations the seismic view takes its rows from
  // DujiSeismicBearingRows instead, and nothing below runs.
  if (seismic && d.run->combs.StandSeismicCombs.GetSize() == 0) return DrawFootingBasicSeismicBearing(f, d);
  const CArray<int, int>& list = seismic ? d.run->combs.StandSeismicCombs : d.run->combs.StandNonSeismicCombs;
  const int n = FootListCount(list);
  if (n == 0) return;
  const int code = d.run->edition;
  const double fa = FootingFa(f, false);
  CString s;
  bool fail = false;
  auto num = [&](double v) { return FormatValue(d, footview::kOtherValue, v, false); };
  // For edition 2 the smallest ratio of capacity to pressure governs, not the largest pressure,
  // because a single lateral combination has its capacity multiplied by xi. With fa = 200 and xi =
  // 1.33, a lateral 250 gives 0.8 × 1.33 = 1.06, while an ordinary 210 gives 0.95; the 210 governs
  // and fails.
  if (code == 2) {
    const double xi = d.run->model.m_pCalPara != nullptr ? d.run->model.m_pCalPara->UsSoilCapModify : 1.0;
    double best = DBL_MAX, pmax = 0.0;
    int comb = -1;
    bool lateral = false;
    for (int i = 0; i < n; ++i) {
      const CDujiResult* r = f.GetResult(list[i], 1);
      if (r == nullptr) continue;
      // A combination index outside the load table gives null and is treated as not lateral, so
      // its capacity is not raised.
      const CLoadComb* c =
          list[i] >= 0 && list[i] < d.run->model.m_aLoadComb.GetSize() ? d.run->model.m_aLoadComb[list[i]] : nullptr;
      const bool single = c != nullptr && c->IsSingleLateral() != 0;
      // A pressure of zero or less cannot fail, so it gets the largest ratio. The next line leaves
      // that value alone, as multiplying it by an xi above 1 would overflow.
      double ratio = r->m_fPmax > 0.0f ? fa / r->m_fPmax : DBL_MAX;
      if (single && ratio < DBL_MAX) ratio *= xi;
      // The test on comb accepts the first record even at the largest ratio, so comb stays
      // negative only when no listed combination has a record.
      if (comb < 0 || ratio < best) {
        best = ratio;
        comb = list[i];
        pmax = r->m_fPmax;
        lateral = single;
      }
    }
    if (comb < 0) return;
    fail = best < 1.0;
    s.Format(L"\\PPk,max=%s(%d)\\P", num(pmax).GetString(), comb + 1);
    CString cap;
    if (lateral)
      cap.Format(L"[ξa*fak=%s]", num(xi * fa).GetString());
    else
      cap.Format(L"[fak=%s]", num(fa).GetString());
    s += cap;
  } else if (code == 1) {
    // For edition 1 the maximum pressure alone is compared with the capacity, without the factor
    // 1.2 and without a check of the average.
    double p2 = 0.0;
    int c2 = -1;
    f.GetMaxMaxPress(list.GetData(), n, p2, c2);
    fail = p2 > fa;
    // Under EC2 only fak is set; the seismic view states the capacity it checks against.
    s.Format(L"Pk,max=%s(%d)\\P[fak=%s]", num(p2).GetString(), c2 + 1, num(fa).GetString());
  } else {
    // The remaining editions make two checks: the average against the capacity and the maximum
    // against 1.2 times it. The two can be governed by different combinations.
    const double cap = FootingFa(f, seismic);
    double p1 = 0.0, p2 = 0.0;
    int c1 = -1, c2 = -1;
    f.GetMaxAvgPress(list.GetData(), n, p1, c1);
    f.GetMaxMaxPress(list.GetData(), n, p2, c2);
    fail = p1 > cap || p2 > 1.2 * cap;
    s.Format(seismic ? L"Pk,avg=%s(%d)\\PPk,max=%s(%d)\\P[faE=%s]" : L"Pk,avg=%s(%d)\\PPk,max=%s(%d)\\P[fa=%s]",
             num(p1).GetString(), c1 + 1, num(p2).GetString(), c2 + 1, num(cap).GetString());
  }
  // A combination whose load's resultant falls outside the base (e > b/2): the footing overturns.
  for (int i = 0; i < n; ++i) {
    // Runs for whichever edition branch came before. The first overturning combination is named
    // and fails the view even when the pressures are within their limits.
    const CDujiResult* r = f.GetResult(list[i], 1);
    if (r == nullptr || !r->Overturns()) continue;
    CString over;
    over.Format(L"\\Pe>b/2(%d)", list[i] + 1);
    s += over;
    fail = true;
    break;
  }
  footview::UseValueLayer(d, fail);
  FootingResultMText(f, d, s);
}

// One routine serves both envelopes: the flag turns the starting value and the comparison around.
// The list comes from the drawer's envelope kind, and without one nothing is drawn.
void DrawFootingPressEnvelope(const CDuji& f, CZiziRedave& d, bool largest) {
  const CArray<int, int>* list = FootingTargetList(d);
  if (list == nullptr || list->GetSize() == 0) return;
  // Starting from the far end of the range lets the first record replace the start in all seven
  // places.
  const double start = largest ? -DBL_MAX : DBL_MAX;
  double v[7];
  int c[7];
  std::fill(v, v + 7, start);
  std::fill(c, c + 7, -1);
  for (int i = 0; i < FootListCount(*list); ++i) {
    const CDujiResult* r = f.GetResult((*list)[i], 1);
    if (r == nullptr) continue;
    // The order matters below: 0 to 2 are average, maximum and minimum, and 3 to 6 are the
    // corners, which are passed on as v + 3. Each quantity keeps its own governing combination.
    const double x[7] = {r->m_fPavg, r->m_fPmax, r->m_fPmin, r->m_fPCorner[0], r->m_fPCorner[1], r->m_fPCorner[2],
                         r->m_fPCorner[3]};
    for (int k = 0; k < 7; ++k)
      if (largest ? x[k] > v[k] : x[k] < v[k]) {
        v[k] = x[k];
        c[k] = (*list)[i];
      }
  }
  if (c[0] < 0) return;  // no listed combination has a result
  auto num = [&](double x) { return FormatValue(d, footview::kOtherValue, x); };
  CString s;
  s.Format(L"Pk,avg=%s(%d)\\PPk,max=%s(%d)\\PPk,min=%s(%d)", num(v[0]).GetString(), c[0] + 1,
           num(v[1]).GetString(), c[1] + 1, num(v[2]).GetString(), c[2] + 1);
  footview::UseValueLayer(d, false);
  FootingResultMText(f, d, s);
  // Finite-element footings get the text block without corner values.
  if (f.IsFea(d.run->model) != 0) return;
  CString corner[4];
  for (int k = 0; k < 4; ++k) corner[k].Format(L"%s(%d)", num(v[3 + k]).GetString(), c[3 + k] + 1);
  FootingCornerTexts(f, d, corner, v + 3);
}

void FootingPlateMoments(const CBaseModel& model, const CDuji& f, int index, int set, double& m1, double& m2,
                         bool largest) {
  // Both extremes start from 0, so the largest moment is at least 0 and the smallest at most 0.
  // Plates with -30 and -12 give a largest value of 0 and a smallest of -30. A missing plate
  // counts as 0. The moments are taken in the footing's own directions through m_dAng.
  m1 = m2 = 0.0;
  const CFeaPlateArray& plates = model.m_aFeaPlate;
  for (int i = 0; i < f.m_aPlate.GetSize(); ++i) {
    const CFeaPlate* p = plates.GetAt(f.m_aPlate[i]);
    double a = 0.0, b = 0.0;
    if (p != nullptr) p->GetMomentByAngle(FeaModels{&model, nullptr}, p->GetAvgNodes(), index, set, f.m_dAng, a, b, 0);
    m1 = largest ? std::max(m1, a) : std::min(m1, a);
    m2 = largest ? std::max(m2, b) : std::min(m2, b);
  }
}

}  // namespace

// ---------------------------------------------------------------- plan, number, definition

void CDuji::DrawDuji(CZiziRedave* drawer) const {
  const CDujiDef& def = *GetDefPtr(drawer->run->model);
  UseResultLayer(drawer->layer->footingLayer, L"独基");
  // The tag tells a footing with beams from one without when its lines are picked; item 0 is the
  // footing index in both cases.
  const wchar_t* tag = def.IsBeamKind() ? L"qz_DujiLiang" : L"qz_Duji";
  std::uint64_t id = 0;
  if (AddFootOutline(m_poly, id) == 0) TagFootingEntity(id, tag, m_nIndex);
  // Step 0 is the base outline drawn above, so the loop adds the upper steps, three at the most.
  // With m_nSteps = 3 it draws steps 1 and 2.
  for (int step = 1; step <= 3 && def.m_nSteps > step; ++step) {
    gePolygon2d s;
    GetBoundPlyGon(drawer->run->model, step, s);
    if (AddFootOutline(s, id) == 0) TagFootingEntity(id, tag, m_nIndex);
    // Sloped edges of a pyramid between the base and the first upper step.
    if (step == 1 && CDujiDef::IsPyramidKind(def.m_nKind) && s.GetCount() == m_poly.GetCount() && s.GetCount() >= 1)
      for (int i = 0; i < s.GetCount(); ++i)
        if (GraphicFunc::AddLine2d(m_poly[i], s[i], &id) == 0) TagFootingEntity(id, tag, m_nIndex);
  }
  if (def.IsBeamKind() && m_pDujiLiang != nullptr) m_pDujiLiang->DrawDujiLiang(drawer);
  if (drawer->ShowsLocalSystem(kFootingAxesBit)) {
    // The second axis is the first turned by 90 degrees counterclockwise: at angle 0 they are (1,
    // 0) and (0, 1).
    const double a = m_dAng;
    DrawLocalCoordSystem(drawer, m_pt, geVector2d(std::cos(a), std::sin(a)), geVector2d(-std::sin(a), std::cos(a)),
                         200.0);
  }
}

void CDujiLiang::DrawDujiLiang(CZiziRedave* drawer) const {
  UseResultLayer(drawer->layer->beamLayer, L"地基梁");
  // The beam record holds no sizes or kind of its own, so they are read from the definition of the
  // footing it belongs to.
  const CDuji& f = *drawer->run->model.m_aDuji.GetAt(m_nDujiIndex);
  const CDujiDef& def = *f.GetDefPtr(drawer->run->model);
  if (!def.IsBeamKind()) return;
  const auto beam = [&](const geLine2d& line, int width, int height) {
    std::uint64_t id = 0;
    if (GraphicFunc::AddLine2d(line, &id) != 0) return false;
    // Items 0 to 2 are the footing index, the beam width and the beam height. The index is that of
    // the footing, not of the beam.
    huxXDataArray xd;
    xd.Add(huxXData(m_nDujiIndex, huxXData::kInt));
    xd.Add(huxXData(width, huxXData::kInt));
    xd.Add(huxXData(height, huxXData::kInt));
    GraphicFunc::SetXDatasetAt(id, L"qz_DujiLiang_L", xd);
    return true;
  };
  beam(m_lnBeam1, def.m_nBeamB1, def.m_nBeamH1);
  // The second line and its sizes are used for the two-beam kind alone; other beam kinds stop
  // after the first.
  if (def.m_nKind == DUJI_TWO_BEAMS) beam(m_lnBeam2, def.m_nBeamB2, def.m_nBeamH2);
}

void CDuji::DrawID(CZiziRedave* drawer) const {
  UseResultLayer(drawer->layer->footingLabelLayer, L"独基标注");
  CString s;
  s.Format(L"DJ-%d", m_nIndex + 1);
  const double r = ReadingAngle(m_dAng);
  gePoint2d p = m_pt;
  // When the reading angle is half a turn from the footing's own, vertex 1 replaces vertex 3, so
  // the label keeps its place as seen by the reader. Angles of 180 and 0 degrees differ by pi and
  // give vertex 1; 350 and -10 degrees differ by a full turn and keep vertex 3. An outline with
  // fewer than four vertices puts the label at the centre.
  if (m_poly.GetCount() >= 4) p = std::fabs(std::fabs(r - m_dAng) - std::numbers::pi) < 0.1 ? m_poly[1] : m_poly[3];
  AddFootText(*drawer, s, p, 18, 0.7 * drawer->textSize, r);
}

void CDuji::DrawDefText(CZiziRedave* drawer) const {
  UseResultLayer(drawer->layer->result2Layer, L"计算结果2");
  const CDujiDef& def = *GetDefPtr(drawer->run->model);
  // Each tested bit adds one paragraph, in the order of the tests below. The value 0x22, for
  // instance, gives the number and the bottom level.
  const int bits = drawer->printer->nDujiLabels;
  const int steps = def.StepCount();
  CString s, line;
  const auto add = [&](const CString& l) { s += l + L"\\P"; };
  if (bits & 0x2) {
    line.Format(L"DJ-%d", m_nIndex + 1);
    add(line);
  }
  if (bits & 0x4) {
    CString name;
    def.GetZuofa(name);
    add(name);
  }
  if (bits & 0x8) {
    static const wchar_t* const kThick[4] = {L"，一阶厚%.0fmm", L"，二阶厚%.0fmm", L"，三阶厚%.0fmm", L"，四阶厚%.0fmm"};
    line.Format(L"总厚度%.0fmm", def.GetTotH());
    // The step parts follow the total thickness on the same line, which is why the first of them
    // starts with a comma too. The arrays hold four templates, so both limits of the loop are
    // needed.
    for (int k = 0; k < 4 && k < steps; ++k) {
      CString part;
      part.Format(kThick[k], def.m_dH[k]);
      line += part;
    }
    add(line);
  }
  if (bits & 0x10) {
    static const wchar_t* const kSize[4] = {L"一阶长%.0f/宽%.0fmm", L"，二阶长%.0f/宽%.0fmm", L"，三阶长%.0f/宽%.0fmm",
                                            L"，四阶长%.0f/宽%.0fmm"};
    // The size parts are appended rather than formatted into the line, so what an earlier
    // paragraph left there must be cleared first.
    line.Empty();
    for (int k = 0; k < 4 && k < steps; ++k) {
      CString part;
      part.Format(kSize[k], def.m_dS[k], def.m_dB[k]);
      line += part;
    }
    add(line);
  }
  if (bits & 0x20) {
    line.Format(L"底标高%.3fm", m_dBotElev);
    add(line);
  }
  if (bits & 0x40) {
    // The coefficient is the ratio of the two capacities: fa = 200 and faE = 260 print 1.30. It
    // needs a seismic combination, standard or basic, and a positive fa, which also keeps the
    // division from dividing by zero.
    const double fa = FootingFa(*this, false), faE = FootingFa(*this, true);
    // Without fa the adjustment coefficient is left out.
    if ((drawer->run->combs.StandSeismicCombs.GetSize() > 0 || drawer->run->combs.BasicSeismicCombs.GetSize() > 0) &&
        fa > 0.0)
      line.Format(L"地基承载力%.0fkPa (抗震调整系数%.2f)", fa, faE / fa);
    else
      line.Format(L"地基承载力%.0fkPa", fa);
    add(line);
  }
  if (bits & 0x80) {
    line.Format(L"主方向%.0f度", m_dAng * 180.0 / std::numbers::pi);
    add(line);
  }
  // The material paragraph depends on the calculation parameters and is left out without them.
  if ((bits & 0x100) && drawer->run->model.m_pCalPara != nullptr) {
    const CCalPara& p = *drawer->run->model.m_pCalPara;
    CString grade;
    GetRebarGradeName(p.nSteelLevel[CCalPara::kDJ], grade);
    line.Format(L"混凝土%s，钢筋%s", CString(ConcreteGradeText(drawer->run->model, CCalPara::kDJ).c_str()).GetString(), grade.GetString());
    add(line);
  }
  // Drawn level at the centre, whatever the footing's angle.
  AddFootMText(*drawer, s, m_pt, 32, 0.5 * drawer->textSize, 0.0);
}

void CDuji::DrawSoilG(CZiziRedave* drawer) const {
  UseResultLayer(drawer->layer->footingLabelLayer, L"独基标注");
  // The printed value is worked out by the model from the footing's cover definition and its own
  // cover value, so a change in the definition shows at the next drawing.
  const double v = drawer->run->model.SoilCoverWeight(m_nSoilGDef, m_dSoilG);
  footview::AddSoilCoverText(*drawer, v, m_pt, ReadingAngle(m_dAng), m_nIndex, L"qz_Duji");
}

void CDuji::DrawSelfG(CZiziRedave* drawer) const {
  UseResultLayer(drawer->layer->footingLabelLayer, L"独基标注");
  CString s;
  s.Format(L"%.1f", m_dSelfWeight);
  AddFootText(*drawer, s, m_pt, 49, 0.7 * drawer->textSize, ReadingAngle(m_dAng));
}

void CDuji::DrawColWallSets(CZiziRedave* drawer) const {
  // A footing with one set that is flagged single has no combined outline to show.
  if (m_mapColWallSet.size() == 1 && m_mapColWallSet.begin()->second.IsSingleFlagged() != 0) return;
  for (const auto& [key, set] : m_mapColWallSet) {
    (void)key;
    gePolygon2d outline;
    // A stored outline with vertices is preferred. Otherwise it is computed within the footing's
    // base, and a set for which that fails is passed over.
    if (set.m_pOutline != nullptr && set.m_pOutline->GetCount() > 0)
      outline = *set.m_pOutline;
    else if (set.GetOutline(drawer->run->model, outline, &m_poly) == 0)
      continue;
    UseResultLayer(drawer->layer->polygonLayer, L"多边形");
    std::uint64_t id = 0;
    AddFootOutline(outline, id);
  }
}

void CDuji::GetLabelPoint(CZiziRedave* drawer, gePoint2d& pt) const {
  const double a = m_dAng;
  // At an angle of practically 0 the exact sine and cosine are used, so no rounding shifts the
  // point sideways.
  const bool straight = std::fabs(a) <= 1e-6;
  const double c = straight ? 1.0 : std::cos(a), s = straight ? 0.0 : std::sin(a);
  const CDujiDef& def = *GetDefPtr(drawer->run->model);
  const double h = drawer != nullptr ? drawer->textSize : 500.0;
  // Offset along the footing's local y axis, negative so that it points below the base: half the
  // width of the first step plus 0.14 of the text size. A width of 3000 and a text size of 500
  // give -1570.
  const double dist = -(def.m_dB[0] / 2) - 0.14 * h;
  // Turns the local point (0, dist) by the footing's angle and adds the centre. At angle 0 the
  // label is at (x, y - 1570) in the case above.
  pt = gePoint2d(m_pt.x - dist * s, m_pt.y + dist * c);
}

// ---------------------------------------------------------------- pressures and bearing

void CDuji::GetFsbCornerPress(int caseKind, double corner[4], int sw) const {
  // Cleared first, so that the caller may add the result even when no record applies.
  for (int i = 0; i < 4; ++i) corner[i] = 0.0;
  const int n = static_cast<int>(m_aFsbResult.GetSize());
  if (n == 0) return;
  // Translates the load case kind into a place in m_aFsbResult: kind 110 reads record 1 and kind
  // 108 record 4. Another kind, a missing record or a switch of 0 leaves the corners at 0.
  const int j = caseKind == 101 || caseKind == 109   ? 0
                : caseKind == 102 || caseKind == 110 ? 1
                : caseKind == 111                    ? 2
                : caseKind == 112                    ? 3
                : caseKind == 108                    ? 4
                                                     : -1;
  if (j < 0 || j >= n || m_aFsbResult[j] == nullptr || sw == 0) return;
  for (int i = 0; i < 4; ++i) corner[i] += m_aFsbResult[j]->m_fPCorner[i];
}

int CDuji::GetMaxAvgPress(const int* list, int n, double& value, int& comb) const {
  return FootingEnvelope(*this, list, n, value, comb, false, [](const CDujiResult& r) { return double(r.m_fPavg); });
}

int CDuji::GetMaxMaxPress(const int* list, int n, double& value, int& comb) const {
  return FootingEnvelope(*this, list, n, value, comb, false, [](const CDujiResult& r) { return double(r.m_fPmax); });
}

int CDuji::GetMaxMoment(const int* list, int n, double& mx, int& cx, double& my, int& cy) const {
  // The two directions are searched separately and may name different combinations. If the first
  // search fails, my and cy are not touched.
  if (FootingEnvelope(*this, list, n, mx, cx, false, [](const CDujiResult& r) { return double(r.m_fMxMax); }) == 0)
    return 0;
  return FootingEnvelope(*this, list, n, my, cy, false, [](const CDujiResult& r) { return double(r.m_fMyMax); });
}

int CDuji::GetMomentEnvelope(const int* list, int n, double mx[2], int cx[2], double my[2], int cy[2]) const {
  // Index 1 receives the largest and index 0 the smallest values. The searches for the smallest
  // need no check of their own, because the same list has just been found to start with a record.
  if (GetMaxMoment(list, n, mx[1], cx[1], my[1], cy[1]) == 0) return 0;
  FootingEnvelope(*this, list, n, mx[0], cx[0], true, [](const CDujiResult& r) { return double(r.m_fMxMin); });
  FootingEnvelope(*this, list, n, my[0], cy[0], true, [](const CDujiResult& r) { return double(r.m_fMyMin); });
  return 1;
}

int CDuji::GetMaxShear(const int* list, int n, double& value, int& comb) const {
  // Compares magnitudes, so the value handed back has lost its sign.
  return FootingEnvelope(*this, list, n, value, comb, false,
                         [](const CDujiResult& r) { return std::fabs(double(r.m_fVs)); });
}

void CDuji::GetFeaMaxMoment(const CBaseModel& model, int index, int set, double& m1, double& m2) const {
  FootingPlateMoments(model, *this, index, set, m1, m2, true);
}

void CDuji::GetFeaMinMoment(const CBaseModel& model, int index, int set, double& m1, double& m2) const {
  FootingPlateMoments(model, *this, index, set, m1, m2, false);
}

void CDuji::DrawSoilR(CZiziRedave* drawer) const {
  CZiziRedave& d = *drawer;
  // The result may belong to a load case or to a combination; without a record for it, nothing is
  // drawn.
  if (FootingHasNoRegion(d.run->model, *this)) return;
  const CDujiResult* r = GetResult(d.nCurResult, d.nCurResultKind);
  if (r == nullptr) return;
  double pmax = FootingZeroSmall(r->m_fPmax), pmin = FootingZeroSmall(r->m_fPmin), pavg = FootingZeroSmall(r->m_fPavg);
  const double z = FootingZeroSmall(r->m_fZeroArea);
  double corner[4];
  for (int i = 0; i < 4; ++i) corner[i] = FootingZeroSmall(r->m_fPCorner[i]);
  // For result kind 0 the fsb pressures are added at the corners, and average, maximum and minimum
  // are then derived again from the four sums instead of the record. Corners 100, 120, 140, 120
  // with 10 added to each give 130, 150 and 110.
  if (d.nCurResultKind == 0 && m_aFsbResult.GetSize() > 0) {
    double add[4];
    GetFsbCornerPress(d.GetLoadCaseKind(d.run->model), add, d.bReactionWithFsbLoad);
    for (int i = 0; i < 4; ++i) corner[i] += add[i];
    pavg = (corner[0] + corner[1] + corner[2] + corner[3]) / 4;
    pmax = *std::max_element(corner, corner + 4);
    pmin = *std::min_element(corner, corner + 4);
  }
  auto num = [&](double x) { return FormatValue(d, footview::kOtherValue, x); };
  CString s;
  s.Format(L"Pk,avg=%s\\PPk,max=%s\\PPk,min=%s", num(pavg).GetString(), num(pmax).GetString(), num(pmin).GetString());
  if (static_cast<float>(z) > 0.001f) {  // the record holds a float
    CString zl;
    zl.Format(L"\\PA0/A=%s%%", num(100 * z).GetString());
    s += zl;
  }
  // Allowed share of zero-pressure area, 0.15 without parameters. The tolerance of 0.0005 below
  // accepts 0.1504 and colours 0.1506.
  const double allowed = drawer->run->model.m_pCalPara != nullptr ? drawer->run->model.m_pCalPara->pullarea : 0.15;
  // This view reports values, so the text stays on the ordinary result layer; too large a
  // zero-pressure area shows by its colour.
  footview::UseValueLayer(d, false);
  FootingResultMText(*this, d, s, z > allowed + 5e-4 ? &huxColor::ColorCFG[12] : nullptr);
  if (IsFea(drawer->run->model) != 0) return;
  CString text[4];
  for (int i = 0; i < 4; ++i) text[i] = num(corner[i]);
  FootingCornerTexts(*this, d, text, corner);
}

void CDuji::DrawSoilRMax(CZiziRedave* drawer) const { DrawFootingPressEnvelope(*this, *drawer, true); }
void CDuji::DrawSoilRMin(CZiziRedave* drawer) const { DrawFootingPressEnvelope(*this, *drawer, false); }
void CDuji::DrawSoilCap(CZiziRedave* drawer) const { DrawFootingBearing(*this, *drawer, false); }
void CDuji::DrawSoilCapE(CZiziRedave* drawer) const { DrawFootingBearing(*this, *drawer, true); }

void CDuji::DrawZeroArea(CZiziRedave* drawer) const {
  const CArray<int, int>& list = drawer->run->combs.StandNoFloatKfCombs;
  // Starting below 0 lets a share of exactly 0 be accepted, so a fully pressed base still prints
  // 0.0% with its combination. A comb that stays negative means there was no record.
  double z = -1.0;
  int comb = -1;
  for (int i = 0; i < FootListCount(list); ++i) {
    const CDujiResult* r = GetResult(list[i], 1);
    if (r != nullptr && r->m_fZeroArea > z) {
      z = r->m_fZeroArea;
      comb = list[i];
    }
  }
  if (comb < 0) return;
  z = FootingZeroSmall(z);
  CString s;
  s.Format(L"A0/A=%.1f%%(%d)", 100 * z, comb + 1);
  const double allowed = drawer->run->model.m_pCalPara != nullptr ? drawer->run->model.m_pCalPara->pullarea : 0.15;
  footview::UseValueLayer(*drawer, false);
  FootingResultMText(*this, *drawer, s, z > allowed + 5e-4 ? &huxColor::ColorCFG[12] : nullptr);
}

// ---------------------------------------------------------------- moments, shear, settlement

void CDuji::DrawMoment(CZiziRedave* drawer) const {
  CZiziRedave& d = *drawer;
  const double r = ReadingAngle(m_dAng), h = 0.7 * d.textSize;
  auto num = [&](double x) { return FormatValue(d, footview::kOtherValue, x); };
  footview::UseValueLayer(d, false);
  // Finite-element footings take their moments from the plates, for the current result of
  // whichever kind: the smallest above the largest in one text per direction, the second text
  // turned by 90 degrees.
  if (IsFea(drawer->run->model) != 0) {
    double m1max = 0, m2max = 0, m1min = 0, m2min = 0;
    GetFeaMaxMoment(d.run->model, d.nCurResult, d.nCurResultKind, m1max, m2max);
    GetFeaMinMoment(d.run->model, d.nCurResult, d.nCurResultKind, m1min, m2min);
    AddFootMText(d, num(m1min) + L"\\P" + num(m1max), m_pt, 48, h, r);
    AddFootMText(d, num(m2min) + L"\\P" + num(m2max), m_pt, 16, h, r + std::numbers::pi / 2);
    return;
  }
  // The other footings show their record's moments for combinations (kind 1) and draw nothing for
  // load cases.
  if (d.nCurResultKind != 1) return;
  const CDujiResult* res = GetResult(d.nCurResult, d.nCurResultKind);
  if (res == nullptr) return;
  AddFootText(d, num(res->m_fMxMax), m_pt, 48, h, r);
  AddFootText(d, num(res->m_fMyMax), m_pt, 16, h, r + std::numbers::pi / 2);
}

void CDuji::DrawMomentEnv(CZiziRedave* drawer) const {
  CZiziRedave& d = *drawer;
  if (FootingHasNoRegion(d.run->model, *this)) return;
  const CArray<int, int>& list = drawer->run->combs.BasicCombs;
  const int n = FootListCount(list);
  if (n == 0) return;
  const double r = ReadingAngle(m_dAng), h = 0.7 * d.textSize;
  auto val = [&](double x, int c) {
    CString s;
    s.Format(L"%s(%d)", FormatValue(d, footview::kOtherValue, x).GetString(), c + 1);
    return s;
  };
  footview::UseValueLayer(d, false);
  // Finite-element footings show smallest and largest moment, each with its own combination; the
  // others show the largest alone.
  if (IsFea(drawer->run->model) != 0) {
    double mx[2] = {}, my[2] = {};
    int cx[2] = {-1, -1}, cy[2] = {-1, -1};
    if (GetMomentEnvelope(list.GetData(), n, mx, cx, my, cy) == 0) return;
    AddFootMText(d, val(mx[0], cx[0]) + L"\\P" + val(mx[1], cx[1]), m_pt, 48, h, r);
    AddFootMText(d, val(my[0], cy[0]) + L"\\P" + val(my[1], cy[1]), m_pt, 16, h, r + std::numbers::pi / 2);
    return;
  }
  double mx = 0, my = 0;
  int cx = -1, cy = -1;
  if (GetMaxMoment(list.GetData(), n, mx, cx, my, cy) == 0) return;
  AddFootText(d, val(mx, cx), m_pt, 48, h, r);
  AddFootText(d, val(my, cy), m_pt, 16, h, r + std::numbers::pi / 2);
}

void CDuji::DrawShear(CZiziRedave* drawer) const {
  CZiziRedave& d = *drawer;
  // Shear is shown for combinations, which are result kind 1. The value printed here keeps the
  // sign of the record, unlike the envelope.
  if (FootingHasNoRegion(d.run->model, *this) || d.nCurResultKind != 1) return;
  const CDujiResult* res = GetResult(d.nCurResult, d.nCurResultKind);
  if (res == nullptr) return;
  footview::UseValueLayer(d, false);
  AddFootText(d, FormatValue(d, footview::kOtherValue, res->m_fVs), m_pt, 48, 0.7 * d.textSize, ReadingAngle(m_dAng));
}

void CDuji::DrawShearEnv(CZiziRedave* drawer) const {
  CZiziRedave& d = *drawer;
  if (FootingHasNoRegion(d.run->model, *this)) return;
  const CArray<int, int>& list = drawer->run->combs.BasicCombs;
  double v = 0.0;
  int c = -1;
  // An empty list or a first combination without a record gives 0, and the view then leaves the
  // layer unchanged.
  if (GetMaxShear(list.GetData(), FootListCount(list), v, c) == 0) return;
  CString s;
  // Prints the magnitude from GetMaxShear without decimals, whatever number of digits the drawer
  // is set to.
  s.Format(L"%.0f(%d)", v, c + 1);
  footview::UseValueLayer(d, false);
  AddFootText(d, s, m_pt, 48, 0.7 * d.textSize, ReadingAngle(m_dAng));
}

void CDuji::DrawSettle(CZiziRedave* drawer) const {
  if (FootingHasNoRegion(drawer->run->model, *this)) return;
  // Shows the stored settlement. DrawAvgSettle below works out a value of its own and leaves this
  // one alone.
  footview::UseValueLayer(*drawer, false);
  AddFootText(*drawer, FormatValue(*drawer, footview::kOtherValue, m_dSettle), m_pt, 48, 0.7 * drawer->textSize,
              ReadingAngle(m_dAng));
}

void CDuji::DrawAddPress(CZiziRedave* drawer) const {
  if (FootingHasNoRegion(drawer->run->model, *this)) return;
  footview::UseValueLayer(*drawer, false);
  AddFootText(*drawer, FormatValue(*drawer, footview::kOtherValue, m_dP0), m_pt, 48, 0.7 * drawer->textSize,
              ReadingAngle(m_dAng));
}

void CDuji::DrawAvgSettle(CZiziRedave* drawer) const {
  // The view's own settlement; the stored one is left as it was.
  CDuji& self = const_cast<CDuji&>(*this);
  // Saved before the calculation because that runs on this footing itself; without a settlement
  // point the stored value is what gets shown.
  const double stored = m_dSettle;
  const double s =
      drawer->settlePoint != nullptr
          ? self.CalcuSettleRun({*drawer->settlePoint, drawer->settleModel, drawer->run->soil.model, drawer->run->para})
          : stored;
  // Has to follow the calculation: otherwise the settlement view, kind 501, would show the value
  // worked out for this one.
  self.m_dSettle = stored;
  footview::UseValueLayer(*drawer, false);
  AddFootMText(*drawer, L"S=" + FormatValue(*drawer, footview::kOtherValue, s), m_pt, 48, drawer->textSize, 0.0);
}


namespace {

// Selects the ratio that the shared search reads. A smaller ratio is the worse one, so the minimum
// governs in all three checks.
enum class FootCheck { Punch, Shear, Compress };

float FootRatioOf(const CDujiResult& r, FootCheck c) {
  switch (c) {
    case FootCheck::Punch: return r.m_fPunchRatio;
    case FootCheck::Shear: return r.m_fShearRatio;
    default: return r.m_fCompressRatio;
  }
}

// Smallest ratio over the listed combinations, the later one on a tie within 1e-6; 0 when the first
// listed combination has no record.
int FootMinRatio(const CDuji& d, const int* list, int n, FootCheck c, double& ratio, int& comb) {
  if (n <= 0) return 0;
  const CDujiResult* first = d.GetResult(list[0], 1);
  if (first == nullptr) return 0;
  // The search starts from the first record's ratio, and both outputs are written as soon as that
  // record is found. On a return of 0 they keep the caller's values.
  ratio = FootRatioOf(*first, c);
  comb = list[0];
  for (int i = 0; i < n; ++i) {
    const CDujiResult* r = d.GetResult(list[i], 1);
    if (r == nullptr) continue;
    const double x = FootRatioOf(*r, c);
    // The margin of 1e-6 hands a tie to the later combination, the opposite of FootingEnvelope:
    // with 1.20 in combinations 3 and 7, the text names 7. A negative ratio in a later record is
    // passed over.
    if (x >= 0 && x < ratio + 1e-6) {
      ratio = x;
      comb = list[i];
    }
  }
  return 1;
}

// Governing ratio of the check over the basic combinations; false when there is none.
bool FootGoverningRatio(const RunContext& run, const CDuji& f, FootCheck c, double& r, int& comb) {
  const CArray<int, int>& basic = run.combs.BasicCombs;
  const int n = static_cast<int>(basic.GetSize());
  // Presets for the case without combinations or records; the caller sees false and draws nothing.
  r = 50.0;
  comb = -1;
  if (n == 0) return false;
  const int found = FootMinRatio(f, basic.GetData(), n, c, r, comb);
  return found != 0 && comb >= 0;
}

void FootRatioText(const CZiziRedave& d, const CDuji& f, const CString& text) {
  footview::AddFootText(d, text, f.m_pt, 48, d.textSize * 0.7, footview::ReadingAngle(f.m_dAng));
}

}  // namespace

int CDuji::GetMinPunchRatio(const int* list, int n, double& ratio, int& comb) const {
  return FootMinRatio(*this, list, n, FootCheck::Punch, ratio, comb);
}
int CDuji::GetMinShearRatio(const int* list, int n, double& ratio, int& comb) const {
  return FootMinRatio(*this, list, n, FootCheck::Shear, ratio, comb);
}
int CDuji::GetMinCompressRatio(const int* list, int n, double& ratio, int& comb) const {
  return FootMinRatio(*this, list, n, FootCheck::Compress, ratio, comb);
}

namespace {
// Governing ratio and its text "%.2f(%d)"; false when there is none.
bool FootGoverningText(const RunContext& run, const CDuji& f, FootCheck check, double& r, CString& s) {
  int c = -1;
  if (!FootGoverningRatio(run, f, check, r, c)) return false;
  s.Format(L"%.2f(%d)", r, c + 1);
  return true;
}
}  // namespace

void CDuji::DrawPunch(CZiziRedave* drawer) const {
  double r = 50.0;
  CString s;
  if (!FootGoverningText(*drawer->run, *this, FootCheck::Punch, r, s)) return;
  // The limit matches the two printed decimals: 0.996 prints as 1.00 and passes, while 0.994
  // prints as 0.99 and goes to the fail layer.
  footview::UseValueLayer(*drawer, r < 0.995);
  FootRatioText(*drawer, *this, s);
}

void CDuji::DrawCut(CZiziRedave* drawer) const {
  double r = 50.0;
  CString s;
  if (!FootGoverningText(*drawer->run, *this, FootCheck::Shear, r, s)) return;
  const CDujiDef* def = FindDef(drawer->run->model);
  const CCalPara* p = drawer->run->model.m_pCalPara;
  // Chinese codes: a square footing is not checked for shear unless asked.
  if (drawer->run->edition == 0 && def != nullptr && !def->IsBeamKind() && p != nullptr && p->nSquareCut == 0 &&
      std::fabs(def->m_dS[0] - def->m_dB[0]) < 1.0)
    r = 50.0;
  // Comes after the exemption for square footings, which changes the ratio but not the text.
  // Ratios above 49.5 are shown as 50.0 without a combination number, since none governs in an
  // exempted footing.
  if (r > 49.5) s = L"50.0";
  footview::UseValueLayer(*drawer, r < 0.995);
  FootRatioText(*drawer, *this, s);
}

void CDuji::DrawCompress(CZiziRedave* drawer) const {
  double r = 50.0;
  CString s;
  if (!FootGoverningText(*drawer->run, *this, FootCheck::Compress, r, s)) return;
  // This check uses the fail layer below 1.595, which is where two decimals round to less than
  // 1.60, not below 0.995 as the punching and shear views do.
  footview::UseValueLayer(*drawer, r < 1.595);
  // Three bands: below 0.995 colour 12, from there to below 1.595 colour 14, above that colour 15.
  // A ratio of 1.20 is thus on the fail layer in colour 14.
  GraphicFunc::SetOverrideColor(huxColor::ColorCFG[r < 0.995 ? 12 : (r < 1.595 ? 14 : 15)]);
  FootRatioText(*drawer, *this, s);
  // The override lies outside this text and would colour what is drawn next if it were not
  // cleared.
  GraphicFunc::ClearOverrideColor();
}

void CDuji::Draw(CZiziRedave* drawer) const {
  if (drawer == nullptr || drawer->run == nullptr) return;
  const CBasePrinter& s = *drawer->printer;
  const int fea = IsFea(drawer->run->model);
  // Filter 1 leaves out the finite-element footings and filter 2 the others; with another value
  // both are drawn.
  if ((s.nDujiFilter == 1 && fea != 0) || (s.nDujiFilter == 2 && fea == 0)) return;
  if (s.bDuji != 0) {
    // The outline and the number depend on their own switches, so they can appear with or without
    // a result text.
    DrawDuji(drawer);
    // Set outlines: bit 1 of the second option word with the rigid-set option.
    const CCalPara* p = drawer->run->model.m_pCalPara;
    // The set outlines need three things together: the parameters, bit 1 of the second option word
    // and rigid columns and walls.
    if (p != nullptr && ((p->nCalOption2 >> 1) & 1u) != 0 && p->IsColumnWallRigid() != 0) DrawColWallSets(drawer);
  }
  if (s.bDujiNum != 0) DrawID(drawer);
  // At most one result view is drawn per footing. Kinds 301, 304 to 306, 501 and 506 also appear
  // in DrawContourView, so a change to these numbers has to be made in both places.
  switch (s.nDrawKind) {
    case 101: DrawDefText(drawer); break;
    case 223: DrawSoilG(drawer); break;
    case 227: DrawSelfG(drawer); break;
    case 301: DrawSoilR(drawer); break;
    case 304: DrawSoilCap(drawer); break;
    case 305: DrawSoilCapE(drawer); break;
    case 306: DrawZeroArea(drawer); break;
    case 315: DrawSoilRMax(drawer); break;
    case 316: DrawSoilRMin(drawer); break;
    case 401: DrawMoment(drawer); break;
    case 402: DrawMomentEnv(drawer); break;
    case 405: DrawShear(drawer); break;
    case 406: DrawShearEnv(drawer); break;
    case 501: DrawSettle(drawer); break;
    case 503: DrawAvgSettle(drawer); break;
    case 506: DrawAddPress(drawer); break;
    case 611: DrawPunch(drawer); break;
    case 612: DrawCut(drawer); break;
    case 613: DrawCompress(drawer); break;
    case 802: DrawAs(drawer); break;
    case 803: DrawRs(drawer); break;
    default: break;
  }
}

void CZiziRedave::DrawFootings() {
  // Draw and the views under it dereference the run, so there is nothing to do without one.
  if (run == nullptr) return;
  for (const CDuji* d : run->model.m_aDuji) {
    if (d == nullptr) continue;
    // A footing whose definition or beam record is out of range ends its own drawing only.
    try {
      d->Draw(this);
    } catch (CInvalidArgException* e) {
      // The exception arrives as a pointer and is released through its own Delete. What the
      // footing had drawn before the throw stays in the drawing, and the loop goes on with the
      // next one.
      e->Delete();
    }
  }
}

void ShowFootingCheckView(CZiziRedave& drawer, const RunContext& run, int drawKind) {
  // Binds the run to the drawer for this function's scope, so it must be made before anything
  // below draws.
  const DrawerRun bind(drawer, &run);
  drawer.printer->nDrawKind = drawKind;
  drawer.printer->bDuji = 1;
  GraphicFunc::ClearCurrentMdl();
  // The layer ids are looked up after the drawing is cleared and before the first footing is
  // drawn, because the views select their layers by these ids.
  drawer.layer->FindLayerIds();
  drawer.DrawFootings();
  drawer.DrawCaps();
  GraphicFunc::Regen();
}




namespace {

// Steel values of one footing in one view: bottom and top per direction, with the outer bands of ACI.
struct FootingSteel {
  double bx = 0, by = 0, tx = 0, ty = 0;
  // Filled for edition 2 alone. Elsewhere they stay 0, which keeps the band part out of the text.
  double bx2 = 0, by2 = 0, tx2 = 0, ty2 = 0;
};

// Keeps the wording apart from the edition number: edition 1 labels areas and ratios differently,
// and the Aci style gives its bottom bars no label.
enum class SteelLabels { Chinese, EuroArea, EuroRatio, Aci };

// Fills the values of the edition's record; false when the footing has no such record.
bool ReadFootingSteel(const RunContext& run, const CDuji& f, bool areas, bool top, FootingSteel& v,
                      SteelLabels& labels) {
  const int code = run.edition;
  // A generic lambda, because the three record types are unrelated but share these field names.
  // The top values are read on request and are 0 otherwise.
  const auto take = [&](const auto& s) {
    v.bx = areas ? s.m_fAsx : s.m_fRsx;
    v.by = areas ? s.m_fAsy : s.m_fRsy;
    if (top) {
      v.tx = areas ? s.m_fAsx_top : s.m_fRsx_top;
      v.ty = areas ? s.m_fAsy_top : s.m_fRsy_top;
    }
  };
  // The edition decides which record counts. If that one is missing the function returns false,
  // even when the footing has a record of another edition.
  if (code == 2) {
    if (f.m_pSectUS == nullptr) return false;
    const CDujiSectUS& s = *f.m_pSectUS;
    take(s);
    v.bx2 = areas ? s.m_fAsx2 : s.m_fRsx2;
    v.by2 = areas ? s.m_fAsy2 : s.m_fRsy2;
    if (top) {
      v.tx2 = areas ? s.m_fAsx2_top : s.m_fRsx2_top;
      v.ty2 = areas ? s.m_fAsy2_top : s.m_fRsy2_top;
    }
    labels = SteelLabels::Aci;
    return true;
  }
  if (code == 1) {
    if (f.m_pSectEU == nullptr) return false;
    take(*f.m_pSectEU);
    labels = areas ? SteelLabels::EuroArea : SteelLabels::EuroRatio;
    return true;
  }
  if (f.m_pSect == nullptr) return false;
  take(*f.m_pSect);
  labels = SteelLabels::Chinese;
  return true;
}

// One text line: the scaled value, the ACI band part and the label of the edition.
CString FootingSteelLine(const CZiziRedave& d, bool areas, SteelLabels labels, double value, double band, bool top,
                         bool xDir) {
  const int kind = areas ? footview::kAreaValue : footview::kRatioValue;
  // Areas are divided by 100 and ratios turned into percent: an area of 1250 becomes 12.5 and a
  // ratio of 0.0025 becomes 0.25. The band value takes the same factor.
  const double scale = areas ? 0.01 : 100.0;
  CString s = FormatValue(d, kind, value * scale);
  if (labels == SteelLabels::Aci) {
    // The band is tested before scaling, so an unset band of 0 adds nothing to the line.
    if (band > 1e-6) s += ViewText(L"(两侧:") + FormatValue(d, kind, band * scale) + L")";
    if (top) s += xDir ? ViewText(L"（X顶）") : ViewText(L"（Y顶）");
    return s;
  }
  if (top)
    s += xDir ? ViewText(L"(X顶)") : ViewText(L"(Y顶)");
  else if (labels == SteelLabels::EuroArea)
    s += xDir ? ViewText(L"X底") : ViewText(L"Y底");
  else
    s += xDir ? ViewText(L"(X底)") : ViewText(L"(Y底)");
  return s;
}

void DrawFootingSteel(const CDuji& f, CZiziRedave& d, bool areas) {
  if (d.printer->nModel == 1) return;
  const bool fea = f.IsFea(d.run->model) != 0;
  FootingSteel v;
  SteelLabels labels = SteelLabels::Chinese;
  // Top steel is asked for with finite-element footings alone, as the other branch below prints
  // just the bottom values.
  if (!ReadFootingSteel(*d.run, f, areas, fea, v, labels)) return;
  const double h = 0.7 * d.textSize;
  const double r = ReadingAngle(f.m_dAng);
  if (fea) {
    // Draws top and bottom steel of one direction at the same anchor but on two layers. The bottom
    // text starts with an empty paragraph, which puts it under the top line instead of over it.
    const auto direction = [&](double angle, bool xDir) {
      gePoint2d p = f.m_pt;
      // A turned direction is moved by 1.4 text sizes in its local axes, 700 for a text size of
      // 500, so the texts of the two directions do not start from the same point.
      if (angle > 1e-6) OffsetPointInLocalAxes(f.m_pt, 0.0, 0.7 * 2 * d.textSize, angle, p);
      UseResultLayer(d.layer->footingTopBarLayer, L"独基顶筋标注");
      AddFootMText(d, FootingSteelLine(d, areas, labels, xDir ? v.tx : v.ty, xDir ? v.tx2 : v.ty2, true, xDir), p, 48,
                   h, angle);
      UseResultLayer(d.layer->footingLabelLayer, L"独基标注");
      AddFootMText(d, L"\\P" + FootingSteelLine(d, areas, labels, xDir ? v.bx : v.by, xDir ? v.bx2 : v.by2, false, xDir),
                   p, 48, h, angle);
    };
    direction(r, true);
    direction(ReadingAngle(r + std::numbers::pi / 2), false);
  } else {
    // The layer covers both directions, so one over-reinforced direction is enough to move both
    // texts.
    if (f.IsOverReinforced(d.run->model) != 0)
      UseResultLayer(d.layer->failLayer, L"不符合要求的计算结果");
    else
      UseResultLayer(d.layer->footingLabelLayer, L"独基标注");
    AddFootText(d, FootingSteelLine(d, areas, labels, v.bx, v.bx2, false, true), f.m_pt, 48, h, r);
    const double t = r + std::numbers::pi / 2;
    // The cross direction is drawn as it is while it lies between 0 and 90 degrees; beyond that it
    // is turned back by half a circle and takes alignment 50 instead of 16. A reading angle of 0
    // gives 90 degrees with 16, one of 30 gives 120, drawn at -60 with 50.
    const bool upright = t > -1e-6 && t < std::numbers::pi / 2 + 1e-6;
    AddFootText(d, FootingSteelLine(d, areas, labels, v.by, v.by2, false, false), f.m_pt, upright ? 16 : 50, h,
                upright ? t : t - std::numbers::pi);
  }
  const CDujiDef* def = f.FindDef(d.run->model);
  // The beam texts follow the slab texts and set their own layer, so nothing for the slab should
  // be added after this.
  if (def != nullptr && def->IsBeamKind() && f.m_pDujiLiang != nullptr) {
    if (areas)
      f.m_pDujiLiang->DrawAs(&d);
    else
      f.m_pDujiLiang->DrawRs(&d);
  }
}

// Kind of the beam's footing, -1 when the footing or its definition is missing.
int FootingBeamKind(const CBaseModel& model, const CDujiLiang& b) {
  // A result of 0 or more proves that the footing index is in range and that the footing and its
  // definition exist. The stirrup ratio getters rely on this.
  if (b.m_nDujiIndex < 0 || b.m_nDujiIndex >= model.m_aDuji.GetSize()) return -1;
  const CDuji* f = model.m_aDuji[b.m_nDujiIndex];
  const CDujiDef* def = f != nullptr ? f->FindDef(model) : nullptr;
  return def != nullptr ? def->m_nKind : -1;
}

float FootBeamStirrupRatio(const CBaseModel& model, CDujiLiangSect* const* sects, int width) {
  if (width <= 0) return 0.0f;
  float v = 0.0f;
  // Expects three sections per beam. The largest ratio governs, missing sections are skipped, and
  // a width of 0 or less gives 0 instead of a division.
  for (int i = 0; i < 3; ++i)
    if (sects[i] != nullptr) v = std::max(v, sects[i]->GetRsv(model) / static_cast<float>(width));
  return v;
}

void DrawFootingBeamSteel(const CDujiLiang& b, CZiziRedave& d, bool areas) {
  // Tests the beams of the footing together, so one over-reinforced beam moves the texts of both
  // to the fail layer.
  if (b.IsOverReinforced(d.run->model) != 0)
    UseResultLayer(d.layer->failLayer, L"不符合要求的计算结果");
  else
    UseResultLayer(d.layer->beamLayer, L"地基梁");
  const CDuji& f = *d.run->model.m_aDuji.GetAt(b.m_nDujiIndex);
  const CDujiDef& def = *f.GetDefPtr(d.run->model);
  if (!def.IsBeamKind()) return;
  const double h = 0.4 * d.textSize;
  const auto beam = [&](const geLine2d& line, CDujiLiangSect* const* sects, float stirrup) {
    double a = line.DirectionAt(0.5);
    // A nonzero flip means the line's direction was turned round to make the text readable. The
    // three section values are then printed in reverse, so 8-5-6 becomes 6-5-8 and each value
    // still stands at its own end of the beam.
    const int flip = AngleTo14_EX(a);
    const gePoint2d mid = line.PointAt(0.5);
    const int kind = areas ? footview::kAreaValue : footview::kRatioValue;
    const double scale = areas ? 0.01 : 100.0;
    const auto three = [&](float (CDujiLiangSect::*get)() const) {
      CString part[3];
      // A missing section prints as 0, which keeps three values in the line and their places
      // readable.
      for (int i = 0; i < 3; ++i) part[i] = FormatValue(d, kind, sects[i] != nullptr ? (sects[i]->*get)() * scale : 0.0);
      return flip != 0 ? part[2] + L"-" + part[1] + L"-" + part[0] : part[0] + L"-" + part[1] + L"-" + part[2];
    };
    // The stirrup value is the one largest value of the beam. As an area it uses the stirrup
    // digits, as a ratio the same digits as the bars.
    const CString g = L"G:" + FormatValue(d, areas ? footview::kStirrupValue : footview::kRatioValue,
                                          stirrup * (areas ? 0.01 : 100.0));
    // Both texts start from the middle of the beam: this one has the stirrup line over the first
    // set of bars, the next holds the second set. The differing alignments keep them apart.
    AddFootMText(d, g + L"\\P" + three(areas ? &CDujiLiangSect::GetAsu : &CDujiLiangSect::GetRsu), mid, 17, h, a);
    AddFootMText(d, three(areas ? &CDujiLiangSect::GetAsd : &CDujiLiangSect::GetRsd), mid, 49, h, a);
  };
  beam(b.m_lnBeam1, b.m_pBeam1Sect, areas ? b.GetBeam1_Asv() : b.GetBeam1_Rsv(d.run->model));
  if (def.m_nKind == DUJI_TWO_BEAMS)
    beam(b.m_lnBeam2, b.m_pBeam2Sect, areas ? b.GetBeam2_Asv() : b.GetBeam2_Rsv(d.run->model));
}

}  // namespace

void CDuji::DrawAs(CZiziRedave* drawer) const { DrawFootingSteel(*this, *drawer, true); }
void CDuji::DrawRs(CZiziRedave* drawer) const { DrawFootingSteel(*this, *drawer, false); }

float CDujiLiang::GetBeam1_Rsv(const CBaseModel& model) const {
  const int k = FootingBeamKind(model, *this);
  if (k < 0) return 0.0f;
  // FindDef needs no test here, since a kind of 0 or more has already shown that the definition
  // exists.
  return FootBeamStirrupRatio(model, m_pBeam1Sect, model.m_aDuji[m_nDujiIndex]->FindDef(model)->m_nBeamB1);
}

float CDujiLiang::GetBeam2_Rsv(const CBaseModel& model) const {
  const int k = FootingBeamKind(model, *this);
  if (k < 0) return 0.0f;
  return FootBeamStirrupRatio(model, m_pBeam2Sect, model.m_aDuji[m_nDujiIndex]->FindDef(model)->m_nBeamB2);
}

int CDujiLiang::IsOverReinforced(const CBaseModel& model) const {
  const int k = FootingBeamKind(model, *this);
  // The limit is a ratio of 0.04, that is 4 percent. With two beams either one is enough, and a
  // kind of -1 for a missing footing or definition ends at 0.
  if (k == DUJI_ONE_BEAM) return GetBeam1_Rsu() > 0.04f ? 1 : 0;
  if (k == DUJI_TWO_BEAMS) return GetBeam1_Rsu() > 0.04f || GetBeam2_Rsu() > 0.04f ? 1 : 0;
  return 0;
}

void CDujiLiang::DrawAs(CZiziRedave* drawer) const { DrawFootingBeamSteel(*this, *drawer, true); }
void CDujiLiang::DrawRs(CZiziRedave* drawer) const { DrawFootingBeamSteel(*this, *drawer, false); }
