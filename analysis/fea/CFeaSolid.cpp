#include "fea/CFeaSolid.h"

#include "fea/CFeaResults.h"

CFeaSolid::~CFeaSolid() {
  m_aCaseResult.DeepRemoveAll();
  m_aHjdResult.DeepRemoveAll();
  m_aFsbResult.DeepRemoveAll();
  m_aSrcResult.DeepRemoveAll();
}
