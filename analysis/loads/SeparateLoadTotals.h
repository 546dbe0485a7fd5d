#pragma once
// Load totals of the separate foundations (footings and caps outside the finite-element model,
// masonry strip footings) and the waterproof slab's loads on the foundations, kN.

/// Upper-structure load of a case not carried by the integral foundation.
double SumSeparateUpperLoad(int caseIndex);
/// Additional load of a case not carried by the integral foundation.
double SumSeparateExtraLoad(int caseIndex);
/// Cases 108, 111 and 112: minus the civil-defence load or buoyancy of the caps and footings outside the
/// finite-element model, as their designs take it; 0 for other cases.
double SumSeparatePlateLoad(int caseIndex);

/// Load the waterproof slab passes to the integral foundation in one of its cases (value 1 of the
/// slab nodes paired with base nodes, downward positive); 0 for types other than 101, 102, 108, 111, 112.
double SumFsbLoadOnIntegral(int fsbCase);
/// Overlap of the integral foundation with the waterproof slab: minus the slab's load on the overlap.
double SumFsbOverlapLoadOnIntegral(int fsbCase);
/// The same two for the separate foundations.
double SumFsbLoadOnSeparate(int fsbCase);
double SumFsbOverlapLoadOnSeparate(int fsbCase);
