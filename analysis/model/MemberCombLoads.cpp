// Combined loads of grid lines for the drawings and their envelopes, the loads for the load centre and
// of one case, the waterproof-slab case lookup and the sums over columns and walls.
#include <algorithm>
#include <cmath>

#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CLineLoad.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CPointLoad.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/MemberCombLoadTerms.h"
#include "model/MemberCombLoads.h"

namespace {

constexpr int kMaxCases = 72;
constexpr int kStandardCases = 14;
// These are positions in the model's case list, not load types.
constexpr int kPlanDead = 8, kPlanLive = 9, kPlanDeadNoWeight = 13;
using member_comb_loads::IsLiveType;
using member_comb_loads::kZeroCoff;

const CLoadComb* CombAt(const CBaseModel& m, int k) {
  return k >= 0 && k < m.m_aLoadComb.GetSize() ? m.m_aLoadComb[k] : nullptr;
}

const CLoad* CaseAt(const CBaseModel& m, INT_PTR i) {
  return i >= 0 && i < m.m_aLoad.GetSize() ? m.m_aLoad[i] : nullptr;
}

// Whether a line sums case i of a combination: the plan cases alone under plan-load terms, else every
// case of the first `limit` but the plan ones.
bool LineSumsCase(int i, bool plan, int limit) {
  // With plan terms only cases 8 and 9 pass. Without them and with limit 14, cases 0 to 7 and 10
  // to 12 pass, so the plan loads are not added to the cases they stand in for.
  if (plan) return i == kPlanDead || i == kPlanLive;
  return i < limit && i != kPlanDead && i != kPlanLive && i != kPlanDeadNoWeight;
}

// Sums each force component over the accepted cases as coefficient times load, with live loads
// also scaled by their point factor when liveFactor is set. A load of 200 with coefficient 1.5 and
// factor 0.8 adds 240. On return 0 nothing in out has been changed.
int LineCombLoad(const CBaseModel* m, const CZivLine& line, int k, CLineLoad& out, bool liveFactor, int limit) {
  const CLoadComb* comb = m != nullptr ? CombAt(*m, k) : nullptr;
  if (comb == nullptr) return 0;
  const bool plan = comb->IsHasPmLoad() != 0;
  double v[5] = {};
  const CLineLoad* last = nullptr;
  // The same index is used for the case and its coefficient, so the loop stops at the shorter
  // list, and at 72 at the latest.
  const INT_PTR cases = std::min<INT_PTR>({m->m_aLoad.GetSize(), comb->arrCoff.GetSize(), kMaxCases});
  for (int i = 0; i < cases; ++i) {
    const CLoad* lc = m->m_aLoad[i];
    if (lc == nullptr || !LineSumsCase(i, plan, limit)) continue;
    const CLineLoad* l = lc->FindLineLoad(line.GetIndex());
    const double c = comb->arrCoff[i];
    if (l == nullptr || std::fabs(c) < kZeroCoff) continue;
    // Set only after the coefficient test, so a line whose cases all have zero coefficients
    // reports no load. CZivNode::GetCenterCombLoad differs here.
    last = l;
    const double f = (liveFactor && IsLiveType(lc->nType) ? l->GetLoadPointFactor(*m) : 1.0) * c;
    v[0] += f * l->dN;
    v[1] += f * l->dMx;
    v[2] += f * l->dMy;
    v[3] += f * l->dQx;
    v[4] += f * l->dQy;
  }
  if (last == nullptr) return 0;
  // Geometry and node numbers come from the last case that contributed; only the forces are sums.
  out.line = last->line;
  out.nLine = last->nLine;
  out.nStartNode = last->nStartNode;
  out.nEndNode = last->nEndNode;
  out.nRegion = 99999;
  out.nFlags &= ~1;
  out.dN = v[0];
  out.dMx = v[1];
  out.dMy = v[2];
  out.dQx = v[3];
  out.dQy = v[4];
  return 1;
}

enum class CombPart { N, Mx, My };

double Component(const CLineLoad& l, CombPart part) { return part == CombPart::N ? l.dN : part == CombPart::Mx ? l.dMx : l.dMy; }

// Tries the listed combinations in turn and keeps the whole load record of the governing one, so
// the other components belong to the same combination. An empty list leaves out and governing as
// they were.
void LineEnvelope(const CZivLine& line, const int* list, int count, CLineLoad& out, int& governing, int useFactor,
                  CombPart part, bool largest) {
  double best = largest ? -1e10 : 1e10;
  for (int i = 0; i < count; ++i) {
    CLineLoad candidate;
    // The return value is not used: a combination without load on this line still competes, with
    // the values of a newly made CLineLoad.
    line.GetDrawCombLoad(list[i], candidate, useFactor);
    const double v = Component(candidate, part);
    // The tolerance lets a tie go to the later entry: for 100, 250, 250 the third combination
    // governs.
    if (largest ? v > best - 1e-10 : v < best + 1e-10) {
      best = v;
      out = candidate;
      governing = list[i];
    }
  }
}

}  // namespace

// Works on the current model, unlike the two methods below, which take theirs as an argument, and
// admits cases up to the full 72.
int CZivLine::GetDrawCombLoad(int k, CLineLoad& out, int useFactor) const {
  return LineCombLoad(g_pCurModel, *this, k, out, useFactor != 0, kMaxCases);
}

// The live-load factor is applied in every call here, and cases from 14 on are left out.
int CZivLine::GetCenterCombLoad(const CBaseModel& model, int k, CLineLoad& out) const {
  return LineCombLoad(&model, *this, k, out, true, kStandardCases);
}

int CZivLine::GetCaseLoad(const CBaseModel& model, int j, CLineLoad& out) const {
  const CLoad* lc = CaseAt(model, j);
  const CLineLoad* l = lc != nullptr ? lc->FindLineLoad(m_nIndex) : nullptr;
  if (l == nullptr) return 0;
  const double f = IsLiveType(lc->nType) ? l->GetLoadPointFactor(model) : 1.0;
  // Copies the whole record before scaling, so the stored load stays unchanged and fields other
  // than the forces are carried over.
  out = *l;
  out.dN *= f;
  out.dMx *= f;
  out.dMy *= f;
  out.dQx *= f;
  out.dQy *= f;
  out.nFlags &= ~1;
  return 1;
}

// The six envelope methods differ only in component and direction. They compare signed values, so
// the maximum of -50 and -20 is -20.
void CZivLine::GetEnvMaxN(const int* l, int n, CLineLoad& o, int& g, int f) const {
  LineEnvelope(*this, l, n, o, g, f, CombPart::N, true);
}
void CZivLine::GetEnvMinN(const int* l, int n, CLineLoad& o, int& g, int f) const {
  LineEnvelope(*this, l, n, o, g, f, CombPart::N, false);
}
void CZivLine::GetEnvMaxMx(const int* l, int n, CLineLoad& o, int& g, int f) const {
  LineEnvelope(*this, l, n, o, g, f, CombPart::Mx, true);
}
void CZivLine::GetEnvMinMx(const int* l, int n, CLineLoad& o, int& g, int f) const {
  LineEnvelope(*this, l, n, o, g, f, CombPart::Mx, false);
}
void CZivLine::GetEnvMaxMy(const int* l, int n, CLineLoad& o, int& g, int f) const {
  LineEnvelope(*this, l, n, o, g, f, CombPart::My, true);
}
void CZivLine::GetEnvMinMy(const int* l, int n, CLineLoad& o, int& g, int f) const {
  LineEnvelope(*this, l, n, o, g, f, CombPart::My, false);
}

// Sums the node's loads as LineCombLoad does for lines, but makes no distinction for plan cases
// and also works out where the resultant acts.
int CZivNode::GetCenterCombLoad(const CBaseModel& model, int k, CPointLoad& out) const {
  const CBaseModel* m = &model;
  const CLoadComb* comb = CombAt(model, k);
  if (comb == nullptr) return 0;
  const int flags = m->m_pCalPara != nullptr ? m->m_pCalPara->nLoadKindFlags : 0;
  // The flags widen the case range: 14 cases as a base, 22 with 0x20, 64 with 0x80 and 72 with
  // both.
  const INT_PTR wanted = kStandardCases + ((flags & 0x20) != 0 ? 8 : 0) + ((flags & 0x80) != 0 ? 50 : 0);
  const INT_PTR cases = std::min<INT_PTR>({m->m_aLoad.GetSize(), comb->arrCoff.GetSize(), wanted});
  double v[5] = {}, sx = 0.0, sy = 0.0;
  const CPointLoad* last = nullptr;
  for (INT_PTR i = 0; i < cases; ++i) {
    const CLoad* lc = m->m_aLoad[i];
    if (lc == nullptr || m_nIndex < 0 || m_nIndex >= lc->m_aPointLoad2.GetSize()) continue;
    const CPointLoad* r = lc->m_aPointLoad2[m_nIndex];
    if (r == nullptr) continue;
    // Set before the coefficient test, so a node that has a load record in some case returns 1
    // even if all its coefficients are zero; the forces are then zero.
    last = r;
    const double c = comb->arrCoff[i];
    if (std::fabs(c) < kZeroCoff) continue;
    const double w = (IsLiveType(lc->nType) ? GetLoadPointFactor(model, r) : 1.0) * c;
    v[0] += w * r->dN;
    v[1] += w * r->dMx;
    v[2] += w * r->dMy;
    v[3] += w * r->dQx;
    v[4] += w * r->dQy;
    sx += w * r->dN * r->pt.x;
    sy += w * r->dN * r->pt.y;
  }
  if (last == nullptr) return 0;
  // The position is the mean of the case positions weighted by axial force: 100 at x = 0 and 300
  // at x = 4000 give 1200000 / 400 = 3000. When the axial forces cancel, the division is
  // impossible and the node's own position is used.
  out.pt = std::fabs(v[0]) < 1e-6 ? gePoint2d(m_pos.x, m_pos.y) : gePoint2d(sx / v[0], sy / v[0]);
  out.dAngle = last->dAngle;
  out.nNode = m_nIndex;
  out.nRegion = 99999;
  out.nFlags &= ~1;
  out.dN = v[0];
  out.dMx = v[1];
  out.dMy = v[2];
  out.dQx = v[3];
  out.dQy = v[4];
  return 1;
}

// Loads are stored by node index, so the index is checked against the case's list before use. Only
// the fields set below are written; anything else in out keeps its earlier value.
int CZivNode::GetCaseLoad(const CBaseModel& model, int j, CPointLoad& out) const {
  const CLoad* lc = CaseAt(model, j);
  if (lc == nullptr || m_nIndex < 0 || m_nIndex >= lc->m_aPointLoad2.GetSize()) return 0;
  const CPointLoad* r = lc->m_aPointLoad2[m_nIndex];
  if (r == nullptr) return 0;
  const double f = IsLiveType(lc->nType) ? GetLoadPointFactor(model, r) : 1.0;
  out.pt = r->pt;
  out.dAngle = r->dAngle;
  out.nNode = m_nIndex;
  out.nRegion = 99999;
  out.nFlags &= ~1;
  out.dN = f * r->dN;
  out.dMx = f * r->dMx;
  out.dMy = f * r->dMy;
  out.dQx = f * r->dQx;
  out.dQy = f * r->dQy;
  return 1;
}

// The quasi combination decides which main case stands for a dead or live one: with plan-load
// terms, types 101 and 102 look for 109 and 110. An invalid combination number counts as having no
// plan terms.
CLoad* FindMainCaseForFsbCase(const CBaseModel& model, int quasiComb, const CLoad* fsbCase) {
  const CBaseModel* m = &model;
  if (fsbCase == nullptr) return nullptr;
  const CLoadComb* quasi = CombAt(*m, quasiComb);
  const bool plan = quasi != nullptr && quasi->IsHasPmLoad() != 0;
  int type;
  switch (fsbCase->nType) {
    case 101: type = plan ? 109 : 101; break;
    case 102: type = plan ? 110 : 102; break;
    // These types are looked up unchanged, with or without plan terms; a type not named in the
    // switch has no counterpart and gives null.
    case 108: case 111: case 112: type = fsbCase->nType; break;
    default: return nullptr;
  }
  const INT_PTR cases = std::min<INT_PTR>(m->m_aLoad.GetSize(), kMaxCases);
  // The first case of the type wins when several share it. The pointer returned is the model's own
  // entry.
  for (INT_PTR i = 0; i < cases; ++i)
    if (m->m_aLoad[i] != nullptr && m->m_aLoad[i]->nType == type) return m->m_aLoad[i];
  return nullptr;
}

// Goes from column to grid node and adds that node's combined load. Invalid indexes and empty
// slots are skipped, and sum is cleared first, so it never accumulates over calls. A column listed
// twice, or two columns on one node, adds the node's load twice.
void SumNodeLoadsComb(const CBaseModel& model, const CIntArray& columns, double sum[5], int k) {
  for (int i = 0; i < 5; ++i) sum[i] = 0.0;
  const CBaseModel* m = &model;
  for (int c : columns) {
    if (c < 0 || c >= m->m_aColumn.GetSize() || m->m_aColumn[c] == nullptr) continue;
    const int node = m->m_aColumn[c]->m_nZivNode;
    if (node < 0 || node >= m->m_aZivNode.GetSize() || m->m_aZivNode[node] == nullptr) continue;
    double f[5];
    m->m_aZivNode[node]->GetCombLoad(model, f, k);
    for (int i = 0; i < 5; ++i) sum[i] += f[i];
  }
}

// The same sum for walls, reached through the grid line in ngrid; walls that share a line each add
// its full load.
void SumLineLoadsComb(const CBaseModel& model, const CIntArray& walls, double sum[5], int k) {
  for (int i = 0; i < 5; ++i) sum[i] = 0.0;
  const CBaseModel* m = &model;
  for (int w : walls) {
    if (w < 0 || w >= m->m_aShearWall.GetSize() || m->m_aShearWall[w] == nullptr) continue;
    const int line = m->m_aShearWall[w]->ngrid;
    if (line < 0 || line >= m->m_aZivLine.GetSize() || m->m_aZivLine[line] == nullptr) continue;
    double f[5];
    m->m_aZivLine[line]->GetCombLoad(model, f, k);
    for (int i = 0; i < 5; ++i) sum[i] += f[i];
  }
}
