#pragma once
// What the raft queries compute over a raft's piles and plates, given the lists. Forces kN, pressures
// kPa, areas mm². Anchor rods (construction code 8) never count as bearing piles.
#include "classlib/CArray.h"

class CBaseModel;
class CPile;

/// Average, largest and smallest of a raft's pile reactions (kN) or base pressures (kPa).
struct RaftSpread {
  double avg = 0.0, max = 0.0, min = 0.0;
};

/// Number of bearing piles of the list (their definitions those of the model).
int CountBearingPiles(const CBaseModel& model, CPile* const* piles, int n);
/// Average, largest and smallest vertical force of the bearing piles in a combination; with ra given, only
/// the piles whose capacity lies within 1 kN of *ra (1 itself included). The largest starts at 0; without a
/// counted pile all three are 0. Each pile's combination result is built, read and deleted.
RaftSpread SumPileReactions(const CBaseModel& model, CPile* const* piles, int n, int comb, const double* ra);
/// Appends each bearing pile's capacity unless the list already holds one within tol (strictly).
void CollectPileCapacities(const CBaseModel& model, CPile* const* piles, int n, CArray<double, double>& list,
                           double tol);
/// Mean capacity of the bearing piles; 0 without one.
double AveragePileCapacity(const CBaseModel& model, CPile* const* piles, int n);

/// Base pressures of plates: the area-weighted average over the area of the plates on soil springs (the
/// undivided sum when that area is not above 1e-6), the largest and the smallest; zeros for no plate.
RaftSpread SumBasePressure(const double* area, const double* pressure, const double* soilK, int n);
