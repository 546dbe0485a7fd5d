#include "precalc/CalcWorkPath.h"

CString g_CalWorkPathBuffer;
int g_nCalDrawnFootings = 0;
int g_nPickedFootingNumber = 0;

void SetWorkPathBuffer() {}
void SetPickedFootingNumber(int n) { g_nPickedFootingNumber = n; }
void GetPickedFootingNumber(int& n) { n = g_nPickedFootingNumber; }
void SetPlacementPickedIds(int /*count*/, const int* /*ids*/) {}
void GetPlacementPickedIds(int& count, int* /*ids*/) { count = 0; }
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
