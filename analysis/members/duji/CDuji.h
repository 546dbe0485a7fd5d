#pragma once
#include "model/CBaseEle.h"
#include "model/ModelArrays.h"

class CDijiCap;

/// Result record of an isolated footing.
class CDujiResult {
 public:
  CDujiResult() = default;
  virtual ~CDujiResult();
  int m_nKind = -1;
  double m_dValue[8] = {};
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
