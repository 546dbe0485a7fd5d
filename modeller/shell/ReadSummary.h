#pragma once
// The command-line account of a re-read ("dravo_read").
#include "classlib/CString.h"

/// Prints what the model database holds after a re-read: storeys of the superstructure file project + ".qel",
/// columns and walls, and per load case the loaded nodes and grid lines with the loads file they came from.
void PrintModelReadSummary(const CString& database, const CString& project);
