#pragma once
// The analysis-failure box as the finite-element runs open it; the box itself is among the dialogs.
// Functions defined in higher layers (scripts/layer-check --halves):
//   ShowFeaFailure: shell/CdlgFeaWarning.cpp
#include "classlib/CString.h"

/// Shows the failure box with the message (a second failure reuses the open box) and keeps the log
/// path for "Check".
void ShowFeaFailure(const CString& message, const CString& logPath);
