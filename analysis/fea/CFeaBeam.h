#pragma once
#include "geometry/geLine2d.h"
#include "geometry/gePoint2d.h"
#include "model/ModelArrays.h"

class CFeaPoint;

/// Finite-element beam (mm, kN/m³) with its results.
class CFeaBeam {
 public:
  CFeaBeam() = default;
  CFeaBeam(const CFeaBeam&) = delete;
  CFeaBeam& operator=(const CFeaBeam&) = delete;
  virtual ~CFeaBeam();

  /// Result of a load case (set 0) or a source combination (set 1); null when absent.
  CFeaBeamResult* GetResult(int number, int set) const;
  /// Completes a result record with the case's internal forces.
  void GetLoadCaseForce(int loadCase, CFeaBeamResult* result, int, int) const;
  /// Swaps the axis direction and the first two nodes.
  void Reverse();
  /// Centre at the middle of the axis, length, and the web width of its foundation beam's section.
  void CalcuGemoPara();

  int m_nIndex = -1;
  gePoint2d m_pt;
  geLine2d m_line;
  int m_bHjd = 0;           ///< lies in a post-cast strip
  int m_nGrid = -1;         ///< grid line
  int m_nDiliang = -1;      ///< foundation beam
  double m_dBotElev = 0.0;  ///< bottom elevation of the foundation beam, m
  double m_dWidth = 0.0;    ///< mm
  double m_dLength = 0.0;   ///< mm
  CIntArray m_aNode;        ///< node indexes
  int m_nRegion = 99999;
  int m_bFsb = 0;
  int m_nSoilKDef = -1;     ///< -1 own modulus
  double m_dSoilK = 0.0;    ///< own modulus
  double m_dCurK = 0.0;     ///< current modulus
  CFloatArray m_aIterSettle;
  CFloatArray m_aIterDisp;
  CFloatArray m_aIterK;
  CFeaBeamResultArray m_aCaseResult;
  CFeaBeamResultArray m_aHjdResult;
  CFeaBeamResultArray m_aFsbResult;
  CFeaBeamResultArray m_aSrcResult;
};

/// Finite-element edge beam; every index -1 until set.
class CFeaBrim {
 public:
  CFeaBrim() = default;
  virtual ~CFeaBrim();

  /// Start and end node in the node list of its model (invalid-argument exception outside it).
  CFeaPoint* GetBgPoint() const;
  CFeaPoint* GetEdPoint() const;
  /// Appends the plates listed at both end nodes, in the start node's order.
  void GetAdjacentPlates(CFeaPlateArray& list) const;

  geLine2d m_line;
  int m_nFlag = 0;         ///< nonzero: left out of the wall sums and node chains
  int m_nBgNode = -1;
  int m_nEdNode = -1;
  int m_nBeam = -1;
  int m_nGridLine = -1;
  int m_nRegion = -1;
  int m_nInRegion = -1;
  int m_bFsb = 0;
};
