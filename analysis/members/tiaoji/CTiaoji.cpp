#include "members/tiaoji/CTiaoji.h"

#include "members/diliang/CDijiCap.h"

CTiaojiResult::~CTiaojiResult() = default;

CTiaoji::CTiaoji() : m_pDijiCap(new CDijiCap()), m_pSect(new CTiaojiSect()) {}

CTiaoji::~CTiaoji() {
  delete m_pDijiCap;
  delete m_pSect;
  m_aCombResult.DeepRemoveAll();
  m_aCaseResult.DeepRemoveAll();
  m_aFsbResult.DeepRemoveAll();
}

CTiaojiDef::~CTiaojiDef() = default;
CTiaojiGroup::~CTiaojiGroup() = default;
