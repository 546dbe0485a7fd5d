// Plate drawings of the result views: civil-defence grade and the raised 3-D outlines.
#include <algorithm>
#include <cwchar>
#include <vector>

#include "common/ComFunc.h"
#include "drawing/CZiziRedave.h"
#include "drawing/MemberOutline.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxText.h"
#include "graphics/huxXData.h"
#include "model/CBaseModel.h"
#include "model/CResult.h"
#include "model/CRfGradeDef.h"
#include "model/DrawLayers.h"
#include "model/MarkArrays.h"

namespace {

// The empty layer set is static because a reference is returned; a local one would be gone before
// the caller read it.
const CBaseLayer& Layers(const CZiziRedave& d) {
  static const CBaseLayer none;
  return d.layer ? *d.layer : none;
}

// A COLORREF keeps red in its lowest byte, so 0x0000FF becomes (255, 0, 0).
huxColor ColorOf(COLORREF c) {
  huxColor h;
  h.SetRGB(static_cast<int>(c & 0xFF), static_cast<int>(c >> 8 & 0xFF), static_cast<int>(c >> 16 & 0xFF));
  return h;
}

// The second entry tells whether the number belongs to a slab plate or a main-model plate, so the
// number should not be read without it.
void Tag(std::uint64_t id, const CFeaPlate& p, const wchar_t* key) {
  huxXDataArray data;
  data.Add(huxXData(p.m_nIndex, huxXData::kInt));
  data.Add(huxXData(p.m_bFsb != 0 ? L"qz_FsbPlate" : L"qz_FeaPlate"));
  GraphicFunc::SetXDatasetAt(id, key, data);
}

const CRfGradeDef* GradeDef(int id) {
  CRfGradeDef* d = nullptr;
  if (id == -1 || g_pCurModel == nullptr || !g_pCurModel->m_mapRfGradeDef.Lookup(id, d)) return nullptr;
  return d;
}

// A plate's node numbers index the list of its own model, so the slab flag must pick the list;
// null when that model is absent.
CFeaPointArray* NodesOf(const CFeaPlate& p) {
  if (p.m_bFsb != 0) return g_pFsbModel != nullptr ? &g_pFsbModel->m_aFeaPoint : nullptr;
  return g_pCurModel != nullptr ? &g_pCurModel->m_aFeaPoint : nullptr;
}

// Marks the node drawn in the view; true when it was not drawn before (nodes of the main model only).
bool FirstDraw(const CFeaPlate& p, int node) {
  // Without a usable mark the node counts as new and is drawn for every plate that holds it. Marks
  // are set here but not cleared, so they last until other code resets them.
  if (p.m_bFsb != 0 || g_pNodeDrawnMarks == nullptr || node < 0 || node >= g_nNodeDrawnMarks) return true;
  if (g_pNodeDrawnMarks[node] != 0) return false;
  g_pNodeDrawnMarks[node] = 1;
  return true;
}

// Shared by displacement and settlement: value gives a node's height and drawNode draws the node
// itself, while the outline is raised from the plate's own polygon.
template <class Value, class DrawNode>
void Draw3D(const CFeaPlate& p, CZiziRedave& d, Value value, DrawNode drawNode) {
  CFeaPointArray* nodes = NodesOf(p);
  // Node i is paired with polygon vertex i, so the shorter of the two lists sets the limit.
  const int n = static_cast<int>(std::min<INT_PTR>(p.m_aNode.GetSize(), p.m_poly.NumVerts()));
  if (nodes == nullptr || n < 2) return;
  std::vector<double> xs, ys, zs;
  for (int i = 0; i < n; ++i) {
    const int k = p.m_aNode[i];
    CFeaPoint* node = k >= 0 && k < nodes->GetSize() ? nodes->GetAt(k) : nullptr;
    // A missing node puts its corner at zero height; the corner is kept so that the outline still
    // closes in plan.
    const double v = node != nullptr ? value(*node) : 0.0;
    xs.push_back(p.m_poly[i].x);
    ys.push_back(p.m_poly[i].y);
    // The minus sign draws positive values downwards: with a scale of 100, a value of 0.5 goes
    // into the conversion as -50.
    zs.push_back(ComFunc::GetLogValLarge10000(-d.d3DScale * v));
    // Neighbouring plates share nodes, and the mark keeps a main-model node from being drawn again
    // for the next plate.
    if (node != nullptr && FirstDraw(p, k)) drawNode(*node);
  }
  // The layer is set after the loop, so whatever layer the node drawing chose does not carry over
  // to the outline.
  if (p.m_bHjd != 0)
    UseResultLayer(Layers(d).hjdPlate3DLayer, L"后浇带三维板元");
  else
    UseResultLayer(Layers(d).plate3DLayer, L"三维板元");
  std::uint64_t id = 0;
  // Non-zero means failure; there is then no entity to tag.
  if (GraphicFunc::AddPolyLine3d(n, xs.data(), ys.data(), zs.data(), &id, 1) != 0) return;
  huxXDataArray data;
  data.Add(huxXData(p.m_nIndex, huxXData::kInt));
  GraphicFunc::SetXDatasetAt(id, p.m_bFsb != 0 ? L"qz_FsbPlate3D" : L"qz_FeaPlate3D", data);
}

}  // namespace

void CFeaPlate::DrawRfGrade(CZiziRedave* drawer) const {
  if (drawer == nullptr) return;
  const CZiziRedave& d = *drawer;
  const CRfGradeDef* def = GradeDef(m_nRfGradeDef);
  std::uint64_t id = 0;
  if (d.printer->bValueHatch == 0) {
    UseResultLayer(Layers(d).resultLayer, L"计算结果1");
    huxText t;
    t.SetTextString(GetRfGradeShortName(GetRfGrade()));
    t.SetPosition(m_pt.x, m_pt.y);
    t.SetAlignMode(33);
    t.SetTextStyle(Layers(d).textStyle);
    t.SetHeight(0.2 * d.textSize);
    // Plates with a grade definition of their own stand out by colour; the rest keep the text's
    // default.
    if (m_nRfGradeDef != -1) t.SetColor(huxColor::ColorCFG[11]);
    if (GraphicFunc::AddText(t, &id) == 0) Tag(id, *this, L"qz_RfGradeText");
    return;
  }
  const int n = m_poly.NumVerts();
  if (n < 3) return;
  UseResultLayer(Layers(d).plateFillLayer, L"板元填充");
  std::vector<double> xs, ys;
  for (int i = 0; i < n; ++i) {
    xs.push_back(m_poly[i].x);
    ys.push_back(m_poly[i].y);
  }
  if (GraphicFunc::AddHatch(n, xs.data(), ys.data(), L"SOLID", 2e-4, &id) != 0) return;
  // Three cases: no definition takes the grade's default colour, a known one its own colour, and
  // an id missing from the model's map falls to grey 0x969696.
  const COLORREF color = m_nRfGradeDef == -1 ? RfGradeDefaultColor(GetRfGrade()) : def != nullptr ? def->m_nColor : 0x969696;
  GraphicFunc::SetEntColorAt(id, ColorOf(color));
  Tag(id, *this, L"qz_RfGradeHatch");
}

void CFeaPlate::Draw3DDisp(CZiziRedave* drawer) const {
  if (drawer == nullptr) return;
  CZiziRedave& d = *drawer;
  Draw3D(*this, d, [&d](CFeaPoint& n) { return n.GetSelectedDisp(d); }, [&d](CFeaPoint& n) { n.DrawDisp3D(&d); });
}

void CFeaPlate::Draw3DSettle(CZiziRedave* drawer) const {
  if (drawer == nullptr) return;
  CZiziRedave& d = *drawer;
  Draw3D(*this, d, [](CFeaPoint& n) { return n.GetAvgPlateSettle(); },
         [&d](CFeaPoint& n) { n.DrawPlateSettle3D(&d); });
}

void CFeaPlate::DrawPlate(CZiziRedave* drawer) const {
  // A null drawer is accepted here, unlike in the other drawing functions, and gives layer id 0.
  const std::uint64_t layerId = drawer != nullptr ? Layers(*drawer).plateLayer : 0;
  DrawTaggedOutline(m_poly, layerId, L"板元", m_bFsb != 0 ? L"qz_FsbPlate" : L"qz_FeaPlate", m_nIndex);
}

namespace {
void PlateRebarText(const CFeaPlate& p, CZiziRedave& d, double turn) {
  // A stored value of 1250 shows as 12.50 with two digits and no offset; the offset is added after
  // scaling, just before printf rounds.
  const double v = p.m_dShow[d.rebarValueMode != 0 ? 1 : 0] * 0.01 + d.roundOffset[0];
  wchar_t buf[64];
  // Combinations are counted from 0 inside and from 1 on the drawing, so index 3 prints as (4); a
  // negative index means none is shown.
  if (d.showWorstComb != 0 && p.m_nGovComb >= 0)
    std::swprintf(buf, 64, L"%.*f(%d)", d.mainBarDigits, v, p.m_nGovComb + 1);
  else
    std::swprintf(buf, 64, L"%.*f", d.mainBarDigits, v);
  UseResultLayer(Layers(d).resultLayer, L"计算结果1");
  huxText t;
  t.SetTextString(buf);
  t.SetPosition(p.m_pt.x, p.m_pt.y);
  t.SetAlignMode(33);
  t.SetTextStyle(Layers(d).textStyle);
  t.SetHeight(0.2 * d.textSize);
  t.SetRotation(p.m_dAngle + turn);
  GraphicFunc::AddText(t);
}
}  // namespace

void CFeaPlate::DrawRebarText(CZiziRedave* drawer) const {
  if (drawer != nullptr) PlateRebarText(*this, *drawer, 0.0);
}

void CFeaPlate::DrawRebarTextTurned(CZiziRedave* drawer) const {
  // A quarter turn in radians on top of the plate's angle; the text position is the same as for
  // the unturned one.
  if (drawer != nullptr) PlateRebarText(*this, *drawer, 1.5707963267948966);
}

void CFeaPlate::Draw(CZiziRedave* drawer) const {
  // Plates in a non-FEA base are left out here, but a direct call of DrawPlate still draws them.
  if (drawer == nullptr || IsInNonFeaBase() != 0) return;
  DrawPlate(drawer);
}
