#pragma once
// The analysis run of a generated model: its stages in order, each with its log line, stage text and
// elapsed time, from the waterproof slab to settlement, bearing capacity and saving.

/// Driver used when "CALMETHOD" is not 0.
void RunStagedAnalysis();
/// Older driver ("CALMETHOD" 0).
void RunClassicAnalysis();
/// Zeroes the analysis results of the nodes, beams, plates and foundation beams of the current model and
/// the case results of the waterproof-slab nodes.
void ClearAnalysisResults();

/// Clock of the closing line, seconds (wall-clock time; tests replace it).
extern long long (*g_pfnAnalysisClock)();
