// Plate drawings of the result views: civil-defence grade and the raised 3-D outlines.
#include <algorithm>
#include <cmath>
#include <cwchar>
#include <numbers>
#include <vector>

#include "common/ComFunc.h"
#include "common/CommonGeom.h"
#include "drawing/LocalCoordSystem.h"
#include "members/raft/CRaft.h"
#include "model/CLoadComb.h"
#include "model/CPlateThickDef.h"
#include "model/CSlabGroup.h"
#include "model/CZivPoly.h"
#include "loads/LoadTotals.h"
#include "drawing/CZiziRedave.h"
#include "drawing/MemberOutline.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "fea/FeaServices.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxText.h"
#include "graphics/huxXData.h"
#include "model/CBaseModel.h"
#include "model/CResult.h"
#include "model/CRfGradeDef.h"
#include "model/DrawLayers.h"

namespace {

// A value of the plate on the model of the run drawn; its own value without a run.
double PdOnRun(const CFeaPlate& p, const CZiziRedave& d, double (CFeaPlate::*of)(const CBaseModel&) const, double own) {
  // The getter comes as a member pointer so that one helper serves soil stiffness, dead load,
  // water load and the rest; the own value is used only when there is no run model to ask.
  return d.run != nullptr ? (p.*of)(d.run->model) : own;
}

int PdRfGrade(const CFeaPlate& p, const CZiziRedave& d) {
  return d.run != nullptr ? p.GetRfGrade(d.run->model) : p.m_nRfGrade;
}

// Callers can read layers without a null test: a drawer without a layer set yields one shared,
// default-constructed CBaseLayer. It is static because the function returns a reference that must
// outlive the call.
const CBaseLayer& PdLayers(const CZiziRedave& d) {
  static const CBaseLayer none;
  return d.layer ? *d.layer : none;
}

// A COLORREF keeps red in its lowest byte, then green, then blue, so 0x0000FF gives SetRGB(255, 0,
// 0). Passing the bytes in the opposite order would swap red and blue.
huxColor PdColorOf(COLORREF c) {
  huxColor h;
  h.SetRGB(static_cast<int>(c & 0xFF), static_cast<int>(c >> 8 & 0xFF), static_cast<int>(c >> 16 & 0xFF));
  return h;
}

// Item 0 is the zero-based m_nIndex, while DrawIdText prints m_nIndex + 1, so a plate labelled 8
// carries 7 in its tag. Item 1 tells which model that index belongs to.
void PdTagPlain(std::uint64_t id, const CFeaPlate& p, const wchar_t* key) {
  huxXDataArray data;
  data.Add(huxXData(p.m_nIndex, huxXData::kInt));
  data.Add(huxXData(p.m_bFsb != 0 ? L"qz_FsbPlate" : L"qz_FeaPlate"));
  GraphicFunc::SetXDatasetAt(id, key, data);
}

// Null covers three situations: the plate names no definition (-1), there is no run, or the map
// has no entry for the id. DrawRfGrade tells the first from the others by testing m_nRfGradeDef
// itself.
const CRfGradeDef* PdGradeDef(const RunContext* run, int id) {
  CRfGradeDef* d = nullptr;
  if (id == -1 || run == nullptr || !run->model.m_mapRfGradeDef.Lookup(id, d)) return nullptr;
  return d;
}

// The node numbers of a plate index the point array of its own model: the fsb model for plates
// with m_bFsb set, the main model otherwise. Using the wrong array would silently pick unrelated
// nodes. Null means that model is not there, and PdDraw3D then draws nothing.
CFeaPointArray* PdNodesOf(const RunContext* run, const CFeaPlate& p) {
  if (p.m_bFsb != 0) return run != nullptr && run->fsb != nullptr ? &run->fsb->m_aFeaPoint : nullptr;
  return run != nullptr ? &run->model.m_aFeaPoint : nullptr;
}

// Marks the node drawn in the view; true when it was not drawn before (nodes of the main model only).
bool PdFirstDraw(const CFeaPlate& p, CZiziRedave& d, int node) { return p.m_bFsb != 0 || d.MarkNodeDrawn(node); }

// Draws the plate outline with each vertex raised by a node value, and the node's own 3-D drawing
// along the way. The value functor supplies the quantity and drawNode the drawing, so displacement
// and settlement views share the same vertex, layer and tag handling.
template <class Value, class DrawNode>
void PdDraw3D(const CFeaPlate& p, CZiziRedave& d, Value value, DrawNode drawNode) {
  CFeaPointArray* nodes = PdNodesOf(d.run, p);
  // Node i is taken to sit at outline vertex i, so the loop stops at the shorter of the two lists:
  // 4 vertices with 3 nodes give a 3-point line. Fewer than 2 points make no line.
  const int n = static_cast<int>(std::min<INT_PTR>(p.m_aNode.GetSize(), p.m_poly.NumVerts()));
  if (nodes == nullptr || n < 2) return;
  std::vector<double> xs, ys, zs;
  for (int i = 0; i < n; ++i) {
    const int k = p.m_aNode[i];
    // A node number outside the array keeps its vertex at value 0 rather than dropping it, so the
    // outline still has n points and the coordinate arrays stay the same length.
    CFeaPoint* node = k >= 0 && k < nodes->GetSize() ? nodes->GetAt(k) : nullptr;
    const double v = node != nullptr ? value(*node) : 0.0;
    xs.push_back(p.m_poly[i].x);
    ys.push_back(p.m_poly[i].y);
    // The sign is turned before the conversion: with d3DScale 100 and a value of 0.5, -50 goes
    // into GetLogValLarge10000.
    zs.push_back(ComFunc::GetLogValLarge10000(-d.d3DScale * v));
    // Neighbouring main-model plates share nodes, and MarkNodeDrawn lets only the first plate draw
    // each one. Fsb plates skip the marks, since their node numbers belong to another array and
    // would collide with main-model numbers; their shared nodes are drawn once per plate.
    if (node != nullptr && PdFirstDraw(p, d, k)) drawNode(*node);
  }
  // The outline layer is chosen after the loop, so a layer selected by drawNode cannot carry over
  // to the plate outline.
  if (p.m_bHjd != 0)
    UseResultLayer(PdLayers(d).hjdPlate3DLayer, L"后浇带三维板元");
  else
    UseResultLayer(PdLayers(d).plate3DLayer, L"三维板元");
  std::uint64_t id = 0;
  // The Add functions of GraphicFunc return 0 on success; on any other result there is no valid id
  // to tag.
  if (GraphicFunc::AddPolyLine3d(n, xs.data(), ys.data(), zs.data(), &id, 1) != 0) return;
  huxXDataArray data;
  data.Add(huxXData(p.m_nIndex, huxXData::kInt));
  GraphicFunc::SetXDatasetAt(id, p.m_bFsb != 0 ? L"qz_FsbPlate3D" : L"qz_FeaPlate3D", data);
}

}  // namespace

// Shows the grade either as short text at m_pt or as a solid fill, depending on bValueHatch. The
// printer must be set here; Draw returns before its switch when it is not. The text branch leaves
// before the vertex count is tested, so a plate with a degenerate outline still gets its text.
void CFeaPlate::DrawRfGrade(CZiziRedave* drawer) const {
  if (drawer == nullptr) return;
  const CZiziRedave& d = *drawer;
  const CRfGradeDef* def = PdGradeDef(drawer->run, m_nRfGradeDef);
  std::uint64_t id = 0;
  if (d.printer->bValueHatch == 0) {
    UseResultLayer(PdLayers(d).resultLayer, L"计算结果1");
    huxText t;
    t.SetTextString(GetRfGradeShortName(PdRfGrade(*this, d)));
    t.SetPosition(m_pt.x, m_pt.y);
    t.SetAlignMode(33);
    t.SetTextStyle(PdLayers(d).textStyle);
    t.SetHeight(0.2 * d.textSize);
    // A grade coming from a definition is set apart by colour from one entered on the plate
    // itself, for which m_nRfGradeDef is -1.
    if (m_nRfGradeDef != -1) t.SetColor(huxColor::ColorCFG[11]);
    if (GraphicFunc::AddText(t, &id) == 0) PdTagPlain(id, *this, L"qz_RfGradeText");
    return;
  }
  const int n = m_poly.NumVerts();
  if (n < 3) return;
  UseResultLayer(PdLayers(d).plateFillLayer, L"板元填充");
  std::vector<double> xs, ys;
  for (int i = 0; i < n; ++i) {
    xs.push_back(m_poly[i].x);
    ys.push_back(m_poly[i].y);
  }
  if (GraphicFunc::AddHatch(n, xs.data(), ys.data(), L"SOLID", 2e-4, &id) != 0) return;
  // Without a definition the colour follows the grade, with a definition it is the definition's
  // own, and an id that cannot be found gives grey, so a dangling id stays visible in the drawing.
  const COLORREF color = m_nRfGradeDef == -1 ? RfGradeDefaultColor(PdRfGrade(*this, d)) : def != nullptr ? def->m_nColor : 0x969696;
  GraphicFunc::SetEntColorAt(id, PdColorOf(color));
  PdTagPlain(id, *this, L"qz_RfGradeHatch");
}

void CFeaPlate::Draw3DDisp(CZiziRedave* drawer) const {
  if (drawer == nullptr) return;
  CZiziRedave& d = *drawer;
  // The lambdas capture the drawer by reference because GetSelectedDisp reads the current
  // selection from it and DrawDisp3D needs the same drawer; both are used only during this call.
  PdDraw3D(*this, d, [&d](CFeaPoint& n) { return n.GetSelectedDisp(d); }, [&d](CFeaPoint& n) { n.DrawDisp3D(&d); });
}

void CFeaPlate::Draw3DSettle(CZiziRedave* drawer) const {
  if (drawer == nullptr) return;
  CZiziRedave& d = *drawer;
  PdDraw3D(*this, d, [&d](CFeaPoint& n) { return n.GetAvgPlateSettle(d.RunModels()); },
         [&d](CFeaPoint& n) { n.DrawPlateSettle3D(&d); });
}

// The outline is drawn even without a drawer, then on default-constructed layers; only the local
// axes need one.
void CFeaPlate::DrawPlate(CZiziRedave* drawer) const {
  static const CBaseLayer noLayers;
  const CBaseLayer& L = drawer != nullptr ? PdLayers(*drawer) : noLayers;
  const bool strip = m_bHjd != 0;
  DrawTaggedOutline(m_poly, strip ? L.postCastStripLayer : L.plateLayer, strip ? L"后浇带" : L"板元",
                    m_bFsb != 0 ? L"qz_FsbPlate" : L"qz_FeaPlate", m_nIndex);
  if (drawer == nullptr || !drawer->ShowsLocalSystem(11)) return;
  // The second axis is the first turned a quarter counter-clockwise: angle 0 gives (1, 0) and (0,
  // 1), and a quarter turn gives (0, 1) and (-1, 0).
  const double c = std::cos(m_dAngle), s = std::sin(m_dAngle);
  DrawLocalCoordSystem(drawer, m_pt, geVector2d(c, s), geVector2d(-s, c), 200.0);
}

void CFeaPlate::DrawIdText(CZiziRedave* drawer) const {
  if (drawer == nullptr) return;
  const CZiziRedave& d = *drawer;
  UseResultLayer(PdLayers(d).plateLayer, L"板元");
  wchar_t buf[32];
  std::swprintf(buf, 32, L"%d", m_nIndex + 1);
  huxText t;
  t.SetTextString(buf);
  t.SetPosition(m_pt.x, m_pt.y);
  t.SetAlignMode(33);
  t.SetTextStyle(PdLayers(d).textStyle);
  t.SetHeight(0.2 * d.textSize);
  GraphicFunc::AddText(t);
}

namespace {

// Names the target layer so that PdAttrText can take it as an argument. kPdKeep selects nothing
// and leaves the entity on whatever layer is current, which the 905 to 907 views rely on.
enum PdLayerKind { kPdPlate, kPdFill, kPdResult, kPdFail, kPdKeep };

void PdUseLayer(const CZiziRedave& d, PdLayerKind k) {
  const CBaseLayer& L = PdLayers(d);
  switch (k) {
    case kPdPlate: UseResultLayer(L.plateLayer, L"板元"); break;
    case kPdFill: UseResultLayer(L.plateFillLayer, L"板元填充"); break;
    case kPdResult: UseResultLayer(L.resultLayer, L"计算结果1"); break;
    case kPdFail: UseResultLayer(L.failLayer, L"不符合要求的计算结果"); break;
    case kPdKeep: break;
  }
}

const wchar_t* PdKindKey(const CFeaPlate& p) { return p.m_bFsb != 0 ? L"qz_FsbPlate" : L"qz_FeaPlate"; }

// Attribute tag: item 0 the plate number, item 1 the element-kind key when given.
void PdTag(std::uint64_t id, const CFeaPlate& p, const wchar_t* key, const wchar_t* kindKey) {
  huxXDataArray data;
  data.Add(huxXData(p.m_nIndex, huxXData::kInt));
  if (kindKey != nullptr) data.Add(huxXData(kindKey));
  GraphicFunc::SetXDatasetAt(id, key, data);
}

// One text of the plate views; returns the new entity id, 0 when the host refused it.
std::uint64_t PdAddText(const CZiziRedave& d, const CString& text, double x, double y, int align, double angle,
                        const huxColor* color) {
  huxText t;
  t.SetTextString(text);
  t.SetPosition(x, y);
  t.SetAlignMode(align);
  t.SetTextStyle(PdLayers(d).textStyle);
  t.SetHeight(0.2 * d.textSize);
  t.SetRotation(angle);
  if (color != nullptr) t.SetColor(*color);
  std::uint64_t id = 0;
  return GraphicFunc::AddText(t, &id) == 0 ? id : 0;
}

std::uint64_t PdCentreText(const CFeaPlate& p, const CZiziRedave& d, const CString& text, const huxColor* color,
                           int align = 33, double angle = 0.0) {
  return PdAddText(d, text, p.m_pt.x, p.m_pt.y, align, angle, color);
}

CString PdFormat(const wchar_t* format, double v) {
  CString s;
  s.Format(format, v);
  return s;
}

// Result value: offset added, the drawer's result decimals.
CString PdValue(const CZiziRedave& d, double v) {
  CString format;
  ComFunc::GetFormatBuf(format, d.nDecimals);
  // The offset changes the printed number only. Callers pass the raw value to PdLowColor, so with
  // an offset of 0.2 a value of 0.4 prints as 0.6 and is still coloured as low.
  return PdFormat(format, v + d.dValueOffset);
}

// A null colour makes PdAddText leave the text colour unset, so null here means no highlight, not
// an error.
const huxColor* PdDefColor(bool fromDef) { return fromDef ? &huxColor::ColorCFG[11] : nullptr; }
// The test is signed: 0.49 and -20 are both coloured, 0.5 is not.
const huxColor* PdLowColor(double v) { return v < 0.5 ? &huxColor::ColorCFG[14] : nullptr; }

// AngleTo14 adjusts its argument in place; taking the angle by value keeps the caller's copy
// unchanged, so it can be used as an expression on m_dAngle.
double PdReadable(double angle) {
  AngleTo14(angle);
  return angle;
}

// Load type of the selected load case; -1 for a combination or outside the list.
int PdCaseType(const CZiziRedave& d) {
  const CBaseModel* m = d.run != nullptr ? &d.run->model : nullptr;
  if (d.nCurResultKind != 0 || m == nullptr || d.nCurResult < 0 || d.nCurResult >= m->m_aCaseResult.GetSize())
    return -1;
  const CResult* r = m->m_aCaseResult[d.nCurResult];
  return r != nullptr ? r->nType : -1;
}

bool PdHasCaseParts(const CFeaPlate& p) { return p.m_aHjdResult.GetSize() > 0 || p.m_aFsbResult.GetSize() > 0; }

// With a load-case value of 100 and a part of 20 the view shows 120, or 20 when the extra values
// are asked for alone.
double PdWithPart(const CZiziRedave& d, double value, double part) {
  return d.bExtraValuesAlone != 0 ? part : value + part;
}

// A main-model plate lying inside a waterproof slab: marked by the plate pass (its centre in a slab
// outline; searched when no marks are built) or on a slab plate.
bool PdUnderWaterproofSlab(const CZiziRedave& d, const CFeaPlate& p) {
  const RunContext* run = d.run;
  if (p.m_bFsb != 0 || run == nullptr) return false;
  const int mark = FsbPlateMarkOf(&run->model, d.fsbPlateMarks, d.fsbPlateMarkCount, p);
  if (mark > 0) return true;
  // Zero means the pass found no covering slab outline, so only the slab-plate test remains. A
  // negative mark means the plate has no usable mark, and the raft outlines are searched here
  // first.
  if (mark == 0) return FsbPlateUnder(run->model, run->fsb, p) != nullptr;
  // Only the plate centre is tested, so a plate crossing the slab edge counts as covered when m_pt
  // lies inside. Outlines with fewer than 3 vertices enclose nothing and are passed over.
  for (const CRaft* r : run->model.m_aRaft)
    if (r != nullptr && r->nMainRaftId == kWaterproofSlab && r->m_poly.NumVerts() > 2 && r->m_poly.PtIn(p.m_pt) != 0)
      return true;
  return FsbPlateUnder(run->model, run->fsb, p) != nullptr;
}

// Uplift shown for the water-load views: 0 for a covered plate; zeroed tells which.
double PdUplift(const CZiziRedave& d, const CFeaPlate& p, double v, bool& zeroed) {
  // The size test comes first so the slab search is skipped for plates without uplift, and zeroed
  // then stays false. An uplift of 30 on a covered plate returns 0.0 with zeroed true; an uplift
  // of 0 returns 0 with zeroed false.
  zeroed = std::fabs(v) > 1e-6 && PdUnderWaterproofSlab(d, p);
  return zeroed ? 0.0 : v;
}

// The caller selects the layer before calling; colour and tag follow afterwards because both need
// the id of the finished hatch.
void PdHatch(const CFeaPlate& p, COLORREF color, const wchar_t* key, const wchar_t* kindKey) {
  const int n = p.m_poly.NumVerts();
  if (n < 3) return;
  std::vector<double> xs, ys;
  for (int i = 0; i < n; ++i) {
    xs.push_back(p.m_poly[i].x);
    ys.push_back(p.m_poly[i].y);
  }
  std::uint64_t id = 0;
  if (GraphicFunc::AddHatch(n, xs.data(), ys.data(), L"SOLID", 2e-4, &id) != 0) return;
  GraphicFunc::SetEntColorAt(id, PdColorOf(color));
  PdTag(id, p, key, kindKey);
}

constexpr COLORREF kPdGrey = 0x969696;

// A plate in no group, a missing run and an id without a usable entry all end in the same grey, so
// the fill is still drawn. PdThickColor follows the same rule for thickness definitions.
COLORREF PdGroupColor(const RunContext* run, int group) {
  CSlabGroup* g = nullptr;
  if (group == -1 || run == nullptr || !run->model.m_mapSlabGroup.Lookup(group, g) || g == nullptr)
    return kPdGrey;
  return static_cast<COLORREF>(g->crColor);
}

COLORREF PdThickColor(const RunContext* run, int def) {
  CPlateThickDef* t = nullptr;
  if (def == -1 || run == nullptr || !run->model.m_mapPlateThickDef.Lookup(def, t) || t == nullptr)
    return kPdGrey;
  return t->m_nColor;
}

// Base pressure of the selected result, with the stage and slab parts of a load case.
bool PdPressure(CFeaPlate& p, const CZiziRedave& d, double& v) {
  const int index = d.nCurResult, kind = d.nCurResultKind;
  if (kind == 1) {
    if (d.run == nullptr || index < 0 || index >= d.run->model.m_aLoadComb.GetSize()) return false;
    // A combination result exists on the plate only between MakeCombResult and DeleteCombResult.
    // The value is therefore copied into v before the delete, and the delete runs even when
    // GetResult gave nothing.
    p.MakeCombResult(d.RunModels(), index);
    const CFeaPlateResult* r = p.GetResult(d.RunModels(), index, 1);
    if (r != nullptr) v = r->dValue[0];
    p.DeleteCombResult(index);
    return r != nullptr;
  }
  // The load-case index is checked against the plate's own results rather than the model's list,
  // since GetResult reads from the plate.
  if (kind != 0 || index < 0 || index >= p.m_aCaseResult.GetSize()) return false;
  const CFeaPlateResult* r = p.GetResult(d.RunModels(), index, 0);
  if (r == nullptr) return false;
  v = r->dValue[0];
  // The parts belong to a load case and are looked up by its type; the combination branch above
  // has already returned, so nothing is added there.
  if (PdHasCaseParts(p)) {
    double part = 0.0;
    p.GetCaseKindResult(PdCaseType(d), part, d.bExtraCaseValues);
    v = PdWithPart(d, v, part);
  }
  return true;
}

void PdDrawPressure(CFeaPlate& p, const CZiziRedave& d) {
  double v = 0.0;
  if (!PdPressure(p, d, v)) return;
  PdUseLayer(d, kPdResult);
  PdCentreText(p, d, PdValue(d, v), PdLowColor(v));
}

// Bearing check: Pmax over the standard list against fa (1.2·fa, ACI fa).
void PdDrawBearing(CFeaPlate& p, const CZiziRedave& d, bool seismic) {
  // A plate with practically no soil stiffness does not bear on soil, so there is nothing to
  // check.
  if (PdOnRun(p, d, &CFeaPlate::GetSoilK, p.m_dSoilK) <= 0.1) return;
  if (d.run == nullptr) return;
  const double fa = p.GetBearingFa(d.run->model, seismic);
  if (fa < 0.0) return;
  int comb = -1;
  const double pmax = p.GetMaxCombResult(d.RunModels(), d.run->combs, seismic, comb);
  // comb is still -1 when no combination supplied a pressure; pmax then means nothing and no text
  // is drawn.
  if (comb == -1) return;
  // With fa = 180 the limit is 216 under the factor 1.2 and 180 under edition 2, so a pmax of 200
  // goes to the result layer in the first case and to the fail layer in the second.
  const double factor = d.run != nullptr && d.run->edition == 2 ? 1.0 : 1.2;
  PdUseLayer(d, pmax > factor * fa ? kPdFail : kPdResult);
  CString format, a, b;
  ComFunc::GetFormatBuf(format, d.nDecimals);
  a.Format(format, pmax);
  b.Format(format, fa);
  CString t1, t2;
  // Combinations are numbered from 0 in the code and from 1 on the drawing. Both lines use the
  // result decimals but not the drawer's value offset, so pmax and fa read as they were compared.
  t1.Format(L"%s(%d)", static_cast<const wchar_t*>(a), comb + 1);
  t2.Format(L"[%s]", static_cast<const wchar_t*>(b));
  PdCentreText(p, d, t1, nullptr, 17);
  PdCentreText(p, d, t2, nullptr, 49);
}

// Set 1 picks the basic and set 2 the standard combinations, each from the list that matches the
// plate's model. Any other set gives null, and PdDrawEnvelope draws nothing.
const CArray<int, int>* PdEnvelopeList(const RunContext& run, const CFeaPlate& p, int set) {
  if (set == 1) return p.m_bFsb != 0 ? &run.combs.FsbBasicCombs : &run.combs.BasicCombs;
  if (set == 2) return p.m_bFsb != 0 ? &run.combs.FsbStandCombs : &run.combs.StandCombs;
  return nullptr;
}

void PdDrawEnvelope(CFeaPlate& p, const CZiziRedave& d, bool largest) {
  const CArray<int, int>* list = PdEnvelopeList(*d.run, p, d.targetCombKind);
  if (list == nullptr) return;
  double v = 0.0;
  int comb = -1;
  // An empty list skips the search, since there is no data to hand over; v stays 0 and comb -1,
  // which prints as zero plus the offset with (0) beneath.
  if (list->GetSize() > 0) {
    if (largest) p.GetListMaxResult(d.RunModels(), v, comb, list->GetData(), static_cast<int>(list->GetSize()));
    else p.GetListMinResult(d.RunModels(), v, comb, list->GetData(), static_cast<int>(list->GetSize()));
  }
  PdUseLayer(d, kPdResult);
  CString text;
  // \P is the line break of multi-line text, so the value stands above its combination number;
  // this is why an MText is used here instead of PdAddText.
  text.Format(L"%s\\P(%d)", static_cast<const wchar_t*>(PdValue(d, v)), comb + 1);
  huxMText t;
  t.SetTextString(text);
  t.SetPosition(p.m_pt.x, p.m_pt.y);
  t.SetAlignMode(33);
  t.SetTextStyle(PdLayers(d).textStyle);
  t.SetHeight(0.2 * d.textSize);
  t.SetRotation(0.0);
  t.SetLineSpaceFactor(0.7);
  GraphicFunc::AddMText(t);
}

// Directional moment (shear when shear is set) of the selected result, first or second value.
void PdDrawForce(const CFeaPlate& p, const CZiziRedave& d, bool shear, bool second) {
  const int index = d.nCurResult, kind = d.nCurResultKind;
  const CLoadCombArray* combs = p.GetCombList(d.RunModels());
  if (kind == 1 && (combs == nullptr || index < 0 || index >= combs->GetSize())) return;
  if (kind == 0 && (d.run == nullptr || index < 0 || index >= d.run->model.m_aCaseResult.GetSize())) return;
  if (kind != 0 && kind != 1) return;
  double a = 0.0, b = 0.0;
  if (shear) p.GetShearByAngle(d.RunModels(), index, kind, p.m_dAngle, a, b, 0, 0);
  else p.GetMomentByAngle(d.RunModels(), p.GetAvgNodes(), index, kind, p.m_dAngle, a, b, 0);
  double v = second ? b : a;
  if (kind == 0 && PdHasCaseParts(p)) {
    double pa = 0.0, pb = 0.0;
    if (shear) p.GetCaseKindShear(d.RunModels(), PdCaseType(d), pa, pb, 0, d.bExtraCaseValues);
    else p.GetCaseKindMoment(d.RunModels(), PdCaseType(d), pa, pb, 0, d.bExtraCaseValues);
    // The part must come from the same direction as the main value, hence the second selection by
    // the same flag.
    v = PdWithPart(d, v, second ? pb : pa);
  }
  PdUseLayer(d, kPdResult);
  // The text runs along the direction it reports: at m_dAngle 0 the first value is written along
  // the local x axis and the second a quarter turn from it. PdReadable adjusts the final angle, so
  // it has to come after the turn.
  const double angle = PdReadable(p.m_dAngle + (second ? std::numbers::pi / 2 : 0.0));
  PdCentreText(p, d, PdValue(d, v), shear ? nullptr : PdLowColor(v), 33, angle);
}

// Envelopes over the basic combinations: 409/410 first moment max/min, 411/412 second, 413/414 shears.
void PdDrawForceEnvelope(const CFeaPlate& p, const CZiziRedave& d, int kind) {
  const CArray<int, int>& list = p.m_bFsb != 0 ? d.run->combs.FsbBasicCombs : d.run->combs.BasicCombs;
  if (list.GetSize() == 0) return;
  const int n = static_cast<int>(list.GetSize());
  double a = 0.0, b = 0.0;
  // 409 and 411 share one search, as do 410 and 412, because each call fills both directions; the
  // kinds left over, 413 and 414, are the shears. For 412 the minimum search runs and b is drawn,
  // turned a quarter.
  if (kind == 409 || kind == 411) p.GetCombMaxMomentByAngle(d.RunModels(), p.m_dAngle, a, b, list.GetData(), n);
  else if (kind == 410 || kind == 412) p.GetCombMinMomentByAngle(d.RunModels(), p.m_dAngle, a, b, list.GetData(), n);
  else p.GetCombEnvelopeByAngle(d.RunModels(), p.m_dAngle, a, b, list.GetData(), n);
  const bool second = kind == 411 || kind == 412 || kind == 414;
  const double v = second ? b : a;
  PdUseLayer(d, kPdResult);
  const double angle = PdReadable(p.m_dAngle + (second ? std::numbers::pi / 2 : 0.0));
  PdCentreText(p, d, PdValue(d, v), kind >= 413 ? nullptr : PdLowColor(v), 33, angle);
}

void PdDrawNodeDisp(const CFeaPlate& p, const CZiziRedave& d) {
  const int index = d.nCurResult, kind = d.nCurResultKind;
  // A negative index is refused here for both kinds; the two tests below check only the upper
  // bound, each against its own list.
  if (d.run == nullptr || index < 0) return;
  const CLoadCombArray* combs = p.GetCombList(d.RunModels());
  if (kind == 1 && (combs == nullptr || index >= combs->GetSize())) return;
  if (kind == 0 && index >= d.run->model.m_aCaseResult.GetSize()) return;
  if (kind != 0 && kind != 1) return;
  double v = 0.0;
  p.GetAvgNodeDispEx(d.RunModels(), index, kind, v, 0);
  if (kind == 0 && PdHasCaseParts(p)) {
    double part = 0.0;
    p.GetCaseKindNodeDisp(d.RunModels(), PdCaseType(d), part, d.bExtraCaseValues);
    v = PdWithPart(d, v, part);
  }
  PdUseLayer(d, kPdResult);
  PdCentreText(p, d, PdValue(d, v), nullptr);
}

// Gate of the settlement views: the current stiffness must exceed 99 and no node of the plate may
// have a pile. A stiffness of exactly 99 does not pass.
bool PdSoilSupported(const CFeaPlate& p, const CZiziRedave& d) { return p.m_dCurK > 99.0 && p.HasPileNode(d.RunModels()) == 0; }

// Reinforcement text of the current set: the display value × 0.01 plus the offset, "(n)" of the governing
// combination on request; the highlight colour while a civil-defence block governs.
std::uint64_t PdRebarTextAt(const CFeaPlate& p, const CZiziRedave& d, double x, double y, double angle, int align) {
  // Reads whatever m_dShow holds, so the values must be filled before this is called. A stored
  // 1256 with no offset gives 12.56; rebarValueMode only chooses between the two slots.
  const double v = p.m_dShow[d.rebarValueMode != 0 ? 1 : 0] * 0.01 + d.roundOffset[0];
  CString format, text;
  ComFunc::GetFormatBuf(format, d.mainBarDigits);
  text.Format(format, v);
  if (d.showWorstComb != 0) {
    CString comb;
    comb.Format(L"(%d)", p.m_nGovComb + 1);
    text += comb;
  }
  PdUseLayer(d, kPdResult);
  const bool highlight = p.m_nReinfFlag != 0;
  // The override colour is state shared by all drawing calls, so it is set just before this one
  // text and cleared right after; left on, it would colour the entities that follow.
  if (highlight) GraphicFunc::SetOverrideColor(huxColor::ColorCFG[5]);
  const std::uint64_t id = PdAddText(d, text, x, y, align, angle, nullptr);
  if (highlight) GraphicFunc::ClearOverrideColor();
  return id;
}

// Writes all four reinforcement sets around the plate centre: 0 and 1 along the plate angle, 2 and
// 3 a quarter turn from it. Unlike PdRebarText it computes the values itself.
void PdDrawFourRebarSets(CFeaPlate& p, const CZiziRedave& d) {
  const double h = 0.2 * d.textSize;
  for (int s = 0; s < 4; ++s) {
    // Each pass clears the slots, lets CalcuReinforce fill them for set s and draws them at once.
    // The order matters because all four sets go through the same two values; without the
    // clearing, a set that yields nothing would print the previous one.
    p.m_dShow[0] = p.m_dShow[1] = 0.0;
    if (d.run != nullptr) p.CalcuReinforce(d.RunModels(), d.run->combs, s, 1);
    double a = p.m_dAngle;
    if (s < 2) {
      PdRebarTextAt(p, d, p.m_pt.x, p.m_pt.y, PdReadable(a), s == 0 ? 16 : 48);
      continue;
    }
    const int turned = AngleTo14_EX(a);
    const int align = turned == 1 ? 49 : 17;
    double x = p.m_pt.x, y = p.m_pt.y;
    // Sets 2 and 3 share alignment and rotation and would print on top of each other, so set 2 is
    // moved by one text height against the plate direction. With textSize 1500, h is 300, and at
    // angle 0 the text moves 300 to the left.
    if (s == 2) {
      x -= h * std::cos(a);
      y -= h * std::sin(a);
    }
    PdRebarTextAt(p, d, x, y, PdReadable(p.m_dAngle + std::numbers::pi / 2), align);
  }
}

// A load or modulus text with its definition colour and attribute tag.
void PdAttrText(const CFeaPlate& p, const CZiziRedave& d, PdLayerKind layer, const wchar_t* format, double v,
                bool fromDef, const wchar_t* key, const wchar_t* kindKey, int align = 33) {
  PdUseLayer(d, layer);
  const std::uint64_t id = PdCentreText(p, d, PdFormat(format, v), PdDefColor(fromDef), align);
  // A null key draws the text without a tag, which the low-water view uses for covered plates; an
  // id of 0 means no entity was made, so there is nothing to tag.
  if (id != 0 && key != nullptr) PdTag(id, p, key, kindKey);
}

void PdRebarText(const CFeaPlate& p, const CZiziRedave& d, double turn) {
  PdRebarTextAt(p, d, p.m_pt.x, p.m_pt.y, PdReadable(p.m_dAngle + turn), 33);
}

}  // namespace

// Needs only a drawer, not a printer, so it can be called outside Draw; the values in m_dShow must
// already be set.
void CFeaPlate::DrawRebarText(CZiziRedave* drawer) const {
  if (drawer != nullptr) PdRebarText(*this, *drawer, 0.0);
}

void CFeaPlate::DrawRebarTextTurned(CZiziRedave* drawer) const {
  if (drawer != nullptr) PdRebarText(*this, *drawer, std::numbers::pi / 2);
}

// Draws one plate for the selected view. Filters come first, then outline and number, each on its
// own switch, then the one view chosen by nDrawKind. Returning early therefore suppresses the
// outline and number as well.
void CFeaPlate::Draw(CZiziRedave* drawer) const {
  if (drawer == nullptr || drawer->printer == nullptr) return;
  CZiziRedave& d = *drawer;
  const CBasePrinter& s = *d.printer;
  // Plates flagged as group members appear only when the printer asks for marked plates.
  if (s.bMarkedPlates == 0 && m_bGroupMember != 0) return;
  if (d.run != nullptr && IsInNonFeaBase(d.run->model) != 0) return;
  if (s.bFeaPlate != 0) DrawPlate(drawer);
  if (s.bFeaPlateNum != 0) DrawIdText(drawer);
  // Results are built and freed on the plate; drawing leaves its state as it was.
  CFeaPlate& self = const_cast<CFeaPlate&>(*this);
  const wchar_t* own = PdKindKey(*this);
  const int kind = s.nDrawKind;
  switch (kind) {
    case 102:
      PdUseLayer(d, kPdResult);
      // The cast cuts the decimals: 299.9 prints as 299 here, while view 113 rounds the same
      // thickness to 300.
      if (s.bValueText != 0) PdCentreText(*this, d, PdFormat(L"%d", static_cast<int>(m_dThick)), nullptr, 17);
      if (s.bBottomElevText != 0) PdCentreText(*this, d, PdFormat(L"%.3f", m_dBotElev), nullptr, 49);
      break;
    case 103:
      PdAttrText(*this, d, kPdPlate, L"%.0f", PdOnRun(*this, d, &CFeaPlate::GetSoilK, m_dSoilK), m_nSoilKDef != -1, L"qz_SoilKc", own);
      break;
    case 104:
      // The highlight marks a value that is not the plate's own: either a definition is assigned,
      // or m_dSoilKt is practically 0 and GetSoilKt supplies the number.
      if (m_bSoilSupport != 0)
        PdAttrText(*this, d, kPdPlate, L"%.0f", GetSoilKt(d.run != nullptr ? &d.run->model : nullptr), m_nSoilKDef != -1 || m_dSoilKt < 1e-6, L"qz_SoilKt", own);
      break;
    case 107:
      PdUseLayer(d, kPdFill);
      PdHatch(*this, PdGroupColor(drawer->run, m_nSlabGroup), m_bFsb != 0 ? L"qz_FsbPlateGroup" : L"qz_FeaPlateGroup", own);
      break;
    case 108:
      PdAttrText(*this, d, kPdPlate, L"%.0f", m_dCurK, false, L"qz_SoilKcF", own);
      break;
    case 113:
      // Only ids from 0 to kLastUserId count as an assigned definition for the text colour. Text
      // and fill have separate switches, so both may be drawn for one plate.
      if (s.bValueText != 0)
        PdAttrText(*this, d, kPdResult, L"%.0f", m_dThick, m_nThickDef >= 0 && m_nThickDef <= CPlateThickDef::kLastUserId,
                   L"qz_PlateThickText", own);
      if (s.bValueHatch != 0) {
        PdUseLayer(d, kPdFill);
        PdHatch(*this, PdThickColor(drawer->run, m_nThickDef), L"qz_PlateThickHatch", own);
      }
      break;
    case 114: DrawRfGrade(drawer); break;
    case 117:
    case 118:
    case 805:
    case 853: {
      PdUseLayer(d, kPdPlate);
      // The angle is highlighted when it departs from the raft's, and also without a run, when the
      // raft cannot be consulted. The text is turned by the raw m_dAngle, not through PdReadable,
      // so its direction shows the angle itself.
      const bool off = d.run == nullptr || IsAngleOffRaft(d.run->model) == 1;
      if (off) GraphicFunc::SetOverrideColor(huxColor::ColorCFG[11]);
      const std::uint64_t id =
          PdCentreText(*this, d, PdFormat(L"%.0f", m_dAngle * 180.0 / std::numbers::pi), nullptr, 33, m_dAngle);
      if (off) GraphicFunc::ClearOverrideColor();
      if (id != 0) PdTag(id, *this, own, nullptr);
      break;
    }
    case 208:
    case 218: PdAttrText(*this, d, kPdPlate, L"%.1f", PdOnRun(*this, d, &CFeaPlate::GetDeadLoad, m_dDead), m_nDeadDef != -1, L"qz_PlateDeadLoad", own); break;
    case 209:
    case 219: PdAttrText(*this, d, kPdPlate, L"%.1f", PdOnRun(*this, d, &CFeaPlate::GetLiveLoad, m_dLive), m_nLiveDef != -1, L"qz_PlateLiveLoad", own); break;
    case 210:
    case 220: {
      bool zeroed = false;
      const double v = PdUplift(d, *this, PdOnRun(*this, d, &CFeaPlate::GetLowWaterLoad, m_dLowWater), zeroed);
      // A covered main-model plate shows 0.0 without highlight and without a tag, because the
      // number is no longer the plate's stored load. Fsb plates are never zeroed by PdUplift and
      // stay tagged.
      const bool tagged = m_bFsb != 0 || !zeroed;
      PdAttrText(*this, d, kPdPlate, L"%.1f", v, m_nLowWaterDef != -1 && !zeroed,
                 tagged ? L"qz_PlateLowWaterLoad" : nullptr, own);
      break;
    }
    case 211:
    case 221: {
      bool zeroed = false;
      const double v = PdUplift(d, *this, PdOnRun(*this, d, &CFeaPlate::GetHighWaterLoad, m_dHighWater), zeroed);
      PdAttrText(*this, d, kPdPlate, L"%.1f", v, m_nHighWaterDef != -1, L"qz_PlateHighWaterLoad", own);
      break;
    }
    case 212:
    case 222: PdAttrText(*this, d, kPdPlate, L"%.1f", PdOnRun(*this, d, &CFeaPlate::GetRenfangLoad, m_dRfLoad), m_nRfLoadDef != -1, L"qz_PlateRenfangLoad", own); break;
    case 224:
    case 226: PdAttrText(*this, d, kPdPlate, L"%.1f", PdOnRun(*this, d, &CFeaPlate::GetSoilG, m_dSoilCover), m_nSoilGDef != -1, L"qz_SoilG", own); break;
    case 234:
    case 235: {
      bool zeroed = false;
      // 234 shows the low and 235 the high water load, printed with the result decimals and offset
      // and without a tag, in contrast to the fixed one-decimal load views above.
      const double v = PdUplift(d, *this, kind == 234 ? PdOnRun(*this, d, &CFeaPlate::GetLowWaterLoad, m_dLowWater) : PdOnRun(*this, d, &CFeaPlate::GetHighWaterLoad, m_dHighWater), zeroed);
      PdUseLayer(d, kPdPlate);
      PdCentreText(*this, d, PdValue(d, v), nullptr);
      break;
    }
    case 301: PdDrawPressure(self, d); break;
    case 306: {
      if (PdOnRun(*this, d, &CFeaPlate::GetSoilK, m_dSoilK) <= 0.1) break;
      // Selecting the worst combination of the plate's polygon before the call sends PdPressure
      // into its combination branch; a plate without a polygon is drawn with the selection as it
      // stands.
      if (const CZivPoly* poly = GetPolyPtr(d.RunModels())) {
        d.nCurResult = poly->m_nWorstComb;
        d.nCurResultKind = 1;
      }
      PdDrawPressure(self, d);
      break;
    }
    case 304: PdDrawBearing(self, d, false); break;
    case 305: PdDrawBearing(self, d, true); break;
    case 315: PdDrawEnvelope(self, d, true); break;
    case 316: PdDrawEnvelope(self, d, false); break;
    case 403:
    case 910: PdDrawForce(*this, d, false, false); break;
    case 404:
    case 911: PdDrawForce(*this, d, false, true); break;
    case 407:
    case 914: PdDrawForce(*this, d, true, false); break;
    case 408:
    case 915: PdDrawForce(*this, d, true, true); break;
    case 409:
    case 410:
    case 411:
    case 412:
    case 413:
    case 414: PdDrawForceEnvelope(*this, d, kind); break;
    case 501:
      if (PdSoilSupported(*this, d)) {
        PdUseLayer(d, kPdResult);
        PdCentreText(*this, d, PdValue(d, m_dSettle[0]), nullptr);
      }
      break;
    case 502:
    case 916: PdDrawNodeDisp(*this, d); break;
    case 504:
    case 505:
      // Nothing is computed here: m_dShow[0] must hold the value for this view before Draw is
      // called. The same goes for the single-set reinforcement views from 807 on.
      if (PdSoilSupported(*this, d)) {
        PdUseLayer(d, kPdResult);
        PdCentreText(*this, d, PdValue(d, m_dShow[0]), nullptr);
      }
      break;
    case 506:
      if (PdSoilSupported(*this, d)) {
        PdUseLayer(d, kPdResult);
        PdCentreText(*this, d, PdFormat(L"%.0f", m_dSettlePress), nullptr);
      }
      break;
    case 807:
    case 808:
    case 855:
    case 856: PdRebarText(*this, d, 0.0); break;
    case 809:
    case 810:
    case 857:
    case 858: PdRebarText(*this, d, std::numbers::pi / 2); break;
    case 811:
    case 859: PdDrawFourRebarSets(self, d); break;
    // The three texts share the point m_pt and are kept apart by their alignment codes alone: self
    // weight, soil cover in brackets, and dead load. Only the dead load is tagged.
    case 903: {
      PdUseLayer(d, kPdPlate);
      PdCentreText(*this, d, PdFormat(L"%.1f", m_dSelfWeight), nullptr, 18);
      PdCentreText(*this, d, PdFormat(L" (%.1f)", PdOnRun(*this, d, &CFeaPlate::GetSoilG, m_dSoilCover)), PdDefColor(m_nSoilGDef != -1), 16);
      PdAttrText(*this, d, kPdPlate, L"%.1f", PdOnRun(*this, d, &CFeaPlate::GetDeadLoad, m_dDead), m_nDeadDef != -1, L"qz_PlateDeadLoad", L"qz_FsbPlate", 49);
      break;
    }
    case 904: PdAttrText(*this, d, kPdPlate, L"%.1f", PdOnRun(*this, d, &CFeaPlate::GetLiveLoad, m_dLive), m_nLiveDef != -1, L"qz_PlateLiveLoad", L"qz_FsbPlate"); break;
    // Here and in 906 the water load is printed as the getter returns it, without the
    // covered-plate zeroing of PdUplift, and on whatever layer is current.
    case 905:
      PdAttrText(*this, d, kPdKeep, L"%.1f", PdOnRun(*this, d, &CFeaPlate::GetLowWaterLoad, m_dLowWater), m_nLowWaterDef != -1, L"qz_PlateWaterLowLoad", L"qz_FsbPlate");
      break;
    case 906:
      PdAttrText(*this, d, kPdKeep, L"%.1f", PdOnRun(*this, d, &CFeaPlate::GetHighWaterLoad, m_dHighWater), m_nHighWaterDef != -1, L"qz_PlateWaterHighLoad",
                 L"qz_FsbPlate");
      break;
    case 907:
      PdAttrText(*this, d, kPdKeep, L"%.1f", PdOnRun(*this, d, &CFeaPlate::GetRenfangLoad, m_dRfLoad), m_nRfLoadDef != -1, L"qz_PlateRenfangLoad", L"qz_FsbPlate");
      break;
    default: break;
  }
}
