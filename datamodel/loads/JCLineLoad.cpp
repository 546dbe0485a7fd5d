#include "loads/JCLineLoad.h"

#include <cmath>

#include "classlib/CException.h"
#include "geometry/JCZivLine.h"
#include "loads/JCLoadPoint.h"
#include "model/JCBaseModel.h"

JCLineLoad::JCLineLoad(const JCLineLoad& o) : JCObject() { *this = o; }

JCLineLoad& JCLineLoad::operator=(const JCLineLoad& o) {
  if (this == &o) return *this;
  m_line = o.m_line;
  m_nTag = o.m_nTag;
  m_nZivLineIndex = o.m_nZivLineIndex;
  m_nBgPointIndex = o.m_nBgPointIndex;
  m_nEdPointIndex = o.m_nEdPointIndex;
  SetLoad(o.m_dN, o.m_dMx, o.m_dMy, o.m_dQx, o.m_dQy);
  m_nFlag = o.m_nFlag;
  return *this;
}

void JCLineLoad::SetLoad(double n, double mx, double my, double qx, double qy) {
  m_dN = n;
  m_dMx = mx;
  m_dMy = my;
  m_dQx = qx;
  m_dQy = qy;
}

int JCLineLoad::LoadIsZero() const {
  return std::fabs(m_dN) + std::fabs(m_dMx) + std::fabs(m_dMy) + std::fabs(m_dQx) + std::fabs(m_dQy) < 0.001 ? 1 : 0;
}

JCZivLine* JCLineLoad::GetZivLinePtr() const {
  JCBaseModel* base = GetBaseModel();
  if (base == nullptr) AfxThrowInvalidArgException();
  return base->m_ZivLineArray.GetAt(m_nZivLineIndex);
}

double JCLineLoad::GetLiveCoff() const {
  JCBaseModel* base = GetBaseModel();
  if (base == nullptr) return 1.0;
  double sum = 0.0;
  int found = 0;
  for (int i : {m_nBgPointIndex, m_nEdPointIndex}) {
    if (i < 0 || i >= base->m_LoadPointArray.GetSize() || base->m_LoadPointArray.GetAt(i) == nullptr) continue;
    sum += base->m_LoadPointArray.GetAt(i)->m_dLiveCoff;
    ++found;
  }
  return found ? sum / found : 1.0;
}

double JCLineLoad::GetF_GlobalSys() const { return IsLiveLoad() ? m_dN * GetLiveCoff() : m_dN; }

void JCLineLoad::GetM_GlobalSys(double& mx, double& my) const {
  double t[2][2];
  Cal2DGlobal2LocalTm(m_line, t);
  mx = t[0][0] * m_dMx + t[1][0] * m_dMy;
  my = t[0][1] * m_dMx + t[1][1] * m_dMy;
  if (IsLiveLoad()) {
    const double f = GetLiveCoff();
    mx *= f;
    my *= f;
  }
}

void JCLineLoad::Cal2DGlobal2LocalTm(const geLine2d& line, double t[2][2]) {
  const double dx = line.Point2().x - line.Point1().x, dy = line.Point2().y - line.Point1().y;
  const double len = std::sqrt(dx * dx + dy * dy);
  if (len < 0.001) {
    t[0][0] = t[1][1] = 1.0;
    t[0][1] = t[1][0] = 0.0;
    return;
  }
  t[0][0] = dy / len;
  t[0][1] = -dx / len;
  t[1][0] = dx / len;
  t[1][1] = dy / len;
}

void JCLineLoad::TransLoca2Global2D(const geLine2d& line, double a, double b, double& ga, double& gb) {
  double t[2][2];
  Cal2DGlobal2LocalTm(line, t);
  TransLoca2Global2D(a, b, ga, gb, t);
}

void JCLineLoad::TransLoca2Global2D(double a, double b, double& ga, double& gb, const double t[2][2]) {
  ga = t[0][0] * a + t[1][0] * b;
  gb = t[0][1] * a + t[1][1] * b;
}
