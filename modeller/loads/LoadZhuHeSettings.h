#pragma once
// Load-combination settings of the modelling dialogs' settings file, section "LoadZhuHe".
#include "classlib/CString.h"

constexpr int kLoadZhuHeFactors = 14;
/// The factors "dBlp0" to "dBlp13", each its default when the key is missing.
void ReadLoadZhuHeFactors(const CString& settingsPath, double factors[kLoadZhuHeFactors]);
