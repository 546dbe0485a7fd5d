#pragma once
// The work folder every preliminary calculation sets first, the footing picked or placed last,
// and the exchange of footings, strip footings, tie beams and their definitions between the
// drawing and the calculation model.
#include "classlib/CString.h"

#include "data/V_ClsData_App.h"
#include "data/V_ClsData_Def_DJ.h"
#include "data/V_ClsData_Def_TJ.h"

#include <list>


/// The project work folder followed by a backslash.
extern CString g_CalWorkPathBuffer;
/// Footings that were in the drawing when the model's footings were last read or marked.
extern int g_nCalDrawnFootings;
/// Save number of the footing picked for a single-footing check.
extern int g_nPickedFootingNumber;

void SetWorkPathBuffer();
void SetPickedFootingNumber(int n);
void GetPickedFootingNumber(int& n);
/// Replaced by the footing placement: the save numbers of the objects it picked.
void SetPlacementPickedIds(int count, const int* ids);
void GetPlacementPickedIds(int& count, int* ids);

/// Room the model arrays need for the drawing's footings and tie beams; 0 without a footing
/// definition group.
int CountFootingAndTieBeamItems(int& nFootingItems, int& nFootingDefs, int& nTieBeams, int& nTieBeamDefs);
void ReadDrawingFootings();
void ReadDrawingTieBeams();
void ReadDrawingFootingDefs();
void ReadDrawingTieBeamDefs();
/// Copies each model footing's mark into the drawing and redraws the footings.
void MarkDrawnFootings();
/// Records of the model entries the drawing does not hold yet, appended to the lists.
int CollectNewFootings(std::list<V_ClsData_App_DJ>& out);
int CollectNewStrips(std::list<V_ClsData_App_TJ>& out);
int CollectNewFootingDefs(std::list<V_ClsData_Def_DJ>& out);
int CollectNewStripDefs(std::list<V_ClsData_Def_TJ>& out);
/// The three widths (mm) of a strip definition's width code (CalStripDef::widthCode).
void DecodeStripWidths(int code, int& bw1, int& wSpace, int& bw2);
