/*
 * Stores the factors and signs of a foundation-design combination and hands them out as tables of
 * 68 terms. The three arrays are parallel, and the constructors fill them through the SetCoff
 * overloads. GetCoff takes the number of signs as the number of terms, so the factor arrays must
 * be at least that long, up to 68.
 */
#include "loads/JCLoadCombFD.h"

#include <algorithm>
#include <cmath>

#include "classlib/CException.h"

JCLoadCombFD::JCLoadCombFD(int index, int kind, int indexNonL, int waterGK, double* coff1, double* coff2, int* sign,
                           int n, double waterXS, CString name)
    : m_nIndex(index), m_nKind(kind), m_nIndexNonL(indexNonL), m_nWaterGK(waterGK), m_dWaterXS(waterXS),
      m_strName(name) {
  SetCoff(coff1, coff2, sign, n);
}

JCLoadCombFD::JCLoadCombFD(int index, int kind, int indexNonL, int waterGK, std::vector<double>& coff1,
                           std::vector<double>& coff2, std::vector<int>& sign, double waterXS, CString name)
    : m_nIndex(index), m_nKind(kind), m_nIndexNonL(indexNonL), m_nWaterGK(waterGK), m_dWaterXS(waterXS),
      m_strName(name) {
  SetCoff(coff1, coff2, sign);
}

JCLoadCombFD::~JCLoadCombFD() = default;

void JCLoadCombFD::Init() {
  m_nIndex = -1;
  m_nIndexNonL = -1;
  m_nWaterGK = 0;
  m_dWaterXS = 0.0;
  m_strName.Empty();
  for (double& v : m_arrCoff1) v = 0.0;
  for (double& v : m_arrCoff2) v = 0.0;
  for (int& v : m_arrSign) v = 0;
}

// Only the first factors are replaced and resized. With fewer values than there are signs, a later
// GetCoff can raise.
void JCLoadCombFD::SetCoff(double* coff1, int n) {
  m_arrCoff1.SetSize(n);
  for (int i = 0; i < n; ++i) m_arrCoff1[i] = coff1[i];
}

void JCLoadCombFD::SetCoff(double* coff1, double* coff2, int* sign, int n) {
  m_arrCoff1.SetSize(n);
  m_arrCoff2.SetSize(n);
  m_arrSign.SetSize(n);
  for (int i = 0; i < n; ++i) {
    m_arrCoff1[i] = coff1[i];
    m_arrCoff2[i] = coff2[i];
    m_arrSign[i] = sign[i];
  }
}

void JCLoadCombFD::SetCoff(std::vector<double>& coff1, std::vector<double>& coff2, std::vector<int>& sign) {
  if (coff1.empty() || coff1.size() != coff2.size() || coff1.size() != sign.size()) return;
  SetCoff(coff1.data(), coff2.data(), sign.data(), static_cast<int>(coff1.size()));
}

void JCLoadCombFD::GetCoff(std::vector<double>& coff1, std::vector<double>& coff2, std::vector<int>& sign) const {
  // resize() fills only the entries it adds, so the caller should pass empty vectors to get the
  // default values beyond the stored terms.
  coff1.resize(68, 0.0);
  coff2.resize(68, 0.0);
  sign.resize(68, 1);
  const INT_PTR m = std::min<INT_PTR>(m_arrSign.GetSize(), 68);
  if (m_arrCoff1.GetSize() < m || m_arrCoff2.GetSize() < m) AfxThrowInvalidArgException();
  for (INT_PTR j = 0; j < m; ++j) {
    coff1[j] = m_arrCoff1.GetAt(j);
    coff2[j] = m_arrCoff2.GetAt(j);
    sign[j] = m_arrSign.GetAt(j);
  }
}

// The margin keeps a factor of 1.0 with rounding noise standard, while 1.2 or -1.2 makes the
// combination basic. Second factors are not looked at, and the quasi-permanent kind is never
// chosen.
void JCLoadCombFD::SetCombTypeByCoff() {
  m_nKind = 1;
  for (double c : m_arrCoff1)
    if (std::fabs(c) > 1.0001) {
      m_nKind = 2;
      return;
    }
}
