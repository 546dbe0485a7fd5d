#pragma once
// Shared by the host-service sources; not for callers.
#include "hostapi/VezaHost.h"

namespace vezahost::detail {
/// Appends "[host] line" to the call log (echoed when tracing).
void Record(const std::wstring& line);
HostState& MutableState();
void ResetProcessWindow();
}  // namespace vezahost::detail
