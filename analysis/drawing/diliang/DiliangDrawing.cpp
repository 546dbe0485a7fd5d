// Foundation beams on the result drawing: axis, number, and the labels of the draw kind.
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
#include "fea/CFeaBeam.h"
#include "fea/CFsbModel.h"
#include "geometry/gePolyCurve.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxText.h"
#include "graphics/huxXData.h"
#include "model/CCalPara.h"
#include "model/CDijiCap.h"
#include "members/diliang/CDiliang.h"
#include "members/diliang/DiliangBearing.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CZivLine.h"
#include "members/pile/CSoilModel.h"
#include "model/CurCalPara.h"
#include "model/ModelParams.h"
#include "model/DrawLayers.h"
#include "model/RebarGradeNames.h"
#include "drawing/CBasePrinter.h"
#include "stages/CurrentRun.h"

// Draws a single foundation beam on the result drawing: optional axis and number first, then the
// label or outline chosen by the printer's nDrawKind. DrawDiliangMember forwards to
// CDiliang::DrawResult, which bundles beam and drawer in a DiliangDraw and either builds the label
// in its switch or hands over to a helper for bearing, rebar or info text. Pressures come from
// combination results or from an envelope over a combination list. The layer is chosen just before
// the text is added, since the text calls carry none. GetTextAngle supplies the upright angle
// along the axis that most labels share.
double CDiliang::GetTextAngle() const {
  double a = 0.0;
  if (m_bArc != 0) {
    const gePoint2d mid = m_arc.PointAt(0.5), c = m_arc.Center();
    const double radial = std::atan2(mid.y - c.y, mid.x - c.x);
    a = radial + (m_arc.IsClockwise() ? -std::numbers::pi / 2 : std::numbers::pi / 2);
  } else if (m_line.Length() > 1e-9) {
    a = m_line.Direction1();
  }
  AngleTo14(a);
  return a;
}

// Width and height must both be at most 100 for a section to count as small: 100 by 100 does, 100
// by 150 does not. DrawDiliangRebar prints nothing for such a beam.
int CDiliang::IsSmallSect(const CBaseModel& model) const {
  const CDiliangDef& def = GetDef(model);
  return def.m_nB < 100.000001 && def.m_nH < 100.000001 ? 1 : 0;
}

// The first finite element speaks for the whole beam. A beam without elements, or whose first
// element is null, counts as unchecked and gets no bearing or minimum pressure label.
int CDiliang::IsSoilChecked(const CBaseModel& model) const {
  if (m_aFeaBeam.GetSize() == 0) return 0;
  const CFeaBeam* e = model.m_aFeaBeam.GetAt(m_aFeaBeam[0]);
  return e != nullptr && e->m_bSoil != 0 ? 1 : 0;
}

namespace {

// Pairs a beam with its drawer for the time of one draw call. It holds references only, so it must
// not outlive either. Its texts are anchored at the beam's m_pt.
struct DiliangDraw {
  const CDiliang& b;
  CZiziRedave& d;

  double Th() const { return d.textSize; }
  std::uint64_t Style() const { return d.layer->textStyle; }
  void Member() const { UseResultLayer(d.layer->beamLayer, L"地基梁"); }
  void Number() const { UseResultLayer(d.layer->beamLabelLayer, L"地基梁标注"); }
  void Info() const { UseResultLayer(d.layer->result2Layer, L"计算结果2"); }
  // Selects the layer for the next text: failed checks go to their own layer, other values to the
  // normal result layer.
  void Value(bool fail = false) const {
    if (fail) UseResultLayer(d.layer->failLayer, L"不符合要求的计算结果");
    else UseResultLayer(d.layer->resultLayer, L"计算结果1");
  }
  // Works in two steps: GetFormatBuf writes a format for the number of decimals, then that format
  // prints the value. The overload without decimals uses the drawer's nDecimals.
  CString Num(double v, int decimals) const {
    CString format, out;
    ComFunc::GetFormatBuf(format, decimals);
    out.Format(format.GetString(), v);
    return out;
  }
  CString Num(double v) const { return Num(v, d.nDecimals); }
  std::uint64_t Text(const CString& s, int align, double height, double angle) const {
    std::uint64_t id = 0;
    if (GraphicFunc::AddText(s.GetString(), b.m_pt.x, b.m_pt.y, &id, align, Style(), height, angle) != 0) return 0;
    return id;
  }
  void MText(const CString& s, int align, double height, double angle) const {
    huxMText m;
    m.SetTextString(s.GetString());
    m.SetPosition(b.m_pt.x, b.m_pt.y);
    m.SetAlignMode(align);
    m.SetHeight(height);
    m.SetRotation(angle);
    m.SetTextStyle(Style());
    m.SetLineSpaceFactor(0.7);
    GraphicFunc::AddMText(m);
  }
};

void DrawDiliangAxis(const DiliangDraw& w) {
  const CDiliang& b = w.b;
  w.Member();
  DrawTaggedAxis(b, L"qz_Diliang");
  if (!w.d.ShowsLocalSystem(4)) return;
  if (b.m_bArc == 0) {
    const double len = b.m_line.Length();
    // A beam of almost no length has no direction; leaving here avoids the division by len below.
    if (len < 1e-9) return;
    const double dx = (b.m_line.Point2().x - b.m_line.Point1().x) / len;
    const double dy = (b.m_line.Point2().y - b.m_line.Point1().y) / len;
    DrawLocalCoordSystem(&w.d, b.m_line.MidPoint(), geVector2d(dx, dy), geVector2d(dy, -dx), 200.0);
  } else {
    const gePoint2d mid = b.m_arc.PointAt(0.5), c = b.m_arc.Center();
    const double t = std::atan2(mid.y - c.y, mid.x - c.x) +
                     (b.m_arc.IsClockwise() ? -std::numbers::pi / 2 : std::numbers::pi / 2);
    DrawLocalCoordSystem(&w.d, mid, geVector2d(std::cos(t), std::sin(t)), geVector2d(-std::sin(t), std::cos(t)), 200.0);
  }
}

// Builds the info label from the bits set in the mask: 2 number, 4 section, 8 bottom level, 0x10
// bearing, 0x20 materials. With bits = 6 only the number and the section appear. A line ends with
// its own break, so parts can be dropped without touching the others.
CString DiliangInfoText(const RunContext& run, const CDiliang& b, int bits) {
  const CDiliangDef& def = b.GetDef(run.model);
  CString s, line;
  const auto add = [&](const CString& l) { s += l + L"\\P"; };
  if (bits & 2) {
    line.Format(L"DL-%d", b.m_nIndex + 1);
    add(line);
  }
  if (bits & 4) {
    line.Format(L"宽%d/高%dmm", def.m_nB, def.m_nH);
    // Flange sizes are added only when the flange is wider than the web; on a plain rectangular
    // section m_nBf does not exceed m_nB.
    if (def.m_nB + 0.001 <= def.m_nBf) {
      CString flange;
      flange.Format(L"翼缘宽%d/端部高%d/根部高%dmm", def.m_nBf, def.m_nHf2, def.m_nHf1);
      line += flange;
    }
    add(line);
  }
  if (bits & 8) {
    line.Format(L"底标高%.3fm", b.m_dBotElevat);
    add(line);
  }
  if ((bits & 0x10) && b.m_pDijiCap != nullptr) {
    line.Format(L"地基承载力%.0fkPa", b.m_pDijiCap->fa);
    // The test on fa guards the division, and the factor is shown only if there are seismic
    // combinations to use it. With fa = 180 and faE = 234 it prints 1.30.
    if (b.m_pDijiCap->fa > 0 && DiliangSeismicBearingCombs(run.combs).GetSize() > 0) {
      CString ratio;
      ratio.Format(L"(抗震调整系数%.2f)", b.m_pDijiCap->faE / b.m_pDijiCap->fa);
      line += ratio;
    }
    add(line);
    // m_dAreaRatio is the share of the base area that remains, so the overlap is its complement:
    // 0.85 prints as 15 %.
    line.Format(L"底面积重叠%.0f%%", (1 - b.m_dAreaRatio) * 100);
    add(line);
  }
  if ((bits & 0x20) && run.model.m_pCalPara != nullptr) {
    const CCalPara& p = *run.model.m_pCalPara;
    CString main, stirrup;
    GetRebarGradeName(p.nSteelLevel[CCalPara::kFBEAM], main);
    GetRebarGradeName(p.nGJLevel[CCalPara::kFBEAM], stirrup);
    // The %s needs a plain character pointer. The temporary CString lives until the end of the
    // full statement, so its buffer is still valid while Format reads it.
    line.Format(L"混凝土%s", CString(ConcreteGradeText(run.model, CCalPara::kFBEAM).c_str()).GetString());
    add(line);
    line.Format(L"纵筋%s", main.GetString());
    add(line);
    line.Format(L"箍筋%s", stirrup.GetString());
    add(line);
  }
  return s;
}

// Edition-2 label: the combination with the smallest fa / ((pmax + RM) / r), RM the larger edge pressure, ξa on
// combinations of wind or earthquake alone.
void DrawDiliangBearingUS(const RunContext& run, const DiliangDraw& w, bool seismic) {
  CDiliang& b = const_cast<CDiliang&>(w.b);
  const CArray<int, int>& list = seismic ? run.combs.StandSeismicCombs : run.combs.StandNonSeismicCombs;
  if (b.IsSoilChecked(run.model) == 0 || list.GetSize() == 0 || b.m_pDijiCap == nullptr) return;
  // An area ratio of practically zero is replaced by 1, which leaves the pressure unreduced and
  // keeps the division by r defined.
  const double r = b.m_dAreaRatio > 1e-9 ? b.m_dAreaRatio : 1.0;
  const double xi = run.para.UsSoilCapModify, fa = b.m_pDijiCap->fa;
  double gMin = 0.0, pGov = 0.0;
  int cGov = -1;
  bool lateralGov = false;
  for (int c : list) {
    b.MakeCombResult(run.model, c);
    const CDiliangResult* res = b.GetResult(run.model, c, 1);
    if (res == nullptr) continue;
    double pmax = 0.0, pmin = 0.0, mean = 0.0;
    res->GetMaxMinValue(pmax, pmin, mean);
    const CLoadComb* comb = c >= 0 && c < run.model.m_aLoadComb.GetSize() ? run.model.m_aLoadComb[c] : nullptr;
    const bool lateral = comb != nullptr && comb->IsSingleLateral() != 0;
    // The edge pressure is added before dividing by the area ratio. With fa = 150, pmax = 100, a
    // larger edge pressure of 20 and r = 0.8, the demand is 120 / 0.8 = 150 and g is 1.0; a
    // lateral combination multiplies that by xi.
    const double p = pmax + std::max(res->m_dEdgeP1, res->m_dEdgeP2);
    double g = std::fabs(p) > 1e-12 ? fa / (p / r) : 1e30;
    if (lateral) g *= xi;
    // cGov below zero marks that nothing has been taken yet, so the first result enters
    // unconditionally. pGov stores pmax without the edge part, and that is the figure printed.
    if (cGov < 0 || g < gMin) gMin = g, pGov = pmax, cGov = c, lateralGov = lateral;
  }
  if (cGov < 0) return;
  CString s, line;
  s = CString(L"Pk,max=") + w.Num(pGov);
  line.Format(L"(%d)\\P", cGov + 1);
  s += line;
  s += lateralGov ? CString(L"[ξa*fak=") + w.Num(xi * fa) + L"]" : CString(L"fak=") + w.Num(fa);
  line.Format(L"\\PA'/A=%.0f%%", r * 100);
  s += line;
  // The check uses the full demand, not the printed pressure. A label can show 100 against 150 and
  // still fail: an edge pressure of 25 and r = 0.8 give 125 / 0.8 = 156.
  w.Value(gMin < 1.0);
  w.MText(s, 49, w.Th() * 0.4, b.GetTextAngle());
}

// Edition 2 has its own label and rule. Otherwise mean and maximum come from one envelope, each
// with its own governing combination, printed one higher than the stored index.
void DrawDiliangBearing(const RunContext& run, const DiliangDraw& w, bool seismic) {
  CDiliang& b = const_cast<CDiliang&>(w.b);
  if (run.edition == 2) {
    DrawDiliangBearingUS(run, w, seismic);
    return;
  }
  if (b.IsSoilChecked(run.model) == 0 || b.m_pDijiCap == nullptr) return;
  const CArray<int, int>& list = seismic ? DiliangSeismicBearingCombs(run.combs) : run.combs.StandNonSeismicCombs;
  if (list.GetSize() == 0) return;
  const DiliangPressureEnvelope e = b.GetPressureEnvelope(run.model, list.GetData(), static_cast<int>(list.GetSize()));
  const double pmax = e.max, pmean = e.mean;
  const int cmax = e.maxComb, cmean = e.meanComb;
  const double r = b.m_dAreaRatio > 1e-9 ? b.m_dAreaRatio : 1.0;
  const double f = seismic ? b.m_pDijiCap->faE : b.m_pDijiCap->fa;
  CString s, line;
  s = CString(L"Pk,avg=") + w.Num(pmean);
  line.Format(L"(%d)\\PPk,max=", cmean + 1);
  s += line + w.Num(pmax);
  line.Format(L"(%d)\\P", cmax + 1);
  s += line + (seismic ? L"faE=" : L"fa=") + w.Num(f);
  line.Format(L"\\PA'/A=%.0f%%", b.m_dAreaRatio * 100);
  s += line;
  // Pressures are divided by the area ratio for the check but printed undivided. A mean of 150
  // with r = 0.8 counts as 187.5 and fails against f = 180, although the label reads 150.
  w.Value(f < pmean / r || pmax / r > 1.2 * f);
  w.MText(s, 49, w.Th() * 0.4, b.GetTextAngle());
}

// Rebar labels of kinds 802 (areas, cm²) and 803 (ratios, %): stirrups and top values at alignment 17, bottom
// values at 49; a half-turned text swaps each row's ends.
void DrawDiliangRebar(const CBaseModel& model, const DiliangDraw& w, bool ratios) {
  const CDiliang& b = w.b;
  if (b.IsSmallSect(model) != 0) return;
  const CDiliangDef& def = b.GetDef(model);
  const bool flanged = def.m_nB + 0.001 <= def.m_nBf;
  // Only a flanged section can be reported by part; web and flange bottom steel then get a row
  // each instead of one common bottom row.
  const bool byPart = flanged && CalParaOf(model).IsTBeamRebarByPart() != 0;
  const DiliangZoneSteel z = ratios ? (byPart ? b.GetZoneRatiosWithMin(model) : b.GetZoneRatios(model))
                                    : (byPart ? b.GetZoneSteelWithMin(model) : b.GetZoneSteel(model));
  const float endV = z.endStirrup, midV = z.midStirrup, flange = z.flange;
  const float* const top = z.top;
  // A row of zeros for the pointers that do not apply in the current mode, so none of them is
  // null. It has to stay in scope as long as they are used.
  const float none[3] = {};
  const float* const bottom = byPart ? none : z.bottom;
  const float* const web = byPart ? z.bottom : none;
  const float* const fl = byPart ? z.flangeBottom : none;
  const double scale = ratios ? 100.0 : 0.01;
  const double barOffset = ratios ? w.d.roundOffset[2] : w.d.roundOffset[0];
  const double stirrupOffset = ratios ? w.d.roundOffset[2] : w.d.roundOffset[1];
  const int barDigits = ratios ? w.d.ratioDigits : w.d.mainBarDigits;
  const int stirrupDigits = ratios ? w.d.ratioDigits : w.d.stirrupDigits;
  // Scaling comes first and the rounding offset second, so the offset is in printed units: 1256
  // mm² becomes 12.56 cm² before the offset is added.
  auto bar = [&](double v) { return w.Num(v * scale + barOffset, barDigits); };
  auto stirrup = [&](double v) { return w.Num(v * scale + stirrupOffset, stirrupDigits); };
  double angle = b.m_bArc != 0 ? b.GetTextAngle() : (b.m_line.Length() > 1e-9 ? b.m_line.Direction1() : 0.0);
  if (b.m_bArc != 0) {
    // GetTextAngle is already upright; the swap follows the raw tangent.
    const gePoint2d mid = b.m_arc.PointAt(0.5), c = b.m_arc.Center();
    angle = std::atan2(mid.y - c.y, mid.x - c.x) + (b.m_arc.IsClockwise() ? -std::numbers::pi / 2 : std::numbers::pi / 2);
  }
  // This call also changes angle to its upright value, which both texts below use. The flag it
  // returns must be taken from the raw direction, or the row ends would not be swapped.
  const bool turned = AngleTo14_EX(angle) != 0;
  // For v = {1200, 300, 900} as areas with no offset, the row reads 12, 3, 9, or 9, 3, 12 when
  // turned. The stirrup pair is end and middle rather than start and end, so it is not swapped.
  auto row = [&](const float v[3]) {
    const int l = turned ? 2 : 0, r = turned ? 0 : 2;
    return bar(v[l]) + L"-" + bar(v[1]) + L"-" + bar(v[r]);
  };
  // Ratios go on the result layer whatever their size. For areas, an over-reinforced beam moves
  // both texts to the failure layer, and other beams use the number layer.
  if (ratios) {
    w.Value(false);
  } else if (b.IsOverReinforced() != 0) {
    w.Value(true);
  } else {
    w.Number();
  }
  const CString first = CString(L"G") + stirrup(endV) + L"-" + stirrup(midV) + L"\\P" + row(top);
  w.MText(first, 17, w.Th() * 0.4, angle);
  CString second;
  if (byPart) second = CString(L"FB:") + row(web) + L"\\PYY:" + row(fl);
  else second = row(bottom);
  // The bracketed flange steel is added only for a flanged beam with a negative m_nGroup, the same
  // sign test that lets soil weight be printed for kinds 223 and 224.
  if (flanged && b.m_nGroup < 0) second += CString(L"\\P[") + bar(flange) + L"]";
  w.MText(second, 49, w.Th() * 0.4, angle);
}

}  // namespace

void CDiliang::DrawResult(CZiziRedave* drawer) const {
  if (drawer == nullptr || drawer->run == nullptr) return;
  CZiziRedave& d = *drawer;
  const DiliangDraw w{*this, d};
  const CBasePrinter& s = *d.printer;
  // Drops const for the calls that build or discard combination results and for the settlement
  // calculation, which are made on this very beam.
  CDiliang& self = const_cast<CDiliang&>(*this);
  if (s.bDiliang != 0) DrawDiliangAxis(w);
  if (s.bDiliangNum != 0) {
    w.Number();
    CString id;
    id.Format(L"DL-%d", m_nIndex + 1);
    w.Text(id, 17, w.Th() * 0.4, GetTextAngle());
  }
  switch (s.nDrawKind) {
    case 101:
      w.Info();
      w.MText(DiliangInfoText(*drawer->run, *this, s.nDiliangLabels), 49, w.Th() * 0.5, GetTextAngle());
      break;
    case 223:
    case 224: {
      if (m_nGroup >= 0) break;
      w.Number();
      CString v;
      v.Format(L"%.1f", GetSoilG(drawer->run->model));
      const std::uint64_t id = w.Text(v, 49, w.Th() * 0.4, GetTextAngle());
      // A failed text has id 0 and cannot carry data. Otherwise the beam's index and type name are
      // stored with it, so that the text can be traced back to the beam.
      if (id != 0) {
        huxXDataArray xd;
        xd.Add(huxXData(m_nIndex, huxXData::kInt));
        xd.Add(huxXData(L"qz_Diliang", huxXData::kText));
        GraphicFunc::SetXDatasetAt(id, L"qz_SoilG", xd);
      }
      break;
    }
    // Unlike soil weight, the self weight is printed whatever m_nGroup is, and its text gets no
    // tag.
    case 227: {
      w.Number();
      CString v;
      v.Format(L"%.1f", GetMeanSelfWeight(drawer->run->model, drawer->run->fsb));
      w.Text(v, 49, w.Th() * 0.4, GetTextAngle());
      break;
    }
    case 301: {
      if (d.nCurResult < 0 || (d.nCurResultKind != 0 && d.nCurResultKind != 1)) break;
      // Only kind 1 results are made on demand, and the same condition guards their removal below,
      // so the two calls must stay paired.
      if (d.nCurResultKind == 1) self.MakeCombResult(drawer->run->model, d.nCurResult);
      const CDiliangResult* r = GetResult(drawer->run->model, d.nCurResult, d.nCurResultKind);
      // Both edge pressures are copied before DeleteCombResult runs. After that call r serves only
      // for the null test and must not be dereferenced.
      double e1 = r != nullptr ? r->m_dEdgeP1 : 0.0, e2 = r != nullptr ? r->m_dEdgeP2 : 0.0;
      if (d.nCurResultKind == 1) self.DeleteCombResult(d.nCurResult);
      if (r == nullptr) break;
      // Tiny remainders are set to zero so that the label does not show a signed zero. If both
      // values are negligible, nothing is drawn at all.
      if (std::fabs(e1) < 1e-10) e1 = 0.0;
      if (std::fabs(e2) < 1e-10) e2 = 0.0;
      if (std::fabs(e1) < 1e-6 && std::fabs(e2) < 1e-6) break;
      w.Value();
      w.MText(CString(L"(") + w.Num(std::max(e1, e2)) + L"," + w.Num(std::min(e1, e2)) + L")", 49, w.Th() * 0.4,
              GetTextAngle());
      break;
    }
    case 304:
    case 305:
      DrawDiliangBearing(*drawer->run, w, s.nDrawKind == 305);
      break;
    case 306: {
      const CArray<int, int>& list = drawer->run->combs.StandCombs;
      if (IsSoilChecked(drawer->run->model) == 0 || list.GetSize() == 0) break;
      const DiliangPressureEnvelope e =
          self.GetPressureEnvelope(drawer->run->model, list.GetData(), static_cast<int>(list.GetSize()));
      const double pmin = e.min;
      const int cmin = e.minComb;
      CString tail;
      tail.Format(L"(%d)", cmin + 1);
      // A negative minimum means the base would be in tension somewhere, so the label goes to the
      // failure layer.
      w.Value(pmin < 0.0);
      w.MText(CString(L"Pk,min=") + w.Num(pmin) + tail, 49, w.Th() * 0.4, GetTextAngle());
      break;
    }
    case 315:
    case 316: {
      // A targetCombKind other than 1 or 2 leaves the list null, and the label is then skipped.
      const CArray<int, int>* list = d.targetCombKind == 1   ? &drawer->run->combs.BasicCombs
                                     : d.targetCombKind == 2 ? &drawer->run->combs.StandCombs
                                                             : nullptr;
      if (list == nullptr || list->GetSize() == 0) break;
      const DiliangPressureEnvelope e =
          self.GetPressureEnvelope(drawer->run->model, list->GetData(), static_cast<int>(list->GetSize()));
      const double pmax = e.max, pmin = e.min;
      const int cmax = e.maxComb, cmin = e.minComb;
      const double v = s.nDrawKind == 315 ? pmax : pmin;
      const int c = s.nDrawKind == 315 ? cmax : cmin;
      // The offset pushes the value away from zero on either side: with 0.5, 12.3 becomes 12.8 and
      // -12.3 becomes -12.8. Adding it with one sign would shrink negative values.
      const double shown = v < 0.0 ? v - d.dValueOffset : v + d.dValueOffset;
      CString tail;
      tail.Format(L"\\P(%d)", c + 1);
      w.Value();
      w.MText(w.Num(shown) + tail, 49, w.Th() * 0.2, 0.0);
      break;
    }
    case 501:
    case 502:
      DrawDiliangElementValues(*this, drawer);
      break;
    case 503: {
      DiliangSettleRecord rec;
      self.CalcuSettle(*drawer->run, rec, nullptr);
      w.Value();
      // Built by hand because this label sets no rotation, whereas DiliangDraw::MText passes one
      // on. It also uses the full text height.
      huxMText m;
      m.SetTextString((CString(L"S=") + w.Num(rec.s + d.dValueOffset)).GetString());
      m.SetPosition(m_pt.x, m_pt.y);
      m.SetAlignMode(49);
      m.SetHeight(w.Th());
      m.SetTextStyle(w.Style());
      m.SetLineSpaceFactor(0.7);
      GraphicFunc::AddMText(m);
      break;
    }
    case 612: {
      float ratio = 0.0f;
      int comb = -1;
      GetMinCheckRatio(ratio, comb);
      // A combination still at -1 means no check ratio was found, so there is nothing to label.
      if (comb == -1) break;
      CString text;
      text.Format(L"%.2f(%d)", static_cast<double>(ratio), comb + 1);
      // The limit matches the two printed decimals: 0.995 and above shows as 1.00 and passes,
      // while 0.994 shows as 0.99 and is marked as failed.
      w.Value(ratio < 0.995f);
      w.MText(text, 49, w.Th() * 0.4, GetTextAngle());
      break;
    }
    case 802:
    case 803:
      DrawDiliangRebar(drawer->run->model, w, s.nDrawKind == 803);
      break;
    case 1006:
    case 1008: {
      // Both strip drawings need the beam's slab, so an index out of range or an empty entry ends
      // the case before any outline is made.
      const CDiliangSlab* slab = m_nSlab >= 0 && m_nSlab < drawer->run->model.m_aDiliangSlab.GetSize()
                                     ? drawer->run->model.m_aDiliangSlab[m_nSlab]
                                     : nullptr;
      if (slab == nullptr) break;
      const CZivLine* grid = ngrid >= 0 && ngrid < drawer->run->model.m_aZivLine.GetSize() ? drawer->run->model.m_aZivLine[ngrid] : nullptr;
      gePolyCurve outline;
      if (s.nDrawKind == 1006) {
        GetOutlineCurve(outline, slab->dThick, 0.0);
        UseResultLayer(d.layer->slabStripLayer, L"板带");
        GraphicFunc::AddPolyCurve2d(outline, nullptr, 1.0);
        break;
      }
      const CCalPara& p = drawer->run->para;
      if (p.nSupportLenMode != 0) {
        // In this mode the outline comes from the grid line, so without one, or when it yields no
        // outline, nothing is drawn. The other mode works from the beam alone with a fixed length,
        // scaled by 1000: 0.5 becomes 500.
        if (grid == nullptr || grid->GetStripOutline(drawer->run->model, outline, p.dSupportSpanRatio, 50.0) == 0) break;
      } else {
        GetOutlineCurve(outline, p.dSupportLen * 1000.0, 50.0);
      }
      // The mark needs the grid line's axis, so in the fixed length mode a beam without a grid
      // line computes its outline but draws no mark.
      if (grid != nullptr) d.DrawMemberAxisMark(outline, *grid);
      break;
    }
    default:
      break;
  }
}

// Entry point for callers outside the class; a null drawer is accepted, because DrawResult tests
// it first.
void DrawDiliangMember(const CDiliang& beam, CZiziRedave* drawer) { beam.DrawResult(drawer); }
