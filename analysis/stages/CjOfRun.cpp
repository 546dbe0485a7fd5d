// The settlement model and point of the run, and the scope that stands them for a calculation.
#include "stages/CjOfRun.h"

cjModel* g_pCjModel = nullptr;
thread_local cjDispPoint* g_pCjDispPoint = nullptr;

void WithOwnSettlePoint(const std::function<void()>& share) {
  cjDispPoint point;
  cjDispPoint* const outer = g_pCjDispPoint;
  g_pCjDispPoint = &point;
  // Restoring in a destructor also covers share() throwing; otherwise the thread's pointer would
  // be left on a dead local.
  struct Restore {
    cjDispPoint* outer;
    ~Restore() { g_pCjDispPoint = outer; }
  } restore{outer};
  share();
}

void FreeCjModel() {
  delete g_pCjModel;
  g_pCjModel = nullptr;
}

// Members initialise in declaration order, so the outer pointers are saved before m_scope is
// built.
CjRunScope::CjRunScope(CjBuilder builder, const RunContext* run, bool bar, bool ownModel)
    : m_pOuterModel(g_pCjModel),
      m_pOuterPoint(g_pCjDispPoint),
      m_scope(builder, run, bar, ownModel),
      m_pModel(ownModel ? m_scope.Model() : g_pCjModel) {
  g_pCjModel = m_pModel;
  g_pCjDispPoint = &m_scope.Point();
}

// This body runs before m_scope is destroyed, so the globals stop pointing into it first.
CjRunScope::~CjRunScope() {
  g_pCjDispPoint = m_pOuterPoint;
  g_pCjModel = m_pOuterModel;
}
