// Zero-stress area of the region polygons: plate area whose soil pressure stays below 0.5 kPa.
#include <vector>

#include "fea/CFeaPlate.h"
#include "fea/CFeaResults.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CResult.h"
#include "model/CZivPoly.h"
#include "model/RunContext.h"
#include "stages/RigidPressure.h"

namespace {

// The region's own m_bFsb flag picks which of the two plate maps is searched. Null means there is
// no base map or no list, and the callers below take that as no area.
const CFeaPlateList* RegionPlates(const CBaseModel& m, const CZivPoly& poly) {
  const CBaseMap* map = m.m_pBaseMap;
  if (map == nullptr) return nullptr;
  return poly.m_bFsb != 0 ? map->m_mapZivPolyFsbPlate.Find(&poly) : map->m_mapZivPolyFeaPlate.Find(&poly);
}

// Whether the plate's soil pressure in the combination is below 0.5 kPa; a missing record is not.
bool ZeroStressed(const FeaModels& models, CFeaPlate& plate, int comb) {
  // The combined result is made, read and deleted within this call, so results of many
  // combinations do not pile up on the plate. The comparison is stored before DeleteCombResult,
  // and r is not used after it.
  plate.MakeCombResult(models, comb);
  const CFeaPlateResult* r = plate.GetResult(models, comb, 1);
  const bool zero = r != nullptr && r->dValue[0] < 0.5;
  plate.DeleteCombResult(comb);
  return zero;
}

// Zero-stress area (mm²) of each listed combination and the area of the plates counted.
void SumZeroStress(const FeaModels& models, const CZivPoly& poly, const std::vector<int>& combs,
                   std::vector<double>& zero, double& total) {
  zero.assign(combs.size(), 0.0);
  total = 0.0;
  const CFeaPlateList* plates = RegionPlates(*models.main, poly);
  if (plates == nullptr) return;
  for (CFeaPlate* p : *plates) {
    // A plate with a soil spring below 1.0 is left out of the zero area and of the total alike, so
    // the percentage refers to slab resting on soil.
    if (p == nullptr || p->GetSoilK(*models.main) < 1.0) continue;
    for (size_t i = 0; i < combs.size(); ++i)
      if (ZeroStressed(models, *p, combs[i])) zero[i] += p->m_dArea;
    total += p->m_dArea;
  }
}

}  // namespace

void CZivPoly::CalcuZeroStress(const FeaModels& models) {
  CResultArray list;
  models.main->GetStandardCombResultsWithoutFloat(list);
  std::vector<int> combs;
  for (const CResult* r : list)
    if (r != nullptr) combs.push_back(r->nNumber);
  // With no combination, the worst combination and percentage keep their earlier values.
  if (combs.empty()) return;
  std::vector<double> zero;
  double total = 0.0;
  SumZeroStress(models, *this, combs, zero, total);
  // The strict comparison lets the first listed combination win a tie, so when no plate has zero
  // stress the first one is recorded with 0 %.
  size_t worst = 0;
  for (size_t i = 1; i < combs.size(); ++i)
    if (zero[i] > zero[worst]) worst = i;
  m_nWorstComb = combs[worst];
  // The floor of 0.1 avoids division by zero when no plate was counted. A zero area of 2e6 in a
  // total of 5e7 gives 2e6 / 5e5 = 4 %.
  m_dZeroPercent = zero[worst] / ((total > 0.1 ? total : 0.1) * 0.01);
}

double CZivPoly::GetZeroStressPercent(const FeaModels& models, int comb) const {
  const CFeaPlateList* plates = RegionPlates(*models.main, *this);
  if (plates == nullptr || plates->GetSize() == 0) return 0.0;
  std::vector<double> zero;
  double total = 0.0;
  SumZeroStress(models, *this, {comb}, zero, total);
  return zero[0] / (total > 0.1 ? total : 0.1) * 100.0;
}

void CalcuZivPolyZeroStress(const RunContext& run) {
  for (CZivPoly* z : run.model.m_aZivPoly)
    if (z != nullptr && z->m_bExclude == 0) z->CalcuZeroStress({&run.model, run.fsb});
}
