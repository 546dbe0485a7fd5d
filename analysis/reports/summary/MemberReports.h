#pragma once
// "OutputMemberInfoTxt" and "OutputMemberCJTxt": the report or the settlement sheet of each member picked on
// the result drawing (the commands themselves: shell/AnalysisCommands.cpp).

struct RunContext;
class CDais;
class CRaft;
class CDuji;
class CLaliang;
class CTiaoji;

/// Picks members of the run's model until the user ends the pick and writes each one's report (Chinese).
void ShowMemberReports(const RunContext& run);
/// English reports.
void ShowMemberReports_EN(const RunContext& run);

/// Settlement sheets of picked members (rafts, caps, foundation beams, strips, footings, piles).
void ShowMemberSettleReports(const RunContext& run);
void ShowMemberSettleReports_EN(const RunContext& run);

/// The book of one member in the language asked, by the class of its kind, edition and language that the pick
/// commands use (caps: the two-pile classes for calculation types 3 and 4 in Chinese, for two piles in English).
void WriteCapBook(const RunContext& run, CDais& cap, bool english);
void WriteFootingBook(const RunContext& run, const CDuji& footing, bool english);
void WriteBeamFootingBook(const RunContext& run, const CDuji& footing, bool english);
void WriteStripBook(const RunContext& run, const CTiaoji& strip, bool english);
void WriteTieBeamBook(const RunContext& run, const CLaliang& beam, bool english);
void WriteRaftBook(const RunContext& run, const CRaft& raft, bool english);
