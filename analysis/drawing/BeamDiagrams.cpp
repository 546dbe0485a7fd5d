/*
 * Draws moment, shear, base-pressure and envelope diagrams of beams from values at nine equally
 * spaced sections. The dispatchers map the printer's draw kind to a drawing function, which goes
 * over the beams twice: first for the largest absolute value, then to paint with the one scale
 * derived from it, so that beams can be compared. Painting samples base points and ordinate ends,
 * then adds curve, ordinates and text through GraphicFunc. Combination results are made on a beam
 * just for reading and deleted after copying. Tie and foundation beams share their painters;
 * finite-element beams have their own, with text at the element's midpoint.
 */
#include "drawing/BeamDiagrams.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "drawing/CZiziRedave.h"
#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "members/diliang/CDiliang.h"
#include "members/laliang/CLaliang.h"
#include "model/CBaseEle.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include <cstdio>
#include "drawing/CBaseLayer.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"

namespace {
constexpr double kDiagramPi = std::numbers::pi;

// Base points, ordinate ends and sample angles of the nine sections.
struct DiagramSamples {
  // bx, by lie on the member; ex, ey are the same points moved along the normal by value times
  // scale; ang is the member's direction there in radians, used for the text.
  double bx[9], by[9], ex[9], ey[9], ang[9];
};

// Section i lies at parameter i/8. The normal points to the left of the reading direction, so a
// member drawn right to left gets the same upward normal as one drawn left to right, and equal
// values fall on the same side of both.
DiagramSamples SampleMember(const CBaseEle& m, const double v[9], double scale, bool chordOnly, bool normalFromAngle) {
  DiagramSamples s{};
  double chord = std::atan2(m.m_line.AsVector().y, m.m_line.AsVector().x);
  // The call also rewrites chord to the turned angle, which is what ang receives below. The turn
  // is decided once from the chord, for arcs too, so the diagram cannot change sides partway along
  // a curved member.
  const int turn = AngleTo14_EX(chord);
  const bool arc = m.m_bArc != 0 && !chordOnly;
  for (int i = 0; i < 9; ++i) {
    const double t = i * 0.125;
    double nx = 0, ny = 0;
    if (!arc) {
      const gePoint2d p = m.m_line.PointAt(t);
      s.bx[i] = p.x;
      s.by[i] = p.y;
      s.ang[i] = chord;
      const geVector2d a = m.m_line.AsVector();
      const double len = std::hypot(a.x, a.y);
      // A member of zero length gets a zero normal here, which puts its ordinate ends on the base
      // points instead of dividing by zero.
      nx = len > 0 ? -a.y / len : 0.0;
      ny = len > 0 ? a.x / len : 0.0;
      if (turn != 0) {
        nx = -nx;
        ny = -ny;
      }
      // Gives the same normal as above up to rounding, because chord is already turned. It differs
      // for a zero-length member, whose angle 0 yields the normal (0, 1).
      if (normalFromAngle) {
        nx = std::cos(s.ang[i] + kDiagramPi / 2);
        ny = std::sin(s.ang[i] + kDiagramPi / 2);
      }
    } else {
      const gePoint2d p = m.m_arc.PointAt(t);
      s.bx[i] = p.x;
      s.by[i] = p.y;
      const double phi = m.m_arc.StartAngle() + m.m_arc.Sweep() * t;
      // The tangent is the radius direction turned by 90° towards the sweep. At phi = 0 a
      // counterclockwise arc heads to +90° and a clockwise one to −90°.
      double tangent = phi + (m.m_arc.Sweep() >= 0 ? kDiagramPi / 2 : -kDiagramPi / 2);
      if (turn != 0) tangent += kDiagramPi;
      s.ang[i] = tangent;
      nx = std::cos(tangent + kDiagramPi / 2);
      ny = std::sin(tangent + kDiagramPi / 2);
    }
    // The signs of value and scale are both kept. DiagramScale returns negative scales, so
    // positive values go against the normal, below a horizontal member.
    s.ex[i] = s.bx[i] + v[i] * scale * nx;
    s.ey[i] = s.by[i] + v[i] * scale * ny;
  }
  return s;
}

// Joins the ordinate ends only; the lines back to the member come from DiagramLabel.
void DiagramPolyline(const DiagramSamples& s) { GraphicFunc::AddPolyCurve2d(9, s.ex, s.ey, nullptr, 0); }

// Text of value at the ordinate end of sample `at`, and the ordinate line of sample `lineAt`.
void DiagramLabel(const CZiziRedave& d, const DiagramSamples& s, double value, int at, int lineAt, int align, bool toQuadrant) {
  // The value is passed separately because it need not belong to sample `at`: end values are
  // written at samples 1 and 7, while their ordinates stand at 0 and 8. The quadrant turn matters
  // on arcs, where a local tangent can leave the readable range although the chord was turned.
  double angle = s.ang[at];
  if (toQuadrant) AngleTo14(angle);
  const CString text = d.FormatForce(value);
  GraphicFunc::AddText(text.GetString(), s.ex[at], s.ey[at], nullptr, align, d.layer->textStyle, 0.4 * d.textSize, angle);
  GraphicFunc::AddLine2d(s.ex[lineAt], s.ey[lineAt], s.bx[lineAt], s.by[lineAt]);
}

// First sample holding the largest value above 0 (-1 none); likewise the smallest below 0.
int DiagramMaxIndex(const double v[9]) {
  // The strict comparison keeps the first of equal maxima and passes over NaN. Callers hand the -1
  // straight to DiagramInterior, which rejects it.
  int k = -1;
  double best = 0.0;
  for (int i = 0; i < 9; ++i)
    if (v[i] > best) {
      best = v[i];
      k = i;
    }
  return k;
}

int DiagramMinIndex(const double v[9]) {
  int k = -1;
  double best = 0.0;
  for (int i = 0; i < 9; ++i)
    if (v[i] < best) {
      best = v[i];
      k = i;
    }
  return k;
}

// Extremes at sections 0, 1, 7 and 8 get no label of their own, since the end labels already
// occupy samples 1 and 7. The result -1 for no extreme fails the test as well, which protects the
// array accesses that follow it.
bool DiagramInterior(int i) { return i >= 2 && i <= 6; }

void PaintMoment(const CZiziRedave& d, const CBaseEle& m, const double v[9], double scale, bool chordOnly) {
  const DiagramSamples s = SampleMember(m, v, scale, chordOnly, false);
  DiagramPolyline(s);
  const int imax = DiagramMaxIndex(v), imin = DiagramMinIndex(v);
  const bool anyNeg = imin >= 0, anyPos = imax >= 0;
  // Codes 48 to 50 go with the positive side and 16 to 18 with the negative one. A diagram without
  // negative values uses the first set at both ends, one without positive values the second;
  // otherwise the sign at each end decides. With v[0] = 0 and the rest negative the start takes
  // 16, whereas PaintShear would take 48.
  int startCode, endCode;
  if (!anyNeg) {
    startCode = 48;
    endCode = 50;
  } else if (!anyPos) {
    startCode = 16;
    endCode = 18;
  } else {
    startCode = v[0] < 0 ? 16 : 48;
    endCode = v[8] < 0 ? 18 : 50;
  }
  DiagramLabel(d, s, v[0], 1, 0, startCode, true);
  DiagramLabel(d, s, v[8], 7, 8, endCode, true);
  if (DiagramInterior(imax)) DiagramLabel(d, s, v[imax], imax, imax, 49, true);
  if (DiagramInterior(imin)) DiagramLabel(d, s, v[imin], imin, imin, 17, true);
}

void PaintShear(const CZiziRedave& d, const CBaseEle& m, const double v[9], double scale, bool chordOnly) {
  const DiagramSamples s = SampleMember(m, v, scale, chordOnly, false);
  DiagramPolyline(s);
  // Shear looks at the sign of each end alone, with zero counted as positive. The text keeps the
  // sampled angle without another quadrant turn.
  DiagramLabel(d, s, v[0], 1, 0, v[0] < 0 ? 16 : 48, false);
  DiagramLabel(d, s, v[8], 7, 8, v[8] < 0 ? 18 : 50, false);
  const int imax = DiagramMaxIndex(v), imin = DiagramMinIndex(v);
  if (DiagramInterior(imax)) DiagramLabel(d, s, v[imax], imax, imax, 49, false);
  if (DiagramInterior(imin)) DiagramLabel(d, s, v[imin], imin, imin, 17, false);
}

// One envelope curve: labels only for values beyond 1e-6 on the curve's side.
void PaintEnvelopeCurve(const CZiziRedave& d, const CBaseEle& m, const double v[9], double scale, bool chordOnly, bool upper) {
  // The whole curve is drawn even where it crosses to the other side of the member; just the
  // labels and ordinates are limited to the curve's own side.
  const DiagramSamples s = SampleMember(m, v, scale, chordOnly, true);
  DiagramPolyline(s);
  if (upper) {
    if (v[0] > 1e-6) DiagramLabel(d, s, v[0], 1, 0, 48, false);
    if (v[8] > 1e-6) DiagramLabel(d, s, v[8], 7, 8, 50, false);
    const int imax = DiagramMaxIndex(v);
    if (DiagramInterior(imax)) DiagramLabel(d, s, v[imax], imax, imax, 49, false);
  } else {
    if (v[0] < -1e-6) DiagramLabel(d, s, v[0], 1, 0, 16, false);
    if (v[8] < -1e-6) DiagramLabel(d, s, v[8], 7, 8, 18, false);
    const int imin = DiagramMinIndex(v);
    if (DiagramInterior(imin)) DiagramLabel(d, s, v[imin], imin, imin, 17, false);
  }
}

double LargestAbs(const double v[9]) {
  double m = 0.0;
  for (int i = 0; i < 9; ++i) m = std::max(m, std::fabs(v[i]));
  return m;
}

// Values of one tie beam for the selection: moments (0) or shears (1); false when it holds none.
bool LaliangValues(const RunContext* run, CLaliang& b, int index, int kind, int which, double out[9]) {
  const CLaliangResult* r = nullptr;
  const CBaseModel* m = run != nullptr ? &run->model : nullptr;
  // Kind 0 reads the stored load-case result at index; kind 1 builds the result of load
  // combination index. Another kind leaves r null and gives false.
  if (kind == 0) {
    if (index < 0 || index >= b.m_arrCaseResult.GetSize()) return false;
    r = b.m_arrCaseResult[index];
  } else if (kind == 1) {
    if (m == nullptr || index < 0 || index >= m->m_aLoadComb.GetSize() || m->m_aLoadComb[index] == nullptr) return false;
    r = b.MakeCombResult(*m, index);
  }
  if (r == nullptr) return false;
  // The values must be copied out before the combination result is deleted, as r is not to be used
  // after that.
  std::copy(which == 0 ? r->m_dM : r->m_dV, (which == 0 ? r->m_dM : r->m_dV) + 9, out);
  if (kind == 1) b.DeleteCombResult(index);
  return true;
}

// Two passes over the tie beams: the common scale, then the painting.
void LaliangTwoPass(CZiziRedave& d, const std::function<bool(CLaliang&, double*, double*)>& values,
                    const std::function<void(const CLaliang&, const double*, const double*, double)>& paint) {
  CBaseModel* m = d.run != nullptr ? &d.run->model : nullptr;
  if (m == nullptr) return;
  // Both arrays count towards the scale, so a values function with a single curve has to fill the
  // second array with zeros.
  double largest = 0.0;
  double a[9], b[9];
  for (CLaliang* t : m->m_aLaliang)
    if (t != nullptr && values(*t, a, b)) largest = std::max({largest, LargestAbs(a), LargestAbs(b)});
  const double scale = DiagramScale(largest);
  for (CLaliang* t : m->m_aLaliang) {
    // Progress advances in the painting pass only, and for null entries too, so the steps equal
    // the size of the array.
    CommandFunc::OffsetProgressBar(1);
    // The buffers hold one beam at a time, so the values are fetched again here rather than kept
    // from the first pass.
    if (t != nullptr && values(*t, a, b)) paint(*t, a, b, scale);
  }
}

const CIntArray& DiagramBasicCombs(const RunContext& run) { return run.combs.BasicCombs; }
}  // namespace

// The largest ordinate becomes 2000 long: with a largest value of 500 the scale is −4, and a value
// of 250 is drawn 1000 long. At 1.0 or less the fixed −1 avoids a division by zero and keeps
// near-zero results from being blown up to full height.
double DiagramScale(double largestAbs) { return largestAbs > 1.0 ? -2000.0 / largestAbs : -1.0; }

// Brings the angle into the range above −90° up to 90°, so that text along it is not upside down,
// and returns 1 when that took a half turn. 200° becomes 20° with 1, while 300° becomes −60° with
// 0, as a full turn does not reverse the direction.
int AngleTo14_EX(double& angle) {
  double a = std::fmod(angle, 2 * kDiagramPi);
  if (a < 0) a += 2 * kDiagramPi;
  // Keeps vertical members stable under rounding: 90° stays 90°, and 270° becomes 90° with the
  // turn reported, instead of flipping to −90°.
  const double eps = 1e-9;
  int turned = 0;
  if (a > kDiagramPi / 2 + eps && a <= 3 * kDiagramPi / 2 + eps) {
    a -= kDiagramPi;
    turned = 1;
  } else if (a > 3 * kDiagramPi / 2 + eps) {
    a -= 2 * kDiagramPi;
  }
  angle = a;
  return turned;
}

void AngleTo14(double& angle) { AngleTo14_EX(angle); }

void PaintMemberMomentDiagram(const CZiziRedave& d, const CBaseEle& m, const double v[9], double scale) {
  PaintMoment(d, m, v, scale, false);
}
void PaintMemberShearDiagram(const CZiziRedave& d, const CBaseEle& m, const double v[9], double scale) {
  PaintShear(d, m, v, scale, false);
}
void PaintMemberMomentEnvelope(const CZiziRedave& d, const CBaseEle& m, const double vmax[9], const double vmin[9],
                               double scale) {
  // Both curves take the same scale, so the distance between them is true to the values.
  PaintEnvelopeCurve(d, m, vmax, scale, false, true);
  PaintEnvelopeCurve(d, m, vmin, scale, false, false);
}
void PaintMemberShearEnvelope(const CZiziRedave& d, const CBaseEle& m, const double v[9], double scale) {
  PaintEnvelopeCurve(d, m, v, scale, false, true);
}
// The tie-beam painters pass chordOnly as true, so even a member flagged as an arc is drawn along
// its straight m_line.
void PaintLaliangMomentDiagram(const CZiziRedave& d, const CBaseEle& m, const double v[9], double scale) {
  PaintMoment(d, m, v, scale, true);
}
void PaintLaliangShearDiagram(const CZiziRedave& d, const CBaseEle& m, const double v[9], double scale) {
  PaintShear(d, m, v, scale, true);
}
void PaintLaliangMomentEnvelope(const CZiziRedave& d, const CBaseEle& m, const double vmax[9], const double vmin[9],
                                double scale) {
  PaintEnvelopeCurve(d, m, vmax, scale, true, true);
  PaintEnvelopeCurve(d, m, vmin, scale, true, false);
}

void DrawLaliangMomentDiagram(CZiziRedave& d, int index, int kind) {
  LaliangTwoPass(
      d, [&](CLaliang& t, double* a, double* b) { std::fill(b, b + 9, 0.0); return LaliangValues(d.run, t, index, kind, 0, a); },
      [&](const CLaliang& t, const double* a, const double*, double sc) { PaintLaliangMomentDiagram(d, t, a, sc); });
}

void DrawLaliangShearDiagram(CZiziRedave& d, int index, int kind) {
  LaliangTwoPass(
      d, [&](CLaliang& t, double* a, double* b) { std::fill(b, b + 9, 0.0); return LaliangValues(d.run, t, index, kind, 1, a); },
      [&](const CLaliang& t, const double* a, const double*, double sc) { PaintLaliangShearDiagram(d, t, a, sc); });
}

void DrawLaliangMomentEnvelope(CZiziRedave& d) {
  const CIntArray& list = DiagramBasicCombs(*d.run);
  if (list.GetSize() == 0) return;
  const int n = static_cast<int>(list.GetSize());
  // Maximum and minimum go into a and b, so the scale covers both curves. The comb array is
  // required by the queries, but its contents are not drawn.
  LaliangTwoPass(
      d,
      [&](CLaliang& t, double* a, double* b) {
        int comb[9];
        t.GetMaxMWithComb(d.run->model, a, comb, list.GetData(), n);
        t.GetMinMWithComb(d.run->model, b, comb, list.GetData(), n);
        return true;
      },
      [&](const CLaliang& t, const double* a, const double* b, double sc) { PaintLaliangMomentEnvelope(d, t, a, b, sc); });
}

void DrawLaliangShearEnvelope(CZiziRedave& d) {
  if (DiagramBasicCombs(*d.run).GetSize() == 0) return;
  LaliangTwoPass(
      d,
      [&](CLaliang& t, double* a, double* b) {
        std::fill(b, b + 9, 0.0);
        t.GetMaxVEnvelope(d.run->model, d.run->combs, a);
        return true;
      },
      [&](const CLaliang& t, const double* a, const double*, double sc) { PaintMemberShearEnvelope(d, t, a, sc); });
}

namespace {
// Values of one foundation beam for the selection: 0 moments, 1 shears, 2 base pressures.
bool DiliangValues(const RunContext* run, CDiliang& b, int index, int kind, int which, double out[9]) {
  const CBaseModel* m = run != nullptr ? &run->model : nullptr;
  // A combination has to be made on the beam before GetResult can be asked for it; a load case is
  // read directly. The index and the combination entry are checked first.
  if (kind == 1) {
    if (m == nullptr || index < 0 || index >= m->m_aLoadComb.GetSize() || m->m_aLoadComb[index] == nullptr) return false;
    b.MakeCombResult(*m, index);
  } else if (kind != 0 || index < 0) {
    return false;
  }
  const CDiliangResult* r = b.GetResult(*m, index, kind);
  bool ok = false;
  if (r != nullptr) {
    const double* src = which == 0 ? r->m_dM : (which == 1 ? r->m_dV : r->m_dP);
    std::copy(src, src + 9, out);
    ok = true;
  }
  // Runs also when GetResult gave nothing, so no combination result made here stays on the beam.
  if (kind == 1) b.DeleteCombResult(index);
  return ok;
}

// The filter takes is applied in both passes, so beams left out of the drawing do not influence
// its scale. Progress still counts them, which keeps the number of steps equal to the array size.
void DiliangTwoPass(CZiziRedave& d, const std::function<bool(const CDiliang&)>& takes, int index, int kind, int which,
                    void (*paint)(const CZiziRedave&, const CBaseEle&, const double*, double)) {
  CBaseModel* m = d.run != nullptr ? &d.run->model : nullptr;
  if (m == nullptr) return;
  double largest = 0.0, v[9];
  for (CDiliang* b : m->m_aDiliang)
    if (b != nullptr && takes(*b) && DiliangValues(d.run, *b, index, kind, which, v)) largest = std::max(largest, LargestAbs(v));
  const double scale = DiagramScale(largest);
  for (CDiliang* b : m->m_aDiliang) {
    CommandFunc::OffsetProgressBar(1);
    if (b != nullptr && takes(*b) && DiliangValues(d.run, *b, index, kind, which, v)) paint(d, *b, v, scale);
  }
}

// Waterproof-slab flag of a foundation beam: members of the waterproof-slab analysis carry a slab region.
int DiliangFsbFlag(const CDiliang& b) { return b.m_nFsbRegionNo >= 0 ? 1 : 0; }
}  // namespace

void DrawDiliangMomentDiagram(CZiziRedave& d, int index, int kind, int fsb) {
  DiliangTwoPass(d, [fsb](const CDiliang& b) { return DiliangFsbFlag(b) == fsb; }, index, kind, 0, PaintMemberMomentDiagram);
}

void DrawDiliangShearDiagram(CZiziRedave& d, int index, int kind, int fsb) {
  DiliangTwoPass(d, [fsb](const CDiliang& b) { return DiliangFsbFlag(b) == fsb; }, index, kind, 1, PaintMemberShearDiagram);
}

void DrawDiliangPressureDiagram(CZiziRedave& d, int index, int kind) {
  // Takes beams outside the waterproof-slab analysis whose m_nGroup is negative. The pressures are
  // painted by the shear painter, so they get the same end and interior labels.
  DiliangTwoPass(d, [](const CDiliang& b) { return DiliangFsbFlag(b) == 0 && b.m_nGroup < 0; }, index, kind, 2,
                 PaintMemberShearDiagram);
}

void DrawDiliangMomentEnvelope(CZiziRedave& d, int fsb) {
  const CIntArray& list = DiagramBasicCombs(*d.run);
  const int n = static_cast<int>(list.GetSize());
  if (n == 0 || d.run == nullptr) return;
  double hi[9], lo[9];
  int comb[9];
  // One body serves both passes: with paint false it only measures and returns the largest
  // absolute value, with paint true it draws. hi, lo and comb are shared buffers, overwritten for
  // each beam.
  auto pass = [&](bool paint, double scale) {
    double largest = 0.0;
    for (CDiliang* b : d.run->model.m_aDiliang) {
      if (paint) CommandFunc::OffsetProgressBar(1);
      if (b == nullptr || DiliangFsbFlag(*b) != fsb) continue;
      b->GetMaxMWithComb(d.run->model, hi, comb, list.GetData(), n);
      b->GetMinMWithComb(d.run->model, lo, comb, list.GetData(), n);
      if (paint)
        PaintMemberMomentEnvelope(d, *b, hi, lo, scale);
      else
        largest = std::max({largest, LargestAbs(hi), LargestAbs(lo)});
    }
    return largest;
  };
  // The inner call is an argument, so measuring is finished before painting starts.
  pass(true, DiagramScale(pass(false, 0.0)));
}

void DrawDiliangShearEnvelope(CZiziRedave& d, int fsb) {
  const CIntArray& list = DiagramBasicCombs(*d.run);
  const int n = static_cast<int>(list.GetSize());
  if (n == 0 || d.run == nullptr) return;
  double v[9], t[9];
  int comb[9];
  auto pass = [&](bool paint, double scale) {
    double largest = 0.0;
    for (CDiliang* b : d.run->model.m_aDiliang) {
      if (paint) CommandFunc::OffsetProgressBar(1);
      if (b == nullptr || DiliangFsbFlag(*b) != fsb) continue;
      // v is the array that is measured and drawn; t and comb just take the query's other outputs.
      b->GetMaxVWithComb(d.run->model, v, t, comb, list.GetData(), n);
      if (paint)
        PaintMemberShearEnvelope(d, *b, v, scale);
      else
        largest = std::max(largest, LargestAbs(v));
    }
    return largest;
  };
  pass(true, DiagramScale(pass(false, 0.0)));
}

void DrawLaliangDiagrams(CZiziRedave& d) {
  // A draw kind without a case here draws nothing, so the dispatcher can be called for any kind.
  switch (d.printer->nDrawKind) {
    case 401: DrawLaliangMomentDiagram(d, d.nCurResult, d.nCurResultKind); break;
    case 402: DrawLaliangMomentEnvelope(d); break;
    case 405: DrawLaliangShearDiagram(d, d.nCurResult, d.nCurResultKind); break;
    case 406: DrawLaliangShearEnvelope(d); break;
    default: break;
  }
}

void DrawDiliangDiagrams(CZiziRedave& d) {
  // Kinds 908, 909, 912 and 913 repeat 401, 402, 405 and 406 for the beams of the waterproof-slab
  // analysis, flag 1. The pressure diagram 301 has no such counterpart.
  switch (d.printer->nDrawKind) {
    case 301: DrawDiliangPressureDiagram(d, d.nCurResult, d.nCurResultKind); break;
    case 401: DrawDiliangMomentDiagram(d, d.nCurResult, d.nCurResultKind, 0); break;
    case 402: DrawDiliangMomentEnvelope(d, 0); break;
    case 405: DrawDiliangShearDiagram(d, d.nCurResult, d.nCurResultKind, 0); break;
    case 406: DrawDiliangShearEnvelope(d, 0); break;
    case 908: DrawDiliangMomentDiagram(d, d.nCurResult, d.nCurResultKind, 1); break;
    case 909: DrawDiliangMomentEnvelope(d, 1); break;
    case 912: DrawDiliangShearDiagram(d, d.nCurResult, d.nCurResultKind, 1); break;
    case 913: DrawDiliangShearEnvelope(d, 1); break;
    default: break;
  }
}

// Finite-element beams: one short diagram per element, labels at its midpoint.
namespace {
// The element list of a waterproof-slab flag: the main mesh (0) or the waterproof-slab model's own (1).
CFeaBeamArray* FeaBeamListOf(const RunContext* run, int fsb) {
  // A null result means there is nothing to draw, for instance flag 1 in a run without a
  // waterproof-slab model; FeaBeamTwoPass then returns before touching the progress bar.
  if (run == nullptr) return nullptr;
  if (fsb == 0) return &run->model.m_aFeaBeam;
  if (fsb == 1 && run->fsb != nullptr) return &run->fsb->m_aFeaBeam;
  return nullptr;
}

const CIntArray& FeaBeamBasicCombs(const RunContext& run, int fsb) {
  return fsb == 0 ? run.combs.BasicCombs : run.combs.FsbBasicCombs;
}

// Values of one element for the selection: group 0 base pressure, 1 moment, 2 shear; false when the
// element holds no such result.
bool FeaBeamSelValues(CFeaBeam& b, const CZiziRedave& d, int index, int kind, int group, double out[9]) {
  if (index < 0) return false;
  if (kind == 1) {
    // The element's own m_bFsb selects the combination table its index is checked against, so the
    // check must pass before a combination result is made.
    const CLoadCombArray* combs = nullptr;
    if (b.m_bFsb != 0 && (d.run != nullptr && d.run->fsb != nullptr)) combs = &d.run->fsb->m_aLoadComb;
    if (b.m_bFsb == 0 && d.run != nullptr) combs = &d.run->model.m_aLoadComb;
    if (combs == nullptr || index >= combs->GetSize() || (*combs)[index] == nullptr) return false;
    b.MakeCombResult(d.RunModels(), index);
  } else if (kind != 0 || index >= b.m_aCaseResult.GetSize()) {
    return false;
  }
  const CFeaBeamResult* r = b.GetResult(d.RunModels(), index, kind);
  bool ok = false;
  if (r != nullptr) {
    // GetLoadCaseForce is given a local copy together with the drawer's two reaction options, so
    // the stored result is not handed out for writing. Combination values are taken as GetResult
    // returns them.
    CFeaBeamResult copy(*r);
    if (kind == 0) b.GetLoadCaseForce(d.RunModels(), index, &copy, d.bReactionDeadBeforeClosure, d.bReactionWithFsbLoad);
    std::copy(copy.dValue[group], copy.dValue[group] + 9, out);
    ok = true;
  }
  if (kind == 1) b.DeleteCombResult(index);
  return ok;
}

struct FeaBeamSamples {
  double bx[9], by[9], ex[9], ey[9];
  double angle;  // direction angle in the first or fourth quadrant
};

// Follows the normal and turn rules of SampleMember, but for a straight element, so one angle
// serves the whole element.
FeaBeamSamples SampleFeaBeam(const CFeaBeam& b, const double v[9], double scale) {
  FeaBeamSamples s{};
  const geVector2d a = b.m_line.AsVector();
  s.angle = std::atan2(a.y, a.x);
  const int turn = AngleTo14_EX(s.angle);
  const double len = std::hypot(a.x, a.y);
  double nx = len > 0 ? -a.y / len : 0.0, ny = len > 0 ? a.x / len : 0.0;
  if (turn != 0) {
    nx = -nx;
    ny = -ny;
  }
  for (int i = 0; i < 9; ++i) {
    const gePoint2d p = b.m_line.PointAt(i * 0.125);
    s.bx[i] = p.x;
    s.by[i] = p.y;
    s.ex[i] = p.x + v[i] * scale * nx;
    s.ey[i] = p.y + v[i] * scale * ny;
  }
  return s;
}

void FeaBeamOrdinate(const FeaBeamSamples& s, int i) { GraphicFunc::AddLine2d(s.ex[i], s.ey[i], s.bx[i], s.by[i]); }

bool FeaBeamInterior(int i) { return i >= 2 && i <= 6; }

// First sample of the largest value above 0 (or smallest below 0); -1 none.
int FeaBeamExtremeAt(const double v[9], bool largest) {
  // The search starts from 0, so a diagram wholly on the other side gives -1; of equal extremes
  // the first is kept.
  int k = -1;
  double best = 0.0;
  for (int i = 0; i < 9; ++i)
    if (largest ? v[i] > best : v[i] < best) {
      best = v[i];
      k = i;
    }
  return k;
}

void FeaBeamText(const CZiziRedave& d, const CFeaBeam& b, const FeaBeamSamples& s, const CString& text, int align) {
  // Text stands at the element's midpoint whatever section the value comes from, at half the
  // height used for whole members (0.2 against 0.4 of textSize).
  const gePoint2d mid = b.m_line.PointAt(0.5);
  GraphicFunc::AddText(text.GetString(), mid.x, mid.y, nullptr, align, d.layer->textStyle, 0.2 * d.textSize, s.angle);
}

// One envelope curve with its "value(combination)" label at the midpoint.
void FeaBeamEnvelopeCurve(const CZiziRedave& d, const CFeaBeam& b, const double v[9], double scale, const int comb[9],
                          bool upper) {
  const FeaBeamSamples s = SampleFeaBeam(b, v, scale);
  GraphicFunc::AddPolyCurve2d(9, s.ex, s.ey, nullptr, 0);
  // The search starts from section 0 only if its value lies on the curve's side; otherwise from 0
  // with no section and no combination.
  const bool startOn = upper ? v[0] > 0 : v[0] < 0;
  double best = startOn ? v[0] : 0.0;
  int at = startOn ? 0 : -1, by = startOn ? comb[0] : -1;
  for (int i = 1; i < 9; ++i)
    if (upper ? v[i] > best : v[i] < best) {
      best = v[i];
      at = i;
      by = comb[i];
    }
  wchar_t buf[96];
  // The stored combination index is shown one higher, so index 4 reads as (5), and -1 for no value
  // on this side reads as (0).
  std::swprintf(buf, 96, L"%ls(%d)", d.FormatForce(best).GetString(), by + 1);
  FeaBeamText(d, b, s, CString(buf), upper ? 49 : 17);
  if (upper ? v[0] > 1e-6 : v[0] < -1e-6) FeaBeamOrdinate(s, 0);
  if (upper ? v[8] > 1e-6 : v[8] < -1e-6) FeaBeamOrdinate(s, 8);
  // The extreme gets its own ordinate at sections 2 to 6 only; -1 is rejected by the same test.
  if (FeaBeamInterior(at)) FeaBeamOrdinate(s, at);
}

double FeaBeamLargestAbs(const double v[9]) {
  double m = 0.0;
  for (int i = 0; i < 9; ++i) m = std::max(m, std::fabs(v[i]));
  return m;
}

// Two passes over the elements of the flag: the common scale, then the painting (progress once per entry).
template <class Values, class Paint>
void FeaBeamTwoPass(const RunContext* run, int fsb, double reach, Values values, Paint paint) {
  // values returns the element's largest absolute value, and paint must fetch its data again: the
  // callers' buffers are shared and hold the last measured element when painting begins.
  CFeaBeamArray* beams = FeaBeamListOf(run, fsb);
  if (beams == nullptr) return;
  double largest = 0.0;
  for (CFeaBeam* b : *beams)
    if (b != nullptr && b->m_bFsb == fsb) largest = std::max(largest, values(*b));
  // Same rule as DiagramScale with the caller's length in place of 2000: a reach of 1000 and a
  // largest value of 250 give −4.
  const double scale = largest > 1.0 ? -reach / largest : -1.0;
  for (CFeaBeam* b : *beams) {
    CommandFunc::OffsetProgressBar(1);
    if (b != nullptr && b->m_bFsb == fsb) paint(*b, scale);
  }
}

void FeaBeamSingle(CZiziRedave& d, int index, int kind, int group, int fsb, double reach) {
  double v[9];
  FeaBeamTwoPass(
      d.run, fsb, reach,
      [&](CFeaBeam& b) { return FeaBeamSelValues(b, d, index, kind, group, v) ? FeaBeamLargestAbs(v) : 0.0; },
      [&](CFeaBeam& b, double scale) {
        if (!FeaBeamSelValues(b, d, index, kind, group, v)) return;
        // Pressures take a painter without text, which is why it needs no drawer argument.
        if (group == 0)
          PaintFeaBeamPressureDiagram(b, v, scale);
        else
          PaintFeaBeamDiagram(d, b, v, scale);
      });
}
}  // namespace

void PaintFeaBeamDiagram(const CZiziRedave& d, const CFeaBeam& b, const double v[9], double scale) {
  const FeaBeamSamples s = SampleFeaBeam(b, v, scale);
  GraphicFunc::AddPolyCurve2d(9, s.ex, s.ey, nullptr, 0);
  FeaBeamOrdinate(s, 0);
  FeaBeamOrdinate(s, 8);
  const int kmin = FeaBeamExtremeAt(v, false), kmax = FeaBeamExtremeAt(v, true);
  // Both extremes are written even when one side is empty, in which case 0 is shown. The differing
  // alignment codes tell the two texts at the same midpoint apart.
  FeaBeamText(d, b, s, d.FormatForce(kmin >= 0 ? v[kmin] : 0.0), 17);
  FeaBeamText(d, b, s, d.FormatForce(kmax >= 0 ? v[kmax] : 0.0), 49);
}

void PaintFeaBeamPressureDiagram(const CFeaBeam& b, const double v[9], double scale) {
  const FeaBeamSamples s = SampleFeaBeam(b, v, scale);
  GraphicFunc::AddPolyCurve2d(9, s.ex, s.ey, nullptr, 0);
  FeaBeamOrdinate(s, 0);
  FeaBeamOrdinate(s, 8);
  // Adds the ordinates of the positive and negative extremes where they fall at sections 2 to 6;
  // the ends are already drawn.
  for (bool largest : {true, false}) {
    const int k = FeaBeamExtremeAt(v, largest);
    if (FeaBeamInterior(k)) FeaBeamOrdinate(s, k);
  }
}

void PaintFeaBeamMomentEnvelope(const CZiziRedave& d, const CFeaBeam& b, const double vmax[9], const double vmin[9],
                                double scale, const int cmax[9], const int cmin[9]) {
  FeaBeamEnvelopeCurve(d, b, vmax, scale, cmax, true);
  FeaBeamEnvelopeCurve(d, b, vmin, scale, cmin, false);
}

void PaintFeaBeamShearEnvelope(const CZiziRedave& d, const CFeaBeam& b, const double v[9], double scale,
                               const int comb[9]) {
  // Drawn as an upper curve, so text and ordinates consider positive values alone.
  FeaBeamEnvelopeCurve(d, b, v, scale, comb, true);
}

// Single moment diagrams reach 1000 at the largest value; shears, pressures and the envelopes
// reach 2000.
void DrawFeaBeamMomentDiagram(CZiziRedave& d, int index, int kind, int fsb) { FeaBeamSingle(d, index, kind, 1, fsb, 1000.0); }
void DrawFeaBeamShearDiagram(CZiziRedave& d, int index, int kind, int fsb) { FeaBeamSingle(d, index, kind, 2, fsb, 2000.0); }
// The flag is fixed at 0, so pressures are drawn for the main mesh only.
void DrawFeaBeamPressureDiagram(CZiziRedave& d, int index, int kind) { FeaBeamSingle(d, index, kind, 0, 0, 2000.0); }

void DrawFeaBeamMomentEnvelope(CZiziRedave& d, int fsb) {
  const CIntArray& list = FeaBeamBasicCombs(*d.run, fsb);
  const int n = static_cast<int>(list.GetSize());
  if (n == 0) return;
  double hi[9], lo[9];
  int chi[9], clo[9];
  // Refills the shared arrays for one element. Both passes call it, so the scale is measured on
  // exactly the values that are painted.
  auto envelope = [&](CFeaBeam& b) {
    b.GetMaxMomentEnvelope(d.RunModels(), hi, chi, list.GetData(), n);
    b.GetMinMomentEnvelope(d.RunModels(), lo, clo, list.GetData(), n);
  };
  FeaBeamTwoPass(
      d.run, fsb, 2000.0,
      [&](CFeaBeam& b) {
        envelope(b);
        return std::max(FeaBeamLargestAbs(hi), FeaBeamLargestAbs(lo));
      },
      [&](CFeaBeam& b, double scale) {
        envelope(b);
        PaintFeaBeamMomentEnvelope(d, b, hi, lo, scale, chi, clo);
      });
}

void DrawFeaBeamShearEnvelope(CZiziRedave& d, int fsb) {
  const CIntArray& list = FeaBeamBasicCombs(*d.run, fsb);
  const int n = static_cast<int>(list.GetSize());
  if (n == 0) return;
  double v[9];
  int c[9];
  FeaBeamTwoPass(
      d.run, fsb, 2000.0,
      [&](CFeaBeam& b) {
        b.GetMaxShearEnvelope(d.RunModels(), v, c, list.GetData(), n);
        return FeaBeamLargestAbs(v);
      },
      [&](CFeaBeam& b, double scale) {
        // Queried again for this element, because v and c still hold the previous one's envelope.
        b.GetMaxShearEnvelope(d.RunModels(), v, c, list.GetData(), n);
        PaintFeaBeamShearEnvelope(d, b, v, scale, c);
      });
}

void DrawFeaBeamDiagrams(CZiziRedave& d) {
  // Uses the same draw kinds as DrawDiliangDiagrams, with the last argument choosing between the
  // main mesh (0) and the waterproof-slab model (1).
  switch (d.printer->nDrawKind) {
    case 301: DrawFeaBeamPressureDiagram(d, d.nCurResult, d.nCurResultKind); break;
    case 401: DrawFeaBeamMomentDiagram(d, d.nCurResult, d.nCurResultKind, 0); break;
    case 402: DrawFeaBeamMomentEnvelope(d, 0); break;
    case 405: DrawFeaBeamShearDiagram(d, d.nCurResult, d.nCurResultKind, 0); break;
    case 406: DrawFeaBeamShearEnvelope(d, 0); break;
    case 908: DrawFeaBeamMomentDiagram(d, d.nCurResult, d.nCurResultKind, 1); break;
    case 909: DrawFeaBeamMomentEnvelope(d, 1); break;
    case 912: DrawFeaBeamShearDiagram(d, d.nCurResult, d.nCurResultKind, 1); break;
    case 913: DrawFeaBeamShearEnvelope(d, 1); break;
    default: break;
  }
}
