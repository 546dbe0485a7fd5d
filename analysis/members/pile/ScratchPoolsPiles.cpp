// The pile scratch pool, filled from a model's piles.
#include "model/ScratchPools.h"

#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/ScratchPoolArrays.h"

namespace {
using scratch_pool::AllPresent;
using scratch_pool::Alloc;
using scratch_pool::Drop;
using scratch_pool::Zero;
}  // namespace

// ---- piles ------------------------------------------------------------------------------------------

#define PILE_ARRAYS p.x, p.y, p.size, p.work1, p.work2, p.rectX, p.rectY, p.faceDist

// Arrays already present are not refilled, whatever model is passed; FreePilePool must run before
// piles of another model can enter. Alloc has to leave all the arrays present, because the closing
// ResetPilePool calls back here otherwise.
void InitPilePool(const CBaseModel* model) {
  ZivPilePool& p = g_zivPilePool;
  if (!AllPresent(PILE_ARRAYS)) {
    const int n = model != nullptr ? static_cast<int>(model->m_aPile.GetSize()) : 0;
    // Piles are stored from index 1, so pile i of the model is entry i + 1. The ten spare entries
    // cover that shift and a model without piles.
    Alloc(static_cast<std::size_t>(n) + 10, p.x, p.y, p.size, p.work1, p.work2);
    Alloc(kRectPoolSize, p.rectX, p.rectY, p.faceDist);
    // Round piles enter with the side of an equivalent square: 0.8·d (GB, ACI) or 0.6·d (EC2).
    const double roundFactor = (model != nullptr && model->m_nCodeType == 1) ? 0.6 : 0.8;
    for (int i = 0; i < n; ++i) {
      const CPile* pile = model->m_aPile.GetAt(i);
      const double d = model->m_aPileDef.GetAt(pile->m_nDef)->d;
      p.x[i + 1] = pile->m_pt.x;
      p.y[i + 1] = pile->m_pt.y;
      p.size[i + 1] = pile->m_bArc != 0 ? d * roundFactor : d;
    }
    p.pileCount = n;
  }
  ResetPilePool(model);
}
// Clears only the two counts and faceDist; pile positions and sizes stay for the next use.
void ResetPilePool(const CBaseModel* model) {
  ZivPilePool& p = g_zivPilePool;
  if (!AllPresent(PILE_ARRAYS)) return InitPilePool(model);
  p.count1 = p.count2 = 0;
  Zero(p.faceDist);
}
void FreePilePool() {
  ZivPilePool& p = g_zivPilePool;
  Drop(PILE_ARRAYS);
  p.pileCount = p.count1 = p.count2 = 0;
}
