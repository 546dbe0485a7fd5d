#pragma once
// Rows shared by the reinforcement tables of rooms, column strips and wall strips of a raft.
#include <cstdio>
#include <initializer_list>

class CBaseModel;
class CRaft;
class CSlabSect;

/// A face exceeds the limit when its larger ratio, widened to double, is above 0.04.
bool SlabFaceOver(const CSlabSect* sect, bool top);
/// Index of the raft in the model's raft list, -1 when absent.
int RaftSlabRaftIndex(const CBaseModel& model, const CRaft& raft);
/// Printed number of a room or strip: its own number when set, else its list index, plus 1.
int RaftSlabNumber(int id, int index);
/// The number a column or wall strip is printed with: its column's or wall's, as the punching and local
/// compression tables name that member ("Z-N", "W-N"); else that of RaftSlabNumber.
int RaftStripNumber(int member, int id, int index);
/// A room or strip belongs to a raft when either of its raft numbers is the raft's.
bool RaftSlabOfRaft(int mainRaft, int subRaft, int raft);
/// Five rows of one face, one value cell per section (null sections print zeros). A negative label
/// width left-aligns the label.
void WriteSlabFaceRows(FILE* file, std::initializer_list<const CSlabSect*> sects, bool top, int labelWidth = 10,
                       int valueWidth = 10);
