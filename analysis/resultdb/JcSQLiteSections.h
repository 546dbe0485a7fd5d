#pragma once
// Governing section values that the moment tables of the design-result database write.
#include <functional>
#include <string>

#include "geometry/gePoint2d.h"
#include "members/dais/CDais.h"
#include "model/RunContext.h"

class CBaseModel;
class CDuji;
class CDujiSect;
class CPunchMember;
struct PunchInput;
class CDujiLiang;
struct DujiShearRec;
class CDiliang;
class CDiliangSect;
class CLaliang;
class CPile;
class CRaft;
class CTiaoji;
class cjDispPoint;
class cjModel;

namespace jcdb {

/// Footing areas and ratios of the edition's section set: Asx, Asy, Asx_top, Asy_top, then the ratios;
/// false without a set.
bool FootingSectValues(int edition, const CDuji& d, float v[8]);

/// A governing value: its combination number, area (mm²) and ratio (fraction, not scaled).
struct Governing {
  int comb = 0;
  double area = -1.0;
  double ratio = -1.0;
};

/// Running largest area over a member's sections. The first section starts the value when its area is
/// above -1 (else -1, combination 0, ratio -1); a later section replaces it only when strictly greater,
/// so ties keep the earlier section. Built from a start value, every section is compared with it.
class GoverningScan {
 public:
  GoverningScan() = default;
  explicit GoverningScan(const Governing& start) : m_value(start), m_started(true) {}
  void Visit(double area, int comb, double ratio);
  const Governing& Value() const { return m_value; }

 private:
  Governing m_value;
  bool m_started = false;
};

/// Beams of a beam-type footing: [beam][0 top, 1 bottom, 2 stirrups]; a missing second beam keeps
/// combination 0, area -1 and ratio -1.
struct FootingBeamMoment {
  Governing beam[2][3];
};
FootingBeamMoment GoverningFootingBeams(const CDujiLiang& beams, double stirrupSpacing);
/// Stirrup spacing of footing beams: the model's parameter, 200 mm when it is not positive or not there.
double FootingBeamStirrupSpacing(const CBaseModel& model);

/// Two-pile cap section: area max(As, ρmin·h·b) and ratio max(As/(b·h), ρmin) in percent (single
/// precision), h the sum of the two height parts.
struct TwoPileArea {
  float area = 0.0f;
  float ratio = 0.0f;
};
TwoPileArea TwoPileSectionArea(const CDaisSect::SecTwoPile& s);
/// The cap's records of the edition the run used (0-2): the Chinese set itself, else `scratch` filled from the
/// EC2 or ACI set (effective depth d as h0, VEd as the punching and shear forces, the column-side records
/// of the top step naming the cap's columns and walls, the others the step marker); null without a set.
const CDaisSect* CapSectOfRun(int edition, const CDais& cap, CDaisSect& scratch);
/// Pile-face shear records (EC2) that CapSectOfRun appends to the first corner-pile list.
int CapPileFacesOfRun(int edition, const CDais& cap);
/// The footing's punching, one-way shear and local-compression records of the edition the run used, in
/// the Chinese layout (entries without a combination dropped, -1 when none is left; A0 = B·d under EC2);
/// only those lists of `scratch` are filled. Null without a set.
const CDujiSect* FootingSectOfRun(int edition, const CDuji& footing, CDujiSect& scratch);

/// Bar layout kind 0-2 of a cap's section set; the section sets hold no layout field, so kind 0.
int CapBarLayoutKind(const CDaisSectBase* s);

/// Bar-arrangement style 0-6 of a cap from its layout class (1 ordinary, 2 equilateral and 3 isosceles
/// three-pile, 4 two-pile beam) and its section set: 1 (2 with top bars above 1e-6 in x or y), 5, 6, and
/// 3 (4 when the top area in x is negative); other classes 0.
int CapBarStyle(int layoutClass, const CDaisSectBase* s);

/// Required top area of a foundation-beam section: with a top moment above -0.1001 the larger of the
/// additional and required areas, else also the area at the minimum ratio; the bottom likewise with a
/// bottom moment below 0.1001.
double BeamTopArea(const CDiliangSect& s);
double BeamBottomArea(const CDiliangSect& s);

/// Foundation beam over its nine sections.
struct FoundationBeamMoment {
  Governing top, stirrup;
  Governing bottomThirds[3];
  Governing flange{0, 0.0, 0.0};
  Governing group{0, 0.0, 0.0};
  int notes = 0;
};
FoundationBeamMoment GoverningFoundationBeam(const CBaseModel& model, const CDiliang& beam);

/// Tie beam over its nine sections.
struct TieBeamMoment {
  Governing top, bottom, stirrup;
};
TieBeamMoment GoverningTieBeam(const CBaseModel& model, const CLaliang& beam);

/// Base lengths, column-and-wall widths, effective depth (mm), kind and the clear distances from the
/// column-and-wall extents to the base edge on the sides x+, x-, y+, y-.
struct DujiShearGeometry {
  double bx = 0, by = 0, bcx = 0, bcy = 0, h0 = 0;
  double dist[4] = {};
  int kind = 0;
};
DujiShearGeometry DujiShearGeometryOf(const CBaseModel& model, const CDuji& footing);

/// Row of the footing shear table without its number and h0.
/// Notes of tblDuji_Punch, tblDuji_Shear and tblDuji_Compress for a footing that overturns (e > b/2) under every
/// basic combination: nothing was checked, Comb -1, RS 50 and the verdicts empty.
inline constexpr int kDujiNotCheckedOverturns = 5;
struct DujiShearRow {
  std::wstring xResult, yResult, sResult;
  int iSec = 0, step = 0, comb = 0, notes = 0;
  std::wstring direct = L"NULL";
  double vs = 0, betaHs = 0, a0 = 0, ft = 0, ratio = 50.0;
  std::wstring rsResult = L"TRUE";
};
/// Not required (1, no verdict text), square footing (0), no records (2), else the smallest ratio from 51: 3
/// satisfied, 4 not; a governing section without shear across it (force 0, ratio 50) is not required too.
/// The rules for not required and square footings are those of GB 50007 8.2.9 and hold for edition 0 only;
/// βhs is the GB factor, under EC2 the size factor k of EN 1992-1-1 6.2.2(1), under ACI 1.
DujiShearRow DujiShearRowOf(const DujiShearGeometry& g, const DujiShearRec* recs, int count, int squareCut, double ft,
                            int edition = 0);

/// Row of the cap shear table without its number.
struct DaisShearRow {
  int comb = 0;
  double vs = 0, ratio = 50.0;
  std::wstring sResult;
  int notes = 7;
};
/// 0 analysed in the model as one body, 2 no records, 1 only zero-width records (skipped), else the smallest
/// ratio from 51: 6 not satisfied, 7 satisfied.
DaisShearRow DaisShearRowOf(const CDaisSect::SecQ* recs, int count, bool feaSingleBody);

/// Row of the two-pile cap shear table without its number.
struct TwoPileShearRow {
  int combV = 0;
  double v = 0, vmax = 0, spacing = 0, asv = -1.0, rsv = 0, ash = -1.0, rsh = 0;
  int notes = 0;
};
/// False unless the cap has one or two two-pile records; the governing record has the largest required
/// stirrup area (+0.001) from -1.
bool TwoPileShearRowOf(const CDaisSect::SecTwoPile* recs, int count, double spacing, TwoPileShearRow& row);

/// Governing critical section of a punching member checked at write time.
struct SpotRecord {
  int comb = -1;
  double force = 0.0;
  double ratio = 50.0;
};
/// Resets the input's punching workspace, runs the member's check on it (mode -1 the punching perimeter, 0
/// the EC2 face shear) and takes its smallest-ratio record; false when no record lies below 50.
bool SpotPunch(const PunchInput& in, CPunchMember& member, SpotRecord& out, double mode = -1.0);
using SpotPunchFn = std::function<bool(CPunchMember&, SpotRecord&)>;

/// Notes of the compression tables: 0 below 0.995, 1 below 1.6 - 0.005 (indirect bars), else 2.
int CompressNotes(double ratio);

/// Row of the cap punching table without its number; not-checked sides hold 0, 0, 50, "TRUE".
struct DaisPunchRow {
  int colPunchType = 0, columnComb = 0, columnNotes = 0;
  double columnForce = 0.0, columnRatio = 50.0;
  std::wstring columnText = L"TRUE";
  int pileComb = 0, pileNotes = 0;
  double pileForce = 0.0, pileRatio = 50.0;
  std::wstring pileText = L"TRUE";
};
/// Column side from the cap's records or, for caps without them, from the punching members naming the
/// cap; pile side from the three corner-pile lists or the cap's pile members. With no punching member in
/// the model and empty corner-pile lists, a column side read from the records is kept. The last pileFaces
/// entries of the first list are pile-face shears: without other pile records the pile members are
/// still checked and the smallest ratio of both governs.
DaisPunchRow DaisPunchRowOf(const CBaseModel& model, const CDaisSect* sect, int pileCount, bool fea, bool sloped,
                            int capNumber, const SpotPunchFn& spot, int pileFaces = 0);

/// Balance of one load case: R - F and its percentage of F (at least 1 kN).
struct BalanceRow {
  double f = 0, r = 0, dif = 0, ratio = 0;
};
BalanceRow BalanceRowOf(double load, double reaction);

/// Centroid check of a raft: eccentricity (m), modulus (m³), area (m²) and A·e / (0.1 W).
struct CenterRow {
  double fz = 0, mx = 0, my = 0, e = 0, w = 0, a = 0, ratio = 0;
};
CenterRow CenterRowOf(double fz, double mx, double my, const gePoint2d& load, const gePoint2d& centroid, double modulus,
                      double area);

/// Anti-floating check under the edition's own form (codes/AntiFloatCheck.h): the resisting over the
/// destabilising action, -1 when that is 1 kN or less, and the least ratio that passes.
struct KangfuRow {
  double ratio = -1.0;
  double factor = 1.05;
  bool ok = true;
};
KangfuRow KangfuRowOf(int edition, double gk, double nwk, double pfk, bool withPiles);
/// Whether a region is checked: 1000 m² or more, five regions or fewer, waterproof-slab regions, or 100 m²
/// or more for a region that is no cap or footing.
bool KangfuRegionTaken(double area, int kind, bool fsb, std::size_t total);

/// Recompression settlement s'c of a raft centre from its settlement sc, the load p and the overburden pc
/// (kPa), the critical reloading ratio R'0 and the recompression ratios r'0 and r'R (GB 50007-2011 5.3.11);
/// 0 when pc is below 1e-6.
double RecompressSettle(double sc, double p, double pc, double ratio0, double r0, double rR);

/// One layer-wise settlement of a member under the quasi-permanent combination: ∑(F+G) (kN), base area
/// (m²), overburden Pc and additional pressure P0 (kPa), ψ, ψe, E' (MPa), Zn (m), ∑s and s (mm); p the mean
/// base pressure of a foundation beam (kPa).
struct SettleRow {
  double totalFG = 0, area = 0, pc = 0, p0 = 0, psi = 0, psiE = 0, es = 0, zn = 0, sumS = 0, s = 0, p = 0;
};
/// The rows of a footing, a cap (with the JGJ 94 Appendix E tables around its run), a strip footing and a
/// foundation beam of the run through the settlement model cj and its thread's point (the footing's);
/// quasi the combination number (0 or more).
SettleRow DujiSettleRowOf(const RunContext& run, cjModel* cj, cjDispPoint* point, CDuji& d, int quasi);
SettleRow DaisSettleRowOf(const RunContext& run, cjModel* cj, cjDispPoint* point, CDais& d, int quasi);
SettleRow TiaojiSettleRowOf(const RunContext& run, cjModel* cj, cjDispPoint* point, CTiaoji& t, int quasi);
SettleRow DiliangSettleRowOf(const RunContext& run, cjModel* cj, cjDispPoint* point, CDiliang& b, int quasi);

/// A pile's elastic compression (JGJ 94-2008 5.5.14) and settlement: ξe, the quasi-permanent reaction R
/// (0 unless the Mindlin loads add it), Qj, Lj (m), Ec (MPa), Aps (m²), se (mm), then without soil nothing
/// more, else ψ, α, E', Zn, ∑s and s, under the loads and piles of the settlement model settle (null:
/// none); under the two Shanghai bearing methods (dgj) ξe and se are 0 and s leaves out the compression.
struct PileSettleRow {
  bool dgj = false;
  double xiE = 0, r = 0, qj = 0, lj = 0, ec = 0, aps = 0, se = 0, psi = 0, alpha = 0, es = 0, zn = 0, sumS = 0, s = 0;
};
PileSettleRow PileSettleRowOf(const RunContext& run, CPile& p, bool soil, const cjModel* settle);

/// Rebound settlement sc of a raft's centre and its recompression s'c (GB 50007-2011 5.3.10, 5.3.11), mm.
void RaftReboundOf(const RunContext& run, const CRaft& r, int quasi, double& sc, double& scp);

}  // namespace jcdb
