// Governing bending sections of the footing records and the over-reinforcement tests.
#include <algorithm>
#include <cmath>

#include "model/CCalPara.h"
#include "members/duji/CDuji.h"
#include "model/CBaseModel.h"

namespace {

// Ranking values of one record, built by the lambdas of the selectors below and compared in
// Select. The secondary value matters only when two primaries lie within 1e-6 of each other;
// Rule::Larger ignores it, so its selectors pass 0.0.
struct Keys {
  double primary;
  double secondary;
};

// Larger goes by the primary value alone. LargerTwo and SmallerTwo look for the largest or the
// smallest primary, and both settle a tie by the larger secondary.
enum class Rule { Larger, LargerTwo, SmallerTwo };

// Index of the governing record of one face by the ranking rule; -1 without records, 0 when no record
// has the face.
template <class Rec, class KeyFn>
int Select(const Rec* recs, int count, int top, Rule rule, KeyFn key) {
  if (count <= 0) return -1;
  int best = -1;
  Keys cur{};
  for (int i = 0; i < count; ++i) {
    if (recs[i].nTop != top) continue;
    const Keys k = key(recs[i]);
    // The first record of the face is taken unconditionally, so cur is not compared before it
    // holds real keys.
    bool take = best < 0;
    if (!take) {
      if (rule == Rule::Larger) {
        // A primary up to 1e-6 below the current one still wins, which gives a tie to the later
        // record: 12.0, 12.0 and 11.0 yield index 1.
        take = k.primary > cur.primary - 1e-6;
      } else if (std::fabs(k.primary - cur.primary) >= 1e-6) {
        take = rule == Rule::LargerTwo ? k.primary > cur.primary : k.primary < cur.primary;
      } else {
        // The primaries count as equal here. Under SmallerTwo the keys {5, 2} and {5, 3} yield the
        // second record: of two equally small sections the one with more steel governs. A full tie
        // again goes to the later record.
        take = k.secondary > cur.secondary - 1e-6;
      }
    }
    if (take) best = i, cur = k;
  }
  // With a positive count the result can be used as an index, but 0 does not prove that record 0
  // has the requested face.
  return best < 0 ? 0 : best;
}

double CoverToBars(const CBaseModel& model) {
  const CCalPara* p = model.m_pCalPara;
  // Cover plus 10 mm gives the distance from the concrete face to the bars; without a parameter
  // set the result is 50 + 10 = 60.
  return (p != nullptr ? p->nBHC[0] : 50) + 10.0;
}

// Caps the stored count before the record arrays are walked. A zero or negative count passes
// through, and Select answers it with -1.
int Clamp(int n) { return std::min(n, kDujiMaxBendSects); }

template <class Rec>
double Steel(const Rec& r) {
  // Steel per metre times the width in mm gives the steel of the whole section: fB0 2000 and fAs
  // 1500 give 3000. Sections of different widths can only be ranked fairly by this total.
  return double(r.fB0) * double(r.fAs) / 1000.0;
}
template <class Rec>
double MinSteel(const Rec& r) {
  return double(r.fB0) * double(r.fAsMin) / 1000.0;
}

// Selectors shared by the Chinese-code and EC2 records; depth adds the bar distance under the Chinese codes.
template <class S>
int WorstSec(const S& s, bool x, int top) {
  return Select(x ? s.m_BendX : s.m_BendY, Clamp(x ? s.m_nSecX : s.m_nSecY), top, Rule::Larger,
                [](const DujiBendRec& r) { return Keys{Steel(r), 0.0}; });
}
// Ranks the bottom records by minimum steel; where the minimum is equal, the section that requires
// more steel wins.
template <class S>
int MinRatioSec(const S& s, bool x) {
  return Select(x ? s.m_BendX : s.m_BendY, Clamp(x ? s.m_nSecX : s.m_nSecY), 0, Rule::LargerTwo,
                [](const DujiBendRec& r) { return Keys{MinSteel(r), Steel(r)}; });
}
// Ranks the bottom records by the steel to be provided, the larger of required and minimum.
// Required 2800 with minimum 3000 ranks as 3000 and beats required 2900 with minimum 2500.
template <class S>
int EnvelopeSec(const S& s, bool x) {
  return Select(x ? s.m_BendX : s.m_BendY, Clamp(x ? s.m_nSecX : s.m_nSecY), 0, Rule::LargerTwo,
                [](const DujiBendRec& r) { return Keys{std::max(Steel(r), MinSteel(r)), Steel(r)}; });
}
// Finds the section with the least width times depth. Adding addDepth to each depth can change the
// order, because the extra area grows with the width of the section.
template <class S>
int MinAreaSec(const S& s, bool x, int top, double addDepth) {
  return Select(x ? s.m_BendX : s.m_BendY, Clamp(x ? s.m_nSecX : s.m_nSecY), top, Rule::SmallerTwo,
                [addDepth](const DujiBendRec& r) { return Keys{double(r.fB0) * (double(r.fH0) + addDepth), Steel(r)}; });
}

// Ratio times the governing area over the gross area of section i; 0 for a section without area.
double RatioAt(float ratio, float area, int i, double b0, double depth, double cover) {
  // Without a governing section there is no area to convert to, so the ratio goes back unchanged.
  if (i < 0) return ratio;
  const double gross = (cover + depth) * b0;
  // The depth needs its own test: with depth 0 and cover 60 the gross area would still be
  // positive. The negated comparison also rejects a NaN area.
  if (!(gross > 0.0) || b0 <= 0.0 || depth <= 0.0) return 0.0;
  // Ratio times area is the steel, spread here over the section's own gross area. Ratio 0.01 and
  // area 600000 over (60 + 440) * 1000 = 500000 give 0.012.
  return float(ratio * area) / gross;
}

}  // namespace

// Chinese codes.
int CDujiSect::GetWorstSecMx() const { return WorstSec(*this, true, 0); }
int CDujiSect::GetWorstSecMy() const { return WorstSec(*this, false, 0); }
int CDujiSect::GetWorstSecMx_top() const { return WorstSec(*this, true, 1); }
int CDujiSect::GetWorstSecMy_top() const { return WorstSec(*this, false, 1); }
int CDujiSect::GetMinRatioSecMx() const { return MinRatioSec(*this, true); }
int CDujiSect::GetMinRatioSecMy() const { return MinRatioSec(*this, false); }
int CDujiSect::GetWorstSecX() const { return EnvelopeSec(*this, true); }
int CDujiSect::GetWorstSecY() const { return EnvelopeSec(*this, false); }
int CDujiSect::GetMinAreaSecMx(const CBaseModel& model) const { return MinAreaSec(*this, true, 0, CoverToBars(model)); }
int CDujiSect::GetMinAreaSecMy(const CBaseModel& model) const { return MinAreaSec(*this, false, 0, CoverToBars(model)); }
int CDujiSect::GetMinAreaSecMx_top(const CBaseModel& model) const { return MinAreaSec(*this, true, 1, CoverToBars(model)); }
int CDujiSect::GetMinAreaSecMy_top(const CBaseModel& model) const { return MinAreaSec(*this, false, 1, CoverToBars(model)); }

namespace {
float GbRatio(const CDujiSect& s, float ratio, float area, int i, bool x, double cover) {
  // This has to come before the record is read, since -1 must not index the array; the same test
  // inside RatioAt would be too late.
  if (i < 0) return ratio;
  const DujiBendRec& r = (x ? s.m_BendX : s.m_BendY)[i];
  return static_cast<float>(RatioAt(ratio, area, i, r.fB0, r.fH0, cover));
}
}  // namespace

// The cover is used twice: once to rank the sections by gross area and once to build the gross
// area of the chosen one. Both uses take CoverToBars, so ranking and ratio stay consistent.
float CDujiSect::GetRsxAtWorstSec(const CBaseModel& model) const { return GbRatio(*this, m_fRsx, m_fAreaX, GetMinAreaSecMx(model), true, CoverToBars(model)); }
float CDujiSect::GetRsyAtWorstSec(const CBaseModel& model) const { return GbRatio(*this, m_fRsy, m_fAreaY, GetMinAreaSecMy(model), false, CoverToBars(model)); }
// The top variants keep the area of their direction and change only the ratio and the face
// searched.
float CDujiSect::GetRsxAtWorstSec_top(const CBaseModel& model) const {
  return GbRatio(*this, m_fRsx_top, m_fAreaX, GetMinAreaSecMx_top(model), true, CoverToBars(model));
}
float CDujiSect::GetRsyAtWorstSec_top(const CBaseModel& model) const {
  return GbRatio(*this, m_fRsy_top, m_fAreaY, GetMinAreaSecMy_top(model), false, CoverToBars(model));
}

// Eurocode 2: depth d is held in fH0.
int CDujiSectEU::GetWorstSecMx() const { return WorstSec(*this, true, 0); }
int CDujiSectEU::GetWorstSecMy() const { return WorstSec(*this, false, 0); }
int CDujiSectEU::GetWorstSecMx_top() const { return WorstSec(*this, true, 1); }
int CDujiSectEU::GetWorstSecMy_top() const { return WorstSec(*this, false, 1); }
int CDujiSectEU::GetMinRatioSecMx() const { return MinRatioSec(*this, true); }
int CDujiSectEU::GetMinRatioSecMy() const { return MinRatioSec(*this, false); }
int CDujiSectEU::GetWorstSecX() const { return EnvelopeSec(*this, true); }
int CDujiSectEU::GetWorstSecY() const { return EnvelopeSec(*this, false); }
// With 0.0 as added depth the ranking uses fB0 times fH0 alone, so no model is needed for the
// cover.
int CDujiSectEU::GetMinAreaSecMx() const { return MinAreaSec(*this, true, 0, 0.0); }
int CDujiSectEU::GetMinAreaSecMy() const { return MinAreaSec(*this, false, 0, 0.0); }
int CDujiSectEU::GetMinAreaSecMx_top() const { return MinAreaSec(*this, true, 1, 0.0); }
int CDujiSectEU::GetMinAreaSecMy_top() const { return MinAreaSec(*this, false, 1, 0.0); }

// Takes the total steel of the governing bottom section and divides it by the area of each
// matching section of the given step; the largest quotient is returned. Type 1 selects x and type
// 3 selects y.
float CDujiSectEU::GetMaxAs(int type, int step) const {
  if (type != 1 && type != 3) return 0.0f;
  const bool x = type == 1;
  const int g = x ? GetWorstSecX() : GetWorstSecY();
  const DujiBendRec* recs = x ? m_BendX : m_BendY;
  // The larger of required and minimum steel, as a total for the section. With no records g is -1,
  // t is 0 and the loop below does not run, so the result is 0.
  const double t = g >= 0 ? double(recs[g].fB0) * std::max(double(recs[g].fAs), double(recs[g].fAsMin)) / 1000.0 : 0.0;
  double best = 0.0;
  for (int i = 0; i < Clamp(x ? m_nSecX : m_nSecY); ++i) {
    const DujiBendRec& r = recs[i];
    // EN 1992-1-1 6.2.2(1), 6.4.4(1): ρl over the section's own width, not the equivalent width b0 of a
    // stepped section.
    const double area = double(r.fB > 0.0f ? r.fB : r.fB0) * double(r.fH0);
    // Only sections of this step on side 0 for x or side 2 for y count. A total of 3000 over a
    // section 2000 wide and 500 deep gives 3000 / 1000000 = 0.003.
    if (r.nStep == step && r.nSide == (x ? 0 : 2) && area > 0.0) best = std::max(best, t / area);
  }
  return static_cast<float>(best);
}

// ACI 318M-14: steel per metre ranks the required-steel sections.
namespace {
// Unlike WorstSec this ranks by steel per metre, without the width, and lets the minimum steel
// govern where it exceeds the required steel.
int UsWorst(const CDujiSectUS& s, bool x, int top) {
  return Select(x ? s.m_BendX : s.m_BendY, Clamp(x ? s.m_nSecX : s.m_nSecY), top, Rule::Larger,
                [](const DujiBendRecUS& r) { return Keys{std::max(double(r.fAs), double(r.fAsMin)), 0.0}; });
}
// The depth of these records is fD rather than fH0, so the shared MinAreaSec cannot serve them.
int UsMinArea(const CDujiSectUS& s, bool x, int top) {
  return Select(x ? s.m_BendX : s.m_BendY, Clamp(x ? s.m_nSecX : s.m_nSecY), top, Rule::SmallerTwo,
                [](const DujiBendRecUS& r) { return Keys{double(r.fB0) * double(r.fD), Steel(r)}; });
}
}  // namespace

int CDujiSectUS::GetWorstSecMx() const { return UsWorst(*this, true, 0); }
int CDujiSectUS::GetWorstSecMy() const { return UsWorst(*this, false, 0); }
int CDujiSectUS::GetWorstSecMx_top() const { return UsWorst(*this, true, 1); }
int CDujiSectUS::GetWorstSecMy_top() const { return UsWorst(*this, false, 1); }
int CDujiSectUS::GetMinAreaSecMx() const { return UsMinArea(*this, true, 0); }
int CDujiSectUS::GetMinAreaSecMy() const { return UsMinArea(*this, false, 0); }
int CDujiSectUS::GetMinAreaSecMx_top() const { return UsMinArea(*this, true, 1); }
int CDujiSectUS::GetMinAreaSecMy_top() const { return UsMinArea(*this, false, 1); }

// Over-reinforcement: steel above 4 % of the smallest section's gross area.
namespace {
constexpr double kMaxRatio = 0.04;

template <class S>
int Over(const S& s, float ratio, float area, int i, bool x, double cover) {
  // With no section the ratio itself is tested, and the return keeps -1 from reaching the array
  // below.
  if (i < 0) return ratio > kMaxRatio ? 1 : 0;
  const auto& r = (x ? s.m_BendX : s.m_BendY)[i];
  double depth;
  // The record type decides at compile time: a record with fD uses it, any other uses fH0. This
  // must stay in a template, where a missing member makes the condition false rather than an
  // error.
  if constexpr (requires { r.fD; })
    depth = r.fD;
  else
    depth = r.fH0;
  // The comparison is strict, so a ratio of exactly 4 % is not over; a section without area gives
  // 0 and passes.
  return RatioAt(ratio, area, i, r.fB0, depth, cover) > kMaxRatio ? 1 : 0;
}

// Code type 2 leads to the ACI records and 1 to the Eurocode records; the callers treat every
// other value as the Chinese codes.
int Edition(const CBaseModel& model) { return model.m_nCodeType; }
}  // namespace

// A footing without Eurocode records reports 0, not over-reinforced, rather than an error.
int CDuji::IsOverReinforcedX_EU(const CBaseModel& model) const {
  return m_pSectEU != nullptr ? Over(*m_pSectEU, m_pSectEU->m_fRsx, m_pSectEU->m_fAreaX, m_pSectEU->GetMinAreaSecMx(), true, CoverToBars(model)) : 0;
}
int CDuji::IsOverReinforcedY_EU(const CBaseModel& model) const {
  return m_pSectEU != nullptr ? Over(*m_pSectEU, m_pSectEU->m_fRsy, m_pSectEU->m_fAreaY, m_pSectEU->GetMinAreaSecMy(), false, CoverToBars(model)) : 0;
}
int CDuji::IsOverReinforcedTopX_EU(const CBaseModel& model) const {
  return m_pSectEU != nullptr
             ? Over(*m_pSectEU, m_pSectEU->m_fRsx_top, m_pSectEU->m_fAreaX, m_pSectEU->GetMinAreaSecMx_top(), true, CoverToBars(model))
             : 0;
}
int CDuji::IsOverReinforcedTopY_EU(const CBaseModel& model) const {
  return m_pSectEU != nullptr
             ? Over(*m_pSectEU, m_pSectEU->m_fRsy_top, m_pSectEU->m_fAreaY, m_pSectEU->GetMinAreaSecMy_top(), false, CoverToBars(model))
             : 0;
}
int CDuji::IsOverReinforcedX_US(const CBaseModel& model) const {
  return m_pSectUS != nullptr ? Over(*m_pSectUS, m_pSectUS->m_fRsx, m_pSectUS->m_fAreaX, m_pSectUS->GetMinAreaSecMx(), true, CoverToBars(model)) : 0;
}
int CDuji::IsOverReinforcedY_US(const CBaseModel& model) const {
  return m_pSectUS != nullptr ? Over(*m_pSectUS, m_pSectUS->m_fRsy, m_pSectUS->m_fAreaY, m_pSectUS->GetMinAreaSecMy(), false, CoverToBars(model)) : 0;
}
int CDuji::IsOverReinforcedTopX_US(const CBaseModel& model) const {
  return m_pSectUS != nullptr
             ? Over(*m_pSectUS, m_pSectUS->m_fRsx_top, m_pSectUS->m_fAreaX, m_pSectUS->GetMinAreaSecMx_top(), true, CoverToBars(model))
             : 0;
}
int CDuji::IsOverReinforcedTopY_US(const CBaseModel& model) const {
  return m_pSectUS != nullptr
             ? Over(*m_pSectUS, m_pSectUS->m_fRsy_top, m_pSectUS->m_fAreaY, m_pSectUS->GetMinAreaSecMy_top(), false, CoverToBars(model))
             : 0;
}

// Picks the records by code type, so callers need not know which set is filled. The y and top
// variants follow the same pattern.
int CDuji::IsOverReinforcedX(const CBaseModel& model) const {
  const int e = Edition(model);
  if (e == 2) return IsOverReinforcedX_US(model);
  if (e == 1) return IsOverReinforcedX_EU(model);
  return Over(*m_pSect, m_pSect->m_fRsx, m_pSect->m_fAreaX, m_pSect->GetMinAreaSecMx(model), true, CoverToBars(model));
}
int CDuji::IsOverReinforcedY(const CBaseModel& model) const {
  const int e = Edition(model);
  if (e == 2) return IsOverReinforcedY_US(model);
  if (e == 1) return IsOverReinforcedY_EU(model);
  return Over(*m_pSect, m_pSect->m_fRsy, m_pSect->m_fAreaY, m_pSect->GetMinAreaSecMy(model), false, CoverToBars(model));
}
int CDuji::IsOverReinforcedTopX(const CBaseModel& model) const {
  const int e = Edition(model);
  if (e == 2) return IsOverReinforcedTopX_US(model);
  if (e == 1) return IsOverReinforcedTopX_EU(model);
  return Over(*m_pSect, m_pSect->m_fRsx_top, m_pSect->m_fAreaX, m_pSect->GetMinAreaSecMx_top(model), true, CoverToBars(model));
}
int CDuji::IsOverReinforcedTopY(const CBaseModel& model) const {
  const int e = Edition(model);
  if (e == 2) return IsOverReinforcedTopY_US(model);
  if (e == 1) return IsOverReinforcedTopY_EU(model);
  return Over(*m_pSect, m_pSect->m_fRsy_top, m_pSect->m_fAreaY, m_pSect->GetMinAreaSecMy_top(model), false, CoverToBars(model));
}

int CDuji::IsOverReinforced(const CBaseModel& model) const {
  // The tests stop at the first direction and face that is over. The || chain binds tighter than
  // ?:, so the whole chain decides between 1 and 0.
  return IsOverReinforcedX(model) || IsOverReinforcedY(model) || IsOverReinforcedTopX(model) || IsOverReinforcedTopY(model) ? 1 : 0;
}
