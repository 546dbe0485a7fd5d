// Text drawings of point and line loads on the result view.
#include <cmath>

#include "classlib/CString.h"
#include "common/ComFunc.h"
#include "drawing/CZiziRedave.h"
#include "drawing/LocalCoordSystem.h"
#include "geometry/xAngle.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "graphics/huxText.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CLineLoad.h"
#include "model/CPointLoad.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"

namespace {

const wchar_t* const kPointLayer = L"点荷载";
const wchar_t* const kLineLayer = L"线荷载";
const wchar_t* const kFailLayer = L"不符合要求的计算结果";

// Makes the named layer current, creating it when the drawing has none of that name.
void UseLayer(const wchar_t* name) {
  std::uint64_t id = 0;
  if (GraphicFunc::GetLayerIDByName(name, &id) != 0) {
    huxLayer layer;
    layer.SetName(name);
    GraphicFunc::AddLayer(layer, 1, &id);
  }
  GraphicFunc::SetCurrentLayer(id);
}

// Number text of the drawer: its decimal count and value offset.
class ValueText {
 public:
  explicit ValueText(const CZiziRedave& d) : m_offset(d.dValueOffset) { ComFunc::GetFormatBuf(m_format, d.nDecimals); }
  // Adds the drawer's offset before formatting: with an offset of 0.5 the value 12 is printed as
  // 12.5.
  CString operator()(double v) const {
    CString s;
    s.Format(m_format.GetString(), v + m_offset);
    return s;
  }
  // For numbers that already contain the offset; the call operator would add it a second time.
  CString Raw(double v) const {
    CString s;
    s.Format(m_format.GetString(), v);
    return s;
  }

 private:
  CString m_format;
  double m_offset;
};

// k counts from zero and is shown from one, so 0 reads (1).
CString Label(int k) {
  CString s;
  s.Format(L"(%d)", k + 1);
  return s;
}

CString Height(double h) {
  CString s;
  s.Format(L"(%.2f)", h);
  return s;
}

// Angle brought into [0, 2π) and folded once towards (−π/2, π/2].
double FoldAngle(double a) {
  a = xAngle::UniAngle(a);
  // Half a turn keeps the text parallel to its line and reverses only the reading direction: 135°
  // becomes −45°.
  if (a > xAngle::D90) return a - xAngle::D180;
  if (a < -xAngle::D90) return a + xAngle::D180;
  return a;
}

void AddMultiLine(const CZiziRedave& d, const CString& text, const gePoint2d& at, int align, double angle) {
  huxMText t;
  t.SetTextString(text.GetString());
  t.SetPosition(at.x, at.y);
  t.SetAlignMode(align);
  t.SetHeight(0.6 * d.textSize);
  t.SetRotation(angle);
  t.SetWidthFactor(0.7);
  t.SetTextStyle(d.m_nTextStyle);
  GraphicFunc::AddMText(t);
}

// Breaks go only between lines, with none at the end. n may be smaller than the array, which lets
// callers reserve a sixth slot and fill it only when needed.
CString Join(const CString* lines, int n) {
  CString s;
  for (int i = 0; i < n; ++i) {
    if (i > 0) s += L"\\P";
    s += lines[i];
  }
  return s;
}

// Without a run or calculation parameters the factor is 1.0, which leaves moments unchanged.
double AmplifyFactor(const RunContext* run) {
  const CBaseModel* m = run != nullptr ? &run->model : nullptr;
  return m != nullptr && m->m_pCalPara != nullptr ? m->m_pCalPara->GetMomentAmplifyFactor() : 1.0;
}

// Text position of a point load: beside the column standing at its node, else at the load.
gePoint2d PointTextPos(const RunContext* run, const CPointLoad& p) {
  const CBaseModel* m = run != nullptr ? &run->model : nullptr;
  // The lookup goes from node to element to column to definition. Each index is checked against
  // its array and each slot for null, and a break anywhere in the chain falls back to the load's
  // own point.
  if (m == nullptr || p.nNode < 0 || p.nNode >= m->m_aZivNode.GetSize() || m->m_aZivNode[p.nNode] == nullptr)
    return p.pt;
  const CElemOnNode* e = m->m_aZivNode[p.nNode]->GetElemOnNode();
  const int col = e != nullptr ? e->m_nColumn : -1;
  if (col < 0 || col >= m->m_aColumn.GetSize() || m->m_aColumn[col] == nullptr) return p.pt;
  const int def = m->m_aColumn[col]->m_nDef;
  if (def < 0 || def >= m->m_aColumnDef.GetSize() || m->m_aColumnDef[def] == nullptr) return p.pt;
  // Shifts the text along its own reading direction by 0.6 of the column width. For B = 500 that
  // is 300 mm, 50 mm past the face at 250 when the text runs along the B side.
  const double dx = 0.6 * m->m_aColumnDef[def]->B, a = p.GetTextAngle();
  return gePoint2d(p.pt.x + dx * std::cos(a), p.pt.y + dx * std::sin(a));
}

}  // namespace

void CPointLoad::DrawLocalAxes(const CZiziRedave& d) const {
  if (!d.ShowsLocalSystem(12)) return;
  // DrawLocalCoordSystem takes a non-const drawer, hence the cast.
  DrawLocalCoordSystem(const_cast<CZiziRedave*>(&d), pt, geVector2d(std::cos(dAngle), std::sin(dAngle)),
                       geVector2d(-std::sin(dAngle), std::cos(dAngle)), 200.0);
}

void CPointLoad::Draw(const CZiziRedave& d) const {
  if (IsZero()) return;
  UseLayer(kPointLayer);
  const gePoint2d at = PointTextPos(d.run, *this);
  const ValueText v(d);
  // The reduction needs both the drawer's switch and bit 1 of the load's flags; otherwise the
  // factor is 1.0.
  const double b = d.bLiveLoadReduced != 0 && (nFlags & 1) != 0 ? GetLoadPointFactor(d.run->model, this) : 1.0;
  double mx = dMx, my = dMy;
  if (d.bQuakeMomentCoef != 0 && (nFlags & 2) != 0) {
    // The moment of N about the column centre is not amplified.
    const double k = AmplifyFactor(d.run), n = b * dN;
    // Takes out the share of N, amplifies the rest and puts the share back; 0.001 turns mm into m.
    // With b = 1, My = 100, N = 1000, dEx = 200 and k = 1.2 the share is 200, so My becomes (100 −
    // 200) · 1.2 + 200 = 80. Mx uses dEy with the opposite sign.
    my = (my - n * dEx * 0.001) * k + n * dEx * 0.001;
    mx = (mx + n * dEy * 0.001) * k - n * dEy * 0.001;
  }
  if (d.bShowNOnly != 0) {
    GraphicFunc::AddText(v(b * dN).GetString(), at.x, at.y, nullptr, 32, d.m_nTextStyle, 0.6 * d.textSize,
                         GetTextAngle());
    DrawLocalAxes(d);
    return;
  }
  // The order Qx, Qy, N, Mx, My is relied on below: slots 3 and 4 take the base moments, and slot
  // 5 is kept for the node height.
  CString lines[6] = {v(b * dQx), v(b * dQy), v(b * dN), v(b * mx), v(b * my)};
  int count = 5;
  if (d.bShowBaseMoment != 0) {
    double bx = 0, by = 0;
    // The switches are passed on to GetDrawMoment, so its results are printed without a further
    // multiplication by b.
    GetDrawMoment(bx, by, d.bLiveLoadReduced, d.bQuakeMomentCoef);
    lines[3] += L" -> " + v(bx);
    lines[4] += L" -> " + v(by);
    lines[count++] = Height(GetNodeHeight(d.run->model));
  }
  AddMultiLine(d, Join(lines, count), at, 32, GetTextAngle());
  DrawLocalAxes(d);
}

void CPointLoad::DrawEnvelope(const CZiziRedave& d, int k, int c) const {
  UseLayer(kPointLayer);
  const gePoint2d at = PointTextPos(d.run, *this);
  const ValueText v(d);
  const CString label = Label(k);
  if (d.bShowNOnly != 0) {
    // In the N-only view just the two cases that belong to N are drawn; the others would repeat a
    // number they are not about.
    if (c < 2)
      GraphicFunc::AddText((v(dN) + label).GetString(), at.x, at.y, nullptr, 32, d.m_nTextStyle, 0.6 * d.textSize,
                           GetTextAngle());
    return;
  }
  CString lines[6] = {v(dQx), v(dQy), v(dN), v(dMx), v(dMy)};
  int count = 5;
  if (d.bShowBaseMoment != 0) {
    double bx = 0, by = 0;
    // Both switches are passed as 0, in line with the plain values printed in this envelope.
    GetDrawMoment(bx, by, 0, 0);
    lines[3] += L" -> " + v(bx);
    lines[4] += L" -> " + v(by);
  }
  // c comes in pairs: 0 and 1 mark the N line, 2 and 3 the Mx line, higher values the My line. The
  // label is added after the base moments so that it closes its line.
  lines[c < 2 ? 2 : c < 4 ? 3 : 4] += label;
  if (d.bShowBaseMoment != 0) lines[count++] = Height(GetNodeHeight(d.run->model));
  AddMultiLine(d, Join(lines, count), at, 32, GetTextAngle());
}

void CPointLoad::DrawFsbEnvelope(const CZiziRedave& d, int k) const {
  // A negative dMy moves the whole text to the layer for results that do not meet the
  // requirements.
  UseLayer(dMy >= 0.0 ? kPointLayer : kFailLayer);
  const ValueText v(d);
  // Mx is shown with its sign reversed. The offset is already in the argument, so Raw is used:
  // offset 0.5 and dMx = 20 give −19.5, the same as v(−dMx).
  const CString lines[3] = {v(dN), v.Raw(d.dValueOffset - dMx), v(dMy) + Label(k)};
  AddMultiLine(d, Join(lines, 3), PointTextPos(d.run, *this), 32, GetTextAngle());
}

namespace {

// Offset width of a line load's text, mm: 400, or the thickness of the wall on its grid line.
double LineTextWidth(const CBaseModel& model, const CLineLoad& l) {
  const CBaseModel* m = &model;
  if (l.nLine < 0 || l.nLine >= m->m_aZivLine.GetSize() || m->m_aZivLine[l.nLine] == nullptr)
    return 400.0;
  const CElemOnGrid* e = m->m_aZivLine[l.nLine]->GetElemOnGrid();
  const int w = e != nullptr ? e->m_nWall : -1;
  if (w < 0 || w >= m->m_aShearWall.GetSize() || m->m_aShearWall[w] == nullptr) return 400.0;
  return m->m_aShearWall[w]->m_nThick;
}

double TangentAngle(const CLineLoad& l) {
  return std::atan2(l.line.Point2().y - l.line.Point1().y, l.line.Point2().x - l.line.Point1().x);
}

gePoint2d LineTextPos(const CBaseModel& model, const CLineLoad& l, bool otherSide) {
  const double a = TangentAngle(l);
  // Half the width to the left of the line's direction, or to the right for otherSide. A line
  // along +X with width 400 gets its text 200 above the middle, or 200 below.
  const double off = (otherSide ? -0.5 : 0.5) * LineTextWidth(model, l);
  const gePoint2d mid = l.line.PointAt(0.5);
  return gePoint2d(mid.x - off * std::sin(a), mid.y + off * std::cos(a));
}

// Moments at the foundation: Mx·f − Qy·f·h, My·f + Qx·f·h (shear part only above 0.001 m).
void BaseMoments(const CBaseModel& model, const CLineLoad& l, double& bx, double& by) {
  // The factor depends only on the load's flag, not on the drawer's switch. The base moments
  // therefore already contain it, and callers must not apply it again.
  const double f = (l.nFlags & 1) != 0 ? l.GetLoadPointFactor(model) : 1.0;
  const double h = l.GetMeanNodeHeight(model);
  bx = l.dMx * f;
  by = l.dMy * f;
  if (std::fabs(h) > 0.001) {
    // With f = 1, h = 2, Mx = My = 50 and Qx = Qy = 10, the results are bx = 50 − 20 = 30 and by =
    // 50 + 20 = 70.
    bx -= l.dQy * f * h;
    by += l.dQx * f * h;
  }
}

struct LineValues {
  double q[5];  // Qx, Qy, N, Mx, My
  double bx, by;
  // Converts forces and base moments together, as needed for a change between per-metre and total
  // values.
  void Scale(double s) {
    for (double& x : q) x *= s;
    bx *= s;
    by *= s;
  }
};

LineValues ValuesOf(const CBaseModel& model, const CLineLoad& l) {
  // q holds the stored values without a factor, while bx and by come back from BaseMoments with
  // it.
  LineValues r{{l.dQx, l.dQy, l.dN, l.dMx, l.dMy}, 0.0, 0.0};
  BaseMoments(model, l, r.bx, r.by);
  return r;
}

// Five lines Qx, Qy, N, Mx, My with the base moments and the node height when the drawer shows them; the
// label (if any) goes to line labelLine.
CString LineText(const CZiziRedave& d, const CLineLoad& l, const LineValues& r, const CString& label, int labelLine) {
  const ValueText v(d);
  CString lines[6];
  for (int i = 0; i < 5; ++i) lines[i] = v(r.q[i]);
  int count = 5;
  if (d.bShowBaseMoment != 0) {
    // Beside unfactored values the base moments are shown unfactored too.
    const double f = (l.nFlags & 1) != 0 && d.bLiveLoadReduced == 0 ? l.GetLoadPointFactor(d.run->model) : 1.0;
    // Dividing takes out the factor that BaseMoments put in: 30 stored as 24 with a factor of 0.8
    // is printed as 30 again.
    lines[3] += L" -> " + v(r.bx / f);
    lines[4] += L" -> " + v(r.by / f);
  }
  // A labelLine of −1 means no label.
  if (labelLine >= 0) lines[labelLine] += label;
  if (d.bShowBaseMoment != 0) lines[count++] = Height(l.GetMeanNodeHeight(d.run->model));
  return Join(lines, count);
}

}  // namespace

void CLineLoad::DrawLocalAxes(const CZiziRedave& d) const {
  if (!d.ShowsLocalSystem(13)) return;
  geVector2d x = line.AsVector();
  const double len = x.Length();
  // A line without length has no direction and could not be normalised below.
  if (len <= 0.0) return;
  x = x / len;
  DrawLocalCoordSystem(const_cast<CZiziRedave*>(&d), line.PointAt(0.5), x, geVector2d(-x.y, x.x), 200.0);
}

void CLineLoad::Draw(const CZiziRedave& d) const {
  // A zero load is skipped only when it belongs to a grid line; with a negative nLine it is still
  // drawn.
  if (nLine >= 0 && IsZero()) return;
  UseLayer(kLineLayer);
  DrawLocalAxes(d);
  LineValues r = ValuesOf(d.run->model, *this);
  if (d.bLiveLoadReduced != 0 && (nFlags & 1) != 0) {
    const double f = GetLoadPointFactor(d.run->model);
    // Only q is multiplied, because bx and by already include the factor.
    for (double& x : r.q) x *= f;
  }
  const double len = line.Length() * 0.001;
  // Two of the four switch combinations convert, with the length in metres. With both off, 300 on
  // a 6 m line is shown as 50; with both on, 50 is shown as 300. The mixed cases print the values
  // as they are.
  if (d.bUseMiddlePair == 0 && d.bLineLoadAsForce == 0 && len > 0.0)
    r.Scale(1.0 / len);
  else if (d.bUseMiddlePair != 0 && d.bLineLoadAsForce != 0)
    r.Scale(len);
  const double a = TangentAngle(*this);
  // For a line running to the left, the left side lies below it, so the side is swapped to keep
  // the text above. At 180° both changes of sign cancel and the text stays above the middle.
  const gePoint2d at = LineTextPos(d.run->model, *this, a > xAngle::D90 || a < -xAngle::D90);
  const CString text = d.bShowNOnly != 0 ? ValueText(d)(r.q[2]) : LineText(d, *this, r, CString(), -1);
  AddMultiLine(d, text, at, 17, FoldAngle(a));
}

void CLineLoad::DrawComb(const CZiziRedave& d) const {
  if (IsZero()) return;
  UseLayer(kLineLayer);
  DrawLocalAxes(d);
  LineValues r = ValuesOf(d.run->model, *this);
  if (d.bLiveLoadReduced != 0 && (nFlags & 1) != 0) {
    const double f = GetLoadPointFactor(d.run->model);
    for (double& x : r.q) x *= f;
  }
  // Unlike Draw, only bLineLoadAsForce decides here; bUseMiddlePair plays no part.
  if (d.bLineLoadAsForce != 0) r.Scale(line.Length() * 0.001);
  AddMultiLine(d, LineText(d, *this, r, CString(), -1), LineTextPos(d.run->model, *this, false), 17, FoldAngle(TangentAngle(*this)));
}

void CLineLoad::DrawEnvelope(const CZiziRedave& d, int k, int c) const {
  UseLayer(kLineLayer);
  DrawLocalAxes(d);
  // The N-only view still gets the local axes, but no envelope text.
  if (d.bShowNOnly != 0) return;
  LineValues r = ValuesOf(d.run->model, *this);
  if (d.bLineLoadAsForce != 0) r.Scale(line.Length() * 0.001);
  // Same pairing as for point loads: the label goes to N for c below 2, to Mx for 2 and 3, and to
  // My above that.
  const int labelLine = c < 2 ? 2 : c < 4 ? 3 : 4;
  AddMultiLine(d, LineText(d, *this, r, Label(k), labelLine), LineTextPos(d.run->model, *this, false), 17,
               FoldAngle(TangentAngle(*this)));
}

void CLineLoad::DrawFsbEnvelope(const CZiziRedave& d, int k) const {
  // As for point loads, the sign of dMy decides between the normal and the failing layer.
  UseLayer(dMy >= 0.0 ? kLineLayer : kFailLayer);
  DrawLocalAxes(d);
  const ValueText v(d);
  const CString lines[3] = {v(dN), v(-dMx), v(dMy) + Label(k)};
  AddMultiLine(d, Join(lines, 3), LineTextPos(d.run->model, *this, false), 17, FoldAngle(TangentAngle(*this)));
}
