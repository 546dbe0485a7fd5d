#pragma once
#include "geometry/gePoint2d.h"
#include "model/ModelArrays.h"

class CArchive;

/// Punching body: a column, column group, wall, wall group, pile, footing, cap or thickened area.
class CPunchMember {
 public:
  CPunchMember() = default;
  CPunchMember(const CPunchMember&) = delete;
  CPunchMember& operator=(const CPunchMember&) = delete;
  virtual ~CPunchMember();

  /// Searches the footing, cap, raft and raft-base bearers in this order (the waterproof slab alone
  /// for a body with the search flag); 1 when one was found.
  int FindBearingMember();
  /// Each returns 1 when it found the member the body punches and stored its ids.
  int FindBearingDuji();
  int FindBearingDais();
  int FindBearingRaft();
  int FindBearingRaftOfBase();
  /// The check of the body's kind into g_PunchWorkspace; 0 when nothing applies.
  int CalcuPunch();
  /// Resets the workspace, runs the check and returns the smallest ratio; 50 when nothing applies.
  double GetMinRatio();

  int m_nBearId = 9999;   ///< member the body punches: raft index, 10000 + cap, 20000 + footing
  int m_nBearId2 = -1;    ///< raft sub-region (or the footing or cap with m_nBearId its region), -1 none
  int m_nKind = 0;        ///< 0 single column, 1 column group, up to 8
  int m_bSearch = 0;      ///< 1: bears on the waterproof slab
  /// The body's record in the result archive; older versions lack the member lists and the flags.
  void Serialize(CArchive& ar, int version);
  int m_nNo = -1;
  int m_nReserved = 1;
  int m_bCheck = 1;       ///< 0: pile punching not checked
  CIntArray m_aColumn;
  CIntArray m_aWall;
  CIntArray m_aPile;
  CIntArray m_aDuji;
  CIntArray m_aDais;
  CIntArray m_aRaft;
  int m_bFsb = 0;         ///< punches the waterproof slab
  int m_bUpward = 0;      ///< checks the opposite direction
};

/// Body of the waterproof slab: the first waterproof slab containing the body gets its ids; nonzero when found.
int FindPunchBaseRaft(CPunchMember& body);

/// Makes body a column group on the column's pier: 0 (with a command-line message where one applies)
/// when the node carries a foundation beam, a wall continues beyond the pier, or the column has no pier.
int CheckColumnPierNoPunch(int column, CPunchMember& body);

/// The check of a body by its kind, filling g_PunchWorkspace; 0 when nothing applies. Null until the
/// punching check is installed (CalcuPunch then reports that nothing applies).
using PunchCheckFn = int (*)(CPunchMember& body);
extern PunchCheckFn g_pfnPunchCheck;

/// Local-compression member.
class CCompressMember {
 public:
  CCompressMember() = default;
  CCompressMember(const CCompressMember&) = delete;
  CCompressMember& operator=(const CCompressMember&) = delete;
  virtual ~CCompressMember();
  /// Five ints, then the wall, column and pile lists.
  void Serialize(CArchive& ar);

  int m_nNo = -1;
  int m_nKind = -1;
  int m_nBearId = -1;
  int m_nBearSubId = -1;
  int m_nReserved = 1;
  CIntArray m_aWall;
  CIntArray m_aColumn;
  CIntArray m_aPile;
};

/// One check point of the critical section.
struct PunchSectRec {
  int nComb = -1;        ///< governing load combination, -1 none
  double dFl = 0.0;      ///< punching force, kN
  double dMunbX = 0.0;   ///< unbalanced moment about the section x axis, kN·m
  double dMunbY = 0.0;   ///< kN·m
  double dCabX = 0.0;    ///< mm
  double dCabY = 0.0;    ///< mm
  double dRatio = 50.0;  ///< resistance over action; 50 not governing
};

/// Punching workspace: result buffers of one body's check, and the body outline, critical section
/// and section values of the last body calculated. Polygon buffers are 1-based (mm, plan).
struct CPunchWorkspace {
  double* pRatio = nullptr;     ///< resistance-to-action ratio per result entry
  int nCount = 0;
  int nCapacity = 0;
  int nRigidMark = 0;           ///< 0 none, 1 first critical section, 2 second

  int nHullCount = 0;           ///< body outline
  double* pHullX = nullptr;
  double* pHullY = nullptr;
  int nSectCount = 0;           ///< critical section
  int* pSectSideOff = nullptr;  ///< per side j (vertex j to j + 1): nonzero when the side does not count
  double* pSectX = nullptr;
  double* pSectY = nullptr;
  gePoint2d ptSectCentroid;     ///< centroid of the critical section
  double dSectAngle = 0.0;      ///< direction of the section axes, rad
  double dBc = 0.0, dHc = 0.0;  ///< extents of the loaded area along the section axes, mm
  double dC1 = 0.0, dC2 = 0.0;  ///< extents of the critical section (b1, b2), mm
  double dUm = 0.0;             ///< counting length of the critical section (u1, bo), mm
  double dH0 = 0.0;             ///< effective depth, mm
  double dIsx = 0.0, dIsy = 0.0;  ///< section properties; W1 (mm²) under EC2
  int bUnbalMoment = 1;         ///< 1: unbalanced moments are taken into account
  int bPileRaft = 0;            ///< 1: pile-raft check, moments not transferred
  int bFourDir = 0;             ///< 1: depth, length per direction 1 x+, 2 y+, 3 x-, 4 y-
  int nDirEdge[5] = {};         ///< [1..4] a slab edge cuts the cone on that side
  double dDirUm[5] = {};        ///< [1..4] section length per direction, mm
  double dDirH0[5] = {};        ///< [0] whole body, [1..4] depth per direction, mm
  int nDirPierState[6] = {-1, 0, 0, 0, 0, 1};  ///< [1..4] 1: rigid upper step on that side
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
