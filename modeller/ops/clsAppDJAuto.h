#pragma once
// Command "dravo_dj_auto": isolated footings sized at the picked nodes (clsAppDJ mode 2).
void FootingAutoCommand();
