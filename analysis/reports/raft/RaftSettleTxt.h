#pragma once
// Settlement and rebound sections of the raft reports: legend boxes and the body of one raft.
#include <cstdio>

class CRaft;
struct RunContext;

// Chinese codes (also the settlement summary and the single-raft settlement sheet).
void WriteRaftSettleLegend(const RunContext& run, FILE* file);
void WriteRaftSettleSection(const RunContext& run, FILE* file, const CRaft& raft);
void WriteRaftReboundLegend(FILE* file);
void WriteRaftReboundSection(const RunContext& run, FILE* file, const CRaft& raft);
void WriteRaftSettleLegend_EN(const RunContext& run, FILE* file);
void WriteRaftSettleSection_EN(const RunContext& run, FILE* file, const CRaft& raft);
void WriteRaftReboundLegend_EN(FILE* file);
void WriteRaftReboundSection_EN(const RunContext& run, FILE* file, const CRaft& raft);
// EC2; the Chinese ACI report takes the EC2 body.
void WriteRaftSettleLegendEU(FILE* file);
void WriteRaftSettleSectionEU(const RunContext& run, FILE* file, const CRaft& raft);
void WriteRaftReboundNoteEU(FILE* file);
void WriteRaftSettleLegendEU_EN(FILE* file);
void WriteRaftSettleSectionEU_EN(const RunContext& run, FILE* file, const CRaft& raft);
void WriteRaftReboundNoteEU_EN(FILE* file);
// ACI 318M-14.
void WriteRaftSettleLegendUS(FILE* file);
void WriteRaftReboundNoteUS(FILE* file);
void WriteRaftSettleLegendUS_EN(FILE* file);
void WriteRaftSettleSectionUS_EN(const RunContext& run, FILE* file, const CRaft& raft);
void WriteRaftReboundNoteUS_EN(FILE* file);

/// R' of the recompression line: P / Pc, 1 when not below 1 or without a value.
double RaftReloadRatioCapped(double p, double pc);
