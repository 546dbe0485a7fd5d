#include "precalc/CalcWorkPath.h"

#include "entities/PluginGlobals.h"

#include <algorithm>
#include <vector>

CString g_CalWorkPathBuffer;
int g_nCalDrawnFootings = 0;
int g_nPickedFootingNumber = 0;

void SetWorkPathBuffer() { g_CalWorkPathBuffer = GetProjectWorkPath() + L"\\"; }
void SetPickedFootingNumber(int n) { g_nPickedFootingNumber = n; }
void GetPickedFootingNumber(int& n) { n = g_nPickedFootingNumber; }
namespace {
std::vector<int> s_placementPicked;
}

void SetPlacementPickedIds(int count, const int* ids) {
  s_placementPicked.assign(ids, ids + (ids != nullptr && count > 0 ? count : 0));
}

void GetPlacementPickedIds(int& count, int* ids) {
  count = static_cast<int>(s_placementPicked.size());
  if (ids != nullptr) std::copy(s_placementPicked.begin(), s_placementPicked.end(), ids);
}
int CountFootingAndTieBeamItems(int& nFootingItems, int& nFootingDefs, int& nTieBeams, int& nTieBeamDefs) {
  nFootingItems = nFootingDefs = nTieBeams = nTieBeamDefs = 0;
  return 0;
}
void ReadDrawingFootings() {}
void ReadDrawingTieBeams() {}
void ReadDrawingFootingDefs() {}
void ReadDrawingTieBeamDefs() {}
void MarkDrawnFootings() {}
int CollectNewFootings(std::list<V_ClsData_App_DJ>& /*out*/) { return 0; }
int CollectNewStrips(std::list<V_ClsData_App_TJ>& /*out*/) { return 0; }
int CollectNewFootingDefs(std::list<V_ClsData_Def_DJ>& /*out*/) { return 0; }
int CollectNewStripDefs(std::list<V_ClsData_Def_TJ>& /*out*/) { return 0; }
