#pragma once
#include "model/CBaseEle.h"
#include "model/ModelArrays.h"

/// Result record of a tie beam.
class CLaliangResult {
 public:
  CLaliangResult() = default;
  virtual ~CLaliangResult();
  double m_dValue[9] = {};
};

/// Tie beam along a grid line.
class CLaliang : public CBaseEle {
 public:
  CLaliang() = default;
  CLaliang(const CLaliang&) = delete;
  CLaliang& operator=(const CLaliang&) = delete;
  ~CLaliang() override;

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
  CLaliangResultArray m_aResult;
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
