#pragma once
// Load-combination settings of the modelling dialogs' settings file, section "LoadZhuHe".
#include "classlib/CString.h"

constexpr int kLoadZhuHeFactors = 14;
/// The factors "dBlp0" to "dBlp13", each its default when the key is missing.
void ReadLoadZhuHeFactors(const CString& settingsPath, double factors[kLoadZhuHeFactors]);

constexpr int kLoadKindSwitches = 6;
constexpr int kLoadKindValues = 5;
/// The switches m_CheckQEL, m_CheckWind, m_CheckEarthquake, m_CheckRF, m_CheckCrane, m_CheckCustom
/// (the superstructure's loads on, the others off when missing) and the list "VALUE" (1,0,0,0,0).
void ReadLoadKindSwitches(const CString& settingsPath, int kinds[kLoadKindSwitches], int values[kLoadKindValues]);
/// Writes them back with the combination method "nRadioPm".
void WriteLoadKindSwitches(const CString& settingsPath, const int kinds[kLoadKindSwitches],
                           const int values[kLoadKindValues], int radioPm);
/// The combination method "nRadioPm" (0 when missing).
int ReadLoadCombinationMode(const CString& settingsPath);
