// The standard combinations of dead and live load and of anti-floating.
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

bool FindStdCombs(int& c0, int& c1) {
  if (g_pCurModel == nullptr) {
    c0 = c1 = -1;
    return false;
  }
  return FindStdCombs(*g_pCurModel, c0, c1);
}

bool FindStdCombs(const CBaseModel& model, int& c0, int& c1) {
  c0 = c1 = -1;
  const CLoadCombArray& combs = model.m_aLoadComb;
  // The scan runs to the end, so with several matches the highest index wins.
  for (INT_PTR i = 0; i < combs.GetSize(); ++i) {
    const CLoadComb* c = combs[i];
    if (c == nullptr) continue;
    if (c->IsStdDeadLive() != 0)
      c0 = static_cast<int>(i);
    else if (c->IsStdAntiFloat() != 0)
      c1 = static_cast<int>(i);
  }
  // Without an anti-floating combination c1 repeats c0; a true result therefore means that both
  // indices are usable.
  if (c1 < 0) c1 = c0;
  return c0 >= 0;
}
