// EC2 direct shear at the pile faces of a pile cap: the piles whose test square leaves the loaded area.
#include <cmath>

#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/dais/DaisDesign.h"
#include "model/CBaseModel.h"

// Lists the piles that need a shear check at their face, each with its effective depth and the
// perimeter PileFaceU0_EU gives for that depth. A square around the pile centre stands for the
// pile; when its four corners lie in the loaded area, the pile is skipped. Without a cap
// definition n stays 0, and piles past capacity are dropped.
void CDais::MakePileFaceShears_EU(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisPileFace* faces,
                                  int& n, int capacity) const {
  n = 0;
  const CDaisDef* def = m_pDef;
  if (def == nullptr) return;
  const CCalPara* p = model.m_pCalPara;
  const double as = (p != nullptr ? p->nBHC[CCalPara::kDAIS] : 50) + 10.0;
  double r[8];
  GetLoadedAreaRect(model, r);
  const geRect2d loaded(r[4], r[1], r[0], r[5]);
  const bool two = def->nstep >= 2 && def->m_aStep[1].NumVerts() >= 3;
  const geRect2d step2 = two ? def->m_aStep[1].RectBound() : geRect2d();
  for (int i = 0; i < std::ssize(piles) && n < capacity; ++i) {
    const DaisPileRec& pile = piles[i];
    const double size = pile.size > 0 ? pile.size : pile.width;
    // The half side is smaller for round piles: size 600 gives 180 round and 300 square.
    const double h = (pile.round != 0 ? 0.3 : 0.5) * size;
    const gePoint2d corners[4] = {
        {pile.lx + h, pile.ly + h}, {pile.lx - h, pile.ly + h}, {pile.lx - h, pile.ly - h}, {pile.lx + h, pile.ly - h}};
    bool inLoaded = true, inStep2 = two;
    for (const gePoint2d& c : corners) {
      inLoaded = inLoaded && loaded.PtIn(c);
      inStep2 = inStep2 && step2.PtIn(c);
    }
    if (inLoaded) continue;
    DaisPileFace& f = faces[n++];
    f.pile = pile.pile;
    // The second height counts only with all four corners inside the upper step's bounding
    // rectangle: heights 800 and 400 with as 60 give 1140 there, 740 elsewhere.
    f.d = def->m_nHeight1 + (inStep2 ? def->m_nHeight2 : 0) - as;
    f.perimeter = PileFaceU0_EU(pile, f.d);
  }
}
