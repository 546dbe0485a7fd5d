#pragma once
#include "model/CBaseEle.h"
#include "model/ModelArrays.h"

/// Result record of a strip footing.
class CTiaojiResult {
 public:
  CTiaojiResult() = default;
  virtual ~CTiaojiResult();
  int m_nKind = -1;
  double m_dValue[8] = {};
};

/// Strip footing along a grid line.
class CTiaoji : public CBaseEle {
 public:
  CTiaoji() = default;
  CTiaoji(const CTiaoji&) = delete;
  CTiaoji& operator=(const CTiaoji&) = delete;
  ~CTiaoji() override;

  int m_nDef = -1;
  int ngrid = -1;
  double m_dSelfWeight = 0.0;  ///< kN/m
  CTiaojiResultArray m_aCombResult;  ///< by combination number
  CTiaojiResultArray m_aCaseResult;
  CTiaojiResultArray m_aFsbResult;
};

/// Strip-footing definition.
class CTiaojiDef {
 public:
  CTiaojiDef() = default;
  virtual ~CTiaojiDef();
  int m_nId = -1;
  int m_nKind = 0;        ///< kinds 1 to 3 are counted in the quantities
  double m_dArea = 0.0;   ///< section area, mm²
};

/// Group of connected strip footings.
class CTiaojiGroup {
 public:
  CTiaojiGroup() = default;
  virtual ~CTiaojiGroup();
  CIntArray m_aTiaoji;
};
