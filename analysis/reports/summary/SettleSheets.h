#pragma once
// Settlement sheet of one picked member: header box, two empty lines, (time line,) the member's
// settlement legend and rows; always written anew and shown.

struct RunContext;
class CRaft;
class CDiliang;
class CTiaoji;
class CDais;
class CDuji;

/// "QEL-F沉降(筏板N).out" / "QEL-F Settlement(RaftN).out", with the rebound after the settlement.
void WriteRaftSettleSheet(const RunContext& run, const CRaft& raft);
void WriteRaftSettleSheet_EN(const RunContext& run, const CRaft& raft);
void WriteDiliangSettleSheet(const RunContext& run, CDiliang& beam);
void WriteDiliangSettleSheet_EN(const RunContext& run, CDiliang& beam);
void WriteTiaojiSettleSheet(const RunContext& run, const CTiaoji& strip);
void WriteTiaojiSettleSheet_EN(const RunContext& run, const CTiaoji& strip);
void WriteDaisSettleSheet(const RunContext& run, CDais& cap);
void WriteDaisSettleSheet_EN(const RunContext& run, CDais& cap);
void WriteDujiSettleSheet(const RunContext& run, const CDuji& footing);
void WriteDujiSettleSheet_EN(const RunContext& run, const CDuji& footing);
