// The punching and local-compression workspaces: their buffers, resets and the governing record; and the
// workspaces and check stand-in of this thread that the callers above the designs hand to the checks.
#include <cfloat>
#include <array>
#include <cstring>

#include "model/CPunchMember.h"

// Sets up, resets and frees the buffers and scalars used by the punching and local-compression
// checks, and picks the governing punching record. Init allocates what is missing and ends in
// Reset, while Reset turns to Init when buffers are missing, so either may be called first, also
// after Free. The punching workspace exists once per thread, the compression workspace once for
// all threads. Functions without an argument work on these globals; the owner classes tie a
// workspace to their own lifetime instead.
thread_local PunchWorkspace g_PunchWorkspace;
CCompressWorkspace g_CompressWorkspace;
PunchCheckFn g_pfnPunchCheck = nullptr;

PunchWorkspace* GetPunchWorkspace() { return &g_PunchWorkspace; }

void InitPunchWorkspace(PunchWorkspace& w) {
  // Two pointers stand for the whole set. If either is null, the rest is freed before all are
  // allocated anew, so a partly filled set does not leak.
  if (w.pHullX == nullptr || w.pTaperY == nullptr) {
    FreePunchWorkspace(w);
    for (double** p : {&w.pHullX, &w.pHullY, &w.pSectX, &w.pSectY, &w.pSectLocalX, &w.pSectLocalY, &w.pConeX, &w.pConeY,
                       &w.pTaperX, &w.pTaperY, &w.pTaperDepth})
      *p = new double[kPunchBufSize]();
    w.pSectSideOff = new int[kPunchBufSize]();
    w.pSectRec = new PunchSectRec[kPunchMaxRecords];
  }
  ResetPunchWorkspace(w);
}

void ResetPunchWorkspace(PunchWorkspace& w) {
  if (w.pHullX == nullptr || w.pTaperY == nullptr) {
    InitPunchWorkspace(w);
    return;
  }
  // Only the counts go to zero; apart from pTaperDepth[0] the buffers keep their old numbers, so
  // entries beyond a count carry no meaning.
  w.nHullCount = w.nSectCount = w.nConeCount = w.nTaperCount = w.nSectRecCount = 0;
  w.ptHullCentroid = w.ptSectCentroid = gePoint2d();
  w.dSectAngle = w.dDeductArea = w.dBc = w.dHc = w.dC1 = w.dC2 = w.dUm = 0.0;
  w.dH0 = w.dConeH0 = w.dIsx = w.dIsy = w.dDirAngle = w.dK1 = w.dK2 = 0.0;
  w.dBeta0 = 0.7;
  w.bUnbalMoment = 1;
  w.bPileRaft = w.nPierState = w.bFourDir = 0;
  w.nSkip = kPunchSkipNone;
  w.fAsv = 0.0f;
  for (int i = 0; i < 5; ++i) {
    w.nDirEdge[i] = 0;
    w.dDirH0[i] = w.dDirUm[i] = 0.0;
    // An entry that is never set compares as larger than any other finite value.
    w.dDirA[i] = DBL_MAX;
    w.dDirBeta0[i] = i == 0 ? -1.0 : 0.7;
  }
  const int pier[6] = {-1, 0, 0, 0, 0, 1};
  for (int i = 0; i < 6; ++i) w.nDirPierState[i] = pier[i];
  w.pTaperDepth[0] = 0.0;
  w.faceBeta = PunchBetaBasis();
}

// Nulling the pointers makes a second call harmless and lets the next Init or Reset see that it
// must allocate.
void FreePunchWorkspace(PunchWorkspace& w) {
  for (double** p : {&w.pHullX, &w.pHullY, &w.pSectX, &w.pSectY, &w.pSectLocalX, &w.pSectLocalY, &w.pConeX, &w.pConeY,
                     &w.pTaperX, &w.pTaperY, &w.pTaperDepth}) {
    delete[] * p;
    *p = nullptr;
  }
  delete[] w.pSectSideOff;
  w.pSectSideOff = nullptr;
  delete[] w.pSectRec;
  w.pSectRec = nullptr;
  w.nHullCount = w.nSectCount = w.nConeCount = w.nTaperCount = w.nSectRecCount = 0;
}

void InitPunchWorkspace() { InitPunchWorkspace(g_PunchWorkspace); }
void ResetPunchWorkspace() { ResetPunchWorkspace(g_PunchWorkspace); }
void FreePunchWorkspace() { FreePunchWorkspace(g_PunchWorkspace); }

// Returns the index of the smallest ratio, or -1 without records or when none is below about 50.
// The tolerance lets a later near-tie win: ratios 1.2, 0.9 and 0.9000005 give index 2, since
// 0.9000005 is below 0.900001. A NaN ratio fails the comparison and is passed over.
int FindMinPunchRatio(const PunchWorkspace& ws) {
  int best = -1;
  double minRatio = 50.0;
  if (ws.pSectRec == nullptr) return -1;
  // The second bound keeps the read inside the allocated records should the count be larger.
  for (int i = 0; i < ws.nSectRecCount && i < kPunchMaxRecords; ++i) {
    if (ws.pSectRec[i].dRatio < minRatio + 1e-6) {
      best = i;
      minRatio = ws.pSectRec[i].dRatio;
    }
  }
  return best;
}

PunchWorkspaceOwner::PunchWorkspaceOwner() { InitPunchWorkspace(ws); }
PunchWorkspaceOwner::~PunchWorkspaceOwner() { FreePunchWorkspace(ws); }

namespace {

constexpr int kCompressBuf = 1024;

// Hands out the addresses of the pointer members, so callers can assign or null them in place. A
// buffer added here must also be carried over in ResetCompressWorkspace, or its pointer is lost
// there.
std::array<double**, 14> CompressBuffers(CCompressWorkspace& w) {
  return {&w.pAlX,  &w.pAlY, &w.pAlU, &w.pAlV, &w.pOffX, &w.pOffY,   &w.pOffU,
          &w.pOffV, &w.pAbX, &w.pAbY, &w.pAbU, &w.pAbV,  &w.pEdgeDx, &w.pEdgeDy};
}

}  // namespace

void InitCompressWorkspace(CCompressWorkspace& w) {
  if (w.pAlX == nullptr || w.pEdgeDy == nullptr) {
    // Buffers already present are kept. New ones hold indeterminate values until the reset below
    // zeroes them.
    for (double** b : CompressBuffers(w))
      if (*b == nullptr) *b = new double[kCompressBuf];
  }
  ResetCompressWorkspace(w);
}

void ResetCompressWorkspace(CCompressWorkspace& w) {
  if (w.pAlX == nullptr || w.pEdgeDy == nullptr) return InitCompressWorkspace(w);
  CCompressWorkspace fresh;
  for (double** b : CompressBuffers(w)) std::memset(*b, 0, sizeof(double) * kCompressBuf);
  // Keep the buffers, reset every scalar.
  fresh.pAlX = w.pAlX, fresh.pAlY = w.pAlY, fresh.pAlU = w.pAlU, fresh.pAlV = w.pAlV;
  fresh.pOffX = w.pOffX, fresh.pOffY = w.pOffY, fresh.pOffU = w.pOffU, fresh.pOffV = w.pOffV;
  fresh.pAbX = w.pAbX, fresh.pAbY = w.pAbY, fresh.pAbU = w.pAbU, fresh.pAbV = w.pAbV;
  fresh.pEdgeDx = w.pEdgeDx, fresh.pEdgeDy = w.pEdgeDy;
  // This overwrites every member, the pointers too, which is why they were copied into fresh
  // first.
  w = fresh;
}

void FreeCompressWorkspace(CCompressWorkspace& w) {
  for (double** b : CompressBuffers(w)) {
    delete[] * b;
    *b = nullptr;
  }
}

void InitCompressWorkspace() { InitCompressWorkspace(g_CompressWorkspace); }
void ResetCompressWorkspace() { ResetCompressWorkspace(g_CompressWorkspace); }
void FreeCompressWorkspace() { FreeCompressWorkspace(g_CompressWorkspace); }

CompressWorkspaceOwner::CompressWorkspaceOwner() { InitCompressWorkspace(ws); }
CompressWorkspaceOwner::~CompressWorkspaceOwner() { FreeCompressWorkspace(ws); }
