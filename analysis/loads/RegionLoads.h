#pragma once
// Loads of the load cases tied to foundation regions, summed inside plan polygons and combined.
// Forces kN, moments kN·m, plan lengths mm (turned into m by 0.001 where loads are summed).
#include <functional>
#include <vector>

class CBaseModel;
class CFeaPlate;
class CFsbModel;
class gePolygon2d;
struct RunContext;

/// Selection bits of the polygon and model sums.
enum RegionLoadBits {
  kUpperLoads = 1,     ///< point and line loads of the upper structure (middle lists)
  kExtraLoads = 2,     ///< additional loads entered in the foundation model
  kPlateLoads = 4,     ///< plate surface loads of the case's kind
  kSelfWeight = 8,     ///< self weight (cases 101 and 109)
  kSoilWeight = 0x10,  ///< soil cover (cases 101 and 109)
};

/// Sets the region number of every still unassigned load of every case of the model (fsb its waterproof
/// slab, whose nodes' regions count too; null none).
void AssignPointLoadsToRegions(CBaseModel& m, const CFsbModel* fsb);
/// Moves the plan node loads at wall nodes without a column onto the walls' line loads.
void SpreadPmNodeLoadToWalls(CBaseModel& m);

/// N (downwards positive), Qx, Qy (plan axes) of a case of the model inside the polygon; outputs zeroed first.
void SumCaseLoadInPolygon(const CBaseModel& model, const gePolygon2d& poly, int caseIndex, double& n, double& qx,
                          double& qy, int bits, int scale);
/// The plates inside a polygon, found at the first sum that needs them and kept for the next sums
/// of the same polygon (while the plates stay as they are).
struct PolygonPlates {
  std::vector<const CFeaPlate*> plates;
  bool found = false;
};
/// As SumCaseLoadInPolygon, the plates inside the polygon taken from (or kept in) inside.
void SumCaseLoadInPolygon(const CBaseModel& model, const gePolygon2d& poly, int caseIndex, double& n, double& qx,
                          double& qy, int bits, int scale, PolygonPlates& inside);
/// Coefficient-weighted SumCaseLoadInPolygon over the combination's terms, added to the outputs.
void SumCombLoadInPolygon(const CBaseModel& m, const gePolygon2d& poly, int comb, double& n, double& qx, double& qy,
                          int bits);
/// N, Qx, Qy, Mx, My (plan axes) of a case over the whole model; outputs zeroed first.
void SumCaseLoadTotals(const CBaseModel& m, int caseIndex, double& n, double& qx, double& qy, double& mx, double& my,
                       int bits);

/// Self weight of the foundation-beam elements (their beam's weight per metre times their length), kN;
/// with a polygon only the elements whose reference point lies inside it.
double SumFeaBeamSelfWeight(const CBaseModel& m, const gePolygon2d* poly);

/// Turns forces into member axes at angle (rad) and moves the moments to the point (offsetX, offsetY) (m):
/// Qx' = Qx c + Qy s; Qy' = Qy c − Qx s; Mx' = Mx c + My s + (c oy − s ox) N; My' = My c − Mx s − (c ox + s oy) N.
void TransformCombLoad(double& qx, double& qy, const double force[5], double& mx, double& my, double offsetX,
                       double offsetY, double angle);

class CZivPoly;
/// High-water buoyancy Nw,k of the region's plates (of fsb for a waterproof-slab region), kN (0 for a null
/// region).
double SumZivPolyBuoyancy(const CBaseModel& m, const CFsbModel* fsb, const CZivPoly* poly);
/// Resisting dead weight Gk of the region of the model, kN: its plates' self weight, soil cover and dead
/// load, and the dead case's upper-structure loads standing in its outline (0 for a null region).
double SumZivPolyDeadLoad(const CBaseModel& m, const CZivPoly* poly);
/// Horizontal forces of the piles of every region of the model for every load case: the region's shears
/// (CZivPoly::SumCaseShears) shared by the piles' horizontal capacities.
void DistributeZivPolyShears(CBaseModel& m);

/// The "Load.txt" listings of region load sums (CZivPoly::SumCaseLoads) kept aside: sums run through Keep
/// list here instead of writing the file, and Write then writes each listing in the order kept, as the
/// sums in turn would have. Lets the sums run side by side, one RegionListings per task.
class RegionListings {
 public:
  struct Line {
    int gridLine;
    double n, mx, my;
  };
  /// Runs fn on this thread with its region sums' listings kept here.
  void Keep(const std::function<void()>& fn);
  /// Writes the kept listings, each afresh, in their order, into the run's result folder.
  void Write(const RunContext& run) const;

 private:
  std::vector<std::vector<Line>> m_listings;
  friend class CZivPoly;
};
