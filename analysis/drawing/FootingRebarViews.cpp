// Reinforcement areas and ratios of isolated footings and of their beams on the result drawing.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/CommonGeom.h"
#include "drawing/CZiziRedave.h"
#include "drawing/FootingViewText.h"
#include "members/duji/CDuji.h"
#include "model/CBaseModel.h"
#include "model/DrawLayers.h"
#include "model/PolygonKernel.h"

using footview::AddFootMText;
using footview::AddFootText;
using footview::FormatValue;
using footview::ReadingAngle;

namespace {

// Steel values of one footing in one view: bottom and top per direction, with the outer bands of ACI.
struct FootingSteel {
  // The fields start at 0: top values are filled only on request and the second set only for ACI,
  // where a zero band is left out of the text.
  double bx = 0, by = 0, tx = 0, ty = 0;
  double bx2 = 0, by2 = 0, tx2 = 0, ty2 = 0;
};

enum class SteelLabels { Chinese, EuroArea, EuroRatio, Aci };

// Fills the values of the edition's record; false when the footing has no such record.
bool ReadFootingSteel(const CDuji& f, bool areas, bool top, FootingSteel& v, SteelLabels& labels) {
  // Code type 2 reads the ACI record, 1 the Eurocode one, and any other value falls through to the
  // Chinese one. On false, v and labels keep what the caller put in them.
  const int code = g_pCurModel->m_nCodeType;
  const auto take = [&](const auto& s) {
    v.bx = areas ? s.m_fAsx : s.m_fRsx;
    v.by = areas ? s.m_fAsy : s.m_fRsy;
    if (top) {
      v.tx = areas ? s.m_fAsx_top : s.m_fRsx_top;
      v.ty = areas ? s.m_fAsy_top : s.m_fRsy_top;
    }
  };
  if (code == 2) {
    if (f.m_pSectUS == nullptr) return false;
    const CDujiSectUS& s = *f.m_pSectUS;
    take(s);
    v.bx2 = areas ? s.m_fAsx2 : s.m_fRsx2;
    v.by2 = areas ? s.m_fAsy2 : s.m_fRsy2;
    if (top) {
      v.tx2 = areas ? s.m_fAsx2_top : s.m_fRsx2_top;
      v.ty2 = areas ? s.m_fAsy2_top : s.m_fRsy2_top;
    }
    labels = SteelLabels::Aci;
    return true;
  }
  if (code == 1) {
    if (f.m_pSectEU == nullptr) return false;
    take(*f.m_pSectEU);
    labels = areas ? SteelLabels::EuroArea : SteelLabels::EuroRatio;
    return true;
  }
  if (f.m_pSect == nullptr) return false;
  take(*f.m_pSect);
  labels = SteelLabels::Chinese;
  return true;
}

// One text line: the scaled value, the ACI band part and the label of the edition.
CString FootingSteelLine(const CZiziRedave& d, bool areas, SteelLabels labels, double value, double band, bool top,
                         bool xDir) {
  const int kind = areas ? footview::kAreaValue : footview::kRatioValue;
  // Areas are shown at a hundredth and ratios as percentages: 1250 becomes 12.5 and 0.0015 becomes
  // 0.15.
  const double scale = areas ? 0.01 : 100.0;
  CString s = FormatValue(d, kind, value * scale);
  if (labels == SteelLabels::Aci) {
    if (band > 1e-6) s += L"(两侧:" + FormatValue(d, kind, band * scale) + L")";
    if (top) s += xDir ? L"（X顶）" : L"（Y顶）";
    return s;
  }
  if (top)
    s += xDir ? L"(X顶)" : L"(Y顶)";
  else if (labels == SteelLabels::EuroArea)
    s += xDir ? L"X底" : L"Y底";
  else
    s += xDir ? L"(X底)" : L"(Y底)";
  return s;
}

// Writes one text per direction, or a top and a bottom text per direction for a finite-element
// footing, then hands over to the footing's beams. Both early returns skip the beams too.
void DrawFootingSteel(const CDuji& f, CZiziRedave& d, bool areas) {
  if (d.printer->nModel == 1) return;
  const bool fea = f.IsFea() != 0;
  FootingSteel v;
  SteelLabels labels = SteelLabels::Chinese;
  if (!ReadFootingSteel(f, areas, fea, v, labels)) return;
  const double h = 0.7 * d.textSize;
  const double r = ReadingAngle(f.m_dAng);
  if (fea) {
    const auto direction = [&](double angle, bool xDir) {
      gePoint2d p = f.m_pt;
      // The two reading angles are a right angle apart, so normally just one of them is positive
      // and gets moved. At r = 0 the X texts stay at the point and the Y texts, at 90°, shift by
      // 1.4 text sizes, which keeps the two directions apart.
      if (angle > 1e-6) OffsetPointInLocalAxes(f.m_pt, 0.0, 0.7 * 2 * d.textSize, angle, p);
      UseResultLayer(d.layer->footingTopBarLayer, L"独基顶筋标注");
      AddFootMText(d, FootingSteelLine(d, areas, labels, xDir ? v.tx : v.ty, xDir ? v.tx2 : v.ty2, true, xDir), p, 48,
                   h, angle);
      UseResultLayer(d.layer->footingLabelLayer, L"独基标注");
      // The leading break drops the bottom value one row, so it sits under the top value added at
      // the same point on another layer.
      AddFootMText(d, L"\\P" + FootingSteelLine(d, areas, labels, xDir ? v.bx : v.by, xDir ? v.bx2 : v.by2, false, xDir),
                   p, 48, h, angle);
    };
    direction(r, true);
    direction(ReadingAngle(r + std::numbers::pi / 2), false);
  } else {
    if (f.IsOverReinforced() != 0)
      UseResultLayer(d.layer->failLayer, L"不符合要求的计算结果");
    else
      UseResultLayer(d.layer->footingLabelLayer, L"独基标注");
    AddFootText(d, FootingSteelLine(d, areas, labels, v.bx, v.bx2, false, true), f.m_pt, 48, h, r);
    const double t = r + std::numbers::pi / 2;
    // r lies in (−π/2, π/2], so t lies in (0, π]. Up to π/2 it is used as it is; beyond that the
    // text is turned by half a turn and takes another alignment: r = 30° gives t = 120°, drawn at
    // −60°.
    const bool upright = t > -1e-6 && t < std::numbers::pi / 2 + 1e-6;
    AddFootText(d, FootingSteelLine(d, areas, labels, v.by, v.by2, false, false), f.m_pt, upright ? 16 : 50, h,
                upright ? t : t - std::numbers::pi);
  }
  const CDujiDef* def = f.FindDef();
  if (def != nullptr && def->IsBeamKind() && f.m_pDujiLiang != nullptr) {
    if (areas)
      f.m_pDujiLiang->DrawAs(&d);
    else
      f.m_pDujiLiang->DrawRs(&d);
  }
}

// Kind of the beam's footing, -1 when the footing or its definition is missing.
int FootingBeamKind(const CDujiLiang& b) {
  // The index is range-checked before the array is read, so a beam without a footing yields -1
  // instead of an invalid access.
  if (g_pCurModel == nullptr || b.m_nDujiIndex < 0 || b.m_nDujiIndex >= g_pCurModel->m_aDuji.GetSize()) return -1;
  const CDuji* f = g_pCurModel->m_aDuji[b.m_nDujiIndex];
  const CDujiDef* def = f != nullptr ? f->FindDef() : nullptr;
  return def != nullptr ? def->m_nKind : -1;
}

float BeamStirrupRatio(CDujiLiangSect* const* sects, int width) {
  // A width of zero or less gives 0 instead of a division by it. Otherwise the largest section
  // value governs: 0.6, 0.9 and 0.6 at width 300 give 0.003.
  if (width <= 0) return 0.0f;
  float v = 0.0f;
  for (int i = 0; i < 3; ++i)
    if (sects[i] != nullptr) v = std::max(v, sects[i]->GetRsv() / static_cast<float>(width));
  return v;
}

// Precondition: the beam's footing and its definition exist. The layer chosen first holds for the
// texts of both beams, so one beam over the limit puts both on the failure layer.
void DrawFootingBeamSteel(const CDujiLiang& b, CZiziRedave& d, bool areas) {
  if (b.IsOverReinforced() != 0)
    UseResultLayer(d.layer->failLayer, L"不符合要求的计算结果");
  else
    UseResultLayer(d.layer->beamLayer, L"地基梁");
  const CDuji& f = *g_pCurModel->m_aDuji.GetAt(b.m_nDujiIndex);
  const CDujiDef& def = *f.GetDefPtr();
  if (!def.IsBeamKind()) return;
  const double h = 0.4 * d.textSize;
  const auto beam = [&](const geLine2d& line, CDujiLiangSect* const* sects, float stirrup) {
    double a = line.DirectionAt(0.5);
    // A nonzero flip reverses the order of the three section values, 3-5-8 becoming 8-5-3, so that
    // each stays at its own end of the beam once the text is turned.
    const int flip = AngleTo14_EX(a);
    const gePoint2d mid = line.PointAt(0.5);
    const int kind = areas ? footview::kAreaValue : footview::kRatioValue;
    const double scale = areas ? 0.01 : 100.0;
    const auto three = [&](float (CDujiLiangSect::*get)() const) {
      CString part[3];
      for (int i = 0; i < 3; ++i) part[i] = FormatValue(d, kind, sects[i] != nullptr ? (sects[i]->*get)() * scale : 0.0);
      return flip != 0 ? part[2] + L"-" + part[1] + L"-" + part[0] : part[0] + L"-" + part[1] + L"-" + part[2];
    };
    const CString g = L"G:" + FormatValue(d, areas ? footview::kStirrupValue : footview::kRatioValue,
                                          stirrup * (areas ? 0.01 : 100.0));
    AddFootMText(d, g + L"\\P" + three(areas ? &CDujiLiangSect::GetAsu : &CDujiLiangSect::GetRsu), mid, 17, h, a);
    AddFootMText(d, three(areas ? &CDujiLiangSect::GetAsd : &CDujiLiangSect::GetRsd), mid, 49, h, a);
  };
  beam(b.m_lnBeam1, b.m_pBeam1Sect, areas ? b.GetBeam1_Asv() : b.GetBeam1_Rsv());
  if (def.m_nKind == DUJI_TWO_BEAMS)
    beam(b.m_lnBeam2, b.m_pBeam2Sect, areas ? b.GetBeam2_Asv() : b.GetBeam2_Rsv());
}

}  // namespace

void CDuji::DrawAs(CZiziRedave* drawer) const { DrawFootingSteel(*this, *drawer, true); }
void CDuji::DrawRs(CZiziRedave* drawer) const { DrawFootingSteel(*this, *drawer, false); }

// The kind serves only as a validity test: once it is not negative, the index, footing and
// definition are known to exist and the chain below can be followed.
float CDujiLiang::GetBeam1_Rsv() const {
  const int k = FootingBeamKind(*this);
  if (k < 0) return 0.0f;
  return BeamStirrupRatio(m_pBeam1Sect, g_pCurModel->m_aDuji[m_nDujiIndex]->FindDef()->m_nBeamB1);
}

float CDujiLiang::GetBeam2_Rsv() const {
  const int k = FootingBeamKind(*this);
  if (k < 0) return 0.0f;
  return BeamStirrupRatio(m_pBeam2Sect, g_pCurModel->m_aDuji[m_nDujiIndex]->FindDef()->m_nBeamB2);
}

// The limit is 4 percent: 0.041 is flagged, 0.039 is not. The second beam counts only for the
// two-beam kind, and a missing footing (kind -1) reports 0.
int CDujiLiang::IsOverReinforced() const {
  const int k = FootingBeamKind(*this);
  if (k == DUJI_ONE_BEAM) return GetBeam1_Rsu() > 0.04f ? 1 : 0;
  if (k == DUJI_TWO_BEAMS) return GetBeam1_Rsu() > 0.04f || GetBeam2_Rsu() > 0.04f ? 1 : 0;
  return 0;
}

void CDujiLiang::DrawAs(CZiziRedave* drawer) const { DrawFootingBeamSteel(*this, *drawer, true); }
void CDujiLiang::DrawRs(CZiziRedave* drawer) const { DrawFootingBeamSteel(*this, *drawer, false); }
