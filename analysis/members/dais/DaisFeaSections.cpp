// Section forces of pile caps beyond the rigid-cap moments: the moment about a shear section's face,
// moments and shears of caps analysed by plates, the plates a section cuts, the force over a local
// compression area, the loads of a waterproof slab and the net section shears.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <vector>

#include "classlib/CException.h"
#include "model/RunContext.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "fea/PlateMomentTables.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/dais/DaisDesign.h"
#include "members/duji/DujiFsb.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/MemberLinks.h"
#include "fea/MemberPlates.h"
#include "model/CWall.h"
#include "model/CColumn.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"

namespace {

// Works out section forces of a pile cap from its plates, its pile reactions and the waterproof
// slab beside it. Plate moments may be kept in one shared table for the length of a run, and
// section moments read it when model, cap and angle match, or else compute directly. Shears come
// either from an area mean over the plates a line cuts or from summing piles beyond the line less
// the weight there. Slab effects are found per combination by one helper and then added to a
// section's moment or shear. Missing model members throw.
CFeaPlate& DaisFeaPlateAt(const CBaseModel& model, int index) {
  CFeaPlate* p = model.m_aFeaPlate.GetAt(index);
  if (p == nullptr) AfxThrowInvalidArgException();
  return *p;
}

}  // namespace

// Each node of the plate must lie in some pile, though not all in the same one. A plate without
// nodes, an empty pile list or a missing node gives false, while a missing pile or pile definition
// throws.
bool DaisPlateUnderPiles(const CBaseModel& model, const CFeaPlate& plate, const CIntArray& piles) {
  const CFeaPointArray* nodes = plate.GetNodeList(FeaModels{&model, nullptr});
  if (nodes == nullptr || plate.m_aNode.GetSize() == 0 || piles.GetSize() == 0) return false;
  for (int id : plate.m_aNode) {
    const CFeaPoint* n = nodes->GetAt(id);
    if (n == nullptr) return false;
    const gePoint2d q = n->GetCenterPoint2D();
    bool inside = false;
    for (INT_PTR i = 0; i < piles.GetSize() && !inside; ++i) {
      const CPile* p = model.m_aPile.GetAt(piles[i]);
      const CPileDef* def = p != nullptr ? p->GetDefPtr(model) : nullptr;
      if (def == nullptr) AfxThrowInvalidArgException();
      // Round piles take nodes up to 0.4 B from the centre, so B = 800 reaches 320 mm, short of
      // the 400 mm radius. Other shapes use their own polygon.
      if (p->IsRound(model))
        inside = q.DistanceTo(p->m_pt) <= 0.4 * def->B + 1e-6;
      else
        inside = p->m_poly.NumVerts() >= 3 && p->m_poly.PtIn(q) != 0;
    }
    if (!inside) return false;
  }
  return true;
}

// Reuses the bending moment sum by passing the shear section's face line as a bending line on the
// same side, so lever arms are measured from the face and not from s.line.
double CalcuDaisSecMomentEx(std::span<const DaisPileRec> piles, const DaisShearSect& s) {
  DaisBendSect face;
  face.side = s.side;
  face.line = s.face;
  return CalcuDaisSecMoment(piles, face);
}

// Per cap (filled by the thread asking for it): the angle the moments were taken at and, per combination,
// whether they are known and the along and across moments of each plate of its list in turn.
struct DaisPlateMomentTable {
  struct Cap {
    double angle = 0;
    std::vector<unsigned char> known;
    // With 5 plates, combination 2 and plate 3 give (2 · 5 + 3) · 2 = 26 for the along moment and
    // 27 for the across moment.
    std::vector<double> moments;  // (comb · plates + plate) · 2
  };
  const CBaseModel* model = nullptr;
  int combs = 0;
  std::vector<Cap> caps;
};

namespace {

// Set and cleared by the thread of the run, before and after any thread that reads it.
std::atomic<DaisPlateMomentTable*> g_keptPlateMoments{nullptr};

// The cap's moments of combination comb, null when they are not kept (or not yet, unless fill).
const double* KeptCapPlateMoments(const CBaseModel& model, const CDais& cap, int comb, bool fill) {
  // No lock guards a cap's entry, so two threads must not ask for the same cap at once. Different
  // caps have separate entries, and the outer vector is not resized after publication.
  DaisPlateMomentTable* t = g_keptPlateMoments.load(std::memory_order_acquire);
  const int i = cap.m_nIndex;
  // The last test compares addresses, so a copy of a cap carrying the same index does not read or
  // fill the entry of the cap held by the model.
  if (t == nullptr || t->model != &model || comb < 0 || comb >= t->combs || i < 0 ||
      i >= static_cast<int>(t->caps.size()) || model.m_aDais.GetAt(i) != &cap)
    return nullptr;
  DaisPlateMomentTable::Cap& k = t->caps[static_cast<std::size_t>(i)];
  const std::size_t n = static_cast<std::size_t>(cap.m_aPlate.GetSize());
  // The first request sizes the entry for all combinations and fixes its angle, even when fill is
  // false and no moment gets computed.
  if (k.known.empty()) {
    k.angle = cap.m_dAng;
    k.known.assign(static_cast<std::size_t>(t->combs), 0);
    k.moments.assign(static_cast<std::size_t>(t->combs) * n * 2, 0.0);
  }
  // Moments taken at another angle or for another number of plates cannot be used. The null result
  // sends the caller to direct computation and the stored values stay as they are.
  if (k.angle != cap.m_dAng || k.moments.size() != static_cast<std::size_t>(t->combs) * n * 2) return nullptr;
  double* row = k.moments.data() + static_cast<std::size_t>(comb) * n * 2;
  if (k.known[static_cast<std::size_t>(comb)] == 0) {
    if (!fill) return nullptr;
    for (std::size_t j = 0; j < n; ++j)
      KeptPlateMomentByAngle(FeaModels{&model, nullptr}, DaisFeaPlateAt(model, cap.m_aPlate[static_cast<INT_PTR>(j)]),
                             comb, cap.m_dAng, row[2 * j], row[2 * j + 1]);
    // Marked after the loop over the plates, so a row left half filled by an exception is computed
    // again at the next request.
    k.known[static_cast<std::size_t>(comb)] = 1;
  }
  return row;
}

}  // namespace

DaisKeptPlateMoments::DaisKeptPlateMoments(const CBaseModel& model) {
  // A nested keeper leaves the existing table in place and owns none, so the outer one keeps
  // serving until its own end.
  if (g_keptPlateMoments.load(std::memory_order_acquire) != nullptr) return;
  m_table = new DaisPlateMomentTable();
  m_table->model = &model;
  m_table->combs = static_cast<int>(model.m_aLoadComb.GetSize());
  m_table->caps.resize(static_cast<std::size_t>(model.m_aDais.GetSize()));
  // The release store comes after the table is sized; a thread that loads the pointer with acquire
  // therefore sees the finished sizes.
  g_keptPlateMoments.store(m_table, std::memory_order_release);
}

DaisKeptPlateMoments::~DaisKeptPlateMoments() {
  if (m_table == nullptr) return;
  // The pointer is withdrawn before the table is deleted. Readers must have finished by then, as a
  // pointer they loaded earlier would dangle.
  g_keptPlateMoments.store(nullptr, std::memory_order_release);
  delete m_table;
}

// With usePlate set and a plate given, the moment comes from that plate alone; otherwise from the
// whole cap. Both the kept and the direct path feed PlatesSideMoment, so they differ in where the
// values come from, not in how they are combined.
double CalcuDaisFeaSecMoment(const CBaseModel& model, const CDais& cap, int comb, const DaisBendSect& s, int usePlate) {
  const int sectPlate = usePlate != 0 ? s.plate : -1;
  // Its own plate alone reads the kept moments only when another section of the combination took them.
  const double* row = KeptCapPlateMoments(model, cap, comb, sectPlate == -1);
  INT_PTR own = -1;
  if (row != nullptr && sectPlate != -1) {
    // Kept moments are ordered by position in the cap's list, not by plate index. For plates 12,
    // 15 and 18, plate 15 has own = 1 and reads row[2] and row[3].
    for (INT_PTR j = 0; j < cap.m_aPlate.GetSize() && own < 0; ++j)
      if (cap.m_aPlate[j] == sectPlate) own = j;
    // A section plate outside the cap's list has no place in the row and is computed directly.
    if (own < 0) row = nullptr;
  }
  // MemberPlatesSideMoment over the plates' moments as the plate design keeps them, or over the cap's.
  if (row == nullptr)
    return PlatesSideMoment(sectPlate != -1 ? 1 : cap.m_aPlate.GetSize(), s.side, [&](INT_PTR j, double& a, double& b) {
      KeptPlateMomentByAngle(FeaModels{&model, nullptr},
                             DaisFeaPlateAt(model, sectPlate != -1 ? sectPlate : cap.m_aPlate[j]), comb, cap.m_dAng, a,
                             b);
    });
  return PlatesSideMoment(own >= 0 ? 1 : cap.m_aPlate.GetSize(), s.side, [&](INT_PTR j, double& a, double& b) {
    a = row[2 * (own >= 0 ? own : j)];
    b = row[2 * (own >= 0 ? own : j) + 1];
  });
}

namespace {

// Runs a plate design at the cap's angle and hands back the steel it stores; the plate keeps its own angle
// and display values.
template <class Design>
double DaisPlateSteelAtAngle(const CBaseModel& model, CFeaPlate& p, double angle, Design design) {
  // The design writes its results into the shared plate, so the old values are saved here and put
  // back after the steel is read. The plate must not be used by another thread in between.
  const double keepAngle = p.m_dAngle, keep0 = p.m_dShow[0], keep1 = p.m_dShow[1];
  const int keepComb = p.m_nGovComb;
  p.m_dAngle = angle;
  design(p);
  const double area = p.m_dShow[0];
  p.m_dAngle = keepAngle;
  p.m_dShow[0] = keep0;
  p.m_dShow[1] = keep1;
  p.m_nGovComb = keepComb;
  return area;
}

}  // namespace

int CDais::GetMaxReinforcePlate(const CBaseModel& model, const CCombKindLists& combs, int face) const {
  int best = -1;
  // Starting just below zero lets a plate needing no steel be chosen, so -1 is returned for a cap
  // without plates but not for one whose areas are all 0. On equal areas the first plate stays.
  double most = -1e-6;
  for (int i : m_aPlate) {
    CFeaPlate& p = DaisFeaPlateAt(model, i);
    const double area = DaisPlateSteelAtAngle(model, p, m_dAng, [&model, &combs, face](CFeaPlate& q) {
      q.CalcuReinforce(FeaModels{&model, nullptr}, combs, face, 0);
    });
    if (area > most) {
      most = area;
      best = i;
    }
  }
  return best;
}

double CalcuDaisFeaSecSteel(const RunContext& run, const CDais& cap, int comb, const DaisBendSect& s, int edition) {
  // Translates the section's side into the face number the plate design expects: sides 0, 1, 2, 3
  // become faces 1, 3, 0, 2. The range check below guards this lookup.
  static const int kPlateFace[4] = {1, 3, 0, 2};
  if (s.plate < 0 || s.side < 0 || s.side > 3) return 0.0;
  CFeaPlate& p = DaisFeaPlateAt(run.model, s.plate);
  const int face = kPlateFace[s.side];
  return DaisPlateSteelAtAngle(run.model, p, cap.m_dAng, [&run, face, comb, edition](CFeaPlate& q) {
    // Edition 1 selects the EC2 design and 2 the ACI one; any other value falls to the default
    // design.
    if (edition == 1)
      q.CalcuReinforceOfBase_EC2(FeaModels{&run.model, run.fsb}, run.combs, face, comb);
    else if (edition == 2)
      q.CalcuReinforceOfBase_ACI(FeaModels{&run.model, run.fsb}, run.combs, face, comb);
    else
      q.CalcuReinforceOfBase(FeaModels{&run.model, run.fsb}, run.combs, face, comb);
  });
}

// The line is in the cap's local axes, so plate vertices are turned into them before comparing.
// The output list is emptied first and stays empty for a line of no length.
void GetPlatesCutByLine(const CBaseModel& model, const CDais& cap, const geLine2d& line, CIntArray& plates) {
  plates.RemoveAll();
  const double len = line.Length();
  if (len <= 0.0) return;
  const gePoint2d a = line.Point1(), b = line.Point2();
  const double ux = (b.x - a.x) / len, uy = (b.y - a.y) / len;
  // The unit vector (ux, uy) runs along the line and (nx, ny) is its left normal, so every vertex
  // splits into a distance along the line and one across it.
  const double nx = -uy, ny = ux;
  const double s0 = std::min(a.x * ux + a.y * uy, b.x * ux + b.y * uy) - 1e-6;
  const double s1 = std::max(a.x * ux + a.y * uy, b.x * ux + b.y * uy) + 1e-6;
  const gePoint2d mid = line.MidPoint();
  const double n0 = mid.x * nx + mid.y * ny;
  for (int i : cap.m_aPlate) {
    const CFeaPlate& p = DaisFeaPlateAt(model, i);
    bool above = false, below = false;
    for (int k = 0; k < p.m_poly.NumVerts(); ++k) {
      double x = 0.0, y = 0.0;
      cap.ToLocal(p.m_poly[k].x, p.m_poly[k].y, x, y);
      const double along = x * ux + y * uy;
      // Vertices beyond the ends of the segment are ignored, so the line acts as a segment and not
      // as an endless one.
      if (along < s0 || along > s1) continue;
      const double across = x * nx + y * ny - n0;
      above = above || across > 1e-6;
      below = below || across < -1e-6;
    }
    // Needs a vertex clearly on each side. On a line from (0, 0) to (2000, 0), vertices (500,
    // -300) and (500, 300) give -300 and 300 across, so the plate is cut; one merely touching the
    // line with an edge is not.
    if (above && below) plates.Add(i);
  }
}

void CalcuDaisFeaSecShear(const CBaseModel& model, const CDais& cap, int comb, const DaisShearSect& s, double& v1,
                          double& v2) {
  v1 = v2 = 0.0;
  CIntArray cut;
  GetPlatesCutByLine(model, cap, s.line, cut);
  double s1 = 0.0, s2 = 0.0, area = 0.0;
  for (int i : cut) {
    const CFeaPlate& p = DaisFeaPlateAt(model, i);
    // Plates lying wholly over piles are left out of the mean, so their shears do not affect the
    // section.
    if (DaisPlateUnderPiles(model, p, cap.m_aPile)) continue;
    double a = 0.0, b = 0.0;
    p.GetShearByAngle(FeaModels{&model, nullptr}, comb, 1, cap.m_dAng, a, b, 0, 1);
    // Weights each plate by area: shears of 100 on 2 m² and 40 on 1 m² average to 240 / 3 = 80. A
    // polygon of fewer than three vertices weighs nothing.
    const double w = p.m_poly.NumVerts() >= 3 ? std::fabs(p.m_poly.Area()) : 0.0;
    s1 += a * w;
    s2 += b * w;
    area += w;
  }
  // No plate area to average over: both 0.
  if (area <= 0.0) return;
  v1 = s1 / area;
  v2 = s2 / area;
}

// The id carries the member's kind: below 10000 a column, from 10000 a wall, from 20000 a pile.
// Thus 10007 is wall 7 and 20003 is pile 3. A negative id, a pile not in the list or a tensile
// force gives 0.
double GetBearingMemberForce(const CBaseModel& model, std::span<const DaisPileRec> piles, const DaisCompressArea& a,
                             int comb) {
  double N = 0.0;
  double f[5] = {};
  if (a.id < 0) return 0.0;
  if (a.id < 10000) {
    CColumn* c = model.m_aColumn.GetAt(a.id);
    if (c == nullptr) AfxThrowInvalidArgException();
    CZivNode* node = model.m_aZivNode.GetAt(c->m_nZivNode);
    if (node == nullptr) AfxThrowInvalidArgException();
    node->GetCombLoad(model, f, comb);
    N = f[0];
  } else if (a.id < 20000) {
    CShearWall* w = model.m_aShearWall.GetAt(a.id - 10000);
    if (w == nullptr) AfxThrowInvalidArgException();
    // A wall without its grid line carries nothing.
    if (w->ngrid < 0 || w->ngrid >= model.m_aZivLine.GetSize() || model.m_aZivLine[w->ngrid] == nullptr) return 0.0;
    model.m_aZivLine[w->ngrid]->GetCombLoad(model, f, comb);
    N = f[0];
  } else {
    for (int i = 0; i < std::ssize(piles); ++i)
      if (piles[i].pile + 20000 == a.id) {
        N = piles[i].R;
        break;
      }
  }
  return N > 0 ? N : 0.0;
}

// ---- waterproof-slab loads and net section shears ----

namespace {

// Largest slab-plate values and the edge means a waterproof slab passes to the cap for one combination, at a
// plan angle (rad): moments, or with shear the plate shears. out: largest v1, v2, edge E1, E2.
void DaisFsbCombValues(const RunContext& run, const CDais& cap, int comb, double angle, bool shear, double out[4]) {
  std::fill(out, out + 4, 0.0);
  if (run.fsb == nullptr || cap.m_aFsbPlate.GetSize() == 0) return;
  if (run.model.m_pCalPara != nullptr && run.model.m_pCalPara->IsFsbNoDaisImpact() != 0) return;
  const CLoadComb* c = run.model.m_aLoadComb.GetAt(comb);
  if (c == nullptr) AfxThrowInvalidArgException();
  const auto terms = DujiFsbTermsOf(run.model, *c);
  if (terms.empty()) return;
  const CFeaPlateArray& plates = run.fsb->m_aFeaPlate;
  // Slab results exist per load case, so the combination's value is the sum of case values times
  // their factors.
  auto values = [&](int index, double& s1, double& s2) {
    const CFeaPlate* p = plates.GetAt(index);
    if (p == nullptr) AfxThrowInvalidArgException();
    s1 = s2 = 0.0;
    for (const auto& [lc, k] : terms) {
      double a = 0.0, b = 0.0;
      if (shear)
        p->GetShearByAngle(FeaModels{&run.model, run.fsb}, lc, 0, angle, a, b, 0, 0);
      else
        p->GetMomentByAngle(FeaModels{&run.model, run.fsb}, p->GetAvgNodes(), lc, 0, angle, a, b, 0);
      s1 += k * a;
      s2 += k * b;
    }
  };
  for (int i : cap.m_aFsbPlate) {
    double s1 = 0.0, s2 = 0.0;
    values(i, s1, s2);
    // Moments keep their sign and the maximum starts at 0, so a plate with negative moments adds
    // nothing. Shears count by size, whichever way they act.
    out[0] = std::max(out[0], shear ? std::fabs(s1) : s1);
    out[1] = std::max(out[1], shear ? std::fabs(s2) : s2);
  }
  // |Σ| / count over one or both edge lists.
  auto edge = [&](const CIntArray& a, const CIntArray* b, int which) {
    double sum = 0.0;
    INT_PTR count = a.GetSize();
    for (int i : a) {
      double s1 = 0.0, s2 = 0.0;
      values(i, s1, s2);
      sum += which == 0 ? s1 : s2;
    }
    if (b != nullptr) {
      count += b->GetSize();
      for (int i : *b) {
        double s1 = 0.0, s2 = 0.0;
        values(i, s1, s2);
        sum += which == 0 ? s1 : s2;
      }
    }
    // The sum is taken before the absolute value, so edge plates of opposite sign cancel. The
    // floor of 1 on the count makes empty lists give 0 instead of dividing by zero.
    return std::fabs(sum) / static_cast<double>(std::max<INT_PTR>(count, 1));
  };
  gePolygon2d outline = cap.m_poly;
  // Purging works on a copy, so surplus vertices cannot hide a rectangle and the cap's own outline
  // stays unchanged.
  outline.Purge(xTol::kTolApprox);
  const bool rect = outline.NumVerts() == 4 && outline.IsRect(xTol::kTolApprox);
  bool parallel = false, perp = false;
  if (shear) {
    const double d = std::fabs(cap.m_dAng - angle);
    parallel = d < 0.001;
    perp = std::fabs(d - std::numbers::pi / 2) < 0.001;
  } else {
    const geLine2d a({0, 0}, {std::cos(cap.m_dAng), std::sin(cap.m_dAng)});
    const geLine2d b({0, 0}, {std::cos(angle), std::sin(angle)});
    parallel = a.IsParallelTo(b, xTol::kTolApprox);
    perp = !parallel && a.IsPerpTo(b, xTol::kTolApprox);
  }
  // The edge lists follow the cap's own axes. A section angle along them takes the first value
  // from the Y list and the second from the X list; a quarter turn swaps the two.
  if (rect && parallel) {
    out[2] = edge(cap.m_aFsbEdgeY, nullptr, 0);
    out[3] = edge(cap.m_aFsbEdgeX, nullptr, 1);
  } else if (rect && perp) {
    out[2] = edge(cap.m_aFsbEdgeX, nullptr, 0);
    out[3] = edge(cap.m_aFsbEdgeY, nullptr, 1);
  } else {
    // Skew angles and other outlines average over both lists. LinkFsbEdgePlates puts the edge
    // plates of a non-rectangular outline into the X list alone, which this case covers.
    out[2] = edge(cap.m_aFsbEdgeX, &cap.m_aFsbEdgeY, 0);
    out[3] = edge(cap.m_aFsbEdgeX, &cap.m_aFsbEdgeY, 1);
  }
}

// Net shear of the piles beyond a section less the weights over the area beyond it for a cap analysed by
// plates; nearOnly leaves out the piles closer than h0 / 4.
double DaisNetShear(const CBaseModel& model, const CDais& cap, int comb, std::span<const DaisPileRec> piles,
                    const DaisShearSect& s, bool nearOnly, double thick, bool shares = false) {
  double V = 0.0;
  for (int i = 0; i < std::ssize(piles); ++i) {
    double d = 0.0, t = 0.0;
    s.line.GetPerpFoot(gePoint2d(piles[i].lx, piles[i].ly), d, t);
    // With a size of 400 and the centre 100 beyond the section, the share below is (100 + 200) /
    // 400 = 0.75. A pile without size or width falls through to the whole-or-nothing rule.
    const double size = piles[i].size > 0 ? piles[i].size : piles[i].width;
    if (shares && size > 1e-6) {
      // ACI 318M-14 13.4.2.5: whole with the centre dpile/2 or more beyond the section, none dpile/2 or more
      // inside it, linearly between.
      V += piles[i].R * std::clamp((s.side * d + size / 2) / size, 0.0, 1.0);
      continue;
    }
    if (s.side * d < -1e-6) continue;  // a pile centred on the line counts on both sides
    // At a depth of 600, a pile 100 from the line has a ratio of 0.17 and is dropped, while one at
    // 150 is kept. Without a depth the ratio has no meaning and no pile counts.
    if (nearOnly && (s.depth <= 0.0 || std::fabs(d) / s.depth < 0.25)) continue;
    V += piles[i].R;
  }
  // Caps in a rigid group return the bare pile sum, before any weight is deducted.
  if (IsRigidGroupMember(model, cap.m_poly, cap.m_nZivPoly, cap.m_mapGroup)) return std::fabs(V);
  const CLoadComb* c = model.m_aLoadComb.GetAt(comb);
  if (c == nullptr) AfxThrowInvalidArgException();
  const double gG = c->GetDeadFactor();
  if (cap.IsFea(model) == 0 || cap.m_aPlate.GetSize() == 0 || std::fabs(gG) <= 1e-6) return std::fabs(V);
  const double A = s.outArea * 1e-6;  // m²
  double dead = 0.0, area = 0.0;
  for (int i : cap.m_aPlate) {
    const CFeaPlate& p = DaisFeaPlateAt(model, i);
    dead += p.GetDeadLoad(model) * p.m_dArea;
    area += p.m_dArea;
  }
  const double g = area > 0.0 ? dead / area : 0.0;  // kPa; no plate area gives no mean
  const double gamma = model.m_pCalPara != nullptr ? model.m_pCalPara->dBetonVolumeWeight : 25.0;
  // For A = 2 m², soil 20 kPa, thickness 1000 mm, gamma 25 and g = 5 kPa, the weights are 40 + 50
  // + 10 = 100 kN. A dead factor of 1.2 then takes 120 off V.
  V -= (cap.GetSoilPress(model) * A + thick * A * 0.001 * gamma + g * A) * gG;
  return std::fabs(V);
}

}  // namespace

// Each output pointer may be null when its value is not wanted; the slab is evaluated in full
// either way.
void GetDaisFsbCombLoad(const RunContext& run, const CDais& cap, int comb, double angle, double* m1, double* m2,
                        double* e1, double* e2) {
  double v[4];
  DaisFsbCombValues(run, cap, comb, angle, false, v);
  if (m1 != nullptr) *m1 = v[0];
  if (m2 != nullptr) *m2 = v[1];
  if (e1 != nullptr) *e1 = v[2];
  if (e2 != nullptr) *e2 = v[3];
}

void GetDaisFsbCombShear(const RunContext& run, const CDais& cap, int comb, double angle, double* v1, double* v2,
                         double* e1, double* e2) {
  double v[4];
  DaisFsbCombValues(run, cap, comb, angle, true, v);
  if (v1 != nullptr) *v1 = v[0];
  if (v2 != nullptr) *v2 = v[1];
  if (e1 != nullptr) *e1 = v[2];
  if (e2 != nullptr) *e2 = v[3];
}

double CalcuDaisNetShear(const CBaseModel& model, const CDais& cap, int comb, std::span<const DaisPileRec> piles,
                         const DaisShearSect& s) {
  // Leaves out piles close to the line and takes the thickness from the cap's section height,
  // unlike the two variants below.
  return DaisNetShear(model, cap, comb, piles, s, true, cap.GetShearSectHeight(model, s));
}

double CalcuDaisNetShearEx(const CBaseModel& model, const CDais& cap, int comb, std::span<const DaisPileRec> piles,
                           const DaisShearSect& s) {
  const CCalPara* p = model.m_pCalPara;
  const double cover = p != nullptr ? p->nBHC[CCalPara::kDAIS] : 50;
  // Counts all piles beyond the line and rebuilds the thickness from the effective depth: 50 + 900
  // + 10 = 960 mm.
  return DaisNetShear(model, cap, comb, piles, s, false, cover + s.depth + 10.0);
}

double CalcuDaisNetShearShared(const CBaseModel& model, const CDais& cap, int comb, std::span<const DaisPileRec> piles,
                               const DaisShearSect& s) {
  const CCalPara* p = model.m_pCalPara;
  const double cover = p != nullptr ? p->nBHC[CCalPara::kDAIS] : 50;
  return DaisNetShear(model, cap, comb, piles, s, false, cover + s.depth + 10.0, true);
}

namespace {

double DaisFsbSectTerm(const RunContext& run, const CDais& cap, int comb, const geLine2d& line, double b, double value,
                       bool shear, bool strip) {
  if (cap.m_aFsbPlate.GetSize() == 0) return value;
  double v[4];
  // The line's direction is local, so the cap's angle makes it a plan angle, and the quarter turn
  // makes the first slab value act across the line.
  DaisFsbCombValues(run, cap, comb, cap.m_dAng + line.Direction1() - std::numbers::pi / 2, shear, v);
  // With b = 2000, v[0] = 30, v[2] = 20 and value = 100, a strip gives 100 + 60 = 160. Otherwise
  // the larger of 60 and 40 + 100 governs, which is 140.
  return strip ? value + b * v[0] / 1000 : std::max(b * v[0] / 1000, b * v[2] / 1000 + value);
}

}  // namespace

double AddDaisFsbSectMoment(const RunContext& run, const CDais& cap, int comb, const geLine2d& line, double b,
                            double M) {
  return DaisFsbSectTerm(run, cap, comb, line, b, M, false, false);
}

double AddDaisFsbSectShear(const RunContext& run, const CDais& cap, int comb, const geLine2d& line, double b, double V,
                           bool strip) {
  return DaisFsbSectTerm(run, cap, comb, line, b, V, true, strip);
}

double AddDaisFsbTriMoment(const RunContext& run, const CDais& cap, int comb, double M) {
  if (cap.m_aFsbPlate.GetSize() == 0) return M;
  double v[4];
  DaisFsbCombValues(run, cap, comb, cap.m_dAng, false, v);
  // No width is applied here, so M must be per the same unit width as the slab values. The slab's
  // own maximum governs when it exceeds M plus the larger edge mean.
  return std::max(v[1], M + std::max(v[2], v[3]));
}

double CalcuDaisTriPlateMoment(const CBaseModel& model, CDais& cap, int comb, std::span<const DaisPileRec> piles,
                               double cut) {
  if (cap.IsFea(model) == 0 || std::ssize(piles) < 2) return 0.0;
  const double saved = cap.m_dAng;
  double best = 0.0;
  for (int k = 0; k < std::ssize(piles); ++k) {
    const DaisPileRec& a = piles[k];
    const DaisPileRec& b = piles[(k + 1) % std::ssize(piles)];
    // Turns the cap to the side between two neighbouring piles, the last one pairing with the
    // first, so m1 is taken along that side. The cap itself is altered until the angle is restored
    // after the loop, so nothing else may read it meanwhile.
    cap.m_dAng = std::atan2(b.y - a.y, b.x - a.x);
    double m1 = 0, m2 = 0;
    cap.GetFeaPlateMaxMoment(model, &m1, &m2, comb, 1);
    best = std::max(best, m1);
  }
  cap.m_dAng = saved;
  // The cut width is in mm and the moment per metre: 1500 / 1000 · 80 = 120.
  return cut / 1000 * best;
}
