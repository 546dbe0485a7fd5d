#pragma once
#include "model/CBaseEle.h"
#include "model/ModelArrays.h"

class CDijiCap;

class CArchive;

/// Result of an isolated footing under one load case or combination (kN·m, mm²/m, kPa).
class CDujiResult {
 public:
  CDujiResult() = default;
  virtual ~CDujiResult();
  /// A new result with the defaults.
  virtual CDujiResult* clone() const;
  /// The 21 values: the kind as int, the rest as floats (84 bytes).
  void Serialize(CArchive& ar);

  int m_nCombKind = -1;  ///< 1 basic, 2 standard, 3 quasi-permanent; -1 case and waterproof-slab results
  float m_fMxMax = 0, m_fMyMax = 0, m_fMxMin = 0, m_fMyMin = 0;
  float m_fAsx = 0, m_fAsy = 0, m_fAsxTop = 0, m_fAsyTop = 0;
  float m_fVs = 0;
  float m_fPmax = 0, m_fPmin = 0, m_fPavg = 0;
  float m_fZeroArea = 0;
  float m_fPunchRatio = 0, m_fShearRatio = 0, m_fCompressRatio = 0;
  float m_fPCorner[4] = {};
};

struct DujiBendRec {
  float fM = 0;
  int nTop = 0;
  int nComb = 0;
  int nStep = 0;
  int nSide = 0;
  float fB = 0, fB0 = 0, fH0 = 0, fAs = 0, fAsMin = 0;
};
struct DujiPunchRec {
  int nStep = 0, nSide = 0, nComb = 0;
  float fFl = 0, fAt = 0, fAb = 0, fH0 = 0, fRatio = 0;
};
struct DujiShearRec {
  int nStep = 0, nSide = 0, nComb = 0;
  float fVs = 0, fA0 = 0, fH0 = 0, fDist = 0, fRatio = 0;
};
struct DujiCompressRec {
  int nComb = 0;
  float fFl = 0, fAln = 0, fAb = 0, fAl = 0, fRatio = 0;
};

/// Governing sections and checks of a footing under the Chinese codes.
class CDujiSect {
 public:
  CDujiSect() = default;
  virtual ~CDujiSect();
  /// Counts, areas and the counted records; the version only matters when loading.
  void Serialize(CArchive& ar, int version);

  int m_nSecX = 0, m_nSecY = 0;
  int m_nPunch = 0;  ///< -1: no punching check needed
  int m_nShear = 0;
  int m_bCompress = 0;
  float m_fAreaX = 0, m_fAreaY = 0, m_fWidthX = 0, m_fWidthY = 0;
  float m_fAsx = 0, m_fAsy = 0, m_fRsx = 0, m_fRsy = 0;
  float m_fAsx_top = 0, m_fAsy_top = 0, m_fRsx_top = 0, m_fRsy_top = 0;
  DujiBendRec m_BendX[8];
  DujiBendRec m_BendY[8];
  DujiPunchRec m_Punch[16];
  DujiShearRec m_Shear[16];
  DujiCompressRec m_Compress;
};

/// Isolated footing; the outline is the base element's polygon (mm, m, kN).
class CDuji : public CBaseEle {
 public:
  CDuji();
  CDuji(const CDuji&) = delete;
  CDuji& operator=(const CDuji&) = delete;
  ~CDuji() override;
  /// Whether the footing is analysed in the finite-element model.
  int IsFea() const { return m_bFea != 0 ? 1 : 0; }

  int m_nDef = -1;
  int m_nZivNode = -1;          ///< node "nj"
  double m_dEx = 0.0;           ///< eccentricities, mm
  double m_dEy = 0.0;
  CIntArray m_aExtraNode;       ///< further nodes under the footing
  double m_dAng = 0.0;          ///< rad
  double m_dBotElevat = 0.0;    ///< m
  CIntArray m_aColumn;
  CIntArray m_aWall;
  int m_nZivPoly = -1;
  int m_bFea = 0;
  CIntArray m_aPlate;
  double m_dSelfWeight = 0.0;   ///< kN
  int m_nSoilGDef = -1;
  double m_dSoilG = 0.0;
  CDijiCap* m_pDijiCap = nullptr;  ///< owned
  CDujiResultArray m_aCombResult;  ///< by combination number
  CDujiResultArray m_aCaseResult;
  CDujiResultArray m_aFsbResult;
  double m_dP0 = 0.0;           ///< kPa
  double m_dSettle = 0.0;       ///< mm
  CDujiSect* m_pSect = nullptr;    ///< owned
  float m_fCrackM[4][2] = {};      ///< crack-check moments

  /// The footing's record in the result archive, with its results, section and bearing records.
  void Serialize(CArchive& ar, int version);
};

/// Isolated-footing definition: kind, up to five steps (mm) and the beams of beam-type footings.
class CDujiDef {
 public:
  CDujiDef() = default;
  virtual ~CDujiDef();
  /// A new definition with the defaults.
  virtual CDujiDef* clone() const;
  /// Concrete volume of the steps, mm³.
  double GetVolumn() const;

  int m_nID = -1;
  int m_nKind = 0;
  int m_nSteps = 0;
  int m_nAk = 0;
  int m_nEcx = 0;
  int m_nEcy = 0;
  double m_dS[5] = {};
  double m_dB[5] = {};
  double m_dH[5] = {};
  int m_nBeamB1 = 0;
  int m_nBeamB2 = 0;
  int m_nBeamH1 = 0;
  int m_nBeamH2 = 0;
  int m_nDis1 = 0;
  int m_nDis2 = 0;
  int m_nBeamBearing = 0;
};
