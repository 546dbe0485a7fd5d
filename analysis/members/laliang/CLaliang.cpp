// Tie beams, their definitions, results and lines: geometry from the model's grid, combination results.
#include "members/laliang/CLaliang.h"

#include <algorithm>
#include <cmath>

#include "classlib/CException.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"

CLaliangResult::~CLaliangResult() = default;

CLaliangResult* CLaliangResult::clone() const { return new CLaliangResult(); }

void CLaliangResult::Combine(const CLaliangResultArray& cases, const CDoubleArray& coffs) {
  *this = CLaliangResult();
  if (coffs.GetSize() < cases.GetSize()) return;
  for (INT_PTR i = 0; i < cases.GetSize(); ++i) {
    const double k = coffs[i];
    const CLaliangResult* r = cases[i];
    if (std::fabs(k) < 0.001 || r == nullptr) continue;
    m_dMEndI += k * r->m_dMEndI;
    m_dMEndJ += k * r->m_dMEndJ;
    m_dRes3 += k * r->m_dRes3;
    m_dRes4 += k * r->m_dRes4;
    for (int s = 0; s < 9; ++s) {
      m_dM[s] += k * r->m_dM[s];
      m_dV[s] += k * r->m_dV[s];
      m_dT[s] += k * r->m_dT[s];
      m_dN[s] += k * r->m_dN[s];
    }
    m_dVEndI += k * r->m_dVEndI;
    m_dVEndJ += k * r->m_dVEndJ;
  }
}

void CLaliangResult::SetFromFrameForces(const double* forces, double torsionFactor) {
  for (int s = 0; s < 9; ++s) {
    const double* f = forces + 6 * s;
    m_dN[s] = f[0];
    m_dV[s] = f[1];
    m_dT[s] = torsionFactor * f[3];
    m_dM[s] = -f[5];
  }
  m_dVEndI = forces[1];
  m_dVEndJ = -forces[6 * 8 + 1];
}

void CLaliangSect::Initialize(float ss) {
  m_fAsTop = 0, m_fTopMin = 1.0f, m_fRsTop = 0, m_fAsTopGov = 0, m_fAsBtmComp = 0, m_fRsTopMin = 0;
  m_nCombTop = -1;
  m_fAsBtm = 0, m_fBtmMin = 1.0f, m_fRsBtm = 0, m_fAsBtmGov = 0, m_fAsTopComp = 0, m_fRsBtmMin = 0;
  m_nCombBtm = -1;
  m_fShearFactor = 1.0f, m_fShearOut = 0, m_fExcV = 0, m_fVRatioNum = 0, m_fVRatioDen = 99999.0f;
  m_fAsv1 = 0, m_fAsv2 = 0;
  m_nCombV = -1;
  m_fSs = ss;
  m_nCombVmax = -1;
  m_fVChk = 0, m_fVmax = 0;
  m_fAstl1 = 0, m_fAstl2 = 0, m_fAst1 = 0;
  m_nCombT = -1;
  m_mapTop.RemoveAll();
  m_mapBtm.RemoveAll();
  m_mapShear.RemoveAll();
  m_mapTorsion.RemoveAll();
}

float CLaliangSect::GetAsTop() const { return std::max({m_fAsTop, m_fAsTopGov, m_fAsTopComp}); }
float CLaliangSect::GetAsBtm() const { return std::max({m_fAsBtm, m_fAsBtmGov, m_fAsBtmComp}); }
float CLaliangSect::GetTopRatio() const {
  return std::max({static_cast<float>(m_fRsTop * m_fAsTopComp / (m_fAsTop + 1e-10)), m_fRsTop, m_fRsTopMin});
}
float CLaliangSect::GetBtmRatio() const {
  return std::max({static_cast<float>(m_fRsBtm * m_fAsBtmComp / (m_fAsBtm + 1e-10)), m_fRsBtm, m_fRsBtmMin});
}
float CLaliangSect::GetAsv() const { return std::max(m_fAsv1, m_fAsv2); }

CLaliang::CLaliang() {
  for (CLaliangSect*& s : m_pSect) s = new CLaliangSect();
}

CLaliang::~CLaliang() {
  m_arrCaseResult.DeepRemoveAll();
  m_arrCombResult.DeepRemoveAll();
  for (CLaliangSect* s : m_pSect) delete s;
}

CLaliang* CLaliang::clone() const {
  CLaliang* c = new CLaliang();
  static_cast<CBaseEle&>(*c) = static_cast<const CBaseEle&>(*this);
  return c;
}

void CLaliang::CalcuLaliangPos(const CBaseModel& model) {
  m_bLine = 1;
  const CZivLine* grid = model.m_aZivLine.GetAt(m_nGrid);
  const gePoint2d a = model.m_aZivNode.GetAt(m_nNodeBg)->GetPos().To2d();
  const gePoint2d b = model.m_aZivNode.GetAt(m_nNodeEd)->GetPos().To2d();
  if (grid->IsArcGrid()) {
    const gePoint2d c = model.m_aZivNode.GetAt(grid->GetArcCenter())->GetPos().To2d();
    m_bArc = 1;
    m_arc.SetC2P(c, a, b, 0);
    m_arc.OffsetBy(-m_nEc);
    m_line = geLine2d(m_arc.StartPoint(), m_arc.EndPoint());
    m_pt = m_arc.PointAt(0.5);
  } else {
    m_bArc = 0;
    m_line = geLine2d(a, b);
    m_line.OffsetBy(m_nEc);
    m_pt = m_line.PointAt(0.5);
  }
}

const CLaliangDef& CLaliang::GetDef(const CBaseModel& model) const {
  const CLaliangDef* d = model.m_aLaliangDef.GetAt(m_nDefIndex);
  if (d == nullptr) AfxThrowInvalidArgException();
  return *d;
}

double CLaliang::GetLength() const { return m_line.Length(); }

double CLaliang::GetDesignLength(const CBaseModel& model) const {
  if (m_nMacro == -1) return GetLength();
  const CLaliangMacro* line = model.m_aLaliangMacro.GetAt(m_nMacro);
  if (line == nullptr) AfxThrowInvalidArgException();
  return line->GetLength(model);
}

void CLaliang::GetEndStiffness(const CBaseModel& model, int node, double angle, double& wx, double& wy) const {
  wx = wy = 0.0;
  const bool hinged = (node == m_nNodeBg && (m_nHinge & 1) != 0) || (node == m_nNodeEd && (m_nHinge & 2) != 0);
  if (hinged) return;
  const CLaliangDef& d = GetDef(model);
  const double len = std::max(GetLength(), 300.0);
  const double k = d.B * std::pow(static_cast<double>(d.h), 3) / 12.0 / len;
  const double dir = m_line.IsZeroLength() ? 0.0 : std::atan2(m_line.AsVector().y, m_line.AsVector().x);
  wx = k * std::cos(dir - angle);
  wy = k * std::sin(dir - angle);
}

CLaliangResult* CLaliang::MakeCombResult(const CBaseModel& model, int c) {
  const CLoadComb* comb = model.m_aLoadComb.GetAt(c);
  if (comb == nullptr) AfxThrowInvalidArgException();
  while (m_arrCombResult.GetSize() <= c) m_arrCombResult.Add(nullptr);
  delete m_arrCombResult[c];
  CLaliangResult* r = new CLaliangResult();
  m_arrCombResult.SetAt(c, r);
  r->Combine(m_arrCaseResult, comb->arrCoff);
  return r;
}

void CLaliang::DeleteCombResult(int c) {
  if (c < 0 || c >= m_arrCombResult.GetSize()) return;
  delete m_arrCombResult[c];
  m_arrCombResult.SetAt(c, nullptr);
}

void CLaliang::GetMaxVEnvelope(const CBaseModel& model, const CCombKindLists& combs, double v[9]) {
  std::fill(v, v + 9, 0.0);
  const CIntArray& list = combs.BasicCombs;
  for (INT_PTR i = 0; i < list.GetSize(); ++i) {
    const CLaliangResult* r = MakeCombResult(model, list[i]);
    for (int s = 0; s < 9; ++s) v[s] = std::max(v[s], std::fabs(r->m_dV[s]));
    DeleteCombResult(list[i]);
  }
}

namespace {

template <class Better>
void MomentWithComb(const CBaseModel& model, CLaliang& t, double m[9], int comb[9], const int* list, int count, Better better) {
  std::fill(m, m + 9, 0.0);
  std::fill(comb, comb + 9, count > 0 ? list[0] : 0);
  for (int i = 0; i < count; ++i) {
    const CLaliangResult* r = t.MakeCombResult(model, list[i]);
    for (int s = 0; s < 9; ++s)
      if (better(r->m_dM[s], m[s])) {
        m[s] = r->m_dM[s];
        comb[s] = list[i];
      }
    t.DeleteCombResult(list[i]);
  }
}

}  // namespace

void CLaliang::GetMinMWithComb(const CBaseModel& model, double m[9], int comb[9], const int* list, int count) {
  MomentWithComb(model, *this, m, comb, list, count, [](double a, double b) { return a < b; });
}

void CLaliang::GetMaxMWithComb(const CBaseModel& model, double m[9], int comb[9], const int* list, int count) {
  MomentWithComb(model, *this, m, comb, list, count, [](double a, double b) { return a > b; });
}

void CLaliang::GetMaxVWithComb(const CBaseModel& model, double v[9], double t[9], double n[9], int comb[9],
                               const int* list, int count) {
  std::fill(v, v + 9, 0.0);
  std::fill(t, t + 9, 0.0);
  std::fill(n, n + 9, 0.0);
  std::fill(comb, comb + 9, count > 0 ? list[0] : 0);
  double best[9] = {};
  for (int i = 0; i < count; ++i) {
    const CLaliangResult* r = MakeCombResult(model, list[i]);
    const double nPlus = std::max(*std::max_element(r->m_dN, r->m_dN + 9), 0.0);
    for (int s = 0; s < 9; ++s) {
      const double score = std::fabs(r->m_dV[s]) + 0.2 * nPlus;
      if (score > best[s]) {
        best[s] = score;
        v[s] = std::fabs(r->m_dV[s]);
        t[s] = std::fabs(r->m_dT[s]);
        n[s] = nPlus;
        comb[s] = list[i];
      }
    }
    DeleteCombResult(list[i]);
  }
}

CLaliangDef::~CLaliangDef() = default;
CLaliangDef* CLaliangDef::clone() const { return new CLaliangDef(); }

CLaliangMacro::~CLaliangMacro() = default;
CLaliangMacro* CLaliangMacro::clone() const { return new CLaliangMacro(); }

void CLaliangMacro::CalcuPostion(const CBaseModel& model) {
  if (m_arrLaliang.GetSize() == 0) AfxThrowInvalidArgException();
  int anyArc = 0;
  for (const int i : m_arrLaliang) {
    const CLaliang* t = model.m_aLaliang.GetAt(i);
    if (t == nullptr) AfxThrowInvalidArgException();
    if (t->m_bArc) anyArc = 1;
  }
  const CLaliang& a = *model.m_aLaliang[m_arrLaliang[0]];
  const CLaliang& b = *model.m_aLaliang[m_arrLaliang[m_arrLaliang.GetSize() - 1]];
  m_bArc = anyArc;
  m_bLine = 1;
  if (anyArc != 0) {
    // The arc runs about the first member's centre from its arc start to the last member's arc end.
    m_arc.SetC2P(a.m_arc.Center(), a.m_arc.StartPoint(), b.m_arc.EndPoint(), 0);
    m_line = geLine2d(a.m_arc.StartPoint(), b.m_arc.EndPoint());
    m_pt = m_arc.PointAt(0.5);
  } else {
    m_line = geLine2d(a.m_line.Point1(), b.m_line.Point2());
    m_pt = m_line.PointAt(0.5);
  }
}

double CLaliangMacro::GetLength(const CBaseModel& model) const {
  if (m_arrLaliang.GetSize() == 0) return 0.0;
  double sum = 0.0;
  for (const int i : m_arrLaliang) {
    const CLaliang* t = model.m_aLaliang.GetAt(i);
    if (t == nullptr) AfxThrowInvalidArgException();
    sum += t->GetLength();
  }
  return sum;
}
