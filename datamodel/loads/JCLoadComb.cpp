/*
 * Answers questions about an analysis combination and builds its display text. The coefficients
 * and load-type codes are parallel arrays: entry i of one belongs to entry i of the other. Most
 * queries pass a set of codes to one search that also demands a non-negligible coefficient, and
 * the crack, soil and naming methods combine those answers. The second and third tables are
 * carried along by assignment but take no part in the queries.
 */
#include "loads/JCLoadComb.h"

#include <cmath>

#include "common/ComFunc.h"
#include "loads/JCResult.h"
#include "model/JCBaseModel.h"

// Unlike copy construction and clone(), assignment carries over the numbers and all three tables.
JCLoadComb& JCLoadComb::operator=(const JCLoadComb& o) {
  if (this == &o) return *this;
  JCObject::operator=(o);
  m_nIndex = o.m_nIndex;
  m_nKind = o.m_nKind;
  m_nIndexNonL = o.m_nIndexNonL;
  m_arrCoff.Copy(o.m_arrCoff);
  m_arrLoadType.Copy(o.m_arrLoadType);
  m_arrCoff2.Copy(o.m_arrCoff2);
  m_arrLoadType2.Copy(o.m_arrLoadType2);
  m_arrCoff3.Copy(o.m_arrCoff3);
  m_arrLoadType3.Copy(o.m_arrLoadType3);
  return *this;
}

JCLoadComb::~JCLoadComb() = default;

// Fills the first table only. Both inputs must hold at least n values, since their lengths are not
// known here.
void JCLoadComb::SetCoff(double* coff, int* loadType, int n) {
  m_arrCoff.SetSize(n);
  m_arrLoadType.SetSize(n);
  for (int i = 0; i < n; ++i) {
    m_arrCoff[i] = coff[i];
    m_arrLoadType[i] = loadType[i];
  }
}

// The magnitude is compared, so a coefficient of -1.0 counts as present while 0.001 itself does
// not.
int JCLoadComb::HaveCode(std::initializer_list<int> codes) const {
  for (INT_PTR i = 0; i < m_arrLoadType.GetSize(); ++i) {
    const double c = m_arrCoff.GetAt(i);
    for (int code : codes)
      if (m_arrLoadType.GetAt(i) == code && std::fabs(c) > 0.001) return 1;
  }
  return 0;
}

// An empty combination also yields 1, as no term contradicts it.
int JCLoadComb::OnlyHaveDeadComb() const {
  for (int t : m_arrLoadType)
    if (t != 101 && t != 109 && t != 113 && t != 114 && t != 500) return 0;
  return 1;
}

int JCLoadComb::HaveLiveComb() const { return HaveCode({102, 110, 501}); }
int JCLoadComb::HaveQuakeComb() const { return HaveCode({105, 106, 107, 504, 506}); }
int JCLoadComb::HaveRenfangComb() const { return HaveCode({108, 507}); }
int JCLoadComb::HavePmComb() const { return HaveCode({109, 110}); }
int JCLoadComb::HaveWindComb() const { return HaveCode({103, 104, 502}); }
int JCLoadComb::HaveFloateComb_low() const { return HaveCode({111}); }
int JCLoadComb::HaveFloateComb_high() const { return HaveCode({112}); }
int JCLoadComb::IsUserDefLcComb() const { return HaveCode({500, 501, 502, 503, 504, 505, 506, 507, 508, 509}); }
int JCLoadComb::IsDiaoCheComb() const { return HaveCode({201, 202, 203, 204, 205, 206, 207, 208}); }

int JCLoadComb::IsAddFsbPartComb() const { return (m_nKind == 1 || m_nKind == 2) ? HaveFloateComb_high() : 0; }

// A base model that reports HaveFsb() rules out non-linear treatment; without a base model, the
// kind and the non-linear number decide alone.
int JCLoadComb::IsNonLinearComb() const {
  JCBaseModel* base = GetBaseModel();
  if (base != nullptr && base->HaveFsb()) return 0;
  return (m_nKind != 3 && m_nIndexNonL != -1) ? 1 : 0;
}

// Dead and live terms must both be present, and low water (111) is the one other code tolerated.
// Codes 101, 102 and 111 at 1.0 give 1; adding 103 at 0.6 gives 0, but 103 at 0 is skipped and
// changes nothing.
int JCLoadComb::IsDeadLiveCrack() const {
  if (m_nKind != 2 || m_arrLoadType.GetSize() == 0) return 0;
  bool dead = false, live = false;
  for (INT_PTR i = 0; i < m_arrLoadType.GetSize(); ++i) {
    if (std::fabs(m_arrCoff.GetAt(i)) <= 0.001) continue;
    const int t = m_arrLoadType.GetAt(i);
    if (t == 101 || t == 109)
      dead = true;
    else if (t == 102 || t == 110)
      live = true;
    else if (t != 111)
      return 0;
  }
  return dead && live ? 1 : 0;
}

int JCLoadComb::IsDeadFlotCrack() const {
  if (m_nKind != 2 || m_arrLoadType.GetSize() == 0) return 0;
  // Further terms do not matter here, in contrast to the dead and live test.
  return HaveCode({101, 109}) && HaveCode({112}) ? 1 : 0;
}

namespace {
// First coefficient of a code of set a, else (when it is zero) of set b; never below 1.
double Factor(const JCLoadComb& c, std::initializer_list<int> a, std::initializer_list<int> b) {
  // The order of the terms decides, not the order of the codes in the set. When no code matches, v
  // keeps the value it came in with.
  auto first = [&](std::initializer_list<int> codes, double& v) {
    for (INT_PTR i = 0; i < c.m_arrLoadType.GetSize(); ++i)
      for (int code : codes)
        if (c.m_arrLoadType.GetAt(i) == code) {
          v = c.m_arrCoff.GetAt(i);
          return;
        }
  };
  // Starting at 1.0 means that a combination without a code of set a gives 1.0 and never looks at
  // set b. Set b is consulted when the term found is zero: for the live factor, 102 at 0 and 110
  // at 1.5 give 1.5, while 110 at 0.9 is raised to 1.0.
  double v = 1.0;
  first(a, v);
  if (std::fabs(v) < 1e-6) first(b, v);
  return v > 1.0 ? v : 1.0;
}

// There is no lower limit here, so a stored coefficient of 0 is returned as 0.
double FirstOr1(const JCLoadComb& c, int code) {
  for (INT_PTR i = 0; i < c.m_arrLoadType.GetSize(); ++i)
    if (c.m_arrLoadType.GetAt(i) == code) return c.m_arrCoff.GetAt(i);
  return 1.0;
}
}  // namespace

double JCLoadComb::GetDeadCoff() const { return Factor(*this, {101, 113}, {109, 114}); }
double JCLoadComb::GetLiveCoff() const { return Factor(*this, {102}, {110}); }
double JCLoadComb::GetHighWaterCoff() const { return FirstOr1(*this, 112); }
double JCLoadComb::GetLowWaterCoff() const { return FirstOr1(*this, 111); }

void JCLoadComb::TransferToNoWeightComb() {
  if (m_nKind != 1) return;
  // If a code occurs more than once, its last position is the one used.
  int at101 = -1, at113 = -1, at109 = -1, at114 = -1;
  for (INT_PTR i = 0; i < m_arrLoadType.GetSize(); ++i) {
    switch (m_arrLoadType.GetAt(i)) {
      case 101: at101 = static_cast<int>(i); break;
      case 113: at113 = static_cast<int>(i); break;
      case 109: at109 = static_cast<int>(i); break;
      case 114: at114 = static_cast<int>(i); break;
      default: break;
    }
  }
  // The swap needs a positive source and an empty target: 101 at 1.3 with 113 at 0 becomes 0 and
  // 1.3. A target that already has a coefficient is left alone, as is a pair with one code absent.
  auto swapIf = [&](int from, int to) {
    if (from < 0 || to < 0) return;
    double& a = m_arrCoff.ElementAt(from);
    double& b = m_arrCoff.ElementAt(to);
    if (a > 0 && b < 1e-6) std::swap(a, b);
  };
  swapIf(at101, at113);
  swapIf(at109, at114);
}

// Wind and earthquake exclude each other here: exactly one of them must be present, and no live
// term.
int JCLoadComb::SoilPileModify_US() const {
  const int wind = HaveWindComb(), quake = HaveQuakeComb();
  return ((wind && !quake) || (quake && !wind)) && !HaveLiveComb() ? 1 : 0;
}

namespace {
// "+%g%s" / "+%.1f%s" by the value's precision; no sign is added for a negative value.
CString Term(double v, const CString& label) {
  CString s;
  const bool g = ComFunc::GetDoublePrecision(v) != 0;
  if (v < 0)
    s.Format(g ? L"%g%s" : L"%.1f%s", v, label.GetString());
  else
    s.Format(g ? L"+%g%s" : L"+%.1f%s", v, label.GetString());
  return s;
}
}  // namespace

void JCLoadComb::GetCombName(CString& name, int turnCivilDefence) const {
  name.Empty();
  JCBaseModel* base = GetBaseModel();
  const INT_PTR n = m_arrLoadType.GetSize();
  for (INT_PTR i = 0; i < n; ++i) {
    const double c = m_arrCoff.GetAt(i);
    const int t = m_arrLoadType.GetAt(i);
    // The terms without self weight are left out here because they are put in front after the
    // loop.
    if (std::fabs(c) < 0.001 || t == 113 || t == 114) continue;
    // Buoyancy is printed with its sign turned, so a coefficient of -1.0 for code 111 appears as a
    // positive term.
    double v = (t == 111 || t == 112) ? -c : c;
    if (t == 108 && turnCivilDefence) v = -v;
    CString label;
    // Result names are used only when the result array is as long as the term list, because only
    // then does index i mean the same case in both. Otherwise the general short name of the code
    // is taken.
    if (t >= 500 && base != nullptr && base->m_ResultArray.GetSize() == n && base->m_ResultArray.GetAt(i) != nullptr)
      label = base->m_ResultArray.GetAt(i)->m_strName;
    else
      JCResult::GetShortNameChs(t, label);
    name += Term(v, label);
  }
  CString label;
  // Entries 12 and 13 are read by position, not by searching for codes 113 and 114. Each is put in
  // front of the text so far, so the term from entry 13 ends up first when both are positive.
  if (m_arrCoff.GetSize() > 12 && m_arrCoff.GetAt(12) > 0) {
    JCResult::GetShortNameChs(113, label);
    name = Term(m_arrCoff.GetAt(12), label) + name;
  }
  if (m_arrCoff.GetSize() > 13 && m_arrCoff.GetAt(13) > 0) {
    JCResult::GetShortNameChs(114, label);
    name = Term(m_arrCoff.GetAt(13), label) + name;
  }
  // The first term needs no plus sign; a leading minus is kept.
  if (!name.IsEmpty() && name[0] == L'+') name.Delete(0, 1);
}

// Earthquake takes precedence over wind, so a combination with both is marked E. Index 6 with a
// wind term gives "W(  7)".
void JCLoadComb::GetName_IndexWithType(CString& name) const {
  const int number = m_nIndex + 1;
  if (OnlyHaveDeadComb())
    name.Format(L"(%3d)", number);
  else if (HaveWindComb() && !HaveQuakeComb())
    name.Format(L"W(%3d)", number);
  else if (HaveQuakeComb())
    name.Format(L"E(%3d)", number);
  else
    name.Format(L"(%3d)", number);
}

void JCLoadComb::GetNameA_IndexWithType(CStringA& name) const {
  CString wide;
  GetName_IndexWithType(wide);
  name = CStringA(wide);
}
