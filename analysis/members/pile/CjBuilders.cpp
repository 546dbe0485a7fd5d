// Adders that append the loads and piles of a model's members to a settlement model.
#include "members/pile/CjBuilders.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaResults.h"
#include "model/CLoadComb.h"
#include "model/CCalPara.h"
#include "members/pile/CPile.h"
#include "members/pile/CjModel.h"
#include "model/CBaseModel.h"
#include "model/ModelParams.h"
#include "model/PlanQueries.h"
#include "winapi/Threads.h"

// Plan coordinates and diameters come in mm and are scaled by 0.001 to m, the area by 1e-6 to m²,
// while the top level and length go over unscaled.
void AddCjPile(cjModel& cj, const CBaseModel& model, const CPile* pile, double Q) {
  const CCalPara& para = CalParaOf(model);
  cjPile* p = new cjPile;
  p->m_pos = gePoint3d(pile->m_pt.x * 0.001, pile->m_pt.y * 0.001, pile->m_dTopZ);
  p->m_dLength = pile->m_dLength;
  p->m_dDiameter = pile->GetEqualD(model) * 0.001;
  p->m_dEndDiameter = pile->GetEndD(model) * 0.001;
  p->m_dEc = pile->GetEc(model);
  p->m_dArea = pile->GetArea(model) * 1e-6;
  // A nonzero JS_ALF takes the share stored on the pile itself, zero the one share common to all
  // piles.
  p->m_dAlpha = para.JS_ALF != 0 ? pile->m_dALFQ : para.S_ALF;
  // S_BETA divides only what alpha leaves over: alpha 0.4 with S_BETA 0.5 gives beta 0.3, so 0.3
  // of Q remains for the third part.
  p->m_dBeta = (1.0 - p->m_dAlpha) * para.S_BETA;
  p->m_dQ = Q;
  // The model owns the pile from here on and deletes it in its destructor.
  cj.m_aPile.Add(p);
}

void AddCjPileOfPile(cjModel& cj, const CBaseModel& model, const CPile* pile) {
  AddCjPile(cj, model, pile, pile->m_dSettleLoad);
}

void AddCjLoadOfFeaBeamEx(cjModel& cj, const CFeaBeam* beam, double p0, double p, double depth) {
  cjLoad* l = cj.NewLoad();
  // NewLoad has already put the load into the model, so filling it in place is enough; adding it
  // again would count it twice.
  l->m_pos = gePoint3d(beam->m_pt.x * 0.001, beam->m_pt.y * 0.001, beam->m_dBotElev - depth);
  l->m_dP0 = p0;
  l->m_dP = p;
  l->m_dLength = beam->m_dLength * 0.001;
  l->m_dWidth = beam->m_dWidth * 0.001;
  l->m_dAngle = beam->m_line.Direction1();
}

namespace {
void SetSquareLoad(cjLoad& l, const gePoint2d& centre, double level, double p0, double p, double area) {
  l.m_pos = gePoint3d(centre.x * 0.001, centre.y * 0.001, level);
  l.m_dP0 = p0;
  l.m_dP = p;
  // A negative area is taken as 0 before the root, which would otherwise give NaN. For example
  // 25,000,000 mm² is 25 m², a square of 5 m side.
  l.m_dLength = l.m_dWidth = std::sqrt(std::max(area, 0.0) * 1e-6);
}

void AddSquareLoad(cjModel& cj, const gePoint2d& centre, double level, double p0, double p, double area) {
  SetSquareLoad(*cj.NewLoad(), centre, level, p0, p, area);
}

// A plate's settlement load: its settlement pressure and its quasi-permanent one over its area.
void SetFeaPlateLoad(cjLoad& l, const CFeaPlate* plate, double quasiPressure) {
  SetSquareLoad(l, plate->m_pt, plate->m_dBotElev, plate->m_dSettlePress, quasiPressure, plate->m_dArea);
}
}  // namespace

void AddCjLoadOfPlateAt(cjModel& cj, const CFeaPlate* plate, double p0, double depth, const gePoint2d* point, double factor) {
  // A factor of 1 or less never shrinks the plate. With 4,000,000 mm² and factor 1.21 the area is
  // 4.84 m², a side of 2.2 m.
  const double area = factor > 1.000001 ? plate->m_dArea * factor : plate->m_dArea;
  // The total pressure is passed as 0, so with p0 at or above 0 this load gives nothing to a
  // rebound sum, which takes max(0, p − p0).
  AddSquareLoad(cj, point != nullptr ? *point : plate->m_pt, plate->m_dBotElev - depth, p0, 0.0, area);
}

void AddCjLoadsOfMember(cjModel& cj, const CBaseModel& model, const CIntArray& plates, double p0, double p,
                        double depth) {
  const int n = static_cast<int>(plates.GetSize());
  // All loads are made and listed before the threads start, since growing the model's arrays is
  // not guarded. Each step then writes its own slot alone, and the order follows the plate list.
  cjLoad* loads = cj.NewLoads(n);
  RunParallel(n, 256, [&](int i) {
    const CFeaPlate* plate = model.m_aFeaPlate.GetAt(plates[i]);
    SetSquareLoad(loads[i], plate->m_pt, plate->m_dBotElev - depth, p0, p, plate->m_dArea);
  });
}

void AddCjLoadsOfRaftPlates(cjModel& cj, const CBaseModel& model, const gePolygon2d& outline, const CIntArray& plates,
                            double distance, double p0, double depth, double factor) {
  const int n = static_cast<int>(plates.GetSize());
  std::vector<gePoint2d> centres(n), moved(n);
  for (int i = 0; i < n; ++i) centres[i] = model.m_aFeaPlate.GetAt(plates[i])->m_pt;
  MapPointsToOffsetOutline(outline, distance, centres.data(), moved.data(), n);
  // One after another, because each call appends to the model; moved[i] belongs to plates[i].
  for (int i = 0; i < n; ++i) AddCjLoadOfPlateAt(cj, model.m_aFeaPlate.GetAt(plates[i]), p0, depth, &moved[i], factor);
}

void AddCjLoadOfFeaBeam(cjModel& cj, const FeaModels& models, int quasiComb, CFeaBeam* beam) {
  const int q = quasiComb;
  const double p = q >= 0 ? beam->GetAvgCombSoilR(models, q) : 0.0;
  AddCjLoadOfFeaBeamEx(cj, beam, beam->m_dP0, p, 0.0);
}

double CjQuasiPressureOfFeaPlate(const FeaModels& models, int quasiComb, CFeaPlate* plate) {
  const int q = quasiComb;
  double p = 0.0;
  if (q >= 0) {
    plate->MakeCombResult(models, q);
    const CFeaPlateResult* r = plate->GetResult(models, q, 1);
    // The value is copied out before the combination's result is deleted below, as r must not be
    // read after that. A missing result counts as 0.
    p = r != nullptr ? r->dValue[0] : 0.0;
    plate->DeleteCombResult(q);
  }
  return p;
}

void AddCjLoadOfFeaPlate(cjModel& cj, const CFeaPlate* plate, double quasiPressure) {
  SetFeaPlateLoad(*cj.NewLoad(), plate, quasiPressure);
}

void AddCjLoadOfFeaPlate(cjModel& cj, const FeaModels& models, int quasiComb, CFeaPlate* plate) {
  AddCjLoadOfFeaPlate(cj, plate, CjQuasiPressureOfFeaPlate(models, quasiComb, plate));
}

void AddCjLoadsOfFeaPlates(cjModel& cj, const FeaModels& models, int quasiComb, const std::vector<CFeaPlate*>& plates) {
  const int n = static_cast<int>(plates.size());
  // As the pressure is worked out on the plate itself, a plate listed twice could be changed by
  // two threads at once; the list must hold distinct plates.
  cjLoad* loads = cj.NewLoads(n);
  RunParallel(n, 256, [&](int i) {
    CFeaPlate* plate = plates[static_cast<std::size_t>(i)];
    SetFeaPlateLoad(loads[i], plate, CjQuasiPressureOfFeaPlate(models, quasiComb, plate));
  });
}
