#include "members/raft/CRaft.h"

#include <new>

#include "members/diliang/CDijiCap.h"
#include "model/CBaseModel.h"
#include "model/CSlabSect.h"

CRaft::CRaft() : pDijiCap(new CDijiCap()) {}

CRaft::CRaft(const CRaft& src) : CBaseEle(src) {
  lID = src.lID;
  nMainRaftId = src.nMainRaftId;
  nZivPolyIndex = src.nZivPolyIndex;
  nCeng = src.nCeng;
  nDire = src.nDire;
  nSoilGDefId = src.nSoilGDefId;
  nSoilKDefId = src.nSoilKDefId;
  nDeadLoadDefId = src.nDeadLoadDefId;
  nLiveLoadDefId = src.nLiveLoadDefId;
  nLowWaterDefId = src.nLowWaterDefId;
  nHighWaterDefId = src.nHighWaterDefId;
  nRfLoadDefId = src.nRfLoadDefId;
  nRfGradeDefId = src.nRfGradeDefId;
  dRebarAngle = src.dRebarAngle;
  thick = src.thick;
  dArea = src.dArea;
  dBotElevat = src.dBotElevat;
  padd = src.padd;
  dSelfWeight = src.dSelfWeight;
  FLD = src.FLD;
  FLL = src.FLL;
  RfGrade = src.RfGrade;
  RfLoad = src.RfLoad;
  dNetPressure = src.dNetPressure;
  pDijiCap = new CDijiCap(src.pDijiCap != nullptr ? *src.pDijiCap : CDijiCap());
  b_h = src.b_h;
  lOutB = src.lOutB;
  lBotH = src.lBotH;
}

CRaft::~CRaft() { delete pDijiCap; }

CRaft* CRaft::clone() const { return new (std::nothrow) CRaft(*this); }

CRaftHjd::~CRaftHjd() = default;
CRaftJiaYe::~CRaftJiaYe() = default;

CRaft* GetRaftByID(int id) {
  if (g_pCurModel == nullptr) return nullptr;
  for (CRaft* r : g_pCurModel->m_aRaft)
    if (r != nullptr && r->lID == id) return r;
  return nullptr;
}

double AddStripThickness(double& thick, int raft, int subRaft) {
  if (thick > 1.0) return thick;
  if (g_pCurModel != nullptr) {
    const CRaftArray& rafts = g_pCurModel->m_aRaft;
    if (raft != -1 && rafts.GetAt(raft) != nullptr) thick += rafts.GetAt(raft)->thick;
    if (subRaft != -1 && rafts.GetAt(subRaft) != nullptr) thick += rafts.GetAt(subRaft)->thick;
  }
  return thick;
}

template <int NSect, int NCrack>
CRaftStrip<NSect, NCrack>::CRaftStrip() {
  for (CSlabSect*& p : pSect) p = new CSlabSect();
}

template <int NSect, int NCrack>
CRaftStrip<NSect, NCrack>::~CRaftStrip() {
  for (CSlabSect*& p : pSect) {
    delete p;
    p = nullptr;
  }
}

template class CRaftStrip<2, 2>;
template class CRaftStrip<1, 2>;
template class CRaftStrip<2, 4>;
template class CRaftStrip<4, 4>;
