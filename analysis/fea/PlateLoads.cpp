// Plate forces in a direction from its node results, envelopes over combination lists, values by load-case
// kind, mean node displacements and the working-modulus step of the settlement iteration.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <vector>

#include "classlib/CException.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "fea/FeaPlateInternal.h"
#include "fea/PlateMomentTables.h"
#include "fea/ResultTerms.h"
#include "geometry/geLine2d.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/StiffIterRatio.h"
#include "winapi/Threads.h"

namespace {


// Node values: 4 vertical displacement (mm), 5 Mx, 6 My, 7 Mxy, 8 Qx, 9 Qy.
constexpr int kDisp = 3, kMx = 4, kMy = 5, kMxy = 6, kQx = 7, kQy = 8;

CFeaPointResult* EntryOf(const CFeaPointResultArray& list, int index) {
  return index >= 0 && index < list.GetSize() ? list[index] : nullptr;
}

// One read of a node's result: a load case (kind 0, set 0), a set entry (set 1 or 2) or a combination
// (kind 1), built for the read and freed after it; null when absent.
class NodeRead {
 public:
  // A combination is built here, not in the node: plates sharing a node read it side by side.
  NodeRead(const FeaModels& models, CFeaPoint& n, int index, int kind, int set, int skipStage, bool plain = false,
           const CombSumTerms* terms = nullptr) {
    if (kind == 1) {
      m_r = terms != nullptr ? n.ReadCombResult(models, index, skipStage, plain, m_built, *terms)
                             : n.ReadCombResult(models, index, skipStage, plain, m_built);
    } else if (set == 1) {
      m_r = EntryOf(n.m_aHjdResult, index);
    } else if (set == 2) {
      m_r = EntryOf(n.m_aFsbResult, index);
    } else if (kind == 0) {
      m_r = EntryOf(n.m_aCaseResult, index);
    }
  }
  NodeRead(const NodeRead&) = delete;
  NodeRead& operator=(const NodeRead&) = delete;
  const CFeaPointResult* Get() const { return m_r; }

 private:
  CFeaPointResult m_built;
  const CFeaPointResult* m_r = nullptr;
};

// Running sums and extremes (both starting at 0) of a pair of directional values.
struct PairSum {
  double s1 = 0.0, s2 = 0.0, max1 = 0.0, min1 = 0.0, max2 = 0.0, min2 = 0.0;
  void Add(double v1, double v2) {
    s1 += v1;
    s2 += v2;
    max1 = std::max(max1, v1);
    min1 = std::min(min1, v1);
    max2 = std::max(max2, v2);
    min2 = std::min(min2, v2);
  }
};

// Cos 2θ and sin 2θ, exact at 0, π/2 and π.
void AngleTerms(double theta, double& d, double& c) {
  if (theta == 0.0 || theta == std::numbers::pi) {
    d = 1.0;
    c = 0.0;
  } else if (theta == std::numbers::pi / 2) {
    d = -1.0;
    c = 0.0;
  } else {
    d = std::cos(2 * theta);
    c = std::sin(2 * theta);
  }
}

// Moments along and across θ (Mohr's circle).
void Rotate(double l, double k, double t, double d, double c, double& m1, double& m2) {
  m1 = (l + k) / 2 + (l - k) / 2 * d - t * c;
  m2 = (l + k) / 2 - (l - k) / 2 * d + t * c;
}

double LargerMagnitude(double a, double b) { return std::fabs(a) > std::fabs(b) ? a : b; }

// First term of a type (or of either of two types) with a coefficient above 0.001 in magnitude; -1 none.
int FirstTerm(const CLoadComb& c, int type, int other) {
  const INT_PTR n = std::min(c.arrCoff.GetSize(), c.arrLoadType.GetSize());
  for (INT_PTR i = 0; i < n; ++i)
    if ((c.arrLoadType[i] == type || c.arrLoadType[i] == other) && std::fabs(c.arrCoff[i]) > 0.001)
      return static_cast<int>(i);
  return -1;
}

// The plates about a node: those of the waterproof-slab model for its nodes, else the main model's.
const CFeaPlateArray* PlatesAbout(const CFeaPoint& n, const CFeaPlateArray* modelPlates,
                                  const CFeaPlateArray* slabPlates) {
  return n.m_bFsb != 0 ? slabPlates : modelPlates;
}

const CCalPara* ParaOf(const CBaseModel* main) { return main != nullptr ? main->m_pCalPara : nullptr; }

bool TouchesOtherThickness(const FeaModels& models, const CFeaPoint& n, const CFeaPlate& plate) {
  const CFeaPlateArray* plates = PlatesAbout(n, FeaPlatesOfModel(models, 0), FeaPlatesOfModel(models, 1));
  if (plates == nullptr) return false;
  for (int k : n.m_aPlate) {
    const CFeaPlate* q = k >= 0 && k < plates->GetSize() ? plates->GetAt(k) : nullptr;
    if (q != nullptr && std::fabs(q->m_dThick - plate.m_dThick) > 1.0) return true;
  }
  return false;
}

}  // namespace

namespace platemoments {

// Thinnest and thickest of the plates about each node of a node list, mm (a NaN thickness differs from none).
struct NodeThickness {
  const CFeaPointArray* list = nullptr;
  std::vector<double> thinnest, thickest;

  void Fill(const CFeaPointArray& nodes, const CFeaPlateArray* modelPlates, const CFeaPlateArray* slabPlates) {
    list = &nodes;
    const INT_PTR size = nodes.GetSize();
    thinnest.assign(static_cast<std::size_t>(size), std::numeric_limits<double>::infinity());
    thickest.assign(static_cast<std::size_t>(size), -std::numeric_limits<double>::infinity());
    constexpr INT_PTR kChunk = 2048;
    RunParallel(static_cast<int>((size + kChunk - 1) / kChunk), 1, [&](int c) {
      for (INT_PTR id = c * kChunk, end = std::min(size, id + kChunk); id < end; ++id) {
        const CFeaPoint* n = nodes.GetAt(id);
        const CFeaPlateArray* plates = n != nullptr ? PlatesAbout(*n, modelPlates, slabPlates) : nullptr;
        if (plates == nullptr) continue;
        for (int k : n->m_aPlate) {
          const CFeaPlate* q = k >= 0 && k < plates->GetSize() ? plates->GetAt(k) : nullptr;
          if (q == nullptr || std::isnan(q->m_dThick)) continue;
          thinnest[static_cast<std::size_t>(id)] = std::min(thinnest[static_cast<std::size_t>(id)], q->m_dThick);
          thickest[static_cast<std::size_t>(id)] = std::max(thickest[static_cast<std::size_t>(id)], q->m_dThick);
        }
      }
    });
  }
};

}  // namespace platemoments

// A combination as the moments of a plate and the sums of its nodes ask it.
struct CombEntry {
  bool made = false;       // a combination at the index
  bool ownRun = false;     // the main model's IsCombActive(index, 1)
  int floatTerm = -1, rfTerm = -1;
  double floatCoff = 0.0, rfCoff = 0.0;
  CombSumTerms terms;      // split sums of a node of the model
};

struct MomentTables {
  platemoments::NodeThickness model, slab;
  std::vector<CombEntry> modelCombs, slabCombs;
};

namespace {

using platemoments::NodeThickness;

// Set and cleared by the thread that made the table, before and after the threads that read it run.
std::atomic<MomentTables*> g_momentTables{nullptr};

// TouchesOtherThickness of node id of the list: |q - t| > 1 for a plate q about it is the thickest
// above t + 1 or the thinnest below t - 1 (a difference grows with its first term as it is rounded).
// The entry of combination index of the main model (fsb 0) or of the waterproof-slab model; null without
// tables or where the look-up would not find a combination there.
const CombEntry* CombAt(int fsb, int index) {
  const MomentTables* t = g_momentTables.load(std::memory_order_acquire);
  if (t == nullptr || index < 0 || (fsb != 0 && fsb != 1)) return nullptr;
  const std::vector<CombEntry>& list = fsb == 0 ? t->modelCombs : t->slabCombs;
  if (index >= static_cast<int>(list.size())) return nullptr;
  const CombEntry& e = list[static_cast<std::size_t>(index)];
  return e.made ? &e : nullptr;
}

// The entries of the combinations of the main model (fsb 0) or of the waterproof-slab model, made under
// the main model's parameters and runs.
std::vector<CombEntry> CombEntries(const CBaseModel& model, const CLoadCombArray& combs, int fsb) {
  std::vector<CombEntry> entries(static_cast<std::size_t>(combs.GetSize()));
  for (INT_PTR i = 0; i < combs.GetSize(); ++i) {
    const CLoadComb* c = combs.GetAt(i);
    if (c == nullptr) continue;
    CombEntry& e = entries[static_cast<std::size_t>(i)];
    e.made = true;
    e.terms = SumTermsOf(model, *c, true, fsb);
    if (fsb != 0) continue;
    e.ownRun = model.IsCombActive(static_cast<int>(i), 1);
    e.terms.ownRun = e.ownRun ? 1 : 0;
    e.floatTerm = FirstTerm(*c, 112, 112);
    e.rfTerm = FirstTerm(*c, 108, 507);
    if (e.floatTerm >= 0) e.floatCoff = c->arrCoff[e.floatTerm];
    if (e.rfTerm >= 0) e.rfCoff = c->arrCoff[e.rfTerm];
  }
  return entries;
}

bool TouchesOtherThickness(const FeaModels& models, const CFeaPointArray& list, int id, const CFeaPlate& plate) {
  if (const MomentTables* r = g_momentTables.load(std::memory_order_acquire)) {
    const NodeThickness* known = r->model.list == &list ? &r->model : r->slab.list == &list ? &r->slab : nullptr;
    if (known != nullptr && id >= 0 && id < list.GetSize()) {
      const double t = plate.m_dThick;
      const auto at = static_cast<std::size_t>(id);
      return known->thickest[at] - t > 1.0 || t - known->thinnest[at] > 1.0;
    }
  }
  return TouchesOtherThickness(models, *list.GetAt(id), plate);
}

}  // namespace

namespace {

// A combination's split sums of a plate's nodes ask its terms once per model of the nodes.
class NodeTerms {
 public:
  NodeTerms(const FeaModels& models, int index) : m_models(models), m_index(index) {}
  const CombSumTerms& Of(const CFeaPoint& n) {
    if (n.m_bFsb != m_fsb) {
      const CombEntry* e = CombAt(n.m_bFsb, m_index);
      m_terms = e != nullptr
                    ? e->terms
                    : SumTermsOf(ParaOf(m_models.main), CombOfModel(m_models, n.m_bFsb, m_index), true, n.m_bFsb);
      m_fsb = n.m_bFsb;
    }
    return m_terms;
  }

 private:
  FeaModels m_models;
  int m_index;
  int m_fsb = -1;
  CombSumTerms m_terms;
};

}  // namespace

namespace platemoments {

// Whether node i of a plate's list counts in its directional moments: with the brim option, not a node
// touching a plate of another thickness. Asked of the plates about the node at its first read only when
// the answers are kept for many reads.
class CountedNodes {
 public:
  CountedNodes(const FeaModels& models, const CFeaPlate& p, const CIntArray& nodes, const CFeaPointArray& list,
               bool brim, bool keep)
      : m_models(models), m_plate(p), m_list(list), m_nodes(nodes), m_brim(brim) {
    if (brim && keep) m_known.assign(static_cast<std::size_t>(nodes.GetSize()), kUnknown);
  }
  bool Counted(INT_PTR i) const {
    if (!m_brim) return true;
    if (m_known.empty()) return !TouchesOtherThickness(m_models, m_list, m_nodes[i], m_plate);
    unsigned char& known = m_known[static_cast<std::size_t>(i)];
    if (known == kUnknown) known = TouchesOtherThickness(m_models, m_list, m_nodes[i], m_plate) ? kSkipped : kCounted;
    return known == kCounted;
  }

 private:
  static constexpr unsigned char kUnknown = 0, kCounted = 1, kSkipped = 2;
  FeaModels m_models;
  const CFeaPlate& m_plate;
  const CFeaPointArray& m_list;
  const CIntArray& m_nodes;
  bool m_brim;
  mutable std::vector<unsigned char> m_known;
};

}  // namespace platemoments

namespace {

using platemoments::CountedNodes;

// GetMomentByAngle past its first tests: the list and the nodes are there, d and c the angle's terms.
// para is the parameters of the main model of models (null without one).
void MomentByAngle(const FeaModels& models, const CFeaPlate& p, const CIntArray& nodes, const CFeaPointArray& list,
                   const CountedNodes& count, const CCalPara* para, int index, int kind, double d, double c,
                   double& first, double& second, int set) {
  const CBaseModel* main = models.main;
  // Buoyancy and civil-defence terms of a superposed main-model combination are taken apart.
  int floatTerm = -1, rfTerm = -1;
  double floatCoff = 0.0, rfCoff = 0.0;
  const CombEntry* known = kind == 1 && p.m_bFsb == 0 && main != nullptr ? CombAt(0, index) : nullptr;
  if (known != nullptr) {
    if (!known->ownRun) {
      floatTerm = known->floatTerm;
      rfTerm = known->rfTerm;
      floatCoff = known->floatCoff;
      rfCoff = known->rfCoff;
    }
  } else if (kind == 1 && p.m_bFsb == 0 && main != nullptr && !main->IsCombActive(index, 1)) {
    if (index < 0 || index >= main->m_aLoadComb.GetSize()) AfxThrowInvalidArgException();
    const CLoadComb& comb = *main->m_aLoadComb.GetAt(index);
    floatTerm = FirstTerm(comb, 112, 112);
    rfTerm = FirstTerm(comb, 108, 507);
    if (floatTerm >= 0) floatCoff = comb.arrCoff[floatTerm];
    if (rfTerm >= 0) rfCoff = comb.arrCoff[rfTerm];
  }
  const bool hasF = floatTerm >= 0;
  const bool hasH = rfTerm >= 0 && para != nullptr && para->nRfLoadType == 1;
  PairSum all, buoy, rf;
  NodeTerms terms(models, index);
  int counted = 0;
  for (INT_PTR i = 0; i < nodes.GetSize(); ++i) {
    CFeaPoint* n = list.GetAt(nodes[i]);
    if (!count.Counted(i)) continue;
    ++counted;
    const NodeRead read(models, *n, index, kind, set, p.m_bHjd, false, kind == 1 ? &terms.Of(*n) : nullptr);
    const CFeaPointResult* r = read.Get();
    if (r == nullptr) {
      first = second = 0.0;
      return;
    }
    const double w = n->m_dWeight;
    double m1, m2;
    Rotate(w * r->dValue[kMx], w * r->dValue[kMy], w * r->dValue[kMxy], d, c, m1, m2);
    all.Add(m1, m2);
    const auto special = [&](int term, double coff, PairSum& sums) {
      if (term < 0) return;
      const CFeaPointResult* t = EntryOf(n->m_aCaseResult, term);
      if (t == nullptr) return;
      const double f = coff * w;
      Rotate(f * t->dValue[kMx], f * t->dValue[kMy], f * t->dValue[kMxy], d, c, m1, m2);
      sums.Add(m1, m2);
    };
    special(floatTerm, floatCoff, buoy);
    special(rfTerm, rfCoff, rf);
  }
  if (counted == 0) return;
  double pa = all.s1 / counted, q = all.s2 / counted;
  const double b1 = buoy.s1 / counted, b2 = buoy.s2 / counted, r1 = rf.s1 / counted, r2 = rf.s2 / counted;
  if (hasF && hasH) {
    pa = CombineByMagnitude(b1 + r1, pa);
    q = CombineByMagnitude(b2 + r2, q);
  } else if (hasF) {
    pa = CombineByMagnitude(b1, pa);
    q = CombineByMagnitude(b2, q);
  } else if (hasH) {
    pa = CombineByMagnitude(r1, pa);
    q = CombineByMagnitude(r2, q);
  }
  if (para != nullptr && para->m_nAverage_JDWJ == 1) {
    pa = pa > -1e-6 ? all.max1 : all.min1;
    q = q > -1e-6 ? all.max2 : all.min2;
    if (hasH && !hasF) {
      pa = CombineByMagnitude(LargerMagnitude(rf.max1, rf.min1), pa);
      q = CombineByMagnitude(LargerMagnitude(rf.max2, rf.min2), q);
    } else if (hasF && !hasH) {
      pa = CombineByMagnitude(LargerMagnitude(buoy.max1, buoy.min1), pa);
      q = CombineByMagnitude(LargerMagnitude(buoy.max2, buoy.min2), q);
    } else if (hasF && hasH) {
      pa = CombineByMagnitude(LargerMagnitude(rf.max1 + buoy.max1, rf.min1 + buoy.min1), pa);
      q = CombineByMagnitude(LargerMagnitude(rf.max2 + buoy.max2, rf.min2 + buoy.min2), q);
    }
  }
  first = pa;
  second = q;
}

bool BrimOn(const CCalPara* para) { return para != nullptr && para->nBrim_MxMy != 0; }

}  // namespace

void CFeaPlate::GetMomentByAngle(const FeaModels& models, const CIntArray& nodes, int index, int kind, double angle,
                                 double& first, double& second, int set) const {
  first = second = 0.0;
  const CFeaPointArray* list = GetNodeList(models);
  if (nodes.GetSize() == 0 || list == nullptr) return;
  if (kind == 0 && set == 1 && m_bHjd != 0) return;
  double d = 1.0, c = 0.0;
  AngleTerms(angle, d, c);
  const CCalPara* para = ParaOf(models.main);
  const CountedNodes count(models, *this, nodes, *list, BrimOn(para), false);
  MomentByAngle(models, *this, nodes, *list, count, para, index, kind, d, c, first, second, set);
}

struct PlateCombMoments::Nodes {
  Nodes(const FeaModels& models, const CFeaPlate& p, const CIntArray& nodes, const CFeaPointArray& list)
      : models(models), para(ParaOf(models.main)), count(models, p, nodes, list, BrimOn(para), true) {}
  FeaModels models;
  const CCalPara* para;
  platemoments::CountedNodes count;
};

PlateCombMoments::PlateCombMoments(const FeaModels& models, const CFeaPlate& plate, const CIntArray& nodes,
                                   double angle)
    : m_plate(plate), m_nodes(nodes), m_list(plate.GetNodeList(models)) {
  AngleTerms(angle, m_d, m_c);
  if (nodes.GetSize() > 0 && m_list != nullptr) m_counted = std::make_unique<Nodes>(models, plate, nodes, *m_list);
}

PlateCombMoments::~PlateCombMoments() = default;

void PlateCombMoments::Read(int comb, double& first, double& second) const {
  first = second = 0.0;
  if (m_counted == nullptr) return;
  MomentByAngle(m_counted->models, m_plate, m_nodes, *m_list, m_counted->count, m_counted->para, comb, 1, m_d, m_c,
                first, second, 0);
}

PlateMomentTables::PlateMomentTables(const CBaseModel& model, const CFsbModel* fsb) {
  if (g_momentTables.load(std::memory_order_acquire) != nullptr) return;
  m_tables = std::make_unique<MomentTables>();
  const CFeaPlateArray* slabPlates = fsb != nullptr ? &fsb->m_aFeaPlate : nullptr;
  m_tables->model.Fill(model.m_aFeaPoint, &model.m_aFeaPlate, slabPlates);
  m_tables->modelCombs = CombEntries(model, model.m_aLoadComb, 0);
  if (fsb != nullptr) {
    m_tables->slab.Fill(fsb->m_aFeaPoint, &model.m_aFeaPlate, slabPlates);
    m_tables->slabCombs = CombEntries(model, fsb->m_aLoadComb, 1);
  }
  g_momentTables.store(m_tables.get(), std::memory_order_release);
}

PlateMomentTables::~PlateMomentTables() {
  if (m_tables != nullptr) g_momentTables.store(nullptr, std::memory_order_release);
}

void CFeaPlate::GetShearByAngle(const FeaModels& models, int index, int kind, double angle, double& first,
                                double& second, int set, int skipPileHeads) const {
  first = second = 0.0;
  const CFeaPointArray* list = GetNodeList(models);
  if (m_aNode.GetSize() == 0 || list == nullptr) return;
  if (kind == 0 && set == 1 && m_bHjd != 0) return;
  double cs = std::cos(angle), sn = std::sin(angle);
  if (angle == 0.0) {
    cs = 1.0;
    sn = 0.0;
  } else if (angle == std::numbers::pi / 2) {
    cs = 0.0;
    sn = 1.0;
  } else if (angle == std::numbers::pi) {
    cs = -1.0;
    sn = 0.0;
  }
  PairSum all;
  int counted = 0;
  for (int id : m_aNode) {
    CFeaPoint* n = list->GetAt(id);
    if (skipPileHeads != 0 && n->m_bFsb == 0 && (n->m_nFlags & 0x0080) != 0) continue;
    ++counted;
    const NodeRead read(models, *n, index, kind, set, m_bHjd);
    const CFeaPointResult* r = read.Get();
    if (r == nullptr) {
      first = second = 0.0;
      return;
    }
    const double w = n->m_dWeight, qx = r->dValue[kQx], qy = r->dValue[kQy];
    all.Add(w * (qx * cs + qy * sn), w * (qy * cs - qx * sn));
  }
  if (counted == 0) return;
  first = all.s1 / counted;
  second = all.s2 / counted;
  const CCalPara* para = ParaOf(models.main);
  const int mode = para != nullptr ? para->m_nAverage_JDWJ : 0;
  if (mode == 0 || mode == 1) {
    first = first > 0.0 ? all.max1 : all.min1;
    second = second > 0.0 ? all.max2 : all.min2;
  }
}

namespace {

// Largest (or smallest) moments over a combination list, both starting at 0.
void CombMomentExtreme(const FeaModels& models, const CFeaPlate& p, double angle, double& first, double& second,
                       const int* combs, int count, bool larger) {
  first = second = 0.0;
  const auto keep = [larger](double& kept, double v) { kept = larger ? std::max(kept, v) : std::min(kept, v); };
  const PlateCombMoments moments(models, p, p.GetAvgNodes(), angle);
  for (int i = 0; i < count; ++i) {
    double a = 0.0, b = 0.0;
    moments.Read(combs[i], a, b);
    keep(first, a);
    keep(second, b);
  }
}

}  // namespace

void CFeaPlate::GetCombMaxMomentByAngle(const FeaModels& models, double angle, double& first, double& second,
                                        const int* combs, int count) const {
  CombMomentExtreme(models, *this, angle, first, second, combs, count, true);
}

void CFeaPlate::GetCombMinMomentByAngle(const FeaModels& models, double angle, double& first, double& second,
                                        const int* combs, int count) const {
  CombMomentExtreme(models, *this, angle, first, second, combs, count, false);
}

void CFeaPlate::GetCombEnvelopeByAngle(const FeaModels& models, double angle, double& first, double& second,
                                       const int* combs, int count) const {
  first = second = 0.0;
  for (int i = 0; i < count; ++i) {
    double a = 0.0, b = 0.0;
    GetShearByAngle(models, combs[i], 1, angle, a, b, 0, 1);
    first = std::max(first, std::fabs(a));
    second = std::max(second, std::fabs(b));
  }
}

// ---- values by load-case kind ----

namespace {

struct KindEntry {
  int set = 0, entry = -1;  // set 1 post-cast-strip stage, 2 waterproof slab; entry -1 none
};

// Main entry and "plus" entry of a load-case kind code.
void KindEntries(int code, KindEntry& main, KindEntry& plus) {
  main = plus = KindEntry();
  switch (code) {
    case 101: main = {1, 0}; plus = {2, 0}; break;
    case 109: main = {1, 1}; plus = {2, 0}; break;
    case 113: main = {1, 2}; plus = {2, 0}; break;
    case 114: main = {1, 3}; plus = {2, 0}; break;
    case 102: case 110: main = {2, 1}; break;
    case 111: main = {2, 2}; break;
    case 112: main = {2, 3}; break;
    case 108: main = {2, 4}; break;
    default: break;
  }
}

// Whether the plate holds the entry; waterproof-slab entries only with the third set asked for.
bool Holds(const CFeaPlate& p, const KindEntry& e, int withThird) {
  if (e.entry < 0) return false;
  if (e.set == 1) return e.entry < p.m_aHjdResult.GetSize();
  return withThird != 0 && e.entry < p.m_aFsbResult.GetSize();
}

}  // namespace

void CFeaPlate::GetCaseKindMoment(const FeaModels& models, int kindCode, double& first, double& second, int,
                                  int withThirdSet) const {
  first = second = 0.0;
  KindEntry main, plus;
  KindEntries(kindCode, main, plus);
  for (const KindEntry& e : {main, plus}) {
    if (!Holds(*this, e, withThirdSet)) continue;
    double a = 0.0, b = 0.0;
    GetMomentByAngle(models, GetAvgNodes(), e.entry, 0, m_dAngle, a, b, e.set);
    first += a;
    second += b;
  }
}

void CFeaPlate::GetCaseKindShear(const FeaModels& models, int kindCode, double& first, double& second, int,
                                 int withThirdSet) const {
  first = second = 0.0;
  KindEntry main, plus;
  KindEntries(kindCode, main, plus);
  for (const KindEntry& e : {main, plus}) {
    if (!Holds(*this, e, withThirdSet)) continue;
    double a = 0.0, b = 0.0;
    GetShearByAngle(models, e.entry, 0, m_dAngle, a, b, e.set, 0);
    first += a;
    second += b;
  }
}

void CFeaPlate::GetCaseKindResult(int kindCode, double& value, int withThirdSet) const {
  value = 0.0;
  KindEntry main, plus;
  KindEntries(kindCode, main, plus);
  for (const KindEntry& e : {main, plus}) {
    if (!Holds(*this, e, withThirdSet)) continue;
    const CFeaPlateResult* r = e.set == 1 ? m_aHjdResult[e.entry] : m_aFsbResult[e.entry];
    if (r != nullptr) value += r->dValue[0];
  }
}

void CFeaPlate::GetCaseKindNodeDisp(const FeaModels& models, int kindCode, double& value, int withThirdSet) const {
  value = 0.0;
  KindEntry main, plus;
  KindEntries(kindCode, main, plus);
  for (const KindEntry& e : {main, plus}) {
    if (!Holds(*this, e, withThirdSet)) continue;
    double mean = 0.0;
    GetAvgNodeDispEx(models, e.entry, 0, mean, e.set);
    value += mean;
  }
}

// ---- mean node displacements ----

double CFeaPlate::GetAvgNodeDisp(const FeaModels& models, int comb) const {
  const CFeaPointArray* list = GetNodeList(models);
  if (list == nullptr) return 0.0;
  double sum = 0.0;
  int n = 0;
  for (int id : m_aNode) {
    CFeaPoint* node = list->GetAt(id);
    const NodeRead read(models, *node, comb, 1, 0, 0, true);
    if (const CFeaPointResult* r = read.Get()) {
      sum += r->dValue[kDisp];
      ++n;
    }
  }
  return n > 0 ? sum / n : 0.0;
}

double CFeaPlate::GetAvgNodeDispEx(const FeaModels& models, int index, int kind, double& value, int set) const {
  value = 0.0;
  const CFeaPointArray* list = GetNodeList(models);
  if (list == nullptr) return 0.0;
  double sum = 0.0;
  int n = 0;
  for (int id : m_aNode) {
    CFeaPoint* node = list->GetAt(id);
    const NodeRead read(models, *node, index, kind, set, m_bHjd);
    if (const CFeaPointResult* r = read.Get()) {
      sum += r->dValue[kDisp];
      ++n;
    }
  }
  if (n > 0) value = sum / n;
  return n;
}

int CFeaPlate::UpdateWorkingModulus(double factor, double, double tolerance) {
  if (m_aIterDisp.GetSize() == 0 || m_aIterSettle.GetSize() == 0) return 1;
  const double s2 = m_aIterDisp[m_aIterDisp.GetSize() - 1];
  const double s3 = m_aIterSettle[m_aIterSettle.GetSize() - 1];
  if (s2 < 0.0) {
    m_dCurK = std::max(0.1 * m_dCurK, 10.0);
    return 1;
  }
  if (std::fabs(static_cast<float>(s2 - s3)) < tolerance) {
    m_dCurK *= factor;
    return 0;
  }
  m_dCurK *= factor * CalcuStiffIterRatio(m_aIterSettle, m_aIterDisp, m_aIterK, tolerance);
  return 1;
}

double GetLineMeanShear(const FeaModels& models, int comb, int, const geLine2d& line, CFeaPlate* const* plates,
                        int count) {
  const double angle = line.DirectionAt(0.5) - std::numbers::pi / 2;
  double sum = 0.0, area = 0.0;
  for (int i = 0; i < count; ++i) {
    const CFeaPlate* p = plates[i];
    if (p == nullptr) continue;
    double v1 = 0.0, v2 = 0.0;
    p->GetShearByAngle(models, comb, 1, angle, v1, v2, 0, 0);
    const double a = p->m_dArea * 1e-6;
    sum += a * v1;
    area += a;
  }
  return area > 0.0 ? std::fabs(sum / area) : 0.0;
}
