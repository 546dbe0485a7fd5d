// Plan drawing of pile caps: outline with its extended data, number, and the label set of the draw kind
// (definition, loads, pile reactions, moments, shears, settlement, check ratios, load centre,
// reinforcement).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "common/ComFunc.h"
#include "common/CommonGeom.h"
#include "drawing/CZiziRedave.h"
#include "drawing/ViewText.h"
#include "drawing/FootingViewText.h"
#include "drawing/LocalCoordSystem.h"
#include "fea/CFsbModel.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "graphics/huxXData.h"
#include "model/CCalPara.h"
#include "members/pile/CSoilModel.h"
#include "model/CurCalPara.h"
#include "model/ModelParams.h"
#include "members/dais/CDais.h"
#include "members/dais/DaisSettle.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/DrawLayers.h"
#include "model/PolygonKernel.h"
#include "model/RebarGradeNames.h"
#include "drawing/CBasePrinter.h"
#include "stages/CurrentRun.h"

using footview::AddFootMText;
using footview::AddFootText;
using footview::FormatValue;

namespace {

// Draws one pile cap in plan: CDais::Draw applies the cap filter, adds outline and number, then
// calls the label method that the printer's draw kind selects. The label methods take their
// figures from the cap's records, pile checks or section set, pick the governing combination where
// several compete, and hand the text to the footview helpers. The current layer is shared drawing
// state, so a method selects its layer before it adds anything. Combination indices are zero-based
// and printed plus one, with -1 for none.
constexpr int kCapAxesBit = 3;
// The value is π/2, a quarter turn: added to a label angle it gives the text direction for the
// other axis.
constexpr double kHalfTurn = std::numbers::pi / 2;

// AngleTo14 changes its argument in place; taking the angle by value keeps the caller's own angle,
// often m_dAng, as it was.
double DaisReadAngle(double a) {
  AngleTo14(a);
  return a;
}

CString DaisForce(const CZiziRedave& d, double v) { return FormatValue(d, footview::kOtherValue, v); }

// Turns the zero-based combination into the printed number: value "850" with comb 4 becomes
// "850(5)". A comb of -1, meaning none was found, shows as "(0)".
CString DaisValueComb(const CString& value, int comb) {
  CString s;
  s.Format(L"%s(%d)", value.GetString(), comb + 1);
  return s;
}

void DaisResultLayer(const CZiziRedave& d, bool fail) { footview::UseValueLayer(d, fail); }

// Without calculation parameters the factor is 1.0, which leaves the forces it multiplies
// unchanged.
double DaisGamma0(const CBaseModel& model) {
  const CCalPara* p = model.m_pCalPara;
  return p != nullptr ? p->Safety : 1.0;
}

// Label direction: the cap's angle, for two piles turned along the longest first-step edge (a tie within
// 0.001 on the squared length goes to the edge of the smaller absolute direction).
double DaisLabelAngle(const CDais& cap) {
  double a = cap.m_dAng;
  // The edge direction is added to the cap angle, not put in its place. A cap with another pile
  // count or without a definition keeps m_dAng alone.
  if (cap.m_aPile.GetSize() == 2 && cap.m_pDef != nullptr) {
    const gePolygon2d& p = cap.m_pDef->m_aStep[0];
    const int n = p.NumVerts();
    double best = -1.0, dir = 0.0;
    for (int i = 0; i < n; ++i) {
      const gePoint2d a0 = p[i], a1 = p[(i + 1) % n];
      const double l2 = (a1.x - a0.x) * (a1.x - a0.x) + (a1.y - a0.y) * (a1.y - a0.y);
      const double t = std::atan2(a1.y - a0.y, a1.x - a0.x);
      // For a first step of 2000 by 800 along the axes the squared lengths are 4,000,000 and
      // 640,000, so a long edge wins. The opposite long edge ties with a direction of π; the
      // smaller absolute angle, 0, is kept whichever corner the polygon starts from.
      if (l2 > best + 0.001) {
        best = l2;
        dir = t;
      } else if (std::fabs(l2 - best) <= 0.001 && std::fabs(t) < std::fabs(dir)) {
        dir = t;
      }
    }
    a += dir;
  }
  return DaisReadAngle(a);
}

// Kind 1 is a finite-element cap whose m_nZivPoly is -1; the moment envelope, shear, settlement
// and net-pressure labels leave such a cap blank.
bool DaisFeaWithoutRegion(const CBaseModel& model, const CDais& cap) { return cap.GetFeaKind(model) == 1; }

// Answers null for an index outside the list, -1 included, so a caller must test the result before
// use.
const CLoadComb* DaisComb(const CBaseModel& model, int c) {
  const CLoadCombArray& l = model.m_aLoadComb;
  return c >= 0 && c < l.GetSize() ? l[c] : nullptr;
}

std::vector<int> DaisList(const CArray<int, int>& l) {
  std::vector<int> out;
  out.reserve(static_cast<size_t>(l.GetSize()));
  for (INT_PTR i = 0; i < l.GetSize(); ++i) out.push_back(l[i]);
  return out;
}

// The non-seismic standard combinations with (wind) or without wind terms.
std::vector<int> DaisWindFiltered(const RunContext& run, bool wind) {
  std::vector<int> out;
  for (int c : DaisList(run.combs.StandNonSeismicCombs)) {
    const CLoadComb* lc = DaisComb(run.model, c);
    if (lc != nullptr && (lc->IsHasWind() != 0) == wind) out.push_back(c);
  }
  return out;
}

// Nk,avg and Nk,max over a list with their combinations and the capacities they are checked against: JGJ
// 94-2008 5.2.1 checks each pile against its own R, so a combination governs by N/R (by N where the piles
// share one R), the first of equal ones as the result database takes it. False for an empty list.
struct DaisPileEnvelopeOf {
  double avg = 0.0, avgR = 0.0, max = 0.0, maxR = 0.0;
  int cAvg = -1, cMax = -1;
};
bool DaisPileEnvelope(const CBaseModel& model, const CDais& cap, const std::vector<int>& list, DaisPileEnvelopeOf& e) {
  e = DaisPileEnvelopeOf();
  // Average and maximum are followed separately, so they may come from different combinations. The
  // start value lies far below real ratios, which lets the first combination be taken.
  double worstAvg = -1e300, worstMax = -1e300;
  for (int c : list) {
    const CDais::PileCapacityCheck k = cap.GetPileCapacityCheck(model, c);
    // With 900 against R = 1000 and 950 against R = 1200 the ratios are 0.90 and 0.79, so the
    // smaller force governs. An R of 1e-9 or less is not divided by; the force itself then serves
    // as the measure.
    const double rAvg = k.avgR > 1e-9 ? k.avg / k.avgR : k.avg, rMax = k.maxR > 1e-9 ? k.max / k.maxR : k.max;
    if (rAvg > worstAvg) worstAvg = rAvg, e.avg = k.avg, e.avgR = k.avgR, e.cAvg = c;
    if (rMax > worstMax) worstMax = rMax, e.max = k.max, e.maxR = k.maxR, e.cMax = c;
  }
  return e.cAvg >= 0 && e.cMax >= 0;
}

// Pile-reaction label of three lines below the top of the outline.
void DaisPileText(const CDais& cap, const CZiziRedave& d, double avg, int cAvg, double mx, int cMax,
                  const CString& limit, double offset) {
  CString s;
  s.Format(L"Nk,avg=%s\\PNk,max=%s\\P%s", DaisValueComb(DaisForce(d, avg), cAvg).GetString(),
           DaisValueComb(DaisForce(d, mx), cMax).GetString(), limit.GetString());
  gePoint2d p;
  // The offset is given in text heights; the callers pass -0.5 or -0.75, so the distance from the
  // outline grows with the lettering.
  GetPolyLabelPoint(cap.m_poly, p, offset * d.textSize);
  AddFootMText(d, s, p, 48, 0.5 * d.textSize, 0.0);
}

// "[Ra=...]" of the capacity Nk,max is checked against; both when Nk,avg governs in piles of another one.
CString DaisRaLine(const CZiziRedave& d, const wchar_t* pattern, const DaisPileEnvelopeOf& e) {
  CString s;
  CString ra = DaisForce(d, e.maxR);
  // With avgR 1000 and maxR 1200 the line holds both, the average's first; capacities within 1e-6
  // of each other are shown once.
  if (std::fabs(e.avgR - e.maxR) > 1e-6) ra = DaisForce(d, e.avgR) + L"/" + ra;
  s.Format(pattern, ra.GetString());
  return s;
}

// Step-6 label: the list's envelope against avgLimit·R and maxLimit·R of the governing piles.
void DaisPileLimitLabel(const CDais& cap, CZiziRedave& d, const std::vector<int>& list, double avgLimit,
                        double maxLimit, double offset) {
  DaisPileEnvelopeOf e;
  // The envelope has to be filled before e is read. An empty list or a negative GetPileMaxRa ends
  // the label here, before a layer is chosen.
  if (!DaisPileEnvelope(d.run->model, cap, list, e) || cap.GetPileMaxRa(d.run->model) < 0) return;
  // With R = 1000 and limits 1.25 and 1.5, an average of 1240 passes but a maximum of 1510 fails,
  // and one failure puts all three lines on the failing layer. As a negated pass, the test also
  // counts a value that is not a number as failing.
  DaisResultLayer(d, !(e.avg <= avgLimit * e.avgR && e.max <= maxLimit * e.maxR));
  DaisPileText(cap, d, e.avg, e.cAvg, e.max, e.cMax, DaisRaLine(d, L"[Ra=%s]", e), offset);
}

// Smallest ratio of a record field over the basic combinations, from the first one's value; negative
// values are passed over, a later value below the held one + 1e-6 replaces it. False when there are no
// basic combinations or the first has no record.
bool DaisMinRatio(const RunContext& run, const CDais& cap, float CDaisResult::*field, double& ratio, int& comb) {
  const CArray<int, int>& basic = run.combs.BasicCombs;
  if (basic.GetSize() == 0) return false;
  const CDaisResult* first = cap.GetCombResult(basic[0]);
  if (first == nullptr) return false;
  ratio = first->*field;
  comb = basic[0];
  for (int c : DaisList(basic)) {
    const CDaisResult* r = cap.GetCombResult(c);
    if (r == nullptr || r->*field < 0) continue;
    // Equal ratios go to the later combination, unlike DaisPileEnvelope, where the first one
    // stays.
    if (r->*field < ratio + 1e-6) {
      ratio = r->*field;
      comb = c;
    }
  }
  return true;
}

bool DaisBasicFirstHasRecord(const RunContext& run, const CDais& cap) {
  const CArray<int, int>& basic = run.combs.BasicCombs;
  return basic.GetSize() > 0 && cap.GetCombResult(basic[0]) != nullptr;
}

// ---- reinforcement labels ----

void DaisSteelSingle(const CZiziRedave& d, const CString& text, const gePoint2d& p, int align, double angle) {
  AddFootText(d, text, p, align, 0.7 * d.textSize, angle);
}

void DaisSteelMulti(const CZiziRedave& d, const CString& text, const gePoint2d& p, int align, double angle) {
  AddFootMText(d, text, p, align, 0.7 * d.textSize, angle);
}

CString DaisSteelText(const wchar_t* pattern, const CString& a) {
  CString out;
  out.Format(pattern, a.GetString());
  return out;
}

// Reinforcement labels of a cap from its edition's section set: areas (per metre, ×0.01) or ratios (%).
void DaisDrawSteel(const CDais& cap, const CDaisSectBase* set, CZiziRedave& d, bool areas) {
  // A cap without a section set for the edition gets no reinforcement label, and neither does any
  // cap while the printer's nModel is 1.
  if (set == nullptr || d.printer->nModel == 1) return;
  // Ratios are held as fractions, so 0.0025 becomes 0.25 percent; an area of 150000 is passed on
  // as 1500.
  const double scale = areas ? 0.01 : 100.0;
  const double ux = areas ? set->GetAsx() : set->GetRsx(), uy = areas ? set->GetAsy() : set->GetRsy();
  const double uxt = areas ? set->GetAsx_top() : set->GetRsx_top(), uyt = areas ? set->GetAsy_top() : set->GetRsy_top();
  const double X = ux * scale, Y = uy * scale, XT = uxt * scale, YT = uyt * scale;
  const int mainKind = areas ? footview::kAreaValue : footview::kRatioValue;
  const int secondKind = areas ? footview::kStirrupValue : footview::kRatioValue;
  const auto num = [&](double v, int kind) { return FormatValue(d, kind, v); };
  const bool fail = cap.IsOverReinforced(d.run->model) != 0;
  // Both layer choices give way to the same failing layer when the cap is over-reinforced, so top
  // and bottom bars differ by layer only on a cap that passes.
  const auto useBottom = [&] {
    if (fail)
      UseResultLayer(d.layer->failLayer, L"不符合要求的计算结果");
    else
      UseResultLayer(d.layer->capLabelLayer, L"承台标注");
  };
  const auto useTop = [&] {
    if (fail)
      UseResultLayer(d.layer->failLayer, L"不符合要求的计算结果");
    else
      UseResultLayer(d.layer->capTopBarLayer, L"承台顶筋标注");
  };
  useBottom();
  const double phi = DaisReadAngle(cap.m_dAng);
  const gePoint2d& c = cap.m_pt;
  const int t = cap.m_nCalcuType;
  // For these two types the labels follow the angle from GetTwoPileAngle instead of the cap angle.
  // The set's fields also change meaning: Y holds the stirrups or the vertical distribution bars,
  // XT the horizontal ones.
  if (t == 3 || t == 4) {
    double psi = 0.0;
    cap.GetTwoPileAngle(d.run->model, psi);
    psi = DaisReadAngle(psi);
    // The warning takes the place of all bar figures, since the method returns before it writes
    // one.
    if (set->GetVBigThanVmax_TwoPile() != 0) {
      DaisResultLayer(d, true);
      DaisSteelSingle(d, L"截面高度不足（V>Vmax）", c, 49, psi);
      return;
    }
    // The sign of the top value is a switch: negative gives two labels, bottom bars and stirrups,
    // while zero or more gives the three-line form with distribution bars. It must therefore not
    // be clamped to zero on the way here.
    if (uxt < 0) {
      DaisSteelSingle(d, DaisSteelText(ViewText(L"%s(底)"), num(X, mainKind)), c, 49, psi);
      // The test is on the unscaled figure: a uy of 100000 would otherwise be scaled to 1000, and
      // the label shows 99999 in its stead.
      const CString y = std::fabs(uy) > 99998 ? CString(L"99999") : num(Y, secondKind);
      DaisSteelSingle(d, DaisSteelText(ViewText(L"%s(箍)"), y), c, 17, psi);
      return;
    }
    DaisSteelMulti(d,
                   DaisSteelText(ViewText(L"%s(底)"), num(X, mainKind)) + L"\\P" +
                       DaisSteelText(ViewText(L"%s(竖向分布)"), num(Y, secondKind)) + L"\\P" +
                       DaisSteelText(ViewText(L"%s(水平分布)"), num(XT, secondKind)),
                   c, 33, psi);
    return;
  }
  if (t >= 7 && t <= 9) {
    CString text;
    // The total is the per-metre figure times the width in metres: X = 15 with bx = 1200 gives 15
    // · 1.2 = 18. The ratio label has no such total.
    if (areas)
      text.Format(ViewText(L"%s(三)(共:%s)"), num(X, mainKind).GetString(), num(X * set->bx / 1000.0, mainKind).GetString());
    else
      text = DaisSteelText(ViewText(L"%s(三)"), num(X, mainKind));
    DaisSteelSingle(d, text, c, 49, phi);
    return;
  }
  // Here X belongs to the waist bars and Y to the bottom bars; both labels keep the cap angle,
  // with no quarter turn for Y.
  if (t >= 10 && t <= 12) {
    DaisSteelSingle(d, DaisSteelText(L"%s(腰)", num(X, mainKind)), c, 17, phi);
    DaisSteelSingle(d, DaisSteelText(ViewText(L"%s(底)"), num(Y, mainKind)), c, 49, phi);
    return;
  }
  // These types show X and Y without a tag and leave the top values out.
  if (t == 1 || t == 13 || t == 16 || t == 19) {
    DaisSteelSingle(d, num(X, mainKind), c, 48, phi);
    DaisSteelSingle(d, num(Y, mainKind), c, 16, phi + kHalfTurn);
    return;
  }
  // Top label and, one line below it, the bottom label of each bar direction.
  const auto pair = [&](double angle, double top, double bottom, const wchar_t* topTag, const wchar_t* bottomTag) {
    gePoint2d p = c;
    // A label turned by more than 0.01 is moved by 1.4 text heights in its own axes, which
    // separates a turned Y pair from an X pair written at angle zero.
    if (angle > 0.01) OffsetPointInLocalAxes(c, 0.0, 1.4 * d.textSize, angle, p);
    useTop();
    DaisSteelMulti(d, num(top, mainKind) + topTag, p, 48, angle);
    useBottom();
    // The leading line break pushes the bottom label under the top one although both start from
    // the same point. They are two text objects because each goes on its own layer.
    DaisSteelMulti(d, CString(L"\\P") + num(bottom, mainKind) + bottomTag, p, 48, angle);
  };
  pair(phi, XT, X, ViewText(L"(X顶)"), ViewText(L"(X底)"));
  pair(DaisReadAngle(phi + kHalfTurn), YT, Y, ViewText(L"(Y顶)"), ViewText(L"(Y底)"));
}

}  // namespace

// Kind 2 covers caps outside the finite-element analysis as well as those with an m_nZivPoly
// index, so 2 alone does not tell that a cap is a finite-element one.
int CDais::GetFeaKind(const CBaseModel& model) const { return IsFea(model) != 0 && m_nZivPoly == -1 ? 1 : 2; }

CDaisResult* CDais::GetResult(int index, int kind) const {
  // Only combination records are kept; a load case has none.
  return kind == 1 ? GetCombResult(index) : nullptr;
}

// Edition 2 reads m_pSectUS, edition 1 m_pSectEU and any other value m_pSect. A null set draws
// nothing.
void CDais::DrawAs(CZiziRedave* drawer) const {
  if (drawer == nullptr || drawer->run == nullptr) return;
  if (drawer->run->edition == 2) return DrawAs_US(drawer);
  if (drawer->run->edition == 1) return DrawAs_EU(drawer);
  DaisDrawSteel(*this, m_pSect, *drawer, true);
}
// Tests only the drawer; DaisDrawSteel reads its run, printer and layer, so a direct caller must
// have these set.
void CDais::DrawAs_US(CZiziRedave* drawer) const {
  if (drawer != nullptr) DaisDrawSteel(*this, m_pSectUS, *drawer, true);
}
void CDais::DrawAs_EU(CZiziRedave* drawer) const {
  if (drawer != nullptr) DaisDrawSteel(*this, m_pSectEU, *drawer, true);
}
// Makes the same choice by edition as DrawAs, but asks for ratios in percent.
void CDais::DrawRs(CZiziRedave* drawer) const {
  if (drawer == nullptr || drawer->run == nullptr) return;
  if (drawer->run->edition == 2) return DrawRs_US(drawer);
  if (drawer->run->edition == 1) return DrawRs_EU(drawer);
  DaisDrawSteel(*this, m_pSect, *drawer, false);
}
void CDais::DrawRs_US(CZiziRedave* drawer) const {
  if (drawer != nullptr) DaisDrawSteel(*this, m_pSectUS, *drawer, false);
}
void CDais::DrawRs_EU(CZiziRedave* drawer) const {
  if (drawer != nullptr) DaisDrawSteel(*this, m_pSectEU, *drawer, false);
}

// ---------------------------------------------------------------- outline, number, definition, loads

void CDais::DrawDais(CZiziRedave* drawer) const {
  CZiziRedave& d = *drawer;
  UseResultLayer(d.layer->capLayer, L"承台");
  std::uint64_t id = 0;
  // Stays -1 when the cap is not round and has fewer than two vertices, so no extended data is
  // attached where no entity was created.
  int rc = -1;
  if (m_bArc != 0) {
    // m_dArc is used as a diameter and halved for the radius.
    rc = GraphicFunc::AddCircle2d(m_pt.x, m_pt.y, m_dArc / 2, &id);
  } else if (m_poly.NumVerts() >= 2) {
    std::vector<double> xs, ys;
    for (int i = 0; i < m_poly.NumVerts(); ++i) {
      xs.push_back(m_poly[i].x);
      ys.push_back(m_poly[i].y);
    }
    rc = GraphicFunc::AddPolyCurve2d(static_cast<int>(xs.size()), xs.data(), ys.data(), &id, 1);
  }
  if (rc == 0) {
    huxXDataArray data;
    // The zero-based index goes into the data while DrawID prints it plus one: the cap labelled
    // CT-5 carries 4.
    data.Add(huxXData(m_nIndex, huxXData::kInt));
    GraphicFunc::SetXDatasetAt(id, L"qz_Dais", data);
  }
  if (d.ShowsLocalSystem(kCapAxesBit)) {
    const double a = m_dAng;
    // The second axis is the first turned 90° anticlockwise: for a = 0 they are (1, 0) and (0, 1).
    DrawLocalCoordSystem(drawer, m_pt, geVector2d(std::cos(a), std::sin(a)), geVector2d(-std::sin(a), std::cos(a)),
                         200.0);
  }
}

void CDais::DrawID(CZiziRedave* drawer) const {
  UseResultLayer(drawer->layer->capLabelLayer, L"承台标注");
  CString s;
  s.Format(L"CT-%d", m_nIndex + 1);
  AddFootText(*drawer, s, m_pt, 49, 0.7 * drawer->textSize, DaisReadAngle(m_dAng));
}

void CDais::DrawDefLabel(CZiziRedave* drawer) const {
  CZiziRedave& d = *drawer;
  UseResultLayer(d.layer->result2Layer, L"计算结果2");
  const CDaisDef* own = m_pDef;
  // With m_nDef below zero the cap's own definition serves for both pointers; a cap without its
  // own falls back on the table entry. Either can still be null, hence the tests below.
  const CDaisDef* model = m_nDef >= 0 ? drawer->run->model.m_aDaisDef.GetAt(m_nDef) : own;
  if (own == nullptr) own = model;
  const int bits = d.printer->nDaisLabels;
  CString s, line;
  // Each line brings its own line break, so a line whose bit is off or whose data is missing
  // leaves no gap in the block.
  const auto add = [&](const CString& l) { s += l + L"\\P"; };
  if ((bits & 0x2) != 0) {
    line.Format(L"CT-%d", m_nIndex + 1);
    add(line);
  }
  if ((bits & 0x4) != 0 && own != nullptr) {
    const int m = own->means;
    // Codes 0 and 1 are the precast stepped and tapered forms, 10 and 11 the same forms cast in
    // place; other codes read as unknown.
    add(m == 0 ? L"阶形预制" : m == 1 ? L"锥形预制" : m == 10 ? L"阶形现浇" : m == 11 ? L"锥形现浇" : L"未知");
  }
  if ((bits & 0x8) != 0 && own != nullptr) {
    // With heights 600 and 400 and two steps the line gives a total of 1000, then 600 and 400.
    line.Format(L"总厚度%.0fmm", static_cast<double>(own->m_nHeight1 + own->m_nHeight2));
    CString part;
    if (own->nstep >= 1) {
      part.Format(L"，一阶厚%.0fmm", static_cast<double>(own->m_nHeight1));
      line += part;
    }
    if (own->nstep >= 2) {
      part.Format(L"，二阶厚%.0fmm", static_cast<double>(own->m_nHeight2));
      line += part;
    }
    add(line);
  }
  if ((bits & 0x10) != 0 && model != nullptr && model->IsRect() != 0) {
    line.Empty();
    CString part;
    if (model->nstep >= 1) {
      // The bounding box's width is printed as the length and its height as the width, whichever
      // is larger.
      const geRect2d b = model->m_aStep[0].RectBound();
      part.Format(L"一阶长%.0f/宽%.0fmm", b.Width(), b.Height());
      line += part;
    }
    if (model->nstep >= 2) {
      const geRect2d b = model->m_aStep[1].RectBound();
      part.Format(L"，二阶长%.0f/宽%.0fmm", b.Width(), b.Height());
      line += part;
    }
    add(line);
  }
  if ((bits & 0x20) != 0) {
    line.Format(L"底标高%.3fm", m_dBotElevat);
    add(line);
  }
  if ((bits & 0x40) != 0 && own != nullptr) {
    line.Format(L"桩数%d", own->npile);
    add(line);
  }
  if ((bits & 0x80) != 0) {
    // m_dAng is in radians; π/2 prints as 90.
    line.Format(L"主方向%.0f度", m_dAng * 180.0 / std::numbers::pi);
    add(line);
  }
  if ((bits & 0x100) != 0 && drawer->run->model.m_pCalPara != nullptr) {
    const CCalPara& p = *drawer->run->model.m_pCalPara;
    CString grade;
    GetRebarGradeName(p.nSteelLevel[CCalPara::kDAIS], grade);
    line.Format(L"混凝土%s，钢筋%s", CString(ConcreteGradeText(drawer->run->model, CCalPara::kDAIS).c_str()).GetString(), grade.GetString());
    add(line);
  }
  AddFootMText(d, s, m_pt, 32, 0.5 * d.textSize, 0.0);
}

void CDais::DrawSoilGLoad(CZiziRedave* drawer) const {
  UseResultLayer(drawer->layer->capLabelLayer, L"承台标注");
  footview::AddSoilCoverText(*drawer, GetSoilPress(drawer->run->model), m_pt, DaisReadAngle(m_dAng), m_nIndex, L"qz_Dais");
}

void CDais::DrawBaseGLoad(CZiziRedave* drawer) const {
  UseResultLayer(drawer->layer->capLabelLayer, L"承台标注");
  CString s;
  s.Format(L"%.1f", m_dSelfWeight);
  AddFootText(*drawer, s, m_pt, 49, 0.7 * drawer->textSize, DaisReadAngle(m_dAng));
}

// ---------------------------------------------------------------- pile reactions

void CDais::DrawPileCapV(CZiziRedave* drawer) const {
  CZiziRedave& d = *drawer;
  DaisPileEnvelopeOf e;
  if (!DaisPileEnvelope(drawer->run->model, *this, DaisList(drawer->run->combs.StandNonSeismicCombs), e) || GetPileMaxRa(drawer->run->model) < 0)
    return;
  // JGJ 94-2008 5.2.1: γ0·Nk ≤ R, γ0·Nk,max ≤ 1.2 R, each pile against its own R.
  const double g0 = DaisGamma0(drawer->run->model);
  // The factor is applied after the envelope is found: it scales all combinations alike, so it
  // cannot change which one governs. With 1.1 an average of 950 becomes 1045 and fails against R =
  // 1000, and the label shows the scaled force.
  if (std::fabs(g0 - 1) > 1e-6) {
    e.avg *= g0;
    e.max *= g0;
  }
  DaisResultLayer(d, !(e.avg <= e.avgR && e.max <= 1.2 * e.maxR));
  DaisPileText(*this, d, e.avg, e.cAvg, e.max, e.cMax, DaisRaLine(d, L"[Ra=%s]", e), -0.5);
}

// Sorts the type-2 combinations without earthquake into calm and windy, takes the envelope of both
// groups and keeps, for average and maximum apart, the one with the smaller ratio of limit to
// force. The combinations come from the model itself, not from the run's lists.
void CDais::DrawPileCapV_WindSplit(CZiziRedave* drawer) const {
  CZiziRedave& d = *drawer;
  if (drawer->run->model.m_aLoadComb.GetSize() == 0 || GetPileMaxRa(drawer->run->model) < 0) return;
  std::vector<int> calm, windy;
  for (INT_PTR c = 0; c < drawer->run->model.m_aLoadComb.GetSize(); ++c) {
    const CLoadComb* lc = drawer->run->model.m_aLoadComb[c];
    if (lc == nullptr || lc->nType != 2 || lc->IsHasQuake() != 0) continue;
    (lc->IsHasWind() != 0 ? windy : calm).push_back(static_cast<int>(c));
  }
  const double g0 = DaisGamma0(drawer->run->model);
  // Capacity over force, so smaller is worse and below 1 fails. A force of 1e-6 or less, negative
  // included, counts as 50, the ceiling for a check without demand.
  const auto ratio = [&](double limit, double n) { return n <= 1e-6 ? 50.0 : limit / (g0 * n); };
  DaisPileEnvelopeOf e;
  double rAvg = 50, rMax = 50;
  if (!calm.empty()) {
    DaisPileEnvelope(drawer->run->model, *this, calm, e);
    rAvg = ratio(e.avgR, e.avg);
    rMax = ratio(e.maxR, e.max);
    // A ratio above the ceiling is cut to 50 and its combination forgotten, which leaves cAvg at
    // -1 unless a windy one takes over.
    if (rAvg >= 50.000001) rAvg = 50, e.avg = 0, e.cAvg = -1;
    if (rMax >= 50.000001) rMax = 50, e.max = 0, e.cMax = -1;
  }
  if (!windy.empty()) {
    DaisPileEnvelopeOf b;
    DaisPileEnvelope(drawer->run->model, *this, windy, b);
    const double m = ratio(b.avgR, b.avg);
    // With γ0 = 1 a calm 800 against 1000 gives 1.25 and a windy 1100 gives 0.91, so the windy one
    // takes over. Ratio, force, capacity and combination change together, or the label would mix
    // two cases. A tie goes to the windy one.
    if (m < rAvg + 1e-6) rAvg = m, e.avg = b.avg, e.avgR = b.avgR, e.cAvg = b.cAvg;
    // JGJ 94-2008 5.2.1 with wind: Nk,max ≤ 1.2 R.
    const double h = ratio(1.2 * b.maxR, b.max);
    if (h < rMax + 1e-6) rMax = h, e.max = b.max, e.maxR = b.maxR, e.cMax = b.cMax;
  }
  if (e.cAvg < 0 || e.cMax < 0) return;
  // The ratios already contain γ0, so only the printed forces are scaled here; the pass test below
  // uses the ratios.
  if (std::fabs(g0 - 1) > 1e-6) {
    e.avg *= g0;
    e.max *= g0;
  }
  DaisResultLayer(d, rAvg < 1 || rMax < 1);
  DaisPileText(*this, d, e.avg, e.cAvg, e.max, e.cMax, DaisRaLine(d, L"[Ra=%s]", e), -0.5);
}

// Draw kinds 308 and 314 run this same check with the same limits. γ0 is not applied in the labels
// that go through DaisPileLimitLabel.
void CDais::DrawPileCapVE(CZiziRedave* drawer) const {
  // JGJ 94-2008 5.2.1 under earthquake: Nk,avg ≤ 1.25 Ra, Nk,max ≤ 1.5 Ra.
  DaisPileLimitLabel(*this, *drawer, DaisList(SeismicBearingCombs(drawer->run->combs)), 1.25, 1.5, -0.75);
}

// At R = 1000 an average up to 1000 and a maximum up to 1100 pass without wind.
void CDais::DrawPileCapGD1(CZiziRedave* drawer) const {
  const std::vector<int> list = DaisWindFiltered(*drawer->run, false);
  if (!list.empty()) DaisPileLimitLabel(*this, *drawer, list, 1.0, 1.1, -0.75);
}

// At R = 1000 the limits with wind are 1200 for the average and 1300 for the maximum.
void CDais::DrawPileCapGD2(CZiziRedave* drawer) const {
  const std::vector<int> list = DaisWindFiltered(*drawer->run, true);
  if (!list.empty()) DaisPileLimitLabel(*this, *drawer, list, 1.2, 1.3, -0.75);
}

void CDais::DrawPileCapGD3(CZiziRedave* drawer) const {
  DaisPileLimitLabel(*this, *drawer, DaisList(SeismicBearingCombs(drawer->run->combs)), 1.25, 1.5, -0.75);
}

// ---------------------------------------------------------------- moments and shears

namespace {

bool DaisTypeIn(int t, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), t) != set.end(); }

// The four lists hold each calculation type from 1 to 21 exactly once and decide which moments a
// label shows. A type in none of them gets no moment label.
const std::initializer_list<int> kDaisBothMoments = {1, 13, 14, 16, 17, 19, 20};
const std::initializer_list<int> kDaisPlateMoments = {2, 5, 6, 15, 18, 21};
const std::initializer_list<int> kDaisXMoment = {3, 4, 7, 8, 9};
const std::initializer_list<int> kDaisWaistMoments = {10, 11, 12};

}  // namespace

void CDais::DrawMoment(CZiziRedave* drawer) const {
  CZiziRedave& d = *drawer;
  DaisResultLayer(d, false);
  const int t = m_nCalcuType;
  const double th = DaisLabelAngle(*this), h = 0.7 * d.textSize;
  if (DaisTypeIn(t, kDaisPlateMoments)) {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // When this condition fails the four moments stay zero and are still printed. Load cases (kind
    // 0) are accepted here, while the other types need a combination record.
    if (IsFea(drawer->run->model) != 0 && d.nCurResult >= 0 && (d.nCurResultKind == 0 || d.nCurResultKind == 1)) {
      GetFeaPlateMinMoment(drawer->run->model, &x0, &y0, d.nCurResult, d.nCurResultKind);
      GetFeaPlateMaxMoment(drawer->run->model, &x1, &y1, d.nCurResult, d.nCurResultKind);
    }
    AddFootMText(d, DaisForce(d, x0) + L"\\P" + DaisForce(d, x1), m_pt, 48, h, th);
    AddFootMText(d, DaisForce(d, y0) + L"\\P" + DaisForce(d, y1), m_pt, 16, h, th + kHalfTurn);
    return;
  }
  const CDaisResult* r = d.nCurResultKind == 1 ? GetResult(d.nCurResult, 1) : nullptr;
  if (r == nullptr) return;
  if (DaisTypeIn(t, kDaisBothMoments)) {
    AddFootText(d, DaisForce(d, r->Mx), m_pt, 48, h, th);
    AddFootText(d, DaisForce(d, r->My), m_pt, 16, h, th + kHalfTurn);
  } else if (DaisTypeIn(t, kDaisXMoment)) {
    AddFootText(d, DaisForce(d, r->Mx), m_pt, 48, h, th);
  } else if (DaisTypeIn(t, kDaisWaistMoments)) {
    AddFootText(d, DaisForce(d, r->Mx) + L"腰", m_pt, 48, h, th);
    AddFootText(d, DaisForce(d, r->My) + L"底", m_pt, 16, h, th + kHalfTurn);
  }
}

void CDais::DrawMomentBL(CZiziRedave* drawer) const {
  CZiziRedave& d = *drawer;
  const CArray<int, int>& basic = drawer->run->combs.BasicCombs;
  const int n = static_cast<int>(basic.GetSize());
  if (n == 0 || DaisFeaWithoutRegion(d.run->model, *this)) return;
  DaisResultLayer(d, false);
  const int t = m_nCalcuType;
  const double th = DaisLabelAngle(*this), h = 0.7 * d.textSize;
  double mx[2] = {}, mn[2] = {};
  int cx[2] = {-1, -1}, cn[2] = {-1, -1};
  GetMaxBottomMoments(mx, cx, basic.GetData(), n);
  const auto whole = [&](const wchar_t* prefix, double v, int c) {
    CString s;
    // Rounds to a whole number after adding the view's offset: 1234.4 with offset 0 and c = 6
    // gives "1234(7)".
    s.Format(L"%s%.0f(%d)", prefix, v + d.roundOffset[footview::kOtherValue], c + 1);
    return s;
  };
  if (DaisTypeIn(t, kDaisBothMoments)) {
    AddFootText(d, whole(L"", mx[0], cx[0]), m_pt, 48, h, th);
    AddFootText(d, whole(L"", mx[1], cx[1]), m_pt, 16, h, th + kHalfTurn);
  } else if (DaisTypeIn(t, kDaisPlateMoments)) {
    // Only the plate types ask for top moments, written as the first line above the bottom ones.
    GetMinTopMoments(mn, cn, basic.GetData(), n);
    AddFootMText(d, DaisValueComb(DaisForce(d, mn[0]), cn[0]) + L"\\P" + DaisValueComb(DaisForce(d, mx[0]), cx[0]),
                 m_pt, 48, h, th);
    AddFootMText(d, DaisValueComb(DaisForce(d, mn[1]), cn[1]) + L"\\P" + DaisValueComb(DaisForce(d, mx[1]), cx[1]),
                 m_pt, 16, h, th + kHalfTurn);
  } else if (DaisTypeIn(t, kDaisXMoment)) {
    AddFootText(d, whole(L"", mx[0], cx[0]), m_pt, 48, h, th);
  } else if (DaisTypeIn(t, kDaisWaistMoments)) {
    AddFootText(d, whole(L"腰：", mx[0], cx[0]), m_pt, 48, h, th);
    AddFootText(d, whole(L"底：", mx[1], cx[1]), m_pt, 16, h, th + kHalfTurn);
  }
}

void CDais::DrawShear(CZiziRedave* drawer) const {
  CZiziRedave& d = *drawer;
  if (DaisFeaWithoutRegion(d.run->model, *this) || d.nCurResultKind != 1) return;
  const CDaisResult* r = GetResult(d.nCurResult, 1);
  if (r == nullptr) return;
  DaisResultLayer(d, false);
  AddFootText(d, DaisForce(d, r->V), m_pt, 48, 0.7 * d.textSize, DaisLabelAngle(*this));
}

void CDais::DrawShearBL(CZiziRedave* drawer) const {
  CZiziRedave& d = *drawer;
  const CArray<int, int>& basic = drawer->run->combs.BasicCombs;
  if (basic.GetSize() == 0 || DaisFeaWithoutRegion(d.run->model, *this)) return;
  const CDaisResult* first = GetCombResult(basic[0]);
  // Magnitudes are compared, so the sign is lost: -820 beats 760 and counts as 820. On equal
  // magnitudes the earlier combination stays. Without any record the label still appears, with
  // zero and combination (0).
  double v = first != nullptr ? std::fabs(first->V) : 0.0;
  int comb = first != nullptr ? basic[0] : -1;
  for (int c : DaisList(basic)) {
    const CDaisResult* r = GetCombResult(c);
    if (r != nullptr && std::fabs(r->V) > v) {
      v = std::fabs(r->V);
      comb = c;
    }
  }
  DaisResultLayer(d, false);
  AddFootText(d, DaisValueComb(DaisForce(d, v), comb), m_pt, 48, 0.7 * d.textSize, DaisLabelAngle(*this));
}

// ---------------------------------------------------------------- settlement and base pressure

void CDais::DrawSettleValue(CZiziRedave* drawer) const {
  const CCalPara* p = drawer->run->model.m_pCalPara;
  // What is shown is the stored m_dSettle, so the settlement must have been computed before
  // drawing.
  if ((p != nullptr && p->nDaisMode == 1) || DaisFeaWithoutRegion(drawer->run->model, *this)) return;
  DaisResultLayer(*drawer, false);
  AddFootText(*drawer, DaisForce(*drawer, m_dSettle), m_pt, 48, 0.7 * drawer->textSize, DaisReadAngle(m_dAng));
}

void CDais::DrawAvgSettle(CZiziRedave* drawer) const {
  DaisSettleRec rec;
  // Unlike DrawSettleValue, this computes the settlement while drawing. The cast lets a const
  // method call CalcuSettle, so keep in mind that it works on the cap itself.
  const_cast<CDais*>(this)->CalcuSettle(*drawer->run, rec, nullptr);
  DaisResultLayer(*drawer, false);
  AddFootMText(*drawer, L"S=" + DaisForce(*drawer, rec.s), m_pt, 48, drawer->textSize, 0.0);
}

void CDais::DrawAdditionSoilR(CZiziRedave* drawer) const {
  if (DaisFeaWithoutRegion(drawer->run->model, *this)) return;
  DaisResultLayer(*drawer, false);
  AddFootText(*drawer, DaisForce(*drawer, m_dNetPress), m_pt, 48, 0.7 * drawer->textSize, DaisReadAngle(m_dAng));
}

// ---------------------------------------------------------------- check ratios

void CDais::DrawPunchRatio(CZiziRedave* drawer) const {
  CZiziRedave& d = *drawer;
  double col = 50, pile = 50;
  int cCol = -1, cPile = -1;
  if (!DaisMinRatio(*drawer->run, *this, &CDaisResult::RS_ColPunch, col, cCol)) return;
  // The answer can be dropped: it depends on the same list and first record that the call before
  // has just found present.
  DaisMinRatio(*drawer->run, *this, &CDaisResult::RS_PilePunch, pile, cPile);
  // The limit is 0.995 because the label has two decimals: 0.996 prints as 1.00 and passes, 0.994
  // prints as 0.99 and fails.
  DaisResultLayer(d, col < 0.995 || pile < 0.995);
  CString s;
  s.Format(ViewText(L"<柱>%.2f(%d)\\P<桩>%.2f(%d)"), col, cCol + 1, pile, cPile + 1);
  AddFootMText(d, s, m_pt, 48, 0.7 * d.textSize, DaisReadAngle(m_dAng));
}

void CDais::DrawShearRatio(CZiziRedave* drawer) const {
  CZiziRedave& d = *drawer;
  if (!DaisBasicFirstHasRecord(*drawer->run, *this)) return;
  CString s;
  const int t = m_nCalcuType;
  if (IsFea(drawer->run->model) != 0 && IsSingleBodySupport(drawer->run->model) != 0 && t != 4 && t != 6) {
    // One body standing on its supports: no shear section.
    DaisResultLayer(d, false);
    s = L"50.00";
  } else {
    const CArray<int, int>& basic = drawer->run->combs.BasicCombs;
    double r = 50.0;
    int comb = -1;
    GetGoverningShearComb(&r, &comb, basic.GetData(), static_cast<int>(basic.GetSize()));
    DaisResultLayer(d, r < 0.995);
    // If the search leaves comb at -1, the bracket is left out instead of showing (0).
    if (comb >= 0)
      s.Format(L"%.2f(%d)", r, comb + 1);
    else
      s.Format(L"%.2f", r);
  }
  AddFootText(d, s, m_pt, 48, 0.7 * d.textSize, 0.0);
}

void CDais::DrawCompressRatio(CZiziRedave* drawer) const {
  CZiziRedave& d = *drawer;
  double r = 50;
  int comb = -1;
  if (!DaisMinRatio(*drawer->run, *this, &CDaisResult::RS_LocalComp, r, comb)) return;
  DaisResultLayer(d, r < 1.595);
  // Three bands: 0.90 takes entry 12, 1.20 entry 14 and 1.60 entry 15. The first two share the
  // failing layer, so only the colour tells them apart.
  GraphicFunc::SetOverrideColor(huxColor::ColorCFG[r < 0.995 ? 12 : (r < 1.595 ? 14 : 15)]);
  CString s;
  s.Format(L"%.2f(%d)", r, comb + 1);
  AddFootText(d, s, m_pt, 48, 0.7 * d.textSize, 0.0);
  // The override would otherwise carry over to whatever is drawn next.
  GraphicFunc::ClearOverrideColor();
}

// ---------------------------------------------------------------- load centre

void CDais::DrawCenterCheck(CZiziRedave* drawer) const {
  CZiziRedave& d = *drawer;
  const double h = d.textSize, r = 0.5 * h;
  gePoint2d p;
  // The load centre needs a current result and a successful CalcuLoadCenter; the pile centre below
  // depends on neither and is drawn even without it.
  if (d.nCurResult >= 0 && CalcuLoadCenter(drawer->run->model, drawer->run->fsb, d.nCurResult, d.nCurResultKind, p) != 0) {
    UseResultLayer(d.layer->columnLayer, L"柱");
    GraphicFunc::AddCircle2d(p.x, p.y, r, nullptr);
    GraphicFunc::AddLine2d(p.x - r, p.y, p.x + r, p.y);
    GraphicFunc::AddLine2d(p.x, p.y - r, p.x, p.y + r);
    AddFootText(d, ViewText(L"荷载中心"), gePoint2d(p.x + r, p.y), 48, 0.5 * h, 0.0);
  }
  gePoint2d c;
  if (CalcuPileCenter(drawer->run->model, c) == 0) return;
  UseResultLayer(d.layer->otherPileLayer, L"非承台桩");
  GraphicFunc::AddLine2d(c.x - r, c.y - r, c.x + r, c.y + r);
  GraphicFunc::AddLine2d(c.x - r, c.y + r, c.x + r, c.y - r);
  AddFootText(d, ViewText(L"桩重心"), gePoint2d(c.x - r, c.y), 50, 0.5 * h, 0.0);
}

// ---------------------------------------------------------------- dispatch

void CDais::Draw(CZiziRedave* drawer) const {
  if (drawer == nullptr || drawer->run == nullptr) return;
  const CBasePrinter& s = *drawer->printer;
  const int fea = IsFea(drawer->run->model);
  // Filter 1 leaves out the finite-element caps and filter 2 the others. A filtered cap loses its
  // outline and number too, since this return comes first.
  if ((s.nDaisFilter == 1 && fea != 0) || (s.nDaisFilter == 2 && fea == 0)) return;
  if (s.bDais != 0) DrawDais(drawer);
  if (s.bDaisNum != 0) DrawID(drawer);
  const CCalPara* p = drawer->run->model.m_pCalPara;
  switch (s.nDrawKind) {
    case 101: DrawDefLabel(drawer); break;
    case 223: DrawSoilGLoad(drawer); break;
    case 227: DrawBaseGLoad(drawer); break;
    // JGJ 94-2008 5.2.1 under every edition, as the books and the result database check the piles.
    case 307:
      // DrawPileCapV puts all its combinations into one envelope and allows 1.2 R for the maximum;
      // the split form allows that only with wind. Without calculation parameters the single
      // envelope is used.
      if (p != nullptr && p->IsPileCompareToRa() != 0)
        DrawPileCapV_WindSplit(drawer);
      else
        DrawPileCapV(drawer);
      break;
    case 308: DrawPileCapVE(drawer); break;
    case 312: DrawPileCapGD1(drawer); break;
    case 313: DrawPileCapGD2(drawer); break;
    case 314: DrawPileCapGD3(drawer); break;
    case 401: DrawMoment(drawer); break;
    case 402: DrawMomentBL(drawer); break;
    case 405: DrawShear(drawer); break;
    case 406: DrawShearBL(drawer); break;
    case 501: DrawSettleValue(drawer); break;
    case 503: DrawAvgSettle(drawer); break;
    case 506: DrawAdditionSoilR(drawer); break;
    case 611: DrawPunchRatio(drawer); break;
    case 612: DrawShearRatio(drawer); break;
    case 613: DrawCompressRatio(drawer); break;
    case 703: DrawCenterCheck(drawer); break;
    case 802: DrawAs(drawer); break;
    case 803: DrawRs(drawer); break;
    // A draw kind without a case adds no label, so at most the outline and number show.
    default: break;
  }
}
