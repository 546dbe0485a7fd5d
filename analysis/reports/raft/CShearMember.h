#pragma once
// Shear face of one raft record, pile cap or isolated footing along a section line.
#include <memory>
#include <vector>

#include "classlib/CArray.h"
#include "geometry/geLine2d.h"
#include "geometry/gePolygon2d.h"

struct RunContext;

/// Body ids as for punching: 0-9999 raft record, 10000 + cap, 20000 + footing, -1 none.
class CShearMember {
 public:
  virtual ~CShearMember() = default;

  /// The face: the part of the section line inside the body's outline, running towards increasing x
  /// (increasing y when vertical); 0 when it was not found.
  int ClipSectionLine(const RunContext& run);
  /// Whether the face was found (a member without one has nothing to check).
  bool HasFace() const;
  /// Side A (face start, on along the outline to the face end) and side B; 0 when not split.
  int SplitOutline(const RunContext& run);
  /// Raft regions met along the face, in order of first meeting.
  int CollectSubBodies(const RunContext& run);
  /// 0 raft record, 1 pile cap, 2 isolated footing, -1 other.
  int GetBodyKind() const;
  /// Mean slab height along the face, mm.
  double GetSectionHeight(const RunContext& run) const;
  double GetHeightAtPoint(const RunContext& run, const gePoint2d& pt) const;
  double GetBodyHeight(const RunContext& run) const;
  /// Cover + 10 mm of the body kind.
  double GetSectionCover(const RunContext& run) const;
  double GetFt(const RunContext& run) const;
  double GetConcreteGrade(const RunContext& run) const;  ///< fck or fc' with its decimals; its whole part is the grade
  /// Design shear of the face under a combination (kN): the larger over the two sides of
  /// |N − (soil + pile reactions)|; load and reaction of that side (side B on a tie).
  double GetSectionShear(const RunContext& run, int comb, double& load, double& reaction) const;

  int m_nNo = -1;
  int m_nBodyId = -1;
  CArray<int, int> m_aSubBody;
  geLine2d m_section;
  geLine2d m_face;
  gePolygon2d m_sideA, m_sideB;
  double m_dShearSpan = -1.0;
};

/// Sample points of a line: n = L / 50 rounded, at the centres of n equal pieces; none below 25 mm.
std::vector<gePoint2d> ShearSamplePoints(const geLine2d& line);
/// One member per body the line crosses, in order of first meeting.
void CollectShearMembers(const RunContext& run, const geLine2d& line,
                         std::vector<std::unique_ptr<CShearMember>>& members);
/// Strength factor of a combination on the shear capacity: 1/0.85 for seismic combinations (GB 50010-2010
/// 11.1.6), 1.2 (1.12 above C59 of the raft) for civil-defence ones (GB 50038-2005 4.2.3), else 1.
double ShearCombFactor(const RunContext& run, int comb);
/// βhs of GB 50007-2011 8.2.9: (800/h0)^0.25 with h0 within 800 and 2000 mm.
double ShearBetaHs(double h0);
/// One-way shear resistance per metre of face without shear steel (EN 1992-1-1 6.2.2(1)), kN/m:
/// max(CRd,c·k·(100·ρl·fck)^(1/3), vmin)·d, CRd,c = 0.18/1.5, k = 1 + √(200/d) ≤ 2,
/// vmin = 0.035·k^1.5·√fck, ρl (a fraction) taken at most 0.02; d in mm, fck in MPa.
double ShearVRdc_EC2(double d, double fck, double rhoL);
