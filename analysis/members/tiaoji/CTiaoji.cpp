#include "members/tiaoji/CTiaoji.h"

CTiaojiResult::~CTiaojiResult() = default;

CTiaoji::~CTiaoji() {
  m_aCombResult.DeepRemoveAll();
  m_aCaseResult.DeepRemoveAll();
  m_aFsbResult.DeepRemoveAll();
}

CTiaojiDef::~CTiaojiDef() = default;
CTiaojiGroup::~CTiaojiGroup() = default;
