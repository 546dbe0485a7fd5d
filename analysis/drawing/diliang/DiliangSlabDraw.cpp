// Raft strips beside foundation beams on the result drawing: plate labels, moments across the beam and
// the top and bottom steel of that direction.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "classlib/CException.h"
#include "common/CommonGeom.h"
#include "drawing/CZiziRedave.h"
#include "drawing/FootingViewText.h"
#include "fea/CFeaPlate.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxText.h"
#include "graphics/huxXData.h"
#include "members/diliang/CDiliang.h"
#include "members/raft/RaftStrips.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CSlabSect.h"
#include "model/CZivLine.h"
#include "model/DrawLayers.h"
#include "drawing/CBasePrinter.h"
#include "fea/CFsbModel.h"
#include "model/StripPlateServices.h"

namespace {

// Draws the results of one foundation-beam strip as text on the plan. DrawResult is the entry: it
// filters the strip by printer switches and by model, then sends the draw kind to one of four
// value methods. Those methods build two strings, lower and upper value or U and D face, choose
// the value layer, and hand the strings to DlSlabLabel, which places them on the beam's grid line.
// The value methods use drawer->run without a test, so they rely on DrawResult having checked it
// first.
constexpr double kDlSlabOverRatio = 0.04;

const CZivLine* DlSlabGridLine(const CBaseModel& m, const CDiliangSlab& s) {
  // A bad beam index is a broken model and throws; a beam without a valid grid line is accepted
  // and gives null, which DlSlabLabel turns into "nothing drawn".
  if (s.nDiliang < 0 || s.nDiliang >= m.m_aDiliang.GetSize()) AfxThrowInvalidArgException();
  const int g = m.m_aDiliang[s.nDiliang]->ngrid;
  return g >= 0 && g < m.m_aZivLine.GetSize() ? m.m_aZivLine[g] : nullptr;
}

// Two lines at the label point of the beam's grid line, across the line and upright; the entity id.
std::uint64_t DlSlabLabel(const CDiliangSlab& s, const CZiziRedave& d, const CString& line1, const CString& line2) {
  const CZivLine* grid = DlSlabGridLine(d.run->model, s);
  if (grid == nullptr) return 0;
  gePoint2d at;
  grid->GetLabelPoint(d.run->model, at, 0.4 * d.textSize);
  double dir = 0.0;
  if (grid->IsArcGrid()) {
    const geArc2d& arc = grid->GetArc2d();
    const gePoint2d mid = arc.PointAt(0.5);
    // On an arc the line direction is the tangent at mid-length: the radius angle turned a quarter
    // left, or right for a clockwise arc. With the midpoint straight right of the centre, radial
    // is 0 and dir is +90 degrees, or -90 degrees clockwise.
    const double radial = std::atan2(mid.y - arc.Center().y, mid.x - arc.Center().x);
    dir = radial + (arc.IsClockwise() ? -std::numbers::pi / 2 : std::numbers::pi / 2);
  } else {
    dir = grid->GetLine2d().Direction1();
  }
  // The quarter turn makes the text run across the grid line: a line along x has dir 0, so the
  // angle is 90 degrees before AngleTo14.
  double angle = dir + std::numbers::pi / 2;
  AngleTo14(angle);
  huxMText t;
  // \P is the MText paragraph break, so both values form one entity with one id that can be
  // tagged.
  t.SetTextString((line1 + L"\\P" + line2).GetString());
  t.SetAlignMode(34);
  t.SetTextStyle(d.layer->textStyle);
  t.SetPosition(at.x, at.y);
  t.SetHeight(0.4 * d.textSize);
  t.SetRotation(angle);
  t.SetLineSpaceFactor(0.7);
  std::uint64_t id = 0;
  return GraphicFunc::AddMText(t, &id) == 0 ? id : 0;
}

CString DlSlabMoment(const CZiziRedave& d, double m) {
  return footview::FormatValue(d, footview::kOtherValue, m);
}

// Combination indices count from 0 but print from 1, so index 4 appears as (5).
CString DlSlabWithComb(const CZiziRedave& d, CString text, int comb) {
  if (d.showWorstComb != 0) {
    CString c;
    c.Format(L"(%d)", comb + 1);
    text += c;
  }
  return text;
}

// Each face is judged by the larger of its minimum and calculated ratio, and one face above 4 % is
// enough. DrawRebar uses the same ratio test although it prints areas, so both steel views mark
// the same strips.
bool DlSlabOver(const CSlabSect& s) {
  return std::max(s.fRsMinU, s.fRsCalU) > kDlSlabOverRatio || std::max(s.fRsMinD, s.fRsCalD) > kDlSlabOverRatio;
}

}  // namespace

void CDiliangSlab::DrawResult(CZiziRedave* drawer) const {
  const CZiziRedave& d = *drawer;
  if (arrPlate.GetSize() == 0 || d.printer->bRaft == 0 || drawer->run == nullptr) return;
  const int sel = d.printer->nModel;
  // Model 0 leaves out strips with bFsb set and model 1 leaves out those without it; another value
  // of nModel lets both kinds through.
  if ((sel == 0 && bFsb != 0) || (sel == 1 && bFsb == 0)) return;
  if (d.printer->IsShowMemberLabel() != 0) DrawPlates(drawer);
  switch (d.printer->nDrawKind) {
    case 401:
    case 908:
      DrawMoment(drawer);
      break;
    case 402:
    case 909:
      DrawMomentEnv(drawer);
      break;
    case 802:
    case 850:
      DrawRebar(drawer);
      break;
    case 803:
    case 851:
      DrawRebar2(drawer);
      break;
    default:
      break;
  }
}

void CDiliangSlab::DrawPlates(CZiziRedave* drawer) const {
  const CZiziRedave& d = *drawer;
  // The indices in arrPlate refer to the plate list of the strip's own model, so the list must be
  // chosen with bFsb.
  const CFeaPlateArray& plates = StripPlateList(StripModels{drawer->run->model, drawer->run->fsb, drawer->run->stripPlates}, bFsb);
  CString label;
  label.Format(L"DL%d", nId + 1);
  for (int k : arrPlate) {
    const CFeaPlate* p = plates.GetAt(k);
    if (p == nullptr) continue;
    p->DrawPlate(drawer);
    double a = p->m_dAngle;
    AngleTo14(a);
    footview::AddFootText(d, label, gePoint2d(p->m_pt.x, p->m_pt.y + 0.2 * d.textSize), 33, 0.2 * d.textSize, a);
  }
}

void CDiliangSlab::DrawMoment(CZiziRedave* drawer) const {
  const CZiziRedave& d = *drawer;
  // Kind 0 is a load case and kind 1 a combination; another kind or a negative index has no moment
  // to show.
  if (d.nCurResult < 0 || (d.nCurResultKind != 0 && d.nCurResultKind != 1)) return;
  double lo = 0.0, hi = 0.0;
  GetMinMoment(StripModels{drawer->run->model, drawer->run->fsb, drawer->run->stripPlates}, lo, d.nCurResult, d.nCurResultKind);
  GetMaxMoment(StripModels{drawer->run->model, drawer->run->fsb, drawer->run->stripPlates}, hi, d.nCurResult, d.nCurResultKind);
  footview::UseValueLayer(d, false);
  DlSlabLabel(*this, d, DlSlabMoment(d, lo), DlSlabMoment(d, hi));
}

void CDiliangSlab::DrawMomentEnv(CZiziRedave* drawer) const {
  const CZiziRedave& d = *drawer;
  // The combination list must belong to the same model as the strip, because its entries are
  // passed on as indices.
  const CArray<int, int>& list = bFsb != 0 ? drawer->run->combs.FsbBasicCombs : drawer->run->combs.BasicCombs;
  if (list.GetSize() == 0) return;
  const int n = static_cast<int>(list.GetSize());
  double lo = 0.0, hi = 0.0;
  int cl = -1, ch = -1;
  GetMinMEnvelope(StripModels{drawer->run->model, drawer->run->fsb, drawer->run->stripPlates}, lo, cl, list.GetData(), n);
  GetMaxMEnvelope(StripModels{drawer->run->model, drawer->run->fsb, drawer->run->stripPlates}, hi, ch, list.GetData(), n);
  CString l1, l2;
  // The lower and upper moments can come from different combinations, so each line carries its own
  // number.
  l1.Format(L"%s(%d)", DlSlabMoment(d, lo).GetString(), cl + 1);
  l2.Format(L"%s(%d)", DlSlabMoment(d, hi).GetString(), ch + 1);
  footview::UseValueLayer(d, false);
  DlSlabLabel(*this, d, l1, l2);
}

void CDiliangSlab::DrawRebar(CZiziRedave* drawer) const {
  const CZiziRedave& d = *drawer;
  const CSlabSect& s = *pSect;
  const auto area = [&d](float as, float gov) {
    // The larger of minimum and calculated steel is printed, divided by 100: 1200 against 950
    // gives 12.
    return footview::FormatValue(d, footview::kAreaValue, std::max(as, gov) * 0.01);
  };
  footview::UseValueLayer(d, DlSlabOver(s));
  const std::uint64_t id = DlSlabLabel(*this, d, DlSlabWithComb(d, area(s.fAsMinU, s.fAsCalU), s.nCombU),
                                       DlSlabWithComb(d, area(s.fAsMinD, s.fAsCalD), s.nCombD));
  // Without a text entity there is nothing to attach the data to; otherwise the text carries nId,
  // so it can be traced back to its strip.
  if (id == 0) return;
  huxXDataArray xd;
  xd.Add(huxXData(nId, huxXData::kInt));
  GraphicFunc::SetXDatasetAt(id, L"qz_DiliangSlabPJ", xd);
}

void CDiliangSlab::DrawRebar2(CZiziRedave* drawer) const {
  const CZiziRedave& d = *drawer;
  const CSlabSect& s = *pSect;
  const auto ratio = [&d](float rs, float gov) {
    // Ratios are stored as fractions and printed in percent: 0.0025 becomes 0.25.
    return footview::FormatValue(d, footview::kRatioValue, std::max(rs, gov) * 100.0);
  };
  footview::UseValueLayer(d, DlSlabOver(s));
  DlSlabLabel(*this, d, DlSlabWithComb(d, ratio(s.fRsMinU, s.fRsCalU), s.nCombU),
              DlSlabWithComb(d, ratio(s.fRsMinD, s.fRsCalD), s.nCombD));
}
