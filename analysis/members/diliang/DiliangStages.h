#pragma once
// Foundation-beam steps of the analysis driver.
#include "classlib/CArray.h"
#include "model/ModelArrays.h"

class CBaseModel;
class CDiliang;
class CDiliangGroup;
class CDiliangResult;
class CZivNode;
struct CCombKindLists;
struct SoilState;

/// A'/A of every grouped beam: 1 with flag 0, else 1 − (node overlaps) / (base area) (1 outside 0.1 … 1.001).
void ApplyDiliangAreaRatio(CBaseModel& model, int flag);
/// Beams at the node and the overlap share of each (mm²): B_j·B_k/8 per other beam, × |sin θ| when oblique.
void GetDiliangOverlaps(const CBaseModel& model, const CZivNode& node, CIntArray& beams,
                        CArray<double, double>& shares);
/// Overlap of beam `index` at its two nodes, mm²; 1.0 when a node does not list it.
double GetDiliangNodeOverlap(const CBaseModel& model, const CDiliang& d, int index);
/// Transverse moment per metre of one case on one beam (kN·m/m); 0 when the case does not exist.
int GetDiliangTransverseLoads(const CBaseModel& model, int beam, int caseIndex, double& moment);
CDiliangResult* MakeDiliangOutOfPlaneResult(const CBaseModel& model, CDiliang& d, int index, int caseIndex);
/// Edge pressures ±6m/B² of the grouped flanged beams for every case.
void MakeAllDiliangOutOfPlane(CBaseModel& model);
/// Horizontal loads of one case on a group: Qx, Qy (kN), Mz about its centre (kN·m).
void SumDiliangGroupShears(const CBaseModel& model, const CDiliangGroup& g, int caseIndex, double& qx, double& qy,
                           double& mz);
/// Horizontal forces of the group's piles for one case: bearing piles share Qx, Qy; Mz by polar moment.
void DistributeDiliangGroupShears(const CBaseModel& model, const CDiliangGroup& g, int caseIndex, double qx, double qy,
                                  double mz);
void DistributeDiliangPileShears(CBaseModel& model);
/// Every beam's sections over the basic combinations of the lists (nothing without one).
void DesignAllDiliangSects(CBaseModel& model, const CCombKindLists& combs);
/// Settlement loads of the group's piles and soil-supported elements under combination q.
void CalcuDiliangGroupSettleLoads(CBaseModel& model, CDiliangGroup& g, int q, const SoilState& soil);
/// The same for every group under the quasi-permanent combination quasiComb (-1 none: nothing).
void CalcuAllDiliangSettleLoads(CBaseModel& model, int quasiComb, const SoilState& soil);
/// The beams' quasi-permanent values from the initial model.
void CalcuDiliangQuasiValues(CBaseModel& model, int quasiComb);
/// Every group's quasi-permanent pile loads and base pressures.
void UpdateDiliangQuasiLoads(CBaseModel& model, int quasiComb, const SoilState& soil);
