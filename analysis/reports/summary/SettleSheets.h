#pragma once
// Settlement sheet of one picked member: header box, two empty lines, (time line,) the member's
// settlement legend and rows; always written anew and shown.

class CRaft;
class CDiliang;
class CTiaoji;
class CDais;
class CDuji;

/// "QEL-F沉降(筏板N).out" / "QEL-F Settlement(RaftN).out", with the rebound after the settlement.
void WriteRaftSettleSheet(const CRaft& raft);
void WriteRaftSettleSheet_EN(const CRaft& raft);
void WriteDiliangSettleSheet(CDiliang& beam);
void WriteDiliangSettleSheet_EN(CDiliang& beam);
void WriteTiaojiSettleSheet(const CTiaoji& strip);
void WriteTiaojiSettleSheet_EN(const CTiaoji& strip);
void WriteDaisSettleSheet(CDais& cap);
void WriteDaisSettleSheet_EN(CDais& cap);
void WriteDujiSettleSheet(const CDuji& footing);
void WriteDujiSettleSheet_EN(const CDuji& footing);
