#pragma once
// Load totals of the separate foundations (footings and caps outside the finite-element model,
// masonry strip footings) and the waterproof slab's loads on the foundations, kN.
class CBaseModel;
class CFsbModel;

/// Upper-structure load of a case not carried by the integral foundation.
double SumSeparateUpperLoad(const CBaseModel& m, int caseIndex);
/// Additional load of a case not carried by the integral foundation.
double SumSeparateExtraLoad(const CBaseModel& m, int caseIndex);
/// Cases 108, 111 and 112: minus the civil-defence load or buoyancy of the caps and footings outside the
/// finite-element model, as their designs take it; 0 for other cases.
double SumSeparatePlateLoad(const CBaseModel& m, int caseIndex);

/// Load the waterproof slab fsb passes to the integral foundation of m in one of its cases (value 1 of the
/// slab nodes paired with base nodes, downward positive); 0 for types other than 101, 102, 108, 111, 112
/// and without the slab model.
double SumFsbLoadOnIntegral(const CBaseModel& m, const CFsbModel* fsb, int fsbCase);
/// Overlap of the integral foundation with the waterproof slab: minus the slab's load on the overlap.
double SumFsbOverlapLoadOnIntegral(const CBaseModel& m, const CFsbModel* fsb, int fsbCase);
/// The same two for the separate foundations.
double SumFsbLoadOnSeparate(const CBaseModel& m, const CFsbModel* fsb, int fsbCase);
double SumFsbOverlapLoadOnSeparate(const CBaseModel& m, const CFsbModel* fsb, int fsbCase);
