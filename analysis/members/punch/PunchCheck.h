#pragma once
// Body outlines and the check of one punching body under the model's code edition.
#include <vector>

#include "geometry/gePoint2d.h"

class CBaseModel;
class CFeaPlate;
class gePolygon2d;
struct FeaModels;
class CPunchMember;
struct PunchInput;

/// Builds the body outline of the body's kind into the input's workspace; 0 when none was formed (the
/// workspace stays as reset).
int BuildPunchOutline(const PunchInput& ctx, CPunchMember& body, double control);
/// Whether the body's bearing ids name existing members (raft, cap or footing).
bool HasPunchedSlab(const CBaseModel& model, const CPunchMember& body);
/// Outline, then the routine of the code edition; 0 when nothing was checked.
int RunPunchCheck(const PunchInput& ctx, CPunchMember& body, double control);

/// Area-weighted mean soil reaction of the plates under a combination times the area (mm²), kN; 0 for
/// an empty list or a reaction that is not positive.
double SumFeaPlateCombResult(const FeaModels& models, int comb, const std::vector<CFeaPlate*>& plates, double area);

/// Load of waterproof-slab plates under one of that model's combinations about a point: nodal loads of
/// their points and surface loads (over poly, each slab region's part at its own plates' mean); kN and kN·m.
void SumPlateLoadAboutPoint(const PunchInput& ctx, int comb, const gePoint2d& pt, const std::vector<CFeaPlate*>& plates,
                            const gePolygon2d& poly, double* N, double* Mx, double* My);

/// GB 50010-2010 6.5.1 stirrups of a failing footing or cap body into the workspace's fAsv.
void CalcuPunchRebar_GB(const PunchInput& ctx, CPunchMember& body);

/// Loads of one combination on the body just checked: global about the body centroid G (Fz, Mx, My and
/// the pile and soil reaction R under the cone) and local about the section centroid g in the section's
/// principal axes (punching force Fl, amplified 1.1 at an edge and 1.2 at a corner; Munb,x, Munb,y).
struct PunchLoadRow {
  int comb = -1;  ///< combination number (waterproof slab: index in that model's list)
  double Fz = 0.0, Mx = 0.0, My = 0.0, R = 0.0;  ///< kN, kN·m
  double Fl = 0.0, MunbX = 0.0, MunbY = 0.0;     ///< kN, kN·m
};
/// Rows of the basic combinations (waterproof slab: its qualifying basic combinations) for the
/// punching sheets, from the workspace the body's check filled.
/// The English sheet takes the reactions inside the cone base whatever the position and, on the waterproof
/// slab, only the combinations with buoyancy.
std::vector<PunchLoadRow> PunchSheetLoadRows(const PunchInput& ctx, const CPunchMember& body, bool english = false);
/// EC2 and ACI 318M-14: reactions inside the critical section, VEd2 = max(Fz − R, 0) without the position factor,
/// on the waterproof slab the combinations with buoyancy. kEc2 moves no moment V·e to the section centroid
/// for edge and corner bodies, as their check (β of the position, EN 1992-1-1 6.4.3(6)).
enum class PunchRowsFor { kChinese, kEnglish, kEc2Aci, kEc2 };
std::vector<PunchLoadRow> PunchSheetLoadRowsOf(const PunchInput& ctx, const CPunchMember& body, PunchRowsFor form);
/// Rows of a pile body (JGJ 94-2008 5.9.7) per basic combination: Np (R: the pile reaction, 0 in tension),
/// Fz (the columns, walls with an end and plate loads inside the cone base) and Nl (Fl: Np − Fz, not below 0,
/// 0 in tension).
std::vector<PunchLoadRow> PilePunchLoadRows(const PunchInput& ctx, const CPunchMember& body);
