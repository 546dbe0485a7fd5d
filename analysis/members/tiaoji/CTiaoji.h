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
  int m_nFlag = 0;             ///< "nMarkCho"
  int m_nBg = -1;
  int m_nEd = -1;
  int ec = 0;                  ///< eccentricity, mm
  double m_dBotElevat = 0.0;   ///< m
  double fk = 0.0;             ///< soil values as for the bearing record
  double amb = 0.0;
  double amd = 0.0;
  double fk_dd = 0.0;
  double m_dSoilG = 0.0;       ///< cover load, kPa
  CIntArray m_aExtraGrid;      ///< further grid lines of the footing
  CIntArray m_aFsbPlate;       ///< waterproof-slab plates along its grid line
  CIntArray m_aFsbNode;        ///< waterproof-slab nodes along its grid line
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
  // Section values of the table, mm.
  int b = 0, h = 0, length = 0, b1 = 0, h1 = 0, WLb = 0, WLh = 0, ec = 0, zj = 0, BTop4 = 0, tana01 = 0;
  int gj = 0, zj_l = 0, gj_l = 0, HAll = 0, BTop6 = 0, HEndL = 0, HEndR = 0, bw1 = 0, bw2 = 0, wSpace = 0;
  int lNewFlag = 0, lIsUsed = 0, lArea_b = 0;
};

/// Group of connected strip footings.
class CTiaojiGroup {
 public:
  CTiaojiGroup() = default;
  virtual ~CTiaojiGroup();
  CIntArray m_aTiaoji;
};
