// Tie beams on the result drawing: axis with hinge marks, number, and the labels of the draw kind.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "drawing/MemberOutline.h"
#include "common/ComFunc.h"
#include "common/CommonGeom.h"
#include "drawing/CZiziRedave.h"
#include "drawing/LocalCoordSystem.h"
#include "drawing/MemberDrawEntries.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxText.h"
#include "graphics/huxXData.h"
#include "model/CCalPara.h"
#include "members/laliang/CLaliang.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/ModelParams.h"
#include "model/DrawLayers.h"
#include "model/RebarGradeNames.h"
#include "drawing/CBasePrinter.h"

// The small margin above 100 makes a section of exactly 100 by 100 count as small. Both dimensions
// must pass, so 100 by 200 does not. DrawLaliangRebar draws no reinforcement for small sections.
int CLaliang::IsSmallSect(const CBaseModel& model) const {
  const CLaliangDef& def = GetDef(model);
  return def.B < 100.000001 && def.h < 100.000001 ? 1 : 0;
}

// One section is enough: a top or bottom ratio above 0.04, or an m_fExcV beyond 99998 in either
// direction, marks the whole beam. Missing sections are passed over.
int CLaliang::IsOverReinforced() const {
  for (const CLaliangSect* s : m_pSect)
    if (s != nullptr && (s->GetTopRatio() > 0.04f || s->GetBtmRatio() > 0.04f || std::fabs(s->m_fExcV) > 99998.0f))
      return 1;
  return 0;
}

namespace {

// End zones (I, 1, 2 and 6, 7, J) into p, middle zone into q, all sections into r and s; with
// "nBeamGuJinEQK" 5 both stirrup values become the larger.
template <class Stirrup, class Top, class Bottom>
void LaliangRebarSummary(const CBaseModel& model, const CLaliang& b, float& p, float& q, float& r, float& s,
                         Stirrup stirrup, Top top, Bottom bottom) {
  // Zero is both the result for a beam without sections and the floor of each maximum, so negative
  // inputs never show up.
  p = q = r = s = 0.0f;
  for (int i = 0; i < 9; ++i) {
    const CLaliangSect* sect = b.m_pSect[i];
    if (sect == nullptr) continue;
    // Indices 3 to 5 are the middle zone and feed q; the other six feed p. Stirrup values of 50 at
    // index 2 and 30 at index 4 give p = 50 and q = 30, or 50 for both under setting 5.
    float& v = i >= 3 && i <= 5 ? q : p;
    v = std::max(v, stirrup(*sect));
    r = std::max(r, top(*sect));
    s = std::max(s, bottom(*sect));
  }
  if (CalParaOf(model).nBeamGuJinEQK == 5) p = q = std::max(p, q);
}

}  // namespace

// Same walk over the sections as the ratio summary, here with areas; the lambdas are the only
// difference, so a change to the zones reaches both.
void CLaliang::GetRebarSummary(const CBaseModel& model, float& p, float& q, float& r, float& s) const {
  LaliangRebarSummary(
      model, *this, p, q, r, s, [](const CLaliangSect& x) { return x.GetAsv(); },
      [](const CLaliangSect& x) { return x.GetAsTop(); }, [](const CLaliangSect& x) { return x.GetAsBtm(); });
}

void CLaliang::GetRebarRatioSummary(const CBaseModel& model, float& p, float& q, float& r, float& s) const {
  const double width = GetDef(model).B;
  LaliangRebarSummary(
      model, *this, p, q, r, s,
      [width](const CLaliangSect& x) {
        // A spacing or width that is not positive yields 0 instead of a division by zero.
        // Otherwise the larger stirrup area is spread over spacing and width: 100 / 200 / 250 =
        // 0.002.
        if (x.m_fSs <= 0.0f || width <= 0.0) return 0.0f;
        return static_cast<float>(std::max(x.m_fAsv1, x.m_fAsv2) / x.m_fSs / width);
      },
      [](const CLaliangSect& x) { return x.GetTopRatio(); }, [](const CLaliangSect& x) { return x.GetBtmRatio(); });
}

namespace {

// Bundles the beam and the drawer for the helpers below. It holds references only, so it must not
// outlive either; DrawResult builds it on the stack for one call.
struct LaliangDraw {
  const CLaliang& b;
  CZiziRedave& d;

  double Th() const { return d.textSize; }
  std::uint64_t Style() const { return d.layer->textStyle; }
  void TextLayer() const { UseResultLayer(d.layer->tieBeamLabelLayer, L"拉梁标注"); }
  // Text direction in radians: along a straight beam, or along the tangent at the middle of an
  // arc. A straight beam of practically no length has no direction and gives 0.
  double Angle() const {
    if (b.m_bArc == 0 && b.m_line.Length() <= 1e-9) return 0.0;
    double a = 0.0;
    if (b.m_bArc != 0) {
      const gePoint2d mid = b.m_arc.PointAt(0.5), c = b.m_arc.Center();
      // The tangent is the radius direction turned by a quarter turn, with the sign set by the
      // sense of the arc. With the midpoint right above the centre the radius points to pi/2, so a
      // clockwise arc gives 0 and the opposite sense pi.
      a = std::atan2(mid.y - c.y, mid.x - c.x) + (b.m_arc.IsClockwise() ? -std::numbers::pi / 2 : std::numbers::pi / 2);
    } else {
      a = b.m_line.Direction1();
    }
    AngleTo14(a);
    return a;
  }
  // Returns the id of the new text, or 0 if it could not be added, so a caller that wants to tag
  // it must test for 0 first.
  std::uint64_t Text(const CString& s, int align) const {
    std::uint64_t id = 0;
    if (GraphicFunc::AddText(s.GetString(), b.m_pt.x, b.m_pt.y, &id, align, Style(), Th() * 0.4, Angle()) != 0) return 0;
    return id;
  }
  // Used for labels containing \P breaks. Position, height and rotation match Text, so both sorts
  // of label line up on the beam.
  void MText(const CString& s, int align) const {
    huxMText m;
    m.SetTextString(s.GetString());
    m.SetPosition(b.m_pt.x, b.m_pt.y);
    m.SetAlignMode(align);
    m.SetHeight(Th() * 0.4);
    m.SetRotation(Angle());
    m.SetTextStyle(Style());
    m.SetLineSpaceFactor(0.7);
    GraphicFunc::AddMText(m);
  }
  CString Num(double v, int decimals) const {
    CString format, out;
    ComFunc::GetFormatBuf(format, decimals);
    out.Format(format.GetString(), v);
    return out;
  }
};

gePoint2d LaliangAxisPoint(const CLaliang& b, double t) {
  return b.m_bArc != 0 ? b.m_arc.PointAt(t) : b.m_line.PointAt(t);
}

void DrawLaliangAxis(const LaliangDraw& w) {
  const CLaliang& b = w.b;
  UseResultLayer(w.d.layer->tieBeamLayer, L"拉梁");
  DrawTaggedAxis(b, L"qz_Laliang");
  // Hinge marks: circles of radius r two radii in from the hinged ends.
  const double len = b.m_bArc != 0 ? b.m_arc.Length() : b.m_line.Length();
  if (b.m_nHinge != 0 && len > 1e-9) {
    // The offset of two radii is turned into a fraction of the axis length, which the check above
    // keeps from dividing by zero. A text size of 500 gives r = 100, and on a 5000 long beam t =
    // 0.04, mirrored to 0.96 at the other end.
    const double r = w.Th() * 0.4 * 0.5, t = 2.0 * r / len;
    // Bit 1 marks the start of the axis and bit 2 its end; with both set, two circles are drawn.
    if (b.m_nHinge & 1) GraphicFunc::AddCircle2d(LaliangAxisPoint(b, t).x, LaliangAxisPoint(b, t).y, r, nullptr);
    if (b.m_nHinge & 2)
      GraphicFunc::AddCircle2d(LaliangAxisPoint(b, 1.0 - t).x, LaliangAxisPoint(b, 1.0 - t).y, r, nullptr);
  }
  if (!w.d.ShowsLocalSystem(5) || len <= 1e-9) return;
  if (b.m_bArc == 0) {
    // Dividing by the length gives a unit vector, and (-dy, dx) is that vector turned a quarter
    // turn counter-clockwise. An axis of (3000, 4000) gives (0.6, 0.8) and the normal (-0.8, 0.6).
    const double dx = (b.m_line.Point2().x - b.m_line.Point1().x) / len;
    const double dy = (b.m_line.Point2().y - b.m_line.Point1().y) / len;
    DrawLocalCoordSystem(&w.d, b.m_line.MidPoint(), geVector2d(dx, dy), geVector2d(-dy, dx), 200.0);
  } else {
    const gePoint2d mid = b.m_arc.PointAt(0.5), c = b.m_arc.Center();
    const double a = std::atan2(mid.y - c.y, mid.x - c.x);
    DrawLocalCoordSystem(&w.d, mid, geVector2d(std::cos(a), std::sin(a)), geVector2d(-std::sin(a), std::cos(a)), 200.0);
  }
}

// Each bit switches one line on, and the lines keep this order whichever bits are set. With none
// of the tested bits set the result is empty.
CString LaliangInfoText(const CBaseModel& model, const CLaliang& b, int bits) {
  const CLaliangDef& def = b.GetDef(model);
  CString s, line;
  // Every line ends in a paragraph break, the last one too, so the result is meant for MText and
  // not for single-line text.
  const auto add = [&](const CString& l) { s += l + L"\\P"; };
  if (bits & 2) {
    line.Format(L"LL-%d", b.m_nIndex + 1);
    add(line);
  }
  if (bits & 4) {
    line.Format(L"宽%d/高%dmm", def.B, def.h);
    add(line);
  }
  if (bits & 8) {
    line.Format(L"底标高%.3fm", b.m_dBotElevat);
    add(line);
  }
  if (bits & 0x10) {
    line.Format(L"附加恒荷载%.1fkN/m", b.m_dAddDead);
    add(line);
  }
  if (bits & 0x20) {
    line.Format(L"附加活荷载%.1fkN/m", b.m_dAddLive);
    add(line);
  }
  if (bits & 0x40) {
    // Grades come from the model's calculation parameters under the kLL entry, so all beams of
    // this type show the same ones.
    const CCalPara& p = CalParaOf(model);
    CString main, stirrup;
    GetRebarGradeName(p.nSteelLevel[CCalPara::kLL], main);
    GetRebarGradeName(p.nGJLevel[CCalPara::kLL], stirrup);
    line.Format(L"混凝土%s，纵筋%s，箍筋%s", CString(ConcreteGradeText(model, CCalPara::kLL).c_str()).GetString(), main.GetString(),
                stirrup.GetString());
    add(line);
  }
  return s;
}

void DrawLaliangRebar(const LaliangDraw& w, bool ratios) {
  const CLaliang& b = w.b;
  if (b.IsSmallSect(w.d.run->model) != 0) return;
  float p = 0, q = 0, r = 0, s = 0;
  if (ratios) b.GetRebarRatioSummary(w.d.run->model, p, q, r, s);
  else b.GetRebarSummary(w.d.run->model, p, q, r, s);
  // The layer must be chosen before the first MText call. An over-reinforced beam has both of its
  // labels on the fail layer.
  if (b.IsOverReinforced() != 0) UseResultLayer(w.d.layer->failLayer, L"不符合要求的计算结果");
  else w.TextLayer();
  const CZiziRedave& d = w.d;
  // Ratios are printed in percent, areas divided by 100: 0.012 becomes 1.2 and 1234 becomes 12.34.
  // Rounding offset and number of digits switch along with the scale, so the three belong
  // together.
  const double scale = ratios ? 100.0 : 0.01;
  const CString stirrup = w.Num(p * scale + (ratios ? d.roundOffset[2] : d.roundOffset[1]),
                                ratios ? d.ratioDigits : d.stirrupDigits);
  auto bar = [&](double v) {
    return w.Num(v * scale + (ratios ? d.roundOffset[2] : d.roundOffset[0]), ratios ? d.ratioDigits : d.mainBarDigits);
  };
  // Stirrups and top bars share the first label and bottom bars get the second. Both are inserted
  // at m_pt and differ in their align mode.
  w.MText(CString(L"G:") + stirrup + L"\\P" + bar(r), 17);
  w.MText(bar(s), 49);
}

}  // namespace

// Axis and number follow their own switches, then the draw kind adds at most one set of labels.
// Without a drawer or a run nothing is drawn.
void CLaliang::DrawResult(CZiziRedave* drawer) const {
  if (drawer == nullptr || drawer->run == nullptr) return;
  const LaliangDraw w{*this, *drawer};
  const CBasePrinter& s = *drawer->printer;
  if (s.bLaliang != 0) DrawLaliangAxis(w);
  if (s.bLaliangNum != 0) {
    w.TextLayer();
    CString id;
    id.Format(L"LL-%d", m_nIndex + 1);
    w.Text(id, 17);
  }
  switch (s.nDrawKind) {
    case 101:
      UseResultLayer(drawer->layer->result2Layer, L"计算结果2");
      w.MText(LaliangInfoText(drawer->run->model, *this, s.nLaliangLabels), 49);
      break;
    case 202: {
      // The selected load decides which line load is printed: types 101 and 109 take the added
      // dead load, 102 and 110 the added live load. If the selection matches no load, nothing is
      // drawn.
      const CLoad* load = drawer->run->model.GetLoad(drawer->nCurResult, drawer->nCurResultKind);
      if (load == nullptr) break;
      CString v;
      if (load->nType == 101 || load->nType == 109) v.Format(L"%.1f", m_dAddDead);
      else if (load->nType == 102 || load->nType == 110) v.Format(L"%.1f", m_dAddLive);
      w.TextLayer();
      const std::uint64_t id = w.Text(v, 49);
      if (id != 0) {
        huxXDataArray xd;
        // Index first, then the member kind, the same order that readers of the tag must use.
        xd.Add(huxXData(m_nIndex, huxXData::kInt));
        xd.Add(huxXData(L"qz_Laliang", huxXData::kText));
        GraphicFunc::SetXDatasetAt(id, L"qz_SoilG", xd);
      }
      break;
    }
    case 227: {
      CString v;
      v.Format(L"%.1f", m_dSelfWeight);
      w.TextLayer();
      w.Text(v, 49);
      break;
    }
    case 802:
    case 803:
      // Kinds 802 and 803 share one routine; 803 prints ratios and 802 areas.
      DrawLaliangRebar(w, s.nDrawKind == 803);
      break;
    default:
      break;
  }
}

// Free-function entry to the same drawing. A null drawer is accepted, because DrawResult returns
// at once for it.
void DrawLaliangMember(const CLaliang& beam, CZiziRedave* drawer) { beam.DrawResult(drawer); }
