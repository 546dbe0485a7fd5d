#include "fea/CFeaPoint3D.h"

#include "fea/CFeaResults.h"

CFeaPoint3D::~CFeaPoint3D() {
  m_aCaseResult.DeepRemoveAll();
  m_aHjdResult.DeepRemoveAll();
  m_aFsbResult.DeepRemoveAll();
  m_aSrcResult.DeepRemoveAll();
}
