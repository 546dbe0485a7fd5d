#pragma once
// Loads on an isolated footing, reduced to its reference point: Qx, Qy (kN), N (kN, down positive),
// Mx, My (kN·m, plan axes). A force N at plan offset (dx, dy) adds Mx = −N·dy, My = +N·dx.
#include <optional>
#include <vector>

#include "model/KeptLoads.h"

class CBaseModel;
class CDuji;
class CFsbModel;

/// Load of one case or combination at the footing's reference point.
struct DujiLoad {
  double qx = 0, qy = 0, n = 0, mx = 0, my = 0;
  /// The part of mx, my that is the shears' moment about the base where the plate model's loads leave it out
  /// (kN·m, plan axes; zero when the model takes it).
  double shearMx = 0, shearMy = 0;
};

/// The loads of one footing in a run, worked out once by CalcuDujiLoads and read by the design, the book,
/// the pressure log and the result database; the combinations (combs) with uplift, and without it.
struct DujiLoads : KeptLoads<DujiLoad> {
  static constexpr int kFsbCases = 5;
  std::vector<DujiLoad> combsNoUplift;
  /// By combination number: a basic combination with an earthquake term taken with the self weight and cover
  /// and uplift (its bearing load where the edition's table holds no standard seismic combination); none for
  /// the others.
  std::vector<std::optional<DujiLoad>> seismicBearing;
  double fsb[kFsbCases] = {};    ///< waterproof-slab case reactions (GetDujiFsbCaseReaction)
  int fsbHeld[kFsbCases] = {};
};

/// Whole load of a load case: columns, walls, extra loads, weight (dead cases, addWeight) and uplift
/// (addUplift). None for a case index past the list or an empty slot; invalid-argument exception for a
/// footing outside the list or a negative case.
std::optional<DujiLoad> GetDujiCaseLoad(const CBaseModel& model, int duji, int caseIndex, int addWeight, int addUplift);
/// Columns and walls of the upper structure.
std::optional<DujiLoad> GetDujiUpperCaseLoad(const CBaseModel& model, int duji, int caseIndex);
/// Extra point and line loads of the foundation model inside the outline.
std::optional<DujiLoad> GetDujiExtraCaseLoad(const CBaseModel& model, int duji, int caseIndex);
/// Soil cover over the base, kN.
double GetDujiSoilWeight(const CBaseModel& model, int duji);
/// Buoyancy at the low / high water level and the civil-defence load on the base, kN, positive; 0 for a
/// footing with waterproof-slab plates.
double GetDujiLowWaterUplift(const CBaseModel& model, int duji);
double GetDujiHighWaterUplift(const CBaseModel& model, int duji);
double GetDujiRenfangLoad(const CBaseModel& model, int duji);

/// Works out the footing's loads and keeps them on it: every case once (with self weight, cover and
/// uplift), the waterproof-slab case reactions, and every combination from them, with and without
/// uplift (the cases times their coefficients; self weight and cover only for combinations that are not
/// basic; the slab reactions of standard combinations with a water or civil-defence term).
void CalcuDujiLoads(const CBaseModel& model, const CFsbModel* fsb, CDuji& d);
/// CalcuDujiLoads for every footing of the model: the design does it once per run, the load of stored
/// results once after reading them; the design, the books and the database then read what is kept.
void CalcuAllDujiLoads(CBaseModel& model, const CFsbModel* fsb);
/// The loads kept on the footing; invalid-argument exception when none are kept.
const DujiLoads& DujiLoadsOf(const CDuji& d);
/// A combination's load of the kept loads, with or without uplift; invalid-argument exception outside.
const DujiLoad& DujiCombLoad(const DujiLoads& loads, int comb, int addUplift);
/// How many times CalcuDujiLoads has run in this process.
int DujiLoadRuns();
