#pragma once
// One water level for one settlement (GB 50007-2011 5.3.5, p0 = pk − pc): the buoyancy taken off the base
// pressure and the soil's own weight pc at the base come from the same level. It is the lowest level of the
// parameters ("HEADW1") when the quasi-permanent combination holds its buoyancy (load type 111), else the
// geology's water under the centre; without either the soil is dry and no buoyancy is taken.
struct SoilState;
class CCalPara;
class CLoadComb;
class gePoint2d;

struct SettleWater {
  bool wet = false;     ///< a water level holds
  bool inComb = false;  ///< the level of the combination's own buoyancy (the combination deducts it)
  double level = 0.0;   ///< m
};

SettleWater SettleWaterOf(const CCalPara& para, const CLoadComb* quasi, const SoilState& soil, const gePoint2d& centre);
/// pc (kPa) at the base level (m) under `at` (mm) with the soil below the settlement's water buoyant.
double SettleOverburden(const CCalPara* para, const SoilState& soil, double base, const gePoint2d& at,
                        const SettleWater& water);
/// The buoyancy (kPa) of the settlement's water on a base at `base` (m) that its combination does not hold.
double SettleBuoyancyNotInComb(const CCalPara& para, const SettleWater& water, double base);
