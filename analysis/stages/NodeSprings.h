#pragma once
// Springs of piles, plates and beam elements at finite-element nodes (plan mm, kN/m, kN/m³).
#include "classlib/CMap.h"
#include "model/ModelArrays.h"

class CBaseModel;
class CFeaBeam;
class CFeaPlate;
class CFsbModel;
class CPile;
class CRaft;
struct RunContext;

/// Pile stiffness of the model's pile, kN/m: compression (definition, direct value or own), tension, and
/// horizontal (× the model's "PROPS", at least 50).
double PileCompressK(const CBaseModel& model, const CPile& pile);
double PileTensionK(const CBaseModel& model, const CPile& pile);
double PileHorzK(const CBaseModel& model, const CPile& pile);
/// Subgrade modulus of a plate of the model, kN/m³: basic model, and anti-floating model (buoyancy code −2
/// none, −1 own).
double PlateBasicK(const CBaseModel& model, const CFeaPlate& plate);
double PlateFloatK(const CBaseModel& model, const CFeaPlate& plate);
/// Subgrade modulus of a beam element of the model: its definition's compression modulus, or its own.
double BeamSoilK(const CBaseModel& model, const CFeaBeam& beam);

/// Whether the raft is an opening that takes the piles inside it off the model: a sub-region thinner than
/// 0.1 mm that is no pit (nCeng 2 or 3). Such piles get no link, so no spring and no reaction.
bool IsPileOpening(const CRaft& raft);
/// Deletes every node link of the run's piles and of both lists of its plates.
void ClearNodeLinks(const RunContext& run);
/// Links every pile of the run's model to nodes (openings, large piles, nodes, plates, beams, nearest).
void LinkPilesToNodes(const RunContext& run);
/// Piles of the model whose outline holds more than four nodes share equally among the corners of the
/// plates wholly inside it; marks (one per pile, non-zero = done) are set for them. fsb: the slab model
/// whose nodes the slab's plates reach (null: none).
void LinkLargePiles(CBaseModel& model, CFsbModel* fsb, int* marks, int count);
/// Soil links (list A) of every plate of the run's model; list B of post-cast-strip plates when
/// 0.001 < "fHJD_blp" < 1.001.
void LinkPlatesToNodes(const RunContext& run);
/// Node spring sums of the run's model. parts: bit 1 piles, bit 2 plates; pileSource 0 compression, else
/// tension; plateSource 0 basic modulus, else anti-floating modulus.
void SumNodeSprings(const RunContext& run, int parts, int pileSource, int plateSource);
/// Spring sums from the current iteration stiffness of the run's piles and plates (post-cast-strip part kept).
void SumIterationSprings(const RunContext& run);
/// Seven-value spring records of the nonlinear run of the model (fsb its slab model, null none): tension,
/// compression, horizontal, uplift yield, anchor.
void FillNonlinearSprings(CBaseModel& model, CFsbModel* fsb);
/// Links the piles of the waterproof-slab model fsb (null: nothing) of the model to its nodes.
void LinkFsbPilesToNodes(CBaseModel& model, CFsbModel* fsb);
/// 1: no support stiffness at all in the run's model (with nodes); 2: the run has no quasi-permanent
/// combination; else 0.
int CheckSupportStiffness(const RunContext& run);
