#pragma once
#include "model/CBaseEle.h"
#include "model/ModelArrays.h"

class CNodeKi;
class CFeaPoint;
using CNodeKiArray = COwnArray<CNodeKi>;

/// Result record of a pile: vertical reaction, horizontal forces in x and y, and a fourth value (kN).
class CPileResult {
 public:
  CPileResult() = default;
  virtual ~CPileResult();
  double dValue[4] = {0.0, 0.0, 0.0, 0.0};
};

/// Pile; the reference point is the pile position (mm), the arc flag and value its round section.
class CPile : public CBaseEle {
 public:
  CPile() = default;
  CPile(const CPile&) = delete;
  CPile& operator=(const CPile&) = delete;
  ~CPile() override;

  /// Result of a load case (set 0) or a source combination (set 1); null when absent.
  CPileResult* GetResult(int number, int set) const;
  /// Plan outline from the definition: a square of side d turned by the pile's angle (shape 1), else a
  /// circle of diameter d through the arc flag and value.
  void CalcuOutline();
  /// Linked node of the largest share when that share is at least 0.8, else the linked node nearest the
  /// pile; null without links.
  CFeaPoint* GetMainNode() const;

  int m_nDef = -1;           ///< index in the pile definitions
  double m_dKn = 0.0;        ///< "fKn", also kept as read in m_dKn0
  double m_dKn0 = 0.0;
  double m_dKm = 0.0;
  double m_dALFQ = 0.0;
  int m_nOwner = -1;         ///< below 10000 raft, 10000 + cap, 20000 + foundation beam
  int m_nDais = -1;          ///< cap index, 0 or more under a cap
  int m_nRegion = 99999;
  int m_bFea = 0;
  int m_bDirectK = 0;        ///< stiffness numbers are direct values (waterproof-slab piles)
  int m_nKcDef = -1;         ///< compression stiffness definition, -1 none
  int m_nKtDef = -1;         ///< tension stiffness definition
  int m_nKhDef = -1;         ///< horizontal stiffness definition
  double m_dKc = 0.0;        ///< kN/m
  double m_dKt = 0.0;
  double m_dKh = 0.0;
  double m_dCurK = 0.0;      ///< current iteration stiffness
  double m_dAngle = 0.0;     ///< rad
  CNodeKiArray m_aKi;
  CFloatArray m_aIterSettle;
  CFloatArray m_aIterDisp;
  CFloatArray m_aIterK;
  double m_dLength = 0.0;    ///< m
  double m_dSettleLoad = 0.0;  ///< kN
  double m_dSettle = 0.0;    ///< mm
  CPileResultArray m_aCaseResult;
  CPileResultArray m_aHjdResult;
  CPileResultArray m_aFsbResult;
  CPileResultArray m_aSrcResult;
  CPileResultArray m_aCombResult;
};

/// Pile definition: sizes in mm, capacities in kN.
class CPileDef {
 public:
  CPileDef() = default;
  virtual ~CPileDef();

  int m_nID = -1;         ///< "lID", then the index in the model list
  int B = 0;              ///< sizes of the table, mm
  int H = 0;
  int topd = 0;
  int toph_u = 0;
  int toph_m = 0;
  int toph_b = 0;
  double weight = 0.0;    ///< unit weight, kN/m³
  int m_nShape = 1;       ///< 1 square section
  int d = 0;              ///< side of a square or diameter of a circle, mm
  int e = 0;
  int m_nType = 0;        ///< 5 hollow
  int means = 0;          ///< construction code, 8 anchor rod
  double t = 0.0;         ///< wall value
  double F0 = 0.0;        ///< horizontal capacity
  double F1 = 0.0;        ///< vertical capacity
  double F2 = 0.0;        ///< uplift capacity
};

/// Pile stiffness definition, kN/m.
class CPileKDef {
 public:
  CPileKDef() = default;
  virtual ~CPileKDef();
  int m_nId = -1;
  double m_dKc = 0.0;
  double m_dKt = 0.0;
  double m_dKh = 0.0;
};

/// Subgrade modulus definition, kN/m³.
class CSoilKDef {
 public:
  CSoilKDef() = default;
  virtual ~CSoilKDef();
  int m_nId = -1;
  double m_dKc = 0.0;
  double m_dKt = 0.0;
};

/// Soil-weight definition, kN/m³.
class CSoilGDef {
 public:
  CSoilGDef() = default;
  virtual ~CSoilGDef();
  int m_nId = -1;
  double m_dWeight = 0.0;
};
