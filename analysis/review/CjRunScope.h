#pragma once
// The session's standing settlement model and point: the settlement model standing while a command
// without a model of its own by argument (the review books, the drawings) settles members, and each
// thread's point. The stages hand theirs down by argument (CjCalc).
#include "members/pile/CjModel.h"

/// The settlement model of the standing calculation and the point of this thread, or null.
extern cjModel* g_pCjModel;
extern thread_local cjDispPoint* g_pCjDispPoint;

/// Deletes g_pCjModel (one made with new for it) and clears it.
void FreeCjModel();

/// The settlement model and point of one calculation, standing as g_pCjModel and this thread's
/// g_pCjDispPoint while the scope is open: a CjScope (its own model filled by the builder from the run, or
/// with ownModel false the model standing when it opened) whose end puts the outer model and point back.
class CjRunScope {
 public:
  explicit CjRunScope(CjBuilder builder = nullptr, const RunContext* run = nullptr, bool bar = false,
                      bool ownModel = true);
  ~CjRunScope();
  CjRunScope(const CjRunScope&) = delete;
  CjRunScope& operator=(const CjRunScope&) = delete;
  /// The point of the scope; the settlement model it made, else the one standing when it opened.
  cjDispPoint& Point() const { return m_scope.Point(); }
  cjModel* Model() const { return m_pModel; }

 private:
  cjModel* const m_pOuterModel;
  cjDispPoint* const m_pOuterPoint;
  CjScope m_scope;
  cjModel* const m_pModel;
};
