/*
 * Keeps one instance each of the layout parameters, the picked nodes and the footing results,
 * handed out by reference so that successive steps share them, and counts the drawing's footing
 * items.
 */
#include "precalc/PreliminaryDesign.h"

#include "data/MemberGroups.h"

namespace {

FootingAutoParameters g_footingAutoParameters;
std::vector<std::int32_t> g_pickedNodes;
FootingDesignResults g_footingResults;

}  // namespace

FootingAutoParameters& GetFootingAutoParameters() { return g_footingAutoParameters; }

void SetPickedNodeBuffer(const std::vector<std::int32_t>& ids) { g_pickedNodes = ids; }

const std::vector<std::int32_t>& GetPickedNodeBuffer() { return g_pickedNodes; }

// Swapping with an empty vector gives the memory back; clear() would keep the capacity.
void FreePickedNodeBuffer() { std::vector<std::int32_t>().swap(g_pickedNodes); }

// Without a drawing counts stays untouched.
bool CountFootingAndTieBeamItems(FootingItemCounts& counts) {
  if (w3nDbAdministrator::GetWorkingDataBase() == nullptr) return false;
  const w3nDbGroup* defs = GetDefinitionGroup(kKindDJ);
  const w3nDbGroup* tieDefs = GetDefinitionGroup(kKindLL);
  counts.footingDefinitions = defs ? defs->GetCount() : 0;
  counts.footingParts = GetGroupCount(kKindDJ);
  counts.tieBeams = GetGroupCount(kKindLL);
  counts.tieBeamDefinitions = tieDefs ? tieDefs->GetCount() : 0;
  return true;
}

FootingDesignResults& GetFootingDesignResults() { return g_footingResults; }

