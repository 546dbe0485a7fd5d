/*
 * Finds the plate moment that governs one side of a member section, reading the plates from the
 * current model g_pCurModel. Either the section's own plate or the extreme over the listed plates
 * is taken, and the side then selects component and sign.
 */
#include "fea/MemberPlateMoments.h"

#include <algorithm>

#include "classlib/CException.h"
#include "fea/CFeaPlate.h"
#include "model/CBaseModel.h"

namespace {

const CFeaPlate& MemberPlateAt(int index) {
  const CFeaPlate* p = g_pCurModel->m_aFeaPlate.GetAt(index);
  if (p == nullptr) AfxThrowInvalidArgException();
  return *p;
}

}  // namespace

double MemberPlatesSideMoment(const CIntArray& plates, int sectPlate, int comb, double angle, int side) {
  const bool top = side == 2 || side == 3;
  double m1 = 0.0, m2 = 0.0;
  if (sectPlate != -1) {
    MemberPlateAt(sectPlate).GetMomentByAngle(comb, 1, angle, m1, m2);
  } else {
    for (int i : plates) {
      double a = 0.0, b = 0.0;
      MemberPlateAt(i).GetMomentByAngle(comb, 1, angle, a, b);
      // Both extremes start from 0, so moments of the other sign never replace it.
      m1 = top ? std::min(m1, a) : std::max(m1, a);
      m2 = top ? std::min(m2, b) : std::max(m2, b);
    }
  }
  switch (side) {
    case 0: return m1 > 0 ? m1 : 0.0;
    case 1: return m2 > 0 ? m2 : 0.0;
    case 2: return m1 < 0 ? m1 : 0.0;
    case 3: return m2 < 0 ? m2 : 0.0;
    default: return 0.0;
  }
}
