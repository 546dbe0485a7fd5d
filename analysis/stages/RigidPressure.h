#pragma once
// Rigid base-pressure plane of the region polygons: pile reactions and plate soil pressures per load case.
class CBaseModel;
class CCalPara;
class CZivPoly;
struct RunContext;

/// Springs of one region about its centroid, built once for all its load cases.
struct ZivPolyRigidBase {
  /// 0 plates only (no pile), 1 piles carry all, 2 fixed share between plates and piles, 3 one common plane.
  int mode = 0;
  double share = 0.2;  ///< soil share of mode 2
  double pile[9] = {};
  double plate[9] = {};
  double both[9] = {};
};

/// Chooses how the model's region shares its load from "nDIJITYPE", "nFHBL_TYPE", "fFHBL" and builds its
/// matrices from the model's piles and plates mapped to it.
void PrepareZivPolyRigidBase(const CBaseModel& model, const CZivPoly& poly, const CCalPara& para,
                             ZivPolyRigidBase& base);
/// Fits the plane(s) of one load case of the model's region with its region sums N (kN), Mx, My (kN·m,
/// about the centroid). The right-hand side is (My, −Mx, N): Σ forces = N, Σ force·dx = My, Σ force·dy = −Mx.
void FitZivPolyRigidCase(const CBaseModel& model, CZivPoly& poly, const ZivPolyRigidBase& base, int caseIndex, double n,
                         double mx, double my);
/// Plane fit of every region of the run's model that is not excluded, for every load case, with the
/// region's own load sums.
void CalcuZivPolyRigidPressure(const RunContext& run);
/// Zero-stress search of every region of the run's model that is not excluded.
void CalcuZivPolyZeroStress(const RunContext& run);
/// Settlement loads of every region that is not excluded; nothing without a quasi-permanent combination.
void CalcuZivPolySettleLoads(const RunContext& run);
