/*
 * Copies raft records into calculation objects; emptying the list deletes them, so no pointer may
 * outlive it.
 */
#include "entities/CalcRaft.h"

std::vector<CalcRaft*> g_CalcRaftList;

CalcRaft::CalcRaft() {
  m_record.corners.clear();
  m_record.corners.reserve(100);
}

void CalcRaft::FillFromRaftRecord(const V_ClsData_RaftSlab& record) { m_record = record; }

void ClearCalcRaftList() {
  for (CalcRaft* raft : g_CalcRaftList) delete raft;
  g_CalcRaftList.clear();
}
