#pragma once
// Load-combination settings of the project's settings file (g_SettingsIniPath), section
// "LoadZhuHe": the factors "dBlp0"-"dBlp13", the load source "nRadioPm", the six family switches
// "m_CheckQEL" ... "m_CheckCustom" and the TARVO switches "VALUE".
#include "classlib/CString.h"
#include "loads/LoadCombinations.h"

/// The 14 factors; a missing key takes the default of the reliability standard in force
/// (qelIfActReliabliltyCode() == 1: dBlp1 1.3, dBlp2 1.5, dBlp13 1; else 1.2, 1.4, -1).
void ReadCombinationFactors(CString settingsPath, LoadCombFactors& factors);
/// Writes the 14 factors with "%f".
/// False when a key could not be written (the keys before it stay written).
bool WriteCombinationFactors(CString settingsPath, const LoadCombFactors& factors);
/// Indexes 1-6 of switches from the six keys (on by default but "m_CheckCustom"), of values from
/// "VALUE" (default "1,0,0,0,0"; entry k into index k+1, missing entries 0).
void ReadCombinationSwitches(CString settingsPath, LoadCombSwitches& switches, LoadCombSwitches& values);
/// "nRadioPm" (0 when missing).
int ReadLoadSourceOption(CString settingsPath);
/// "nRadioPm" and the six keys from switches[0..6], "VALUE" as six entries from values[1..6].
void WriteCombinationSettings(CString settingsPath, const LoadCombSwitches& switches, const LoadCombSwitches& values);

// The arrays form of the same keys, kept for the settings command.
constexpr int kLoadZhuHeFactors = LoadCombFactors::kCount;
constexpr int kLoadKindSwitches = 6;
constexpr int kLoadKindValues = 6;
/// The factors "dBlp0" to "dBlp13" (ReadCombinationFactors).
void ReadLoadZhuHeFactors(const CString& settingsPath, double factors[kLoadZhuHeFactors]);
/// The six switches and the "VALUE" list (ReadCombinationSwitches).
void ReadLoadKindSwitches(const CString& settingsPath, int kinds[kLoadKindSwitches], int values[kLoadKindValues]);
/// Writes them back with the load source "nRadioPm" (WriteCombinationSettings).
void WriteLoadKindSwitches(const CString& settingsPath, const int kinds[kLoadKindSwitches],
                           const int values[kLoadKindValues], int radioPm);
/// "nRadioPm" (ReadLoadSourceOption).
int ReadLoadCombinationMode(const CString& settingsPath);
