// Punching and one-way shear of beam-raft bottom-slab panels (GB 50007-2011 8.4.12).
#include "members/raft/RaftCheckRoom.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "codes/MaterialStrength.h"
#include "memberdesign/SeismicResistanceFactors.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaResults.h"
#include "geometry/gePolygon2d.h"
#include "model/CCalPara.h"
#include "members/diliang/CDiliang.h"
#include "members/raft/RaftStrips.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CSpatialIndex.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivRoom.h"
#include "model/ModelParams.h"
#include "fea/PlateLoadSums.h"
#include "members/raft/PlateRegionPart.h"

namespace {

// An index out of range gives null, which RoomCommonInputs turns into "not checked".
const CZivRoom* RoomOfSlab(const CBaseModel& m, const CRoomSlab& s) {
  if (s.nRoom < 0 || s.nRoom >= m.m_aZivRoom.GetSize()) return nullptr;
  return m.m_aZivRoom[s.nRoom];
}

// Length-weighted mean width of the beams and walls on the panel's boundary lines; false without any.
bool RoomSupportWidth(const CBaseModel& m, const CZivRoom& room, double& bw) {
  double sum = 0.0, weight = 0.0;
  bool found = false;
  for (INT_PTR i = 0; i < room.m_aGrid.GetSize(); ++i) {
    const int g = room.m_aGrid[i];
    if (g < 0 || g >= m.m_aZivLine.GetSize() || m.m_aZivLine[g] == nullptr) continue;
    const CElemOnGrid* e = m.m_aZivLine[g]->GetElemOnGrid();
    if (e == nullptr) continue;
    // The beam is tested first, so a line carrying both a beam and a wall counts with the beam's
    // width only. A 6 m beam 500 wide and a 3 m wall 200 wide give (500 * 6000 + 200 * 3000) /
    // 9000 = 400.
    if (e->m_nDiliang >= 0 && e->m_nDiliang < m.m_aDiliang.GetSize() && m.m_aDiliang[e->m_nDiliang] != nullptr) {
      const CDiliang& b = *m.m_aDiliang[e->m_nDiliang];
      const double len = b.GetAxisLength();
      sum += b.GetDef(m).m_nB * len;
      weight += len;
      found = true;
    } else if (e->m_nWall >= 0 && e->m_nWall < m.m_aShearWall.GetSize() && m.m_aShearWall[e->m_nWall] != nullptr) {
      const CShearWall& w = *m.m_aShearWall[e->m_nWall];
      gePoint2d a, b;
      w.GetBgPoint(a);
      w.GetEdPoint(b);
      const double len = std::hypot(b.x - a.x, b.y - a.y);
      sum += w.GetDefThick(m) * len;
      weight += len;
      found = true;
    }
  }
  bw = weight > 0 ? sum / weight : 0.0;
  return found;
}

// The panel shrunk by d on every side.
gePolygon2d RoomInset(const gePolygon2d& poly, double d) {
  gePolygon2d p = poly;
  // The sign follows the orientation of the ring, so that a panel drawn in either direction moves
  // inwards.
  p.OffsetBy(p.IsClockwise() ? -d : d);
  return p;
}

std::vector<CFeaPlate*> RoomPlatesIn(const CBaseModel& m, const gePolygon2d& poly) {
  std::vector<CFeaPlate*> out;
  if (m.m_pSpatialIndex != nullptr) {
    // The 0 asks for the main model's plates. Without an index the loop below tests each plate's
    // point against the polygon instead.
    m.m_pSpatialIndex->QueryPlatesInPolygon(poly, 0, out);
    return out;
  }
  for (CFeaPlate* p : m.m_aFeaPlate)
    if (p != nullptr && poly.FastPtIn(p->m_pt)) out.push_back(p);
  return out;
}

// The plates' load over the polygon, each raft region's part at its own load per area.
double RoomPlateLoad(const CBaseModel& model, const std::vector<CFeaPlate*>& plates, const gePolygon2d& poly, int comb) {
  double q = 0.0;
  // No plates in the polygon means no load to deduct from the base pressure.
  if (!plates.empty()) CalcuPartsCombValue(model, PlateRegionParts(model, poly, plates), comb, q);
  return q;
}

struct RoomCommon {
  const CZivRoom* room = nullptr;
  double h = 0, h0 = 0, ft = 0, bw = 0;
  int grade = 30;
};

// Fills the inputs both checks share. False means that no room, no boundary lines or no supporting
// beam or wall was found, and both checks then return 0 with a freshly reset result.
bool RoomCommonInputs(const CBaseModel& m, const CRoomSlab& s, RoomCommon& c) {
  c.room = RoomOfSlab(m, s);
  if (c.room == nullptr || c.room->m_aGrid.GetSize() == 0) return false;
  if (!RoomSupportWidth(m, *c.room, c.bw)) return false;
  const CCalPara& p = CalParaOf(m);
  c.h = s.dThick;
  // A slab 600 thick with nBHC[4] = 40 gets h0 = 600 - 50 = 550.
  c.h0 = c.h - (p.nBHC[4] + 10);
  c.grade = p.nBetonLevel[4];
  c.ft = GetConcreteFt(c.grade);
  return true;
}

}  // namespace

double RoomSlabBetaHp(double h) {
  if (h <= 800) return 1.0;
  if (h >= 2000) return 0.9;
  // Two-point interpolation between 1.0 at 800 and 0.9 at 2000: h = 1400 gives 0.45 + 0.5 = 0.95.
  return (h - 800) * 0.9 / 1200 - (h - 2000) / 1200;
}

// The clamp keeps the factor at 1.0 for thin slabs and stops its fall at 2000; h0 = 1000 gives
// 0.8^0.25, about 0.946.
double RoomSlabBetaHs(double h0) { return std::pow(800.0 / std::clamp(h0, 800.0, 2000.0), 0.25); }

double RoomSlabCombFactor(const CCombKindLists& combs, int comb, int grade, bool punching) {
  // Seismic is tested first, so a combination that is in both groups takes the seismic factor.
  if (IsSeismicComb(combs, comb) != 0) return kSeismicShearFactor;
  if (IsRenfangComb(combs, comb) != 0) {
    if (grade > 59) return punching ? 1.4 : 1.12;
    return punching ? 1.5 : 1.2;
  }
  return 1.0;
}

double RoomSlabMeanNetPressure(const CBaseModel& m, const CRoomSlab& slab, int comb) {
  double pa = 0.0, a = 0.0;
  for (INT_PTR i = 0; i < slab.arrPlateAll.GetSize(); ++i) {
    const int k = slab.arrPlateAll[i];
    if (k < 0 || k >= m.m_aFeaPlate.GetSize() || m.m_aFeaPlate[k] == nullptr) continue;
    CFeaPlate& p = *m.m_aFeaPlate[k];
    p.MakeCombResult(FeaModels{&m, nullptr}, comb);
    const CFeaPlateResult* r = p.GetResult(FeaModels{&m, nullptr}, comb, 1);
    // The pressure is copied out before DeleteCombResult, after which r must not be used. A plate
    // without a result counts with pressure 0 while its area stays in the mean.
    const double pr = r != nullptr ? r->dValue[0] : 0.0;
    p.DeleteCombResult(comb);
    pa += pr * p.m_dArea * 1e-6;
    a += p.m_dArea * 1e-6;
  }
  const double mean = a > 1e-6 ? pa / a : 0.0;
  return std::max(mean, 0.0);
}

int RoomSlabCheckPunching(const CBaseModel& model, const CCombKindLists& combs, const CRoomSlab& slab,
                          RoomPunchResult& out) {
  out = RoomPunchResult();
  RoomCommon c;
  if (!RoomCommonInputs(model, slab, c)) return 0;
  // The boundary runs along the support axes, so bw / 2 leads to the support face. With bw = 400
  // and h0 = 550 the loaded area is inset by 750 and the critical perimeter by 475.
  const gePolygon2d load = RoomInset(c.room->m_poly, c.bw / 2 + c.h0);
  const gePolygon2d crit = RoomInset(c.room->m_poly, c.bw / 2 + c.h0 / 2);
  const double A = load.Area() * 1e-6;
  out.dBetaHp = RoomSlabBetaHp(c.h);
  out.dFt = c.ft;
  out.dH0 = c.h0;
  out.dUm = crit.Perimeter();
  out.dArea = A;
  const std::vector<CFeaPlate*> plates = RoomPlatesIn(model, load);
  // N/mm² times mm² gives N, and 0.001 turns it into kN, the unit of F. The combination factor is
  // applied later, as it changes from one combination to the next.
  const double R = out.dBetaHp * 0.7 * c.ft * out.dUm * c.h0 * 0.001;
  const CArray<int, int>& basic = combs.BasicCombs;
  for (INT_PTR i = 0; i < basic.GetSize(); ++i) {
    const int comb = basic[i];
    const double p = RoomSlabMeanNetPressure(model, slab, comb);
    const double q = RoomPlateLoad(model, plates, load, comb);
    // Base pressure over the loaded area less the plates' own load on it; a downward balance
    // counts as no punching force.
    const double F = std::max(p * A - q, 0.0);
    const double ratio =
        std::fabs(F) <= 1e-6 ? 50.0 : std::min(R * RoomSlabCombFactor(combs, comb, c.grade, true) / F, 50.0);
    // The tolerance lets a later combination replace an equal one. It also lets a ratio at the cap
    // of 50 be recorded, so nComb is set even when no combination is critical.
    if (ratio < out.dRatio + 1e-6) {
      out.nComb = comb;
      out.dF = F;
      out.dLoad = A > 0 ? F / A : 0.0;
      out.dRatio = ratio;
    }
  }
  return 1;
}

int RoomSlabCheckShear(const CBaseModel& model, const CCombKindLists& combs, const CRoomSlab& slab,
                       RoomShearResult& out) {
  out = RoomShearResult();
  RoomCommon c;
  if (!RoomCommonInputs(model, slab, c)) return 0;
  // Corners are counted on a purged copy, which leaves the room's own polygon as it was.
  gePolygon2d purged = c.room->m_poly;
  purged.Purge();
  if (purged.GetCount() != 4) return 0;
  const gePolygon2d in = RoomInset(purged, c.bw / 2);
  // Two adjacent sides stand for the panel's spans, so opposite sides are taken as equal.
  const double e1 = in[0].DistanceTo(in[1]), e2 = in[1].DistanceTo(in[2]);
  const double l1 = std::max(e1, e2), l2 = std::min(e1, e2);
  // With l2 / 2 no larger than h0 the loaded strip vanishes: Av and V are 0 and the ratio becomes
  // 50.
  const double d = std::max(l2 / 2 - c.h0, 0.0);
  const std::vector<CFeaPlate*> plates = RoomPlatesIn(model, in);
  const double A = in.Area() * 1e-6;
  // Trapezoid of height d between parallel sides l1 - l2 and l1 - l2 + 2d. For l1 = 8000, l2 =
  // 6000 and h0 = 600, d is 2400 and Av = 8800 * 2400 / 2 = 10.56 m².
  const double Av = (2 * (l1 - l2) + 2 * d) * d / 2 * 1e-6;
  out.dBetaHs = RoomSlabBetaHs(c.h0);
  out.dFt = c.ft;
  out.dL1 = l1;
  out.dH0 = c.h0;
  const double R = (l1 - 2 * c.h0) * out.dBetaHs * 0.7 * c.ft * c.h0 * 0.001;
  const CArray<int, int>& basic = combs.BasicCombs;
  for (INT_PTR i = 0; i < basic.GetSize(); ++i) {
    const int comb = basic[i];
    const double p = RoomSlabMeanNetPressure(model, slab, comb);
    const double q = RoomPlateLoad(model, plates, in, comb);
    // q is the load on the whole inset panel, so the trapezoid takes its share Av / A; the
    // pressure p is already per area.
    const double V = std::max(p * Av - (A > 0 ? q * Av / A : 0.0), 0.0);
    const double ratio =
        std::fabs(V) <= 1e-6 ? 50.0 : std::min(RoomSlabCombFactor(combs, comb, c.grade, false) * R / V, 50.0);
    if (ratio < out.dRatio + 1e-6) {
      out.nComb = comb;
      out.dV = V;
      out.dRatio = ratio;
    }
  }
  return 1;
}
