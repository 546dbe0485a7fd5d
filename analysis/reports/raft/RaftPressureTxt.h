#pragma once
// Base-pressure and pile-reaction sections of the raft reports: a legend box and a table of one row per
// standard combination, by code edition and language.
#include <cstdio>
#include <string>

class CRaft;

// Chinese codes (also the bearing and pile summary reports).
void WriteRaftBearingLegend(FILE* file);
void WriteRaftBearingTable(FILE* file, const CRaft& raft);
void WriteRaftBearingLegend_EN(FILE* file);
void WriteRaftBearingTable_EN(FILE* file, const CRaft& raft);
void WriteRaftPileLegend(FILE* file);
void WriteRaftPileTable(FILE* file, const CRaft& raft);
void WriteRaftPileLegend_EN(FILE* file);
void WriteRaftPileTable_EN(FILE* file, const CRaft& raft);
// Guangdong pile rules (GBJ15-92-2013 13.1.8).
void WriteRaftPileLegendGD(FILE* file);
void WriteRaftPileTableGD(FILE* file, const CRaft& raft);
void WriteRaftPileLegendGD_EN(FILE* file);
void WriteRaftPileTableGD_EN(FILE* file, const CRaft& raft);
// EC2.
void WriteRaftBearingLegendEU(FILE* file);
void WriteRaftBearingTableEU(FILE* file, const CRaft& raft);
void WriteRaftBearingLegendEU_EN(FILE* file);
void WriteRaftBearingTableEU_EN(FILE* file, const CRaft& raft);
void WriteRaftPileLegendEU(FILE* file);
void WriteRaftPileTableEU(FILE* file, const CRaft& raft);
void WriteRaftPileLegendEU_EN(FILE* file);
void WriteRaftPileTableEU_EN(FILE* file, const CRaft& raft);
// ACI 318M-14.
void WriteRaftBearingLegendUS(FILE* file);
void WriteRaftBearingTableUS(FILE* file, const CRaft& raft);
void WriteRaftBearingLegendUS_EN(FILE* file);
void WriteRaftBearingTableUS_EN(FILE* file, const CRaft& raft);
void WriteRaftPileLegendUS(FILE* file);
void WriteRaftPileTableUS(FILE* file, const CRaft& raft);
void WriteRaftPileLegendUS_EN(FILE* file);
void WriteRaftPileTableUS_EN(FILE* file, const CRaft& raft);

/// Zero-pressure cell of the EC2 (one decimal of the limit) and ACI tables: "12.5(>10)" / "12.5(>10.0)"
/// when percent / 100 exceeds the allowed share, else "12.5".
std::string RaftZeroPressureCell(double percent, double allowed, bool aci);
