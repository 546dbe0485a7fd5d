#pragma once
#include "geometry/gePoint2d.h"
#include "geometry/gePolygon2d.h"
#include "model/ModelArrays.h"

class CZivPoly;
class CNodeKi;
using CNodeKiArray = COwnArray<CNodeKi>;

/// Section definition of finite-element plates.
class CFeaPlateDef {
 public:
  CFeaPlateDef() = default;
  virtual ~CFeaPlateDef();

  int m_nId = -1;
  double m_dThick = 500.0;   ///< "TTB", mm
  double m_dBotElev = 0.0;   ///< "BGB", m
};

/// Finite-element plate (mm, m², kPa, kN/m³).
class CFeaPlate {
 public:
  CFeaPlate() = default;
  CFeaPlate(const CFeaPlate&) = delete;
  CFeaPlate& operator=(const CFeaPlate&) = delete;
  virtual ~CFeaPlate();

  /// Result of a load case (set 0) or a source combination (set 1); null when absent.
  CFeaPlateResult* GetResult(int number, int set) const;
  /// Region polygon of the plate (waterproof-slab model's when flagged); null outside the list.
  CZivPoly* GetPolyPtr() const;
  /// 1 when the plate belongs to a pile cap or isolated footing not analysed in the finite-element model.
  int IsInNonFeaBase() const;
  /// Loads the plan x, y of the plate's nodes, in node order, into the interpolation scratch.
  void LoadInterpNodes() const;
  void LoadNodeCoords() const { LoadInterpNodes(); }
  /// Area and centroid of the outline (fan of triangles); the centroid becomes the centre.
  void CalcuGemoPara();

  int m_nIndex = -1;
  gePoint2d m_pt;             ///< centre
  gePolygon2d m_poly;
  CIntArray m_aNode;          ///< three or four corner nodes
  double m_dArea = 0.0;       ///< mm²
  double m_dThick = 0.0;      ///< mm
  double m_dBotElev = 0.0;    ///< m
  double m_dSectElev = 0.0;   ///< m
  int m_bFsb = 0;
  int m_nRaft = -1;
  int m_nRegion = 99999;      ///< region polygon below 10000, 99999 none
  int m_nOwner = -1;          ///< raft, 10000 + cap, 20000 + footing
  int m_nInRegion = -1;       ///< "nIn_Poly"
  int m_nColumn = -1;         ///< column whose pier covers it
  double m_dPadd = 0.0;       ///< additional value "fPadd"
  int m_nEmbed = -1;          ///< sub-region, 10000 + cap or 20000 + footing inside the raft
  int m_nSlabGroup = -1;
  int m_nThickDef = -1;       ///< 1 to 10000 user definitions
  int m_bHjd = 0;
  int m_nSoilKDef = -1;
  int m_nFloatSoil = -2;      ///< -2 none, -1 own
  double m_dFloatK = 0.0;
  double m_dSoilK = 0.0;      ///< own subgrade modulus
  double m_dSoilKt = 0.0;     ///< own tension modulus
  double m_dCurK = 0.0;       ///< current iteration modulus
  int m_bNoSoil = 0;
  CFloatArray m_aIterSettle;
  CFloatArray m_aIterDisp;
  CFloatArray m_aIterK;
  CNodeKiArray m_aKiA;        ///< soil springs
  CNodeKiArray m_aKiB;        ///< soil springs of the post-cast-strip stage
  double m_dAngle = 0.0;
  double m_dSelfWeight = 0.0; ///< kPa
  double m_dSettlePress = 0.0;
  double m_dSettle[2] = {0.0, 0.0};
  double m_dDead = 0.0;
  double m_dLive = 0.0;
  double m_dSoilCover = 0.0;
  double m_dLowWater = 0.0;
  double m_dHighWater = 0.0;
  double m_dRfLoad = 0.0;
  int m_nRfGrade = 0;
  CFeaPlateResultArray m_aCaseResult;
  CFeaPlateResultArray m_aHjdResult;
  CFeaPlateResultArray m_aFsbResult;
  CFeaPlateResultArray m_aSrcResult;
  CFeaPlateResultArray m_aCombResult;  ///< by combination index
};

/// Area coordinates of (x, y) in the triangle of the three nodes last loaded; returns 3.
int GetTriInterpWeights(double x, double y, double w[3]);
/// Quadrilateral area coordinates of (x, y) for the four nodes last loaded, each clamped to 0..1; returns 4.
int GetQuadInterpWeights(double x, double y, double w[4]);
inline int CalcuTriWeights(double x, double y, double w[3]) { return GetTriInterpWeights(x, y, w); }
inline int CalcuQuadWeights(double x, double y, double w[4]) { return GetQuadInterpWeights(x, y, w); }
