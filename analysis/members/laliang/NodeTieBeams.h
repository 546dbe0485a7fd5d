#pragma once
// Tie beams at the grid node of a footing or pile cap, as the member loads read them (kN, kN·m).
class CBaseModel;
class CColumn;
class CPointLoad;

/// Whether tie beams meet at the grid node (false for a node outside the model's list).
bool NodeHasTieBeams(const CBaseModel& model, int node);
/// Vertical end forces (kN) that the tie beams at the node pass to it in the load case: the start force
/// of a beam starting there, the end force of one ending there; a beam without a result of the case
/// gives nothing.
double GetNodeTieBeamEndForce(const CBaseModel& model, int node, int loadCase);
/// Tie-beam share k (parameter llkw) of a column-bottom moment at the node: m1 (about x) keeps 1 − k
/// when a tie beam at the node is not perpendicular to y, m2 (about y) when one is not perpendicular
/// to x. Nothing for k below 1e-6 or a node without tie beams.
void ShareNodeTieBeamMoment(const CBaseModel& model, int node, double& m1, double& m2);
/// Plan moments of a column load whose column stands on tie beams: taken about the column's reference
/// point in its own axes, less the tie beams' share at shareNode, and carried back to the load point.
void GetColumnMomentWithTieBeams(const CBaseModel& model, const CPointLoad& load, const CColumn& column,
                                 int shareNode, double& mx, double& my);
