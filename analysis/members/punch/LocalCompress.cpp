// Local-compression members: generation, bearing members and the check of a column, wall or pile on a
// raft, cap or footing (GB 50010-2010 6.6.1 on the gross area, EN 1992-1-1 6.7, ACI 318M-14 22.8).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

#include "codes/Ec2AciFormulas.h"
#include "codes/MaterialStrength.h"
#include "codes/PunchResistance.h"
#include "memberdesign/SeismicResistanceFactors.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "geometry/gePolyCurve.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "model/CPunchMember.h"
#include "members/punch/PunchGeometry.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CLoadComb.h"
#include "model/CShearWallDef.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/CZivPoly.h"
#include "model/RaftRegions.h"

namespace localcompress {

using punchgeo::Poly;

constexpr int kLcBuf = 1024;
constexpr double kLcNone = 99999.0;

bool InRangeId(int id, int lo, int hi) { return static_cast<unsigned>(id - lo) <= static_cast<unsigned>(hi - lo); }

void ToLocal(const CCompressWorkspace& w, double x, double y, double& u, double& v) {
  const double c = std::cos(w.dAngle), s = std::sin(w.dAngle), dx = x - w.dPosX, dy = y - w.dPosY;
  u = dx * c + dy * s;
  v = dy * c - dx * s;
}

// Writes a polygon with its local coordinates; false when it does not fit.
bool Store(const CCompressWorkspace& w, const Poly& p, int& n, double* X, double* Y, double* U, double* V) {
  if (p.n() >= kLcBuf) return false;
  n = p.n();
  for (int i = 1; i <= n; ++i) {
    X[i] = p.x[i], Y[i] = p.y[i];
    ToLocal(w, p.x[i], p.y[i], U[i], V[i]);
  }
  return true;
}

void AddCurve(Poly& p, const gePolyCurve& c) {
  gePolygon2d poly;
  c.AsPolygon(poly);
  for (int i = 0; i < poly.GetCount(); ++i) p.add(poly[i].x, poly[i].y);
}

// Region polygon owner holding a point (not the waterproof-slab model's), -1 none.
int RegionOwnerAt(const CBaseModel& model, const gePoint2d& p) {
  for (INT_PTR i = 0; i < model.m_aZivPoly.GetSize(); ++i) {
    const CZivPoly* z = model.m_aZivPoly[i];
    if (z != nullptr && !z->m_bFsb && z->m_poly.PtIn(p)) return z->m_nOwner;
  }
  return -1;
}

std::vector<CRaft*> SortedRaftList(const CBaseModel& model) {
  std::vector<CRaft*> rafts;
  for (INT_PTR i = 0; i < model.m_aRaft.GetSize(); ++i)
    if (model.m_aRaft[i] != nullptr) rafts.push_back(model.m_aRaft[i]);
  SortRaftsByKind(model, rafts);
  return rafts;
}

bool IsSubRegion(const CRaft& r) { return r.nMainRaftId != -1 && r.nMainRaftId != -2; }

bool IsThinRegion(const CRaft& r) { return r.thick < 0.1 && r.nCeng != 2 && r.nCeng != 3; }

// Raft pass of the bearing search: sub-regions (parent and region), then the main rafts. A thin region
// takes its members without ids when thinRule is set. Returns 1 when the member was placed.
int PlaceOnRaft(const CBaseModel& model, CCompressMember& c, const std::vector<CRaft*>& rafts, bool thinRule) {
  for (const CRaft* r : rafts) {
    if (!IsSubRegion(*r) || !c.IsInPolygon(model, r->m_poly)) continue;
    const CRaft* parent = GetRaftByID(model, r->nMainRaftId);
    if (thinRule && IsThinRegion(*r)) return 1;
    if (parent == nullptr) continue;
    c.m_nBearId = parent->m_nIndex;
    c.m_nBearSubId = r->m_nIndex;
    return 1;
  }
  for (const CRaft* r : rafts) {
    if (r->nMainRaftId != -1 || !c.IsInPolygon(model, r->m_poly)) continue;
    c.m_nBearId = r->m_nIndex;
    c.m_nBearSubId = -1;
    return 1;
  }
  return 0;
}

int PlaceOnFooting(const CBaseModel& model, CCompressMember& c, int index) {
  const CDuji* d = model.m_aDuji[index];
  if (d == nullptr || !c.IsInPolygon(model, d->m_poly)) return 0;
  const int owner = d->m_nRegion == -1 ? RegionOwnerAt(model, d->m_pt) : -1;
  c.m_nBearId = owner >= 0 ? owner : 20000 + index;
  c.m_nBearSubId = owner >= 0 ? 20000 + index : -1;
  return 1;
}

int PlaceOnCap(const CBaseModel& model, CCompressMember& c, int index) {
  const CDais* d = model.m_aDais[index];
  if (d == nullptr || !c.IsInPolygon(model, d->m_poly)) return 0;
  const int owner = d->m_nZivPoly == -1 ? RegionOwnerAt(model, d->m_pt) : -1;
  c.m_nBearId = owner >= 0 ? owner : 10000 + index;
  c.m_nBearSubId = owner >= 0 ? 10000 + index : -1;
  return 1;
}

// Combination factors of the Chinese codes: importance γ0 on the load, k on the resistance.
void GbFactors(const CompressInput& ctx, int comb, int grade, bool circle, double& gamma0, double& k) {
  gamma0 = GetCombImportanceFactor(ctx.model, comb);
  k = 1.0;
  if (IsSeismicComb(ctx.combs, comb)) {
    k = circle ? kSeismicShearFactor : 1.0;
    return;
  }
  for (INT_PTR i = 0; i < ctx.combs.BasicRenfangCombs.GetSize(); ++i)
    if (ctx.combs.BasicRenfangCombs[i] == comb) k = grade < 60 ? 1.5 : 1.4;
}

// The combination loop with the resistance of the edition on the workspace's areas.
void RunCombinations(const CompressInput& ctx, const CCompressMember& c, bool circle, int fsbUnused) {
  (void)fsbUnused;
  CCompressWorkspace& w = ctx.ws;
  const int code = ctx.model.m_nCodeType;
  const int grade = c.GetConcreteGrade(ctx.model);
  const CCalPara* para = ctx.model.m_pCalPara;
  const double ratioAb = w.dAl > 0 ? w.dAb / w.dAl : 0.0;
  if (code == 1) {
    w.dBetaL = std::min(std::sqrt(std::max(ratioAb, 0.0)), 3.0);
    w.dFc = c.GetConcreteStrength(ctx.model) * (para != nullptr ? para->EuroConcreteCoef : 1.0) / 1.5;
  } else if (code == 2) {
    w.dFc = c.GetConcreteStrength(ctx.model);
  } else {
    w.dBetaC = c.GetBetaC(ctx.model);
    w.dBetaL = std::sqrt(std::max(ratioAb, 0.0));
    w.dFc = c.GetFc(ctx.model);
  }
  w.nGovComb = -1, w.dGovFl = 0.0, w.dRatio = 50.0;
  const CArray<int, int>& basic = ctx.combs.BasicCombs;
  for (INT_PTR i = 0; i < basic.GetSize(); ++i) {
    const int comb = basic[i];
    const double N = std::max(c.GetLoad(ctx.model, comb), 0.0);
    double F = N, R = 0.0;
    if (code == 1) {
      R = CalcuFRdu_EC2(w.dAl, w.dAb, w.dFc);
    } else if (code == 2) {
      R = CalcuBearing_ACI318(w.dAl, w.dAl, w.dAb, w.dFc, 0.0, 0.65);
    } else {
      double gamma0 = 1.0, k = 1.0;
      GbFactors(ctx, comb, grade, circle, gamma0, k);
      F = N * gamma0;
      R = CalcuLocalCompress_GB50010(w.dBetaC, w.dBetaL, w.dFc, w.dAl, k);
    }
    double rs = std::fabs(F) <= 0.001 ? 50.0 : R / F;
    if (rs >= 50.0) rs = 50.0;
    if (rs - 1e-6 < w.dRatio) w.dRatio = rs, w.dGovFl = F, w.nGovComb = comb;
  }
}

// Free distance of an edge beyond the loaded band [−half, half] along one local axis.
double FreeDistance(double a, double b, double half) {
  if (a > half - 0.001 && b > half - 0.001) return std::min(a, b) - half;
  if (a < -half + 0.001 && b < -half + 0.001) return -half - std::max(a, b);
  return kLcNone;
}

}  // namespace localcompress

// ---- member ----

CCompressMember* CCompressMember::CreateNew() const { return new CCompressMember(); }

int CCompressMember::IsInPolygon(const CBaseModel& model, const gePolygon2d& poly) const {
  for (INT_PTR i = 0; i < m_aColumn.GetSize(); ++i)
    if (!poly.PtIn(punchgeo::Item<CColumn>(model.m_aColumn, m_aColumn[i])->m_pt)) return 0;
  for (INT_PTR i = 0; i < m_aWall.GetSize(); ++i)
    if (!poly.PtIn(punchgeo::Item<CShearWall>(model.m_aShearWall, m_aWall[i])->m_pt)) return 0;
  for (INT_PTR i = 0; i < m_aPile.GetSize(); ++i)
    if (!poly.PtIn(punchgeo::Item<CPile>(model.m_aPile, m_aPile[i])->m_pt)) return 0;
  return 1;
}

int CCompressMember::IsColumnOnDiliang(const CBaseModel& model) const {
  const CBaseModel* m = &model;
  if (m == nullptr || m_aColumn.GetSize() != 1 || m_aWall.GetSize() != 0) return 0;
  const int ci = m_aColumn[0];
  if (ci < 0 || ci >= m->m_aColumn.GetSize() || m->m_aColumn[ci] == nullptr) return 0;
  const CColumn* c = m->m_aColumn[ci];
  if (c->m_nRaft >= 0 && c->m_nRaft < m->m_aRaft.GetSize() && m->m_aRaft[c->m_nRaft] != nullptr &&
      m->m_aRaft[c->m_nRaft]->nMainRaftId == -1)
    return 0;
  const CZivNode* node = c->GetZivNodePtr(*m);
  const CElemOnNode* on = node != nullptr ? node->GetElemOnNode() : nullptr;
  return on != nullptr && on->m_aDiliang.GetSize() > 0 ? 1 : 0;
}

int CCompressMember::IsOnDiliang(const CBaseModel& model, int beam) const {
  const CBaseModel* m = &model;
  if (m == nullptr || m_nKind != kCompressColumn || m_nBearId != kCompressOnDiliang || m_aColumn.GetSize() != 1) return 0;
  const int ci = m_aColumn[0];
  if (ci < 0 || ci >= m->m_aColumn.GetSize() || m->m_aColumn[ci] == nullptr) return 0;
  const CZivNode* node = m->m_aColumn[ci]->GetZivNodePtr(*m);
  const CElemOnNode* on = node != nullptr ? node->GetElemOnNode() : nullptr;
  if (on == nullptr) return 0;
  for (INT_PTR k = 0; k < on->m_aDiliang.GetSize(); ++k)
    if (on->m_aDiliang[k] == beam) return 1;
  return 0;
}

int CCompressMember::FindBearingDuji(const CBaseModel& model) {
  for (INT_PTR i = 0; i < model.m_aDuji.GetSize(); ++i)
    if (localcompress::PlaceOnFooting(model, *this, static_cast<int>(i))) return 1;
  return 0;
}

int CCompressMember::FindBearingDais(const CBaseModel& model) {
  for (INT_PTR i = 0; i < model.m_aDais.GetSize(); ++i)
    if (localcompress::PlaceOnCap(model, *this, static_cast<int>(i))) return 1;
  return 0;
}

int CCompressMember::FindBearingRaft(const CBaseModel& model) {
  return localcompress::PlaceOnRaft(model, *this, localcompress::SortedRaftList(model), false);
}

CDais* CCompressMember::GetDais(const CBaseModel& model) const {
  if (!localcompress::InRangeId(m_nBearId, 10000, 19999)) return nullptr;
  return punchgeo::Item<CDais>(model.m_aDais, m_nBearId - 10000);
}

CDuji* CCompressMember::GetDuji(const CBaseModel& model) const {
  if (!localcompress::InRangeId(m_nBearId, 20000, 29999)) return nullptr;
  return punchgeo::Item<CDuji>(model.m_aDuji, m_nBearId - 20000);
}

CDais* CCompressMember::GetOwnerDais(const CBaseModel& model) const {
  if (!localcompress::InRangeId(m_nBearSubId, 10000, 19999)) return nullptr;
  return punchgeo::Item<CDais>(model.m_aDais, m_nBearSubId - 10000);
}

double CCompressMember::GetBearThickness(const CBaseModel& model) const {
  using localcompress::InRangeId;
  const bool subSet = InRangeId(m_nBearSubId, 0, 29999);
  const int id = subSet ? m_nBearSubId : m_nBearId;
  if (InRangeId(id, 0, 9999)) {
    return punchgeo::Item<CRaft>(model.m_aRaft, id)->GetTotalThick(model);
  }
  if (InRangeId(id, 10000, 19999)) {
    const CDais* d = punchgeo::Item<CDais>(model.m_aDais, id - 10000);
    const CDaisDef* def = d->m_pDef;
    return def != nullptr ? def->m_nHeight1 + def->m_nHeight2 : d->m_nHeight1 + d->m_nHeight2;
  }
  if (InRangeId(id, 20000, 29999)) return punchgeo::Item<CDuji>(model.m_aDuji, id - 20000)->GetTotH(model);
  return 0.0;
}

int CCompressMember::GetConcreteGrade(const CBaseModel& model) const {
  using localcompress::InRangeId;
  const CCalPara* p = model.m_pCalPara;
  if (p == nullptr) return 30;
  const int id = m_nBearSubId != -1 ? m_nBearSubId : m_nBearId;
  if (InRangeId(id, 0, 9999)) return p->nBetonLevel[CCalPara::kRAFT];
  if (InRangeId(id, 10000, 19999)) return p->nBetonLevel[CCalPara::kDAIS];
  if (InRangeId(id, 20000, 29999)) return p->nBetonLevel[CCalPara::kDJ];
  if (m_nBearId == kCompressOnDiliang) return p->nBetonLevel[CCalPara::kFBEAM];
  return 30;
}

double CCompressMember::GetConcreteStrength(const CBaseModel& model) const {
  using localcompress::InRangeId;
  const CCalPara* p = model.m_pCalPara;
  if (p == nullptr) return 30;
  const int id = m_nBearSubId != -1 ? m_nBearSubId : m_nBearId;
  if (InRangeId(id, 0, 9999)) return p->ConcreteStrength(CCalPara::kRAFT);
  if (InRangeId(id, 10000, 19999)) return p->ConcreteStrength(CCalPara::kDAIS);
  if (InRangeId(id, 20000, 29999)) return p->ConcreteStrength(CCalPara::kDJ);
  if (m_nBearId == kCompressOnDiliang) return p->ConcreteStrength(CCalPara::kFBEAM);
  return 30;
}

namespace localcompress {
bool HasGrade(const CCompressMember& c) {
  const int id = c.m_nBearSubId != -1 ? c.m_nBearSubId : c.m_nBearId;
  return InRangeId(id, 0, 29999) || c.m_nBearId == kCompressOnDiliang;
}
}  // namespace localcompress

double CCompressMember::GetFc(const CBaseModel& model) const {
  return localcompress::HasGrade(*this) ? GetConcreteFc(GetConcreteGrade(model)) : 0.0;
}

double CCompressMember::GetBetaC(const CBaseModel& model) const {
  return localcompress::HasGrade(*this) ? CalcuBetaC_GB50010(GetConcreteGrade(model)) : 0.0;
}

double CCompressMember::GetLoad(const CBaseModel& model, int comb) const {
  double sum = 0.0, f[5];
  if (m_nKind == kCompressColumn) {
    for (INT_PTR i = 0; i < m_aColumn.GetSize(); ++i)
      if (const CZivNode* n = punchgeo::Item<CColumn>(model.m_aColumn, m_aColumn[i])->GetZivNodePtr(model)) {
        n->GetCombLoad(model, f, comb);
        sum += f[0];
      }
  } else if (m_nKind == kCompressWall) {
    for (INT_PTR i = 0; i < m_aWall.GetSize(); ++i) {
      const CShearWall* wl = punchgeo::Item<CShearWall>(model.m_aShearWall, m_aWall[i]);
      if (wl->ngrid < 0 || wl->ngrid >= model.m_aZivLine.GetSize() || model.m_aZivLine[wl->ngrid] == nullptr) continue;
      model.m_aZivLine[wl->ngrid]->GetCombLoad(model, f, comb);
      sum += f[0];
    }
  } else if (m_nKind == kCompressPile) {
    for (INT_PTR i = 0; i < m_aPile.GetSize(); ++i) {
      double n = 0.0;
      if (ReadPileCombN(model, nullptr, *punchgeo::Item<CPile>(model.m_aPile, m_aPile[i]), comb, n)) sum += n;
    }
  }
  return sum;
}

int CCompressMember::GetBearOutline(const CBaseModel& model, double* x, double* y, int capacity) const {
  using localcompress::InRangeId;
  const gePolygon2d* poly = nullptr;
  if (InRangeId(m_nBearId, 0, 9999))
    poly = &punchgeo::Item<CRaft>(model.m_aRaft, m_nBearId)->m_poly;
  else if (const CDais* d = GetDais(model))
    poly = &d->m_poly;
  else if (const CDuji* d = GetDuji(model))
    poly = &d->m_poly;
  if (poly == nullptr) return 0;
  const int n = poly->GetCount();
  if (n < 3 || n + 1 >= capacity) return 0;
  for (int i = 0; i < n; ++i) x[i + 1] = (*poly)[i].x, y[i + 1] = (*poly)[i].y;
  x[n + 1] = x[1], y[n + 1] = y[1];
  return n;
}

// ---- generation and bearings ----

void CreateCompressMembers(CBaseModel& model) {
  CBaseModel* m = &model;
  if (m == nullptr) return;
  m->m_aCompressMember.DeepRemoveAll();
  int no = 0;
  auto add = [&](int kind, CIntArray CCompressMember::*list, int index) {
    auto* c = new CCompressMember();
    c->m_nNo = no++;
    c->m_nKind = kind;
    (c->*list).Add(index);
    m->m_aCompressMember.Add(c);
  };
  for (INT_PTR i = 0; i < m->m_aShearWall.GetSize(); ++i) {
    const CShearWall* wl = m->m_aShearWall[i];
    if (wl == nullptr) continue;
    const CShearWallDef* def = wl->GetDefPtr(*m);
    const double t = def != nullptr ? def->lW : 0.0;
    const double L = wl->m_bLine ? wl->m_line.Length() : wl->m_arc.Length();
    if (L * L >= t * t) add(kCompressWall, &CCompressMember::m_aWall, static_cast<int>(i));
  }
  for (INT_PTR i = 0; i < m->m_aColumn.GetSize(); ++i)
    if (m->m_aColumn[i] != nullptr) add(kCompressColumn, &CCompressMember::m_aColumn, static_cast<int>(i));
  for (INT_PTR i = 0; i < m->m_aPile.GetSize(); ++i)
    if (m->m_aPile[i] != nullptr) add(kCompressPile, &CCompressMember::m_aPile, static_cast<int>(i));
}

void AssignCompressBearings(CBaseModel& model) {
  CBaseModel* m = &model;
  if (m == nullptr || m->m_aCompressMember.GetSize() == 0) return;
  const INT_PTR n = m->m_aCompressMember.GetSize();
  std::vector<char> done(static_cast<size_t>(n), 0);
  for (INT_PTR f = 0; f < m->m_aDuji.GetSize(); ++f)
    for (INT_PTR i = 0; i < n; ++i)
      if (!done[i] && m->m_aCompressMember[i] != nullptr)
        done[i] =
            static_cast<char>(localcompress::PlaceOnFooting(model, *m->m_aCompressMember[i], static_cast<int>(f)));
  for (INT_PTR f = 0; f < m->m_aDais.GetSize(); ++f)
    for (INT_PTR i = 0; i < n; ++i)
      if (!done[i] && m->m_aCompressMember[i] != nullptr)
        done[i] = static_cast<char>(localcompress::PlaceOnCap(model, *m->m_aCompressMember[i], static_cast<int>(f)));
  const std::vector<CRaft*> rafts = localcompress::SortedRaftList(model);
  for (INT_PTR i = 0; i < n; ++i)
    if (!done[i] && m->m_aCompressMember[i] != nullptr)
      done[i] = static_cast<char>(localcompress::PlaceOnRaft(model, *m->m_aCompressMember[i], rafts, true));
  for (INT_PTR i = 0; i < n; ++i) {
    CCompressMember* c = m->m_aCompressMember[i];
    if (!done[i] && c != nullptr && c->IsColumnOnDiliang(model)) c->m_nBearId = kCompressOnDiliang, done[i] = 1;
  }
}

// ---- checks ----

double CCompressMember::CalcuCompress(const CompressInput& ctx) {
  if (ctx.ws.pAlX == nullptr) InitCompressWorkspace(ctx.ws);
  switch (m_nKind) {
    case kCompressColumn:
      if (m_nBearId == kCompressOnDiliang)
        CalcuCompress_ColumnOnBeam(ctx);
      else
        CalcuCompress_Column(ctx);
      break;
    case kCompressWall:
      CalcuCompress_Wall(ctx);
      break;
    case kCompressPile:
      CalcuCompress_Pile(ctx);
      break;
    default:
      break;
  }
  return ctx.ws.dRatio;
}

namespace localcompress {
void SetLoaded(const CompressInput& ctx, CCompressMember& c, const Poly& outline) {
  CCompressWorkspace& w = ctx.ws;
  if (!Store(w, outline, w.nAlCount, w.pAlX, w.pAlY, w.pAlU, w.pAlV)) return;
  c.CalcuSlabCompress(ctx);
}
}  // namespace localcompress

void CCompressMember::CalcuCompress_Column(const CompressInput& ctx) {
  if (m_aColumn.GetSize() == 0) AfxThrowInvalidArgException();
  const CColumn* col = punchgeo::Item<CColumn>(ctx.model.m_aColumn, m_aColumn[0]);
  const CColumnDef* def = col->GetColumnDef(ctx.model);
  if (def == nullptr) AfxThrowInvalidArgException();
  CCompressWorkspace& w = ctx.ws;
  w.dPosX = col->m_ptCenter.x, w.dPosY = col->m_ptCenter.y, w.dAngle = col->m_dAng;
  w.dSizeB = col->m_bArc ? -def->B : def->B;
  w.dSizeH = col->m_bArc ? -def->H : def->H;
  gePolyCurve curve;
  col->GetRange(ctx.model, curve, 0.0, 0);
  punchgeo::Poly p;
  localcompress::AddCurve(p, curve);
  localcompress::SetLoaded(ctx, *this, p);
}

void CCompressMember::CalcuCompress_Wall(const CompressInput& ctx) {
  if (m_aWall.GetSize() == 0) AfxThrowInvalidArgException();
  const CShearWall* wl = punchgeo::Item<CShearWall>(ctx.model.m_aShearWall, m_aWall[0]);
  CCompressWorkspace& w = ctx.ws;
  gePoint2d a, b;
  wl->GetBgPoint(a);
  wl->GetEdPoint(b);
  w.dPosX = wl->m_pt.x, w.dPosY = wl->m_pt.y;
  w.dAngle = std::atan2(b.y - a.y, b.x - a.x);
  w.dSizeB = wl->m_bLine ? wl->m_line.Length() : wl->m_arc.Length();
  const CShearWallDef* def = wl->GetDefPtr(ctx.model);
  w.dSizeH = def != nullptr ? def->lW : 0.0;
  gePolyCurve curve;
  wl->GetOutline(ctx.model, curve, 0.0, 0.0);
  punchgeo::Poly p;
  localcompress::AddCurve(p, curve);
  localcompress::SetLoaded(ctx, *this, p);
}

void CCompressMember::CalcuCompress_Pile(const CompressInput& ctx) {
  if (m_aPile.GetSize() == 0) AfxThrowInvalidArgException();
  const CPile* pile = punchgeo::Item<CPile>(ctx.model.m_aPile, m_aPile[0]);
  const CPileDef* def = pile->GetDefPtr(ctx.model);
  if (def == nullptr) AfxThrowInvalidArgException();
  CCompressWorkspace& w = ctx.ws;
  w.dPosX = pile->m_pt.x, w.dPosY = pile->m_pt.y, w.dAngle = pile->m_dAngle;
  w.dSizeB = w.dSizeH = pile->IsRound(ctx.model) ? -static_cast<double>(def->B) : def->B;
  gePolyCurve curve;
  pile->AddOutlineToCurve(ctx.model, curve, 0.0, 0.8);
  punchgeo::Poly p;
  localcompress::AddCurve(p, curve);
  localcompress::SetLoaded(ctx, *this, p);
}

void CCompressMember::CalcuSlabCompress(const CompressInput& ctx) {
  using namespace localcompress;
  CCompressWorkspace& w = ctx.ws;
  const int code = ctx.model.m_nCodeType;
  Poly al = punchgeo::FromBuf(w.nAlCount, w.pAlX, w.pAlY);
  punchgeo::MakeCcw(al);
  Store(w, al, w.nAlCount, w.pAlX, w.pAlY, w.pAlU, w.pAlV);
  const double B = std::fabs(w.dSizeB), H = std::fabs(w.dSizeH);
  // Offset: the loaded area's smaller size (GB), 2t (ACI 2:1 frustum), t/2 limited by the size (EC2).
  Poly off;
  if (code == 1) {
    const double t = GetBearThickness(ctx.model);
    if (t < 2 * B + 1e-6 && t < 2 * H + 1e-6) {
      off = punchgeo::Offset(al, t / 2);
    } else {
      std::vector<double> dist(static_cast<size_t>(al.n()) + 2, 0.0);
      for (int i = 1; i <= al.n(); ++i) {
        const punchgeo::Seg s = punchgeo::Side(al, i);
        const int dir = GetLineDirCode(s.x1, s.y1, s.x2, s.y2, w.dAngle);
        dist[i] = (dir == 1 || dir == 3) ? std::min(t / 2, B) : (dir == 2 || dir == 4) ? std::min(t / 2, H)
                                                                                      : std::min(t / 2, std::min(B, H));
      }
      off = punchgeo::OffsetSides(al, dist.data());
    }
  } else if (code == 2) {
    off = punchgeo::Offset(al, 2 * GetBearThickness(ctx.model));
  } else {
    off = punchgeo::Offset(al, std::min(B, H));
  }
  if (!Store(w, off, w.nOffCount, w.pOffX, w.pOffY, w.pOffU, w.pOffV)) return;
  // Clip to the bearing member.
  Poly ab = off;
  std::vector<double> bx(kLcBuf + 2), by(kLcBuf + 2);
  const int nb = GetBearOutline(ctx.model, bx.data(), by.data(), kLcBuf);
  if (nb >= 3) {
    Poly bear = punchgeo::FromBuf(nb, bx.data(), by.data());
    punchgeo::MakeCcw(bear);
    gePolygon2d bp;
    for (int i = 1; i <= bear.n(); ++i) bp.Add(gePoint2d(bear.x[i], bear.y[i]));
    bool inside = true;
    for (int i = 1; i <= off.n() && inside; ++i) inside = bp.PtIn(gePoint2d(off.x[i], off.y[i])) != 0;
    if (inside && w.dSizeB < 0) {
      // Circular member wholly on the bearer: circles of d and 3d (GB), d + 4t (ACI 2:1 frustum), and
      // min(3d, d + h) under EN 1992-1-1 6.7(3) (h >= b2 - b1, b2 <= 3 b1).
      const double d = -w.dSizeB, q = std::numbers::pi / 4, t = GetBearThickness(ctx.model);
      const double d2 = code == 2 ? d + 4 * t : code == 1 ? std::min(3 * d, d + t) : 3 * d;
      w.dAl = q * d * d;
      w.dAb = q * d2 * d2;
      Store(w, off, w.nAbCount, w.pAbX, w.pAbY, w.pAbU, w.pAbV);
      RunCombinations(ctx, *this, true, 0);
      return;
    }
    if (!inside) punchgeo::CutBySlab(ab, bear);
  }
  if (!Store(w, ab, w.nAbCount, w.pAbX, w.pAbY, w.pAbU, w.pAbV)) return;
  const bool round = w.dSizeB < 0;
  w.dSizeB = B, w.dSizeH = H;
  // Free distances of the clipped edges beyond the loaded band.
  const int n = w.nAbCount;
  bool blocked = false;
  for (int i = 1; i <= n; ++i) {
    const int j = i == n ? 1 : i + 1;
    w.pEdgeDx[i] = FreeDistance(w.pAbU[i], w.pAbU[j], B / 2);
    w.pEdgeDy[i] = FreeDistance(w.pAbV[i], w.pAbV[j], H / 2);
    blocked = blocked || (w.pEdgeDx[i] > kLcNone - 1 && w.pEdgeDy[i] > kLcNone - 1);
  }
  // Symmetric extension: the smallest rectangle over every assignment of the edges to the two axes.
  double Ab = 1e10, W = 0.0, Y = 0.0;
  bool found = false;
  if (blocked) {
    Ab = B * H, W = Y = 1e-10, found = true;
  } else if (n <= 24) {
    const std::uint64_t total = std::uint64_t{1} << n;
    for (std::uint64_t s = 1; s <= total; ++s) {
      double wx = kLcNone, wy = kLcNone;
      for (int i = 1; i <= n; ++i) {
        if ((s >> (i - 1)) & 1)
          wx = std::min(wx, w.pEdgeDx[i]);
        else
          wy = std::min(wy, w.pEdgeDy[i]);
      }
      if (wx > kLcNone - 1 || wy > kLcNone - 1) continue;
      const double a = (B + 2 * wx) * (H + 2 * wy);
      if (a < Ab) Ab = a, W = wx, Y = wy, found = true;
    }
  }
  if (!found) {
    // No bounded extension (or too many edges to search): the loaded area alone.
    CString msg;
    msg.Format(QGetLanguageCode() == 1 ? L"Local compression member %d: the distribution area is taken as the loaded area"
                                       : L"局部受压构件%d的分布面积按局部受压面积计算",
               m_nNo);
    CommandFunc::RefPrint(msg, 1);
    Ab = B * H, W = Y = 1e-10;
  }
  if (code != 0 && !(W <= -1e-10 && Y <= -1e-10)) {
    // EN 1992-1-1 6.7(3) and ACI 318M-14 22.8.3.2: the distribution area is similar to the loaded one and
    // concentric with it, so the direction with the least room (the nearest edge) sets the scale.
    const double r = std::max(std::min(1 + 2 * W / B, 1 + 2 * Y / H), 0.0);
    W = (r - 1) * B / 2, Y = (r - 1) * H / 2;
    Ab = r * r * B * H;
  }
  if (!(W <= -1e-10 && Y <= -1e-10)) {
    const double c = std::cos(w.dAngle), s = std::sin(w.dAngle);
    const double us[4] = {B / 2 + W, -B / 2 - W, -B / 2 - W, B / 2 + W};
    const double vs[4] = {H / 2 + Y, H / 2 + Y, -H / 2 - Y, -H / 2 - Y};
    w.nAbCount = 4;
    for (int i = 0; i < 4; ++i) {
      w.pAbU[i + 1] = us[i], w.pAbV[i + 1] = vs[i];
      w.pAbX[i + 1] = w.dPosX + us[i] * c - vs[i] * s;
      w.pAbY[i + 1] = w.dPosY + us[i] * s + vs[i] * c;
    }
  }
  // A circular member cut by the bearer's edge keeps its own area; the cut limits the distribution to
  // the ellipse inscribed in the symmetric rectangle (under EC2 and ACI a concentric circle; A2/A1 as for
  // the square).
  const double shape = round ? std::numbers::pi / 4 : 1.0;
  w.dAl = shape * B * H;
  w.dAb = shape * Ab;
  RunCombinations(ctx, *this, false, 0);
}

void CCompressMember::CalcuCompress_ColumnOnBeam(const CompressInput& ctx) {
  // The loaded area of the column; its distribution area on the foundation beams.
  if (m_aColumn.GetSize() == 0) AfxThrowInvalidArgException();
  const CColumn* col = punchgeo::Item<CColumn>(ctx.model.m_aColumn, m_aColumn[0]);
  const CColumnDef* def = col->GetColumnDef(ctx.model);
  if (def == nullptr) AfxThrowInvalidArgException();
  CCompressWorkspace& w = ctx.ws;
  w.dPosX = col->m_ptCenter.x, w.dPosY = col->m_ptCenter.y, w.dAngle = col->m_dAng;
  w.dSizeB = def->B, w.dSizeH = def->H;
  gePolyCurve curve;
  if (col->m_bArc)
    col->GetCircleOutline(ctx.model, curve, 0.0);
  else
    col->GetRange(ctx.model, curve, 0.0, 0);
  punchgeo::Poly p;
  localcompress::AddCurve(p, curve);
  if (!localcompress::Store(w, p, w.nAlCount, w.pAlX, w.pAlY, w.pAlU, w.pAlV)) return;
  CalcuBeamCompress(ctx);
}
