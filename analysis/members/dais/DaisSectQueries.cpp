// Queries of the pile-cap section result sets: governing bending sections per bar layer, first-order
// ratios, two-pile envelopes, presets; the caps' over-reinforcement tests (4 %).
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/dais/CDaisSectEdition.h"
#include "model/CBaseModel.h"

namespace {

// Tested with a strict comparison, so a section at exactly 4 % is not yet over-reinforced.
constexpr double kDaisOverReinforceLimit = 0.04;

// Pile-cap cover (mm); 50 without parameters.
double DaisSectCover(const CCalPara* p) { return p != nullptr ? p->nBHC[CCalPara::kDAIS] : 50.0; }

// Stirrup spacing of two-pile caps (mm); 200 without parameters.
double DaisSectStirrupSpace(const CCalPara* p) { return p != nullptr ? p->m_nFBeamSteelSpace : 200.0; }

// What PickSecM ranks the sections by. Only kDaisPickMinArea looks for the smallest value. In
// spite of its name kDaisPickMinRatio takes the section with the largest minimum steel, and
// kDaisPickEnvelope the largest of calculated and minimum steel.
enum DaisPickKind { kDaisPickWorst = 0, kDaisPickMinRatio = 1, kDaisPickEnvelope = 2, kDaisPickMinArea = 3 };

}  // namespace

// ---- pickers ----

int CDaisSectBase::PickSecM(int what, int top, int y, double cover) const {
  const int n = SecMCount();
  // -1 tells the callers that there is no section to read; they fall back to stored values.
  if (n == 0) return -1;
  const int intl = PickerRules();
  const bool smallest = what == kDaisPickMinArea;
  // Each search starts beyond any value it can meet. The worst section under EC2 and ACI rules
  // starts at 0 instead, and its index at -1, so it is the one search that can return -1 from a
  // filled list; the others fall back to index 0.
  double best = what == kDaisPickWorst ? (intl != 0 ? 0.0 : -3.4028235e38) : (smallest ? DBL_MAX : -DBL_MAX);
  double bestAs = -DBL_MAX;
  int index = what == kDaisPickWorst && intl != 0 ? -1 : 0;
  for (int i = 0; i < n; ++i) {
    const SecMView r = SecMAt(i);
    if (r.face != (top != 0 ? 1 : 0)) continue;
    const double c = y != 0 ? std::fabs(std::sin(r.theta)) : std::fabs(std::cos(r.theta));
    // A section whose angle puts it square to the layer contributes nothing to it. The limit also
    // absorbs rounding, as the cosine of 90° comes out near 6e-17 rather than 0.
    if (c < 0.001) continue;
    // Chinese set: steel and area projected on the layer; EC2 and ACI: only the worst and the area.
    const double f = intl != 0 ? 1.0 : c;
    // The steel is per metre of width, so b0 / 1000 makes it a total: 1500 over 2000 mm is 3000.
    // Under the Chinese rules a section at 60° counts half of that for x, since its cosine is 0.5.
    const double as = f * r.AsCalc * r.b0 / 1000.0, asMin = f * r.AsMin * r.b0 / 1000.0;
    double value = 0.0, tie = as;
    switch (what) {
      case kDaisPickWorst: value = intl != 0 ? c * r.AsCalc : as; break;
      case kDaisPickMinRatio: value = asMin; break;
      case kDaisPickEnvelope: value = std::max(as, asMin); break;
      default:
        // The Chinese rules take the full depth as h0 + cover + 10, the others h0 alone. With h0 =
        // 900, cover 50, b0 = 2000 and a factor of 1 the areas are 960 · 2000 = 1.92e6 and 1.8e6
        // mm².
        value = intl != 0 ? c * r.h0 * r.b0 : c * (r.h0 + cover + 10.0) * r.b0;
        if (intl != 0) tie = c * as;
        break;
    }
    // For the worst section a later one wins a tie within 1e-6. The other kinds settle such a tie
    // by the larger steel, and only when that ties as well does the later section win.
    bool wins = false;
    if (what == kDaisPickWorst)
      wins = value > best - 1e-6;
    else if (std::fabs(value - best) < 1e-6)
      wins = tie > bestAs - 1e-6;
    else
      wins = smallest ? value < best : value > best;
    if (wins) {
      best = value;
      bestAs = tie;
      index = i;
    }
  }
  return index;
}

int CDaisSectBase::GetWorstSecMx() const { return PickSecM(kDaisPickWorst, 0, 0, 0.0); }
int CDaisSectBase::GetWorstSecMy() const { return PickSecM(kDaisPickWorst, 0, 1, 0.0); }
int CDaisSectBase::GetWorstSecMx_top() const { return PickSecM(kDaisPickWorst, 1, 0, 0.0); }
int CDaisSectBase::GetWorstSecMy_top() const { return PickSecM(kDaisPickWorst, 1, 1, 0.0); }
int CDaisSectBase::GetMinRatioSecMx() const { return PickSecM(kDaisPickMinRatio, 0, 0, 0.0); }
int CDaisSectBase::GetMinRatioSecMy() const { return PickSecM(kDaisPickMinRatio, 0, 1, 0.0); }
int CDaisSectBase::GetMinRatioSecMx_top() const { return PickSecM(kDaisPickMinRatio, 1, 0, 0.0); }
int CDaisSectBase::GetMinRatioSecMy_top() const { return PickSecM(kDaisPickMinRatio, 1, 1, 0.0); }
int CDaisSectBase::GetEnvelopeSecMx() const { return PickSecM(kDaisPickEnvelope, 0, 0, 0.0); }
int CDaisSectBase::GetEnvelopeSecMy() const { return PickSecM(kDaisPickEnvelope, 0, 1, 0.0); }
int CDaisSectBase::GetEnvelopeSecMx_top() const { return PickSecM(kDaisPickEnvelope, 1, 0, 0.0); }
int CDaisSectBase::GetEnvelopeSecMy_top() const { return PickSecM(kDaisPickEnvelope, 1, 1, 0.0); }
int CDaisSectBase::GetMinAreaSecMx(const CCalPara* para) const {
  return PickSecM(kDaisPickMinArea, 0, 0, DaisSectCover(para));
}
int CDaisSectBase::GetMinAreaSecMy(const CCalPara* para) const {
  return PickSecM(kDaisPickMinArea, 0, 1, DaisSectCover(para));
}
int CDaisSectBase::GetMinAreaSecMx_top(const CCalPara* para) const {
  return PickSecM(kDaisPickMinArea, 1, 0, DaisSectCover(para));
}
int CDaisSectBase::GetMinAreaSecMy_top(const CCalPara* para) const {
  return PickSecM(kDaisPickMinArea, 1, 1, DaisSectCover(para));
}

// Relates a layer's steel to the gross area of its minimum-area section instead of the whole cap.
// The stored ratio is returned unchanged when there is no section or its area is not positive.
float CDaisSectBase::Rs1(const CCalPara* para, int top, int y) const {
  const double cover = DaisSectCover(para);
  const int i = PickSecM(kDaisPickMinArea, top, y, cover);
  const float stored = top != 0 ? (y != 0 ? Rsy_top : Rsx_top) : (y != 0 ? Rsy : Rsx);
  if (i < 0) return stored;
  const SecMView r = SecMAt(i);
  // Has to follow the depth rule of PickSecM, otherwise the ratio would refer to another area than
  // the one the section was chosen by.
  const double h = PickerRules() != 0 ? r.h0 : r.h0 + cover + 10.0;
  const double gross = h * r.b0;
  if (gross <= 0.0) return stored;
  // The top layer's total steel is recovered from its stored ratio and area before it is divided
  // by the section's own area.
  if (top != 0) return static_cast<float>((y != 0 ? Rsy_top * Areay : Rsx_top * Areax) / gross);
  // The bottom layer starts from steel per metre times the section's width b: 2000 / 1000 · 1500 =
  // 3000, and over 1.92e6 mm² that is about 0.00156.
  return static_cast<float>(r.b / 1000.0 * (y != 0 ? Asy : Asx) / gross);
}

float CDaisSectBase::GetRsxAtMinAreaSec(const CCalPara* para) const { return Rs1(para, 0, 0); }
float CDaisSectBase::GetRsyAtMinAreaSec(const CCalPara* para) const { return Rs1(para, 0, 1); }
float CDaisSectBase::GetRsxAtMinAreaSec_top(const CCalPara* para) const { return Rs1(para, 1, 0); }
float CDaisSectBase::GetRsyAtMinAreaSec_top(const CCalPara* para) const { return Rs1(para, 1, 1); }

// ---- two-pile envelopes ----

namespace {

enum DaisTwoPileValue { kDaisTpAs, kDaisTpAsv, kDaisTpAsh, kDaisTpRs, kDaisTpRsv, kDaisTpRsh };

// Sets the calculated steel of one section against its minimum, as an area or as a ratio; the
// larger governs. Ratios whose divisor is not positive fall back to the minimum ratio.
double DaisTwoPileValueOf(const CDaisSectBase::TwoPileView& r, int what, int intl, double s) {
  const double h = r.h0 + r.as;
  switch (what) {
    // The minimum area uses h0 under EC2 and ACI and the full depth otherwise. With RsMin 0.002, b
    // = 800, h0 = 900 and as = 60 it is 1440 or 1536, so a calculated 1500 governs in the first
    // case and not in the second.
    case kDaisTpAs: return std::max<double>(r.AsCalc, r.RsMin * r.b * (intl != 0 ? r.h0 : h));
    case kDaisTpAsv: return std::max<double>(r.AsvCalc, s * r.RsvMin * r.b);
    case kDaisTpAsh: return std::max<double>(r.AshCalc, s * r.RshMin * r.b);
    case kDaisTpRs: return r.b * h > 0 ? std::max<double>(r.RsMin, r.AsCalc / (r.b * h)) : r.RsMin;
    case kDaisTpRsv:
      // A stirrup area this large stands for no real design. Dividing it would disguise that:
      // 99999 / (200 · 800) is about 0.62, so the marker is passed on as it is.
      if (std::fabs(r.AsvCalc) > 99998) return 99999.0;
      return s * r.b > 0 ? std::max<double>(r.RsvMin, r.AsvCalc / (s * r.b)) : r.RsvMin;
    default: return s * r.b > 0 ? std::max<double>(r.RshMin, r.AshCalc / (s * r.b)) : r.RshMin;
  }
}

}  // namespace

// Largest value over the two-pile sections; s counts only in the stirrup and horizontal-bar values.
float CDaisSectBase::TwoPileEnvelope(int what, double s) const {
  // Sets without horizontal bars answer -1, the same value an empty list of sections gives.
  if ((what == kDaisTpAsh || what == kDaisTpRsh) && HasTwoPileAsh() == 0) return -1.0f;
  double best = -1.0;
  for (int i = 0; i < TwoPileCount(); ++i) {
    const double v = DaisTwoPileValueOf(TwoPileAt(i), what, PickerRules(), s);
    // The small tolerance lets a section with an equal value replace the held one, which changes
    // the result by no more than about 1e-6.
    if (v > best - 1e-6) best = v;
  }
  return static_cast<float>(best);
}

float CDaisSectBase::GetAs_TwoPile() const { return TwoPileEnvelope(kDaisTpAs, 0.0); }
float CDaisSectBase::GetRs_TwoPile() const { return TwoPileEnvelope(kDaisTpRs, 0.0); }
float CDaisSectBase::GetAsv_TwoPile(const CCalPara* para) const {
  return TwoPileEnvelope(kDaisTpAsv, DaisSectStirrupSpace(para));
}
float CDaisSectBase::GetAsh_TwoPile(const CCalPara* para) const {
  return TwoPileEnvelope(kDaisTpAsh, DaisSectStirrupSpace(para));
}
float CDaisSectBase::GetRsv_TwoPile(const CCalPara* para) const {
  return TwoPileEnvelope(kDaisTpRsv, DaisSectStirrupSpace(para));
}
float CDaisSectBase::GetRsh_TwoPile(const CCalPara* para) const {
  return TwoPileEnvelope(kDaisTpRsh, DaisSectStirrupSpace(para));
}

// Gives for one section what the envelopes give over all of them, in the order longitudinal,
// stirrup, horizontal. The index is not checked, so i must lie below TwoPileCount().
void CDaisSectBase::GetTwoPileSectSteel(const CCalPara* para, int i, double area[3], double ratio[3]) const {
  const TwoPileView r = TwoPileAt(i);
  const double s = DaisSectStirrupSpace(para), sb = s * r.b;
  area[0] = DaisTwoPileValueOf(r, kDaisTpAs, PickerRules(), s);
  area[1] = DaisTwoPileValueOf(r, kDaisTpAsv, PickerRules(), s);
  area[2] = DaisTwoPileValueOf(r, kDaisTpAsh, PickerRules(), s);
  ratio[0] = DaisTwoPileValueOf(r, kDaisTpRs, PickerRules(), s);
  ratio[1] = sb > 0 ? std::max<double>(r.RsvMin, r.AsvCalc / sb) : r.RsvMin;
  ratio[2] = DaisTwoPileValueOf(r, kDaisTpRsh, PickerRules(), s);
}

// ---- presets and small tests ----

void CDaisSectBase::Initialize() {
  Areax = Areay = 0;
  Asx = Asy = Rsx = Rsy = Asx_top = Asy_top = Rsx_top = Rsy_top = 0;
  ClearLists();
}

// Overwrites the records in place; the list keeps its length, unlike ClearLists, which empties it.
void CDaisSectBase::ResetSecM() {
  for (int i = 0; i < SecMCount(); ++i) PresetSecM(i);
}

// An oblique section belongs to both directions, so this and IsSecMy can both return 1. The limit
// 0.001 is the one PickSecM uses, and an index out of range gives 0.
int CDaisSectBase::IsSecMx(int i) const {
  return i >= 0 && i < SecMCount() && std::fabs(std::cos(SecMAt(i).theta)) >= 0.001 ? 1 : 0;
}

int CDaisSectBase::IsSecMy(int i) const {
  return i >= 0 && i < SecMCount() && std::fabs(std::sin(SecMAt(i).theta)) >= 0.001 ? 1 : 0;
}

// Stops at the first section whose shear exceeds its limit; a shear equal to the limit still
// passes.
int CDaisSectBase::GetVBigThanVmax_TwoPile() const {
  for (int i = 0; i < TwoPileCount(); ++i) {
    const TwoPileView r = TwoPileAt(i);
    if (r.V > r.Vmax) return 1;
  }
  return 0;
}

// A single section always gives 1. Of two, those of type 1 are passed over and the first other
// type decides: types 1 and 4 give 2, types 3 and 1 give 1. Any other count, or two of type 1,
// gives 0.
int CDaisSectBase::GetSteelBarDirection() const {
  const int n = SecMCount();
  if (n == 1) return 1;
  if (n != 2) return 0;
  for (int i = 0; i < 2; ++i) {
    const int t = SecMAt(i).type;
    if (t == 1) continue;
    if (t == 3) return 1;
    if (t == 4 || t == 5) return 2;
    return 0;
  }
  return 0;
}

CString CDaisSectBase::GetSecMType(int type) {
  static const wchar_t* const names[] = {L"COL", L"STEP", L"FEA", L"TRI", L"TRI_1", L"TRI_2"};
  return type >= 0 && type < 6 ? CString(names[type]) : CString();
}

CString CDaisSectBase::GetSecQType(int type) {
  return CString(type == 0 ? L"COL" : type == 1 ? L"STEP" : L"FEA");
}

// The id range selects the prefix and the number restarts at 1 for the first two: 0 becomes Z-1
// and 10000 becomes W-1. A negative id gives an empty string.
CString CDaisSectBase::GetSecN_MemberID(int id) {
  CString s;
  if (id >= 0 && id <= 9999)
    s.Format(L"Z-%d", id + 1);
  else if (id >= 10000 && id <= 19998)
    s.Format(L"W-%d", id - 9999);
  else if (id >= 19999)
    s.Format(L"ZH-%d", id - 19999);
  return s;
}

CString GetDaisCheckTypeName(int type) {
  static const wchar_t* const names[] = {L"CL", L"CP", L"SL", L"SP"};
  return CString(type >= 0 && type < 4 ? names[type] : L"FEA");
}

// ---- the editions' lists ----

namespace {

// The effective depth is a separate argument because the editions' records name it differently, h0
// or d, while the other fields copied here share their names.
template <class Rec>
CDaisSectBase::SecMView DaisSecMViewOf(const Rec& r, float depth) {
  CDaisSectBase::SecMView v;
  v.type = r.type;
  v.face = r.face;
  v.theta = r.theta;
  v.b = r.b;
  v.b0 = r.b0;
  v.h0 = depth;
  v.AsCalc = r.AsCalc;
  v.AsMin = r.AsMin;
  return v;
}

// The record is cleared first and the markers set after it. A face of -1 matches neither top nor
// bottom, so PickSecM passes over a record that has only been preset.
template <class Rec>
void DaisPresetSecM(Rec& r) {
  r = Rec();
  r.type = r.face = -1;
  r.b = FLT_MAX;
  r.comb = -1;
}

template <class Rec>
CDaisSectBase::TwoPileView DaisTwoPileViewOf(const Rec& r, float depth) {
  CDaisSectBase::TwoPileView v;
  v.b = r.b;
  v.h0 = depth;
  v.as = r.as;
  v.V = r.V;
  v.Vmax = r.Vmax;
  v.AsCalc = r.AsCalc;
  v.RsMin = r.RsMin;
  v.AsvCalc = r.AsvCalc;
  v.RsvMin = r.RsvMin;
  // Decided at compile time: a record type without AshCalc still compiles, and its view keeps its
  // initial values for the two horizontal-bar fields.
  if constexpr (requires { r.AshCalc; }) {
    v.AshCalc = r.AshCalc;
    v.RshMin = r.RshMin;
  }
  return v;
}

template <class Set>
void DaisClearLists(Set& s) {
  s.m_SecM.RemoveAll();
  s.m_SecTwoPile.RemoveAll();
  s.m_SecColPunch.RemoveAll();
  s.m_SecCornerPile.RemoveAll();
  s.m_SecTriBottom.RemoveAll();
  s.m_SecTriTop.RemoveAll();
  // Testing for one list stands for both: a set that has m_SecColShear must have m_SecPileShear
  // too, or this will not compile.
  if constexpr (requires { s.m_SecColShear; }) {
    s.m_SecColShear.RemoveAll();
    s.m_SecPileShear.RemoveAll();
  }
  s.m_SecQ.RemoveAll();
  s.m_SecN.RemoveAll();
}

}  // namespace

CDaisSectBase::SecMView CDaisSect::SecMAt(int i) const { return DaisSecMViewOf(m_SecM[i], m_SecM[i].h0); }
void CDaisSect::PresetSecM(int i) { DaisPresetSecM(m_SecM[i]); }
CDaisSectBase::TwoPileView CDaisSect::TwoPileAt(int i) const {
  return DaisTwoPileViewOf(m_SecTwoPile[i], m_SecTwoPile[i].h0);
}
void CDaisSect::ClearLists() { DaisClearLists(*this); }

CDaisSectBase::SecMView CDaisSectEU::SecMAt(int i) const { return DaisSecMViewOf(m_SecM[i], m_SecM[i].d); }
void CDaisSectEU::PresetSecM(int i) { DaisPresetSecM(m_SecM[i]); }
CDaisSectBase::TwoPileView CDaisSectEU::TwoPileAt(int i) const {
  return DaisTwoPileViewOf(m_SecTwoPile[i], m_SecTwoPile[i].d);
}
void CDaisSectEU::ClearLists() { DaisClearLists(*this); }

CDaisSectBase::SecMView CDaisSectUS::SecMAt(int i) const { return DaisSecMViewOf(m_SecM[i], m_SecM[i].d); }
void CDaisSectUS::PresetSecM(int i) { DaisPresetSecM(m_SecM[i]); }
CDaisSectBase::TwoPileView CDaisSectUS::TwoPileAt(int i) const {
  return DaisTwoPileViewOf(m_SecTwoPile[i], m_SecTwoPile[i].d);
}
void CDaisSectUS::ClearLists() { DaisClearLists(*this); }

// ---- governing sections of the EC2 and ACI reports ----

namespace {

// Bottom sections only: pass 1 the largest k·b0·max(As, As,min), pass 2 among the sections whose minimum
// reaches that value the largest k·b0·As (k = |cos θ| for x, |sin θ| for y; single-precision products,
// a later section winning within 1e-6). 0 when no section qualifies, -1 for an empty list.
int DaisIntlWorstSec(const CArray<DaisSecMd, const DaisSecMd&>& list, bool y) {
  const int n = static_cast<int>(list.GetSize());
  if (n == 0) return -1;
  auto factor = [y](const DaisSecMd& r) { return y ? std::fabs(std::sin(r.theta)) : std::fabs(std::cos(r.theta)); };
  int first = -1, second = -1;
  // DBL_MIN is the smallest normal positive number, not a negative one. Less the tolerance it
  // still lets a product of 0 win, so a bottom section without steel can be chosen.
  double best = DBL_MIN, bestSteel = DBL_MIN;
  for (int i = 0; i < n; ++i) {
    const DaisSecMd& r = list[i];
    if (r.face != 0) continue;
    const float k = factor(r);
    const float P = std::max(k * r.b0 * r.AsCalc, k * r.b0 * r.AsMin) * 0.001f;
    if (P > best - 1e-6) {
      best = P;
      first = i;
    }
  }
  for (int i = 0; i < n; ++i) {
    const DaisSecMd& r = list[i];
    if (r.face != 0) continue;
    const float k = factor(r);
    // Keeps the sections whose minimum steel alone reaches the value of pass 1. If calculated
    // steel set that value, say 1800 against a minimum of 1500 everywhere, none may qualify and
    // the section from pass 1 is returned.
    if (!(k * r.b0 * r.AsMin * 0.001f > best - 1e-6)) continue;
    const float P = k * r.b0 * r.AsCalc * 0.001f;
    if (P > bestSteel - 1e-6) {
      bestSteel = P;
      second = i;
    }
  }
  return second >= 0 ? second : first >= 0 ? first : 0;
}

template <class Set>
int DaisIntlWorstSecOf(const CDaisSectBase* base, bool y) {
  // The cast gives null both for a missing set and for a set of another edition; either way the
  // answer is -1, as for an empty list.
  const auto* s = dynamic_cast<const Set*>(base);
  return s != nullptr ? DaisIntlWorstSec(s->m_SecM, y) : -1;
}

}  // namespace

int CDais::GetWorstSecX_EU() const { return DaisIntlWorstSecOf<CDaisSectEU>(m_pSectEU, false); }
int CDais::GetWorstSecY_EU() const { return DaisIntlWorstSecOf<CDaisSectEU>(m_pSectEU, true); }
int CDais::GetWorstSecX_US() const { return DaisIntlWorstSecOf<CDaisSectUS>(m_pSectUS, false); }
int CDais::GetWorstSecY_US() const { return DaisIntlWorstSecOf<CDaisSectUS>(m_pSectUS, true); }

// ---- over-reinforcement of a cap ----

namespace {

// A layer holds more than 4 % when the steel its stored ratio stands for exceeds 4 % of the gross area
// of its minimum-area section; the stored ratio itself without a section.
int DaisLayerOver(const CCalPara* para, const CDaisSectBase* s, int top, int y) {
  if (s == nullptr) return 0;
  const int i = y != 0 ? (top != 0 ? s->GetMinAreaSecMy_top(para) : s->GetMinAreaSecMy(para))
                       : (top != 0 ? s->GetMinAreaSecMx_top(para) : s->GetMinAreaSecMx(para));
  const float ratio = top != 0 ? (y != 0 ? s->Rsy_top : s->Rsx_top) : (y != 0 ? s->Rsy : s->Rsx);
  // With no section to relate the steel to, the ratio over the whole cap is judged directly.
  if (i < 0) return ratio > kDaisOverReinforceLimit ? 1 : 0;
  // A ratio that is harmless over the whole cap can be too much at its narrowest section: 0.03
  // over 2e6 mm² is 60000, and on a gross area of 1e6 mm² that makes 6 %.
  const float steel = ratio * (y != 0 ? s->Areay : s->Areax);
  // The base class offers no access to the depth in this form, so the edition is found by casting.
  // Should none match, both stay 0, the gross area is 0 and the stored ratio decides.
  double h0 = 0, b0 = 0;
  if (const auto* c = dynamic_cast<const CDaisSect*>(s)) {
    h0 = c->m_SecM[i].h0;
    b0 = c->m_SecM[i].b0;
  } else if (const auto* e = dynamic_cast<const CDaisSectEU*>(s)) {
    h0 = e->m_SecM[i].d;
    b0 = e->m_SecM[i].b0;
  } else if (const auto* u = dynamic_cast<const CDaisSectUS*>(s)) {
    h0 = u->m_SecM[i].d;
    b0 = u->m_SecM[i].b0;
  }
  const double gross = (h0 + DaisSectCover(para) + 10.0) * b0;
  if (gross <= 0.0) return ratio > kDaisOverReinforceLimit ? 1 : 0;
  return steel / gross > kDaisOverReinforceLimit ? 1 : 0;
}

// Only Rsx is held to the 4 % limit. The other ratios are compared with very large figures, so a
// value such as 0.05 there does not count. A missing set counts as not over-reinforced.
int DaisTwoPileOver(const CDaisSectBase* s) {
  if (s == nullptr) return 0;
  if (s->GetAsx_top() < 0) return s->GetRsx() > kDaisOverReinforceLimit || std::fabs(s->GetRsy()) > 99998 ? 1 : 0;
  return s->GetRsx() > kDaisOverReinforceLimit || s->GetRsy() > 9998 || s->GetRsx_top() > 9998 ? 1 : 0;
}

int DaisCodeEdition(const CBaseModel& model) { return model.m_nCodeType; }

}  // namespace

// Any code other than 1 and 2 falls to m_pSect. The pointer is handed out as stored and stays
// owned by the cap, so a caller must allow for null.
const CDaisSectBase* CDais::GetEditionSect(const CBaseModel& model) const {
  switch (DaisCodeEdition(model)) {
    case 2: return m_pSectUS;
    case 1: return m_pSectEU;
    default: return m_pSect;
  }
}

int CDais::IsOverReinforced(const CBaseModel& model) const {
  // Calculation types 3 and 4 are judged by their two-pile results alone; the four layers are not
  // looked at.
  if (m_nCalcuType == 3 || m_nCalcuType == 4) return IsOverReinforcedTwoPile(model);
  return IsOverReinforcedX(model) != 0 || IsOverReinforcedY(model) != 0 || IsOverReinforcedTopX(model) != 0 ||
                 IsOverReinforcedTopY(model) != 0
             ? 1
             : 0;
}

// Writes three methods per layer: one that picks the set from the model's code, and the _US and
// _EU forms that test their own set whatever the code is. Top and Y pass straight to
// DaisLayerOver, so they must agree with the method's name.
#define DAIS_OVER_LAYER(Name, Top, Y)                                                                 \
  int CDais::Name(const CBaseModel& model) const {                                                    \
    const int e = DaisCodeEdition(model);                                                             \
    const CCalPara* para = model.m_pCalPara;                                                          \
    if (e == 2) return Name##_US(para);                                                               \
    if (e == 1) return Name##_EU(para);                                                               \
    return DaisLayerOver(para, m_pSect, Top, Y);                                                      \
  }                                                                                                   \
  int CDais::Name##_US(const CCalPara* para) const { return DaisLayerOver(para, m_pSectUS, Top, Y); } \
  int CDais::Name##_EU(const CCalPara* para) const { return DaisLayerOver(para, m_pSectEU, Top, Y); }
DAIS_OVER_LAYER(IsOverReinforcedX, 0, 0)
DAIS_OVER_LAYER(IsOverReinforcedY, 0, 1)
DAIS_OVER_LAYER(IsOverReinforcedTopX, 1, 0)
DAIS_OVER_LAYER(IsOverReinforcedTopY, 1, 1)
#undef DAIS_OVER_LAYER

int CDais::IsOverReinforcedTwoPile(const CBaseModel& model) const {
  // Selects by the same code values as GetEditionSect; a new edition has to be added in both
  // places and in the macro above.
  const int e = DaisCodeEdition(model);
  if (e == 2) return IsOverReinforcedTwoPile_US();
  if (e == 1) return IsOverReinforcedTwoPile_EU();
  return DaisTwoPileOver(m_pSect);
}
int CDais::IsOverReinforcedTwoPile_US() const { return DaisTwoPileOver(m_pSectUS); }
int CDais::IsOverReinforcedTwoPile_EU() const { return DaisTwoPileOver(m_pSectEU); }
