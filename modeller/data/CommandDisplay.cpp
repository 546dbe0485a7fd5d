#include "data/CommandDisplay.h"

#include "hostapi/VezaHost.h"

void ResetCommandDisplay() { QShowPropertyWnd(0); }
