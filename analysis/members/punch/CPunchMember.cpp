#include "members/punch/CPunchMember.h"

#include <cmath>

namespace {
constexpr int kPunchEntries = 256;
}

CPunchMember::~CPunchMember() = default;
CCompressMember::~CCompressMember() = default;

CPunchWorkspace g_PunchWorkspace;
CCompressWorkspace g_CompressWorkspace;

void InitPunchWorkspace() {
  if (g_PunchWorkspace.pRatio == nullptr) {
    g_PunchWorkspace.pRatio = new double[kPunchEntries]();
    g_PunchWorkspace.nCapacity = kPunchEntries;
  }
}

void ResetPunchWorkspace() {
  if (g_PunchWorkspace.pRatio == nullptr) InitPunchWorkspace();
  for (int i = 0; i < g_PunchWorkspace.nCapacity; ++i) g_PunchWorkspace.pRatio[i] = 0.0;
  g_PunchWorkspace.nCount = 0;
  g_PunchWorkspace.nRigidMark = 0;
}

void FreePunchWorkspace() {
  delete[] g_PunchWorkspace.pRatio;
  g_PunchWorkspace.pRatio = nullptr;
  g_PunchWorkspace.nCount = 0;
  g_PunchWorkspace.nCapacity = 0;
}

int FindMinPunchRatio(const CPunchWorkspace& ws) {
  int best = -1;
  double minRatio = 50.0;
  for (int i = 0; i < ws.nCount && ws.pRatio != nullptr; ++i) {
    const double r = ws.pRatio[i];
    if (best == -1 ? r < minRatio : r <= minRatio + 1e-6) {
      best = i;
      minRatio = std::fmin(r, minRatio);
    }
  }
  return best;
}

void FreeCompressWorkspace() {
  delete[] g_CompressWorkspace.pValues;
  g_CompressWorkspace.pValues = nullptr;
  g_CompressWorkspace.nCount = 0;
}
