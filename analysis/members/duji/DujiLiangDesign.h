#pragma once
// Footing beams (kinds 8 and 9): a rigid beam on springs under its two columns, and the member-design
// library calls of its three sections I, M, J.

class CBaseModel;
class CDujiLiang;
struct CCombKindLists;
class CDujiLiangSect;

constexpr int kDujiLiangStations = 100;
constexpr double kDujiLiangSubgrade = 20000.0;  ///< kN/m³

/// Work record of one beam analysis (mm, kN, kN·m, kPa), reused for every beam of a design run.
struct DujiLiangCalc {
  int nCol1 = -1;  ///< column nearer point 1 of the axis
  int nCol2 = -1;
  double dX1 = 0, dXMid = 0, dX2 = 0;  ///< along the axis from its midpoint towards point 2
  double dM1 = 0, dMMid = 0, dM2 = 0;  ///< positive: bottom in tension
  double dV1 = 0, dVMid = 0, dV2 = 0;  ///< shear magnitudes designed at I, the middle and J
  double dXV1 = 0, dXVMid = 0, dXV2 = 0;  ///< where along the axis they act
  int nVFace1 = 0, nVFace2 = 0;  ///< the face the shear at I and J acts at: kDujiLiangOuterFace or kDujiLiangInnerFace
  double dFace1[2] = {}, dFace2[2] = {};  ///< the columns' faces along the axis (lower, upper)
  double aStation[kDujiLiangStations][4] = {};  ///< x, y, area, p
  double dStiff[9] = {};
};

/// Spring matrix of the stations (rows Σc·X², Σc·X·Y, Σc·X / … / Σc·X, Σc·Y, Σc), c = area·20000.
void CalcuBeamStiffMatrix(const double (*stations)[4], double stiff[9]);
/// Axial forces of the two columns' nodes under a combination.
void GetDujiLiangColumnLoad(const CBaseModel& model, int comb, const DujiLiangCalc& calc, double& n1, double& n2);
/// Station pressures and the six section forces of a combination; needs a built model.
void CalcuDujiLiangForce(const CBaseModel& model, int comb, DujiLiangCalc& calc);
/// The sections a beam's shear acts at: beside a column on the overhang's side, on the span's side, midway.
constexpr int kDujiLiangOuterFace = 1, kDujiLiangInnerFace = 2, kDujiLiangMidway = 3;
struct DujiLiangShearAt {
  int section = 0;  ///< 0: no model (the beam lacks its two columns or the combination is unknown)
  double at = 0;    ///< from point 1 of the beam's axis (mm)
};
/// Where the shear of section i (0 I, 1 middle, 2 J) of beam 1 or 2 acts under a combination, by the same
/// statics as the design.
DujiLiangShearAt DujiLiangShearSection(const CBaseModel& model, const CDujiLiang& beams, int beam, int i, int comb);
/// Materials the footing beams are designed with (the foundation-beam group, not the footing's): the
/// concrete as the edition's design takes it (grade under GB, fck or fc' otherwise), the main and stirrup
/// yield strengths (design values under GB, characteristic otherwise, N/mm²) and the cover (mm).
struct DujiLiangMaterial {
  double concrete = 0, fy = 0, fyv = 0;
  int cover = 0;
};
DujiLiangMaterial DujiLiangMaterialOf(const CBaseModel& model);
/// Resets the beam records and designs the beams of every beam-type footing for every basic combination.
void DesignAllDujiLiang(CBaseModel& model, const CCombKindLists& combs);

/// Area raised to a minimum ratio: as / max(rho, 0.0001) × max(rho, rhoMin).
double DujiLiangMinRatioArea_EC2(double as, double rho, double rhoMin);
/// Eurocode shear update of a section record from the library's results (utilisation r, stirrups
/// asv1 calculated and asv2 minimum); the divisions by r are kept off 0 with 0.0001.
void UpdateDujiLiangShear_EC2(CDujiLiangSect& s, int comb, double vd, double bd, double r, float asv1, float asv2);
