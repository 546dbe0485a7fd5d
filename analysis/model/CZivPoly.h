#pragma once
// Region polygon of the mesh `CZivPoly` (raft region, pile cap, footing) and its settlement records.
// Methods defined in higher layers (scripts/layer-check --halves):
//   CZivPoly: drawing/model/ZivPolyDraw.cpp
//   CZivPoly: shell/CurrentModelForms.cpp
//   CZivPoly: fea/ZivPolyPlates.cpp
//   CZivPoly: loads/RegionLoads.cpp
//   CZivPoly: stages/RegionSettle.cpp
//   CZivPoly: stages/RigidPressure.cpp
//   CZivPoly: stages/ZeroStress.cpp
//   CZivPoly: stages/ZivPolyMembers.cpp
// Functions defined in higher layers (scripts/layer-check --halves):
//   SumZivPolyPileValue: stages/ZivPolyMembers.cpp
#include <vector>

#include "geometry/gePoint2d.h"
#include "geometry/gePolygon2d.h"
#include "model/ModelArrays.h"

class CArchive;
class CBaseModel;
class CZiziRedave;
struct FeaModels;
struct RunContext;
struct CjCalc;

/// Settlement record of one sample point of a region (mm, MPa, m).
struct ZivPolySettleRecord {
  double psi = 1.0;     ///< empirical coefficient
  int flag = 1;         ///< 1 the parameter, −1 from the code table
  double dz = 1.0;      ///< sub-layer thickness, m
  int layers = 0;       ///< compressed sub-layers
  double es = 0.0;      ///< equivalent compression modulus
  double s = 0.0;       ///< settlement before the coefficient
  double settle = 0.0;  ///< coefficient × s
};

/// Region polygon of the mesh: a raft region, pile cap or isolated footing (mm, mm², m, kPa).
class CZivPoly {
 public:
  CZivPoly() = default;
  /// Copies nothing: a new region has the default values.
  CZivPoly(const CZivPoly&) : CZivPoly() {}
  CZivPoly& operator=(const CZivPoly&) = delete;
  virtual ~CZivPoly();
  virtual CZivPoly* clone() const;
  /// Result-archive record of the computed fields; fields newer than the version keep their values.
  virtual void Serialize(CArchive& ar, int version);

  /// -1 excluded or without owner; 1 raft region, 2 pile cap, 3 isolated footing.
  int GetRegionKind() const;
  CDais* GetDais() const;
  CDuji* GetDuji() const;
  /// Outline on layer "多边形" with number + 1 above its barycentre.
  void DrawOutline(CZiziRedave* drawer) const;
  /// Zero-stress percentage and worst combination below the outline; nothing for caps and footings.
  void DrawZeroStress(CZiziRedave* drawer) const;
  /// "fk" of the owner's bearing record, kPa; 0 for an excluded region.
  double GetBearingFk(const CBaseModel& model) const;

  // Over the piles the model maps to the region (0 without a pile list).
  int CountPiles(const CBaseModel& model) const;
  int CountStiffPiles(const CBaseModel& model) const;
  double SumPileBearing(const CBaseModel& model) const;
  double SumPileBearingNoAnchor(const CBaseModel& model) const;
  double SumPileHorzCapacity(const CBaseModel& model) const;

  /// Rafts of the model whose reference point lies in the outline: waterproof slabs, else main rafts (with
  /// more than 10 rafts, main rafts under 100 m² are left out).
  void GetRaftsInside(const CBaseModel& model, std::vector<CRaft*>& list, int waterproof) const;
  /// Area-weighted centre of the plates the model maps to it; false (point untouched) without a plate list.
  /// The forms without a model read the current model's maps.
  bool GetPlateCentroid(const CBaseModel& model, gePoint2d& point) const;
  bool GetPlateCentroid(gePoint2d& point) const;
  /// "F1"-weighted centre of the piles the model maps to it; false without a pile list.
  bool GetPileCentroid(const CBaseModel& model, gePoint2d& point) const;
  /// Section modulus about the axis perpendicular to (dx, dy) and the area (mm³, mm²); from the
  /// plates when the model has raft sub-regions.
  void CalcuSectionModulus(const CBaseModel& model, double dx, double dy, double& modulus, double& area) const;
  void CalcuSectionModulusByPlates(const CBaseModel& model, double a, double b, double& modulus, double& area) const;

  /// N (kN, downwards), Mx, My (kN·m about the centroid) of load case caseIndex of the run's model on the
  /// region: point and line loads of the upper structure and of the foundation, plate surface loads of
  /// the case's kind (the water cases without the plates over the run's waterproof slab). flag 1 is the
  /// analysis form; flag 0 the geometric form of a single case's resultant (a line load shared with other
  /// regions keeps its own length). Untouched when the case does not exist. Lists its line loads in
  /// "Load.txt" of the run's result folder (or in the RegionListings keeping them).
  void SumCaseLoads(const RunContext& run, int caseIndex, double& n, double& mx, double& my, int flag) const;
  /// Shears Qx, Qy (kN, plan axes) and torsion T (kN·m about the centroid) of a load case of the model on
  /// the region; untouched when the case does not exist.
  void SumCaseShears(const CBaseModel& model, int caseIndex, double& qx, double& qy, double& t) const;
  /// mode 0: SumCaseLoads of case index, flag 0; mode 1: the terms of combination index without
  /// buoyancy (111, 112). Then the point (mm) where the resultant acts. Other modes do nothing.
  void GetLoadResultant(const RunContext& run, int index, int mode, double& n, double& mx, double& my,
                        gePoint2d& point) const;

  /// N (kN) of the dead and live cases (101, 102, else 109, 110 when their coefficients add up to
  /// more than 0.1) under the run's quasi-permanent combination, which must exist.
  double GetQuasiLoad(const RunContext& run) const;
  /// Upward force (kN, ≥ 0) of the low-water buoyancy (111) in the run's quasi-permanent combination.
  double GetQuasiBuoyancy(const RunContext& run) const;
  /// The forms above of the current model and slab model, the session's result folder and the current
  /// quasi-permanent combination; nothing (0) without a current model.
  void SumCaseLoads(int caseIndex, double& n, double& mx, double& my, int flag) const;
  void GetLoadResultant(int index, int mode, double& n, double& mx, double& my, gePoint2d& point) const;
  double GetQuasiLoad() const;

  /// Rigid base of one load case: solves matrix·(a, b, c) = (m2, m1, n) (matrix row-major about the
  /// centroid, see CalcuRigidStiffMatrix) and stores the settlement w = a·dx + b·dy + c (m) times each
  /// spring's stiffness as the first value of the case's result record.
  /// Piles: reactions, kN; when their sum exceeds 1.1·n in magnitude every pile that is not an anchor
  /// rod takes n / their number. Nothing without such piles. The springs are the model's mapped to the region.
  void FitPilePlane(const CBaseModel& model, int caseIndex, double n, double m1, double m2, const double matrix[9]);
  /// Plates: soil pressures, kPa. Nothing without plates.
  void FitPlatePlane(const CBaseModel& model, int caseIndex, double n, double m1, double m2, const double matrix[9]);
  /// Piles and plates from one plane, without the 1.1 check.
  void FitPilePlatePlane(const CBaseModel& model, int caseIndex, double n, double m1, double m2,
                         const double matrix[9]);

  /// Worst standard combination (without high-water buoyancy) by the plate area under 0.5 kPa of soil
  /// pressure, and that area as a percentage of the plates' area; plates under 1 kN/m³ are left out. The
  /// plates and combinations are those of the models.
  void CalcuZeroStress(const FeaModels& models);
  /// Percentage of the models' plate area under 0.5 kPa in one combination; 0 without plates.
  double GetZeroStressPercent(const FeaModels& models, int comb) const;

  // Settlement inputs and spring stiffness of the region (m, kPa, kN, kN/m³, kN/m), on the run's models,
  // parameters, geology and quasi-permanent combination.
  /// Smaller side of the outline's bounding box, m.
  void CalcuBaseWidth();
  /// The parameter's delta-z, or with the switch on 0.3 / 0.6 / 0.8 / 1.0 m by the base width (GB 50007
  /// Table 5.3.7).
  void CalcuDeltaZ(const RunContext& run);
  /// Boreholes inside the outline, the centroid and the midpoints between it and each vertex, in m.
  void GetSettleSamplePoints(const RunContext& run, std::vector<gePoint2d>& list) const;
  /// Net pressure p0 and the piles' load ratio from the quasi-permanent dead and live loads; the soil and
  /// piles share the load by "nDIJITYPE", "nFHBL_TYPE" and "fFHBL". The quasi-permanent combination must
  /// exist (invalid-argument exception otherwise).
  void CalcuNetPressure(const RunContext& run);
  /// The same with the shares taken of the gross load and scaled by the net load.
  void CalcuNetPressureEx(const RunContext& run);
  /// From the pile and soil reactions of the quasi-permanent combination; nothing without it.
  void CalcuNetPressureByReaction(const RunContext& run);
  /// Both own subgrade-modulus values of the region's plates.
  void SetPlateSoilK(const CBaseModel& model, double k);
  /// Plates' modulus "fFHBL" / (1 − "fFHBL") × Σ own pile compression stiffness / area.
  void CalcuSoilKByShare(const RunContext& run);
  /// Anchor rods of the region: compression stiffness 0, tension stiffness 100 × "F2".
  void ResetAnchorPileK(const CBaseModel& model);
  /// Settlement at one sample point (m, m, level m) on the point of cj under its model's loads, with the
  /// empirical coefficient ("fCJXS", or GB 50007 Table 5.3.5 when it is 1.0).
  void CalcuSettlePoint(const RunContext& run, const CjCalc& cj, ZivPolySettleRecord& record, double x, double y,
                        double level);
  /// Settlement coefficient: the mean over the sample points under the region's p0 (1 without points).
  void CalcuPsiS(const RunContext& run);
  /// Plates' modulus (σ + p0) / s from the settlement at the outline's barycentre ("fSOILK" when s ≈ 0).
  void CalcuSoilKBySettle(const RunContext& run);
  /// CalcuPsiS and then CalcuSoilKBySettle, under one settlement model.
  void CalcuPsiSAndSoilKBySettle(const RunContext& run);
  /// Plates' modulus soil pressure / mean plate settlement (first plus second value), over at most about
  /// 500 plates of the region ("fSOILK" when the mean is ≈ 0).
  void CalcuSoilKByPlateSettle(const RunContext& run);
  /// Each pile's compression stiffness from its own settlement ("fPILEK" when it is ≈ 0); anchor rods as
  /// ResetAnchorPileK; tension stiffness 100 × "F2".
  void CalcuPileKBySettle(const RunContext& run);
  /// Weight of the soil above the region's plates, kN.
  double SumSoilOverburden(const RunContext& run) const;
  /// Settlement loads of the region's piles and plates under the quasi-permanent combination.
  void CalcuSettleLoads(const RunContext& run);

  gePolygon2d m_poly;
  gePoint2d m_ptCenter;
  int m_bExclude = 0;        ///< excluded region
  int m_bFsb = 0;            ///< polygon of the waterproof-slab model
  int m_nIndex = -1;
  int m_nOwner = -1;         ///< raft, 10000 + cap, 20000 + footing
  double m_dBaseElev = 0.0;  ///< m, from its plates' section
  double m_dArea = 0.0;
  double m_dP0 = 0.0;        ///< net pressure, kPa
  double m_dSoilPress = 0.0; ///< kPa
  double m_dPileRatio = 0.0;
  double m_dDeltaZ = 1.0;    ///< m
  double m_dBaseWidth = 0.0; ///< m
  double m_dPsiS = 1.0;      ///< settlement coefficient
  double m_dOverburden = 0.0;
  std::vector<double> m_aIter[6];
  int m_nWorstComb = -1;
  double m_dZeroPercent = 0.0;
};

/// Sum of "F2" over the region's piles with a tension stiffness above 100 (0 for a null region), of the
/// model's pile maps and definitions.
double SumZivPolyPileValue(const CBaseModel& model, const CZivPoly* poly);
