#include "members/duji/CDuji.h"

#include <new>

#include "members/diliang/CDijiCap.h"

CDujiResult::~CDujiResult() = default;

CDuji::CDuji() : m_pDijiCap(new CDijiCap()) {}

CDuji::~CDuji() {
  m_aCombResult.DeepRemoveAll();
  m_aCaseResult.DeepRemoveAll();
  m_aFsbResult.DeepRemoveAll();
  delete m_pDijiCap;
}

CDujiDef::~CDujiDef() = default;

CDujiDef* CDujiDef::clone() const { return new (std::nothrow) CDujiDef(); }

double CDujiDef::GetVolumn() const {
  double v = 0.0;
  for (int i = 0; i < m_nSteps && i < 5; ++i) v += m_dS[i] * m_dB[i] * m_dH[i];
  return v;
}
