#pragma once
// What the waterproof slab passes to an isolated footing: node reactions, plate moments and shears of the
// slab lying on it, and edge moments from its reaction (kN, kN·m, moments of plates per metre).
#include <vector>

class CBaseModel;
class CDuji;
class CFsbModel;
class CLoadComb;
struct DujiBendSect;
struct DujiBaseCell;

/// Reaction of waterproof-slab case s (0 … 4) on the footing: node reactions less the slab's own dead
/// load over the footing area; Mx, My stay 0. 0 for another case or a footing without slab plates.
int GetDujiFsbCaseReaction(const CBaseModel& model, const CFsbModel* fsb, int duji, int s, double& n, double& mx, double& my);
int GetDujiFsbCaseReaction(const CFsbModel* fsb, const CDuji& d, int s, double& n, double& mx, double& my);
/// The node-reaction part alone.
int GetDujiFsbCaseNodeReaction(const CBaseModel& model, const CFsbModel* fsb, int duji, int s, double& n, double& mx, double& my);
/// The area deduction alone (≤ 0).
int GetDujiFsbCaseDeduction(const CBaseModel& model, const CFsbModel* fsb, int duji, int s, double& n);
/// Σ coefficient × case reaction over the combination's waterproof-slab terms.
int GetDujiFsbCombReaction(const CBaseModel& model, const CFsbModel* fsb, int duji, int comb, double& n, double& mx, double& my);

/// Waterproof-slab terms of a combination as (case 0 … 4, coefficient); empty unless nWaterLoad is 1 or
/// the combination holds load type 112.
std::vector<std::pair<int, double>> DujiFsbTermsOf(const CBaseModel& model, const CLoadComb& c);

/// Moment of the footing's plates at a bending section: sides 0, 1 the largest positive m1 / m2, sides 2, 3
/// the smallest negative ones; with useSectPlate the section's own plate.
double CalcuSectMomentByPlates(const CBaseModel& model, const CDuji& d, int comb, const DujiBendSect& sect,
                               int useSectPlate);
/// Waterproof-slab moments per step (largest, not below 0) and the two edge means.
void GetDujiFsbStepMoment(const CBaseModel& model, const CFsbModel* fsb, int duji, int comb, std::vector<double>& m1, std::vector<double>& m2, double& m1edge,
                          double& m2edge);
/// Waterproof-slab shears on the footing: the largest |vx|, |vy| and the two edge means.
void GetDujiFsbShear(const CBaseModel& model, const CFsbModel* fsb, int duji, int comb, double& vxmax, double& vymax, double& vxedge, double& vyedge);
void GetDujiFsbStepShear(const CBaseModel& model, const CFsbModel* fsb, int duji, int comb, std::vector<double>& vx,
                         std::vector<double>& vy, double& vxedge, double& vyedge);
