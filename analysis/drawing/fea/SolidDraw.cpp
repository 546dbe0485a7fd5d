// Solid-element drawings of the result views: 3-D edges, number and the view of the draw kind.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "common/ComFunc.h"
#include "drawing/CBaseLayer.h"
#include "drawing/CZiziRedave.h"
#include "fea/CFeaPoint3D.h"
#include "fea/CFeaResults.h"
#include "fea/CFeaSolid.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxText.h"
#include "graphics/huxXData.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "model/CSlabGroup.h"
#include "model/CZivPoly.h"
#include "model/DrawLayers.h"

namespace {

// Falls back to a default-built layer set when the drawer has none. The fallback is static, so the
// returned reference stays valid after the call.
const CBaseLayer& SdLayers(const CZiziRedave& d) {
  static const CBaseLayer none;
  return d.layer ? *d.layer : none;
}

// Flag bit 0x10 picks the key that tells the two kinds of solid apart in the tags.
const wchar_t* SdKindKey(const CFeaSolid& s) { return (s.m_nFlags & 0x10) != 0 ? L"qz_FsbSolid" : L"qz_FeaSolid"; }

// Attaches the solid's index, zero-based as stored, to the drawn entity under the given key. With
// withKind the kind key follows as a second item, so readers must expect index first, then kind.
void SdTag(std::uint64_t id, const CFeaSolid& s, const wchar_t* key, bool withKind) {
  huxXDataArray data;
  data.Add(huxXData(s.m_nIndex, huxXData::kInt));
  if (withKind) data.Add(huxXData(SdKindKey(s)));
  GraphicFunc::SetXDatasetAt(id, key, data);
}

// Draws each edge as its own two-point 3-D polyline tagged with the solid, so a single picked edge
// leads back to its element. Without a run there is no node table, and nothing is drawn.
void SdEdges(const CFeaSolid& s, const CZiziRedave& d) {
  if ((s.m_nFlags & 0x20) != 0) UseResultLayer(SdLayers(d).postCastStripLayer, L"后浇带");
  else UseResultLayer(SdLayers(d).plateLayer, L"板元");
  const CFeaPoint3DArray* nodes = d.run != nullptr ? &d.run->model.m_aFeaPoint3D : nullptr;
  if (nodes == nullptr) return;
  for (auto [i, j] : s.GetEdges()) {
    // GetEdges yields positions within the solid's node list; m_aNode turns them into indices of
    // the model's node array. An edge with an index outside that array is skipped and the others
    // are still drawn.
    const int a = s.m_aNode[i], b = s.m_aNode[j];
    if (a < 0 || b < 0 || a >= nodes->GetSize() || b >= nodes->GetSize()) continue;
    const gePoint3d& p = (*nodes)[a]->m_pos;
    const gePoint3d& q = (*nodes)[b]->m_pos;
    const double xs[2] = {p.x, q.x}, ys[2] = {p.y, q.y}, zs[2] = {p.z, q.z};
    std::uint64_t id = 0;
    // AddPolyLine3d returns 0 on success, and only then does id name an entity that can be tagged.
    if (GraphicFunc::AddPolyLine3d(2, xs, ys, zs, &id) == 0) SdTag(id, s, SdKindKey(s), false);
  }
}

// Roles rather than layers: kSdResult and kSdFill both end up on the result layer in SdUse, while
// kSdFail has its own.
enum SdLayer { kSdPlate, kSdResult, kSdFail, kSdFill };

// Has to run before the entity is added, because the helpers that add text or hatches choose no
// layer themselves.
void SdUse(const CZiziRedave& d, SdLayer k) {
  const CBaseLayer& L = SdLayers(d);
  if (k == kSdPlate) UseResultLayer(L.plateLayer, L"板元");
  else if (k == kSdResult || k == kSdFill) UseResultLayer(L.resultLayer, L"计算结果1");
  else UseResultLayer(L.failLayer, L"不符合要求的计算结果");
}

// Places one line of text at the solid's m_pt and returns its entity id, or 0 when adding it
// failed; callers test for 0 before tagging. A null color leaves the text without a colour of its
// own. The angle is in radians.
std::uint64_t SdText(const CFeaSolid& s, const CZiziRedave& d, const CString& text, const huxColor* color,
                     int align = 33, double angle = 0.0) {
  huxText t;
  t.SetTextString(text);
  t.SetPosition(s.m_pt.x, s.m_pt.y);
  t.SetAlignMode(align);
  t.SetTextStyle(SdLayers(d).textStyle);
  // All labels of the solid scale with the drawer's text size: a textSize of 300 gives a height of
  // 60.
  t.SetHeight(0.2 * d.textSize);
  t.SetRotation(angle);
  if (color != nullptr) t.SetColor(*color);
  std::uint64_t id = 0;
  return GraphicFunc::AddText(t, &id) == 0 ? id : 0;
}

// The format must hold exactly one floating-point conversion such as %.1f, since v is passed
// through variadic arguments and nothing checks the match.
CString SdFmt(const wchar_t* format, double v) {
  CString out;
  out.Format(format, v);
  return out;
}

// Formats a result with the drawer's number of decimals. dValueOffset is added to the number
// before formatting, so colour and limit checks made by callers work on the value without it.
CString SdValue(const CZiziRedave& d, double v) {
  CString format;
  ComFunc::GetFormatBuf(format, d.nDecimals);
  return SdFmt(format, v + d.dValueOffset);
}

const huxColor* SdDef() { return &huxColor::ColorCFG[11]; }
// Values below 0.5, which includes every negative one, get the highlight colour; from 0.5 upwards
// null is returned and SdText sets no colour.
const huxColor* SdLow(double v) { return v < 0.5 ? &huxColor::ColorCFG[14] : nullptr; }

// Shared path of the input-attribute views: value on the plate layer, then a tag with index and
// kind under the attribute's own key, so that the text can be told from the edges.
void SdAttr(const CFeaSolid& s, const CZiziRedave& d, const wchar_t* format, double v, const huxColor* color,
            const wchar_t* key) {
  SdUse(d, kSdPlate);
  const std::uint64_t id = SdText(s, d, SdFmt(format, v), color);
  if (id != 0) SdTag(id, s, key, true);
}

// Gives the load type of the selected case, or -1 when a combination is selected, there is no run,
// the index is out of range or the entry is null.
int SdCaseType(const CZiziRedave& d) {
  const CBaseModel* m = d.run != nullptr ? &d.run->model : nullptr;
  if (d.nCurResultKind != 0 || m == nullptr || d.nCurResult < 0 || d.nCurResult >= m->m_aCaseResult.GetSize())
    return -1;
  const CResult* r = m->m_aCaseResult[d.nCurResult];
  return r != nullptr ? r->nType : -1;
}

bool SdHasGroups(const CFeaSolid& s) { return s.m_aHjdResult.GetSize() > 0 || s.m_aFsbResult.GetSize() > 0; }

// The upper bound depends on the kind: kind 0 indexes the solid's own case results, kind 1 the
// model's load combinations. Any other kind is rejected.
bool SdSelectionValid(const CFeaSolid& s, const CZiziRedave& d) {
  if (d.nCurResultKind == 0) return d.nCurResult >= 0 && d.nCurResult < s.m_aCaseResult.GetSize();
  return d.nCurResultKind == 1 && d.run != nullptr && d.nCurResult >= 0 && d.nCurResult < d.run->model.m_aLoadComb.GetSize();
}

void SdReaction(CFeaSolid& s, const CZiziRedave& d) {
  if (!SdSelectionValid(s, d)) return;
  const int index = d.nCurResult, kind = d.nCurResultKind;
  // A combination result exists on the solid only for the duration of this call: it is made here,
  // read through GetResult and deleted again below.
  if (kind == 1) s.MakeCombResult(d.RunModels(), index);
  const CFeaSolidResult* r = s.GetResult(d.RunModels(), index, kind);
  // The number is copied out before DeleteCombResult, as r must not be dereferenced after that.
  // The later check on r only asks whether a result was found.
  const double own = r != nullptr ? r->dValue : 0.0;
  if (kind == 1) s.DeleteCombResult(index);
  if (r == nullptr) return;
  double v = own;
  // The group share applies to single load cases only. With an own value of 120 and a share of 30
  // the label shows 150, or just 30 when bExtraValuesAlone is set.
  if (kind == 0 && SdHasGroups(s)) {
    const double part = s.GetCaseKindLoad(SdCaseType(d), d.bExtraCaseValues);
    v = d.bExtraValuesAlone != 0 ? part : v + part;
  }
  SdUse(d, kSdResult);
  // The colour is judged on the solid's own value, not on the sum: own 0.3 plus a share of 30
  // prints 30.3 before offset and still gets the low colour.
  SdText(s, d, SdValue(d, v), SdLow(own));
}

// Compares the largest pressure over the seismic or non-seismic standard combinations with the
// bearing capacity, and prints both at the same point with different align modes. Nothing is drawn
// if no combination was found or the capacity is negative.
void SdBearing(CFeaSolid& s, const CZiziRedave& d, bool seismic) {
  const CArray<int, int>& list = seismic ? d.run->combs.StandSeismicCombs : d.run->combs.StandNonSeismicCombs;
  double pmax = 0.0;
  int comb = -1;
  s.GetCombMaxResult(d.RunModels(), list.GetData(), static_cast<int>(list.GetSize()), pmax, comb);
  const double fa = s.GetBearingCapacity(d.run->model, seismic);
  if (comb == -1 || fa < 0.0) return;
  // The limit is 1.2 times the capacity and is itself still accepted: for fa = 200, a pmax of 240
  // stays on the result layer and 241 goes to the fail layer.
  SdUse(d, pmax > 1.2 * fa ? kSdFail : kSdResult);
  CString top;
  // Combinations are counted from zero in the code and from one on the drawing, hence the + 1.
  top.Format(L"%.0f(%d)", pmax, comb + 1);
  SdText(s, d, top, nullptr, 17);
  SdText(s, d, SdFmt(L"[%.0f]", fa), nullptr, 49);
}

// Prints the extreme value over the chosen combination list with the governing combination below
// it. A targetCombKind other than 1 or 2 has no list and draws nothing.
void SdTarget(CFeaSolid& s, const CZiziRedave& d, bool largest) {
  const CArray<int, int>* list = d.targetCombKind == 1   ? &d.run->combs.BasicCombs
                                 : d.targetCombKind == 2 ? &d.run->combs.StandCombs
                                                         : nullptr;
  if (list == nullptr) return;
  double v = 0.0;
  int comb = -1;
  if (largest) s.GetCombMaxResult(d.RunModels(), list->GetData(), static_cast<int>(list->GetSize()), v, comb);
  else s.GetCombMinResult(d.RunModels(), list->GetData(), static_cast<int>(list->GetSize()), v, comb);
  CString text;
  // The \P is a paragraph break of multi-line text, which is why this label is built as huxMText
  // instead of going through SdText.
  text.Format(L"%s\\P(%d)", static_cast<const wchar_t*>(SdValue(d, v)), comb + 1);
  SdUse(d, kSdResult);
  huxMText t;
  t.SetTextString(text);
  t.SetPosition(s.m_pt.x, s.m_pt.y);
  t.SetAlignMode(17);
  t.SetTextStyle(SdLayers(d).textStyle);
  t.SetHeight(0.2 * d.textSize);
  t.SetLineSpaceFactor(0.7);
  GraphicFunc::AddMText(t);
}

// Both components come from one call at the solid's angle m_dAngle; second selects which is
// printed and turns the text by a quarter turn to match. In a load-case view the group share is
// added or shown alone, as for reactions.
void SdForce(const CFeaSolid& s, const CZiziRedave& d, bool shear, bool second) {
  if (!SdSelectionValid(s, d)) return;
  double a = 0.0, b = 0.0;
  if (shear) s.GetShearByAngle(d.run->model, d.run->fsb, d.nCurResult, d.nCurResultKind, s.m_dAngle, a, b, 0);
  else s.GetMomentByAngle(d.run->model, d.run->fsb, d.nCurResult, d.nCurResultKind, s.m_dAngle, a, b, 0);
  double v = second ? b : a;
  if (d.nCurResultKind == 0 && SdHasGroups(s)) {
    double pa = 0.0, pb = 0.0;
    if (shear) s.GetCaseKindShear(d.run->model, d.run->fsb, SdCaseType(d), d.bExtraCaseValues, pa, pb);
    else s.GetCaseKindMoment(d.run->model, d.run->fsb, SdCaseType(d), d.bExtraCaseValues, pa, pb);
    const double part = second ? pb : pa;
    v = d.bExtraValuesAlone != 0 ? part : v + part;
  }
  SdUse(d, kSdResult);
  // Only moments get the low-value colour. It is judged here on the final v, group share included.
  SdText(s, d, SdValue(d, v), shear ? nullptr : SdLow(v), 33, s.m_dAngle + (second ? std::numbers::pi / 2 : 0.0));
}

// Envelopes over all basic combinations: 409/411 largest moments, 410/412 smallest, 413/414 largest |shear|.
void SdEnvelope(const CFeaSolid& s, const CZiziRedave& d, int kind) {
  const CArray<int, int>& list = d.run->combs.BasicCombs;
  if (list.GetSize() == 0) return;
  const bool second = kind == 411 || kind == 412 || kind == 414;
  // Starting from zero bounds the moment envelopes: combinations of -40 and -10 give a largest
  // moment of 0 and a smallest of -40.
  double best = 0.0;
  for (int c : list) {
    double a = 0.0, b = 0.0;
    if (kind >= 413) s.GetShearByAngle(d.run->model, d.run->fsb, c, 1, s.m_dAngle, a, b, 0);
    else s.GetMomentByAngle(d.run->model, d.run->fsb, c, 1, s.m_dAngle, a, b, 0);
    const double v = second ? b : a;
    if (kind == 409 || kind == 411) best = std::max(best, v);
    else if (kind == 410 || kind == 412) best = std::min(best, v);
    else if (std::fabs(v) > std::fabs(best)) best = v;
  }
  SdUse(d, kSdResult);
  SdText(s, d, SdValue(d, best), kind >= 413 ? nullptr : SdLow(best), 33, s.m_dAngle);
}

// The stored value is divided by 100 before the rounding offset is added: 1234 becomes 12.34 with
// a zero offset. rebarValueMode picks which of the two stored values is shown.
void SdRebar(const CFeaSolid& s, const CZiziRedave& d, bool turned) {
  const double v = s.m_dShow[d.rebarValueMode != 0 ? 1 : 0] * 0.01 + d.roundOffset[0];
  CString format;
  ComFunc::GetFormatBuf(format, d.mainBarDigits);
  SdUse(d, kSdResult);
  SdText(s, d, SdFmt(format, v), nullptr, 33, s.m_dAngle + (turned ? std::numbers::pi / 2 : 0.0));
}

void SdGroupHatch(const CFeaSolid& s, const CZiziRedave& d) {
  const int n = s.m_poly.NumVerts();
  if (n < 3) return;
  // Grey, 150 in each channel, stays in force when the solid has no group, there is no run, or the
  // lookup finds nothing.
  COLORREF color = 0x969696;
  CSlabGroup* g = nullptr;
  if (s.m_nSlabGroup != -1 && d.run != nullptr && d.run->model.m_mapSlabGroup.Lookup(s.m_nSlabGroup, g) &&
      g != nullptr)
    color = static_cast<COLORREF>(g->crColor);
  std::vector<double> xs, ys;
  for (int i = 0; i < n; ++i) {
    xs.push_back(s.m_poly[i].x);
    ys.push_back(s.m_poly[i].y);
  }
  SdUse(d, kSdFill);
  std::uint64_t id = 0;
  // A failed hatch ends the function here, since colour and tag both need a valid entity id.
  if (GraphicFunc::AddHatch(n, xs.data(), ys.data(), L"SOLID", 2e-4, &id) != 0) return;
  huxColor h;
  // COLORREF keeps red in the lowest byte, then green, then blue, so the channels are unpacked in
  // that order.
  h.SetRGB(static_cast<int>(color & 0xFF), static_cast<int>(color >> 8 & 0xFF), static_cast<int>(color >> 16 & 0xFF));
  GraphicFunc::SetEntColorAt(id, h);
  SdTag(id, s, L"qz_FeaSolidGroup", true);
}

// Buoyancy pressure of a load-case view (bit 0x10 low, 0x20 high water): the water loads on the run's model,
// the solid's own values without a run; 0 for a zero area.
void SdBuoyancy(const CFeaSolid& s, const CZiziRedave& d, int bit) {
  const double a = s.m_dArea * 1e-6;
  const CBaseModel* model = d.run != nullptr ? &d.run->model : nullptr;
  double water = 0.0;
  if (bit & 0x10) water += s.GetLowWaterLoad(model);
  if (bit & 0x20) water += s.GetHighWaterLoad(model);
  const double v = a > 0.0 ? water : 0.0;
  SdUse(d, kSdPlate);
  SdText(s, d, SdValue(d, v), nullptr);
}

}  // namespace

// Edges and number are drawn according to their own switches and before the value, so they can
// accompany whichever draw kind is active. A solid with flag 0x100 is skipped entirely unless
// hidden solids are switched on.
void CFeaSolid::Draw(CZiziRedave* drawer) const {
  if (drawer == nullptr || drawer->printer == nullptr) return;
  const CZiziRedave& d = *drawer;
  const CBasePrinter& st = *d.printer;
  if ((m_nFlags & 0x100) != 0 && st.bHiddenSolids == 0) return;
  if (st.bFeaPlate != 0) SdEdges(*this, d);
  if (st.bFeaPlateNum != 0) {
    UseResultLayer(SdLayers(d).plateLayer, L"板元");
    CString s;
    s.Format(L"%d", m_nIndex + 1);
    GraphicFunc::AddText(s, m_pt.x, m_pt.y, nullptr, 33, SdLayers(d).textStyle, 0.2 * d.textSize, 0.0);
  }
  // The drawing entry is const, but the reaction, bearing and target helpers take a mutable solid;
  // SdReaction, for one, makes and deletes a combination result on it.
  CFeaSolid& self = const_cast<CFeaSolid&>(*this);
  CZiziRedave& dd = *drawer;
  const int kind = st.nDrawKind;
  const CBaseModel* model = d.run != nullptr ? &d.run->model : nullptr;
  switch (kind) {
    // Without a run the stored m_dSoilK is shown in place of the value worked out from the model.
    case 103: SdAttr(*this, d, L"%.0f", model != nullptr ? GetSoilK(*model) : m_dSoilK, SdDef(), L"qz_SoilKc"); break;
    case 104:
      if ((m_nFlags & 0x40) != 0)
        SdAttr(*this, d, L"%.0f", GetSoilKt(model), m_nSoilKDef != -1 || m_dSoilKt < 1e-6 ? SdDef() : nullptr, L"qz_SoilKt");
      break;
    case 107: SdGroupHatch(*this, d); break;
    case 108: SdAttr(*this, d, L"%.0f", m_dCurK, nullptr, L"qz_SoilKcF"); break;
    case 208: SdAttr(*this, d, L"%.1f", GetDeadLoad(model), SdDef(), L"qz_SolidDeadLoad"); break;
    case 209: SdAttr(*this, d, L"%.1f", GetLiveLoad(model), SdDef(), L"qz_SolidLiveLoad"); break;
    case 210: SdAttr(*this, d, L"%.1f", GetLowWaterLoad(model), SdDef(), L"qz_SolidLowWaterLoad"); break;
    case 211: SdAttr(*this, d, L"%.1f", GetHighWaterLoad(model), SdDef(), L"qz_SolidHighWaterLoad"); break;
    case 212: SdAttr(*this, d, L"%.1f", GetRenfangLoad(model), SdDef(), L"qz_SolidRenfangLoad"); break;
    case 224: SdAttr(*this, d, L"%.1f", model != nullptr ? GetSoilG(*model) : m_dSoilCover, SdDef(), L"qz_SoilG"); break;
    case 234: SdBuoyancy(*this, d, 0x10); break;
    case 235: SdBuoyancy(*this, d, 0x20); break;
    case 301: SdReaction(self, d); break;
    case 304: SdBearing(self, d, false); break;
    case 305: SdBearing(self, d, true); break;
    case 306:
      if (const CZivPoly* poly = model != nullptr ? GetRegion(*model) : nullptr) {
        // Switches the selection to the region's worst combination. d refers to the same drawer as
        // dd, so SdReaction sees the new selection, which is why both fields are set before the
        // call.
        dd.nCurResult = poly->m_nWorstComb;
        dd.nCurResultKind = 1;
        SdReaction(self, d);
      }
      break;
    case 315: SdTarget(self, d, true); break;
    case 316: SdTarget(self, d, false); break;
    case 403: SdForce(*this, d, false, false); break;
    case 404: SdForce(*this, d, false, true); break;
    case 407: SdForce(*this, d, true, false); break;
    case 408: SdForce(*this, d, true, true); break;
    case 409:
    case 410:
    case 411:
    case 412:
    case 413:
    case 414: SdEnvelope(*this, d, kind); break;
    case 501:
      if ((m_nFlags & 0x80) != 0) {
        // A marked node or an m_dCurK of 99 or less moves the settlement to the fail layer and
        // gives it a colour.
        const bool odd = HasMarkedNode(d.run->model) || m_dCurK <= 99.0;
        SdUse(d, odd ? kSdFail : kSdResult);
        SdText(*this, d, SdValue(d, m_dSettle), odd ? SdDef() : nullptr);
      }
      break;
    case 502:
      if (SdSelectionValid(*this, d)) {
        SdUse(d, kSdResult);
        SdText(*this, d, SdValue(d, GetMeanDisp(d.RunModels(), d.nCurResult, d.nCurResultKind)), nullptr);
      }
      break;
    case 504:
    case 505:
      if ((m_nFlags & 0x80) != 0 && !HasMarkedNode(d.run->model)) {
        SdUse(d, kSdResult);
        SdText(*this, d, SdValue(d, m_dShow[0]), nullptr);
      }
      break;
    case 506:
      if ((m_nFlags & 0x40) != 0) {
        SdUse(d, kSdResult);
        SdText(*this, d, SdFmt(L"%.0f", m_dPadd), nullptr);
      }
      break;
    case 805: {
      SdUse(d, kSdPlate);
      // The text shows degrees while its rotation stays in radians: an angle of pi/4 prints 45 and
      // is drawn along that direction.
      const std::uint64_t id = SdText(*this, d, SdFmt(L"%.0f", m_dAngle * 180.0 / std::numbers::pi), nullptr, 33, m_dAngle);
      if (id != 0) SdTag(id, *this, L"qz_FeaSolid", false);
      break;
    }
    case 807:
    case 808: SdRebar(*this, d, false); break;
    case 809:
    case 810: SdRebar(*this, d, true); break;
    default: break;
  }
}
