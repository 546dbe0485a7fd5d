#include "graphics/KovStPlan.h"

#include <cstdio>

namespace {
int g_planCalls = 0;
bool g_planReported = false;

int FirstEntry(int group) { return group <= 1 ? 0 : (group == 2 ? 1 : 2); }
int EntryCount(int group) { return group == 3 ? 3 : 1; }
}  // namespace

void stpPlanDrawMode::SetToPredefinedMode(int m) {
  mode = m;
  for (unsigned& f : flags) f = 0;
}

void stpPlanDrawMode::HideGroup(int group) {
  if (group < 1 || group > 3) return;
  for (int i = 0; i < EntryCount(group); ++i) flags[FirstEntry(group) + i] |= 0x8000u;
}

void stpPlanDrawMode::SetGroupFlag(int group, unsigned flag) {
  if (group < 1 || group > 3) return;
  flags[FirstEntry(group)] |= flag;
}

int DrawPlanBase(const stpPlanDrawMode&, int) {
  ++g_planCalls;
  if (!g_planReported) {
    g_planReported = true;
    std::printf("[plan] no upper-structure plan on this platform; the result views show the foundation only\n");
    std::fflush(stdout);
  }
  return 0;
}

int PlanBaseCalls() { return g_planCalls; }
