// One-way shear of the raft, pile caps and isolated footings along a dragged section line: the shear
// members of the line and the sheet "QEL-F筏板受剪验算.out" (GB 50007-2011 8.4.10, EN 1992-1-1 6.2.2(1),
// ACI 318M-14 22.5.5.1).
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "codes/Ec2AciFormulas.h"
#include "codes/MaterialStrength.h"
#include "memberdesign/SeismicResistanceFactors.h"
#include "framework/CommandFunc.h"
#include "framework/DraftingAids.h"
#include "geometry/gePolygon2d.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/RunContext.h"
#include "loads/LoadSums.h"
#include "model/PlanQueries.h"
#include "loads/RegionLoads.h"
#include "model/ReportTime.h"
#include "reports/LoadCombAppendix.h"
#include "reports/ReportFile.h"
#include "common/ReportText.h"
#include "reports/raft/CRaftTxt.h"
#include "reports/raft/CShearMember.h"
#include "reports/raft/RaftSheetRows.h"
#include "drawing/EntityPick.h"

namespace {

// Checks one-way shear along a line the user drags and writes the result as a report and as a
// ratio in the drawing. RaftShearCheck gets the line, opens the file and calls back for banner,
// notes and members. CollectShearMembers samples the line and builds one CShearMember per raft,
// cap or footing met, clipping the line to its outline, splitting the outline and gathering
// thicker regions, in that order. WriteShearMemberSheet then compares shear and resistance for the
// basic combinations and keeps the worst. One integer names a body: rafts from 0, caps from 10000,
// footings from 20000.
constexpr int kShearRaftSlot = 4, kShearCapSlot = 1, kShearFootingSlot = 0;

// Rafts own the ids 0 to 9999, and the id is the array index itself. An id outside that range or
// beyond the array gives null, so callers can try the three kinds one after another.
const CRaft* ShearRaft(const CBaseModel& model, int id) {
  const CBaseModel* m = &model;
  return m != nullptr && id >= 0 && id <= 9999 && id < m->m_aRaft.GetSize() ? m->m_aRaft[id] : nullptr;
}
// Caps are shifted by 10000: id 10003 is the cap at index 3.
const CDais* ShearDais(const CBaseModel& model, int id) {
  const CBaseModel* m = &model;
  return m != nullptr && id >= 10000 && id < 20000 && id - 10000 < m->m_aDais.GetSize() ? m->m_aDais[id - 10000]
                                                                                         : nullptr;
}
// Footings are shifted by 20000, so id 20000 is the first of them.
const CDuji* ShearDuji(const CBaseModel& model, int id) {
  const CBaseModel* m = &model;
  return m != nullptr && id >= 20000 && id < 30000 && id - 20000 < m->m_aDuji.GetSize() ? m->m_aDuji[id - 20000]
                                                                                         : nullptr;
}

// Outline and own height of a body id; null outline for no body.
const gePolygon2d* ShearBodyOutline(const CBaseModel& model, int id, double* height) {
  // The id ranges do not overlap, so at most one of the three lookups answers. The height is
  // written only when a body is found; callers preset it to 0 for the null case. A cap's height is
  // the sum of its two steps.
  if (const CRaft* r = ShearRaft(model, id)) return *height = r->GetTotalThick(model), &r->m_poly;
  if (const CDais* d = ShearDais(model, id)) return *height = d->m_nHeight1 + d->m_nHeight2, &d->m_poly;
  if (const CDuji* d = ShearDuji(model, id)) return *height = d->GetTotH(model), &d->m_poly;
  return nullptr;
}

// The thickest raft (not a region), cap or footing holding the point; -1 none.
int ShearMainBodyAt(const CBaseModel& model, const gePoint2d& pt) {
  const CBaseModel* m = &model;
  int best = -1;
  double bestH = -1.0;
  const auto consider = [&](int id) {
    double h = 0.0;
    const gePolygon2d* poly = ShearBodyOutline(model, id, &h);
    // A candidate needs a real polygon of three or more vertices around the point. The strict
    // comparison lets the earlier one win a tie: a raft and a cap of 600 at one point give the
    // raft, but a cap of 1200 gives the cap.
    if (poly != nullptr && poly->GetCount() >= 3 && poly->PtIn(pt, xTol::kTolApprox) && h > bestH) best = id, bestH = h;
  };
  // A non-negative nMainRaftId marks a region lying in another raft. Regions are left out here,
  // since they change the thickness of a member and are not members themselves; ShearSubBodyAt
  // looks for them.
  for (INT_PTR i = 0; i < m->m_aRaft.GetSize(); ++i)
    if (m->m_aRaft[i] != nullptr && m->m_aRaft[i]->nMainRaftId < 0) consider(static_cast<int>(i));
  for (INT_PTR i = 0; i < m->m_aDais.GetSize(); ++i) consider(10000 + static_cast<int>(i));
  for (INT_PTR i = 0; i < m->m_aDuji.GetSize(); ++i) consider(20000 + static_cast<int>(i));
  return best;
}

// A raft region (sub-region of a raft) holding the point; -1 none.
int ShearSubBodyAt(const CBaseModel& model, const gePoint2d& pt) {
  const CBaseModel* m = &model;
  // Returns the first region in array order that holds the point, without comparing thicknesses.
  for (INT_PTR i = 0; i < m->m_aRaft.GetSize(); ++i) {
    const CRaft* r = m->m_aRaft[i];
    if (r != nullptr && r->nMainRaftId >= 0 && r->m_poly.GetCount() >= 3 && r->m_poly.PtIn(pt, xTol::kTolApprox))
      return static_cast<int>(i);
  }
  return -1;
}

// Keeps the order of the first find, so bodies are numbered in the order in which the section line
// meets them.
void AddOnce(CArray<int, int>& list, int v) {
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    if (list[i] == v) return;
  list.Add(v);
}

}  // namespace

std::vector<gePoint2d> ShearSamplePoints(const geLine2d& line) {
  // The line is cut into pieces of about 50 and sampled in the middle of each, which keeps the
  // points off the ends. A length of 1030 gives 20.6, hence 21 pieces. Below a length of 25 the
  // count is 0 and the list is empty, which callers have to expect.
  const double q = line.Length() / 50.0;
  const int n = std::fabs(q - std::round(q)) <= 1e-6 ? static_cast<int>(std::round(q)) : static_cast<int>(q + 0.5);
  std::vector<gePoint2d> pts;
  for (int i = 0; i < n; ++i) pts.push_back(line.PointAt((i + 0.5) / n));
  return pts;
}

double ShearBetaHs(double h0) {
  // The factor lowers the resistance of deep sections and is held constant outside 800 to 2000:
  // 1.0 for 750, (800/1200)^0.25 = 0.904 for 1200, and 0.795 from 2000 upwards.
  if (h0 < 800.0) return 1.0;
  if (h0 > 2000.0) return std::pow(800.0 / 2000.0, 0.25);
  return std::pow(800.0 / h0, 0.25);
}

double ShearVRdc_EC2(double d, double fck, double rhoL) {
  // Both results are stresses in MPa; times d in mm they give N/mm, which equals kN/m. By the
  // legend's formulas d = 500, fck = 30 and no steel give v = 0 and vmin = 0.400, so about 200
  // kN/m. A negative d, from a cover larger than the height, gives 0.
  double v = 0.0, vmin = 0.0;
  CalcuVRdc_EC2(d, 2.0 * d, fck, std::min(rhoL, 0.02), &v, &vmin);  // av = 2d: no enhancement
  return std::max(v, vmin) * std::max(d, 0.0);
}

// Adds one member for each distinct body found at the sample points. A body whose clipping fails
// stays in the list without a face, and the sheet writer passes over it.
void CollectShearMembers(const RunContext& run, const geLine2d& line,
                         std::vector<std::unique_ptr<CShearMember>>& members) {
  CArray<int, int> ids;
  for (const gePoint2d& p : ShearSamplePoints(line)) {
    const int id = ShearMainBodyAt(run.model, p);
    if (id != -1) AddOnce(ids, id);
  }
  for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
    auto m = std::make_unique<CShearMember>();
    m->m_nNo = static_cast<int>(i);
    m->m_nBodyId = ids[i];
    m->m_section = line;
    // The order matters: SplitOutline and CollectSubBodies both read m_face, which ClipSectionLine
    // sets.
    m->ClipSectionLine(run);
    m->SplitOutline(run);
    m->CollectSubBodies(run);
    members.push_back(std::move(m));
  }
}

// Finds the stretch of the line that crosses this body and stores it as m_face. A return of 0
// leaves m_face as it was, and HasFace reports the difference later.
int CShearMember::ClipSectionLine(const RunContext& run) {
  double h = 0.0;
  const gePolygon2d* poly = ShearBodyOutline(run.model, m_nBodyId, &h);
  if (poly == nullptr) return 0;
  gePoint2dArray hits;
  // The crossings of the whole line: a section line (or a core-tube section edge) that ends inside the body
  // has its face from one side of the outline to the other.
  poly->IntersectWithLine(m_section, hits, nullptr, 0);
  // A line that touches the outline at fewer than two points does not cross the body and cannot
  // form a face.
  if (hits.GetSize() < 2) return 0;
  geLine2d face(hits[0], hits[1]);
  if (hits.GetSize() > 2) {
    // The crossings nearest to the midpoint of the line, one on either side.
    const gePoint2d mid = m_section.MidPoint();
    // With more than two crossings the points are compared by their position along the line,
    // measured from its midpoint. Crossings at -4000, -1000, 2000 and 4000 give the face from
    // -1000 to 2000, so a concave outline yields the stretch around the middle of the line.
    const double a = m_section.Direction1(), c = std::cos(a), s = std::sin(a);
    const double m0 = mid.x * c + mid.y * s;
    int behind = -1, ahead = -1;
    double db = DBL_MAX, da = DBL_MAX;
    for (INT_PTR i = 0; i < hits.GetSize(); ++i) {
      const double d = hits[i].x * c + hits[i].y * s - m0;
      if (d < 0.0 && -d < db) db = -d, behind = static_cast<int>(i);
      if (d > 0.0 && d < da) da = d, ahead = static_cast<int>(i);
    }
    // If all crossings lie on one side of the midpoint there is no stretch around it, and the
    // member stays without a face.
    if (behind < 0 || ahead < 0) return 0;
    face.Set(hits[behind], hits[ahead]);
  }
  // The face is turned into the positive direction whichever way the user dragged. The ratio drawn
  // later takes its angle from this line.
  m_face = IsLinePositive(face, xTol::kTolDefault.A()) ? face : geLine2d(face.Point2(), face.Point1());
  return 1;
}

// Cuts the outline along the face into two closed polygons, over which GetSectionShear sums loads
// and reactions. Needs m_face and works only when both its ends can be placed on an edge.
int CShearMember::SplitOutline(const RunContext& run) {
  double h = 0.0;
  const gePolygon2d* poly = ShearBodyOutline(run.model, m_nBodyId, &h);
  if (poly == nullptr || poly->GetCount() < 3) return 0;
  const int n = poly->GetCount();
  // Edge holding a point: its parameter within -1e-6 .. 1.000001 and the point on the segment.
  const auto edgeOf = [&](const gePoint2d& p) {
    for (int i = 0; i < n; ++i) {
      const gePoint2d& a = (*poly)[i];
      const gePoint2d& b = (*poly)[(i + 1) % n];
      const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
      // Two equal neighbouring vertices form an edge of no length, which would bring a division by
      // zero in the next steps.
      if (len2 <= 0.0) continue;
      const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2;
      // Distance of the point from the edge's line, the cross product over the edge length. Up to
      // 1.0 is accepted because the crossing is a calculated point and seldom lies exactly on the
      // edge. At a shared vertex the lower edge index wins.
      const double off = std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / std::sqrt(len2);
      if (t >= -1e-6 && t <= 1.000001 && off <= 1.0) return i;
    }
    return -1;
  };
  const int e1 = edgeOf(m_face.Point1()), e2 = edgeOf(m_face.Point2());
  if (e1 < 0 || e2 < 0) return 0;
  m_sideA = gePolygon2d();
  m_sideB = gePolygon2d();
  m_sideA.Add(m_face.Point1());
  // Walks from the vertex after the first cut to the one that begins the second cut edge. For a
  // rectangle cut on edges 0 and 2, side A is P1, vertex 1, vertex 2, P2. The counter k ends the
  // walk after one full turn at the latest.
  for (int i = (e1 + 1) % n, k = 0; k < n && i != (e2 + 1) % n; i = (i + 1) % n, ++k) m_sideA.Add((*poly)[i]);
  m_sideA.Add(m_face.Point2());
  m_sideB.Add(m_face.Point2());
  // The rest of the outline in the same sense of rotation: in that example P2, vertex 3, vertex 0,
  // P1. Together the two sides use each vertex once.
  for (int i = (e2 + 1) % n, k = 0; k < n && i != (e1 + 1) % n; i = (i + 1) % n, ++k) m_sideB.Add((*poly)[i]);
  m_sideB.Add(m_face.Point1());
  return 1;
}

int CShearMember::CollectSubBodies(const RunContext& run) {
  // Samples the clipped face, not the dragged line, so regions lying beyond this body's face do
  // not enter its height.
  for (const gePoint2d& p : ShearSamplePoints(m_face)) {
    const int id = ShearSubBodyAt(run.model, p);
    if (id != -1) AddOnce(m_aSubBody, id);
  }
  return 1;
}

int CShearMember::GetBodyKind() const {
  // The ranges must match those of the three lookups above, as cover, strength and label are all
  // chosen by this kind.
  if (m_nBodyId >= 0 && m_nBodyId <= 9999) return 0;
  if (m_nBodyId >= 10000 && m_nBodyId <= 19999) return 1;
  if (m_nBodyId >= 20000 && m_nBodyId <= 29999) return 2;
  return -1;
}

double CShearMember::GetBodyHeight(const RunContext& run) const {
  double h = 0.0;
  return ShearBodyOutline(run.model, m_nBodyId, &h) != nullptr && h > 0.0 ? h : 0.0;
}

// The greatest height among the body and its collected regions that hold the point. With a region
// of 1500 in a raft of 800 the point counts 1500; a region thinner than its raft does not lower
// the value. A point in none of them gives 0.
double CShearMember::GetHeightAtPoint(const RunContext& run, const gePoint2d& pt) const {
  double a = std::numeric_limits<double>::lowest();
  const auto raise = [&](int id) {
    double h = 0.0;
    const gePolygon2d* poly = ShearBodyOutline(run.model, id, &h);
    if (poly != nullptr && poly->GetCount() >= 3 && poly->PtIn(pt, xTol::kTolApprox)) a = std::max(a, h);
  };
  for (INT_PTR i = 0; i < m_aSubBody.GetSize(); ++i) raise(m_aSubBody[i]);
  raise(m_nBodyId);
  return a > 0.0 ? a : 0.0;
}

double CShearMember::GetSectionHeight(const RunContext& run) const {
  // Without regions the thickness is the body's own, and the sampling can be spared.
  if (m_aSubBody.GetSize() == 0) return GetBodyHeight(run);
  const std::vector<gePoint2d> pts = ShearSamplePoints(m_face);
  if (pts.empty()) return GetBodyHeight(run);
  // The mean over the face stands for the section's height. If 10 of 40 points lie in a region of
  // 1500 and the others in a raft of 800, the result is (15000 + 24000) / 40 = 975.
  double sum = 0.0;
  for (const gePoint2d& p : pts) sum += GetHeightAtPoint(run, p);
  return sum / static_cast<double>(pts.size());
}

// Distance taken off the section height to get h0: the cover set for this kind of body plus 10. An
// unknown kind gives 0.
double CShearMember::GetSectionCover(const RunContext& run) const {
  const CCalPara& p = run.para;
  switch (GetBodyKind()) {
    case 0: return p.nBHC[kShearRaftSlot] + 10.0;
    case 1: return p.nBHC[kShearCapSlot] + 10.0;
    case 2: return p.nBHC[kShearFootingSlot] + 10.0;
    default: return 0.0;
  }
}

double CShearMember::GetConcreteGrade(const RunContext& run) const {
  const CCalPara& p = run.para;
  switch (GetBodyKind()) {
    case 0: return p.ConcreteStrength(kShearRaftSlot);
    case 1: return p.ConcreteStrength(kShearCapSlot);
    case 2: return p.ConcreteStrength(kShearFootingSlot);
    default: return 0.0;
  }
}

double CShearMember::GetFt(const RunContext& run) const {
  // The strength is looked up by whole grade, so the fraction of the grade is cut off. An id
  // outside the three ranges gives 0 without a lookup.
  return GetBodyKind() < 0 ? 0.0 : GetConcreteFt(static_cast<int>(GetConcreteGrade(run)));
}

// Shear of one combination as the difference between the load on one side of the face and the pile
// and soil reactions below it. It is a total for the whole face, not a value per metre.
double CShearMember::GetSectionShear(const RunContext& run, int comb, double& load, double& reaction) const {
  double best = -1.0;
  load = reaction = 0.0;
  for (const gePolygon2d* side : {&m_sideA, &m_sideB}) {
    double v = 0.0, n = 0.0, r = 0.0;
    if (side->GetCount() >= 3) {
      double pile = 0.0, soil = 0.0, qx = 0.0, qy = 0.0;
      CalcuPolyReactionComb(run.model, *side, comb, 0, pile, soil);
      SumCombLoadInPolygon(run.model, *side, comb, n, qx, qy, 31);
      r = pile + soil;
      // In exact equilibrium both sides would give the same figure; since loads and reactions are
      // summed separately they can differ, and the larger one counts. With 5000 against 3200 on
      // side A and 4000 against 5900 on side B the shear is 1900.
      v = std::fabs(n - r);
    }
    // Load and reaction are taken over together with the shear, so the three printed figures
    // belong to one side. On a tie side B wins.
    if (v >= best) best = v, load = n, reaction = r;
  }
  return best < 0.0 ? 0.0 : best;
}

namespace {

// kEN is the GB rule in English; kEC and kECEN the Eurocode 2 rule, kACI and kACIEN the ACI rule, in Chinese and
// in English.
enum class ShearVariant { kGB, kEN, kACI, kEC, kECEN, kACIEN };

bool IsEnglish(ShearVariant v) {
  return v == ShearVariant::kEN || v == ShearVariant::kECEN || v == ShearVariant::kACIEN;
}
// The English sheet of the run's edition.
ShearVariant EnglishShearVariant(const RunContext& run) {
  // Edition 2 is ACI, 1 is Eurocode 2, and other values fall back to the Chinese rule in English.
  return run.edition == 2 ? ShearVariant::kACIEN : run.edition == 1 ? ShearVariant::kECEN : ShearVariant::kEN;
}
bool IsAci(ShearVariant v) { return v == ShearVariant::kACI || v == ShearVariant::kACIEN; }
bool IsEc2(ShearVariant v) { return v == ShearVariant::kEC || v == ShearVariant::kECEN; }

void WriteShearBanner(FILE* f, ShearVariant v) {
  const char* const rule = "*--------------------------------------------------------------------------------*";
  WriteReportLine(f, rule);
  WriteReportLine(f, IsEnglish(v)
                         ? "*                           qel-F Result of Shear Force Checking on Raft         *"
                         : "*                           qel-F 筏板受剪计算书                                 *");
  WriteReportLine(f, rule);
  std::fputs("\n", f);
  // The time line follows the code, not the language: the Chinese and English sheets of one code
  // share it.
  if (IsAci(v))
    WriteReportTimeUS(f);
  else if (IsEc2(v))
    WriteReportTimeEU(f);
  else
    WriteReportTimeCN(f);
}

void WriteShearNotes(FILE* f, ShearVariant v) {
  switch (v) {
    case ShearVariant::kGB:
      WriteLegendBox(f, {"依据规范: 建筑地基基础设计规范(GB50007-2011)第8.4.10条",
                         "受剪验算公式: Vs <= 0.7 * βhs * ft * bw * h0",
                         "Vs      剪力设计值(kN)，取受剪面的平均剪力",
                         "βhs    受剪切承载力截面高度影响系数，按8.2.9条确定",
                         "ft      混凝土轴心抗拉强度设计值(MPa)",
                         "bw      受剪面的单位长度(m)，取1.0m",
                         "h0      筏板的截面有效高度(mm)",
                         "依据混凝土结构设计规范11.1.6条规定，地震组合下斜截面受剪承载力除以0.85"});
      break;
    case ShearVariant::kEN:
      WriteLegendBox(f, {"Code: According to China code GB50007-2011, 8.4.10.",
                         "Formula: Vs <= 0.7 * βhs * ft * bw * h0",
                         "Vs      Shear force(kN)",
                         "βhs    Section height influence coff.",
                         "ft      Design value of axial tensile strength of concrete(MPa)",
                         "bw      Length is equal to 1.0m",
                         "h0      Effective height (mm)",
                         "GB50010-2010 11.1.6: seismic shear capacity divided by 0.85"});
      break;
    case ShearVariant::kEC:
      WriteLegendBox(f, {"依据规范: EN1992-1-1第6.2.2(1)条",
                         "受剪验算公式: Vs <= VRd,c",
                         "VRd,c = max(CRd,c*k*power(100*ρl*fck,1/3), vmin)*bw*d",
                         "Vs      剪力设计值(kN/m)，取受剪面每米的平均剪力",
                         "VRd,c   受剪承载力设计值(kN/m)",
                         "CRd,c   计算系数，=0.18/γc，γc取1.5",
                         "k       计算系数，=1+sqrt(200/d)<=2.0",
                         "ρl     纵向受拉钢筋配筋率(<=0.02)，本验算不计钢筋，取0",
                         "vmin    =0.035*k^1.5*fck^0.5(MPa)",
                         "fck     混凝土圆柱体抗压强度标准值(MPa)",
                         "bw      受剪面的单位长度(m)，取1.0m",
                         "d       筏板的截面有效高度(mm)"});
      break;
    case ShearVariant::kECEN:
      WriteLegendBox(f, {"Code: EN1992-1-1, 6.2.2(1).",
                         "Formula: Vs <= VRd,c",
                         "VRd,c = max(CRd,c*k*power(100*ρl*fck,1/3), vmin)*bw*d",
                         "Vs      Shear force per metre (kN/m), the mean over the shear plane",
                         "VRd,c   Shear resistance per metre (kN/m)",
                         "CRd,c   = 0.18/γc, γc = 1.5",
                         "k       = 1+sqrt(200/d) <= 2.0",
                         "ρl     Tension steel ratio (<= 0.02), taken as 0: steel not counted",
                         "vmin    = 0.035*k^1.5*fck^0.5 (MPa)",
                         "fck     Characteristic cylinder strength of concrete(MPa)",
                         "bw      Length is equal to 1.0m",
                         "d       Effective depth (mm)"});
      break;
    case ShearVariant::kACI: {
      const char* const lines[] = {"以下输出筏板受剪验算结果", "依据规范: ACI318M-14第22.5.5.1条",
                                   "验算公式: VEd1/(B*d) <= φ*0.17*sqrt(fc')",
                                   "式中: φ为混凝土强度折减系数，受剪验算取0.75", nullptr,
                                   "其他符号含义如下", "Comb:    最大剪力对应的组合号",
                                   "VEd1:    相应于作用的基本组合时，距离柱或台阶边缘d处的剪力设计值(kN)",
                                   "B:       受剪面的单位长度(m)", "d:       受剪截面的有效高度(mm)",
                                   "fc':     混凝土抗压强度(MPa)"};
      WriteReportLine(f, BoxBorder());
      // This box has a border between its formulas and its symbols, marked by nullptr in the list,
      // so it is drawn here line by line instead of by WriteLegendBox.
      for (const char* l : lines) WriteReportLine(f, l == nullptr ? BoxBorder() : BoxLine(l));
      WriteReportLine(f, BoxBorder());
      std::fputs("\n", f);
      break;
    }
    case ShearVariant::kACIEN:
      WriteLegendBox(f, {"Code: ACI318M-14, 22.5.5.1.",
                         "Formula: VEd1/(B*d) <= φ*0.17*sqrt(fc')",
                         "φ       Strength reduction factor for shear, 0.75",
                         "Comb    Combination of the largest shear force",
                         "VEd1    Design shear force at d from the column or step face (kN)",
                         "B       Length of the shear plane (m)",
                         "d       Effective depth of the section (mm)",
                         "fc'     Specified compressive strength of concrete (MPa)"});
      break;
  }
}

bool IsListed(const CArray<int, int>& list, int v) {
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    if (list[i] == v) return true;
  return false;
}

double ShearTextHeight(const SheetPen& pen) { return 0.5 * pen.textHeight; }

// Writes one body's sheet: a row per basic combination, then the values of the governing one, the
// verdict, and the ratio in the drawing. Without basic combinations, without a face or with an
// unknown kind nothing is written.
void WriteShearMemberSheet(const RunContext& run, const SheetPen& pen, FILE* f, const CShearMember& s, ShearVariant v) {
  const CArray<int, int>& basic = run.combs.BasicCombs;
  if (basic.GetSize() == 0) return;
  // A body the line does not cross from side to side has no face: no shear per metre to show.
  if (!s.HasFace()) return;
  const bool en = IsEnglish(v), aci = IsAci(v), ec2 = IsEc2(v);
  // Height and cover in mm. This effective depth feeds the size factor and the resistance of all
  // three codes.
  const double h0 = s.GetSectionHeight(run) - s.GetSectionCover(run);
  const double len = s.m_face.Length();
  // One strength value serves three codes: ft is looked up from it for the Chinese rule, while it
  // is used directly as fck for Eurocode 2 and as fc' for ACI.
  const double ft = s.GetFt(run), betaHs = ShearBetaHs(h0), fc = s.GetConcreteGrade(run);
  // EN 1992-1-1 6.2.2(1) per metre of face; no steel is taken across the face (ρl = 0).
  const double vRdc = ec2 ? ShearVRdc_EC2(h0, fc, 0.0) : 0.0;
  int number = -1;
  const char* label = nullptr;
  switch (s.GetBodyKind()) {
    case 0: label = "FB", number = s.m_nBodyId; break;
    case 1: label = "CT", number = s.m_nBodyId - 10000; break;
    case 2: label = "DJ", number = s.m_nBodyId - 20000; break;
    default: return;
  }
  const char* kindCn = s.GetBodyKind() == 0 ? "筏板" : s.GetBodyKind() == 1 ? "承台" : "独基";
  // Bodies are numbered from 1 for the reader: id 10003 becomes CT-4.
  WriteReportLine(f, en ? ReportFormat("The following is %s-%d shear capacity result", label, number + 1)
                        : ReportFormat("以下输出%s %s-%d 的受剪验算结果", kindCn, label, number + 1));
  std::fputs("\n", f);
  if (en) {
    WriteReportLine(f, "The average shear force on the shear plane when the load effect is basically combined:");
    WriteReportLine(f, "*-------------------------------------------------------------------*");
    WriteReportLine(f, "Comb      Load           Reaction         Design value of shear force");
  } else {
    WriteReportLine(f, "荷载效应基本组合时，受剪面上的平均剪力:");
    WriteReportLine(f, aci ? "*------------------------------------------------------*"
                           : "*--------------------------------------------------------*");
    WriteReportLine(f, aci ? "组合号          竖向荷载          反力        剪力设计值"
                           : "组合号          竖向荷载          反力          剪力设计值");
  }
  int govComb = basic[0];
  double govRs = 50.0, govV = 0.0;
  for (INT_PTR i = 0; i < basic.GetSize(); ++i) {
    const int j = basic[i];
    double n = 0.0, r = 0.0;
    const double vs = s.GetSectionShear(run, j, n, r);
    // A combination with practically no shear keeps the ratio 50, which also avoids dividing by
    // zero.
    double rs = 50.0;
    // Face length and h0 in mm times a stress in MPa give N, and 0.001 turns that into kN to match
    // the shear. Chinese rule with βhs 1, no special combination, ft 1.43, length 10000 and h0
    // 750: 0.7 * 1.43 * 10000 * 750 * 0.001 = 7507.5 kN, so a shear of 5000 kN gives 1.50.
    if (std::fabs(vs) > 1e-6)
      rs = aci ? len * h0 * 0.1275 * std::sqrt(fc) * 0.001 / vs  // φ 0.75 × 0.17, ACI 318M-14 22.5.5.1
           : ec2 ? vRdc * len * 0.001 / vs
                 : 0.7 * betaHs * ShearCombFactor(run, j) * ft * len * h0 * 0.001 / vs;  // GB 50007-2011 8.4.10
    // The cap equals the starting value of govRs, so very small shears and no shear at all print
    // the same 50.00.
    rs = std::min(rs, 50.0);
    // The small margin lets an equal ratio replace the earlier one, so among equals the last
    // combination is reported. It also makes the first combination count when its ratio is 50,
    // which a strict comparison would drop.
    if (rs < govRs + 1e-6) govRs = rs, govComb = j, govV = vs;
    const std::string c = ReportFormat("(%d)", j + 1);
    const std::string sn = ReportFormat("%.1f", n), sr = ReportFormat("%.1f", r), sv = ReportFormat("%.1f", vs);
    if (en)
      WriteReportLine(f, PadRight(c, 10) + PadRight(sn, 15) + PadRight(sr, 17) + PadRight(sv, 28));
    else
      WriteReportLine(f, PadRight(c, 6) + PadLeft(sn, 18) + PadLeft(sr, 14) + PadLeft(sv, aci ? 18 : 20));
  }
  std::fputs("\n", f);
  WriteReportLine(f, en ? "Result:           " : "受剪验算:           ");
  WriteReportLine(f, "*------------------*");
  const auto row = [&](const char* name, const std::string& value) { WriteReportLine(f, PadRight(name, 10) + PadLeft(value, 10)); };
  row("Comb", ReportFormat("(%2d)", govComb + 1));
  if (aci) {
    // ACI shows the total force next to the length B, whereas the two other codes divide by the
    // length: 5000 kN on a face of 10 m appears there as 500.0 kN/m.
    row("Vs(kN)", ReportFormat("%.1f", govV));
    row("B(m)", ReportFormat("%.3f", len / 1000.0));
    row("d(mm)", ReportFormat("%.0f", h0));
    row("fc'(MPa)", ReportFormat("%.1f", fc));
  } else if (ec2) {
    double vr = 0.0, vmin = 0.0;
    // Called again with the same inputs as for vRdc, this time to print vmin, which ShearVRdc_EC2
    // does not hand out.
    CalcuVRdc_EC2(h0, 2.0 * h0, fc, 0.0, &vr, &vmin);
    row("Vs(kN/m)", ReportFormat("%.1f", len > 0.0 ? govV / (len / 1000.0) : 0.0));
    // k is worked out for display: 1 + sqrt(200 / 500) = 1.632 for d = 500, and 2.0 from d = 200
    // downwards. The test on h0 keeps a zero or negative depth out of the root.
    row("k", ReportFormat("%.3f", h0 > 0.0 ? std::min(1.0 + std::sqrt(200.0 / h0), 2.0) : 0.0));
    row("fck(MPa)", ReportFormat("%.1f", fc));
    row("ρl", ReportFormat("%.4f", 0.0));
    row("vmin(MPa)", ReportFormat("%.4f", vmin));
    row("bw(m)", ReportFormat("%.1f", 1.0));
    row("d(mm)", ReportFormat("%.0f", h0));
    row("VRd,c", ReportFormat("%.1f", vRdc));
  } else {
    row("Vs(kN/m)", ReportFormat("%.1f", len > 0.0 ? govV / (len / 1000.0) : 0.0));
    row("βhs", ReportFormat("%.2f", betaHs));
    row("ft(MPa)", ReportFormat("%.2f", ft));
    row("bw(m)", ReportFormat("%.1f", 1.0));
    row("h0(mm)", ReportFormat("%.0f", h0));
  }
  row("R/S", ReportFormat("%.2f", govRs));
  // The limit fits the two printed decimals: 0.996 prints as 1.00 and passes, 0.994 prints as 0.99
  // and fails. A limit of 1.0 would show 1.00 beside a failed verdict.
  const bool fails = govRs < 0.995;
  row(en ? "Result" : "验算结果", en ? (fails ? "NO" : "OK") : (fails ? "不满足" : "满足"));
  std::fputs("\n", f);
  // The governing ratio at the middle of the face.
  if (GraphicFunc::OpenCurrentDB(1) == 0) {
    std::uint64_t layer = 0;
    // The verdict chooses the layer, which separates failed ratios from the others in the drawing.
    // If the layer is not found, the current one is kept.
    if (GraphicFunc::GetLayerIDByName(fails ? L"不符合要求的计算结果" : L"计算结果1", &layer) == 0)
      GraphicFunc::SetCurrentLayer(layer);
    CString text;
    text.Format(L"%.2f", govRs);
    const gePoint2d mid = s.m_face.MidPoint();
    GraphicFunc::AddText(text.GetString(), mid.x, mid.y, nullptr, 17, 0, ShearTextHeight(pen), s.m_face.Direction1());
    GraphicFunc::CloseCurrentDB();
  }
}

// The members are deleted from the last to the first.
void WriteShearMembers(const RunContext& run, const SheetPen& pen, FILE* f, const geLine2d& line, ShearVariant v) {
  std::vector<std::unique_ptr<CShearMember>> members;
  // The members are all built before the first sheet is written, so clipping and splitting are
  // finished when the loads are summed.
  CollectShearMembers(run, line, members);
  for (const auto& m : members) WriteShearMemberSheet(run, pen, f, *m, v);
  while (!members.empty()) members.pop_back();
}

// The dragged section line: results, grid, walls, columns, rafts and thickened areas stay pickable; the
// drafting aids are off while dragging.
bool DragShearLine(const SheetPen& pen, bool en, geLine2d& line) {
  huxSelection layers;
  AddPickLayers(layers, {L"计算结果1", L"网格线", L"网格点"});
  std::uint64_t id = 0;
  // Drawings name the concrete wall layer in one of two ways. The first name is taken if such a
  // layer exists, otherwise the second.
  AddPickLayers(layers, {GraphicFunc::GetLayerIDByName(L"砼墙", &id) == 0 && id != 0 ? L"砼墙" : L"混凝土墙", L"砖墙",
                         L"砌体墙", L"砼柱", L"钢柱"});
  AddPickLayers(layers, {L"筏板", L"加厚区"});
  GraphicFunc::LockLayerBySel(layers, 1, 1, 0);
  UseSheetVerdictLayer(pen, true);
  GraphicFunc::SetOverrideColor(huxColor(255, 255, 0));
  // The three aids belong to the user's session. They are read before being switched off and put
  // back straight after the drag, ahead of the test of its result, so a cancelled drag restores
  // them too.
  const int snap = kovcmd::GetObjectSnap(), track = kovcmd::GetObjectTrack(), polar = kovcmd::GetPolarTrack();
  kovcmd::SetObjectSnap(0);
  kovcmd::SetObjectTrack(0);
  kovcmd::SetPolarTrack(0);
  std::vector<double> xyz;
  const int rc = GraphicFunc::DrawEraserLine(xyz, 2, 1);
  kovcmd::SetObjectSnap(snap);
  kovcmd::SetObjectTrack(track);
  kovcmd::SetPolarTrack(polar);
  GraphicFunc::ClearOverrideColor();
  // Two points with x, y and z make six numbers. Another count means the drag was not completed,
  // and the command ends with a message.
  if (rc == 0 || xyz.size() != 6) {
    CommandFunc::RefPrint(en ? L"Input error of the shear surface!" : L"受剪面输入有误!", 1);
    return false;
  }
  // Takes x and y of both points and drops z, as the check works in plan.
  line = geLine2d(gePoint2d(xyz[0], xyz[1]), gePoint2d(xyz[3], xyz[4]));
  return true;
}

// Drags the line, then writes banner, notes and members of the variant, and the combinations.
void RaftShearCheck(const RunContext& run, const SheetPen& pen, ShearVariant v,
                    const std::function<void(FILE*, const geLine2d&)>& write) {
  const bool en = IsEnglish(v);
  CommandFunc::RefPrint(en ? L"Pull a check cross-section, pop-up rake board cut calculation book"
                           : L"拉一条验算截面，弹出筏板受剪计算书",
                        1);
  geLine2d line;
  // The line is asked for before the file is opened, so a cancelled drag leaves no report behind.
  if (!DragShearLine(pen, en, line)) return;
  CReportFile file;
  if (!file.Open(en ? L"QEL-F Result of Shear Force Checking on Raft.out" : L"QEL-F筏板受剪验算.out")) return;
  // The callback writes banner, notes and members, which lets the report classes use their own
  // methods. Opening, the appendix of combinations and showing the file stay common to the
  // variants.
  write(file.Fp(), line);
  en ? WriteLoadCombAppendix_EN(run.model, file.Fp()) : WriteLoadCombAppendix(run.model, file.Fp());
  file.CloseAndShow();
}

}  // namespace

bool CShearMember::HasFace() const { return m_face.Length() > 0.0; }

double ShearCombFactor(const RunContext& run, int comb) {
  const CCombKindLists& k = run.combs;
  // The factor multiplies the resistance and is used by the Chinese rule alone. Seismic lists are
  // tested first, so a combination in a seismic and a Renfang list gets the seismic factor. For
  // Renfang a concrete level up to 59 gives 1.2 and a higher one 1.12.
  if (IsListed(k.BasicSeismicCombs, comb) || IsListed(k.StandSeismicCombs, comb)) return kSeismicShearFactor;
  if (IsListed(k.BasicRenfangCombs, comb)) return run.para.nBetonLevel[kShearRaftSlot] <= 59 ? 1.2 : 1.12;
  return 1.0;
}

void CRaftTxt::WriteShearBanner_GB(FILE* f) { WriteShearBanner(f, ShearVariant::kGB); }
void CRaftTxt::WriteShearNotes_GB(FILE* f) { WriteShearNotes(f, ShearVariant::kGB); }
void CRaftTxt::WriteShearMembers_GB(const RunContext& run, const SheetPen& pen, FILE* f, const geLine2d& line) {
  WriteShearMembers(run, pen, f, line, ShearVariant::kGB);
}
// The unnamed int is not used; the sheet takes its number from the member's body id.
void CRaftTxt::WriteShearMemberSheet_GB(const RunContext& run, const SheetPen& pen, int, FILE* f,
                                        const CShearMember& member) {
  WriteShearMemberSheet(run, pen, f, member, ShearVariant::kGB);
}
void CRaftTxt_EN::WriteShearBanner_EN(FILE* f) { WriteShearBanner(f, ShearVariant::kEN); }
void CRaftTxt_EN::WriteShearNotes_EN(FILE* f) { WriteShearNotes(f, ShearVariant::kEN); }
// The English members' sheets of the run's edition.
void CRaftTxt_EN::WriteShearMembers_EN(const RunContext& run, const SheetPen& pen, FILE* f, const geLine2d& line) {
  // The variant follows the run's edition, unlike the English banner and notes above, which are
  // fixed to the Chinese rule.
  WriteShearMembers(run, pen, f, line, EnglishShearVariant(run));
}
void CRaftTxt_EN::WriteShearMemberSheet_EN(const RunContext& run, const SheetPen& pen, int, FILE* f,
                                           const CShearMember& member) {
  WriteShearMemberSheet(run, pen, f, member, EnglishShearVariant(run));
}
void CRaftTxtUS::WriteShearBanner_ACI(FILE* f) { WriteShearBanner(f, ShearVariant::kACI); }
void CRaftTxtUS::WriteShearNotes_ACI(FILE* f) { WriteShearNotes(f, ShearVariant::kACI); }
void CRaftTxtUS::WriteShearMembers_ACI(const RunContext& run, const SheetPen& pen, FILE* f, const geLine2d& line) {
  WriteShearMembers(run, pen, f, line, ShearVariant::kACI);
}
void CRaftTxtUS::WriteShearMemberSheet_ACI(const RunContext& run, const SheetPen& pen, int, FILE* f,
                                           const CShearMember& member) {
  WriteShearMemberSheet(run, pen, f, member, ShearVariant::kACI);
}

void CRaftTxt::CheckRaftShear_GB(const RunContext& run, const SheetPen& pen) {
  // For edition 1 this command writes the Chinese-language Eurocode 2 sheet. It calls the free
  // functions, because the _GB methods are bound to the Chinese rule.
  if (run.edition == 1) {
    // The lambda holds run and pen by reference, which works because RaftShearCheck calls it
    // before returning and does not keep it.
    RaftShearCheck(run, pen, ShearVariant::kEC, [&run, &pen](FILE* f, const geLine2d& line) {
      WriteShearBanner(f, ShearVariant::kEC);
      WriteShearNotes(f, ShearVariant::kEC);
      WriteShearMembers(run, pen, f, line, ShearVariant::kEC);
    });
    return;
  }
  RaftShearCheck(run, pen, ShearVariant::kGB, [this, &run, &pen](FILE* f, const geLine2d& line) {
    WriteShearBanner_GB(f);
    WriteShearNotes_GB(f);
    WriteShearMembers_GB(run, pen, f, line);
  });
}
void CRaftTxt_EN::CheckRaftShear_EN(const RunContext& run, const SheetPen& pen) {
  const ShearVariant v = EnglishShearVariant(run);
  RaftShearCheck(run, pen, v, [this, v, &run, &pen](FILE* f, const geLine2d& line) {
    // Banner and notes are written with v and not through the _EN methods, which would put the
    // Chinese formulas above Eurocode or ACI results. WriteShearMembers_EN derives the same
    // variant from the run.
    WriteShearBanner(f, v);
    WriteShearNotes(f, v);
    WriteShearMembers_EN(run, pen, f, line);
  });
}
void CRaftTxtUS::CheckRaftShear_ACI(const RunContext& run, const SheetPen& pen) {
  RaftShearCheck(run, pen, ShearVariant::kACI, [this, &run, &pen](FILE* f, const geLine2d& line) {
    WriteShearBanner_ACI(f);
    WriteShearNotes_ACI(f);
    WriteShearMembers_ACI(run, pen, f, line);
  });
}
