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
