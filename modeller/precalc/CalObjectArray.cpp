/*
 * Keeps the array of owned calculation objects and frees it after the raft records.
 */
#include "precalc/CalObjectArray.h"

#include "precalc/ClsData_RaftSlab.h"

std::vector<CObject*> g_CalObjectArray;

void ClearCalObjectArray() {
  ClearCalRaftSlabArray();
  while (!g_CalObjectArray.empty()) {
    delete g_CalObjectArray.back();
    g_CalObjectArray.pop_back();
  }
}
