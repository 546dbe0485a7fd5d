#pragma once
// "dravo_calVolume": the concrete volume of every member of the kinds chosen in the quantity dialog
// (dlg/V_Dlg_ShowVolume.h) written beside it as temporary texts of the layer "DRAVO_TMP", deleted
// when the command's life ends.
#include "shell/CommandObjects.h"

class cmdVolume : public cmdBase {
 public:
  void Do() override;
};

/// The labels of one member kind (entity group); returns how many were added.
int DrawVolumeLabels(int kind);
/// The command-life cleaner: every object of the layer "DRAVO_TMP" goes; returns 1.
int ClearTempLabelLayer();
/// Concrete volume of a pile (m³): the section area of its definition times its length.
double PileVolume(const w3nUniqueID& pile);
/// Volume of a cap's piles (m³): the section area of the first pile's definition times the cap's
/// pile length times the number of piles.
double CapPilesVolume(const w3nUniqueID& cap);
