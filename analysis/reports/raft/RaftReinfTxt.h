#pragma once
// Bending reinforcement of a raft per metre: legend boxes and the tables of its rooms, column strips and
// wall strips, as the strip design stored them.
#include <cstdio>

class CRaft;
struct RunContext;

/// Chinese reports of every edition.
void WriteRaftReinfLegend(FILE* file);
/// ACI 318M-14, Chinese: the legend names the ratios' basis, the gross area b·h.
void WriteRaftReinfLegendUS(FILE* file);
/// Under EN 1992-1-1: the minimum of 9.2.1.1 on b·d with the user's ratio on b·h a floor above it.
void WriteRaftReinfLegendEU(FILE* file);
/// Chinese codes, Chinese.
void WriteRaftRoomStripTable(const RunContext& run, FILE* file, const CRaft& raft);
/// EC2 and ACI, Chinese.
void WriteRaftRoomStripTableEU(const RunContext& run, FILE* file, const CRaft& raft);
/// English reports: Chinese codes, EC2, ACI.
void WriteRaftReinfLegend_EN(FILE* file);
void WriteRaftRoomStripTable_EN(const RunContext& run, FILE* file, const CRaft& raft);
void WriteRaftReinfLegendEU_EN(FILE* file);
void WriteRaftRoomStripTableEU_EN(const RunContext& run, FILE* file, const CRaft& raft);
void WriteRaftReinfLegendUS_EN(FILE* file);
void WriteRaftRoomStripTableUS_EN(const RunContext& run, FILE* file, const CRaft& raft);
