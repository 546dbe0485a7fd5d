// Point loads of a load case: live-load factor and moments in plan axes.
#include "model/CPointLoad.h"

#include <cmath>
#include <new>

#include "geometry/xAngle.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CLoadPoint.h"
#include "model/CZivNode.h"

CPointLoad::~CPointLoad() = default;

CPointLoad* CPointLoad::Clone() const { return new (std::nothrow) CPointLoad(*this); }

double GetLoadPointFactor(const CBaseModel& model, const CPointLoad* load) {
  if (load == nullptr) return 1.0;
  return GetLoadPointFactorAt(model.m_aLoadPoint, load->nNode);
}

void CPointLoad::GetGlobalMoment(const CBaseModel& model, double& mx, double& my, int useFactor) const {
  GlobalMomentIn(&model, mx, my, useFactor);
}

// Turns the local moments into plan axes, applies the load-point factor, then amplifies; the
// offset terms at the end need the factor already settled.
void CPointLoad::GlobalMomentIn(const CBaseModel* model, double& mx, double& my, int useFactor) const {
  double c = 1.0, s = 0.0;
  // Below 1e-6 rad the axes count as aligned, and c = 1, s = 0 still serve the offsets further
  // down.
  if (std::fabs(dAngle) < 1e-6) {
    mx = dMx;
    my = dMy;
  } else {
    // With dAngle = 90°, c = 0 and s = −1, so a local Mx of 10 becomes a plan My of 10.
    c = std::cos(-dAngle);
    s = std::sin(-dAngle);
    mx = s * dMy + c * dMx;
    my = c * dMy - s * dMx;
  }
  double f = 1.0;
  if ((nFlags & 1) != 0 && useFactor != 0) {
    f = model != nullptr ? GetLoadPointFactor(*model, this) : 1.0;
    mx *= f;
    my *= f;
  }
  if ((nFlags & 2) == 0 || model == nullptr || model->m_pCalPara == nullptr) return;
  const double k = model->m_pCalPara->GetMomentAmplifyFactor();
  if (std::fabs(k - 1.0) <= 0.001) return;
  // The moment of N about the column centre is not amplified.
  const double lx = (dEy * c - dEx * s) * 0.001;
  // The names follow the moment axis: lx is the plan y offset and ly the plan x offset, both in
  // metres.
  const double ly = (dEx * c + dEy * s) * 0.001;
  const double n = f * dN;
  // With mx = 100, n·lx = 100 and k = 1.5 this gives (100 + 100)·1.5 − 100 = 200.
  mx = (mx + n * lx) * k - n * lx;
  my = (my - n * ly) * k + n * ly;
}

namespace {

double AmplifyFactor() {
  const CBaseModel* m = g_pCurModel;
  return m != nullptr && m->m_pCalPara != nullptr ? m->m_pCalPara->GetMomentAmplifyFactor() : 1.0;
}

// Live-load factor of the current model's load point (the drawn moments read the current model).
double CurrentFactor(const CPointLoad* load) {
  return g_pCurModel != nullptr ? GetLoadPointFactor(*g_pCurModel, load) : 1.0;
}

bool ShearMomentOption(const CBaseModel& m) {
  return m.m_pCalPara != nullptr && (m.m_pCalPara->nCalOption & 0x400) != 0;
}

}  // namespace

bool CPointLoad::IsZero() const {
  return std::fabs(dN) + std::fabs(dMx) + std::fabs(dMy) + std::fabs(dQx) + std::fabs(dQy) < 0.001;
}

// Re-expresses the vectors in axes turned by a: Mx = 10, My = 0 with a = π/2 becomes Mx = 0, My =
// −10. dAngle and the offsets stay unchanged.
void CPointLoad::Rotate(double a) {
  const double c = std::cos(a), s = std::sin(a);
  const double mx = s * dMy + c * dMx, my = c * dMy - s * dMx;
  const double qx = s * dQy + c * dQx, qy = c * dQy - s * dQx;
  dMx = mx;
  dMy = my;
  dQx = qx;
  dQy = qy;
}

double CPointLoad::GetNodeHeight(const CBaseModel& model) const {
  const CBaseModel* m = &model;
  // A height of 0 makes the callers skip the shear moments.
  if (nNode < 0 || nNode >= m->m_aZivNode.GetSize() || m->m_aZivNode[nNode] == nullptr) return 0.0;
  return m->m_aZivNode[nNode]->GetHeightAboveBase(model);
}

void CPointLoad::GetGlobalMomentWithShear(const CBaseModel& model, double& mx, double& my, int forceShear) const {
  GetGlobalMoment(model, mx, my, 1);
  if (!ShearMomentOption(model) && forceShear == 0) return;
  const double h = GetNodeHeight(model);
  if (std::fabs(h) <= 0.001) return;
  double qx = dQx, qy = dQy;
  if (std::fabs(dAngle) >= 1e-6) {
    const double c = std::cos(-dAngle), s = std::sin(-dAngle);
    qx = c * dQx + s * dQy;
    qy = c * dQy - s * dQx;
  }
  // The moments already carry this factor from GetGlobalMoment, so the shears must take it too.
  if ((nFlags & 1) != 0) {
    const double f = GetLoadPointFactor(model, this);
    qx *= f;
    qy *= f;
  }
  // Added after the amplification, so not amplified: Qx = 20 kN at h = 1.5 m adds 30 kN·m to my.
  mx -= qy * h;
  my += qx * h;
}

void CPointLoad::GetDrawMoment(double& mx, double& my, int useFactor, int useAmplify) const {
  mx = dMx;
  my = dMy;
  double f = 1.0;
  if ((nFlags & 1) != 0 && useFactor != 0) {
    f = CurrentFactor(this);
    mx *= f;
    my *= f;
  }
  const double k = AmplifyFactor();
  if ((nFlags & 2) != 0 && useAmplify != 0 && std::fabs(k - 1.0) > 0.001) {
    // The moments stay in local axes here, so the offsets are used unrotated.
    const double lx = dEy * 0.001, ly = dEx * 0.001, n = f * dN;
    mx = (mx + n * lx) * k - n * lx;
    my = (my - n * ly) * k + n * ly;
  }
  // Unlike GetGlobalMomentWithShear, this adds the shear moments without consulting option 0x400.
  const double h = g_pCurModel != nullptr ? GetNodeHeight(*g_pCurModel) : 0.0;
  if (std::fabs(h) > 0.001) {
    const double g = (nFlags & 1) != 0 ? f : 1.0;
    mx -= dQy * g * h;
    my += dQx * g * h;
  }
}

double CPointLoad::GetTextAngle() const {
  // Half a turn keeps the text parallel to the load's axis: 200° becomes 20°.
  double a = xAngle::UniAngle(dAngle);
  if (a > xAngle::D90)
    a -= xAngle::D180;
  else if (a < -xAngle::D90)
    a += xAngle::D180;
  return a;
}
