#pragma once
// "OutputMemberInfoTxt" and "OutputMemberCJTxt": the report or the settlement sheet of each member picked on
// the result drawing (the commands themselves: shell/AnalysisCommands.cpp).

struct RunContext;

/// Picks members of the run's model until the user ends the pick and writes each one's report (Chinese).
void ShowMemberReports(const RunContext& run);
/// English reports.
void ShowMemberReports_EN(const RunContext& run);

/// Settlement sheets of picked members (rafts, caps, foundation beams, strips, footings, piles).
void ShowMemberSettleReports(const RunContext& run);
void ShowMemberSettleReports_EN(const RunContext& run);
