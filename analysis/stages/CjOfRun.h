#pragma once
// The settlement model and point of the run: the settlement model standing while the run (or a
// command without a model of its own) settles members, and each thread's point, for the stage
// routines and the callers above them that take no settlement model by argument.
#include <functional>

#include "members/pile/CjModel.h"

/// The settlement model of the current calculation and the point of this thread, or null.
extern cjModel* g_pCjModel;
extern thread_local cjDispPoint* g_pCjDispPoint;

/// Runs share with a settlement point of its own as this thread's g_pCjDispPoint, put back after it.
void WithOwnSettlePoint(const std::function<void()>& share);
/// Deletes g_pCjModel (one made with new for it) and clears it.
void FreeCjModel();

/// The settlement model and point of one calculation of the run, standing as g_pCjModel and this
/// thread's g_pCjDispPoint while the scope is open: a CjScope (its own model filled by the builder
/// from the run, or with ownModel false the model standing when it opened) whose end puts the outer
/// model and point back.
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
