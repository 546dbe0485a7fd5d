#pragma once
// Springs of piles, plates and beam elements at finite-element nodes (plan mm, kN/m, kN/m³).
#include "classlib/CMap.h"
#include "model/ModelArrays.h"

class CPile;
class CFeaPlate;
class CFeaBeam;

/// Plates near each pile (pile → owned plate list), filled and emptied by the linking passes.
extern CMapPtrToPtr g_mapPileNearPlates;

/// Pile stiffness, kN/m: compression (definition, direct value or own), tension, and horizontal (× "PROPS",
/// at least 50).
double PileCompressK(const CPile& pile);
double PileTensionK(const CPile& pile);
double PileHorzK(const CPile& pile);
/// Subgrade modulus of a plate, kN/m³: basic model, and anti-floating model (buoyancy code −2 none, −1 own).
double PlateBasicK(const CFeaPlate& plate);
double PlateFloatK(const CFeaPlate& plate);
/// Subgrade modulus of a beam element: its definition's compression modulus, or its own.
double BeamSoilK(const CFeaBeam& beam);

/// Deletes every node link of the piles and of both lists of the plates.
void ClearNodeLinks();
/// Links every pile of the current model to nodes (openings, large piles, nodes, plates, beams, nearest).
void LinkPilesToNodes();
/// Piles whose outline holds more than four nodes share equally among the corners of the plates wholly
/// inside it; marks (one per pile, non-zero = done) are set for them.
void LinkLargePiles(int* marks, int count);
/// Fills g_mapPileNearPlates: plates with a corner strictly within 3000 mm (square) of the pile.
void CollectNearPlates();
void AddNearPlate(CPile* pile, CFeaPlate* plate);
/// Soil links (list A) of every plate; list B of post-cast-strip plates when 0.001 < "fHJD_blp" < 1.001.
void LinkPlatesToNodes();
/// Node spring sums. parts: bit 1 piles, bit 2 plates; pileSource 0 compression, else tension;
/// plateSource 0 basic modulus, else anti-floating modulus.
void SumNodeSprings(int parts, int pileSource, int plateSource);
/// Spring sums from the current iteration stiffness of piles and plates (post-cast-strip part kept).
void SumIterationSprings();
/// Seven-value spring records of the nonlinear run: tension, compression, horizontal, uplift yield, anchor.
void FillNonlinearSprings();
/// Links the piles of the waterproof-slab model to its nodes.
void LinkFsbPilesToNodes();
void CollectFsbNearPlates();
/// 1: no support stiffness at all (with nodes); 2: no quasi-permanent combination; else 0.
int CheckSupportStiffness();
