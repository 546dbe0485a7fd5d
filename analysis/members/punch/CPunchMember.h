#pragma once
#include "model/ModelArrays.h"

/// Punching body: a column, column group, wall, wall group, pile, footing, cap or thickened area.
class CPunchMember {
 public:
  CPunchMember() = default;
  CPunchMember(const CPunchMember&) = delete;
  CPunchMember& operator=(const CPunchMember&) = delete;
  virtual ~CPunchMember();

  int m_nBearId = 9999;   ///< member the body punches: 10000 + cap index for a cap
  int m_nKind = 0;        ///< 0 single column, 1 column group, up to 8
  int m_bSearch = 0;
  CIntArray m_aColumn;
  CIntArray m_aWall;
};

/// Local-compression member.
class CCompressMember {
 public:
  CCompressMember() = default;
  CCompressMember(const CCompressMember&) = delete;
  CCompressMember& operator=(const CCompressMember&) = delete;
  virtual ~CCompressMember();
};

/// Punching workspace: result buffers of one body's check.
struct CPunchWorkspace {
  double* pRatio = nullptr;     ///< resistance-to-action ratio per result entry
  int nCount = 0;
  int nCapacity = 0;
  int nRigidMark = 0;           ///< 0 none, 1 first critical section, 2 second
};
extern CPunchWorkspace g_PunchWorkspace;

/// Allocates the punching workspace buffers.
void InitPunchWorkspace();
/// Clears the punching workspace, allocating it when missing.
void ResetPunchWorkspace();
/// Frees the allocated workspace buffers and sets their pointers to null.
void FreePunchWorkspace();
/// Index of the entry with the smallest ratio (the later one on a tie within 1e-6); -1 when none is below 50.
int FindMinPunchRatio(const CPunchWorkspace& ws);

/// Local-compression workspace buffers.
struct CCompressWorkspace {
  double* pValues = nullptr;
  int nCount = 0;
};
extern CCompressWorkspace g_CompressWorkspace;
void FreeCompressWorkspace();
