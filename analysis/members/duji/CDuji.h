#pragma once
#include "model/CBaseEle.h"
#include <vector>

#include "model/MemberLinks.h"
#include "model/ModelArrays.h"
#include "members/duji/CDujiDef.h"
#include "members/duji/CDujiResult.h"
#include "members/duji/CDujiSectCodes.h"
#include "members/duji/CDujiLiang.h"

class CArchive;
class CDijiCap;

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
  CIntArray m_aFsbPlate;        ///< plates of the waterproof-slab model
  double m_dSelfWeight = 0.0;   ///< kN
  int m_nSoilGDef = -1;
  double m_dSoilG = 0.0;
  double m_dP0 = 0.0;           ///< additional base pressure for settlement, kPa
  double m_dSettle = 0.0;       ///< mm
  CDujiSect* m_pSect = nullptr;    ///< owned, never null
  CDujiSectUS* m_pSectUS = nullptr;  ///< owned, only under ACI 318M-14
  CDujiSectEU* m_pSectEU = nullptr;  ///< owned, only under Eurocode 2
  CDujiLiang* m_pDujiLiang = nullptr;  ///< owned, kinds 8 and 9
  CDijiCap* m_pDijiCap = nullptr;  ///< owned
  CDujiResultArray m_aCombResult;  ///< by combination number
  CDujiResultArray m_aCaseResult;
  CDujiResultArray m_aFsbResult;
  /// Crack-check moments, kN·m/m: [max Mx, min Mx, max My, min My][dead+live, anti-floating].
  float m_fCrackM[4][2] = {};

  CIntArray m_aWallSpanCross;      ///< wall spans crossing the outline
  CIntArray m_aWallSpanIn;         ///< wall spans wholly inside the outline
  ColumnWallSetMap m_mapColWallSet;  ///< columns and spans acting together
  CIntArray m_aFsbEleX;            ///< waterproof-slab plates along the edges parallel to the footing's x axis
  CIntArray m_aFsbEleY;            ///< the same along its y axis
  std::vector<std::vector<CFeaPlate*>> m_vecStepFsbEle;  ///< waterproof-slab plates on each step (not owned)

  /// Groups the crossing and inner wall spans and the columns into m_mapColWallSet; two groups whose
  /// outlines overlap become one.
  void BuildColumnWallSets();
  /// Edge lists of the waterproof-slab plates of a rectangular footing outside the finite-element model.
  void SortFsbEdgePlates();
  /// Outline of every step: the footing outline, then the upper steps centred on the reference point.
  int GetStepOutlines(std::vector<gePolygon2d>& outlines) const;
  /// The waterproof-slab plates on each step, by centroid from the top step down; 0 without a definition.
  int AssignFsbPlatesToSteps(std::vector<std::vector<CFeaPlate*>>& steps) const;
  /// Lowers the moment factors of the plate nodes around its columns (finite-element footings only).
  void SetColumnMomentFactors(float factor);

  /// The footing's record of the result archive; the version matters when reading.
  void Serialize(CArchive& ar, int version);
  /// The model's definition at m_nDef (invalid-argument exception outside the array).
  CDujiDef* GetDefPtr() const;
  /// Base-step length times width, mm².
  double CalcuBaseArea() const;
  /// Total height of the definition, mm.
  double GetTotH() const;
  /// 1 for kinds 8 and 9; 0 for an empty definition slot.
  int IsBeamStyle() const;
  /// Places the footing at its node (relative to the node's column when it has one) and sets the
  /// base outline.
  void CalcuDujiPos();
  /// Outline of one step; the polygon is left as it was for a step outside the definition.
  void GetBoundPlyGon(int step, gePolygon2d& poly) const;
  /// Builds the beam object of kinds 8 and 9 with its axes.
  void CalcuDujiLiangPara();

  /// Bending steel above 4 % of the smallest section, by the model's code edition.
  int IsOverReinforcedX() const;
  int IsOverReinforcedY() const;
  int IsOverReinforcedTopX() const;
  int IsOverReinforcedTopY() const;
  int IsOverReinforcedX_EU() const;
  int IsOverReinforcedY_EU() const;
  int IsOverReinforcedTopX_EU() const;
  int IsOverReinforcedTopY_EU() const;
  int IsOverReinforcedX_US() const;
  int IsOverReinforcedY_US() const;
  int IsOverReinforcedTopX_US() const;
  int IsOverReinforcedTopY_US() const;
  /// 1 when any of the four tests holds.
  int IsOverReinforced() const;

  /// Set 0 load case, 1 combination; null outside the array or for an empty slot.
  CDujiResult* GetResult(int index, int set) const;
};
