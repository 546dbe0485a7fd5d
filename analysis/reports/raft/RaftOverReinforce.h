#pragma once
// Column strips, wall strips and rooms of a raft whose reinforcement ratio exceeds 4 %.
#include <cstdio>

class CRaft;
struct RunContext;

void WriteRaftOverReinforceLegend(FILE* file);
void WriteRaftOverReinforceLegend_EN(FILE* file);
/// Nothing for a raft without an item over the limit.
void WriteRaftOverReinforceList(const RunContext& run, FILE* file, const CRaft& raft);
void WriteRaftOverReinforceList_EN(const RunContext& run, FILE* file, const CRaft& raft);
