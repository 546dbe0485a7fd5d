// Pile and soil reactions from node displacements, beam output, and the stiffness-iteration state.
#include <array>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "classlib/CException.h"
#include "common/SpringShares.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaPoint3D.h"
#include "fea/CFeaResults.h"
#include "model/CCalPara.h"
#include "members/diliang/CDiliang.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "model/CZivPoly.h"
#include "stages/NodeSprings.h"
#include "winapi/Threads.h"

namespace {

// Result arrays of one set: 0 load cases, 1 post-cast strips, 2 waterproof slab, 3 source combinations.
template <class E>
const auto& SetOf(const E& e, int set) {
  using A = std::remove_cvref_t<decltype(e.m_aCaseResult)>;
  // The casts bring the strip and slab arrays to the type of the load-case array, because an auto
  // return needs the same type in each branch. An unknown set number raises an invalid-argument
  // exception.
  switch (set) {
    case 0: return e.m_aCaseResult;
    case 1: return static_cast<const A&>(e.m_aHjdResult);
    case 2: return static_cast<const A&>(e.m_aFsbResult);
    case 3: return e.m_aSrcResult;
    default: AfxThrowInvalidArgException();
  }
  return e.m_aCaseResult;
}

// Vertical displacement of a node in one record, m (settlement positive).
double Disp(const CFeaPoint& node, int set, int record) { return SetOf(node, set).GetAt(record)->dValue[3] * 0.001; }

// Fills ks with the stiffness share of each link and ds with its node displacement in metres, and
// returns the number of links, not a force. Both vectors are sized afresh, so callers can reuse
// them from record to record.
double Reaction(const CNodeKiArray& links, int set, int record, double k, std::vector<double>& ks,
                std::vector<double>& ds) {
  const int n = static_cast<int>(links.GetSize());
  ks.assign(static_cast<size_t>(n), 0.0);
  ds.assign(static_cast<size_t>(n), 0.0);
  for (int i = 0; i < n; ++i) {
    ks[static_cast<size_t>(i)] = k * links[i]->dShare;
    ds[static_cast<size_t>(i)] = Disp(*links[i]->pNode, set, record);
  }
  return n;
}

// Takes every link with the same stiffness k, whether its node settles or lifts;
// PileTwoWayReaction is the variant that tells them apart.
double PileCaseReaction(const CPile& p, int set, int record, double k, std::vector<double>& ks,
                        std::vector<double>& ds) {
  const int n = static_cast<int>(Reaction(p.m_aKi, set, record, k, ks, ds));
  double r = 0.0;
  CalcuPileR(n, ks.data(), ds.data(), r);
  return r;
}

double PlateCaseReaction(const CFeaPlate& p, int set, int record, double k, std::vector<double>& ks,
                         std::vector<double>& ds) {
  const int n = static_cast<int>(Reaction(p.m_aKiA, set, record, k, ks, ds));
  // A plate of practically no area (1 square millimetre or less) gets 0, which avoids dividing by
  // it. Otherwise the area goes on in square metres: 2000000 becomes 2.
  if (p.m_dArea <= 1.0) return 0.0;
  double r = 0.0;
  CalcuSoilR(n, ks.data(), ds.data(), p.m_dArea * 1e-6, r);
  return r;
}

// Soil under a plate that only settles: modulus per link, 0 where the node lifts.
double PlateSettlingReaction(const CFeaPlate& p, int set, int record, double k) {
  const int n = static_cast<int>(p.m_aKiA.GetSize());
  std::vector<double> ks(static_cast<size_t>(n)), ds(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    ds[static_cast<size_t>(i)] = Disp(*p.m_aKiA[i]->pNode, set, record);
    // The sign is tested per node, so a plate that tilts keeps soil under its settling corners
    // only. A displacement of exactly 0 still counts as contact.
    ks[static_cast<size_t>(i)] = ds[static_cast<size_t>(i)] >= 0.0 ? k * p.m_aKiA[i]->dShare : 0.0;
  }
  if (p.m_dArea <= 1.0) return 0.0;
  double r = 0.0;
  CalcuSoilR(n, ks.data(), ds.data(), p.m_dArea * 1e-6, r);
  return r;
}

// Pile with compression stiffness for settling and tension stiffness for lifting nodes.
double PileTwoWayReaction(const CPile& p, int set, int record, double kc, double kt) {
  const int n = static_cast<int>(p.m_aKi.GetSize());
  std::vector<double> ks(static_cast<size_t>(n)), ds(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    ds[static_cast<size_t>(i)] = Disp(*p.m_aKi[i]->pNode, set, record);
    // Each link chooses by its own node: with shares of one half, kc 1000 and kt 200, a settling
    // node gets 500 and a lifting one 100.
    ks[static_cast<size_t>(i)] = (ds[static_cast<size_t>(i)] < 0.0 ? kt : kc) * p.m_aKi[i]->dShare;
  }
  double r = 0.0;
  CalcuPileR(n, ks.data(), ds.data(), r);
  return r;
}

// Records (set, record) of the piles and plates; each pile and plate writes only its own records, so they
// are taken side by side, every one of them through the records in the order given.
void CaseSets(CBaseModel& m, const std::vector<std::pair<int, int>>& records, int kind) {
  if (records.empty()) return;
  RunParallel(static_cast<int>(m.m_aPile.GetSize()), 16, [&](int i) {
    CPile* p = m.m_aPile[i];
    if (p == nullptr || p->m_aKi.GetSize() == 0) return;
    // Kind 3 is the uplift run, in which piles act with their tension stiffness and plates with
    // their float stiffness; any other kind uses compression and basic values.
    const double k = kind == 3 ? PileTensionK(m, *p) : PileCompressK(m, *p);
    // Declared inside the task so that piles handled at the same time do not share buffers.
    std::vector<double> ks, ds;
    for (const auto& [set, record] : records)
      SetOf(*p, set).GetAt(record)->dValue[0] = PileCaseReaction(*p, set, record, k, ks, ds);
  });
  RunParallel(static_cast<int>(m.m_aFeaPlate.GetSize()), 128, [&](int i) {
    CFeaPlate* p = m.m_aFeaPlate[i];
    if (p == nullptr || p->m_aKiA.GetSize() == 0) return;
    std::vector<double> ks, ds;
    for (const auto& [set, record] : records) {
      // A plate without soil in a post-cast strip record still has 0 written, which replaces
      // whatever the record held before.
      double r = 0.0;
      if (set != 1 || p->m_bNoSoil == 0)
        r = PlateCaseReaction(*p, set, record, kind == 3 ? PlateFloatK(m, *p) : PlateBasicK(m, *p), ks, ds);
      SetOf(*p, set).GetAt(record)->dValue[0] = r;
    }
  });
}

// Number of records of sets 1 and 2 that every linked pile and plate holds; the plates in pieces side
// by side, their least taken.
std::array<int, 2> RecordCounts(const CBaseModel& m) {
  // Marks that no linked member has been seen; it loses against any real size and becomes 0 at the
  // end. Taking the least over all members ensures that every record number handed out exists in
  // each of them.
  constexpr INT_PTR kNone = std::numeric_limits<INT_PTR>::max();
  using Least = std::array<INT_PTR, 2>;
  auto take = [](Least& n, const auto& e) {
    n[0] = std::min(n[0], SetOf(e, 1).GetSize());
    n[1] = std::min(n[1], SetOf(e, 2).GetSize());
  };
  Least n{kNone, kNone};
  for (CPile* p : m.m_aPile)
    if (p != nullptr && p->m_aKi.GetSize() > 0) take(n, *p);
  const std::vector<std::size_t> cut = ListPieces(static_cast<std::size_t>(m.m_aFeaPlate.GetSize()));
  // One slot per piece, so the parallel tasks write without locking; the cut list holds one more
  // entry than there are pieces.
  std::vector<Least> piece(cut.size() - 1, Least{kNone, kNone});
  RunParallel(static_cast<int>(piece.size()), 1, [&](int k) {
    for (std::size_t i = cut[static_cast<std::size_t>(k)]; i < cut[static_cast<std::size_t>(k) + 1]; ++i)
      if (const CFeaPlate* p = m.m_aFeaPlate[static_cast<INT_PTR>(i)]; p != nullptr && p->m_aKiA.GetSize() > 0)
        take(piece[static_cast<std::size_t>(k)], *p);
  });
  for (const Least& l : piece) n = {std::min(n[0], l[0]), std::min(n[1], l[1])};
  return {static_cast<int>(n[0] == kNone ? 0 : n[0]), static_cast<int>(n[1] == kNone ? 0 : n[1])};
}

double UpliftFactor(const CBaseModel& m) {
  const double a = m.m_pCalPara != nullptr ? m.m_pCalPara->dAnchorYieldRatio : 1.0;
  // Never below 1, so the parameter can widen the uplift limit of a pile but not narrow it: 0.8
  // gives 1, 1.2 stays 1.2.
  return a < 1.0 ? 1.0 : a;
}

CFeaBeam* BeamAt(CBaseModel& m, int beam) { return m.m_aFeaBeam.GetAt(beam); }

}  // namespace

// Lists the records for the run and lets CaseSets fill them. Kind 2 takes all load cases plus the
// strip and slab records, kind 3 only the first load case of type 112; any other kind leaves the
// list empty and nothing happens.
void CBaseModel::CalcuCaseReactions(int kind) {
  std::vector<std::pair<int, int>> records;
  if (kind == 2) {
    for (const CResult* r : m_aCaseResult)
      if (r != nullptr) records.emplace_back(0, r->nNumber);
    const std::array<int, 2> counts = RecordCounts(*this);
    // At most 4 strip and 5 slab records are used, fewer if some linked pile or plate holds fewer.
    const int stage = std::min(counts[0], 4);
    for (int i = 0; i < stage; ++i) records.emplace_back(1, i);
    const int slab = std::min(counts[1], 5);
    for (int i = 0; i < slab; ++i) records.emplace_back(2, i);
  } else if (kind == 3) {
    for (const CResult* r : m_aCaseResult)
      if (r != nullptr && r->nType == 112) {
        records.emplace_back(0, r->nNumber);
        break;
      }
  }
  CaseSets(*this, records, kind);
}

// Reactions of the active combinations, written to the source-combination records. The node
// displacements of those records must already be there, since each reaction is worked out from
// them.
void CBaseModel::CalcuCombReactions() {
  const double a = UpliftFactor(*this);
  std::vector<double> ks, ds;
  for (const CResult* res : m_aCombResult) {
    if (res == nullptr || !IsCombActive(res->nNumber, 1)) continue;
    const int record = GetCombSource(res->nNumber, 1);
    if (record < 0) continue;
    for (CPile* p : m_aPile) {
      if (p == nullptr || p->m_aKi.GetSize() == 0) continue;
      const double f = PileCompressK(*this, *p), t = PileTensionK(*this, *p);
      double r = 0.0;
      // With a real tension stiffness the pile is judged by its main node alone, so it is either
      // wholly pressed or wholly pulled. A lift of 5 mm at a tension stiffness of 20000 gives
      // -100. Otherwise each link decides for itself.
      if (t > 1.0) {
        const CFeaPoint* main = p->GetMainNode();
        const double d = SetOf(*main, 3).GetAt(record)->dValue[3];
        r = d * 0.001 * (d < 0.0 ? t : f);
      } else {
        r = PileTwoWayReaction(*p, 3, record, f, t);
      }
      // Limits the pull to the uplift capacity with a small margin: F2 of 500 and a factor of 1.2
      // give -600.05. Compression is not limited here.
      const double bound = -(p->GetDefPtr(*this)->F2 * a) - 0.05;
      if (r < bound) r = bound;
      SetOf(*p, 3).GetAt(record)->dValue[0] = r;
    }
    for (CFeaPlate* p : m_aFeaPlate) {
      if (p == nullptr || p->m_aKiA.GetSize() == 0) continue;
      SetOf(*p, 3).GetAt(record)->dValue[0] = PlateSettlingReaction(*p, 3, record, PlateBasicK(*this, *p));
    }
    for (CFeaBeam* b : m_aFeaBeam) {
      if (b == nullptr || b->m_aNode.GetSize() != 2) continue;
      const double k = BeamSoilK(*this, *b);
      double end[2];
      for (int i = 0; i < 2; ++i) {
        const double d = Disp(*m_aFeaPoint.GetAt(b->m_aNode[i]), 3, record);
        // A lifting end carries no soil reaction, and the values along the beam are drawn from
        // these corrected ends.
        end[i] = d >= 0.0 ? d * k : 0.0;
      }
      CFeaBeamResult* out = SetOf(*b, 3).GetAt(record);
      // Nine stations in a straight line from end to end: 80 and 160 give 120 at station 4.
      for (int j = 0; j < 9; ++j) out->dValue[0][j] = end[0] + j * (end[1] - end[0]) / 8.0;
    }
  }
}

// Repeats the reactions of the quasi-permanent combinations with the iterated m_dCurK and without
// the uplift limit. It writes to the same pile and plate records as CalcuCombReactions, so the
// later call of the two prevails; beams are not touched.
void CBaseModel::CalcuQuasiReactions() {
  for (const CResult* res : m_aCombResult) {
    if (res == nullptr || res->nSet != 1) continue;
    const CLoadComb* c = m_aLoadComb.GetAt(res->nNumber);
    if (c == nullptr || c->nType != 3) continue;
    const int record = GetCombSource(res->nNumber, 1);
    if (record < 0) continue;
    for (CPile* p : m_aPile)
      if (p != nullptr && p->m_aKi.GetSize() > 0)
        SetOf(*p, 3).GetAt(record)->dValue[0] = PileTwoWayReaction(*p, 3, record, p->m_dCurK, PileTensionK(*this, *p));
    for (CFeaPlate* p : m_aFeaPlate)
      if (p != nullptr && p->m_aKiA.GetSize() > 0)
        SetOf(*p, 3).GetAt(record)->dValue[0] = PlateSettlingReaction(*p, 3, record, p->m_dCurK);
  }
}

// Turns nine line loads into pressures by dividing by the width in metres: 60 on a 600 mm beam
// gives 100. Beams shorter than 10 mm are skipped and keep their old values.
void CBaseModel::SetBeamSoilPressure(int set, int result, int beam, const double* values) {
  CFeaBeam* b = BeamAt(*this, beam);
  if (b->m_line.Length() < 10.0) return;
  CFeaBeamResult* r = SetOf(*b, set).GetAt(result);
  const double width = b->m_dWidth * 0.001;
  for (int k = 0; k < 9; ++k) r->dValue[0][k] = values[k] / width;
}

void CBaseModel::SetBeamForces(int set, int result, int beam, const double* values) {
  if (set == 2) AfxThrowInvalidArgException();
  CFeaBeam* b = BeamAt(*this, beam);
  if (b->m_line.Length() < 10.0) return;
  CFeaBeamResult* r = SetOf(*b, set).GetAt(result);
  for (int k = 0; k < 9; ++k) {
    // The input holds six components for each of nine stations, 54 numbers in all. Station 2
    // starts at 12, so it reads 17 with the sign turned and 13 as it stands.
    r->dValue[1][k] = -values[k * 6 + 5];
    r->dValue[2][k] = values[k * 6 + 1];
  }
}

void CBaseModel::CopySolidResultsToNodes() {
  for (CFeaPoint* n : m_aFeaPoint) {
    if (n == nullptr || (n->m_nFlags & 0x40) != 0) continue;
    if (n->m_nIndex < 0 || n->m_nIndex >= m_aFeaPoint3DGroup.GetSize()) continue;
    const CFeaPoint3DGroup* g = m_aFeaPoint3DGroup[n->m_nIndex];
    if (g == nullptr || g->m_aPoint3D.empty()) continue;
    // The last point in the group stands for the node.
    const CFeaPoint3D* top = m_aFeaPoint3D.GetAt(g->m_aPoint3D.back());
    // Unequal record counts skip the node altogether, as the copy below runs over one array and
    // indexes the other with the same number.
    if (top->m_aCaseResult.GetSize() != n->m_aCaseResult.GetSize() ||
        top->m_aHjdResult.GetSize() != n->m_aHjdResult.GetSize())
      continue;
    auto copy = [](const CFeaPointResultArray& from, const CFeaPointResultArray& to) {
      for (INT_PTR i = 0; i < from.GetSize(); ++i)
        if (from[i] != nullptr && to[i] != nullptr)
          for (int k = 0; k < 4; ++k) to[i]->dValue[k] = from[i]->dValue[k];
    };
    copy(top->m_aCaseResult, n->m_aCaseResult);
    copy(top->m_aHjdResult, n->m_aHjdResult);
  }
}

// Prepares a fresh iteration: current stiffness back to the starting value and histories emptied,
// because the update reads the last entries and would otherwise go on from an earlier run.
void CBaseModel::ResetIterationState() {
  for (CPile* p : m_aPile) {
    if (p == nullptr) continue;
    p->m_dCurK = PileCompressK(*this, *p);
    p->m_aIterSettle.RemoveAll();
    p->m_aIterDisp.RemoveAll();
    p->m_aIterK.RemoveAll();
  }
  for (CFeaPlate* p : m_aFeaPlate) {
    if (p == nullptr) continue;
    p->m_dCurK = PlateBasicK(*this, *p);
    p->m_aIterSettle.RemoveAll();
    p->m_aIterDisp.RemoveAll();
    p->m_aIterK.RemoveAll();
  }
  for (CFeaBeam* b : m_aFeaBeam) {
    if (b == nullptr) continue;
    b->m_dCurK = BeamSoilK(*this, *b);
    b->m_aIterSettle.RemoveAll();
    b->m_aIterDisp.RemoveAll();
    b->m_aIterK.RemoveAll();
  }
  for (CZivPoly* z : m_aZivPoly)
    if (z != nullptr)
      for (auto& h : z->m_aIter) h.clear();
}

void CBaseModel::FixIteratedStiffness() {
  for (CPile* p : m_aPile) {
    if (p == nullptr) continue;
    if (PileCompressK(*this, *p) > 999.0) {
      p->m_nKcDef = -1;
      p->m_dKc = p->m_dCurK;
    }
    // Read again after the lines above, so a stiff pile picks up its new setting and a soft one
    // drops any iterated value.
    p->m_dCurK = PileCompressK(*this, *p);
  }
  for (CFeaPlate* p : m_aFeaPlate)
    if (p != nullptr) p->m_dSoilK = p->m_dCurK;
  for (CFeaBeam* b : m_aFeaBeam)
    if (b != nullptr) b->m_dSoilK = b->m_dCurK;
}

bool CBaseModel::HasIteratedStiffness() const {
  double sum = 0.0;
  for (const CPile* p : m_aPile)
    if (p != nullptr && PileCompressK(*this, *p) > 999.0) sum += p->m_dCurK;
  for (const CFeaPlate* p : m_aFeaPlate)
    if (p != nullptr) sum += p->m_dCurK;
  for (const CFeaBeam* b : m_aFeaBeam)
    if (b != nullptr) sum += b->m_dCurK;
  // Tests the sum over all members, so a single spring of 5000 is enough. The starting values from
  // ResetIterationState count as well.
  return sum > 100.0;
}
