#include "members/dais/CDais.h"

#include "members/diliang/CDijiCap.h"

CDais::CDais() : m_pDijiCap(new CDijiCap()) {}

CDais::~CDais() {
  m_aCombResult.DeepRemoveAll();
  delete m_pDijiCap;
}

CDaisDef::~CDaisDef() = default;

CDaisResult::~CDaisResult() = default;
