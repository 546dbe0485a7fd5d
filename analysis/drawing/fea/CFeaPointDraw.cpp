// Node drawings of the result views: node numbers, node values by draw kind, raised 3-D value texts.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/ComFunc.h"
#include "drawing/CZiziRedave.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaPoint3D.h"
#include "fea/CFeaResults.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxText.h"
#include "model/CBaseModel.h"
#include "model/CResult.h"
#include "model/DrawLayers.h"

namespace {

// Draws the result texts and marks of plane and spatial nodes. Both Draw methods first add the
// node number if it is switched on, then branch on the printer's draw kind. A value passes through
// ReadSelected, which fills nine numbers from the selected load case or from a combination built
// just for the read; most branches then clip it, add the stage and slab part, and format it with
// ValueText. Each branch sets its layer before it adds entities.
constexpr double kClip = 99999.0;

// Clipping comes before the stage part is added, so a shown value can still pass the limit: 250000
// becomes 99999, and a part of 50 makes 100049.
double ClipPointDraw(double v) { return std::clamp(v, -kClip, kClip); }

// A drawer without layer settings gets one shared default object, so the callers need no null
// test.
const CBaseLayer& Layers(const CZiziRedave& d) {
  static const CBaseLayer none;
  return d.layer ? *d.layer : none;
}

void UseNodeLayer(const CZiziRedave& d) { UseResultLayer(Layers(d).nodeLayer, L"结点"); }
void UseResult1Layer(const CZiziRedave& d) { UseResultLayer(Layers(d).resultLayer, L"计算结果1"); }
// This layer also carries the support triangles and the factor marks, not just values that fail a
// check.
void UseFailLayer(const CZiziRedave& d) { UseResultLayer(Layers(d).failLayer, L"不符合要求的计算结果"); }

// Load-type code of the selected load case; -1 for a combination or past the list.
int SelectedCaseType(const CZiziRedave& d) {
  const CBaseModel* m = d.run != nullptr ? &d.run->model : nullptr;
  // The bounds are checked against the model's case list, not the node's own results. A null entry
  // in the list also ends as -1.
  if (d.nCurResultKind != 0 || m == nullptr || d.nCurResult < 0 || d.nCurResult >= m->m_aCaseResult.GetSize())
    return -1;
  const CResult* r = m->m_aCaseResult[d.nCurResult];
  return r != nullptr ? r->nType : -1;
}

// The drawer's offset is added here, so callers must pass the value without it.
CString ValueText(const CZiziRedave& d, double v) {
  CString format, text;
  ComFunc::GetFormatBuf(format, d.nDecimals);
  text.Format(format, v + d.dValueOffset);
  return text;
}

void AddValueText(const CZiziRedave& d, const gePoint3d& at, const CString& text, std::uint64_t style, double angle) {
  GraphicFunc::AddText(text, at.x, at.y, nullptr, 48, style, 0.2 * d.textSize, angle);
}

// Multi-line text is needed where a string contains \P breaks, as in the three-component spatial
// view.
void AddValueMText(const CZiziRedave& d, const gePoint3d& at, const CString& text) {
  huxMText t;
  t.SetTextString(text);
  t.SetPosition(at.x, at.y);
  t.SetAlignMode(16);
  t.SetTextStyle(Layers(d).textStyle);
  t.SetHeight(0.2 * d.textSize);
  t.SetLineSpaceFactor(0.7);
  GraphicFunc::AddMText(t);
}

// The selected result of a node read with its combination built for the read and freed after.
template <class Node, class Build>
bool ReadSelected(Node& node, const CZiziRedave& d, Build build, double values[9]) {
  const bool comb = d.nCurResultKind == 1;
  if (comb) {
    // The index is checked before anything is built, so this early return leaves nothing to free.
    if (d.run == nullptr || d.nCurResult < 0 || d.nCurResult >= d.run->model.m_aLoadComb.GetSize())
      return false;
    build(node, d.RunModels(), d.nCurResult);
  }
  const CFeaPointResult* r = d.nCurResultKind == 0 || comb ? node.GetResult(d.RunModels(), d.nCurResult, d.nCurResultKind) : nullptr;
  // The numbers are copied out before the combination result is deleted, because r points to the
  // result held for the node. If there is no result, values stays untouched, and callers that
  // ignore the return value show the zeros they set beforehand.
  if (r != nullptr) std::copy(r->dValue, r->dValue + 9, values);
  if (comb) node.DeleteCombResult(d.nCurResult);
  return r != nullptr;
}

// Only load-case indices are tested here; a combination passes and is checked against the model's
// list in ReadSelected.
bool CaseIndexValid(const CZiziRedave& d, INT_PTR caseCount) {
  return d.nCurResultKind != 0 || (d.nCurResult >= 0 && d.nCurResult < caseCount);
}

void PlainComb(CFeaPoint& n, const FeaModels& models, int i) { n.MakeCombResult(models, i); }
void SplitComb(CFeaPoint& n, const FeaModels& models, int i) { n.MakeCombResultEx(models, i, 0); }

// The stage and slab part of a load-case value: added, or alone under the drawer's switch.
double WithStagePart(const CZiziRedave& d, double value, double part) {
  if (d.nCurResultKind != 0) return value;
  // With a value of 12 and a part of 3 this gives 15, or 3 when the drawer shows the extra part
  // alone. Combination values are returned unchanged above.
  return d.bExtraValuesAlone != 0 ? part : value + part;
}

void DrawFactorMark(const CZiziRedave& d, const gePoint3d& at, double factor) {
  UseFailLayer(d);
  // The circle has a fixed radius in drawing units, while the text height follows the drawer's
  // text size.
  GraphicFunc::AddCircle2d(at.x, at.y, 50.0);
  CString text;
  text.Format(L"%.2f", factor);
  GraphicFunc::AddText(text, at.x, at.y, nullptr, 16, 0, 0.2 * d.textSize, 0.0);
}

void DrawStiffness(const CZiziRedave& d, const gePoint3d& at, double kv) {
  UseNodeLayer(d);
  CString text;
  text.Format(L"%.0f", kv);
  GraphicFunc::AddText(text, at.x, at.y, nullptr, 48, 0, 0.2 * d.textSize, 0.0);
}

// Support mark: a solid triangle under the node and the vertical spring force of the selected result.
template <class Node>
void DrawSupport(Node& node, const CZiziRedave& d) {
  // Bit 0 of m_nKind marks a supported node; other bits may be set as well, so it is masked rather
  // than compared.
  if ((node.m_nKind & 1) == 0) return;
  const gePoint3d& p = node.m_pos;
  UseFailLayer(d);
  // The apex is at the node: for a node at (1000, 500) the base corners are (900, 300) and (1100,
  // 300).
  const double xs[3] = {p.x, p.x - 100.0, p.x + 100.0}, ys[3] = {p.y, p.y - 200.0, p.y - 200.0};
  GraphicFunc::AddPolyCurve2d(3, xs, ys, nullptr, 1);
  GraphicFunc::AddHatch(3, xs, ys, L"SOLID", 0.0002);
  double v[9] = {};
  // The triangle is already drawn at this point, so a support without a result keeps its mark and
  // merely lacks the force.
  if (!ReadSelected(node, d, [](Node& n, const FeaModels& models, int i) { n.MakeCombResultEx(models, i, 0); }, v)) return;
  UseResult1Layer(d);
  AddValueMText(d, p, ValueText(d, v[0]));
}

// Raised text at the node: value v lifts it by GetLogValLarge10000(−scale·v) + 50.
void DrawRaised(const CZiziRedave& d, const gePoint3d& p, double v) {
  UseResult1Layer(d);
  huxText t;
  t.SetTextString(ValueText(d, v));
  // The height comes from v alone, while the printed text also includes the drawer's offset;
  // changing the offset does not move the text.
  t.SetPosition(p.x, p.y, ComFunc::GetLogValLarge10000(-d.d3DScale * v) + 50.0);
  t.SetAlignMode(48);
  t.SetTextStyle(Layers(d).textStyleTT);
  t.SetHeight(0.2 * d.textSize);
  GraphicFunc::AddText(t);
}

}  // namespace

void CFeaPoint::Draw(CZiziRedave* drawer) {
  if (drawer == nullptr) return;
  const CZiziRedave& d = *drawer;
  const double h = d.textSize;
  // The number is independent of the draw kind, so it also appears for kinds that draw nothing
  // else. Indices print from 1.
  if (d.printer->bFeaPointNum != 0) {
    UseNodeLayer(d);
    CString text;
    text.Format(L"%d", m_nIndex + 1);
    GraphicFunc::AddText(text, m_pos.x, m_pos.y, nullptr, 48, 0, 0.2 * h, 0.0);
  }
  const int kind = d.printer->nDrawKind;
  const int type = SelectedCaseType(d);
  const int withSlab = d.bExtraCaseValues;
  double v[9] = {};
  switch (kind) {
    case 301:
    case 1005: {
      if (m_nRegion == -1 || !CaseIndexValid(d, m_aCaseResult.GetSize())) return;
      // The return value is ignored on purpose of the zeros in v: without a selected result the
      // text still appears, showing zero plus the stage part.
      ReadSelected(*this, d, PlainComb, v);
      double fz = 0.0, fx = 0.0, fy = 0.0;
      GetStagePartSpring(type, fz, fx, fy, withSlab);
      UseNodeLayer(d);
      AddValueMText(d, m_pos, ValueText(d, WithStagePart(d, ClipPointDraw(v[0]), fz)));
      return;
    }
    // These eight kinds share one path: 403 and 910 read v[4], 404 and 911 read v[5], 407 and 914
    // read v[7], 408 and 915 read v[8].
    case 403: case 910: case 404: case 911: case 407: case 914: case 408: case 915: {
      if (m_nRegion == -1 || !CaseIndexValid(d, m_aCaseResult.GetSize())) return;
      if (!ReadSelected(*this, d, SplitComb, v)) return;  // no value without the selected result
      const bool moment = kind == 403 || kind == 910 || kind == 404 || kind == 911;
      const bool second = kind == 404 || kind == 911 || kind == 408 || kind == 915;
      double a = 0.0, b = 0.0;
      if (moment)
        GetStagePartMoment(type, a, b, withSlab);
      else
        GetStagePartShear(type, a, b, withSlab);
      const double value = moment ? (second ? v[5] : v[4]) : (second ? v[8] : v[7]);
      // The weight scales the sum, not just the case value: 10 with a part of 2 and a weight of
      // 0.5 shows 6. For the second direction the matching part b is taken and the text is turned
      // upright.
      const double shown = WithStagePart(d, ClipPointDraw(value), second ? b : a) * m_dWeight;
      UseNodeLayer(d);
      AddValueText(d, m_pos, ValueText(d, shown), Layers(d).textStyle, second ? std::numbers::pi / 2 : 0.0);
      return;
    }
    case 917:
      DrawSupport(*this, d);
      return;
    case 1003:
      DrawStiffness(d, m_pos, m_dKv);
      return;
    case 1004: {
      if (!CaseIndexValid(d, m_aCaseResult.GetSize())) return;
      ReadSelected(*this, d, PlainComb, v);
      double part = 0.0;
      GetStagePartDisp(type, part, withSlab);
      UseResult1Layer(d);
      AddValueText(d, m_pos, ValueText(d, WithStagePart(d, ClipPointDraw(v[3]), part)), Layers(d).textStyle, 0.0);
      return;
    }
    case 1007:
      // A factor of exactly 1 changes nothing and gets no mark, nor does a node without a region.
      if (m_dWeight != 1.0 && m_nRegion != -1) DrawFactorMark(d, m_pos, m_dWeight);
      return;
    default:
      return;
  }
}

// A node without the selected result is still drawn, at the height for zero plus any stage part.
void CFeaPoint::DrawDisp3D(CZiziRedave* drawer) {
  if (drawer == nullptr || !CaseIndexValid(*drawer, m_aCaseResult.GetSize())) return;
  double v[9] = {};
  ReadSelected(*this, *drawer, PlainComb, v);
  double part = 0.0;
  GetStagePartDisp(SelectedCaseType(*drawer), part, drawer->bExtraCaseValues);
  DrawRaised(*drawer, m_pos, WithStagePart(*drawer, ClipPointDraw(v[3]), part));
}

// The settlement is taken from the models and does not depend on the selected case or combination.
void CFeaPoint::DrawPlateSettle3D(CZiziRedave* drawer) {
  if (drawer == nullptr) return;
  DrawRaised(*drawer, m_pos, GetAvgPlateSettle(drawer->RunModels()));
}

void CFeaPoint3D::Draw(CZiziRedave* drawer) {
  if (drawer == nullptr) return;
  const CZiziRedave& d = *drawer;
  const double h = d.textSize;
  if (d.printer->bFeaPointNum != 0) {
    UseNodeLayer(d);
    // The number is placed through a text object because it must sit at the node's own z.
    huxText t;
    CString text;
    text.Format(L"%d", m_nIndex + 1);
    t.SetTextString(text);
    t.SetPosition(m_pos.x, m_pos.y, m_pos.z);
    t.SetAlignMode(48);
    t.SetTextStyle(Layers(d).textStyleTT);
    t.SetHeight(0.15 * h);
    GraphicFunc::AddText(t);
  }
  const int kind = d.printer->nDrawKind;
  // The region of a 3-D node is that of the plane node it belongs to.
  const CFeaPoint* plane = drawer->run != nullptr && m_nLink >= 0 && m_nLink < drawer->run->model.m_aFeaPoint.GetSize()
                               ? drawer->run->model.m_aFeaPoint[m_nLink]
                               : nullptr;
  // A spatial node without a valid link counts as having no region, so its moments and factor
  // marks are left out.
  const bool noRegion = plane == nullptr || plane->m_nRegion == -1;
  auto split = [](CFeaPoint3D& n, const FeaModels& models, int i) { n.MakeCombResultEx(models, i, 0); };
  double v[9] = {};
  switch (kind) {
    case 403: case 910: case 404: case 911: {
      if (noRegion || !CaseIndexValid(d, m_aCaseResult.GetSize()) || !ReadSelected(*this, d, split, v)) return;
      CString text;
      // Moments here are printed as whole numbers straight from the result, without clipping,
      // stage part, weight or offset.
      text.Format(L"%.0f", kind == 403 || kind == 910 ? v[4] : v[5]);
      UseResult1Layer(d);
      AddValueText(d, m_pos, text, Layers(d).textStyle, 0.0);
      return;
    }
    case 1005: {
      if (!CaseIndexValid(d, m_aCaseResult.GetSize()) || !ReadSelected(*this, d, split, v)) return;
      // The first three result values are stacked in one text, and ValueText adds the offset to
      // each of them.
      const CString text = ValueText(d, v[0]) + L"\\P" + ValueText(d, v[1]) + L"\\P" + ValueText(d, v[2]);
      UseResult1Layer(d);
      AddValueMText(d, m_pos, text);
      return;
    }
    case 917: {
      // The support bit is read from the linked plane node, whereas DrawSupport reads it from the
      // node it draws; hence the separate branch with the same triangle.
      if (plane == nullptr || (plane->m_nKind & 1) == 0) return;
      const gePoint3d& p = m_pos;
      UseFailLayer(d);
      const double xs[3] = {p.x, p.x - 100.0, p.x + 100.0}, ys[3] = {p.y, p.y - 200.0, p.y - 200.0};
      GraphicFunc::AddPolyCurve2d(3, xs, ys, nullptr, 1);
      GraphicFunc::AddHatch(3, xs, ys, L"SOLID", 0.0002);
      // As for plane nodes, a missing result drops the force but not the mark.
      if (!CaseIndexValid(d, m_aCaseResult.GetSize()) || !ReadSelected(*this, d, split, v)) return;
      UseResult1Layer(d);
      AddValueMText(d, p, ValueText(d, v[0]));
      return;
    }
    case 1003:
      DrawStiffness(d, m_pos, m_dKv);
      return;
    case 1004: {
      if (!CaseIndexValid(d, m_aCaseResult.GetSize())) return;
      // Unlike the moment branch, a missing result does not stop the text; zero plus the stage
      // part is shown.
      ReadSelected(*this, d, split, v);
      double part = 0.0;
      GetStagePartDisp(SelectedCaseType(d), part, d.bExtraCaseValues);
      UseResult1Layer(d);
      AddValueText(d, m_pos, ValueText(d, WithStagePart(d, ClipPointDraw(v[3]), part)), Layers(d).textStyle, 0.0);
      return;
    }
    case 1007:
      if (m_dWeight != 1.0 && !noRegion) DrawFactorMark(d, m_pos, m_dWeight);
      return;
    default:
      return;
  }
}
