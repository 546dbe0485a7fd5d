/*
 * Reduces the sections of a beam or cap to the values a results row holds: the largest area with
 * the combination number and ratio found beside it. The three beam functions share one pattern:
 * build scans, visit the non-null sections in array order, then copy the scan values into a struct
 * returned by value. Small helpers work out the area and ratio handed to each visit. The inputs
 * are read through const references or pointers, and the scans are local, so no state outlives a
 * call.
 */
#include "resultdb/JcSQLiteSections.h"

#include <algorithm>

#include "model/CCalPara.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDujiLiang.h"
#include "members/laliang/CLaliang.h"
#include "model/CBaseModel.h"

namespace jcdb {

// Combination and ratio travel with the winning area, so the result is one section's set and its
// ratio need not be the largest. Areas 500, 800, 800 with combinations 3, 7, 9 leave 800 with
// combination 7.
void GoverningScan::Visit(double area, int comb, double ratio) {
  if (!m_started) {
    m_started = true;
    m_value = area > -1.0 ? Governing{comb, area, ratio} : Governing{};
    return;
  }
  if (area > m_value.area) m_value = Governing{comb, area, ratio};
}

double FootingBeamStirrupSpacing(const CBaseModel& model) {
  const CCalPara* p = model.m_pCalPara;
  return p != nullptr && p->m_nFBeamSteelSpace > 0 ? p->m_nFBeamSteelSpace : 200.0;
}

FootingBeamMoment GoverningFootingBeams(const CDujiLiang& beams, double stirrupSpacing) {
  FootingBeamMoment out;
  // The result has room for two beams, so a larger count is cut; a count of 0 leaves both at -1.
  const int count = std::min(beams.m_nBeamNum, 2);
  for (int b = 0; b < count; ++b) {
    GoverningScan top(Governing{}), bottom(Governing{}), stirrup(Governing{});
    const CDujiLiangSect* const* sects = b == 0 ? beams.m_pBeam1Sect : beams.m_pBeam2Sect;
    for (int k = 0; k < 3; ++k) {
      const CDujiLiangSect* s = sects[k];
      if (s == nullptr) continue;
      // The first area may be 0: the divisor gets 1e-10 as in the other beam ratio rules.
      const double u1 = s->m_fAsu, u2 = s->m_fAsuComb, u3 = s->m_fAsuComp;
      const double d1 = s->m_fAsd, d2 = s->m_fAsdComb, d3 = s->m_fAsdComp;
      top.Visit(std::max({u1, u2, u3}), s->m_nCombU,
                std::max({static_cast<double>(s->m_fRsuComb), u3 / (u1 + 1e-10) * s->m_fRsu, static_cast<double>(s->m_fRsu)}));
      bottom.Visit(std::max({d1, d2, d3}), s->m_nCombD,
                   std::max({static_cast<double>(s->m_fRsdComb), d3 / (d1 + 1e-10) * s->m_fRsd, static_cast<double>(s->m_fRsd)}));
      // Area per millimetre of spacing, not divided by a beam width as StirrupRatio does: 157 mm²
      // at 200 mm gives 0.785.
      const double ratio = stirrupSpacing > 0.0 ? std::max(s->m_fAsv1, s->m_fAsv2) / stirrupSpacing : 0.0;
      stirrup.Visit(std::max(s->m_fAsv1, s->m_fAsv2), s->m_nCombV, ratio);
    }
    out.beam[b][0] = top.Value();
    out.beam[b][1] = bottom.Value();
    out.beam[b][2] = stirrup.Value();
  }
  return out;
}

// With h0 900, as 100, b 500, RsMin 0.0015 and AsCalc 600, the minimum governs: area 750 and ratio
// 0.15 percent. A section without width or height skips the division and reports RsMin.
TwoPileArea TwoPileSectionArea(const CDaisSect::SecTwoPile& s) {
  // The two height parts: effective depth and cover to the bar centre.
  const float h = s.h0 + s.as;
  TwoPileArea out;
  out.area = std::max(s.AsCalc, s.RsMin * h * s.b);
  const float bh = s.b * h;
  out.ratio = std::max(bh > 0.0f ? s.AsCalc / bh : 0.0f, s.RsMin) * 100.0f;
  return out;
}

int CapBarLayoutKind(const CDaisSectBase*) { return 0; }

double BeamTopArea(const CDiliangSect& s) {
  // A moment of -0.1 lies above the limit and leaves m_fAsTop out; at -0.2 all three areas count.
  if (s.m_fMTop > -0.1001f) return std::max(s.m_fAsTopGov, s.m_fAsTopComp);
  return std::max({s.m_fAsTop, s.m_fAsTopGov, s.m_fAsTopComp});
}

double BeamBottomArea(const CDiliangSect& s) {
  if (s.m_fMBtm < 0.1001f) return std::max(s.m_fAsBtm, s.m_fAsBtmComp);
  return std::max({s.m_fAsBtm, s.m_fAsBtmGov, s.m_fAsBtmComp});
}

namespace {

// Scales the ratio by the growth in area: m_fAsTop 1000, m_fAsTopComp 1200 and m_fRsTop 0.002 give
// 0.0024.
double BeamTopRatio(const CDiliangSect& s) {
  return std::max({s.m_fAsTopComp / (s.m_fAsTop + 1e-10) * s.m_fRsTop, static_cast<double>(s.m_fRsTop),
                   static_cast<double>(s.m_fRsTopMin)});
}

double BeamBottomRatio(const CDiliangSect& s) {
  return std::max({s.m_fAsBtmComp / (s.m_fAsBtm + 1e-10) * s.m_fRsBtm, static_cast<double>(s.m_fRsBtm),
                   static_cast<double>(s.m_fRsBtmMin)});
}

// 157 mm² at 200 mm in a 400 mm web gives about 0.00196.
double StirrupRatio(double area, double spacing, double width) {
  return spacing > 0.0 && width > 0.0 ? area / spacing / width : 0.0;
}

}  // namespace

FoundationBeamMoment GoverningFoundationBeam(const CBaseModel& model, const CDiliang& beam) {
  FoundationBeamMoment out;
  // A beam without its definition is written as a rectangular beam of no width (stirrup ratio 0).
  const CDiliangDefArray& defs = model.m_aDiliangDef;
  const CDiliangDef* def = beam.m_nDef >= 0 && beam.m_nDef < defs.GetSize() ? defs[beam.m_nDef] : nullptr;
  const double web = def != nullptr ? def->m_nB : 0.0;
  const bool flanged = def != nullptr && def->m_nB + 0.001 <= def->m_nBf;
  GoverningScan top, stirrup;
  // The last two thirds start from zero, so an area of 0 there keeps combination 0; the first
  // third takes its first section's combination even at area 0, and stays at -1 without sections.
  GoverningScan thirds[3] = {GoverningScan(), GoverningScan(Governing{0, 0.0, 0.0}), GoverningScan(Governing{0, 0.0, 0.0})};
  GoverningScan flange, group;
  // A flanged beam writes the web and flange bottom steel of its books, with the top combination numbers.
  double webAs[9] = {}, flangeAs[9] = {}, webRs[9] = {}, flangeRs[9] = {};
  float slabMoment[9] = {}, slabAs[9] = {}, slabRs[9] = {};
  int slabCode[9] = {};
  if (flanged) {
    beam.GetSectAsWithMin(model, webAs, flangeAs);
    beam.GetSectRatio(model, webRs, flangeRs);
    // For other beams the slab arrays stay zero; the loop still visits them, but that scan is not
    // copied out.
    if (beam.m_nGroup < 0) beam.GetSectSummary(slabMoment, slabCode, slabAs, slabRs);
  }
  for (int k = 0; k < 9; ++k) {
    const CDiliangSect* s = beam.m_pSect[k];
    if (s == nullptr) continue;
    top.Visit(BeamTopArea(*s), s->m_nCombTop, BeamTopRatio(*s));
    const double asv = std::max(s->m_fAsv1, s->m_fAsv2);
    stirrup.Visit(asv, s->m_nCombV, StirrupRatio(asv, s->m_fSs, web));
    if (!flanged) {
      // Sections 0-2, 3-5 and 6-8 form the thirds, so k = 4 goes to index 1.
      thirds[k / 3].Visit(BeamBottomArea(*s), s->m_nCombBtm, BeamBottomRatio(*s));
      continue;
    }
    thirds[k / 3].Visit(webAs[k], s->m_nCombTop, webRs[k]);
    flange.Visit(flangeAs[k], s->m_nCombTop, flangeRs[k]);
    group.Visit(slabAs[k], slabCode[k], slabRs[k]);
  }
  out.top = top.Value();
  out.stirrup = stirrup.Value();
  for (int t = 0; t < 3; ++t) out.bottomThirds[t] = thirds[t].Value();
  if (flanged) out.flange = flange.Value();
  if (flanged && beam.m_nGroup < 0) out.group = group.Value();
  // 0 marks a rectangular beam, 1 a flanged one with m_nGroup of 0 or more, 2 a flanged one with
  // it negative, the only case that fills out.group.
  out.notes = !flanged ? 0 : (beam.m_nGroup < 0 ? 2 : 1);
  return out;
}

TieBeamMoment GoverningTieBeam(const CBaseModel& model, const CLaliang& beam) {
  const CLaliangDefArray& defs = model.m_aLaliangDef;
  const int index = beam.m_nDefIndex;
  // An index outside the array gives width 0, hence stirrup ratio 0, while the areas are still
  // scanned.
  const CLaliangDef* def = index >= 0 && index < defs.GetSize() ? defs[index] : nullptr;
  const double width = def != nullptr ? def->B : 0.0;
  GoverningScan top, bottom, stirrup;
  for (const CLaliangSect* s : beam.m_pSect) {
    if (s == nullptr) continue;
    top.Visit(s->GetAsTop(), s->m_nCombTop, s->GetTopRatio());
    bottom.Visit(s->GetAsBtm(), s->m_nCombBtm, s->GetBtmRatio());
    stirrup.Visit(s->GetAsv(), s->m_nCombV, StirrupRatio(s->GetAsv(), s->m_fSs, width));
  }
  return TieBeamMoment{top.Value(), bottom.Value(), stirrup.Value()};
}

}  // namespace jcdb

int jcdb::CapBarStyle(int layoutClass, const CDaisSectBase* s) {
  // A null section counts as zero top steel, so class 1 gives 1 and class 4 gives 3.
  const float topX = s != nullptr ? s->Asx_top : 0.0f, topY = s != nullptr ? s->Asy_top : 0.0f;
  switch (layoutClass) {
    case 1: return topX > 0.000001f || topY > 0.000001f ? 2 : 1;
    case 2: return 5;
    case 3: return 6;
    case 4: return topX < 0.0f ? 4 : 3;
    default: return 0;
  }
}
