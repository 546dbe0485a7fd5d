#pragma once
#include "geometry/gePolygon2d.h"
#include "model/CBaseEle.h"
#include "model/ModelArrays.h"

class CDaisDef;
class CDijiCap;

/// Pile cap; the outline is the base element's polygon (mm, m, kN).
class CDais : public CBaseEle {
 public:
  CDais();
  CDais(const CDais&) = delete;
  CDais& operator=(const CDais&) = delete;
  ~CDais() override;

  CDaisDef* m_pDef = nullptr;   ///< not owned
  int m_nDef = -1;              ///< index in the model's cap definitions
  int m_nZivNode = -1;          ///< node "nj"
  double m_dEx = 0.0;           ///< eccentricities, mm
  double m_dEy = 0.0;
  double m_dEx0 = 0.0;          ///< eccentricities and angle as read
  double m_dEy0 = 0.0;
  double m_dAng0 = 0.0;
  double m_dPileLen = 0.0;      ///< pile length, m
  int m_nKind = 0;              ///< kinds 3, 4 and 5: punching ratio taken as 50 by the pier sizing
  double m_dAng = 0.0;          ///< rad
  int m_nHeight1 = 0;           ///< mm
  int m_nHeight2 = 0;           ///< mm
  double m_dBotElevat = 0.0;    ///< m, absolute
  CIntArray m_aColumn;
  CIntArray m_aWall;
  int m_nZivPoly = -1;          ///< region polygon containing it, -1 outside
  int m_bFea = 0;
  int m_nPlace = 0;             ///< placement kind
  CIntArray m_aPlate;
  double m_dSelfWeight = 0.0;   ///< kN
  int m_nSoilGDef = -1;         ///< -1 own
  double m_dSoilG = 0.0;
  CDijiCap* m_pDijiCap = nullptr;  ///< owned
  CDaisResultArray m_aCombResult;  ///< by combination number
};

/// Pile-cap definition: outline kind, cap kind, up to two steps (mm).
class CDaisDef {
 public:
  CDaisDef() = default;
  virtual ~CDaisDef();

  /// Plan area of the first step (mm²) and concrete volume of both steps (mm³).
  double GetArea() const;
  double GetVolume() const;
  double CalcuVolumn() const { return GetVolume(); }

  int m_nId = -1;
  int ns = 0;              ///< 0 circular, else polygonal
  int means = 0;           ///< cap kind
  int nstep = 0;
  int npile = 0;
  int ecx = 0;
  int ecy = 0;
  int m_nHeight1 = 0;      ///< first step height
  int m_nHeight2 = 0;      ///< second step height
  gePolygon2d m_aStep[2];  ///< step outlines, counter-clockwise
  double m_dD = 0.0;       ///< circular cap: diameter
  double m_dD2 = 0.0;      ///< second diameter, 0 none
};

/// Result record of a pile cap; the creator sets its kind.
class CDaisResult {
 public:
  CDaisResult() = default;
  virtual ~CDaisResult();
  int m_nKind = -1;  ///< 1 basic, 2 standard, 3 quasi-permanent
};
