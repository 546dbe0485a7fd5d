#pragma once
#include "model/CBaseEle.h"
#include "model/ModelArrays.h"

class CArchive;
class CDijiCap;

/// Result of a strip footing for one case or combination: pressures kPa, per metre kN·m, kN, mm².
class CTiaojiResult {
 public:
  CTiaojiResult() = default;
  virtual ~CTiaojiResult();
  /// The two marked-cell pressures exist from 20181016 on.
  void Serialize(CArchive& ar, int version);

  int m_nCombKind = -1;  ///< 1, 2, 3 for combinations, -1 for cases
  float m_fPkAvg = 0, m_fPkMax = 0, m_fPkMin = 0, m_fM = 0, m_fV = 0, m_fAs = 0, m_fReserved = 0;
  float m_fShearRatio = 0;
  float m_fPk1 = 0, m_fPk2 = 0;
};

/// Design record of a strip footing: up to two bending and two shear sections, per metre.
class CTiaojiSect {
 public:
  struct SecM {
    float m_fM = 0;
    int m_nComb = 0, m_nDir = 0;
    float m_fH0 = 0, m_fAs = 0;
  };
  struct SecV {
    int m_nDir = 0, m_nComb = 0;
    float m_fV = 0, m_fA0 = 0, m_fH0 = 0, m_fRatio = 0;
  };
  CTiaojiSect() = default;
  virtual ~CTiaojiSect();
  /// Counts and values, then the entries in use; a stored count outside 0 … 2 is an archive error.
  void Serialize(CArchive& ar);

  int m_nSecM = 0, m_nSecV = 0;
  SecM m_secM[2];
  SecV m_secV[2];
  float m_fArea = 0, m_fAsAdopt = 0, m_fRs = 0;
};

/// Strip footing along a grid line.
class CTiaoji : public CBaseEle {
 public:
  CTiaoji();
  CTiaoji(const CTiaoji&) = delete;
  CTiaoji& operator=(const CTiaoji&) = delete;
  ~CTiaoji() override;
  /// Result-archive record; results are read into the records the footing already has.
  void Serialize(CArchive& ar, int version);
  /// Settlement (mm) through the shared settlement point and model; stored in m_dSettle.
  double CalcuSettleRun();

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
  int m_nSoilGDef = -1;        ///< soil-cover definition, -1 none
  double m_dP0 = 0.0;          ///< kPa
  double m_dSettle = 0.0;      ///< mm
  double m_dAreaRatio = 1.0;   ///< A'/A
  CDijiCap* m_pDijiCap = nullptr;  ///< owned
  CTiaojiSect* m_pSect = nullptr;  ///< owned
  int m_nReserved1 = 0, m_nReserved2 = 0;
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
  /// Result-archive record; loading checks every stored number against the current model's lists.
  void Serialize(CArchive& ar);
  gePoint2d m_ptCenter;
  int m_nIndex = -1;
  CIntArray m_aTiaoji;
  CIntArray m_aZivNode;   ///< end nodes of their grid lines
  CIntArray m_aZivLine;   ///< grid line of each footing
  double m_dReserved1 = 0.0, m_dReserved2 = 0.0;
};
