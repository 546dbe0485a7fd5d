// The waterproof-slab model's combination kind lists.
#include "fea/CFsbModel.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"

void BuildFsbCombKindLists(CCombKindLists& l, const CFsbModel* fsb) {
  FreeFsbCombKindLists(l);
  if (fsb == nullptr) return;
  const CFsbModel& w = *fsb;
  for (const CResult* r : w.m_aCombResult) {
    if (r == nullptr) continue;
    if (r->nType == 2) l.FsbStandCombs.Add(r->nNumber);
    if (r->nType != 1) continue;
    l.FsbBasicCombs.Add(r->nNumber);
    const CLoadComb* c = LoadCombAt(w.m_aLoadComb, r->nNumber);
    // A type 1 result whose number has no combination stays in the basic list but enters neither
    // the renfang list nor the no-renfang one.
    if (c == nullptr) continue;
    (c->IsHasRenfang() ? l.FsbBasicRenfangCombs : l.FsbBasicNoRenfangCombs).Add(r->nNumber);
  }
}
