#pragma once
// Drawings of the raft strips of each kind: moments, shears, envelopes, steel and panel checks.
#include "classlib/CString.h"

class CZiziRedave;
class CColumnSlab;
class CWallSlab;
class CGridSlab;
class CRoomSlab;

/// Each strip of the current model for the drawer's draw kind: moments, shears, envelopes, steel, the
/// panel checks and the plate labels.
void DrawAllRaftStrips(CZiziRedave* drawer);
void DrawColumnSlab(const CColumnSlab& strip, CZiziRedave* drawer);
void DrawWallSlab(const CWallSlab& strip, CZiziRedave* drawer);
void DrawGridSlab(const CGridSlab& strip, CZiziRedave* drawer);
void DrawRoomSlab(const CRoomSlab& strip, CZiziRedave* drawer);
/// "Rp/Fl=%.2f" when punched, then "\P" and "Rv/Vs=%.2f" when sheared; fail when a shown ratio is below 0.995.
CString RoomCheckText(int punched, double punchRatio, int sheared, double shearRatio, bool& fail);
