#include "shell/huxInputPointMoniter_Com.h"

huxInputPointMoniter_Com* g_pHoverMonitor = nullptr;

huxInputPointMoniter_Com::huxInputPointMoniter_Com() { SetMonitorName(L"ZoroZari"); }
huxInputPointMoniter_Com::~huxInputPointMoniter_Com() = default;
