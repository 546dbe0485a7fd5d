#pragma once
// Column piers: their sizing by the punching ratio and the merge of their definitions.
// Functions defined in higher layers (scripts/layer-check --halves):
//   AutoColumnPiers: shell/ColumnPiers.cpp
//   CalcuColumnPierSize: shell/ColumnPiers.cpp
//   CalcuLowerPierSize: shell/ColumnPiers.cpp
//   CalcuUpperPierSize: shell/ColumnPiers.cpp
//   GetPunchRatio: shell/ColumnPiers.cpp
//   MergeColumnPierDefs: shell/ColumnPiers.cpp
//   SetPierPunchCases: shell/ColumnPiers.cpp

class CColumn;
class CColumnPierDef;

/// Sizes a pier for the column into def: kind 0 an upper pier, else a lower one.
/// -1 failure, 0 no pier needed, 1 sized, 2 no pier within the limits reaches the ratio limit.
int CalcuColumnPierSize(CColumn* column, int kind, CColumnPierDef& def);
int CalcuUpperPierSize(CColumn* column, CColumnPierDef& def);
int CalcuLowerPierSize(CColumn* column, CColumnPierDef& def);
/// The column's own punching ratio into ratio (50: no check applies); withPier 0 ignores its pier.
/// Returns 1.
int GetPunchRatio(CColumn* column, double& ratio, int withPier);
/// Sizes an upper pier for every column on a raft, merges the definitions and stores them in the
/// project's model database when there is one.
void AutoColumnPiers();
/// Reduces more than five pier definitions to a few kinds and renumbers the columns' piers.
void MergeColumnPierDefs();
/// Records for every column on a pier which punching section of its pier governs.
void SetPierPunchCases();
