// The isolated-footing record: results, archive, definition and placement, the beam object of kinds 8
// and 9.
#include "members/duji/CDuji.h"

#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include <cmath>

#include "model/CDijiCap.h"
#include "members/duji/DujiLoads.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CZivNode.h"
#include "model/MemberLinks.h"

// Keeps one footing's sections and results, passes them through the result archive and works out
// its plan geometry. Sizes are looked up in the model's definition array on each call, so nothing
// here caches them. CalcuDujiPos has to come first: it settles the angle that GetBoundPlyGon and
// CalcuDujiLiangPara then use. Reading an archive fills objects in place, so the result lists must
// already have their size and the beam object must already exist.
CDuji::CDuji() : m_pSect(new CDujiSect()), m_pDijiCap(new CDijiCap()) {}

// The result lists hold owning pointers, hence the deep removal. m_pLoads frees itself here, which
// needs DujiLoads as a complete type.
CDuji::~CDuji() {
  delete m_pSect;
  delete m_pDujiLiang;
  delete m_pSectUS;
  m_pSectUS = nullptr;
  delete m_pSectEU;
  m_pSectEU = nullptr;
  delete m_pDijiCap;
  m_aCaseResult.DeepRemoveAll();
  m_aFsbResult.DeepRemoveAll();
  m_aCombResult.DeepRemoveAll();
}

int CDuji::IsFea(const CBaseModel& model) const {
  if (m_bFeaPlate == 0) return 0;
  return IsRigidGroupMember(model, m_poly, m_nRegion, m_mapColWallSet) ? 0 : 1;
}

// The waterproof-slab list has no set number, so any set other than 0 or 1 gives null.
CDujiResult* CDuji::GetResult(int index, int set) const {
  const CDujiResultArray* list = set == 0 ? &m_aCaseResult : (set == 1 ? &m_aCombResult : nullptr);
  if (list == nullptr || index < 0 || index >= list->GetSize()) return nullptr;
  return (*list)[index];
}

namespace {

// A result list: its size, then one record per slot. An empty slot is written as a default record
// and read into a new one.
void SerializeResults(CArchive& ar, CDujiResultArray& list) {
  if (ar.IsStoring()) {
    ar << static_cast<int>(list.GetSize());
    for (CDujiResult* r : list) {
      CDujiResult empty;
      (r != nullptr ? r : &empty)->Serialize(ar);
    }
    return;
  }
  int n = 0;
  ar >> n;
  // The list must be sized beforehand: a stored count above its size throws, while a smaller one
  // leaves the remaining slots untouched.
  if (n < 0 || n > list.GetSize()) AfxThrowInvalidArgException();
  for (int i = 0; i < n; ++i) {
    if (list[i] == nullptr) list[i] = new CDujiResult();
    list[i]->Serialize(ar);
  }
}

}  // namespace

// Field order is the archive format, so storing and reading must stay in step.
void CDuji::Serialize(CArchive& ar, int version) {
  if (ar.IsStoring())
    ar << m_nSoilGDef << m_dSoilG << m_dSelfWeight << m_dP0 << m_dSettle;
  else
    ar >> m_nSoilGDef >> m_dSoilG >> m_dSelfWeight >> m_dP0 >> m_dSettle;
  SerializeResults(ar, m_aCombResult);
  SerializeResults(ar, m_aCaseResult);
  SerializeResults(ar, m_aFsbResult);
  // No flag records whether an optional part was written. The beam object and the edition sections
  // must therefore exist on reading exactly as they did on storing, or all later values shift.
  if (m_pDujiLiang != nullptr) m_pDujiLiang->Serialize(ar, version);
  m_pSect->Serialize(ar, version);
  if (m_pSectUS != nullptr) m_pSectUS->Serialize(ar);
  if (m_pSectEU != nullptr) m_pSectEU->Serialize(ar, version);
  m_pDijiCap->Serialize(ar);
  for (int set = 0; set < 2; ++set)
    for (int k = 0; k < 4; ++k) {
      if (ar.IsStoring())
        ar << m_fCrackM[k][set];
      else
        ar >> m_fCrackM[k][set];
    }
}

CDujiDef* CDuji::GetDefPtr(const CBaseModel& model) const { return model.m_aDujiDef.GetAt(m_nDef); }

CDujiDef* CDuji::FindDef(const CBaseModel& model) const {
  const CDujiDefArray& defs = model.m_aDujiDef;
  return m_nDef >= 0 && m_nDef < defs.GetSize() ? defs[m_nDef] : nullptr;
}

double CDuji::CalcuBaseArea(const CBaseModel& model) const {
  const CDujiDef* d = GetDefPtr(model);
  return d != nullptr ? d->m_dS[0] * d->m_dB[0] : 0.0;
}

double CDuji::GetTotH(const CBaseModel& model) const {
  const CDujiDef* d = GetDefPtr(model);
  return d != nullptr ? d->GetTotH() : 0.0;
}

int CDuji::IsBeamStyle(const CBaseModel& model) const {
  const CDujiDef* d = GetDefPtr(model);
  return d != nullptr && d->IsBeamKind() ? 1 : 0;
}

// Overwrites its own inputs when the node has a column: the angle goes from column-relative to
// absolute, and the eccentricities from column-based to node-based. A second call would add the
// column's angle and offset again.
void CDuji::CalcuDujiPos(const CBaseModel& model) {
  const CDujiDef* d = GetDefPtr(model);
  const CZivNode* node = model.m_aZivNode.GetAt(m_nNode);
  const gePoint2d at = node->GetPos().To2d();
  const int col = node->GetElemOnNode() != nullptr ? node->GetElemOnNode()->m_nColumn : -1;
  gePoint2d centre;
  if (col != -1) {
    const CColumn* c = model.m_aColumn.GetAt(col);
    const double a = m_dAng + c->m_dAng;
    m_dAng = a;
    const double ca = std::cos(a), sa = std::sin(a);
    centre = gePoint2d(c->m_pt.x + ca * m_dEx - sa * m_dEy, c->m_pt.y + sa * m_dEx + ca * m_dEy);
    const double dx = centre.x - at.x, dy = centre.y - at.y;
    // Projects the node-to-centre vector back onto the turned axes. With angle 0, a column 100 mm
    // right of the node and m_dEx 50, the centre lies 150 mm from the node and m_dEx becomes 150.
    m_dEx = ca * dx + sa * dy;
    m_dEy = ca * dy - sa * dx;
  } else {
    const double ca = std::cos(m_dAng), sa = std::sin(m_dAng);
    centre = gePoint2d(at.x + ca * m_dEx - sa * m_dEy, at.y + sa * m_dEx + ca * m_dEy);
  }
  // An empty definition slot gives zero half sizes, so the outline shrinks to the centre point.
  const double hx = d != nullptr ? d->m_dS[0] / 2 : 0.0, hy = d != nullptr ? d->m_dB[0] / 2 : 0.0;
  const double xy[8] = {hx, hy, -hx, hy, -hx, -hy, hx, -hy};
  SetLocalOutline(centre, xy, 4, m_dAng);
}

void CDuji::GetBoundPlyGon(const CBaseModel& model, int step, gePolygon2d& poly) const {
  const CDujiDef* d = GetDefPtr(model);
  if (d == nullptr || step < 0 || step >= d->StepCount()) return;
  const double hs = d->m_dS[step] / 2, hb = d->m_dB[step] / 2;
  poly.RemoveAll();
  poly.AddVertex(gePoint2d(hs, hb));
  poly.AddVertex(gePoint2d(-hs, hb));
  poly.AddVertex(gePoint2d(-hs, -hb));
  poly.AddVertex(gePoint2d(hs, -hb));
  // The turn precedes the shift, while the rectangle is still centred on the origin.
  if (std::fabs(m_dAng) > 1e-6) poly.RotateBy(m_dAng);
  poly.TranslateBy(geVector2d(m_pt.x + d->m_nEcx, m_pt.y + d->m_nEcy));
}

void CDuji::CalcuDujiLiangPara(const CBaseModel& model) {
  const CDujiDef* d = GetDefPtr(model);
  if (d == nullptr || !d->IsBeamKind()) return;
  // Replaces an earlier beam object, so the call can be repeated; a footing of another kind
  // returns above and keeps what it has.
  delete m_pDujiLiang;
  m_pDujiLiang = new CDujiLiang();
  m_pDujiLiang->m_nDujiIndex = m_nIndex;
  m_pDujiLiang->m_nBeamNum = d->m_nKind == DUJI_ONE_BEAM ? 1 : 2;
  const double s0 = d->m_dS[0], b0 = d->m_dB[0], d1 = d->m_nDis1, d2 = d->m_nDis2;
  const double ca = std::cos(m_dAng), sa = std::sin(m_dAng);
  // Maps local coordinates from the base centre to plan.
  auto at = [&](double u, double v) { return gePoint2d(m_pt.x + ca * u - sa * v, m_pt.y + sa * u + ca * v); };
  if (d->m_nKind == DUJI_ONE_BEAM) {
    if (d->m_nBeamBearing == 0) m_pDujiLiang->m_lnBeam1.Set(at(-s0 / 2, 0), at(s0 / 2, 0));
    if (d->m_nBeamBearing == 1) m_pDujiLiang->m_lnBeam1.Set(at(0, -b0 / 2), at(0, b0 / 2));
  } else if (d->m_nBeamBearing == 0) {
    // Distances run inward from opposite edges: with b0 2000, d1 500 and d2 400, beam 1 lies at y
    // = 500 and beam 2 at y = -600.
    m_pDujiLiang->m_lnBeam1.Set(at(-s0 / 2, b0 / 2 - d1), at(s0 / 2, b0 / 2 - d1));
    m_pDujiLiang->m_lnBeam2.Set(at(-s0 / 2, d2 - b0 / 2), at(s0 / 2, d2 - b0 / 2));
  } else if (d->m_nBeamBearing == 1) {
    // Here beam 1 is measured from the -x edge and beam 2 from the +x edge.
    m_pDujiLiang->m_lnBeam1.Set(at(d1 - s0 / 2, -b0 / 2), at(d1 - s0 / 2, b0 / 2));
    m_pDujiLiang->m_lnBeam2.Set(at(s0 / 2 - d2, -b0 / 2), at(s0 / 2 - d2, b0 / 2));
  }
}
