#pragma once
#include "model/CBaseEle.h"
#include "model/CSlabSect.h"
#include "model/ModelArrays.h"

class CArchive;

/// Forces of a tie beam for one case or combination (kN, kN·m) at sections I, 1 … 7, J.
class CLaliangResult {
 public:
  CLaliangResult() = default;
  virtual ~CLaliangResult();
  /// The four end values, per section M, V, T, N, then both end shears (42 doubles).
  void Serialize(CArchive& ar);

  double m_dMEndI = 0.0, m_dMEndJ = 0.0, m_dRes3 = 0.0, m_dRes4 = 0.0;
  double m_dM[9] = {};
  double m_dV[9] = {};
  double m_dT[9] = {};
  double m_dN[9] = {};
  double m_dVEndI = 0.0;  ///< vertical load passed to the start node
  double m_dVEndJ = 0.0;  ///< the same at the end node
};

/// Design record of one tie-beam section: areas mm², ratios as fractions, kN.
class CLaliangSect {
 public:
  CLaliangSect() = default;
  CLaliangSect(const CLaliangSect&) = delete;
  CLaliangSect& operator=(const CLaliangSect&) = delete;
  virtual ~CLaliangSect();
  /// Storing writes every value; loading skips the section-limit check before 20190311.
  void Serialize(CArchive& ar, int version);

  float m_fAsTop = 0, m_fTopMin = 1.0f, m_fRsTop = 0, m_fAsTopGov = 0, m_fAsBtmComp = 0, m_fRsTopMin = 0;
  int m_nCombTop = -1;
  CIntFloatMap m_mapTop;
  float m_fAsBtm = 0, m_fBtmMin = 1.0f, m_fRsBtm = 0, m_fAsBtmGov = 0, m_fAsTopComp = 0, m_fRsBtmMin = 0;
  int m_nCombBtm = -1;
  CIntFloatMap m_mapBtm;
  float m_fShearFactor = 1.0f, m_fShearOut = 0, m_fExcV = 0, m_fVRatioNum = 0, m_fVRatioDen = 9999.0f;
  float m_fAsv1 = 0, m_fAsv2 = 0;
  int m_nCombV = -1;
  CIntFloatMap m_mapShear;
  float m_fSs = 200.0f;
  int m_nCombVmax = -1;
  float m_fVChk = 0, m_fVmax = 0;
  float m_fAstl1 = 0, m_fAstl2 = 0, m_fAst1 = 0;
  int m_nCombT = -1;
  CIntFloatMap m_mapTorsion;  ///< not archived
};

/// Tie beam along a grid line.
class CLaliang : public CBaseEle {
 public:
  CLaliang();
  CLaliang(const CLaliang&) = delete;
  CLaliang& operator=(const CLaliang&) = delete;
  ~CLaliang() override;
  /// Result-archive record; case results are read into the records the beam already has.
  void Serialize(CArchive& ar, int version);

  int m_nDef = -1;
  int ngrid = -1;
  int m_nMacroNo = -1;         ///< tie-beam line it belongs to
  int m_nBg = -1;
  int m_nEd = -1;
  int ec = 0;                  ///< eccentricity, mm
  double m_dBotElevat = 0.0;   ///< m
  double fMD = 0.0;
  double fML = 0.0;
  int iHinge = 0;
  double m_dSelfWeight = 0.0;  ///< kN/m
  CLaliangResultArray m_aResult;    ///< by load case
  CLaliangSect* m_pSect[9] = {};     ///< owned, sections I, 1 … 7, J
  float m_fCrackM[9][2] = {};        ///< per section the moments of the dead and live cases
};

/// Tie-beam definition, mm.
class CLaliangDef {
 public:
  CLaliangDef() = default;
  virtual ~CLaliangDef();
  int m_nId = -1;
  int m_nWidth = 0;
  int m_nHeight = 0;
};

/// Tie-beam line along an axis: start and end grid nodes and its tie beams (indexes) in order.
class CLaliangMacro : public CBaseEle {
 public:
  CLaliangMacro() = default;
  ~CLaliangMacro() override;
  /// Arc flag when any tie beam is an arc; the axis from the start of the first to the end of the last.
  void CalcuPostion();

  int m_nNodeBg = -1;
  int m_nNodeEd = -1;
  CIntArray m_aLaliang;
};
