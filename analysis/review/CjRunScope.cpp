// The session's standing settlement model and point, and the scope that stands them for a calculation.
#include "review/CjRunScope.h"

cjModel* g_pCjModel = nullptr;
thread_local cjDispPoint* g_pCjDispPoint = nullptr;

void FreeCjModel() {
  delete g_pCjModel;
  g_pCjModel = nullptr;
}

CjRunScope::CjRunScope(CjBuilder builder, const RunContext* run, bool bar, bool ownModel)
    : m_pOuterModel(g_pCjModel),
      m_pOuterPoint(g_pCjDispPoint),
      m_scope(builder, run, bar, ownModel),
      m_pModel(ownModel ? m_scope.Model() : g_pCjModel) {
  g_pCjModel = m_pModel;
  g_pCjDispPoint = &m_scope.Point();
}

CjRunScope::~CjRunScope() {
  g_pCjDispPoint = m_pOuterPoint;
  g_pCjModel = m_pOuterModel;
}
