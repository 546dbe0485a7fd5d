/*
 * Holds the force arithmetic of a foundation load and the lookups that turn its stored numbers
 * into objects. A load keeps a case id and a range number instead of pointers, so each lookup goes
 * through the owning load model and yields null or a failure value when a link is missing. The
 * point-load queries build on one another: node number and position come from the range point, and
 * the plan position from the spatial one.
 */
#include "loads/JCLoadBase.h"

#include <cmath>

#include "geometry/gePoint2d.h"
#include "geometry/gePoint3d.h"
#include "loads/JCLoadCase.h"
#include "loads/JCLoadModel.h"
#include "loads/JCLoadRange.h"

JCLoadBase::~JCLoadBase() = default;

void JCLoadBase::SetValue(int caseId, int rangeId, double n, double mx, double my, double qx, double qy) {
  m_nLdCaseID = caseId;
  m_nLoadRgID = rangeId;
  m_dN = n;
  m_dMx = mx;
  m_dMy = my;
  m_dQx = qx;
  m_dQy = qy;
}

void JCLoadBase::Add_Force_All(double n, double mx, double my, double qx, double qy) {
  m_dN += n;
  m_dMx += mx;
  m_dMy += my;
  m_dQx += qx;
  m_dQy += qy;
}

// Magnitudes are summed so that opposite signs cannot cancel: N = 5 with Mx = -5 gives 10, not 0.
int JCLoadBase::LoadIsZero() const {
  return std::fabs(m_dN) + std::fabs(m_dMx) + std::fabs(m_dMy) + std::fabs(m_dQx) + std::fabs(m_dQy) < 0.001 ? 1 : 0;
}

void JCLoadBase::SetItemFlag(unsigned long mask, int on) {
  if (on)
    m_dwItemFlag |= static_cast<unsigned int>(mask);
  else
    m_dwItemFlag &= ~static_cast<unsigned int>(mask);
}

JCLoadCase* JCLoadBase::GetLoadCase() const {
  JCLoadModel* model = GetLoadModel(1);
  return model ? model->GetLoadCase(m_nLdCaseID) : nullptr;
}

JCLoadRgPoint* JCPointLoadFD::GetLoadRgPoint() const {
  JCLoadModel* model = GetLoadModel(1);
  return model ? model->GetJCLoadRgPoint(m_nLoadRgID) : nullptr;
}

int JCPointLoadFD::GetNodeID() const {
  JCLoadRgPoint* p = GetLoadRgPoint();
  return p ? p->m_nNodeID : -1;
}

int JCPointLoadFD::GetLoadCenter(gePoint3d& p) const {
  JCLoadRgPoint* range = GetLoadRgPoint();
  if (range == nullptr) return 0;
  p = range->GetPosition();
  return 1;
}

int JCPointLoadFD::GetLoadCenter(gePoint2d& p) const {
  gePoint3d q;
  if (!GetLoadCenter(q)) {
    p = gePoint2d();
    return 0;
  }
  p = gePoint2d(q.x, q.y);
  return 1;
}
