#pragma once
// A plan polygon cut by the raft regions under it: each part's area at the load per area of its own
// region's plates (mm², kN).
#include <vector>

#include "model/ModelArrays.h"

class CBaseModel;
class CFeaPlate;
class gePolygon2d;

/// The part of a polygon within one raft region (a sub-region, or a main raft outside its sub-regions) and
/// the plates whose mean load per area it takes; an opening's part has no plates.
struct PlateRegionPart {
  std::vector<CFeaPlate*> plates;
  double area = 0.0;  ///< mm²
};

/// The polygon's parts by raft region. inside holds the plates centred in the polygon; a region none of
/// them belongs to takes the model's plates of that region nearest the polygon. The area no region holds
/// (and a region without plates that is no opening) takes the mean of inside. Within one region only, the
/// single part of the whole polygon with inside.
/// With slabPlates (the waterproof-slab model's plates) the parts are those of the waterproof slabs instead: a
/// slab outside its sub-regions is a region of its own, and a region's nearest plates come from slabPlates.
std::vector<PlateRegionPart> PlateRegionParts(const CBaseModel& model, const gePolygon2d& poly,
                                              const std::vector<CFeaPlate*>& inside,
                                              const CFeaPlateArray* slabPlates = nullptr);
/// Combination comb's surface load over the parts (CalcuCombValue part by part), added to value.
void CalcuPartsCombValue(const CBaseModel& model, const std::vector<PlateRegionPart>& parts, int comb, double& value);
/// The load kinds the punching sheet lists, part by part (as the CalcuPoly…Comb forms), added to value.
enum class PlateLoadKind { kSelfWeight, kSoil, kPlate, kWater, kRenfang };
void CalcuPartsLoadComb(const CBaseModel& model, const std::vector<PlateRegionPart>& parts, int comb, PlateLoadKind kind,
                        double& value);
