// Rafts, waterproof slabs and raft sub-regions on the result drawing: outline, label, property text,
// attribute values (the handles of the attribute editing) and the checks by draw kind.
#include <cmath>
#include <vector>

#include "common/ComFunc.h"
#include "common/CommonGeom.h"
#include "drawing/CZiziRedave.h"
#include "drawing/FootingViewText.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "graphics/huxText.h"
#include "graphics/huxXData.h"
#include "model/CCalPara.h"
#include "model/CDijiCap.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CRfGradeDef.h"
#include "model/CurCalPara.h"
#include "model/ModelParams.h"
#include "model/DrawLayers.h"
#include "model/RebarGradeNames.h"

namespace {

constexpr double kRaftDegPerRad = 57.29577951308232;

// Decides the layer, the label and which values are drawn. Nearly every drawing method asks
// RaftClassOf first, so a new class has to be considered in each of them.
enum RaftDrawClass { kRaftMain, kRaftFsb, kRaftThin, kRaftSloped, kRaftThick };

RaftDrawClass RaftClassOf(const CRaft& r) {
  // The order of the tests matters. The two special ids are settled first, then nCeng == 2 makes a
  // sub-region sloped whatever its thickness.
  if (r.nMainRaftId == kMainRaft) return kRaftMain;
  if (r.nMainRaftId == kWaterproofSlab) return kRaftFsb;
  if (r.nMainRaftId >= 0 && r.nCeng == 2) return kRaftSloped;
  // The bound also catches negative thicknesses: -300 with nCeng 1 is thin, but with nCeng 3 it
  // falls through to kRaftThick. That is how DrawProperty can still meet a negative thickness.
  if (r.nMainRaftId >= 0 && r.thick < 0.1 && r.nCeng != 2 && r.nCeng != 3) return kRaftThin;
  return kRaftThick;
}

// Either condition is enough. With thick = 500, b_h = 1 and lOutB = 300 the sum is 800 and the
// region is drawn; with a thickness of 0 it counts as void whatever lOutB is.
bool RaftSlopedVoid(const CRaft& r) { return r.thick * r.b_h + r.lOutB < 1e-6 || r.thick < 1e-6; }

void RaftTagEntity(std::uint64_t id, const wchar_t* key, int n, bool withKind) {
  if (id == 0) return;
  huxXDataArray xd;
  xd.Add(huxXData(n, huxXData::kInt));
  // Attribute texts are stored under their own key, so this second item records that the number
  // before it belongs to a raft.
  if (withKind) xd.Add(huxXData(L"qz_Raft"));
  GraphicFunc::SetXDatasetAt(id, key, xd);
}

// Label layer of a main raft or waterproof slab.
void RaftUseLabelLayer(const CZiziRedave& d, RaftDrawClass k) {
  if (k == kRaftFsb)
    UseResultLayer(d.layer->fsbLabelLayer, L"防水板标注");
  else
    UseResultLayer(d.layer->raftLabelLayer, L"筏板标注");
}

std::uint64_t RaftText(const CZiziRedave& d, const CString& s, const gePoint2d& p, int align, double height,
                       double angle, const huxColor* color) {
  return footview::AddFootText(d, s, p, align, height, angle, color);
}

}  // namespace

void CRaft::Draw(CZiziRedave* drawer) const {
  // The methods called below read drawer->run without testing it, so this check protects all of
  // them when they are reached from here.
  if (drawer == nullptr || drawer->run == nullptr) return;
  const CBasePrinter& s = *drawer->printer;
  const RaftDrawClass k = RaftClassOf(*this);
  // In model 0 a waterproof slab is left out entirely: outline, number, values and checks.
  if (s.nModel == 0 && k == kRaftFsb) return;
  // Outline and number have their own switches and are drawn independently of the draw kind,
  // before its values.
  if (s.bRaft != 0) DrawRaft(drawer);
  if (s.bRaftNum != 0) DrawID(drawer);
  switch (s.nDrawKind) {
    case 101: DrawProperty(drawer); break;
    case 110: DrawSoilK(drawer, 0); break;
    case 111: DrawSoilK(drawer, 1); break;
    case 115:
    case 116: DrawRfGrade(drawer); break;
    case 121:
    case 122:
    case 806:
    case 854: DrawRebarAngle(drawer); break;
    case 203:
    case 213: DrawDeadLoad(drawer); break;
    case 204:
    case 214: DrawLiveLoad(drawer); break;
    case 205:
    case 215: DrawLowWaterLoad(drawer); break;
    case 206:
    case 216: DrawHighWaterLoad(drawer); break;
    case 207:
    case 217: DrawRenfangLoad(drawer); break;
    case 223:
    case 225: DrawSoilG(drawer); break;
    case 227: DrawSelfWeight(drawer); break;
    case 304: DrawSoilCheck(drawer); break;
    case 305: DrawSoilCheckE(drawer); break;
    case 307: DrawPileCheck(drawer); break;
    case 308: DrawPileCheckE(drawer); break;
    case 312: DrawPileCheckVertical(drawer); break;
    case 313: DrawPileCheckWind(drawer); break;
    case 314: DrawPileCheckQuake(drawer); break;
    case 503: DrawSettle(drawer); break;
    case 701: DrawCenterCheck(drawer); break;
    case 702: DrawPileCenterCheck(drawer); break;
    default: break;
  }
}

void CRaft::DrawRaft(CZiziRedave* drawer) const {
  const RaftDrawClass k = RaftClassOf(*this);
  const CBaseLayer& l = *drawer->layer;
  // Leaves before a layer is chosen, so a void sloped region has no effect on the drawing state.
  if (k == kRaftSloped && RaftSlopedVoid(*this)) return;
  if (k == kRaftFsb)
    UseResultLayer(l.fsbLayer, L"防水板");
  else if (k == kRaftMain || k == kRaftThin)
    UseResultLayer(l.raftLayer, L"筏板");
  else
    UseResultLayer(l.thickAreaLayer, L"加厚区");
  const int n = m_poly.GetCount();
  if (n < 2) return;
  std::vector<double> x(static_cast<size_t>(n)), y(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) x[static_cast<size_t>(i)] = m_poly[i].x, y[static_cast<size_t>(i)] = m_poly[i].y;
  std::uint64_t id = 0;
  // If the outline could not be added there is no entity to tag or to give a line type.
  if (GraphicFunc::AddPolyCurve2d(n, x.data(), y.data(), &id, 1) != 0) return;
  // Thin regions are outlined on the raft layer but get no tag, so their outline cannot be traced
  // back to the raft index.
  if (k != kRaftThin) RaftTagEntity(id, L"qz_Raft", m_nIndex, false);
  // Sloped regions are set apart by a dash-dot outline, provided that line type is available; a
  // type of 0 leaves the outline as it was added.
  if (k == kRaftSloped && thick * b_h + lOutB > 1e-6 && l.dashDotType != 0) GraphicFunc::SetEntLineTypeAt(id, l.dashDotType);
}

void CRaft::DrawID(CZiziRedave* drawer) const {
  const RaftDrawClass k = RaftClassOf(*this);
  const CZiziRedave& d = *drawer;
  const double h = d.textSize;
  CString s;
  if (k == kRaftMain || k == kRaftFsb) {
    RaftUseLabelLayer(d, k);
    // The visible number is one-based while the tag keeps the index itself: raft 0 reads FB-1 and
    // is tagged 0.
    s.Format(k == kRaftFsb ? L"FSB-%d" : L"FB-%d", m_nIndex + 1);
    RaftTagEntity(RaftText(d, s, m_pt, 0x21, 2 * h, 0.0, nullptr), L"qz_Raft", m_nIndex, false);
    return;
  }
  // Of the sub-regions only the thick class is labelled, and with its total thickness at the
  // corner point instead of a number.
  if (k != kRaftThick) return;
  UseResultLayer(d.layer->thickAreaLabelLayer, L"加厚区标注");
  gePoint2d p;
  double a = 0.0;
  GetCornerAndAngle(p, a);
  s.Format(L"  h=%.0f", GetTotalThick(drawer->run->model));
  RaftTagEntity(RaftText(d, s, p, 0x30, h, a, nullptr), L"qz_Raft", m_nIndex, false);
}

void CRaft::DrawProperty(CZiziRedave* drawer) const {
  const RaftDrawClass k = RaftClassOf(*this);
  if (k == kRaftThin || k == kRaftSloped) return;
  const CZiziRedave& d = *drawer;
  const int bits = d.printer->nRaftLabels;
  CString text, line;
  // Each bit of the printer's label mask enables one line. A mask of 0x6 gives the name and the
  // thickness, and lines that are switched off leave no blank paragraph.
  auto add = [&](int bit, const CString& l) {
    if ((bits & bit) != 0) text += l + L"\\P";
  };
  if (k == kRaftMain)
    line.Format(L"%s，FB-%d", L"筏板", m_nIndex + 1);
  else if (k == kRaftFsb)
    line.Format(L"%s，FSB-%d", L"防水板", m_nIndex + 1);
  else if (thick > 0 && nCeng == 1)
    line.Format(L"加厚区，JHQ-%d", m_nIndex + 1);
  else if (thick < 0)
    line.Format(L"电梯井(局部减薄)，JBQ-%d", m_nIndex + 1);
  else
    line.Format(L"电梯井(局部加厚)，JBQ-%d", m_nIndex + 1);
  add(0x2, line);
  line.Format(L"厚度%.0fmm", GetTotalThick(drawer->run->model));
  add(0x4, line);
  line.Format(L"底标高%.3fm", dBotElevat);
  add(0x8, line);
  line.Format(L"板面恒荷载%.1fkPa", GetDeadLoad(drawer->run->model));
  add(0x10, line);
  line.Format(L"板面活荷载%.1fkPa", GetLiveLoad(drawer->run->model));
  add(0x20, line);
  // Tested before the line is built because the capacity record may be missing, in which case 0 is
  // printed.
  if ((bits & 0x40) != 0) {
    const double fa = pDijiCap != nullptr ? pDijiCap->fa : 0.0;
    line.Format(L"地基承载力%.0fkPa", fa);
    add(0x40, line);
    if (fa > 0 && drawer->run->combs.StandSeismicCombs.GetSize() > 0) {
      // A positive fa can only have come from an existing record, so pDijiCap needs no second test
      // here. With fa = 180 and faE = 225 the line shows 1.25.
      line.Format(L"(抗震调整系数%.2f)", pDijiCap->faE / fa);
      add(0x40, line);
    }
  }
  // The stored angle is in radians: 1.5708 prints as 90.
  line.Format(L"主方向%.0f度", GetRebarAngle(drawer->run->model) * kRaftDegPerRad);
  add(0x80, line);
  if ((bits & 0x100) != 0) {
    const CCalPara& p = drawer->run->para;
    CString steel;
    GetRebarGradeName(p.nSteelLevel[4], steel);
    line.Format(L"混凝土%s，钢筋%s", CString(ConcreteGradeText(drawer->run->model, 4).c_str()).GetString(), steel.GetString());
    add(0x100, line);
  }
  UseResultLayer(d.layer->result2Layer, L"计算结果2");
  footview::AddFootMText(d, text, m_pt, 0x20, 0.5 * d.textSize, 0.0);
}

namespace {

// One attribute value of the raft: at the reference point with a circle (main raft, waterproof slab),
// else at the sub-region's corner label point.
void RaftDrawValue(const CRaft& r, const CZiziRedave& d, const CString& text, bool highlight, const wchar_t* key,
                   bool skipSloped) {
  const RaftDrawClass k = RaftClassOf(r);
  if (k == kRaftThin) return;
  // A void sloped region has no outline, so its value is normally omitted too. DrawSoilK passes
  // false and shows its value there regardless.
  if (skipSloped && k == kRaftSloped && RaftSlopedVoid(r)) return;
  const double h = d.textSize;
  // Callers pass highlight when the raft has a definition id of its own, that is, one other than
  // -1. A null pointer means no special colour is requested.
  const huxColor* color = highlight ? &huxColor::ColorCFG[11] : nullptr;
  if (k == kRaftMain || k == kRaftFsb) {
    RaftUseLabelLayer(d, k);
    // Text and tag are linked through the key, which names the attribute, and the raft index. The
    // circle around the text is not tagged.
    RaftTagEntity(RaftText(d, text, r.m_pt, 0x21, 2 * h, 0.0, color), key, r.m_nIndex, true);
    GraphicFunc::AddCircle2d(r.m_pt.x, r.m_pt.y, 4 * h);
    return;
  }
  UseResultLayer(d.layer->thickAreaLabelLayer, L"加厚区标注");
  gePoint2d p;
  double a = 0.0;
  r.GetCornerAndAngle(p, a);
  RaftTagEntity(RaftText(d, text, p, 0x30, 2 * h, a, color), key, r.m_nIndex, true);
}

CString RaftOneDecimal(double v) {
  CString s;
  s.Format(L"%.1f", v);
  return s;
}

}  // namespace

void CRaft::DrawDeadLoad(CZiziRedave* drawer) const {
  RaftDrawValue(*this, *drawer, RaftOneDecimal(GetDeadLoad(drawer->run->model)), nDeadLoadDefId != -1, L"qz_PlateDeadLoad",
                true);
}

void CRaft::DrawLiveLoad(CZiziRedave* drawer) const {
  RaftDrawValue(*this, *drawer, RaftOneDecimal(GetLiveLoad(drawer->run->model)), nLiveLoadDefId != -1, L"qz_PlateLiveLoad",
                true);
}

void CRaft::DrawSoilG(CZiziRedave* drawer) const {
  // The soil cover weight is looked up in the model from the definition id and padd, unlike the
  // loads around it, which the raft returns itself.
  const double v = drawer->run->model.SoilCoverWeight(nSoilGDefId, padd);
  RaftDrawValue(*this, *drawer, RaftOneDecimal(v), nSoilGDefId != -1, L"qz_SoilG", true);
}

void CRaft::DrawLowWaterLoad(CZiziRedave* drawer) const {
  RaftDrawValue(*this, *drawer, RaftOneDecimal(GetLowWaterLoad(drawer->run->model)), nLowWaterDefId != -1,
                L"qz_PlateLowWaterLoad", true);
}

void CRaft::DrawHighWaterLoad(CZiziRedave* drawer) const {
  RaftDrawValue(*this, *drawer, RaftOneDecimal(GetHighWaterLoad(drawer->run->model)), nHighWaterDefId != -1,
                L"qz_PlateHighWaterLoad", true);
}

void CRaft::DrawRenfangLoad(CZiziRedave* drawer) const {
  RaftDrawValue(*this, *drawer, RaftOneDecimal(GetRenfangLoad(drawer->run->model)), nRfLoadDefId != -1,
                L"qz_PlateRenfangLoad", true);
}

void CRaft::DrawSoilK(CZiziRedave* drawer, int mode) const {
  double v = 0.0;
  CSoilKDef* def = nullptr;
  // Mode 1 always shows the average. Mode 0 prefers the raft's own definition and falls back to
  // the other average when the id is -1, is not in the map or maps to null.
  if (mode == 1)
    v = GetAvgPlateSoilK(drawer->run->model, 1);
  else if (nSoilKDefId != -1 && drawer->run->model.m_mapSoilKDef.Lookup(nSoilKDefId, def) && def != nullptr)
    v = def->m_dKc;
  else
    v = GetAvgPlateSoilK(drawer->run->model, 0);
  // The value is not highlighted even when it comes from the raft's own definition.
  RaftDrawValue(*this, *drawer, RaftOneDecimal(v), false, L"qz_SoilKc", false);
}

void CRaft::DrawRfGrade(CZiziRedave* drawer) const {
  const RaftDrawClass k = RaftClassOf(*this);
  // Sub-regions are excluded here, although RaftDrawValue could place a value on them.
  if (k != kRaftMain && k != kRaftFsb) return;
  RaftDrawValue(*this, *drawer, GetRfGradeShortName(GetRfGrade(drawer->run->model)), nRfGradeDefId != -1, L"qz_RfGradeText",
                true);
}

void CRaft::DrawSelfWeight(CZiziRedave* drawer) const {
  const RaftDrawClass k = RaftClassOf(*this);
  // Repeats the class tests of RaftDrawValue because this method places its texts itself. Its
  // texts are untagged, so they cannot serve as handles for attribute editing.
  if (k == kRaftThin || (k == kRaftSloped && RaftSlopedVoid(*this))) return;
  const CZiziRedave& d = *drawer;
  const double h = d.textSize;
  if (k == kRaftMain || k == kRaftFsb) {
    RaftUseLabelLayer(d, k);
    // Value and unit are two texts at the same point, kept apart only by their alignment codes.
    // Changing one code without the other would make them overlap.
    RaftText(d, RaftOneDecimal(dSelfWeight), m_pt, 0x11, 2 * h, 0.0, nullptr);
    RaftText(d, L"kPa", m_pt, 0x31, 2 * h, 0.0, nullptr);
    GraphicFunc::AddCircle2d(m_pt.x, m_pt.y, 4 * h);
    return;
  }
  UseResultLayer(d.layer->thickAreaLabelLayer, L"加厚区标注");
  gePoint2d p;
  double a = 0.0;
  GetCornerAndAngle(p, a);
  CString s;
  s.Format(L"%.1fkPa", dSelfWeight);
  RaftText(d, s, p, 0x30, 2 * h, a, nullptr);
}

void CRaft::DrawRebarAngle(CZiziRedave* drawer) const {
  const RaftDrawClass k = RaftClassOf(*this);
  if (k != kRaftMain && k != kRaftFsb) return;
  const CZiziRedave& d = *drawer;
  const double a = GetRebarAngle(drawer->run->model);
  CString s;
  s.Format(L"%.0f", a * kRaftDegPerRad);
  // Only the copy goes through AngleTo14 and turns the text; the number printed is still the
  // raft's unadjusted angle.
  double r = a;
  AngleTo14(r);
  RaftUseLabelLayer(d, k);
  RaftTagEntity(RaftText(d, s, m_pt, 0x21, 2 * d.textSize, r, nullptr), L"qz_Raft", m_nIndex, false);
}
