#pragma once
// Engine runs of the special analysis models and the waterproof slab's pile springs and supports file.

struct RunContext;

/// Engine runs: 1 success, 0 failure (message on the command line).
int RunWaterModel(const RunContext& run);
int RunFsbModel(const RunContext& run);
int RunFsbFloatModel(const RunContext& run);
int RunInvertedFloorModel(const RunContext& run);
int RunInvertedFloorWaterModel(const RunContext& run);
int RunNonlinearModel(const RunContext& run);
/// Writes "basement.dat" of the run's models, with its quasi-permanent combination, into the run's project
/// folder: 1, or 0 when it is not written (the reason on the command line).
int WriteSuperStructureBase(const RunContext& run);

/// Deletes the node links of every pile and plate of the run's waterproof-slab model.
void ClearFsbSprings(const RunContext& run);
/// Links every pile of the waterproof-slab model to its nodes (on a node, in a plate, or nearest).
void BuildFsbPileSprings(const RunContext& run);
/// Vertical spring sum of every node of the run's waterproof-slab model (m_dKv): pile stiffness × share.
void SumFsbNodeStiffness(const RunContext& run);
/// Stiffness of a waterproof-slab pile: its own value, or the edited value its stiffness number holds.
double FsbPileStiffness(const class CPile& pile);
/// Every node of the run's model takes the plate moments and shears (values 5-9) of its waterproof-slab
/// results from the nearest node of the run's slab model.
void TakeOverFsbNodeValues(const RunContext& run);
/// Writes "FSBSUPPORT.txt" into the result folder: the supported nodes of the run's slab model and their
/// five reactions.
void WriteFsbSupportFile(const RunContext& run);
