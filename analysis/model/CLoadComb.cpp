// Load combinations: their terms and factors, and the combination kind lists of the current model.
#include "model/CLoadComb.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "common/ComFunc.h"
#include "hostapi/VezaHost.h"
#include "model/CBaseModel.h"
#include "model/CLineLoad.h"
#include "model/CLoad.h"
#include "model/CPointLoad.h"
#include "model/CResult.h"

namespace {
constexpr double kPresent = 0.001;  // a term is present above this coefficient magnitude
// Shared by IsHasQuake and IsLoadedSeismicComb. IsHasQuake passes the length 5 as a literal, so a
// change to the list must be carried over there.
constexpr int kQuakeTypes[] = {105, 106, 107, 504, 506};
}

// arrLoadType and arrCoff are parallel: entry i of each describes the same term. A listed type
// with a coefficient of 0.001 or less in magnitude counts as absent.
int CLoadComb::HasTermOf(const int* types, int n) const {
  const INT_PTR count = arrLoadType.GetSize();
  for (INT_PTR i = 0; i < count; ++i) {
    const int t = arrLoadType[i];
    for (int k = 0; k < n; ++k)
      if (t == types[k] && std::fabs(arrCoff[i]) > kPresent) return 1;
  }
  return 0;
}

int CLoadComb::IsHasLive() const { static const int t[] = {102, 110, 501}; return HasTermOf(t, 3); }
int CLoadComb::IsHasQuake() const { return HasTermOf(kQuakeTypes, 5); }
int CLoadComb::IsHasRenfang() const { static const int t[] = {108, 507}; return HasTermOf(t, 2); }
int CLoadComb::IsHasWind() const { static const int t[] = {103, 104, 502}; return HasTermOf(t, 3); }
int CLoadComb::IsHasPmLoad() const { static const int t[] = {109, 110}; return HasTermOf(t, 2); }
int CLoadComb::IsHasFlotage() const { static const int t[] = {111}; return HasTermOf(t, 1); }
int CLoadComb::IsHasFloatKf() const { static const int t[] = {112}; return HasTermOf(t, 1); }

// Looks at the types only, not at the coefficients: a live term listed with coefficient 0 still
// gives 0, and a combination without terms gives 1.
int CLoadComb::IsDeadOnly() const {
  INT_PTR dead = 0;
  for (INT_PTR i = 0; i < arrLoadType.GetSize(); ++i) {
    const int t = arrLoadType[i];
    if (t == 101 || t == 109 || t == 113 || t == 114 || t == 500) ++dead;
  }
  return dead == arrLoadType.GetSize() ? 1 : 0;
}

int CLoadComb::IsDeadLiveCrack() const {
  if (nType != 2 || arrLoadType.GetSize() == 0) return 0;
  bool dead = false, live = false;
  for (INT_PTR i = 0; i < arrLoadType.GetSize(); ++i) {
    const int t = arrLoadType[i];
    // Type 111 and terms without effect are passed over before the type check, so they cannot
    // reject the combination. Terms 101 and 102 at 1.0 with 111 at any value give 1; adding 103 at
    // 0.6 gives 0.
    if (t == 111 || std::fabs(arrCoff[i]) <= kPresent) continue;
    if (t == 101 || t == 109) dead = true;
    else if (t == 102 || t == 110) live = true;
    else return 0;
  }
  return dead && live ? 1 : 0;
}

// Unlike IsDeadLiveCrack, further types do not reject the combination; it is enough that a dead
// term and a 112 term are both present.
int CLoadComb::IsDeadFlotCrack() const {
  if (nType != 2 || arrLoadType.GetSize() == 0) return 0;
  bool dead = false, water = false;
  for (INT_PTR i = 0; i < arrLoadType.GetSize(); ++i) {
    if (std::fabs(arrCoff[i]) <= kPresent) continue;
    const int t = arrLoadType[i];
    if (t == 101 || t == 109) dead = true;
    if (t == 112) water = true;
  }
  return dead && water ? 1 : 0;
}

int CLoadComb::IsSingleLateral() const {
  if (IsHasLive()) return 0;
  // True for exactly one of wind and earthquake: a combination with both, or with neither, gives
  // 0.
  return (IsHasWind() != 0) != (IsHasQuake() != 0) ? 1 : 0;
}

int CLoadComb::IsNonLinearComb() const {
  if (g_pCurModel != nullptr && g_pCurModel->IsHasFsb()) return 0;
  if (nType == 3) return 0;
  return nIndexNonL != -1 ? 1 : 0;
}

// The first entry of either type in list order wins, whichever of a and b it is. An entry with
// coefficient 0 still counts as found, which lets LoadFactor tell a zero from a missing term.
double CLoadComb::FirstCoffOf(int a, int b, bool& found) const {
  for (INT_PTR i = 0; i < arrLoadType.GetSize(); ++i) {
    if (arrLoadType[i] == a || arrLoadType[i] == b) {
      found = true;
      return arrCoff[i];
    }
  }
  found = false;
  return 0.0;
}

namespace {
// Factor of a primary case pair, falling back to the plan pair when the primary coefficient is zero.
double LoadFactor(double primary, bool hasPrimary, double plan, bool hasPlan) {
  // A missing primary term counts as 1.0 and so never reaches the plan value. Primary 0 with plan
  // 1.3 gives 1.3; primary 0.9 gives 1.0, since the result is not allowed below 1.
  double v = hasPrimary ? primary : 1.0;
  if (std::fabs(v) < 1e-6 && hasPlan) v = plan;
  return v > 1.0 ? v : 1.0;
}
}  // namespace

double CLoadComb::GetDeadFactor() const {
  bool a = false, b = false;
  const double d = FirstCoffOf(101, 113, a);
  const double p = FirstCoffOf(109, 114, b);
  return LoadFactor(d, a, p, b);
}

double CLoadComb::GetLiveFactor() const {
  bool a = false, b = false;
  const double l = FirstCoffOf(102, 102, a);
  const double p = FirstCoffOf(110, 110, b);
  return LoadFactor(l, a, p, b);
}

// The 1.0 applies only when no such term is listed; a listed coefficient is returned unchanged,
// even when it is 0 or negative.
double CLoadComb::GetHighWaterCoff() const {
  bool found = false;
  const double c = FirstCoffOf(112, 112, found);
  return found ? c : 1.0;
}

double CLoadComb::GetLowWaterCoff() const {
  bool found = false;
  const double c = FirstCoffOf(111, 111, found);
  return found ? c : 1.0;
}

void CLoadComb::TransferToNoWeightComb() {
  // Holds the position of the last entry of each type, -1 when there is none; a later duplicate
  // replaces an earlier one. The order must match kCodes, with each full type directly before its
  // partner.
  INT_PTR last[4] = {-1, -1, -1, -1};  // 101, 113, 109, 114
  static const int kCodes[4] = {101, 113, 109, 114};
  for (INT_PTR i = 0; i < arrLoadType.GetSize(); ++i)
    for (int k = 0; k < 4; ++k)
      if (arrLoadType[i] == kCodes[k]) last[k] = i;
  const auto coff = [this](INT_PTR i) { return i >= 0 ? arrCoff[i] : 0.0; };
  // Swap only when both terms exist, so that no dead load is dropped.
  for (int k = 0; k < 4; k += 2) {
    // The step of 2 handles 101 with 113, then 109 with 114. Coefficients 1.3 and 0 become 0 and
    // 1.3; a second call changes nothing, because the first of the pair is then no longer
    // positive.
    const INT_PTR full = last[k], ex = last[k + 1];
    if (full >= 0 && ex >= 0 && coff(full) > 0.0 && coff(ex) < 1e-6) {
      const double t = arrCoff[full];
      arrCoff[full] = arrCoff[ex];
      arrCoff[ex] = t;
    }
  }
}

// Returns 0.0 both for a missing type and for a zero coefficient, so the caller cannot tell them
// apart.
double CLoadComb::GetCoffOfType(int type) const {
  for (INT_PTR i = 0; i < arrLoadType.GetSize(); ++i)
    if (arrLoadType[i] == type) return arrCoff[i];
  return 0.0;
}

namespace {

// A negative number brings its own minus sign, a positive one gets an explicit plus, so terms can
// be joined without separators: 1.3 and a name X give "+1.3X". BuildFormula removes the plus left
// at the start.
void AppendTerm(CString& out, double c, const CString& name, bool front = false) {
  CString term;
  const bool g = ComFunc::GetDoublePrecision(c) != 0;
  if (c < 0)
    term.Format(g ? L"%g%s" : L"%.1f%s", c, name.GetString());
  else
    term.Format(g ? L"+%g%s" : L"+%.1f%s", c, name.GetString());
  if (front)
    out = term + out;
  else
    out += term;
}

}  // namespace

void CLoadComb::GetFormulaText(CString& out, int turnRenfang) const { BuildFormula(out, turnRenfang, false); }

void CLoadComb::GetFormulaTextCN(CString& out, int turnRenfang) const {
  BuildFormula(out, turnRenfang, false, QGetLanguageCode() == 1 ? kNamesChinese : kNamesOfHost);
}

void CLoadComb::GetFormulaTextEN(CString& out, int turnRenfang) const {
  BuildFormula(out, turnRenfang, false, kNamesEnglish);
}

void CLoadComb::GetFormulaTextNoWater(CString& out, int turnRenfang) const { BuildFormula(out, turnRenfang, true); }

void CLoadComb::GetFormulaTextA(CStringA& text) const {
  CString w;
  GetFormulaText(w, 0);
  text = CStringA(w);
}

namespace {
// The short name of a type, in Chinese when asked whatever the host language.
void ShortName(int type, CString& name, int source, int names) {
  if (names == CLoadComb::kNamesEnglish)
    GetLoadTypeShortNameEN(type, name);
  else if (names == CLoadComb::kNamesChinese)
    GetLoadTypeShortNameCN(type, name, source);
  else
    GetLoadTypeShortName(type, name, source);
}

// A case's own name, in Chinese when asked: a name the English host gave it by its type is named again.
CString OwnName(const CLoad& r, int names) {
  // Only a name equal to the generated one is replaced; a name the user changed is kept. The last
  // argument of GetLoadCaseName selects the language, 1 for English and 0 for Chinese.
  if (names == CLoadComb::kNamesChinese && r.strName == GetLoadCaseName(r.nType, r.nNumber, r.nSource, 1))
    return GetLoadCaseName(r.nType, r.nNumber, r.nSource, 0);
  if (names == CLoadComb::kNamesEnglish) {
    if (r.strName == GetLoadCaseName(r.nType, r.nNumber, r.nSource, 0))
      return GetLoadCaseName(r.nType, r.nNumber, r.nSource, 1);
    // A name in Chinese (one the upper structure gave) is named by its type's English key.
    for (int k = 0; k < r.strName.GetLength(); ++k)
      if (r.strName[k] > 0x7f) {
        CString key;
        GetLoadTypeShortNameEN(r.nType, key);
        return key;
      }
  }
  return r.strName;
}

// Short name of term i: the case's own name for user and non-standard wind and earthquake cases.
CString TermName(const CBaseModel* m, bool sameCount, INT_PTR i, int t, bool formula, int names = CLoadComb::kNamesOfHost) {
  CString name;
  // Term i belongs to load case i only when both lists have the same length. Otherwise the name
  // comes from the type code alone. sameCount also implies that m is not null, so the order of
  // this test matters.
  if (!sameCount || m->m_aLoad[i] == nullptr) {
    ShortName(t, name, -1, names);
    return name;
  }
  const CLoad* r = m->m_aLoad[i];
  // From here the case's own type d chooses the name, while t, the type stored in the combination,
  // decides only the 500 to 510 range. Outside formulas, wind and earthquake cases get the short
  // name whatever their source.
  const int d = r->nType, s = r->nSource;
  if (t >= 500 && t <= 510)
    name = OwnName(*r, names);
  else if (formula && (d == 103 || d == 104) && !(s == 41 || s == 44 || s == 51 || s == 54))
    name = OwnName(*r, names);
  else if (formula && (d == 105 || d == 106) && !(s == 1 || s == 21))
    name = OwnName(*r, names);
  else
    ShortName(d, name, s, names);
  return name;
}
}  // namespace

// Both output lists grow together, so names[i] belongs to coffs[i]. Types 113 and 114 are kept
// here, and signs are not turned as they are in BuildFormula.
void CLoadComb::GetTerms(CStringArray& names, CArray<double, double>& coffs) const {
  names.RemoveAll();
  coffs.RemoveAll();
  const CBaseModel* m = g_pCurModel;
  const INT_PTR nTerms = arrCoff.GetSize();
  const bool sameCount = m != nullptr && m->m_aLoad.GetSize() == nTerms;
  for (INT_PTR i = 0; i < nTerms; ++i) {
    if (std::fabs(arrCoff[i]) < kPresent) continue;
    names.Add(TermName(m, sameCount, i, arrLoadType[i], false));
    coffs.Add(arrCoff[i]);
  }
}

void CLoadComb::GetNumLabel(CStringA& label) const {
  const wchar_t* format = L"(%3d)";
  if (IsDeadOnly() == 0) {
    // Earthquake is tested before wind, so a combination with both is marked E. An nIndex of 4 in
    // such a combination gives "E(  5)", the number being one-based and padded to three places.
    if (IsHasQuake() != 0)
      format = L"E(%3d)";
    else if (IsHasWind() != 0)
      format = L"W(%3d)";
  }
  CString w;
  w.Format(format, nIndex + 1);
  label = CStringA(w);
}

void CLoadComb::BuildFormula(CString& out, int turnRenfang, bool skipWater, int names) const {
  out.Empty();
  const CBaseModel* m = g_pCurModel;
  const INT_PTR nTerms = arrCoff.GetSize();
  const bool sameCount = m != nullptr && m->m_aLoad.GetSize() == nTerms;
  for (INT_PTR i = 0; i < nTerms; ++i) {
    const double c = arrCoff[i];
    const int t = arrLoadType[i];
    // Types 113 and 114 are left out here because they are put in front of the text after the
    // loop.
    if (std::fabs(c) < kPresent || t == 113 || t == 114) continue;
    if (skipWater && (t == 111 || t == 112)) continue;
    // Water terms are printed with the opposite sign: a coefficient of -1.0 appears as +1. The
    // stored coefficient is not changed.
    double cc = (t == 111 || t == 112) ? -c : c;
    if (t == 108 && turnRenfang != 0) cc = -cc;
    AppendTerm(out, cc, TermName(m, sameCount, i, t, true, names));
  }
  // These two terms are found by position: they are expected 4 and 5 places after the first case
  // of type 109. The type check below makes sure that the position really holds the code before it
  // is printed.
  const int p = m != nullptr ? m->FindLoadIndexByType(109) : -1;
  if (p >= 0) {
    for (int k = 4; k <= 5; ++k) {
      const int code = k == 4 ? 113 : 114;
      const INT_PTR j = p + k;
      if (j < nTerms && arrCoff[j] != 0.0 && arrLoadType[j] == code) {
        CString name;
        ShortName(code, name, -1, names);
        // Each term goes to the front, so 114, handled second, ends up before 113.
        AppendTerm(out, arrCoff[j], name, true);
      }
    }
  }
  // "+1.3A+1.5B" becomes "1.3A+1.5B"; a leading minus stays.
  if (out.GetLength() > 0 && out[0] == L'+') out = out.Mid(1);
}

CCombKindLists g_CombKindLists;
// Combination number of the single type 3 result of the current model; -1 when there is none or
// more than one.
int g_nQuasiComb = -1;

void FreeCombKindLists() {
  CCombKindLists& l = g_CombKindLists;
  for (CArray<int, int>* a : {&l.BasicCombs, &l.BasicNonSeismicCombs, &l.BasicSeismicCombs, &l.BasicRenfangCombs,
                              &l.StandCombs, &l.StandNonSeismicCombs, &l.StandNoFloatKfCombs, &l.StandSeismicCombs})
    a->RemoveAll();
  g_nQuasiComb = -1;
  FreeFsbCombKindLists();
}

void FreeFsbCombKindLists() { FreeFsbCombKindLists(g_CombKindLists); }

void FreeFsbCombKindLists(CCombKindLists& l) {
  for (CArray<int, int>* a : {&l.FsbStandCombs, &l.FsbBasicCombs, &l.FsbBasicNoRenfangCombs, &l.FsbBasicRenfangCombs})
    a->RemoveAll();
}

// Callers pass numbers taken from results, which may lie outside the list; null then means that no
// terms are known.
const CLoadComb* LoadCombAt(const CLoadCombArray& combs, int n) {
  return n >= 0 && n < combs.GetSize() ? combs[n] : nullptr;
}

// Works only on the lists passed in, so it can be used for a model other than the current one. The
// Fsb lists in l are neither cleared nor filled here.
void BuildCombKindLists(const CBaseModel* m, CCombKindLists& l, int& quasiComb) {
  for (CArray<int, int>* a : {&l.BasicCombs, &l.BasicNonSeismicCombs, &l.BasicSeismicCombs, &l.BasicRenfangCombs,
                              &l.StandCombs, &l.StandNonSeismicCombs, &l.StandNoFloatKfCombs, &l.StandSeismicCombs})
    a->RemoveAll();
  quasiComb = -1;
  if (m == nullptr) return;
  int quasiCount = 0, quasi = -1;
  for (const CResult* r : m->m_aCombResult) {
    if (r == nullptr) continue;
    // The result's number serves as the index into the combination list. When no combination is
    // found there, rf and eq are false and the result is filed as non-seismic.
    const CLoadComb* c = LoadCombAt(m->m_aLoadComb, r->nNumber);
    const bool rf = c != nullptr && c->IsHasRenfang();
    const bool eq = c != nullptr && c->IsHasQuake();
    if (r->nType == 1) {
      // A combination with both renfang and earthquake terms enters BasicCombs and none of the
      // three narrower lists.
      l.BasicCombs.Add(r->nNumber);
      if (!rf && !eq) l.BasicNonSeismicCombs.Add(r->nNumber);
      if (eq && !rf) l.BasicSeismicCombs.Add(r->nNumber);
      if (rf && !eq) l.BasicRenfangCombs.Add(r->nNumber);
    } else if (r->nType == 2) {
      l.StandCombs.Add(r->nNumber);
      if (!rf && !eq) l.StandNonSeismicCombs.Add(r->nNumber);
      if (c == nullptr || !c->IsHasFloatKf()) l.StandNoFloatKfCombs.Add(r->nNumber);
      if (eq && !rf) l.StandSeismicCombs.Add(r->nNumber);
    } else if (r->nType == 3) {
      // The number is kept only if this count ends at 1: with several type 3 results there is no
      // single one to choose, and quasiComb stays -1.
      ++quasiCount;
      quasi = r->nNumber;
    }
  }
  if (quasiCount == 1) quasiComb = quasi;
}

void BuildCombKindLists() {
  // Clears the Fsb lists too, which the three-argument overload below leaves alone; they are
  // filled again by the last call.
  FreeCombKindLists();
  BuildCombKindLists(g_pCurModel, g_CombKindLists, g_nQuasiComb);
  BuildFsbCombKindLists();
}

namespace {
int InList(const CArray<int, int>& a, int n) {
  for (INT_PTR i = 0; i < a.GetSize(); ++i)
    if (a[i] == n) return 1;
  return 0;
}
}  // namespace

// Reads the lists as they were last built, so they must be rebuilt after the combinations change.
// A number in neither list gives 0, which does not make it seismic: one with both earthquake and
// renfang terms is in none.
int IsNonSeismicComb(const CCombKindLists& combs, int n) {
  return InList(combs.BasicNonSeismicCombs, n) || InList(combs.StandNonSeismicCombs, n) ? 1 : 0;
}

int IsSeismicComb(const CCombKindLists& combs, int n) {
  return InList(combs.BasicSeismicCombs, n) || InList(combs.StandSeismicCombs, n) ? 1 : 0;
}

int IsRenfangComb(const CCombKindLists& combs, int n) { return InList(combs.BasicRenfangCombs, n); }

namespace {
// Compares with exact zero, so even a tiny load counts, unlike the 0.001 limit in
// CLineLoad::IsZero.
bool AnyPointLoad(const CPointLoadArray& a) {
  for (const CPointLoad* p : a)
    if (p != nullptr && (p->dN != 0.0 || p->dMx != 0.0 || p->dMy != 0.0 || p->dQx != 0.0 || p->dQy != 0.0)) return true;
  return false;
}
bool AnyLineLoad(const CLineLoadArray& a) {
  for (const CLineLoad* q : a)
    if (q != nullptr && (q->dN != 0.0 || q->dMx != 0.0 || q->dMy != 0.0 || q->dQx != 0.0 || q->dQy != 0.0)) return true;
  return false;
}
// All three pairs are searched, since a case may carry its loads in only one of them.
bool CaseLoads(const CLoad& l) {
  return AnyPointLoad(l.m_aPointLoad1) || AnyPointLoad(l.m_aPointLoad2) || AnyPointLoad(l.m_aPointLoad3) ||
         AnyLineLoad(l.m_aLineLoad1) || AnyLineLoad(l.m_aLineLoad2) || AnyLineLoad(l.m_aLineLoad3);
}
}  // namespace

int IsLoadedSeismicComb(const CBaseModel& model, const CCombKindLists& combs, int n) {
  // The list test comes first and also rules out combinations with renfang terms, which are never
  // filed as seismic.
  if (IsSeismicComb(combs, n) == 0) return 0;
  const CLoadComb* c = LoadCombAt(model.m_aLoadComb, n);
  if (c == nullptr) return 0;
  const CLoadArray& cases = model.m_aLoad;
  // i is at once the term index and the load case index, hence the separate bound on cases further
  // down.
  for (INT_PTR i = 0; i < c->arrLoadType.GetSize() && i < c->arrCoff.GetSize(); ++i) {
    const int t = c->arrLoadType[i];
    if (std::find(std::begin(kQuakeTypes), std::end(kQuakeTypes), t) == std::end(kQuakeTypes) ||
        std::fabs(c->arrCoff[i]) <= kPresent)
      continue;
    // One loaded earthquake case is enough. If every such case is empty the result is 0, although
    // IsSeismicComb gives 1 for the same number.
    if (i < cases.GetSize() && cases[i] != nullptr && CaseLoads(*cases[i])) return 1;
  }
  return 0;
}
