#include "members/duji/CDujiDef.h"

#include <cmath>
#include <new>

namespace {

const wchar_t* const kNames[10] = {L"锥形现浇", L"锥形杯口", L"阶形现浇", L"阶形杯口", L"锥形短柱",
                                   L"锥形高杯", L"阶形短柱", L"阶形高杯", L"双柱单梁", L"四柱双梁"};
const wchar_t* const kNamesEn[10] = {L"Pyramid Shape & Cast-In-situ",
                                     L"Pyramid Shape & Cup-Like",
                                     L"Step Shape & Cast-In-situ",
                                     L"Step Shape & Cup-Like",
                                     L"Pyramid Shape & Short Column",
                                     L"Pyramid Shape & High-Cup-Like",
                                     L"Step Shape & Short Column",
                                     L"Step Shape & High-Cup-Like",
                                     L"Tow Columns & One Beam",
                                     L"Four Columns & Tow Beams"};

}  // namespace

CDujiDef::~CDujiDef() = default;

CDujiDef* CDujiDef::clone() const { return new (std::nothrow) CDujiDef(); }

double CDujiDef::GetTotH() const {
  double h = 0.0;
  for (int i = 0; i < StepCount(); ++i) h += m_dH[i];
  return h;
}

double CDujiDef::GetVolumn() const {
  const int n = StepCount();
  double v = 0.0;
  for (int i = 0; i < n; ++i) v += m_dS[i] * m_dB[i] * m_dH[i];
  if (n >= 2 && IsPyramidKind(m_nKind)) {
    const double a0 = m_dS[0] * m_dB[0];
    const double a1 = m_dS[1] * m_dB[1];
    const double h1 = m_dH[1];
    v += -h1 * a1 + h1 / 3.0 * (a0 + a1 + std::sqrt(std::fmax(0.0, a0 * a1)));
  }
  return v;
}

void CDujiDef::GetZuofa(CString& name) const {
  if (m_nKind >= 0 && m_nKind <= 9) name = kNames[m_nKind];
}

void CDujiDef::GetZuofa_EN(CString& name) const {
  if (m_nKind >= 0 && m_nKind <= 9) name = kNamesEn[m_nKind];
}
