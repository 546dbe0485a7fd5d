#pragma once
/// Replaces the result drawer g_pDrawer by a new one (null when the allocation fails).
void CreateDrawer();
/// Creates the hover monitor g_pHoverMonitor when missing and enables it; a monitor that
/// cannot be enabled is deleted and the pointer cleared.
void ResetInputMonitor();
