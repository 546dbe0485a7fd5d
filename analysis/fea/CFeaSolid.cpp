/*
 * Gives a soil solid its input data, its connectivity and its results. Loads and definition ids
 * come from the source plate, and BuildSolidNodeLists links the 3-D nodes back to their solids,
 * which the shear reading needs to recognise level changes. Base reactions are the solid's own
 * records, combined on demand by MakeCombResult, while moments are read at the plane nodes and
 * shears and displacements at the 3-D nodes. The extreme searches and node reads build a
 * combination record, read it and delete it again, so even const methods here can change the
 * nodes.
 */
#include "fea/CFeaSolid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "classlib/CException.h"
#include "common/ComFunc.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaPoint3D.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "fea/FeaSolidInternal.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxText.h"
#include "graphics/huxXData.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CPlateLoadDef.h"
#include "model/CResult.h"
#include "model/CSlabGroup.h"
#include "model/CZivPoly.h"
#include "model/CurCalPara.h"
#include "model/DrawLayers.h"

// The solid owns its result records, so pointers handed out by GetResult end with it; its node
// lists hold plain indexes and need no release.
CFeaSolid::~CFeaSolid() {
  m_aCaseResult.DeepRemoveAll();
  m_aHjdResult.DeepRemoveAll();
  m_aFsbResult.DeepRemoveAll();
  m_aCombResult.DeepRemoveAll();
  m_aSrcResult.DeepRemoveAll();
}

void CFeaSolid::TakeFromSourcePlate(const CFeaPlate& p) {
  m_pt = p.m_pt;
  m_dArea = p.m_dArea;
  // The plate's elevation is scaled by 1000 to millimetres, so -5.2 becomes -5200;
  // SoTouchesOtherLevel compares in this unit with a tolerance of 1.
  m_dElev = p.m_dBotElev * 1000.0;
  m_dAngle = p.m_dAngle;
  m_nOwner = p.m_nOwner;
  m_nRegion = p.m_nRegion;
  m_nSoilKDef = p.m_nSoilKDef;
  m_nFloatSoil = p.m_nFloatSoil;
  m_nSoilGDef = p.m_nSoilGDef;
  m_nDeadDef = p.m_nDeadDef;
  m_nLiveDef = p.m_nLiveDef;
  m_nLowWaterDef = p.m_nLowWaterDef;
  m_nHighWaterDef = p.m_nHighWaterDef;
  m_nRfLoadDef = p.m_nRfLoadDef;
  m_nSlabGroup = p.m_nSlabGroup;
  m_dSoilK = p.m_dSoilK;
  m_dSoilKt = p.m_dSoilKt;
  m_dCurK = p.m_dCurK;
  m_dDead = p.m_dDead;
  m_dLive = p.m_dLive;
  m_dSoilCover = p.m_dSoilCover;
  m_dLowWater = p.m_dLowWater;
  m_dHighWater = p.m_dHighWater;
  m_dSelfWeight = p.m_dSelfWeight;
  m_dRfLoad = p.m_dRfLoad;
  m_dFa = p.m_dFa;
  m_dFaFactor = p.m_dFaFactor;
  // Flag 0x20 carries the plate's m_bHjd; the moment and shear readers pass it on as skipStage,
  // which leaves the stage part out of the node combinations.
  if (p.m_bHjd != 0) m_nFlags |= 0x20;
  // The plane node indexes stay apart from the 3-D ones in m_aNode, because GetMomentByAngle reads
  // the plate moments at the plane nodes.
  m_aPlaneNode.Copy(p.m_aNode);
}

// Inverts the solids' node lists into a solid list per 3-D node. The old lists are emptied first,
// so it can be repeated, and it has to be repeated when solids are added, removed or reordered,
// since the lists hold indexes into m_aFeaSolid.
void BuildSolidNodeLists(CBaseModel& model) {
  CBaseModel* m = &model;
  for (CFeaPoint3D* n : m->m_aFeaPoint3D)
    if (n != nullptr) n->m_aSolid.RemoveAll();
  for (INT_PTR i = 0; i < m->m_aFeaSolid.GetSize(); ++i) {
    const CFeaSolid* s = m->m_aFeaSolid[i];
    if (s == nullptr) continue;
    for (int k : s->m_aNode) {
      CFeaPoint3D* n = k >= 0 && k < m->m_aFeaPoint3D.GetSize() ? m->m_aFeaPoint3D[k] : nullptr;
      if (n == nullptr) continue;
      // Solids are visited by increasing index, so an earlier entry of this solid can only be the
      // last one; a solid naming the same node twice is therefore added once.
      const INT_PTR last = n->m_aSolid.GetSize() - 1;
      if (last < 0 || n->m_aSolid[last] != static_cast<int>(i)) n->m_aSolid.Add(static_cast<int>(i));
    }
  }
}

const char* CFeaSolid::GetElemTypeName() const {
  switch (m_aNode.GetSize()) {
    case 4: return "T4";
    case 6: return "P615";
    case 8: return "NH11";
    default: return "";
  }
}

std::vector<std::pair<int, int>> CFeaSolid::GetEdges() const {
  std::vector<std::pair<int, int>> e;
  const INT_PTR n = m_aNode.GetSize();
  if (n == 4) {
    for (int i = 0; i < 4; ++i)
      for (int j = i + 1; j < 4; ++j) e.emplace_back(i, j);
  } else if (n == 6 || n == 8) {
    // Nodes 0 to k-1 form one face and k to 2k-1 the other, with node i joined to i + k. Six nodes
    // give k = 3: 0-1, 1-2, 2-0, then 3-4, 4-5, 5-3, then 0-3, 1-4, 2-5, nine edges in all; eight
    // nodes give twelve.
    const int k = static_cast<int>(n / 2);
    for (int i = 0; i < k; ++i) e.emplace_back(i, (i + 1) % k);
    for (int i = 0; i < k; ++i) e.emplace_back(k + i, k + (i + 1) % k);
    for (int i = 0; i < k; ++i) e.emplace_back(i, i + k);
  }
  return e;
}

namespace {

bool SoFsb(const CFeaSolid& s) { return (s.m_nFlags & 0x10) != 0; }

const CLoadCombArray* SoCombs(const CFeaSolid& s, const FeaModels& models) {
  if (SoFsb(s)) return models.fsb != nullptr ? &models.fsb->m_aLoadComb : nullptr;
  return models.main != nullptr ? &models.main->m_aLoadComb : nullptr;
}

double SoSum(const CFeaSolidResultArray& records, const CArray<double, double>& coff) {
  double v = 0.0;
  const INT_PTR n = std::min(records.GetSize(), coff.GetSize());
  for (INT_PTR i = 0; i < n; ++i)
    if (records[i] != nullptr) v += coff[i] * records[i]->dValue;
  return v;
}

// Surface load of a definition id; the waterproof-slab ids of dead, live, high water and civil defence hold
// the load in hundredths.
double SoLoad(const CBaseModel* model, const CFeaSolid& s, int id, double own, bool idIsValue) {
  // Here the id is the load itself, so 2550 means 25.5; -1 means no id and goes on to the lookup
  // and then to the solid's own value.
  if (SoFsb(s) && idIsValue && id != -1) return id / 100.0;
  double v = 0.0;
  if (model != nullptr &&
      FeaSolidDefValue<CPlateLoadDef>(model->m_mapPlateLoadDef, id, [](const CPlateLoadDef& d) { return d.dValue; }, v))
    return v;
  return own;
}

}  // namespace

// An index out of range throws for a load case but gives null for a combination. A combination has
// a record only between MakeCombResult and DeleteCombResult, unless the main model answers it from
// its own run.
CFeaSolidResult* CFeaSolid::GetResult(const FeaModels& models, int index, int kind) const {
  if (kind == 0) {
    if (index < 0 || index >= m_aCaseResult.GetSize()) AfxThrowInvalidArgException();
    return m_aCaseResult[index];
  }
  if (kind != 1) return nullptr;
  const CBaseModel* main = models.main;
  // Such a combination is read from m_aSrcResult at the source index, so a record built by
  // MakeCombResult for the same index is not the one returned. Slab-model solids do not take this
  // path.
  if (!SoFsb(*this) && main != nullptr && main->IsCombActive(index, 1)) {
    const int src = main->GetCombSource(index, 1);
    return src >= 0 && src < m_aSrcResult.GetSize() ? m_aSrcResult[src] : nullptr;
  }
  return index >= 0 && index < m_aCombResult.GetSize() ? m_aCombResult[index] : nullptr;
}

void CFeaSolid::MakeCombResult(const FeaModels& models, int index) {
  const CLoadCombArray* combs = SoCombs(*this, models);
  if (combs == nullptr || index < 0 || index >= combs->GetSize() || combs->GetAt(index) == nullptr)
    AfxThrowInvalidArgException();
  const CLoadComb& c = *combs->GetAt(index);
  // The new record is allocated before the old one is deleted, so a failed allocation leaves the
  // stored combination as it was.
  auto* r = new CFeaSolidResult();
  if (index < m_aCombResult.GetSize()) delete m_aCombResult[index];
  m_aCombResult.SetAtGrow(index, r);
  r->dValue = SoSum(m_aCaseResult, c.arrCoff);
  if (c.arrHjdCoff.GetSize() > 0) r->dValue += SoSum(m_aHjdResult, c.arrHjdCoff);
  if (c.arrFsbCoff.GetSize() > 0) {
    static const CCalPara defaults;
    const int water = (models.main != nullptr ? CalParaOf(*models.main) : defaults).nWaterLoad;
    // With nWaterLoad 1 the slab part is added to every combination that has slab coefficients;
    // with 0 only to type 2 combinations for which IsHasFloatKf is not 0; with other values it is
    // left out.
    if (water == 1 || (water == 0 && c.nType == 2 && c.IsHasFloatKf() != 0))
      r->dValue += SoSum(m_aFsbResult, c.arrFsbCoff);
  }
}

// The slot is set to null rather than removed, so the other combinations keep their indexes and a
// second call does no harm.
void CFeaSolid::DeleteCombResult(int index) {
  if (index < 0 || index >= m_aCombResult.GetSize()) return;
  delete m_aCombResult[index];
  m_aCombResult[index] = nullptr;
}

namespace {
// Builds, reads and deletes the combinations one at a time, so only one of them is held at once; a
// record stored before under a listed index is gone afterwards. The comparison is strict, so on a
// tie the earlier one stays: 120, 150, 150 for combinations 3, 5, 8 give 150 and 5 as the largest.
// An empty list gives 0 and -1.
void SoExtreme(const FeaModels& models, CFeaSolid& s, const int* combs, int count, bool largest, double& value,
               int& comb) {
  value = 0.0;
  comb = -1;
  if (combs == nullptr || count <= 0) return;
  comb = combs[0];
  bool first = true;
  for (int i = 0; i < count; ++i) {
    const int c = combs[i];
    s.MakeCombResult(models, c);
    const CFeaSolidResult* r = s.GetResult(models, c, 1);
    if (r != nullptr) {
      const double v = r->dValue;
      if (first) {
        value = v;
        first = false;
      } else if (largest ? v > value : v < value) {
        value = v;
        comb = c;
      }
    }
    s.DeleteCombResult(c);
  }
}
}  // namespace

void CFeaSolid::GetCombMaxResult(const FeaModels& models, const int* combs, int count, double& value, int& comb) {
  SoExtreme(models, *this, combs, count, true, value, comb);
}

void CFeaSolid::GetCombMinResult(const FeaModels& models, const int* combs, int count, double& value, int& comb) {
  SoExtreme(models, *this, combs, count, false, value, comb);
}

// Maps a load type to its stage and slab slots; an absent record counts as 0. The first four types
// have a stage slot each but share slab slot 0, so type 109 with the slab gives stage slot 1 plus
// slab slot 0. The remaining types have a slab part only and are 0 without withSlab.
double CFeaSolid::GetCaseKindLoad(int type, int withSlab) const {
  if (m_aHjdResult.GetSize() == 0 && m_aFsbResult.GetSize() == 0) return 0.0;
  const auto at = [](const CFeaSolidResultArray& a, int slot) {
    return slot < a.GetSize() && a[slot] != nullptr ? a[slot]->dValue : 0.0;
  };
  switch (type) {
    case 101:
    case 109:
    case 113:
    case 114: {
      const int slot = type == 101 ? 0 : type == 109 ? 1 : type == 113 ? 2 : 3;
      return at(m_aHjdResult, slot) + (withSlab != 0 ? at(m_aFsbResult, 0) : 0.0);
    }
    case 102:
    case 110: return withSlab != 0 ? at(m_aFsbResult, 1) : 0.0;
    case 111: return withSlab != 0 ? at(m_aFsbResult, 2) : 0.0;
    case 112: return withSlab != 0 ? at(m_aFsbResult, 3) : 0.0;
    case 108: return withSlab != 0 ? at(m_aFsbResult, 4) : 0.0;
    default: return 0.0;
  }
}

double CFeaSolid::GetDeadLoad(const CBaseModel* model) const { return SoLoad(model, *this, m_nDeadDef, m_dDead, true); }
double CFeaSolid::GetLiveLoad(const CBaseModel* model) const { return SoLoad(model, *this, m_nLiveDef, m_dLive, true); }
double CFeaSolid::GetLowWaterLoad(const CBaseModel* model) const {
  return SoLoad(model, *this, m_nLowWaterDef, m_dLowWater, false);
}
double CFeaSolid::GetHighWaterLoad(const CBaseModel* model) const {
  return SoLoad(model, *this, m_nHighWaterDef, m_dHighWater, true);
}
double CFeaSolid::GetRenfangLoad(const CBaseModel* model) const {
  return SoLoad(model, *this, m_nRfLoadDef, m_dRfLoad, true);
}

// Sums the loads chosen by the bits into a force: the area goes from mm² to m², and water and
// civil-defence loads count as upward, hence negative. For 4,000,000 mm², dead load 5 and high
// water 3, bits 0x21 give 20 - 12 = 8.
double CFeaSolid::AutoCalcuLoad(const CBaseModel& model, int bits) const {
  const double a = m_dArea * 1e-6;
  double v = 0.0;
  if (bits & 0x01) v += GetDeadLoad(&model) * a;
  if (bits & 0x02) v += m_dSelfWeight * a;
  if (bits & 0x04) v += GetSoilG(model) * a;
  if (bits & 0x08) v += GetLiveLoad(&model) * a;
  if (bits & 0x10) v -= GetLowWaterLoad(&model) * a;
  if (bits & 0x20) v -= GetHighWaterLoad(&model) * a;
  if (bits & 0x40) v -= GetRenfangLoad(&model) * a;
  return v;
}

namespace {

// cos and sin of the element angle, exact at 0, π/2 and π.
void SoCosSin(double a, double& c, double& s) {
  // The library cosine of π/2 is a tiny number, not 0, and would mix a trace of one component into
  // the other for elements lying along the axes.
  if (a == 0.0) c = 1.0, s = 0.0;
  else if (a == std::numbers::pi / 2) c = 0.0, s = 1.0;
  else if (a == std::numbers::pi) c = -1.0, s = 0.0;
  else c = std::cos(a), s = std::sin(a);
}

const CFeaPointResult* SoEntry(const CFeaPointResultArray& a, int index) {
  return index >= 0 && index < a.GetSize() ? a[index] : nullptr;
}

// A node record for group 0 (case or combination), 1 (post-cast strip) or 2 (waterproof slab); a built
// combination record is freed by the destructor.
template <class Node>
class SoNodeRead {
 public:
  // The group is tested before the kind, so for groups 1 and 2 the index is a slot of the stage or
  // slab list and the kind has no effect. Any other kind in group 0 leaves the record null.
  SoNodeRead(const FeaModels& models, Node& n, int index, int kind, int group, int stage)
      : m_n(n), m_index(index), m_built(false) {
    if (group == 1) m_r = SoEntry(n.m_aHjdResult, index);
    else if (group == 2) m_r = SoEntry(n.m_aFsbResult, index);
    else if (kind == 0) m_r = SoEntry(n.m_aCaseResult, index);
    else if (kind == 1) {
      // This writes into the node and replaces a combination stored there under the same index, so
      // two threads must not read solids that share a node this way.
      n.MakeCombResultEx(models, index, stage);
      m_built = true;
      m_r = n.GetResult(models, index, 1);
    }
  }
  // The pointer from Get may refer to the record deleted here, so it must not be used after the
  // reader goes out of scope.
  ~SoNodeRead() {
    if (m_built) m_n.DeleteCombResult(m_index);
  }
  // A copy would delete the node's combination while the first reader still uses it.
  SoNodeRead(const SoNodeRead&) = delete;
  SoNodeRead& operator=(const SoNodeRead&) = delete;
  const CFeaPointResult* Get() const { return m_r; }

 private:
  Node& m_n;
  int m_index;
  bool m_built;
  const CFeaPointResult* m_r = nullptr;
};

CFeaPoint3D* SoNode3D(const CBaseModel& model, int k) {
  if (k < 0 || k >= model.m_aFeaPoint3D.GetSize()) return nullptr;
  return model.m_aFeaPoint3D[k];
}

// A solid meeting at the node lies more than 1 mm above or below the element.
bool SoTouchesOtherLevel(const FeaModels& models, const CFeaPoint3D& n, const CFeaSolid& s) {
  // The node's own m_bFsb picks the list its solid indexes refer to. BuildSolidNodeLists must have
  // filled them; an empty list reads as no other level.
  const CFeaSolidArray* list = n.m_bFsb != 0 ? (models.fsb != nullptr ? &models.fsb->m_aFeaSolid : nullptr)
                                             : (models.main != nullptr ? &models.main->m_aFeaSolid : nullptr);
  if (list == nullptr) return false;
  for (int k : n.m_aSolid) {
    const CFeaSolid* q = k >= 0 && k < list->GetSize() ? list->GetAt(k) : nullptr;
    if (q != nullptr && std::fabs(q->m_dElev - s.m_dElev) > 1.0) return true;
  }
  return false;
}

CFeaPoint* SoPlaneNode(const FeaModels& models, const CFeaSolid& s, int k) {
  const CFeaPointArray* list = SoFsb(s) ? (models.fsb != nullptr ? &models.fsb->m_aFeaPoint : nullptr)
                                        : (models.main != nullptr ? &models.main->m_aFeaPoint : nullptr);
  if (list == nullptr || k < 0 || k >= list->GetSize()) return nullptr;
  return list->GetAt(k);
}

}  // namespace

// Turns the shears of each 3-D node into the given direction, then reduces them to the mean or the
// governing node value.
void CFeaSolid::GetShearByAngle(const CBaseModel& model, const CFsbModel* fsb, int index, int kind, double angle,
                                double& first, double& second, int group) const {
  first = second = 0.0;
  const FeaModels models{&model, fsb};
  double c = 1.0, s = 0.0;
  SoCosSin(angle, c, s);
  double max1 = 0.0, min1 = 0.0, max2 = 0.0, min2 = 0.0;
  int counted = 0;
  const int stage = (m_nFlags & 0x20) != 0 ? 1 : 0;
  const bool brim = CalParaOf(model).nBrim_MxMy != 0;
  for (int k : m_aNode) {
    CFeaPoint3D* n = SoNode3D(model, k);
    // With nBrim_MxMy on, nodes shared with a solid at another level are left out of the sum and
    // the count alike; if none remain, both results stay 0.
    if (n == nullptr || (brim && SoTouchesOtherLevel(models, *n, *this))) continue;
    const SoNodeRead<CFeaPoint3D> read(models, *n, index, kind, group, stage);
    // Counting comes before the null test, so a node without a record enters the mean as zero.
    ++counted;
    const CFeaPointResult* r = read.Get();
    if (r == nullptr) continue;
    const double w = n->m_dWeight, qx = r->dValue[7], qy = r->dValue[8];
    // Plain vector rotation: at π/2 the first component becomes w·qy and the second -w·qx.
    const double q1 = w * qx * c + w * qy * s, q2 = w * qy * c - w * qx * s;
    first += q1;
    second += q2;
    max1 = std::max(max1, q1), min1 = std::min(min1, q1);
    max2 = std::max(max2, q2), min2 = std::min(min2, q2);
  }
  if (counted == 0) return;
  first /= counted;
  second /= counted;
  const int rule = CalParaOf(model).m_nAverage_JDWJ;
  // Under rules 0 and 1 the mean only decides the sign, and the extreme node value of that sign is
  // returned: 10, 20 and -6 have the mean 8, so the result is 20. Other rules keep the mean.
  if (rule == 0 || rule == 1) {
    first = first > 0.0 ? max1 : min1;
    second = second > 0.0 ? max2 : min2;
  }
}

// Averages the moments of the plane nodes after turning them to the given angle; unlike the
// shears, no node is left out for a level change and the mean is always kept.
void CFeaSolid::GetMomentByAngle(const CBaseModel& model, const CFsbModel* fsb, int index, int kind, double angle,
                                 double& first, double& second, int group) const {
  first = second = 0.0;
  const FeaModels models{&model, fsb};
  double c = 1.0, s = 0.0;
  // Moments turn as a tensor, hence the doubled angle. At π/2 this is π, where c is exactly -1 and
  // the two directions simply change places: mx = 30, my = 10 give 10 and 30.
  SoCosSin(2.0 * angle, c, s);
  // The doubled angle is 2π here, which is not among the exact cases of SoCosSin, so the values
  // are set directly.
  if (angle == std::numbers::pi) c = 1.0, s = 0.0;
  int counted = 0;
  const int stage = (m_nFlags & 0x20) != 0 ? 1 : 0;
  for (int k : m_aPlaneNode) {
    CFeaPoint* n = SoPlaneNode(models, *this, k);
    if (n == nullptr) continue;
    const SoNodeRead<CFeaPoint> read(models, *n, index, kind, group, stage);
    ++counted;
    const CFeaPointResult* r = read.Get();
    if (r == nullptr) continue;
    const double w = n->m_dWeight, mx = w * r->dValue[4], my = w * r->dValue[5], mxy = w * r->dValue[6];
    first += (mx + my) / 2 + (mx - my) / 2 * c - mxy * s;
    second += (mx + my) / 2 - (mx - my) / 2 * c + mxy * s;
  }
  if (counted == 0) return;
  first /= counted;
  second /= counted;
}

namespace {
// Picks the slots of a load type and has the callback read them, group 1 for stage and group 2 for
// slab. The callback overwrites its outputs, so the two parts go through a and b before being
// added. Type 101 takes stage slot 0, type 109 slot 1, both with slab slot 0 when withSlab is on;
// types 102, 110, 111, 112 and 108 read one slab slot, and other types give zeros.
template <class Force>
void SoCaseKindForce(const CFeaSolid& s, int type, int withSlab, double& first, double& second, Force force) {
  first = second = 0.0;
  if (s.m_aHjdResult.GetSize() == 0 && s.m_aFsbResult.GetSize() == 0) return;
  double a = 0.0, b = 0.0;
  const bool slab = withSlab != 0 && s.m_aFsbResult.GetSize() > 0;
  if (type == 101 || type == 109) {
    if (s.m_aHjdResult.GetSize() > 0) {
      force(type == 101 ? 0 : 1, 1, a, b);
      first += a, second += b;
    }
    if (slab) {
      force(0, 2, a, b);
      first += a, second += b;
    }
    return;
  }
  const int slot = type == 102 || type == 110 ? 1 : type == 111 ? 2 : type == 112 ? 3 : type == 108 ? 4 : -1;
  if (slot < 0 || !slab) return;
  force(slot, 2, first, second);
}
}  // namespace

void CFeaSolid::GetCaseKindMoment(const CBaseModel& model, const CFsbModel* fsb, int type, int withSlab, double& first,
                                  double& second) const {
  SoCaseKindForce(*this, type, withSlab, first, second, [&](int slot, int group, double& a, double& b) {
    GetMomentByAngle(model, fsb, slot, 0, m_dAngle, a, b, group);
  });
}

void CFeaSolid::GetCaseKindShear(const CBaseModel& model, const CFsbModel* fsb, int type, int withSlab, double& first,
                                 double& second) const {
  SoCaseKindForce(*this, type, withSlab, first, second, [&](int slot, int group, double& a, double& b) {
    GetShearByAngle(model, fsb, slot, 0, m_dAngle, a, b, group);
  });
}

double CFeaSolid::GetMeanDisp(const FeaModels& models, int index, int kind) const {
  if (m_aNode.GetSize() == 0 || models.main == nullptr) return 0.0;
  double sum = 0.0;
  for (int k : m_aNode) {
    CFeaPoint3D* n = SoNode3D(*models.main, k);
    if (n == nullptr) continue;
    const SoNodeRead<CFeaPoint3D> read(models, *n, index, kind, 0, 0);
    if (const CFeaPointResult* r = read.Get()) sum += r->dValue[3];
  }
  // The divisor is the full node count, so nodes without a record enter the mean as zero.
  return sum / static_cast<double>(m_aNode.GetSize());
}

// The owner number holds kind and index together: below 10000 an index into m_aRaft, from 10000
// into m_aDais, from 20000 into m_aDuji. So 10003 is entry 3 of m_aDais, and the other two getters
// return null for it.
CRaft* CFeaSolid::GetRaft(const CBaseModel& model) const {
  if (m_nOwner < 0 || m_nOwner >= 10000 || m_nOwner >= model.m_aRaft.GetSize()) return nullptr;
  return model.m_aRaft[m_nOwner];
}

CDais* CFeaSolid::GetDais(const CBaseModel& model) const {
  const int i = m_nOwner - 10000;
  if (m_nOwner < 10000 || m_nOwner >= 20000 || i >= model.m_aDais.GetSize()) return nullptr;
  return model.m_aDais[i];
}

CDuji* CFeaSolid::GetDuji(const CBaseModel& model) const {
  const int i = m_nOwner - 20000;
  if (m_nOwner < 20000 || i >= model.m_aDuji.GetSize()) return nullptr;
  return model.m_aDuji[i];
}

CZivPoly* CFeaSolid::GetRegion(const CBaseModel& model) const {
  if (m_nRegion < 0 || m_nRegion >= model.m_aZivPoly.GetSize()) return nullptr;
  return model.m_aZivPoly[m_nRegion];
}

bool CFeaSolid::HasMarkedNode(const CBaseModel& model) const {
  for (int k : m_aNode)
    if (const CFeaPoint3D* n = SoNode3D(model, k); n != nullptr && (n->m_nFlags & 0x10) != 0) return true;
  return false;
}
