#pragma once
// Design moments and shears per metre of the rooms, column strips and wall strips of a raft, one row per
// basic combination.
#include <cstdio>

class CRaft;
struct RunContext;

/// Chinese reports of every edition.
void WriteRaftForceLegend(FILE* file);
void WriteRaftForceTable(const RunContext& run, FILE* file, const CRaft& raft);
/// English reports under the Chinese codes and EC2.
void WriteRaftForceLegend_EN(FILE* file);
void WriteRaftForceTable_EN(const RunContext& run, FILE* file, const CRaft& raft);
/// English reports under ACI 318M-14.
void WriteRaftForceLegendUS_EN(FILE* file);
void WriteRaftForceTableUS_EN(const RunContext& run, FILE* file, const CRaft& raft);
