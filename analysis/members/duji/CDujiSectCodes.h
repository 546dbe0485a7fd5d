#pragma once
// Section records of a footing under Eurocode 2 and ACI 318M-14.
#include "classlib/CString.h"
#include "members/duji/CDujiResult.h"

struct DujiBendRecUS {
  float fM;
  int nTop, nComb, nStep, nSide;
  float fB0, fD, fAs, fAsMin;
};

/// EC2 punching at the basic control perimeter.
struct DujiPunchRecEU {
  int nStep, nComb;
  double dVEd, dMEdx, dMEdy, dU1, dD, dA, dBeta;
  float fRatio;
};

/// EC2 punching at the face of the loaded area; nComb -1 is an empty record.
struct DujiPunchFaceRecEU {
  int nStep, nComb;
  double dVEd, dMEdx, dMEdy, dU0, dD, dBeta;
  float fRatio;
};

/// One-way shear (EC2 and ACI); fB is the width B under EC2, the area A0 under ACI.
struct DujiShearRecEU {
  int nStep, nSide, nComb;
  float fVEd, fB, fD, fRatio;
};

/// ACI two-way shear.
struct DujiPunchRecUS {
  int nStep, nComb;
  double dVEd2;
  int nWs;
  int nWsKind[5];
  double dPcr[5];
  double dD[5];
  double dAp, dMunbX, dMunbY, dGammaVx, dGammaVy, dCABx, dCABy, dJcx, dJcy;
  float fBeta, fRatio;
};

/// Governing sections and checks under Eurocode 2.
class CDujiSectEU {
 public:
  CDujiSectEU();
  virtual ~CDujiSectEU();
  /// Zeros, every fB the largest float, every fRatio 50.
  void Initialize();
  void Serialize(CArchive& ar, int version);
  /// Governing sections (index into m_BendX / m_BendY; -1 without records, 0 when none has the face).
  int GetWorstSecMx() const;
  int GetWorstSecMy() const;
  int GetWorstSecMx_top() const;
  int GetWorstSecMy_top() const;
  int GetMinRatioSecMx() const;
  int GetMinRatioSecMy() const;
  int GetWorstSecX() const;
  int GetWorstSecY() const;
  int GetMinAreaSecMx() const;
  int GetMinAreaSecMy() const;
  int GetMinAreaSecMx_top() const;
  int GetMinAreaSecMy_top() const;
  /// Longitudinal ratio of a step: type 1 x, 3 y (the governing section's steel over each section's own
  /// width B times d); 0 otherwise.
  float GetMaxAs(int type, int step) const;

  int m_nSecX, m_nSecY, m_nPunch, m_nShear, m_nPunchFace, m_bCompress;
  float m_fAreaX, m_fAreaY, m_fWidthX, m_fWidthY;
  float m_fAsx, m_fAsx2, m_fAsy, m_fAsy2, m_fRsx, m_fRsx2, m_fRsy, m_fRsy2;
  float m_fAsx_top, m_fAsx2_top, m_fAsy_top, m_fAsy2_top, m_fRsx_top, m_fRsx2_top, m_fRsy_top, m_fRsy2_top;
  DujiBendRec m_BendX[kDujiMaxBendSects];
  DujiBendRec m_BendY[kDujiMaxBendSects];
  DujiPunchRecEU m_Punch[kDujiMaxPunchSects];
  DujiShearRecEU m_Shear[kDujiMaxShearSects];
  DujiPunchFaceRecEU m_PunchFace[kDujiMaxPunchFaces];
  DujiCompressRec m_Compress;
};

/// Governing sections and checks under ACI 318M-14.
class CDujiSectUS {
 public:
  CDujiSectUS();
  virtual ~CDujiSectUS();
  /// Zeros but the section areas and widths; every ratio 50.
  void Initialize();
  void Serialize(CArchive& ar);
  int GetWorstSecMx() const;
  int GetWorstSecMy() const;
  int GetWorstSecMx_top() const;
  int GetWorstSecMy_top() const;
  int GetMinAreaSecMx() const;
  int GetMinAreaSecMy() const;
  int GetMinAreaSecMx_top() const;
  int GetMinAreaSecMy_top() const;

  int m_nSecX, m_nSecY, m_nPunch, m_nShear, m_bBearing;
  float m_fAreaX, m_fAreaY, m_fWidthX, m_fWidthY;
  float m_fAsx, m_fAsx2, m_fAsy, m_fAsy2, m_fRsx, m_fRsx2, m_fRsy, m_fRsy2;
  float m_fAsx_top, m_fAsx2_top, m_fAsy_top, m_fAsy2_top, m_fRsx_top, m_fRsx2_top, m_fRsy_top, m_fRsy2_top;
  DujiBendRecUS m_BendX[kDujiMaxBendSects];
  DujiBendRecUS m_BendY[kDujiMaxBendSects];
  DujiPunchRecUS m_Punch[kDujiMaxPunchSects];
  DujiShearRecEU m_Shear[kDujiMaxShearSects];
  DujiCompressRec m_Bearing;
};

/// Side text of a section record: "x+", "x-", "y+", "y-"; with axisOnly "x", "y", "x", "y".
CString GetSideName(int side, int axisOnly);
