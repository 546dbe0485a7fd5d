#pragma once
// "dravo_setloadzhuhe": which load kinds enter the foundation's combinations and with which
// factors; the combination table generated for the code edition and written.
#include "shell/CommandObjects.h"

class clsJcModelDb;

/// Accepted Mark_Soil_Use and Mark_Water_Use of "ParaNums".
extern long g_SoilUseMark;
extern long g_WaterUseMark;

class cmdLoadZH : public cmdBase {
 public:
  void Do() override;
};

/// The dialog's run around the stored settings: 0 cancelled; 2 when the load source, the custom
/// load cases or the load-kind switches changed, else 1. kinds: the mode and the six switches.
int EditLoadCombinationParameters(clsJcModelDb& db, long& loadFlag, int& changed, int kinds[7], double factors[14]);
/// The whole command: dialog, re-read of the superstructure when its loads changed, generation.
/// False, the command failed, when the session has read no model.
bool RunLoadCombinationSettings();
