#include "members/punch/CPunchMember.h"

#include <cmath>

#include "classlib/CArchive.h"
#include "model/ArchiveValue.h"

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
  // Section state of the last body; the polygon buffers keep their contents.
  CPunchWorkspace& w = g_PunchWorkspace;
  w.nHullCount = w.nSectCount = 0;
  w.ptSectCentroid = gePoint2d();
  w.dSectAngle = w.dBc = w.dHc = w.dC1 = w.dC2 = w.dUm = w.dH0 = w.dIsx = w.dIsy = 0.0;
  w.bUnbalMoment = 1;
  w.bPileRaft = w.bFourDir = 0;
  for (int i = 0; i < 5; ++i) {
    w.nDirEdge[i] = 0;
    w.dDirUm[i] = w.dDirH0[i] = 0.0;
  }
  const int pier[6] = {-1, 0, 0, 0, 0, 1};
  for (int i = 0; i < 6; ++i) w.nDirPierState[i] = pier[i];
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

void CPunchMember::Serialize(CArchive& ar, int version) {
  const bool store = ar.IsStoring() != 0;
  ArchiveValues<int>(ar, {&m_nNo, &m_nKind, &m_nBearId, &m_nBearId2, &m_nReserved, &m_bCheck});
  if (store || version > 20160403) {
    m_aDuji.Serialize(ar);
    m_aDais.Serialize(ar);
    m_aRaft.Serialize(ar);
    ArchiveValue(ar, m_bFsb);
  }
  if (store || version > 20191127) ArchiveValue(ar, m_bUpward);
  m_aWall.Serialize(ar);
  m_aColumn.Serialize(ar);
  m_aPile.Serialize(ar);
}

void CCompressMember::Serialize(CArchive& ar) {
  ArchiveValues<int>(ar, {&m_nNo, &m_nKind, &m_nBearId, &m_nBearSubId, &m_nReserved});
  m_aWall.Serialize(ar);
  m_aColumn.Serialize(ar);
  m_aPile.Serialize(ar);
}
