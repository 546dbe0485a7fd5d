#pragma once
// Loads on a pile cap reduced to its reference point: Qx, Qy, N (kN, down positive), Mx, My (kN·m,
// plan axes), Mz (kN·m). A force N at plan offset (dx, dy) adds Mx = −N·dy, My = +N·dx.

#include <memory>
#include <optional>

#include "model/KeptLoads.h"

class CBaseModel;
class CDais;
class CFsbModel;
struct DaisCaseLoadTable;

/// Load of one case or combination at the cap's reference point.
struct DaisLoad {
  double qx = 0, qy = 0, n = 0, mx = 0, my = 0, mz = 0;
};

/// The loads of one cap in a run, worked out once by CalcuDaisLoads and read by the design, the book
/// and the result database: the cases as GetDaisCaseLoad with weight and water gives them, the
/// combinations as GetDaisCombLoad with water.
struct DaisLoads : KeptLoads<DaisLoad> {};

/// While one lives, GetDaisCaseLoad of the model's caps keeps each cap's load per case (by the weight and
/// water flags) for the next asks, as the combinations of a design pass ask for the same cases again:
/// nothing the loads read (the cases' loads, tie-beam case results, outlines, weights, plates and
/// parameters) may change meanwhile, and one cap's loads are asked by one thread at a time. One inside
/// another does nothing.
class DaisKeptCaseLoads {
 public:
  explicit DaisKeptCaseLoads(const CBaseModel& model);
  DaisKeptCaseLoads(const DaisKeptCaseLoads&) = delete;
  DaisKeptCaseLoads& operator=(const DaisKeptCaseLoads&) = delete;
  ~DaisKeptCaseLoads();

 private:
  std::unique_ptr<DaisCaseLoadTable> m_table;
};

/// Load of a load case: upper-structure and extra loads inside the outline, self weight and soil cover
/// (dead cases, withWeight) and uplift (withWater). None for a case past the list or an empty slot;
/// invalid-argument exception for a cap outside the list.
std::optional<DaisLoad> GetDaisCaseLoad(const CBaseModel& model, int cap, int loadCase, int withWeight, int withWater);
/// Upper-structure loads of a load case inside the outline with the tie-beam end forces, for the load
/// statistics: plan moments with the load-point factor, earthquake cases (105, 106) amplified by the
/// seismic grade's column-bottom factor; no column and tie-beam moment share.
std::optional<DaisLoad> GetDaisCaseMemberLoad(const CBaseModel& model, int cap, int loadCase);
/// Extra point and line loads of a load case inside the outline.
std::optional<DaisLoad> GetDaisCaseExtraLoad(const CBaseModel& model, int cap, int loadCase);
/// Load of a combination: the cases times their coefficients; self weight and soil cover only for
/// combinations that are not basic.
DaisLoad GetDaisCombLoad(const CBaseModel& model, const CFsbModel* fsb, int cap, int comb, int withWater);
/// Works out the loads of the cap at that index and keeps them on it: every case once (the parts its
/// variants share), each case with self weight, cover and uplift, and every combination from them as
/// GetDaisCombLoad sums it with uplift; invalid-argument exception for a cap outside the list.
void CalcuDaisLoads(const CBaseModel& model, const CFsbModel* fsb, int cap);
/// CalcuDaisLoads for every cap of the model: the design does it once per run, the load of stored
/// results once after reading them; the design, the books and the database then read what is kept.
void CalcuAllDaisLoads(CBaseModel& model, const CFsbModel* fsb);
/// The loads kept on the cap; invalid-argument exception when none are kept.
const DaisLoads& DaisLoadsOf(const CDais& d);
/// How many times a cap's case load has been summed (its upper-structure, extra, weight, uplift,
/// tie-beam and wall parts) in this process.
int DaisCaseLoadSums();

/// Soil cover over the cap, kN.
double GetDaisSoilWeight(const CBaseModel& model, int cap);
/// Uplift at the low / high water level and the civil-defence load, kN, positive.
double GetDaisLowWaterUplift(const CBaseModel& model, int cap);
double GetDaisHighWaterUplift(const CBaseModel& model, int cap);
double GetDaisRenfangLoad(const CBaseModel& model, int cap);

/// Slab reaction of waterproof-slab case 0-4 on a cap with slab plates: the node reactions under its
/// plates less its share of the slab's self weight and soil cover (N alone, the rest 0); none without
/// slab plates, slab model or for another case; invalid-argument exception for a case the slab model
/// lacks.
std::optional<DaisLoad> GetDaisFsbCaseReaction(const CBaseModel& model, const CFsbModel* fsb, int cap, int fsbCase);
/// The node reactions alone, and the weight share alone.
std::optional<DaisLoad> GetDaisFsbCaseSupportReaction(const CBaseModel& model, const CFsbModel* fsb, int cap,
                                                      int fsbCase);
int GetDaisFsbCaseWeightShare(const CBaseModel& model, const CFsbModel* fsb, int cap, int fsbCase, double* N);

/// Horizontal forces of every load case on the piles of rigid caps (shears and torsion of the loads kept
/// on the caps, DaisLoadsOf).
void DistributeDaisPileLoads(CBaseModel& model);
