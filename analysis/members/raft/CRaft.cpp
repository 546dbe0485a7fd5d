#include "members/raft/CRaft.h"

#include <new>

#include "classlib/CArchive.h"
#include "fea/CFsbModel.h"
#include "members/diliang/CDijiCap.h"
#include "model/CBaseModel.h"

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
  pDijiCap = src.pDijiCap != nullptr ? new CDijiCap(*src.pDijiCap) : new CDijiCap();
  b_h = src.b_h;
  lOutB = src.lOutB;
  lBotH = src.lBotH;
}

CRaft::~CRaft() { delete pDijiCap; }

CRaft* CRaft::clone() const { return new (std::nothrow) CRaft(*this); }

void CRaft::Serialize(CArchive& ar, int version) {
  if (ar.IsStoring()) {
    ar << nSoilGDefId << nDeadLoadDefId << nLiveLoadDefId << nLowWaterDefId << nHighWaterDefId << nRfLoadDefId
       << nRfGradeDefId << dRebarAngle << padd << dSelfWeight << dNetPressure;
  } else {
    ar >> nSoilGDefId >> nDeadLoadDefId >> nLiveLoadDefId;
    if (version > 20190906) ar >> nLowWaterDefId >> nHighWaterDefId >> nRfLoadDefId >> nRfGradeDefId;
    ar >> dRebarAngle >> padd >> dSelfWeight >> dNetPressure;
  }
  if (pDijiCap == nullptr) pDijiCap = new CDijiCap();
  pDijiCap->Serialize(ar);
}

int CRaft::GetRaftType() const {
  if (nMainRaftId == kWaterproofSlab) return 4;
  if (nMainRaftId == kMainRaft) return 1;
  if (thick >= 0.1 || nCeng == 3 || nCeng == 2) return 2;
  return 3;
}

CZivPoly* CRaft::GetZivPolyPtr() const {
  const CZivPolyArray* polys = nullptr;
  if (nMainRaftId == kMainRaft && g_pCurModel != nullptr) polys = &g_pCurModel->m_aZivPoly;
  if (nMainRaftId == kWaterproofSlab && g_pFsbModel != nullptr) polys = &g_pFsbModel->m_aZivPoly;
  if (polys == nullptr || nZivPolyIndex < 0 || nZivPolyIndex >= polys->GetSize()) return nullptr;
  return polys->GetAt(nZivPolyIndex);
}

CRaftHjd::~CRaftHjd() = default;
CRaftHjd* CRaftHjd::clone() const { return new (std::nothrow) CRaftHjd(*this); }
CRaftJiaYe::~CRaftJiaYe() = default;
CRaftJiaYe* CRaftJiaYe::clone() const { return new (std::nothrow) CRaftJiaYe(*this); }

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

