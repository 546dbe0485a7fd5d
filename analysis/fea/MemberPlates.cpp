// What a footing or pile cap takes from its analysis plates.
#include "fea/MemberPlates.h"

#include <algorithm>

#include "classlib/CException.h"
#include "fea/CFeaPlate.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"

namespace {

const CFeaPlate& MemberPlateAt(const CBaseModel& model, int index) {
  const CFeaPlate* p = model.m_aFeaPlate.GetAt(index);
  if (p == nullptr) AfxThrowInvalidArgException();
  return *p;
}

}  // namespace

double MemberPlatesSideMoment(const CBaseModel& model, const CIntArray& plates, int sectPlate, int comb, double angle,
                              int side) {
  const bool top = side == 2 || side == 3;
  double m1 = 0.0, m2 = 0.0;
  if (sectPlate != -1) {
    MemberPlateAt(model, sectPlate).GetMomentByAngle(comb, 1, angle, m1, m2);
  } else {
    for (int i : plates) {
      double a = 0.0, b = 0.0;
      MemberPlateAt(model, i).GetMomentByAngle(comb, 1, angle, a, b);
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

double MemberUplift(const CBaseModel& m, const MemberUpliftInput& in, int type) {
  if (in.slab) return 0.0;
  const CCalPara* para = m.m_pCalPara;
  if (para == nullptr) return 0.0;
  auto overPlates = [&](double (CFeaPlate::*load)() const) {
    double sum = 0.0;
    if (in.plates != nullptr)
      for (INT_PTR i = 0; i < in.plates->GetSize(); ++i) {
        const CFeaPlate* p = m.m_aFeaPlate.GetAt((*in.plates)[i]);
        if (p != nullptr) sum += (p->*load)() * p->m_dArea * 1e-6;
      }
    return sum;
  };
  if (type == 108) return in.byPlates ? overPlates(&CFeaPlate::GetRenfangLoad) : para->iRFHZRaft * in.area;
  const double level = type == 111 ? para->HEADW1 : para->HEADWK;
  if (level <= in.baseElevation) return 0.0;
  if (in.byPlates) return overPlates(type == 111 ? &CFeaPlate::GetLowWaterLoad : &CFeaPlate::GetHighWaterLoad);
  const double head = std::min(level - in.baseElevation, in.depth);
  return head * para->dWaterVolumeWeight * in.area;
}
