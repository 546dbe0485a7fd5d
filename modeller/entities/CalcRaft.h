#pragma once
// Raft objects of the preliminary calculation: one per raft region, filled from the region's
// record, in a process-wide list that the preliminary calculation owns and empties.
#include "classlib/CObject.h"
#include "data/V_ClsData_RaftSlab.h"

#include <array>
#include <vector>

class CalcRaft : public CObject {
 public:
  /// Four elevations preset to 99999.0, no corner points (room grows by 100).
  CalcRaft();
  /// Values and corner points of a raft region record.
  void FillFromRaftRecord(const V_ClsData_RaftSlab& record);
  /// The record the object was filled from: its values and corner points.
  const V_ClsData_RaftSlab& GetRecord() const { return m_record; }

  std::array<double, 4> m_dElevations{99999.0, 99999.0, 99999.0, 99999.0};

 private:
  V_ClsData_RaftSlab m_record;
};

/// The calculation raft list; its objects are owned by the list.
extern std::vector<CalcRaft*> g_CalcRaftList;
/// Frees every object of the list and empties it.
void ClearCalcRaftList();
