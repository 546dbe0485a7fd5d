#include "loads/JCPointLoad.h"

#include <cmath>

#include "loads/JCLoadPoint.h"
#include "model/JCBaseModel.h"

void JCPointLoad::SetLoad(double n, double mx, double my, double qx, double qy) {
  m_dN = n;
  m_dMx = mx;
  m_dMy = my;
  m_dQx = qx;
  m_dQy = qy;
}

int JCPointLoad::LoadIsZero() const {
  return std::fabs(m_dN) + std::fabs(m_dMx) + std::fabs(m_dMy) + std::fabs(m_dQx) + std::fabs(m_dQy) < 0.001 ? 1 : 0;
}

double JCPointLoad::GetLiveCoff() const {
  JCBaseModel* base = GetBaseModel();
  if (base == nullptr || m_nPointIndex < 0 || m_nPointIndex >= base->m_LoadPointArray.GetSize()) return 1.0;
  JCLoadPoint* p = base->m_LoadPointArray.GetAt(m_nPointIndex);
  return p ? p->m_dLiveCoff : 1.0;
}

double JCPointLoad::GetF_GlobalSys() const { return IsLiveLoad() ? m_dN * GetLiveCoff() : m_dN; }

void JCPointLoad::GetM_GlobalSys(double& mx, double& my, int withLive) const {
  if (std::fabs(m_dAngle) < 1e-6) {
    mx = m_dMx;
    my = m_dMy;
  } else {
    const double c = std::cos(-m_dAngle), s = std::sin(-m_dAngle);
    mx = c * m_dMx + s * m_dMy;
    my = c * m_dMy - s * m_dMx;
  }
  if (IsLiveLoad() && withLive) {
    const double f = GetLiveCoff();
    mx *= f;
    my *= f;
  }
}

void JCPointLoad::Offset(double dx, double dy) {
  m_ptLoad.x += dx;
  m_ptLoad.y += dy;
  m_dMx += m_dN * dy * 0.001;
  m_dMy -= m_dN * dx * 0.001;
}

void JCPointLoad::Rotate(double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  const double mx = c * m_dMx + s * m_dMy, my = c * m_dMy - s * m_dMx;
  const double qx = c * m_dQx + s * m_dQy, qy = c * m_dQy - s * m_dQx;
  m_dMx = mx;
  m_dMy = my;
  m_dQx = qx;
  m_dQy = qy;
}
