// Strip footings on the result drawing: axis or outline, number, and the value of the draw kind.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "drawing/MemberOutline.h"
#include "common/ComFunc.h"
#include "common/CommonGeom.h"
#include "drawing/CZiziRedave.h"
#include "drawing/LocalCoordSystem.h"
#include "fea/CFeaPlate.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxText.h"
#include "graphics/huxXData.h"
#include "model/CCalPara.h"
#include "model/CurCalPara.h"
#include "model/ModelParams.h"
#include "model/CDijiCap.h"
#include "members/pile/CPile.h"
#include "members/tiaoji/CTiaoji.h"
#include "members/tiaoji/TiaojiDesign.h"
#include "members/tiaoji/TiaojiSteps.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/DrawLayers.h"
#include "model/PlanQueries.h"
#include "model/RebarGradeNames.h"
#include "members/pile/CSoilModel.h"
#include "stages/CurrentRun.h"

// Places strip footings in plan and draws them with the value of the current draw kind.
// CalcuTiaojiPos derives the axis, arc, label point and, for a footing under two grid lines, the
// outline; the label and drawing functions read those members, so it has to run before them. Draw
// puts down the outline and number when their switches are on, then branches on the draw kind.
// Values over combinations come from one shared envelope template, and StripDraw carries the layer
// and text settings to the helpers. Both end nodes must exist, or an exception is thrown.
void CTiaoji::CalcuTiaojiPos(const CBaseModel& m) {
  if (m_nBg < 0 || m_nBg >= m.m_aZivNode.GetSize() || m_nEd < 0 || m_nEd >= m.m_aZivNode.GetSize())
    AfxThrowInvalidArgException();
  m_bLine = 1;
  const gePoint2d a = m.m_aZivNode[m_nBg]->GetPos().To2d(), b = m.m_aZivNode[m_nEd]->GetPos().To2d();
  // Unlike the end nodes, the grid line is optional: an index out of range gives null, and the
  // footing is then a straight line between its nodes.
  const CZivLine* line = ngrid >= 0 && ngrid < m.m_aZivLine.GetSize() ? m.m_aZivLine[ngrid] : nullptr;
  const double e = GetEc2ZivLine(m);
  m_line = geLine2d(a, b);
  if (line != nullptr && line->IsArcGrid()) {
    const geArc2d& arc = line->GetArc2d();
    // The flag is 1 when the footing itself runs clockwise from its first node to its second. A
    // clockwise grid line followed in its own direction gives 1, followed backwards 0; a
    // counter-clockwise one gives 0 and 1.
    m_arc.SetC2P(arc.Center(), a, b, arc.IsClockwise() == (line->GetBgZivNode() == m_nBg) ? 1 : 0);
    // The arc takes the eccentricity with the opposite sign to the straight line further down.
    m_arc.OffsetBy(-e);
    m_bArc = 1;
    // The line becomes the chord of the shifted arc, so the label angle and length tests work for
    // arcs too. This must follow the offset. Arc footings return here and ignore any extra grid
    // line.
    m_line = geLine2d(m_arc.StartPoint(), m_arc.EndPoint());
    m_pt = m_arc.PointAt(0.5);
    return;
  }
  m_bArc = 0;
  if (std::fabs(e) > 1e-9) m_line.OffsetBy(e);
  m_pt = m_line.MidPoint();
  // Exactly one extra grid line makes a footing under two parallel lines; with none or several the
  // single axis stands.
  if (m_aExtraGrid.GetSize() != 1) return;
  const int g2 = m_aExtraGrid[0];
  if (g2 < 0 || g2 >= m.m_aZivLine.GetSize()) AfxThrowInvalidArgException();
  const CZivLine& second = *m.m_aZivLine[g2];
  gePoint2d s2 = m.m_aZivNode.GetAt(second.GetBgZivNode())->GetPos().To2d();
  gePoint2d e2 = m.m_aZivNode.GetAt(second.GetEdZivNode())->GetPos().To2d();
  // A negative dot product means the second line runs against the first. Its ends are swapped so
  // that the four corners go round the outline without crossing. With (0,0)-(10,0) and
  // (10,4)-(0,4) the product is -100, and the corners become (0,0), (10,0), (10,4), (0,4).
  if ((b.x - a.x) * (e2.x - s2.x) + (b.y - a.y) * (e2.y - s2.y) < 0) std::swap(s2, e2);
  const double xy[8] = {a.x, a.y, b.x, b.y, e2.x, e2.y, s2.x, s2.y};
  SetOutline(xy, 4);
  // The axis is replaced by the line midway between the two grid lines, (0,2)-(10,2) in that
  // example, and the label point by the mean of the corners, (5,2). Both start from the node
  // positions, so the eccentricity shift made above has no effect here.
  m_line = geLine2d(gePoint2d((s2.x + a.x) / 2, (s2.y + a.y) / 2), gePoint2d((e2.x + b.x) / 2, (e2.y + b.y) / 2));
  m_pt = gePoint2d((a.x + b.x + e2.x + s2.x) / 4, (a.y + b.y + e2.y + s2.y) / 4);
}

namespace {

// Largest (or, with smallest, smallest) value over the listed combinations, starting from the first listed.
template <class Get>
int StripEnvelope(const CTiaoji& t, const int* list, int n, double& value, int& comb, bool smallest, Get get) {
  if (n <= 0 || list == nullptr) return 0;
  // The first listed combination must have a result, since it seeds the envelope. Without it the
  // function returns 0 and leaves value and comb as the caller set them; later combinations
  // without a result are merely skipped.
  const CTiaojiResult* first = t.GetResult(list[0], 1);
  if (first == nullptr) return 0;
  value = get(*first);
  comb = list[0];
  for (int i = 0; i < n; ++i) {
    const CTiaojiResult* r = t.GetResult(list[i], 1);
    if (r == nullptr) continue;
    const double v = get(*r);
    // The comparison is strict, so on a tie the earlier combination stays: 120, 150, 150 reports
    // the second entry.
    if (smallest ? v < value : v > value) {
      value = v;
      comb = list[i];
    }
  }
  return 1;
}

}  // namespace

int CTiaoji::GetMaxPkAvg(const int* list, int n, double& value, int& comb) const {
  return StripEnvelope(*this, list, n, value, comb, false, [](const CTiaojiResult& r) { return double(r.m_fPkAvg); });
}
int CTiaoji::GetMaxPkMax(const int* list, int n, double& value, int& comb) const {
  return StripEnvelope(*this, list, n, value, comb, false, [](const CTiaojiResult& r) { return double(r.m_fPkMax); });
}
// Compares magnitudes, so -180 governs over 150 and is returned as 180. The sign is lost here,
// whereas the single-result shear in Draw keeps it.
int CTiaoji::GetMaxShear(const int* list, int n, double& value, int& comb) const {
  return StripEnvelope(*this, list, n, value, comb, false,
                       [](const CTiaojiResult& r) { return std::fabs(double(r.m_fV)); });
}
// Unlike the maxima, a failed call sets comb to -1, which lets the caller recognise it by either
// output; value is left unchanged.
int CTiaoji::GetMinShearRatio(const int* list, int n, double& value, int& comb) const {
  if (n <= 0 || list == nullptr || GetResult(list[0], 1) == nullptr) {
    comb = -1;
    return 0;
  }
  return StripEnvelope(*this, list, n, value, comb, true,
                       [](const CTiaojiResult& r) { return double(r.m_fShearRatio); });
}

void CTiaoji::GetFsbCasePressure(int type, double& p1, double& p2) const {
  p1 = p2 = 0.0;
  // Translates a load type to a slot of the waterproof-slab results; type 110, for instance, reads
  // slot 1. Unlisted types and empty slots leave both pressures at 0, so callers can add them
  // without a test.
  const int j = type == 101 || type == 109 ? 0 : type == 102 || type == 110 ? 1 : type == 111 ? 2 : type == 112 ? 3
                : type == 108 ? 4 : -1;
  if (j < 0 || j >= m_aFsbResult.GetSize() || m_aFsbResult[j] == nullptr) return;
  p1 = m_aFsbResult[j]->m_fPk1;
  p2 = m_aFsbResult[j]->m_fPk2;
}

gePoint2d CTiaoji::GetLabelPoint(const CBaseModel& model, bool number) const {
  // Only a straight footing under two grid lines needs a shifted label; all others use the point
  // stored by CalcuTiaojiPos.
  if (m_aExtraGrid.GetSize() != 1 || m_bArc != 0 || m_poly.NumVerts() < 4) return m_pt;
  const CTiaojiDef& d = *GetDefPtr(model);
  // Half the distance between the middles of the two webs, measured from the axis midway between
  // them. With bw1 = bw2 = 400 and wSpace = 1600 this is (200 + 1600 + 200) / 2 = 1000.
  double h = (d.bw1 / 2.0 + d.wSpace + d.bw2 / 2.0) / 2.0;
  // The offset runs along the left normal of the axis, so its sign is reversed for a line that is
  // not positive. The number and the value then take opposite sides and do not cover each other.
  if (!IsLinePositive(m_line, 1.0)) h = -h;
  if (!number) h = -h;
  const gePoint2d p = m_line.PointAt(0.5);
  const double len = m_line.Length();
  if (len < 1e-9) return p;
  const double nx = -(m_line.Point2().y - m_line.Point1().y) / len, ny = (m_line.Point2().x - m_line.Point1().x) / len;
  return gePoint2d(p.x + nx * h, p.y + ny * h);
}

double CTiaoji::GetLabelAngle() const {
  // An axis without length has no direction, so 0 is used for the label.
  double a = m_line.Length() > 1e-9 ? m_line.Direction1() : 0.0;
  AngleTo14(a);
  return a;
}

namespace {

// Holds references only and must not outlive the footing and the drawer it was made from.
struct StripDraw {
  const CTiaoji& t;
  CZiziRedave& d;

  void Layer(std::uint64_t id, const wchar_t* name) const { UseResultLayer(id, name); }
  std::uint64_t Style() const { return d.layer->textStyle; }
  // Builds the printf format from the number of decimals first, then applies it to the value.
  CString Num(double v, int decimals) const {
    CString format, out;
    ComFunc::GetFormatBuf(format, decimals);
    out.Format(format.GetString(), v);
    return out;
  }
  std::uint64_t Text(const CString& s, const gePoint2d& p, int align, double height, double angle) const {
    std::uint64_t id = 0;
    if (GraphicFunc::AddText(s.GetString(), p.x, p.y, &id, align, Style(), height, angle) != 0) return 0;
    return id;
  }
  void MText(const CString& s, const gePoint2d& p, int align, double height, double angle) const {
    huxMText m;
    m.SetTextString(s.GetString());
    m.SetPosition(p.x, p.y);
    m.SetAlignMode(align);
    m.SetHeight(height);
    m.SetRotation(angle);
    m.SetTextStyle(Style());
    m.SetLineSpaceFactor(0.7);
    GraphicFunc::AddMText(m);
  }
  // Sets the layer before adding the text, and uses the label position reserved for values, not
  // the one for the footing number.
  void Value(const CString& s, bool fail = false) const {
    Layer(fail ? d.layer->failLayer : d.layer->resultLayer, fail ? L"不符合要求的计算结果" : L"计算结果1");
    Text(s, t.GetLabelPoint(d.run->model, false), 49, d.textSize * 0.7, t.GetLabelAngle());
  }
};

double StripSoilCoverValue(const CBaseModel& model, const CTiaoji& t) {
  return model.SoilCoverWeight(t.m_nSoilGDef, t.m_dSoilG);
}

// Clears rounding residue, which would otherwise print as a negative zero such as "-0.0".
double Small0(double v) { return std::fabs(v) < 1e-6 ? 0.0 : v; }

void DrawStripOutline(const CTiaoji& t, CZiziRedave& d) {
  UseResultLayer(d.layer->stripLayer, L"条基");
  std::uint64_t id = 0;
  int rc = -1;
  // A footing under two grid lines is drawn as its closed outline; single and arc footings are
  // drawn by their axis.
  if (t.m_aExtraGrid.GetSize() == 1 && t.m_bArc == 0 && t.m_poly.NumVerts() >= 3) {
    const int n = t.m_poly.NumVerts();
    // The buffers hold eight points, and both the loop and the count passed on are limited to
    // that. CalcuTiaojiPos sets four.
    double x[8], y[8];
    for (int i = 0; i < n && i < 8; ++i) {
      x[i] = t.m_poly[i].x;
      y[i] = t.m_poly[i].y;
    }
    rc = GraphicFunc::AddPolyCurve2d(std::min(n, 8), x, y, &id, 1);
    if (rc == 0) {
      huxXDataArray xd;
      xd.Add(huxXData(t.m_nIndex, huxXData::kInt));
      GraphicFunc::SetXDatasetAt(id, L"qz_Tiaoji", xd);
    }
  } else {
    DrawTaggedAxis(t, L"qz_Tiaoji");
  }
  if (!d.ShowsLocalSystem(6)) return;
  if (t.m_bArc == 0) {
    const double len = t.m_line.Length();
    if (len < 1e-9) return;
    const double dx = (t.m_line.Point2().x - t.m_line.Point1().x) / len, dy = (t.m_line.Point2().y - t.m_line.Point1().y) / len;
    // The first axis points to the right of the line and the second along it, a right-handed pair:
    // a line towards +x gives (0,-1) and (1,0).
    DrawLocalCoordSystem(&d, t.m_line.MidPoint(), geVector2d(dy, -dx), geVector2d(dx, dy), 200.0);
  } else {
    const gePoint2d mid = t.m_arc.PointAt(0.5);
    const double al = std::atan2(mid.y - t.m_arc.Center().y, mid.x - t.m_arc.Center().x);
    // On an arc the first axis points outward from the centre and the second is the
    // counter-clockwise tangent, whichever way the footing itself runs.
    DrawLocalCoordSystem(&d, mid, geVector2d(std::cos(al), std::sin(al)), geVector2d(-std::sin(al), std::cos(al)), 200.0);
  }
}

// Each bit of the mask switches one group of rows, and each row ends with a break, so the order in
// the text is that of the tests below.
CString StripInfoText(const RunContext& run, const CTiaoji& t, int bits) {
  const CTiaojiDef& def = *t.GetDefPtr(run.model);
  const CCalPara* p = run.model.m_pCalPara;
  CString s, line;
  const auto add = [&](const CString& l) { s += l + L"\\P"; };
  if (bits & 2) {
    line.Format(L"TJ-%d", t.m_nIndex + 1);
    add(line);
  }
  // A kind outside 0 to 7 still adds an empty row, which keeps the names array from being read out
  // of range.
  if (bits & 4) add(def.m_nKind >= 0 && def.m_nKind <= 7 ? CString(GetTiaojiZuofa(def.m_nKind)) : CString());
  if (bits & 8) {
    line.Format(L"宽%d/高%dmm", def.b, def.h);
    add(line);
  }
  if (bits & 0x10) {
    line.Format(L"底标高%.3fm", t.m_dBotElevat);
    add(line);
  }
  if (bits & 0x20) {
    line.Format(L"地基承载力%.0fkPa", t.m_pDijiCap->fa);
    add(line);
    // The factor is shown only when there are seismic combinations to use it, and the test on fa
    // avoids a division by zero. fa = 180 with faE = 234 prints 1.30.
    if (t.m_pDijiCap->fa > 0 && (run.combs.StandSeismicCombs.GetSize() > 0 || run.combs.BasicSeismicCombs.GetSize() > 0)) {
      line.Format(L"(抗震调整系数%.2f)", t.m_pDijiCap->faE / t.m_pDijiCap->fa);
      add(line);
    }
    // The area ratio is the share of the base left after overlaps, so 0.92 prints as 8 %.
    line.Format(L"底面积重叠%.0f%%", (1 - t.m_dAreaRatio) * 100);
    add(line);
  }
  if ((bits & 0x40) && p != nullptr) {
    const CString c(ConcreteGradeText(run.model, CCalPara::kTJ).c_str());
    CString main, stirrup;
    switch (def.m_nKind) {
      case 0: add(L"灰土"); break;
      case 1:
        line.Format(L"混凝土%s", c.GetString());
        add(line);
        break;
      case 2:
      case 3:
        GetRebarGradeName(p->nSteelLevel[CCalPara::kTJ], main);
        GetRebarGradeName(p->nGJLevel[CCalPara::kTJ], stirrup);
        line.Format(L"混凝土%s，纵筋%s，箍筋%s", c.GetString(), main.GetString(), stirrup.GetString());
        add(line);
        break;
      case 4: add(L"毛石、片石"); break;
      case 5: add(L"砖"); break;
      case 6: add(L"钢混毛石"); break;
      default: break;
    }
  }
  return s;
}

// ACI 318M-14: the row of the largest ratio of pk,max / (A'/A) to its own allowable pressure (TiaojiAciBearingRows).
void DrawStripBearingUS(const RunContext& run, const StripDraw& w, bool seismic) {
  const CTiaoji& t = w.t;
  // A ratio of practically zero counts as 1, so pressures are then not raised and nothing is
  // divided by zero.
  const double r = t.m_dAreaRatio > 1e-9 ? t.m_dAreaRatio : 1.0;
  const CLoadCombArray& all = run.model.m_aLoadComb;
  const TiaojiAciBearingRow* gov = nullptr;
  double worst = -1.0;
  const std::vector<TiaojiAciBearingRow> rows = TiaojiAciBearingRows(run.model, run.combs, t);
  for (const TiaojiAciBearingRow& row : rows) {
    const CLoadComb* c = row.comb < all.GetSize() ? all[row.comb] : nullptr;
    // A row whose combination index lies beyond the load combinations has no combination object
    // and is treated as non-seismic.
    if ((c != nullptr && c->IsHasQuake() != 0) != seismic) continue;
    // Each row is measured against its own allowable pressure, so the largest pressure need not
    // govern: 200 against 250 gives 0.8, while 180 against 200 gives 0.9 and wins. A row without
    // capacity gets a huge ratio and therefore governs.
    const double ratio = row.cap > 1e-9 ? row.max / r / row.cap : 1e30;
    if (gov == nullptr || ratio > worst) gov = &row, worst = ratio;
  }
  if (gov == nullptr) return;
  const CLoadComb* c = gov->comb < all.GetSize() ? all[gov->comb] : nullptr;
  const bool raised = c != nullptr && c->IsSingleLateral() != 0;
  CString s;
  // The pressure is printed as calculated, before division by the area ratio; the ratio has its
  // own row so the reader can combine them.
  s.Format(raised ? L"Pk,max=%.0f(%d)\\P[ξa*fak=%.0f]\\PA'/A=%.0f%%" : L"Pk,max=%.0f(%d)\\Pfak=%.0f\\PA'/A=%.0f%%", gov->max,
           gov->comb + 1, gov->cap, t.m_dAreaRatio * 100);
  w.Layer(gov->ok ? w.d.layer->resultLayer : w.d.layer->failLayer, gov->ok ? L"计算结果1" : L"不符合要求的计算结果");
  w.MText(s, t.GetLabelPoint(w.d.run->model, false), 49, w.d.textSize * 0.7, t.GetLabelAngle());
}

void DrawStripBearing(const RunContext& run, const StripDraw& w, bool seismic) {
  if (TiaojiEdition(run.model) == 2) return DrawStripBearingUS(run, w, seismic);
  const CTiaoji& t = w.t;
  const CArray<int, int>& list = run.combs.StandNonSeismicCombs;
  double pavg = 0, pmax = 0;
  int cavg = -1, cmax = -1;
  if (seismic) {
    // The seismic rows as the book takes them (under Eurocode the basic seismic combinations with the weight).
    const std::vector<TiaojiBearingRow> rows = TiaojiSeismicBearingRows(run.model, run.combs, t);
    if (rows.empty()) return;
    for (const TiaojiBearingRow& r : rows) {
      // Average and maximum are enveloped separately and may come from different combinations,
      // which is why each keeps its own number. A negative index marks the first row, so that row
      // is taken whatever its value.
      if (cavg < 0 || r.avg > pavg) pavg = r.avg, cavg = r.comb;
      if (cmax < 0 || r.max > pmax) pmax = r.max, cmax = r.comb;
    }
  } else {
    if (list.GetSize() == 0) return;
    t.GetMaxPkAvg(list.GetData(), static_cast<int>(list.GetSize()), pavg, cavg);
    t.GetMaxPkMax(list.GetData(), static_cast<int>(list.GetSize()), pmax, cmax);
  }
  const double r = t.m_dAreaRatio > 1e-9 ? t.m_dAreaRatio : 1.0;
  const double f = seismic ? t.m_pDijiCap->faE : t.m_pDijiCap->fa;
  // Pressures are raised by the lost area before comparison: the average may reach f, the maximum
  // 1.2 f. With f = 180 and ratio 0.9, an average of 160 becomes 177.8 and passes, while a maximum
  // of 200 becomes 222.2, above 216, and fails. The text still prints the unraised values.
  const bool fail = f < pavg / r || pmax / r > 1.2 * f;
  CString s;
  s.Format(seismic ? L"Pk,avg=%.0f(%d)\\PPk,max=%.0f(%d)\\P[faE=%.0f]\\PA'/A=%.0f%%"
                   : L"Pk,avg=%.0f(%d)\\PPk,max=%.0f(%d)\\Pfa=%.0f\\PA'/A=%.0f%%",
           pavg, cavg + 1, pmax, cmax + 1, f, t.m_dAreaRatio * 100);
  w.Layer(fail ? w.d.layer->failLayer : w.d.layer->resultLayer, fail ? L"不符合要求的计算结果" : L"计算结果1");
  w.MText(s, t.GetLabelPoint(w.d.run->model, false), 49, w.d.textSize * 0.7, t.GetLabelAngle());
}

}  // namespace

void CTiaoji::Draw(CZiziRedave* drawer) const {
  if (drawer == nullptr || drawer->run == nullptr) return;
  CZiziRedave& d = *drawer;
  const StripDraw w{*this, d};
  const CBasePrinter& s = *d.printer;
  const double th = d.textSize;
  if (s.bTiaoji != 0) DrawStripOutline(*this, d);
  if (s.bTiaojiNum != 0) {
    w.Layer(d.layer->stripLabelLayer, L"条基标注");
    CString id;
    id.Format(L"TJ-%d", m_nIndex + 1);
    w.Text(id, GetLabelPoint(d.run->model, true), 17, th * 0.7, GetLabelAngle());
  }
  const int kind = s.nDrawKind;
  // There may be no result for the current selection; the cases that use this pointer test it
  // themselves.
  const CTiaojiResult* cur = GetResult(d.nCurResult, d.nCurResultKind);
  const CArray<int, int>& basic = drawer->run->combs.BasicCombs;
  const int nb = static_cast<int>(basic.GetSize());
  switch (kind) {
    case 101: {
      w.Layer(d.layer->result2Layer, L"计算结果2");
      w.MText(StripInfoText(*drawer->run, *this, s.nTiaojiLabels), m_pt, 49, th * 0.5, m_line.Length() > 1e-9 ? GetLabelAngle() : 0.0);
      break;
    }
    case 223:
    case 224:
    case 227: {
      w.Layer(d.layer->stripLabelLayer, L"条基标注");
      CString v;
      v.Format(L"%.1f", kind == 227 ? m_dSelfWeight : StripSoilCoverValue(drawer->run->model, *this));
      const std::uint64_t id = w.Text(v, GetLabelPoint(d.run->model, false), 49, th * 0.7, m_line.Length() > 1e-9 ? GetLabelAngle() : 0.0);
      // The soil cover text is tagged with the footing's index and type name, which ties it back
      // to its member. Self weight, kind 227, is not tagged.
      if (kind != 227 && id != 0) {
        huxXDataArray xd;
        xd.Add(huxXData(m_nIndex, huxXData::kInt));
        xd.Add(huxXData(L"qz_Tiaoji", huxXData::kText));
        GraphicFunc::SetXDatasetAt(id, L"qz_SoilG", xd);
      }
      break;
    }
    case 301: {
      if (cur == nullptr) break;
      double avg = Small0(cur->m_fPkAvg), max = Small0(cur->m_fPkMax), min = Small0(cur->m_fPkMin);
      // Waterproof-slab pressures exist per load case, so they are added only for a load case
      // result. The end pressures are summed first and the three values rebuilt: 120 + 30 and 100
      // + 10 give 150 and 110, hence average 130.
      if (d.nCurResultKind == 0 && m_aFsbResult.GetSize() > 0 && d.bExtraCaseValues != 0) {
        const CLoad* lc = drawer->run->model.m_aLoad.GetAt(d.nCurResult);
        double f1 = 0, f2 = 0;
        GetFsbCasePressure(lc != nullptr ? lc->nType : -1, f1, f2);
        const double o = Small0(cur->m_fPk1) + f1, t2 = Small0(cur->m_fPk2) + f2;
        avg = (o + t2) / 2;
        max = std::max(o, t2);
        min = std::min(o, t2);
      }
      const CString text = CString(L"Pk,avg=") + w.Num(avg + d.dValueOffset, d.nDecimals) + L"\\PPk,max=" +
                           w.Num(max + d.dValueOffset, d.nDecimals) + L"\\PPk,min=" + w.Num(min + d.dValueOffset, d.nDecimals);
      w.Layer(d.layer->resultLayer, L"计算结果1");
      w.MText(text, GetLabelPoint(d.run->model, false), 49, th * 0.7, GetLabelAngle());
      break;
    }
    case 304:
    case 305:
      DrawStripBearing(*drawer->run, w, kind == 305);
      break;
    case 401:
    case 405: {
      if (cur == nullptr) break;
      CString v;
      v.Format(L"%.0f", kind == 401 ? cur->m_fM : cur->m_fV);
      w.Value(v);
      break;
    }
    case 402:
    case 406: {
      if (nb == 0) break;
      double v = 0.0;
      int c = 0;
      if (kind == 402)
        StripEnvelope(*this, basic.GetData(), nb, v, c, false, [](const CTiaojiResult& r) { return double(r.m_fM); });
      else
        GetMaxShear(basic.GetData(), nb, v, c);
      CString text;
      text.Format(L"%.0f(%d)", v, c + 1);
      w.Value(text);
      break;
    }
    case 501:
    case 506:
      w.Value(w.Num((kind == 501 ? m_dSettle : m_dP0) + d.dValueOffset, d.nDecimals));
      break;
    case 503: {
      auto detail = std::make_unique<CSettleDetail>();
      // The settlement is calculated anew for this kind instead of reading m_dSettle. CalcuSettle
      // is not a const member, hence the cast in this const function; the detail record is dropped
      // when the case ends.
      const double sv = const_cast<CTiaoji*>(this)->CalcuSettle(*drawer->run, *detail, nullptr);
      w.Layer(d.layer->resultLayer, L"计算结果1");
      huxMText m;
      m.SetTextString((CString(L"S=") + w.Num(sv + d.dValueOffset, d.nDecimals)).GetString());
      m.SetPosition(m_pt.x, m_pt.y);
      m.SetAlignMode(48);
      m.SetHeight(th);
      m.SetTextStyle(w.Style());
      m.SetLineSpaceFactor(0.7);
      GraphicFunc::AddMText(m);
      break;
    }
    case 612: {
      if (nb == 0) break;
      double r = 50.0;
      int c = -1;
      if (GetMinShearRatio(basic.GetData(), nb, r, c) == 0 || c < 0) break;
      CString text;
      text.Format(L"%.2f(%d)", r, c + 1);
      // Same tolerance as the two printed decimals: a ratio of 0.996 reads 1.00 and passes.
      const bool fail = r < 0.995;
      w.Layer(fail ? d.layer->failLayer : d.layer->resultLayer, fail ? L"不符合要求的计算结果" : L"计算结果1");
      w.Text(text, m_pt, 48, th * 0.7, GetLabelAngle());
      break;
    }
    case 802:
    case 803: {
      const bool over = IsOverReinforced() != 0;
      w.Layer(over ? d.layer->failLayer : d.layer->stripLabelLayer, over ? L"不符合要求的计算结果" : L"条基标注");
      // Area is divided by 100 and the ratio turned into percent: 2513 prints as 25.13 and 0.0125
      // as 1.25, before the drawer's value offset is added.
      const double v = kind == 802 ? m_pSect->m_fAsAdopt * 0.01 : m_pSect->m_fRs * 100.0;
      w.Text(w.Num(v + d.dValueOffset, d.nDecimals), GetLabelPoint(d.run->model, false), 48, th * 0.7, GetLabelAngle());
      break;
    }
    default:
      break;
  }
}

/// Every strip footing of the current model on the result drawing.
void DrawAllTiaoji(CZiziRedave* drawer) {
  // The drawer itself must not be null here; a drawer without a run draws nothing.
  if (drawer->run == nullptr) return;
  for (const CTiaoji* t : drawer->run->model.m_aTiaoji)
    if (t != nullptr) t->Draw(drawer);
}
