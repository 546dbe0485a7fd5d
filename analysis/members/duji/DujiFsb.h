#pragma once
// What the waterproof slab passes to an isolated footing: node reactions, plate moments and shears of the
// slab lying on it, and edge moments from its reaction (kN, kN·m, moments of plates per metre).
#include <optional>
#include <vector>

#include "members/duji/DujiLoads.h"

class CBaseModel;
class CDuji;
class CFsbModel;
class CLoadComb;
struct DujiBendSect;
struct DujiBaseCell;

/// Reaction of waterproof-slab case s (0 … 4) on the footing: node reactions less the slab's own dead
/// load over the footing area, as N (the rest 0). None for another case or a footing without slab plates.
std::optional<DujiLoad> GetDujiFsbCaseReaction(const CBaseModel& model, const CFsbModel* fsb, int duji, int s);
std::optional<DujiLoad> GetDujiFsbCaseReaction(const CBaseModel& model, const CFsbModel* fsb, const CDuji& d, int s);
/// The node-reaction part alone.
std::optional<DujiLoad> GetDujiFsbCaseNodeReaction(const CBaseModel& model, const CFsbModel* fsb, int duji, int s);
/// The area deduction alone (≤ 0).
int GetDujiFsbCaseDeduction(const CBaseModel& model, const CFsbModel* fsb, int duji, int s, double& n);
/// Σ coefficient × case reaction over the combination's waterproof-slab terms.
DujiLoad GetDujiFsbCombReaction(const CBaseModel& model, const CFsbModel* fsb, int duji, int comb);

/// Waterproof-slab terms of a combination as (case 0 … 4, coefficient); empty unless nWaterLoad is 1 or
/// the combination holds load type 112.
std::vector<std::pair<int, double>> DujiFsbTermsOf(const CBaseModel& model, const CLoadComb& c);

/// Moment of the footing's plates at a bending section: sides 0, 1 the largest positive m1 / m2, sides 2, 3
/// the smallest negative ones; with useSectPlate the section's own plate.
double CalcuSectMomentByPlates(const CBaseModel& model, const CDuji& d, int comb, const DujiBendSect& sect,
                               int useSectPlate);
/// Waterproof-slab values of a footing's steps in its two directions (per metre) and the two edge means.
struct DujiFsbStepValues {
  std::vector<double> first, second;
  double firstEdge = 0.0, secondEdge = 0.0;
};
/// Waterproof-slab shears on a footing: the largest |vx|, |vy| and the two edge means (kN/m).
struct DujiFsbShears {
  double xMax = 0.0, yMax = 0.0, xEdge = 0.0, yEdge = 0.0;
};
/// Waterproof-slab moments m1, m2 per step (largest, not below 0) and the two edge means.
DujiFsbStepValues GetDujiFsbStepMoment(const CBaseModel& model, const CFsbModel* fsb, int duji, int comb);
DujiFsbShears GetDujiFsbShear(const CBaseModel& model, const CFsbModel* fsb, int duji, int comb);
/// Shears |vx|, |vy| per step (largest) and the two edge means.
DujiFsbStepValues GetDujiFsbStepShear(const CBaseModel& model, const CFsbModel* fsb, int duji, int comb);
