// Beam-element drawings of the result views: axis, number, moduli, grade, base pressure, bearing checks,
// envelopes, settlement and the raised 3-D line.
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/ComFunc.h"
#include "common/CommonGeom.h"
#include "drawing/CZiziRedave.h"
#include "drawing/MemberDrawEntries.h"
#include "drawing/LocalCoordSystem.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxText.h"
#include "graphics/huxXData.h"
#include "model/CDijiCap.h"
#include "members/diliang/CDiliang.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CRfGradeDef.h"
#include "model/DrawLayers.h"
#include "model/CurCalPara.h"

namespace {

// Draws beam elements and their result values on the plan. CFeaBeam::Draw adds the axis and number
// if switched on, then picks one value drawing by draw kind; DrawDiliangElementValues does the
// same for the elements of one foundation beam, for settlement and displacement. The value
// functions read results or an envelope, choose the normal or failing layer, and place text at the
// element's m_pt through FbText or FbMText. Where a combination result is built on an element or
// beam, it must be freed again before the function ends.
const CBaseLayer& FbLayers(const CZiziRedave& d) {
  static const CBaseLayer none;
  return d.layer ? *d.layer : none;
}

void FbUseBeamLayer(const CZiziRedave& d) { UseResultLayer(FbLayers(d).feaBeamLayer, L"梁元"); }
void FbUseLabelLayer(const CZiziRedave& d) { UseResultLayer(FbLayers(d).feaBeamLabelLayer, L"梁元标注"); }
void FbUseResultLayer(const CZiziRedave& d) { UseResultLayer(FbLayers(d).resultLayer, L"计算结果1"); }
void FbUseFailLayer(const CZiziRedave& d) { UseResultLayer(FbLayers(d).failLayer, L"不符合要求的计算结果"); }

// The first entry is the element index. The optional second entry names the kind of element, for
// texts whose key says what the text shows.
void FbTag(std::uint64_t id, int index, const wchar_t* key, const wchar_t* kindKey) {
  huxXDataArray data;
  data.Add(huxXData(index, huxXData::kInt));
  if (kindKey != nullptr) data.Add(huxXData(kindKey));
  GraphicFunc::SetXDatasetAt(id, key, data);
}

// The angle covers the full circle, so an element running from (0, 0) to (-5, 0) gives 180
// degrees; FbFoldedAngle is for texts that need it passed through AngleTo14.
double FbAxisAngle(const CFeaBeam& b) {
  const gePoint2d p1 = b.m_line.Point1(), p2 = b.m_line.Point2();
  return std::atan2(p2.y - p1.y, p2.x - p1.x);
}

double FbFoldedAngle(const CFeaBeam& b) {
  double a = FbAxisAngle(b);
  AngleTo14(a);
  return a;
}

// Unlike ValueText of the nodes, this adds no offset; callers that want the drawer's offset add it
// themselves.
CString FbValue(const CZiziRedave& d, double v) {
  CString format, s;
  ComFunc::GetFormatBuf(format, d.nDecimals);
  s.Format(format, v);
  return s;
}

// Rounding noise such as -1e-12 would otherwise print as a negative zero.
double FbZeroTiny(double v) { return std::fabs(v) < 1e-10 ? 0.0 : v; }

// Returns 0 when the text could not be added, so callers test the id before they tag it. Without a
// color the text keeps its default.
std::uint64_t FbText(const CZiziRedave& d, const CFeaBeam& b, const CString& text, int align, double angle,
                     const huxColor* color = nullptr) {
  huxText t;
  t.SetTextString(text);
  t.SetPosition(b.m_pt.x, b.m_pt.y);
  t.SetAlignMode(align);
  t.SetTextStyle(FbLayers(d).textStyle);
  t.SetHeight(0.2 * d.textSize);
  t.SetRotation(angle);
  if (color != nullptr) t.SetColor(*color);
  std::uint64_t id = 0;
  return GraphicFunc::AddText(t, &id) == 0 ? id : 0;
}

// The height is a parameter because the bearing checks, with up to four lines, use half the size
// of the plain values.
void FbMText(const CZiziRedave& d, const CFeaBeam& b, const CString& text, double height, double angle, int align) {
  huxMText t;
  t.SetTextString(text);
  t.SetPosition(b.m_pt.x, b.m_pt.y);
  t.SetAlignMode(align);
  t.SetTextStyle(FbLayers(d).textStyle);
  t.SetHeight(height);
  t.SetRotation(angle);
  t.SetLineSpaceFactor(0.7);
  GraphicFunc::AddMText(t);
}

// Format takes variable arguments, so strings are passed as plain pointers. A pointer into a
// temporary FbValue result stays valid until the end of the full Format statement, and must not be
// stored beyond it.
const wchar_t* FbPtr(const CString& s) { return static_cast<const wchar_t*>(s); }

// Codes 304 to 306 are draw kinds, 1 and 2 are the drawer's target kinds. The lists for 304 and
// 305 are the same for both models; the others follow m_bFsb. An unknown code gives null, and the
// callers then draw nothing.
const CArray<int, int>* FbList(const RunContext& run, const CFeaBeam& b, int which) {
  const CCombKindLists& k = run.combs;
  switch (which) {
    case 304: return &k.StandNonSeismicCombs;
    case 305: return &k.StandSeismicCombs;
    case 306: return b.m_bFsb != 0 ? &k.FsbStandCombs : &k.StandCombs;
    case 1: return b.m_bFsb != 0 ? &k.FsbBasicCombs : &k.BasicCombs;
    case 2: return b.m_bFsb != 0 ? &k.FsbStandCombs : &k.StandCombs;
    default: return nullptr;
  }
}

// A combination of -1 means none was found; it would print as 0 because the texts add 1.
struct FbEnvelope {
  double maxP = 0.0, minP = 0.0, mean = 0.0;
  int maxComb = -1, minComb = -1, meanComb = -1;
};

// Callers make sure the list exists and is not empty before they come here.
FbEnvelope FbSoilEnvelope(const CZiziRedave& d, CFeaBeam& b, const CArray<int, int>& list) {
  FbEnvelope e;
  b.GetSoilREnvelope(d.RunModels(), e.maxP, e.maxComb, e.minP, e.minComb, e.mean, e.meanComb, list.GetData(),
                     static_cast<int>(list.GetSize()));
  return e;
}

void FbDrawModulus(const CZiziRedave& d, const CFeaBeam& b, double v, const wchar_t* key) {
  FbUseLabelLayer(d);
  CString s;
  // Moduli are rounded to whole numbers, so 19999.6 appears as 20000.
  s.Format(L"%.0f", v);
  const std::uint64_t id = FbText(d, b, s, 49, FbFoldedAngle(b));
  if (id != 0) FbTag(id, b.m_nIndex, key, L"qz_FeaBeam");
}

void FbDrawGrade(const CZiziRedave& d, const CFeaBeam& b) {
  FbUseResultLayer(d);
  // The text gets its own color when the element's m_nRfGradeDef is below 10001 and not -1, which
  // sets such elements apart from the rest.
  const bool fromDef = b.m_nRfGradeDef != -1 && b.m_nRfGradeDef < 10001;
  const std::uint64_t id =
      FbText(d, b, GetRfGradeShortName(d.run != nullptr ? b.GetRfGrade(d.run->model) : 1), 17, FbAxisAngle(b), fromDef ? &huxColor::ColorCFG[11] : nullptr);
  if (id != 0) FbTag(id, b.m_nIndex, L"qz_RfGradeText", b.m_bFsb != 0 ? L"qz_FsbBeam" : L"qz_FeaBeam");
}

// Base pressure of the selected result, and the foundation beam's edge pressures below it.
void FbDrawSoilR(const CZiziRedave& d, CFeaBeam& b) {
  if (b.m_bSoil == 0) return;
  const int index = d.nCurResult, kind = d.nCurResultKind;
  if (kind != 0 && kind != 1) return;
  const bool comb = kind == 1;
  // The index is checked against the combination list of the element's own model before the result
  // is built, so the early returns have nothing to free.
  if (comb) {
    const CLoadCombArray* list =
        b.m_bFsb != 0 ? ((d.run != nullptr && d.run->fsb != nullptr) ? &d.run->fsb->m_aLoadComb : nullptr)
                      : (d.run != nullptr ? &d.run->model.m_aLoadComb : nullptr);
    if (list == nullptr || index < 0 || index >= list->GetSize()) return;
    b.MakeCombResult(d.RunModels(), index);
  } else if (index < 0 || index >= b.m_aCaseResult.GetSize()) {
    return;
  }
  const CFeaBeamResult* r = b.GetResult(d.RunModels(), index, kind);
  if (r == nullptr) {
    // Even when no result comes back, the combination was requested above and has to be deleted.
    if (comb) b.DeleteCombResult(index);
    return;
  }
  // Stage and slab forces are written into this copy, so the stored load-case result stays as
  // calculated and repeated drawing does not add them twice.
  CFeaBeamResult copy = *r;
  if (!comb && (b.m_aHjdResult.GetSize() > 0 || b.m_aFsbResult.GetSize() > 0))
    b.GetLoadCaseForce(d.RunModels(), index, &copy, d.bExtraValuesAlone, d.bExtraCaseValues);
  double maxP = 0.0, minP = 0.0, mean = 0.0;
  copy.GetSoilRStat(maxP, minP, mean);
  // The mean pressure forms the first line; it stands alone when the element belongs to no
  // foundation beam or the beam has no result.
  CString text = FbValue(d, FbZeroTiny(mean));
  if (CDiliang* beam = b.GetDiliangPtr(d.run->model)) {
    // The beam holds its own combination result, separate from the element's, so it is built and
    // freed here too.
    if (comb) beam->MakeCombResult(d.run->model, index);
    if (const CDiliangResult* br = beam->GetResult(d.run->model, index, kind)) {
      const double p1 = FbZeroTiny(br->m_dEdgeP1), p2 = FbZeroTiny(br->m_dEdgeP2);
      CString line;
      // The larger edge pressure always comes first: 80 and 120 print as (120,80).
      line.Format(L"\\P(%s,%s)", FbPtr(FbValue(d, std::max(p1, p2))), FbPtr(FbValue(d, std::min(p1, p2))));
      text += line;
    }
    if (comb) beam->DeleteCombResult(index);
  }
  FbUseResultLayer(d);
  FbMText(d, b, text, 0.2 * d.textSize, FbFoldedAngle(b), 49);
  if (comb) b.DeleteCombResult(index);
}

// Bearing check of the Chinese codes and Eurocode 2: mean against fa, maximum against 1.2·fa (faE for 305).
void FbDrawSoilCap(const CZiziRedave& d, CFeaBeam& b, bool seismic) {
  const CArray<int, int>* list = FbList(*d.run, b, seismic ? 305 : 304);
  if (b.m_bSoil == 0 || list == nullptr || list->GetSize() == 0) return;
  const CDiliang* beam = b.GetDiliangPtr(d.run->model);
  // Without a beam and its bearing data there is no capacity to compare with, so no text appears
  // at all.
  if (beam == nullptr || beam->m_pDijiCap == nullptr) return;
  const FbEnvelope e = FbSoilEnvelope(d, b, *list);
  const double fa = seismic ? beam->m_pDijiCap->faE : beam->m_pDijiCap->fa;
  const double r = beam->m_dAreaRatio;
  // Pressures are divided by the area ratio before the comparison. With fa 150 and a ratio of 0.8,
  // a mean of 110 gives 137.5 and passes, but a maximum of 150 gives 187.5, above 180, and fails.
  // A ratio of zero or less fails at once, before any division.
  const bool fails = r <= 0.0 || e.mean / r > fa || e.maxP / r > 1.2 * fa;
  if (fails) FbUseFailLayer(d);
  else FbUseResultLayer(d);
  CString text;
  // The text shows the pressures as read, not divided; the ratio stands in the last line so that
  // the check can be followed.
  text.Format(L"Pk,avg=%s(%d)\\PPk,max=%s(%d)\\P%s=%s\\PA'/A=%.0f%%", FbPtr(FbValue(d, e.mean)), e.meanComb + 1,
              FbPtr(FbValue(d, e.maxP)), e.maxComb + 1, seismic ? L"faE" : L"fa", FbPtr(FbValue(d, fa)), r * 100.0);
  FbMText(d, b, text, 0.1 * d.textSize, FbFoldedAngle(b), 49);
}

// ACI 318M-14: the smallest ratio fak·r / Pmax over the list (× ξa for a single lateral load) governs.
void FbDrawSoilCapUS(const CZiziRedave& d, CFeaBeam& b, bool seismic) {
  const CArray<int, int>* list = FbList(*d.run, b, seismic ? 305 : 304);
  if (b.m_bSoil == 0 || list == nullptr || list->GetSize() == 0 || d.run == nullptr) return;
  const CDiliang* beam = b.GetDiliangPtr(d.run->model);
  if (beam == nullptr || beam->m_pDijiCap == nullptr) return;
  // Both lists are measured against fa here; faE is not used in this check.
  const double fak = beam->m_pDijiCap->fa, r = beam->m_dAreaRatio, xi = d.run->para.UsSoilCapModify;
  const CLoadCombArray& combs = d.run->model.m_aLoadComb;
  int gov = -1;
  double govRatio = 0.0, govP = 0.0;
  bool govLateral = false;
  for (int c : *list) {
    if (c < 0 || c >= combs.GetSize()) continue;
    // One combination at a time is built, read and freed, so the element never holds the whole
    // list.
    b.MakeCombResult(d.RunModels(), c);
    const CFeaBeamResult* res = b.GetResult(d.RunModels(), c, 1);
    if (res != nullptr) {
      double maxP = 0.0, minP = 0.0, mean = 0.0;
      res->GetSoilRStat(maxP, minP, mean);
      const bool lateral = combs[c] != nullptr && combs[c]->IsSingleLateral() != 0;
      // A maximum of zero gives a huge ratio, so it gives way to any loaded combination. With fak
      // 200, area ratio 0.9 and a maximum of 150 the ratio is 1.2; a lateral factor of 0.8 lowers
      // it to 0.96.
      double ratio = maxP != 0.0 ? fak * r / maxP : 1e30;
      if (lateral) ratio *= xi;
      // The first usable combination is taken as it comes; later ones must be strictly smaller, so
      // on a tie the earlier one is kept.
      if (gov == -1 || ratio < govRatio) {
        gov = c;
        govRatio = ratio;
        govP = maxP;
        govLateral = lateral;
      }
    }
    // This stands outside the result test so that a combination without a result is freed as well.
    b.DeleteCombResult(c);
  }
  if (gov == -1) return;
  // Below 1 the capacity is exceeded; a ratio of exactly 1 still passes.
  if (govRatio < 1.0) FbUseFailLayer(d);
  else FbUseResultLayer(d);
  CString text;
  // The printed capacity includes ξa when it entered the governing ratio, so text and layer agree.
  if (govLateral)
    text.Format(L"Pk,max=%s(%d)\\P[ξa*fak=%s]\\PA'/A=%.0f%%", FbPtr(FbValue(d, govP)), gov + 1,
                FbPtr(FbValue(d, xi * fak)), r * 100.0);
  else
    text.Format(L"Pk,max=%s(%d)\\Pfak=%s\\PA'/A=%.0f%%", FbPtr(FbValue(d, govP)), gov + 1, FbPtr(FbValue(d, fak)),
                r * 100.0);
  FbMText(d, b, text, 0.1 * d.textSize, FbFoldedAngle(b), 49);
}

void FbDrawSoilCapMin(const CZiziRedave& d, CFeaBeam& b) {
  const CArray<int, int>* list = FbList(*d.run, b, 306);
  if (b.m_nRegion >= 0 || list == nullptr || list->GetSize() == 0) return;
  const FbEnvelope e = FbSoilEnvelope(d, b, *list);
  // A negative minimum means the base would lift off somewhere; zero still counts as passing.
  if (e.minP < 0.0) FbUseFailLayer(d);
  else FbUseResultLayer(d);
  CString text;
  text.Format(L"Pk,min=%s(%d)", FbPtr(FbValue(d, e.minP)), e.minComb + 1);
  FbMText(d, b, text, 0.1 * d.textSize, FbFoldedAngle(b), 49);
}

void FbDrawTarget(const CZiziRedave& d, CFeaBeam& b, bool largest) {
  // Target kinds other than 1 and 2 become 0, for which FbList returns null and nothing is drawn.
  const CArray<int, int>* list = FbList(*d.run, b, d.targetCombKind == 1 || d.targetCombKind == 2 ? d.targetCombKind : 0);
  if (list == nullptr || list->GetSize() == 0) return;
  const FbEnvelope e = FbSoilEnvelope(d, b, *list);
  const double x = largest ? e.maxP : e.minP;
  const int k = largest ? e.maxComb : e.minComb;
  // The offset enlarges the magnitude and keeps the sign: with an offset of 10, 50 shows as 60 and
  // -50 as -60.
  const double shown = std::copysign(std::fabs(x) + d.dValueOffset, x);
  CString text;
  text.Format(L"%s\\P(%d)", FbPtr(FbValue(d, shown)), k + 1);
  FbUseResultLayer(d);
  FbMText(d, b, text, 0.2 * d.textSize, 0.0, 49);
}

}  // namespace

void CFeaBeam::DrawFeaBeam(CZiziRedave* drawer) const {
  if (drawer == nullptr) return;
  const CZiziRedave& d = *drawer;
  FbUseBeamLayer(d);
  const gePoint2d p1 = m_line.Point1(), p2 = m_line.Point2();
  std::uint64_t id = 0;
  if (GraphicFunc::AddLine2d(p1.x, p1.y, p2.x, p2.y, &id) == 0)
    FbTag(id, m_nIndex, m_bFsb != 0 ? L"qz_FsbFeaBeam" : L"qz_FeaBeam", nullptr);
  GraphicFunc::AddPoint2d(p1.x, p1.y);
  GraphicFunc::AddPoint2d(p2.x, p2.y);
  if (!drawer->ShowsLocalSystem(10)) return;
  const double len = std::hypot(p2.x - p1.x, p2.y - p1.y);
  // An element of zero length has no direction, and the division below needs a positive length.
  if (len <= 0.0) return;
  const double dx = (p2.x - p1.x) / len, dy = (p2.y - p1.y) / len;
  // The second vector is the element axis and the first its normal to the right: an axis of (1, 0)
  // gives (0, -1). The origin is the middle of the element.
  DrawLocalCoordSystem(drawer, gePoint2d((p1.x + p2.x) / 2, (p1.y + p2.y) / 2), geVector2d(dy, -dx),
                       geVector2d(dx, dy), 200.0);
}

void CFeaBeam::DrawID(CZiziRedave* drawer) const {
  if (drawer == nullptr) return;
  FbUseLabelLayer(*drawer);
  CString s;
  s.Format(L"%d", m_nIndex + 1);
  FbText(*drawer, *this, s, 33, FbAxisAngle(*this));
}

// Elements without soil contact are skipped, and the drawer's offset is added to the stored
// settlement.
void CFeaBeam::DrawSettle(CZiziRedave* drawer) const {
  if (drawer == nullptr || m_bSoil == 0) return;
  FbUseResultLayer(*drawer);
  FbText(*drawer, *this, FbValue(*drawer, drawer->dValueOffset + m_dSettle), 49, FbFoldedAngle(*this));
}

void CFeaBeam::DrawDisp(CZiziRedave* drawer) const {
  if (drawer == nullptr || m_bSoil == 0) return;
  const CZiziRedave& d = *drawer;
  double v = 0.0;
  // For other result kinds v stays 0, so the text shows just the offset.
  if (d.nCurResultKind == 0 || d.nCurResultKind == 1) GetAvgNodeDisp(d.RunModels(), d.nCurResult, d.nCurResultKind, v);
  FbUseResultLayer(d);
  FbText(d, *this, FbValue(d, d.dValueOffset + v), 33, 0.0);
}

void DrawDiliangElementValues(const CDiliang& beam, CZiziRedave* drawer) {
  if (drawer == nullptr || drawer->printer == nullptr) return;
  const int kind = drawer->printer->nDrawKind;
  if (kind != 501 && kind != 502) return;
  // nModel selects both the element array and the beam's index list below; the two must come from
  // the same model, since the indices mean nothing in the other one.
  const bool slab = drawer->printer->nModel == 1;
  const CFeaBeamArray* beams = slab ? ((drawer->run != nullptr && drawer->run->fsb != nullptr) ? &drawer->run->fsb->m_aFeaBeam : nullptr)
                                    : (drawer->run != nullptr ? &drawer->run->model.m_aFeaBeam : nullptr);
  if (beams == nullptr) return;
  for (int k : slab ? beam.m_aFsbFeaBeam : beam.m_aFeaBeam) {
    // Indices outside the array and null entries are skipped, and the remaining elements are still
    // drawn.
    const CFeaBeam* e = k >= 0 && k < beams->GetSize() ? beams->GetAt(k) : nullptr;
    if (e == nullptr) continue;
    if (kind == 501)
      e->DrawSettle(drawer);
    else
      e->DrawDisp(drawer);
  }
}

void CFeaBeam::Draw(CZiziRedave* drawer) const {
  if (drawer == nullptr || drawer->printer == nullptr) return;
  CZiziRedave& d = *drawer;
  const CBasePrinter& s = *d.printer;
  // Axis and number do not depend on the draw kind and can appear together with a value.
  if (s.bFeaBeam != 0) DrawFeaBeam(drawer);
  if (s.bFeaBeamNum != 0) DrawID(drawer);
  // Combination results are built and freed on the element; drawing leaves its state as it was.
  CFeaBeam& self = const_cast<CFeaBeam&>(*this);
  // Edition 2 sends the bearing kinds 304 and 305 to the ACI check; without a run context the flag
  // is false.
  const bool aci = drawer->run != nullptr && drawer->run->edition == 2;
  switch (s.nDrawKind) {
    // Without a model the modulus stored on the element is shown instead of the one GetKc works
    // out.
    case 103: FbDrawModulus(d, *this, d.run != nullptr ? GetKc(d.run->model) : m_dSoilK, L"qz_SoilKc"); break;
    case 104: {
      // Without a model a definition of -2 counts as zero and anything else uses the stored value.
      // The next line shows zero for elements inside a region, whatever kt is.
      const double kt = d.run != nullptr ? GetKt(d.run->model) : m_nSoilKtDef == -2 ? 0.0 : m_dSoilKt;
      FbDrawModulus(d, *this, m_nRegion >= 0 ? 0.0 : kt, L"qz_SoilKt");
      break;
    }
    case 108: FbDrawModulus(d, *this, m_dCurK, L"qz_SoilKcF"); break;
    case 114: FbDrawGrade(d, *this); break;
    case 301: FbDrawSoilR(d, self); break;
    case 304:
    case 305:
      if (aci) FbDrawSoilCapUS(d, self, s.nDrawKind == 305);
      else FbDrawSoilCap(d, self, s.nDrawKind == 305);
      break;
    case 306: FbDrawSoilCapMin(d, self); break;
    case 315: FbDrawTarget(d, self, true); break;
    case 316: FbDrawTarget(d, self, false); break;
    case 501: DrawSettle(drawer); break;
    case 506:
      // DrawSettle makes this soil test itself; here it has to be done in place.
      if (m_bSoil != 0) {
        FbUseResultLayer(d);
        FbText(d, *this, FbValue(d, d.dValueOffset + m_dP0), 49, FbFoldedAngle(*this));
      }
      break;
    default: break;
  }
}
