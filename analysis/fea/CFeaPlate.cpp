/*
 * Archives a finite-element plate, resolves its owners, loads and grade, and computes its area,
 * centre and interpolation weights. Loads and grade come from a numbered definition first, then
 * from the slab group if its flag bit is set, then from the plate itself; AutoCalcuLoad sums the
 * chosen loads over the area. An owner code tells by its range which list it indexes. The weight
 * functions read node coordinates from arrays shared in this file, so LoadInterpNodes must run for
 * the same plate before them.
 */
#include "fea/CFeaPlate.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "classlib/CArchive.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "fea/FeaPlateInternal.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CPlateLoadDef.h"
#include "model/CRfGradeDef.h"
#include "model/CSlabGroup.h"
#include "model/CZivPoly.h"

CFeaPlateDef::~CFeaPlateDef() = default;

// A new object with default values, not a copy; null when the allocation fails.
CFeaPlateDef* CFeaPlateDef::clone() const { return new (std::nothrow) CFeaPlateDef(); }

// CommitResults stores records made with new in the result lists, so the plate owns them and
// empties the lists here.
CFeaPlate::~CFeaPlate() {
  m_aKiA.DeepRemoveAll();
  m_aKiB.DeepRemoveAll();
  m_aCaseResult.DeepRemoveAll();
  m_aHjdResult.DeepRemoveAll();
  m_aFsbResult.DeepRemoveAll();
  m_aSrcResult.DeepRemoveAll();
  m_aCombResult.DeepRemoveAll();
}

// Takes over none of this plate's values or results; null when the allocation fails.
CFeaPlate* CFeaPlate::clone() const { return new (std::nothrow) CFeaPlate(); }

// ---- archive ----

namespace {

// Records of a higher version hold m_nThickDef and m_dOwnThick; at exactly this version they are
// still absent.
constexpr int kThickAfter = 20171227;
// The same limit for m_nRfGradeDef and m_nRfGrade.
constexpr int kGradeAfter = 20190906;

// Only dValue[0] of each result is kept. A null entry is written as 0.0, so that the values after
// it stay at their index.
void StoreResults(CArchive& ar, const CFeaPlateResultArray& list) {
  ar << static_cast<int>(list.GetSize());
  for (const CFeaPlateResult* r : list) ar << (r != nullptr ? r->dValue[0] : 0.0);
}

// Reads a count and its values; a count above the list held raises before anything is kept.
void LoadResults(CArchive& ar, const CFeaPlateResultArray& list, CArray<double, double>& values) {
  int n = 0;
  ar >> n;
  // The limit also lets CommitResults index the list without a check of its own. A smaller count
  // is accepted.
  if (n < 0 || n > list.GetSize()) AfxThrowInvalidArgException();
  ar.CheckCount(static_cast<ULONGLONG>(n), 8);
  values.SetSize(n);
  for (int i = 0; i < n; ++i) ar >> values[i];
}

// The list is written only where there are values (a list held out of line stays unmade).
template <class L>
void CommitResults(L& list, const CArray<double, double>& values) {
  for (INT_PTR i = 0; i < values.GetSize(); ++i) {
    // Results are made only for indexes that were read; entries past the stored count stay as they
    // are.
    if (list[i] == nullptr) list[i] = new CFeaPlateResult();
    list[i]->dValue[0] = values[i];
  }
}

}  // namespace

// Both branches must keep the same field order, since the archive carries no field names. A new
// field needs a version test on reading, or older records would be read out of step.
void CFeaPlate::Serialize(CArchive& ar, int version) {
  if (ar.IsStoring()) {
    ar << m_bSoilSupport << m_bSoilSupport2;
    ar << m_nThickDef;
    ar << m_nSoilKDef << m_nFloatSoil << m_nSoilGDef << m_nDeadDef << m_nLiveDef << m_nLowWaterDef << m_nHighWaterDef
       << m_nRfLoadDef;
    ar << m_nRfGradeDef;
    ar << m_nSlabGroup;
    ar << m_dOwnThick;
    ar << m_dSoilK << m_dCurK << m_dSoilKt;
    ar << m_dDead << m_dLive << m_dSoilCover << m_dLowWater << m_dHighWater << m_dSelfWeight << m_dRfLoad;
    ar << m_nRfGrade;
    ar << m_dSettlePress << m_dSettle[0] << m_dSettle[1] << m_dAngle << m_dFa << m_dFaFactor;
    StoreResults(ar, m_aCaseResult);
    StoreResults(ar, m_aHjdResult);
    StoreResults(ar, m_aFsbResult);
    StoreResults(ar, m_aSrcResult);
    return;
  }
  // Everything is read into a copy first so that a damaged record leaves the plate as it was.
  int flags[2] = {}, thickDef = m_nThickDef, defs[8] = {}, gradeDef = m_nRfGradeDef, group = 0, grade = m_nRfGrade;
  double ownThick = m_dOwnThick, k[3] = {}, loads[7] = {}, tail[6] = {};
  ar >> flags[0] >> flags[1];
  // Fields that an older record lacks were preset from the plate, so committing them later changes
  // nothing.
  if (version > kThickAfter) ar >> thickDef;
  for (int& d : defs) ar >> d;
  if (version > kGradeAfter) ar >> gradeDef;
  ar >> group;
  if (version > kThickAfter) ar >> ownThick;
  for (double& v : k) ar >> v;
  for (double& v : loads) ar >> v;
  if (version > kGradeAfter) ar >> grade;
  for (double& v : tail) ar >> v;
  // Same order as the StoreResults calls. All four lists are read before the first member is
  // assigned, as any of them can raise.
  CArray<double, double> cases, hjd, fsb, src;
  LoadResults(ar, m_aCaseResult, cases);
  LoadResults(ar, m_aHjdResult, hjd);
  LoadResults(ar, m_aFsbResult, fsb);
  LoadResults(ar, m_aSrcResult, src);
  m_bSoilSupport = flags[0];
  m_bSoilSupport2 = flags[1];
  m_nThickDef = thickDef;
  // defs follows the stored order, so the fifth number, defs[4], is the live load definition.
  m_nSoilKDef = defs[0];
  m_nFloatSoil = defs[1];
  m_nSoilGDef = defs[2];
  m_nDeadDef = defs[3];
  m_nLiveDef = defs[4];
  m_nLowWaterDef = defs[5];
  m_nHighWaterDef = defs[6];
  m_nRfLoadDef = defs[7];
  m_nRfGradeDef = gradeDef;
  m_nSlabGroup = group;
  m_dOwnThick = ownThick;
  m_dSoilK = k[0];
  m_dCurK = k[1];
  m_dSoilKt = k[2];
  m_dDead = loads[0];
  m_dLive = loads[1];
  m_dSoilCover = loads[2];
  m_dLowWater = loads[3];
  m_dHighWater = loads[4];
  m_dSelfWeight = loads[5];
  m_dRfLoad = loads[6];
  m_nRfGrade = grade;
  // tail holds the last six stored numbers; the two settlements sit at 1 and 2, after the
  // pressure.
  m_dSettlePress = tail[0];
  m_dSettle[0] = tail[1];
  m_dSettle[1] = tail[2];
  m_dAngle = tail[3];
  m_dFa = tail[4];
  m_dFaFactor = tail[5];
  CommitResults(m_aCaseResult, cases);
  CommitResults(m_aHjdResult, hjd);
  CommitResults(m_aFsbResult, fsb);
  CommitResults(m_aSrcResult, src);
}

// ---- owners ----

namespace {

template <class T, class Array>
T* InRange(const Array& list, int i) {
  // Turns a bad index, -1 included, into null before the list is touched.
  return i >= 0 && i < list.GetSize() ? list.GetAt(i) : nullptr;
}

// The code's range names the list and the rest is the index: 7 is raft 7, 10007 is m_aDais entry 7
// and 20007 is m_aDuji entry 7. At most one of the three look-ups therefore finds an object for a
// given code.
CRaft* RaftAt(const CBaseModel& m, int code) {
  return code >= 0 && code < 10000 ? InRange<CRaft>(m.m_aRaft, code) : nullptr;
}
CDais* DaisAt(const CBaseModel& m, int code) {
  return code >= 10000 && code < 20000 ? InRange<CDais>(m.m_aDais, code - 10000) : nullptr;
}
CDuji* DujiAt(const CBaseModel& m, int code) {
  return code >= 20000 && code < 30000 ? InRange<CDuji>(m.m_aDuji, code - 20000) : nullptr;
}

}  // namespace

// Null when the chosen model is missing; a slab request does not fall back to the main model.
const CFeaPlateArray* FeaPlatesOfModel(const FeaModels& models, int fsb) {
  if (fsb != 0) return models.fsb != nullptr ? &models.fsb->m_aFeaPlate : nullptr;
  return models.main != nullptr ? &models.main->m_aFeaPlate : nullptr;
}

const CFeaPointArray* CFeaPlate::GetNodeList(const FeaModels& models) const {
  if (m_bFsb != 0) return models.fsb != nullptr ? &models.fsb->m_aFeaPoint : nullptr;
  return models.main != nullptr ? &models.main->m_aFeaPoint : nullptr;
}

const CLoadCombArray* CFeaPlate::GetCombList(const FeaModels& models) const {
  if (m_bFsb != 0) return models.fsb != nullptr ? &models.fsb->m_aLoadComb : nullptr;
  return models.main != nullptr ? &models.main->m_aLoadComb : nullptr;
}

// The main look-ups read m_nOwner and the three after them m_nEmbed, with the same code ranges.
CRaft* CFeaPlate::GetMainRaft(const CBaseModel& model) const { return RaftAt(model, m_nOwner); }
CDais* CFeaPlate::GetMainDais(const CBaseModel& model) const { return DaisAt(model, m_nOwner); }
CDuji* CFeaPlate::GetMainDuji(const CBaseModel& model) const { return DujiAt(model, m_nOwner); }
CRaft* CFeaPlate::GetSubRaft(const CBaseModel& model) const { return RaftAt(model, m_nEmbed); }
CDais* CFeaPlate::GetDais(const CBaseModel& model) const { return DaisAt(model, m_nEmbed); }
CDuji* CFeaPlate::GetDuji(const CBaseModel& model) const { return DujiAt(model, m_nEmbed); }

CZivPoly* CFeaPlate::GetPolyPtr(const FeaModels& models) const {
  const CZivPolyArray* polys = nullptr;
  if (m_bFsb != 0) {
    if (models.fsb != nullptr) polys = &models.fsb->m_aZivPoly;
  } else if (models.main != nullptr) {
    polys = &models.main->m_aZivPoly;
  }
  // Region numbers that are negative or past the list, such as a preset or a group number, give
  // null.
  if (polys == nullptr || m_nRegion < 0 || m_nRegion >= polys->GetSize()) return nullptr;
  return polys->GetAt(m_nRegion);
}

CFeaPoint* CFeaPlate::GetNode(const FeaModels& models, int i) const {
  const CFeaPointArray* nodes = GetNodeList(models);
  // Two limits apply: i must lie within the plate's own nodes, and the index found there within
  // the model's node list.
  if (nodes == nullptr || i < 0 || i >= m_aNode.GetSize()) return nullptr;
  return InRange<CFeaPoint>(*nodes, m_aNode[i]);
}

// ---- attribute look-ups ----

const CSlabGroup* FeaPlateGroupWith(const CBaseModel& model, int group, int bit) {
  CSlabGroup* g = nullptr;
  if (group == -1 || !model.m_mapSlabGroup.Lookup(group, g) || g == nullptr) return nullptr;
  // The bit says whether the group sets this one value. A group with flags 0x0C sets dead (0x04)
  // and live (0x08) load, while low water (0x20) still comes from the plate.
  return (g->nParamFlags & bit) != 0 ? g : nullptr;
}

namespace {

// The first source that has a value wins, even if that value is 0. groupValue is a pointer to
// member, which lets one function serve all five loads.
double PlateLoad(const CBaseModel& model, int def, int group, int bit, double CSlabGroup::*groupValue, double own) {
  double v = 0.0;
  if (FeaPlateDefValue<CPlateLoadDef>(model.m_mapPlateLoadDef, def, [](const CPlateLoadDef& d) { return d.dValue; },
                                      v))
    return v;
  if (const CSlabGroup* g = FeaPlateGroupWith(model, group, bit)) return g->*groupValue;
  return own;
}

}  // namespace

double CFeaPlate::GetDeadLoad(const CBaseModel& model) const {
  return PlateLoad(model, m_nDeadDef, m_nSlabGroup, 0x04, &CSlabGroup::dDeadLoad, m_dDead);
}
double CFeaPlate::GetLiveLoad(const CBaseModel& model) const {
  return PlateLoad(model, m_nLiveDef, m_nSlabGroup, 0x08, &CSlabGroup::dLiveLoad, m_dLive);
}
double CFeaPlate::GetLowWaterLoad(const CBaseModel& model) const {
  return PlateLoad(model, m_nLowWaterDef, m_nSlabGroup, 0x20, &CSlabGroup::dWaterLow, m_dLowWater);
}
double CFeaPlate::GetHighWaterLoad(const CBaseModel& model) const {
  return PlateLoad(model, m_nHighWaterDef, m_nSlabGroup, 0x40, &CSlabGroup::dWaterHigh, m_dHighWater);
}
double CFeaPlate::GetRenfangLoad(const CBaseModel& model) const {
  return PlateLoad(model, m_nRfLoadDef, m_nSlabGroup, 0x10, &CSlabGroup::dRfLoad, m_dRfLoad);
}

// Same order of sources as PlateLoad; a definition number that is not in the map falls through to
// the group.
int CFeaPlate::GetRfGrade(const CBaseModel& model) const {
  CRfGradeDef* d = nullptr;
  if (m_nRfGradeDef != -1 && model.m_mapRfGradeDef.Lookup(m_nRfGradeDef, d) && d != nullptr) return d->m_nGrade;
  if (const CSlabGroup* g = FeaPlateGroupWith(model, m_nSlabGroup, 0x200)) return g->nRfGrade;
  return m_nRfGrade;
}

// Downward loads count positive, and water and m_nRfLoadDef loads are subtracted. These flag bits
// are separate from the slab group's bits: dead load is 0x01 here but 0x04 there. For an area of
// 2,000,000 mm², flags 0x11, dead load 5 and low water 3 the result is 5 * 2 - 3 * 2 = 4.
double CFeaPlate::AutoCalcuLoad(const CBaseModel& model, int flags) const {
  // From mm² to m², as the loads are per square metre.
  const double a = m_dArea * 1e-6;
  double f = 0.0;
  if ((flags & 0x01) != 0) f += GetDeadLoad(model) * a;
  if ((flags & 0x02) != 0) f += m_dSelfWeight * a;
  if ((flags & 0x04) != 0) f += GetSoilG(model) * a;
  if ((flags & 0x08) != 0) f += GetLiveLoad(model) * a;
  if ((flags & 0x10) != 0) f -= GetLowWaterLoad(model) * a;
  if ((flags & 0x20) != 0) f -= GetHighWaterLoad(model) * a;
  if ((flags & 0x40) != 0) f -= GetRenfangLoad(model) * a;
  return f;
}

double CFeaPlate::GetMinSteelRatio(const CBaseModel& model) const {
  const CCalPara* p = model.m_pCalPara;
  if (p == nullptr) return 0.0;
  // The embedded object decides before the owner: owner 12 with embed 20003 takes the kDJ ratio,
  // with embed -1 the kRAFT one. Codes outside all ranges also end at kRAFT.
  const int code = m_nEmbed >= 0 && m_nEmbed < 30000 ? m_nEmbed : m_nOwner;
  if (code >= 10000 && code < 20000) return p->MINGJ[CCalPara::kDAIS];
  if (code >= 20000 && code < 30000) return p->MINGJ[CCalPara::kDJ];
  return p->MINGJ[CCalPara::kRAFT];
}

// In a pile region the parameters alone decide: type 0, also used without parameters, clears both
// flags, type 1 sets both, and other types leave them unchanged.
void CFeaPlate::SetSoilSupportFlags(const CCalPara* para, bool pileRegion) {
  if (pileRegion) {
    const int type = para != nullptr ? para->nDIJITYPE : 0;
    if (type == 0) m_bSoilSupport = m_bSoilSupport2 = 0;
    else if (type == 1) m_bSoilSupport = m_bSoilSupport2 = 1;
    return;
  }
  m_bSoilSupport = 1;
  // Outside pile regions only the second flag depends on the owner: a raft or m_aDuji owner sets
  // it, an m_aDais owner sets it unless the plate is a group member. An owner code outside the
  // ranges leaves it as it was.
  if ((m_nOwner >= 0 && m_nOwner < 10000) || (m_nOwner >= 20000 && m_nOwner < 30000))
    m_bSoilSupport2 = 1;
  else if (m_nOwner >= 10000 && m_nOwner < 20000)
    m_bSoilSupport2 = m_bGroupMember == 0 ? 1 : 0;
}

// ---- predicates ----

int CFeaPlate::HasPileNode(const FeaModels& models) const {
  for (int i = 0; i < m_aNode.GetSize(); ++i) {
    const CFeaPoint* n = GetNode(models, i);
    // Nodes that cannot be resolved are skipped, so a missing model gives 0.
    if (n != nullptr && (n->m_nFlags & 0x0010) != 0) return 1;
  }
  return 0;
}

// ---- geometry and interpolation ----

namespace {
// Coordinates of the plate loaded last, shared by both weight functions. Loading another plate
// replaces them, so load and evaluation for one plate must not be interleaved with another's.
double g_interpX[4];
double g_interpY[4];
int g_interpCount = 0;
}  // namespace

void CFeaPlate::LoadInterpNodes(const FeaModels& models) const {
  const CFeaPointArray* nodes = GetNodeList(models);
  g_interpCount = 0;
  if (nodes == nullptr) return;
  // The arrays have room for four nodes; further ones are ignored.
  const INT_PTR n = std::min<INT_PTR>(m_aNode.GetSize(), 4);
  for (INT_PTR i = 0; i < n; ++i) {
    const CFeaPoint* p = nodes->GetAt(m_aNode[i]);
    g_interpX[i] = p->m_pos.x;
    g_interpY[i] = p->m_pos.y;
  }
  g_interpCount = static_cast<int>(n);
}

// Area coordinates of the point in the triangle of the first three loaded nodes. For (0,0), (1,0),
// (0,1) and the point (0.25, 0.25) the weights are 0.5, 0.25 and 0.25. Points outside give
// negative weights, which are not clamped here.
int GetTriInterpWeights(double px, double py, double w[3]) {
  const double *x = g_interpX, *y = g_interpY;
  // Twice the signed area; the numerators carry the same sign, so the node direction cancels out.
  const double m2 = (x[1] * y[2] - x[2] * y[1]) - (y[2] - y[1]) * x[0] + (x[2] - x[1]) * y[0];
  // Written as a negated comparison so that NaN also takes the equal weights, as a collapsed
  // triangle does.
  if (!(std::fabs(m2) > 1e-12)) {
    w[0] = w[1] = w[2] = 1.0 / 3.0;
    return 3;
  }
  w[0] = ((y[1] - y[2]) * px + (x[1] * y[2] - x[2] * y[1]) + (x[2] - x[1]) * py) / m2;
  w[1] = ((y[2] - y[0]) * px + (x[2] * y[0] - x[0] * y[2]) + (x[0] - x[2]) * py) / m2;
  w[2] = ((y[0] - y[1]) * px + (x[0] * y[1] - x[1] * y[0]) + (x[1] - x[0]) * py) / m2;
  return 3;
}

int GetQuadInterpWeights(double px, double py, double w[4]) {
  const double *x = g_interpX, *y = g_interpY;
  // Sub-triangle area of P with the edge from node i to node j.
  const auto area = [&](int i, int j) {
    return std::fabs((x[j] - x[i]) * (py - y[i]) - (y[j] - y[i]) * (px - x[i])) / 2;
  };
  // Each area belongs to the edge opposite to the nodes it favours: at node 0 the areas a3 and a0
  // vanish, and a1 and a2 hold everything.
  const double a1 = area(1, 2), a2 = area(2, 3), a3 = area(3, 0), a0 = area(0, 1);
  const double a = a0 + a1 + a2 + a3;
  // g1 and g2 are the shares of triangles 0-1-3 and 0-1-2 in the total, v and u those of the
  // triangles left over. In a square all four are 0.5.
  const double g1 = ((y[3] - y[0]) * x[1] + (y[1] - y[3]) * x[0] + (y[0] - y[1]) * x[3]) / (2 * a);
  const double g2 = ((y[2] - y[0]) * x[1] + (y[1] - y[2]) * x[0] + (y[0] - y[1]) * x[2]) / (2 * a);
  const double v = 1 - g1, u = 1 - g2;
  const double xi = (a3 - a1) / a, eta = (a0 - a2) / a;
  // Corrects the plain area shares so that the weights fit the nodes. In a unit square at node 0,
  // xi and eta are -0.5 and k is 0.5, so w[0] = 1 - 0.25 + 0.25 = 1 and the others are 0.
  const double k = (3 * xi * eta - (g2 - v) * xi - (g1 - g2) * eta - (u * g2 - v * g1) / 2) / (v * g1 + 1 + u * g2);
  w[0] = (a1 + a2) / a - v / 2 + v * k;
  w[1] = (a2 + a3) / a - u / 2 - u * k;
  w[2] = (a3 + a0) / a - g1 / 2 + g1 * k;
  w[3] = (a0 + a1) / a - g2 / 2 - g2 * k;
  // The divisions above may already have produced infinity or NaN; they are caught here, before
  // clamping, and replaced by equal weights.
  bool finite = a > 1e-12;
  for (int i = 0; i < 4; ++i) finite = finite && std::isfinite(w[i]);
  if (!finite) {
    for (int i = 0; i < 4; ++i) w[i] = 0.25;
    return 4;
  }
  // A point outside the element makes the four areas add up to more than the element's own, so
  // weights can leave 0 to 1.
  for (int i = 0; i < 4; ++i) w[i] = std::clamp(w[i], 0.0, 1.0);
  return 4;
}

void CFeaPlate::CalcuGemoPara() {
  const int n = m_poly.NumVerts();
  // With fewer than three vertices the former area and centre stay in place.
  if (n < 3) return;
  // Fan of triangles from vertex 0: each triangle's absolute area weights its centroid.
  const gePoint2d& p0 = m_poly[0];
  double area = 0.0, sx = 0.0, sy = 0.0;
  for (int i = 2; i < n; ++i) {
    const gePoint2d& a = m_poly[i - 1];
    const gePoint2d& b = m_poly[i];
    // A 4000 by 3000 rectangle from the origin gives two triangles of 6,000,000, an area of
    // 12,000,000 and the centre (2000, 1500).
    const double t = 0.5 * std::fabs((a.x - p0.x) * (b.y - p0.y) - (b.x - p0.x) * (a.y - p0.y));
    area += t;
    sx += t * (p0.x + a.x + b.x) / 3.0;
    sy += t * (p0.y + a.y + b.y) / 3.0;
  }
  m_dArea = area;
  // Dividing by an area near zero would throw the centre far off, so a collapsed outline uses the
  // mean of its vertices.
  if (area < 1e-6) {
    double mx = 0.0, my = 0.0;
    for (int i = 0; i < n; ++i) {
      mx += m_poly[i].x;
      my += m_poly[i].y;
    }
    m_pt = gePoint2d(mx / n, my / n);
  } else {
    m_pt = gePoint2d(sx / area, sy / area);
  }
}
