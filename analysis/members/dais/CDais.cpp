#include "members/dais/CDais.h"

#include "members/diliang/CDijiCap.h"

CDais::CDais() : m_pDijiCap(new CDijiCap()) {}

CDais::~CDais() {
  m_aCombResult.DeepRemoveAll();
  delete m_pDijiCap;
}

CDaisDef::~CDaisDef() = default;

CDaisResult::~CDaisResult() = default;

namespace {
// Plan area of a step: its outline, or the circle of diameter d for a circular cap.
double StepArea(const gePolygon2d& outline, double d, int circular) {
  if (circular) return 3.14159265358979323846 * d * d / 4.0;
  return outline.NumVerts() >= 3 ? outline.Area() : 0.0;
}
}  // namespace

double CDaisDef::GetArea() const { return StepArea(m_aStep[0], m_dD, ns == 0); }

double CDaisDef::GetVolume() const {
  double v = GetArea() * m_nHeight1;
  if (nstep > 1) v += StepArea(m_aStep[1], m_dD2, ns == 0) * m_nHeight2;
  return v;
}
