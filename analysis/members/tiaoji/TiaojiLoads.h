#pragma once
// Loads on a strip footing per metre of its length: N (kN/m, down positive), My about the axis (kN·m/m)
// and the transverse shear Qx (kN/m), x+ to the right of the start-to-end direction. Every function
// takes the model and the footing's index in it; an index outside the list or a negative case raises the
// invalid-argument exception. The waterproof-slab parts read the slab model given (none when null).

#include <optional>
#include <vector>

#include "model/KeptLoads.h"

class CBaseModel;
class CFsbModel;
class CTiaoji;

/// Load of one case or combination per metre: Qx, N, My.
struct TiaojiLoad {
  double qx = 0, n = 0, my = 0;
};

/// The loads of one strip footing in a run, worked out once by CalcuTiaojiLoads and read by the design,
/// the book and the result database: the cases as GetTiaojiCaseLoad with soilFlag gives them, the
/// combinations as GetTiaojiCombLoad.
struct TiaojiLoads : KeptLoads<TiaojiLoad> {
  /// By combination number: a basic combination with an earthquake term taken with the self weight and cover
  /// (its bearing load where the edition's table holds no standard seismic combination); none for the others.
  std::vector<std::optional<TiaojiLoad>> seismicBearing;
};

/// Loads of a load case: end-node column loads (with "nColumnLoad"), the grid-line load, extra line
/// loads inside a double-wall outline or, under one wall, on the footing's grid line (of a line load, My takes
/// its out-of-plane moment; the in-plane one runs along the footing); with soilFlag the self weight and cover under dead cases; the
/// uplift of buoyancy and civil-defence cases. A footing under two walls takes the column loads at the second
/// grid line's end nodes and its line load too: N at the second wall's arm from the axis, the moment about that
/// line turned where it runs against the footing. None for a case past the list or an empty slot.
std::optional<TiaojiLoad> GetTiaojiCaseLoad(const CBaseModel& model, int strip, int caseIndex, int soilFlag);
/// Loads of a combination: the cases times their coefficients (self weight and cover for standard and
/// quasi-permanent combinations only) and the waterproof slab's share where the combination asks for it.
TiaojiLoad GetTiaojiCombLoad(const CBaseModel& model, const CFsbModel* fsb, int strip, int comb);
/// Works out the loads of the strip at that index and keeps them on it: every case once (the parts its
/// variants share), each case with self weight and cover, and every combination from them as
/// GetTiaojiCombLoad sums it.
void CalcuTiaojiLoads(const CBaseModel& m, const CFsbModel* fsb, int strip);
/// CalcuTiaojiLoads for every strip of the model: the design does it once per run, the load of stored
/// results once after reading them; the design, the books and the database then read what is kept.
void CalcuAllTiaojiLoads(CBaseModel& model, const CFsbModel* fsb);
/// The loads kept on the strip; invalid-argument exception when none are kept.
const TiaojiLoads& TiaojiLoadsOf(const CTiaoji& t);
/// How many times a strip's case load has been summed (its upper-structure and extra parts, weight and
/// uplift) in this process.
int TiaojiCaseLoadSums();
/// Load passed from the waterproof slab under its case 0-4: reactions less the plate weights (N and
/// My, Qx 0); none without slab nodes, slab model or for another case.
std::optional<TiaojiLoad> GetTiaojiFsbLoad(const CBaseModel& model, const CFsbModel* fsb, int strip, int fsbCase);
/// The reaction part alone.
std::optional<TiaojiLoad> GetTiaojiFsbReaction(const CBaseModel& model, const CFsbModel* fsb, int strip, int fsbCase);
/// The plate part alone, as a negative N.
int GetTiaojiFsbPlateLoad(const CBaseModel& model, const CFsbModel* fsb, int strip, int fsbCase, double* n);

/// End-node point loads and the grid-line load only.
std::optional<TiaojiLoad> GetTiaojiUpperLoad(const CBaseModel& model, int strip, int caseIndex);
/// Additional line loads only.
std::optional<TiaojiLoad> GetTiaojiExtraLoad(const CBaseModel& model, int strip, int caseIndex);
/// Soil cover, kN/m.
double GetTiaojiSoilLoad(const CBaseModel& model, int strip);
/// Buoyancy at the lowest / highest water level and the civil-defence load, kN/m, positive.
double GetTiaojiBuoyancyLow(const CBaseModel& model, int strip);
double GetTiaojiBuoyancyHigh(const CBaseModel& model, int strip);
double GetTiaojiRenfangLoad(const CBaseModel& model, int strip);

/// Whether the column load at a node belongs to a member standing under it other than the strips
/// (an isolated footing or a pile cap); set by the load totals, which know those members.
using StripEndCarriedFn = bool (*)(const CBaseModel& model, int node);
void SetStripEndCarried(StripEndCarriedFn fn);
