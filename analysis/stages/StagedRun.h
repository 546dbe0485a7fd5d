#pragma once
// The analysis run of a generated model: its stages in order, each with its log line, stage text and
// elapsed time, from the waterproof slab to settlement, bearing capacity and saving.

struct RunContext;

/// Driver used when "CALMETHOD" is not 0, on the run the command built (null without a model, refused);
/// the stages that make the lists afresh change them in it. False when the run was refused or failed: a
/// failed model run, a refused input or a result file that could not be written ends it with its reason
/// on the command line and fails the command; the results of the last run are then neither deleted nor
/// overwritten.
bool RunStagedAnalysis(RunContext* run);
/// Older driver ("CALMETHOD" 0); same result.
bool RunClassicAnalysis(RunContext* run);
/// Zeroes the analysis results of the nodes, beams, plates and foundation beams of the current model and
/// the case results of the waterproof-slab nodes.
void ClearAnalysisResults();
