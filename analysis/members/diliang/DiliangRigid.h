#pragma once
// Rigid-body solution of foundation-beam groups: loads about the group centre, one settlement and two
// rotations per case, pile reactions and element base pressures from them.
class CBaseModel;
class CDiliangGroup;

/// Piles of the group that are not anchor rods.
int GetDiliangGroupBearingPiles(const CBaseModel& model, const CDiliangGroup& g);
/// Vertical load N (kN) and moments Mx', My' (kN·m) of one case of the model about the group centre; outputs
/// unchanged when the case does not exist.
void SumDiliangGroupCaseLoads(const CBaseModel& model, const CDiliangGroup& g, int caseIndex, double& N, double& Mx,
                              double& My);
/// load = (N, −Mx', My'), K the rigid stiffness matrix; a singular matrix solves w = N / Σk and says so.
void SolveDiliangGroupPiles(const CBaseModel& model, const CDiliangGroup& g, int caseIndex, const double load[3],
                            const double K[9]);
void SolveDiliangGroupSoil(const CBaseModel& model, const CDiliangGroup& g, int caseIndex, const double load[3],
                           const double K[9]);
void SolveDiliangGroupBoth(const CBaseModel& model, const CDiliangGroup& g, int caseIndex, const double load[3],
                           const double K[9]);
/// Element base pressures onto the nine sections of the grouped beams.
void MapGroupPressuresToDiliang(const CBaseModel& model);
/// Every group of the model for every load case, then the beams' sections.
void SolveAllDiliangGroups(CBaseModel& model);
