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
  // A section's own plate is read alone: its moments against 0 give the same as taken as they are.
  const auto moment = [&](INT_PTR i, double& a, double& b) {
    const CFeaPlate& p = MemberPlateAt(model, sectPlate != -1 ? sectPlate : plates[i]);
    // The slab model is passed as null, so the moments are asked for with the main model alone,
    // averaged over the plate's own list of averaging nodes.
    p.GetMomentByAngle(FeaModels{&model, nullptr}, p.GetAvgNodes(), comb, 1, angle, a, b, 0);
  };
  return PlatesSideMoment(sectPlate != -1 ? 1 : plates.GetSize(), side, moment);
}

double MemberUplift(const CBaseModel& m, const MemberUpliftInput& in, int type) {
  if (in.slab) return 0.0;
  const CCalPara* para = m.m_pCalPara;
  if (para == nullptr) return 0.0;
  // Sums pressure times area over the plates, with mm² turned into m²: 30 kPa on 2.5e6 mm² gives
  // 75 kN. Unlike in the moment code, an empty plate slot is skipped and does not throw.
  auto overPlates = [&](double (CFeaPlate::*load)(const CBaseModel&) const) {
    double sum = 0.0;
    if (in.plates != nullptr)
      for (INT_PTR i = 0; i < in.plates->GetSize(); ++i) {
        const CFeaPlate* p = m.m_aFeaPlate.GetAt((*in.plates)[i]);
        if (p != nullptr) sum += (p->*load)(m) * p->m_dArea * 1e-6;
      }
    return sum;
  };
  // Handled before the water levels are looked at, since this load does not depend on them.
  if (type == 108) return in.byPlates ? overPlates(&CFeaPlate::GetRenfangLoad) : para->iRFHZRaft * in.area;
  const double level = type == 111 ? para->HEADW1 : para->HEADWK;
  // This test also guards the plate branch: with the level at or below the base the plates are not
  // asked at all.
  if (level <= in.baseElevation) return 0.0;
  using PlateLoad = double (CFeaPlate::*)(const CBaseModel&) const;
  if (in.byPlates)
    return overPlates(type == 111 ? PlateLoad{&CFeaPlate::GetLowWaterLoad} : PlateLoad{&CFeaPlate::GetHighWaterLoad});
  // With the level at 3 m, the base at -1 m and a depth of 2 m, the head is min(4, 2) = 2 m; at 10
  // kN/m³ over 5 m² that gives 100 kN.
  const double head = std::min(level - in.baseElevation, in.depth);
  return head * para->dWaterVolumeWeight * in.area;
}
