// Isolated-footing definitions: height, volume, kind names and the bending and shear section data.
#include "members/duji/CDujiDef.h"

#include <cmath>
#include <new>

#include "classlib/CString.h"
#include "framework/CommandFunc.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"

namespace {

// Indexed directly by m_nKind, so the order has to follow EnumDujiKind, and kNamesEn has to stay
// parallel to it.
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
                                     L"Two Columns & One Beam",
                                     L"Four Columns & Two Beams"};

}  // namespace

CDujiDef::~CDujiDef() = default;

// Nothing of this object is carried over, neither steps nor kind nor ID, and the result is null
// when the allocation fails.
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
  // The loop counted step 2 as a full prism; this swaps that prism for the frustum. With a
  // 2000x2000 base, a 1000x1000 top and h1 = 300, it takes off 3e8 and adds 100 * (4e6 + 1e6 +
  // 2e6) = 7e8.
  if (n >= 2 && IsPyramidKind(m_nKind)) {
    const double a0 = m_dS[0] * m_dB[0];
    const double a1 = m_dS[1] * m_dB[1];
    const double h1 = m_dH[1];
    v += -h1 * a1 + h1 / 3.0 * (a0 + a1 + std::sqrt(std::fmax(0.0, a0 * a1)));
  }
  return v;
}

double CDujiDef::GetVolumnBelow(double depth) const {
  const int n = StepCount();
  const bool sloped = n >= 2 && IsPyramidKind(m_nKind);
  double v = 0.0, z = 0.0;
  // z is the level of the underside of step i, so it must take on m_dH[i] before i moves on. With
  // steps of 300 and 300 and a depth of 400, t is 300 and then 100. A depth of 0 or less gives
  // volume 0.
  for (int i = 0; i < n && z < depth; z += m_dH[i], ++i) {
    const double t = std::fmin(m_dH[i], depth - z);
    // A sloped step without height stays on the prism branch, which keeps the division by m_dH[1]
    // below from seeing zero.
    if (i != 1 || !sloped || m_dH[1] <= 0.0) {
      v += m_dS[i] * m_dB[i] * t;
      continue;
    }
    // The frustum from the base of step 2 up to t, its plan growing linearly to the step's top.
    const double k = t / m_dH[1];
    const double a0 = m_dS[0] * m_dB[0];
    const double at = (m_dS[0] + (m_dS[1] - m_dS[0]) * k) * (m_dB[0] + (m_dB[1] - m_dB[0]) * k);
    v += t / 3.0 * (a0 + at + std::sqrt(std::fmax(0.0, a0 * at)));
  }
  return v;
}

void CDujiDef::GetZuofa(CString& name) const {
  if (m_nKind >= 0 && m_nKind <= 9) name = kNames[m_nKind];
}

void CDujiDef::GetZuofa_EN(CString& name) const {
  if (m_nKind >= 0 && m_nKind <= 9) name = kNamesEn[m_nKind];
}

double CDujiDef::BarLevel(const CBaseModel& model) {
  const CCalPara* p = model.m_pCalPara;
  // Without calculation parameters the cover counts as 50, which puts the bars at 60.
  return (p != nullptr ? p->nBHC[0] : 50) + 10.0;
}

// Section i spans steps 0 to i-1. The callers pass m_dB for Mx and m_dS for My. An index out of
// range leaves A and h0 unset, and the callers answer each false by setting their outputs to -1.
bool CDujiDef::SectionArea(const CBaseModel& model, int i, const double* width, double& A, double& h0) const {
  const int n = StepCount();
  if (i < 1 || i > n) return false;
  A = 0.0;
  double h = 0.0;
  for (int k = 0; k < i; ++k) {
    A += width[k] * m_dH[k];
    h += m_dH[k];
  }
  // Step 2 of a pyramid kind is cut as a trapezoid, not a rectangle: widths 2000 and 1000 over 300
  // count 450000 instead of 300000.
  if (i > 1 && Step2IsConical()) A += -width[1] * m_dH[1] + (width[0] + width[1]) * m_dH[1] / 2.0;
  h0 = h - BarLevel(model);
  if (h0 > 0.0) return true;
  // One flag serves all sections of the definition, so only the first shallow one met is printed;
  // it is mutable because the section methods are const.
  if (!m_bNamedShallow) {
    m_bNamedShallow = true;
    CString text;
    text.Format(L"独立基础定义%d的截面%d有效高度不大于0，该截面不参与计算", m_nID, i);
    CommandFunc::RefPrint(text.GetString(), 1);
  }
  return false;
}

bool CDujiDef::NamesShallowSection(const CBaseModel& model) const {
  if (m_bNamedShallow) return false;
  double h = 0.0;
  for (int k = 0; k < StepCount(); ++k) {
    h += m_dH[k];
    // Same limit as in SectionArea but without printing or setting the flag. At a bar level of 60,
    // a first step of 60 leaves h0 = 0 and already counts as shallow.
    if (!(h - BarLevel(model) > 0.0)) return true;
  }
  return false;
}

double CDujiDef::CalcuSecMxPara(const CBaseModel& model, int i, double& A, double& bEq, double& h0) const {
  if (!SectionArea(model, i, m_dB, A, h0)) return A = bEq = h0 = -1.0;
  // The strip below the bars is taken off at base width. One step 2000 wide and 300 high with bars
  // at 50 gives (600000 - 100000) / 250 = 2000, the real width.
  bEq = (A - BarLevel(model) * m_dB[0]) / h0;
  return bEq;
}

double CDujiDef::CalcuSecMyPara(const CBaseModel& model, int i, double& A, double& bEq, double& h0) const {
  if (!SectionArea(model, i, m_dS, A, h0)) return A = bEq = h0 = -1.0;
  bEq = (A - BarLevel(model) * m_dS[0]) / h0;
  return bEq;
}

double CDujiDef::CalcuShearSecMxPara(const CBaseModel& model, int i, double& A0, double& bEq, double& h0) const {
  if (!SectionArea(model, i, m_dB, A0, h0)) return A0 = bEq = h0 = -1.0;
  // A0 comes back from SectionArea as the gross area and is made net in place, so bEq must be
  // computed after this line.
  A0 -= BarLevel(model) * m_dB[0];
  bEq = A0 / h0;
  return h0;
}

double CDujiDef::CalcuShearSecMyPara(const CBaseModel& model, int i, double& A0, double& bEq, double& h0) const {
  if (!SectionArea(model, i, m_dS, A0, h0)) return A0 = bEq = h0 = -1.0;
  A0 -= BarLevel(model) * m_dS[0];
  bEq = A0 / h0;
  return h0;
}
