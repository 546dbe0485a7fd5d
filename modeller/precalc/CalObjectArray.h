#pragma once
// The objects of the preliminary calculation, owned by the plug-in between a calculation and the
// next re-read.
#include "classlib/CObject.h"

#include <vector>

extern std::vector<CObject*> g_CalObjectArray;
/// Deletes every object of the array, last first, and empties it; the raft records of the
/// calculation model (g_CalRaftSlabArray) go with them.
void ClearCalObjectArray();
