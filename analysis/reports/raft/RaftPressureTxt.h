#pragma once
// Base-pressure and pile-reaction sections of the raft reports: a legend box and a table of one row per
// standard combination, by code edition and language.
#include <cstdio>
#include <string>

class CBaseModel;
class CRaft;
struct RunContext;

// Chinese codes (also the bearing and pile summary reports); the pile writers serve every edition.
void WriteRaftBearingLegend(const RunContext& run, FILE* file);
void WriteRaftBearingTable(const RunContext& run, FILE* file, const CRaft& raft);
void WriteRaftBearingLegend_EN(const RunContext& run, FILE* file);
void WriteRaftBearingTable_EN(const RunContext& run, FILE* file, const CRaft& raft);
/// The raft stands on no pile: its pile section says the check is not made, in place of a table.
bool RaftHasNoPiles(const CBaseModel& model, const CRaft& raft);
void WriteRaftNoPileNote(FILE* file, bool english);
void WriteRaftPileLegend(const RunContext& run, FILE* file);
void WriteRaftPileTable(const RunContext& run, FILE* file, const CRaft& raft);
void WriteRaftPileLegend_EN(const RunContext& run, FILE* file);
void WriteRaftPileTable_EN(const RunContext& run, FILE* file, const CRaft& raft);
// Guangdong pile rules (GBJ15-92-2013 13.1.8).
void WriteRaftPileLegendGD(FILE* file);
void WriteRaftPileTableGD(const RunContext& run, FILE* file, const CRaft& raft);
void WriteRaftPileLegendGD_EN(FILE* file);
void WriteRaftPileTableGD_EN(const RunContext& run, FILE* file, const CRaft& raft);
// EC2.
void WriteRaftBearingLegendEU(FILE* file);
void WriteRaftBearingTableEU(const RunContext& run, FILE* file, const CRaft& raft);
void WriteRaftBearingLegendEU_EN(FILE* file);
void WriteRaftBearingTableEU_EN(const RunContext& run, FILE* file, const CRaft& raft);
// ACI 318M-14.
void WriteRaftBearingLegendUS(FILE* file);
void WriteRaftBearingTableUS(const RunContext& run, FILE* file, const CRaft& raft);
void WriteRaftBearingLegendUS_EN(FILE* file);
void WriteRaftBearingTableUS_EN(const RunContext& run, FILE* file, const CRaft& raft);

/// Zero-pressure cell of the EC2 (one decimal of the limit) and ACI tables: "12.5(>10)" / "12.5(>10.0)"
/// when percent / 100 exceeds the allowed share, else "12.5".
std::string RaftZeroPressureCell(double percent, double allowed, bool aci);
