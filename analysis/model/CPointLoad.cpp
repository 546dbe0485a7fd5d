#include "model/CPointLoad.h"

#include <cmath>
#include <new>

#include "io/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CLoadPoint.h"

CPointLoad::~CPointLoad() = default;

CPointLoad* CPointLoad::Clone() const { return new (std::nothrow) CPointLoad(*this); }

double GetLoadPointFactor(const CPointLoad* load) {
  if (load == nullptr || g_pCurModel == nullptr) return 1.0;
  return GetLoadPointFactorAt(g_pCurModel->m_aLoadPoint, load->nNode);
}

void CPointLoad::GetGlobalMoment(double& mx, double& my, int useFactor) const {
  double c = 1.0, s = 0.0;
  if (std::fabs(dAngle) < 1e-6) {
    mx = dMx;
    my = dMy;
  } else {
    c = std::cos(-dAngle);
    s = std::sin(-dAngle);
    mx = s * dMy + c * dMx;
    my = c * dMy - s * dMx;
  }
  double f = 1.0;
  if ((nFlags & 1) != 0 && useFactor != 0) {
    f = GetLoadPointFactor(this);
    mx *= f;
    my *= f;
  }
  if ((nFlags & 2) == 0 || g_pCurModel == nullptr || g_pCurModel->m_pCalPara == nullptr) return;
  const double k = g_pCurModel->m_pCalPara->GetMomentAmplifyFactor();
  if (std::fabs(k - 1.0) <= 0.001) return;
  // The moment of N about the column centre is not amplified.
  const double lx = (dEy * c - dEx * s) * 0.001;
  const double ly = (dEx * c + dEy * s) * 0.001;
  const double n = f * dN;
  mx = (mx + n * lx) * k - n * lx;
  my = (my - n * ly) * k + n * ly;
}
