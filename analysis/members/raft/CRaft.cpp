// The raft record: copy, archive, kind, region, bearing values and surface loads; the rafts of a model by id.
#include "members/raft/CRaft.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "classlib/CArchive.h"
#include "fea/CFsbModel.h"
#include "codes/BearingCapacity.h"
#include "model/CCalPara.h"
#include "model/CDijiCap.h"
#include "framework/CommandFunc.h"
#include "model/CBaseModel.h"
#include "model/CPlateLoadDef.h"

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
  // The destructor deletes this record, so the copy needs one of its own; a shared pointer would
  // be deleted twice. A source without a record gives a default one.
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
    // Older records lack these four ids, so they keep what the raft already holds, -1 on a fresh
    // one. The order must match the storing branch.
    if (version > 20190906) ar >> nLowWaterDefId >> nHighWaterDefId >> nRfLoadDefId >> nRfGradeDefId;
    ar >> dRebarAngle >> padd >> dSelfWeight >> dNetPressure;
  }
  // The bearing record follows the fields in both directions, so a missing one is created even
  // when storing.
  if (pDijiCap == nullptr) pDijiCap = new CDijiCap();
  pDijiCap->Serialize(ar);
}

int CRaft::GetRaftType() const {
  if (nMainRaftId == kWaterproofSlab) return 4;
  if (nMainRaftId == kMainRaft) return 1;
  // Reached only by sub-regions. An nCeng of 2 or 3 counts even with zero thickness: thick 0 with
  // nCeng 3 gives 2, with nCeng 0 gives 3.
  if (thick >= 0.1 || nCeng == 3 || nCeng == 2) return 2;
  return 3;
}

// The sign of nMainRaftId picks the array that nZivPolyIndex counts in. A sub-region picks none
// and gets null, as does an index outside the array.
CZivPoly* CRaft::GetZivPolyPtr(const CBaseModel& model, const CFsbModel* fsb) const {
  const CZivPolyArray* polys = nullptr;
  if (nMainRaftId == kMainRaft) polys = &model.m_aZivPoly;
  if (nMainRaftId == kWaterproofSlab && fsb != nullptr) polys = &fsb->m_aZivPoly;
  if (polys == nullptr || nZivPolyIndex < 0 || nZivPolyIndex >= polys->GetSize()) return nullptr;
  return polys->GetAt(nZivPolyIndex);
}

// Reads fk, amb, amd and dd from the bearing record and writes only fa and faE, so those inputs
// must be set beforehand. Without calculation parameters the record stays as it was.
void CRaft::CalcuDijiCap(const CBaseModel& model) {
  if (pDijiCap == nullptr || model.m_pCalPara == nullptr) return;
  CDijiCap& cap = *pDijiCap;
  const CCalPara& p = *model.m_pCalPara;
  const int edition = model.m_nCodeType;
  if (edition == 2) {
    cap.fa = cap.fk;
    cap.faE = p.UsSoilCapModify * cap.fk;
    return;
  }
  if (edition == 1) {
    cap.fa = cap.faE = cap.fk;
    return;
  }
  const geRect2d box = m_poly.RectBound();
  const double w = std::fabs(box.Width()) * 0.001, h = std::fabs(box.Height()) * 0.001;
  // The outline is in mm and the formulas take m: a box of 12000 by 8000 gives b = 8 and l = 12.
  const double b = std::min(w, h), l = std::max(w, h), d = cap.dd;
  switch (p.istander) {
    case 0:  // GB 50007-2011 5.2.4
      CalcuFa_GB50007(&cap.fa, cap.fk, p.gama, p.gama0, cap.amb, cap.amd, b, d);
      // faE is worked out from the fa just computed, so this call must come second.
      CalcuFaE_GB50011(&p, &cap.faE, cap.fa, cap.fk);
      break;
    case 1:  // GB 50007-2011 5.2.5: the width and depth factor fields hold ck and φk
      CalcuFaByShearIndex_GB50007(&cap.fa, cap.amb, cap.amd, p.gama, p.gama0, b, d, p.gamare == 1.0 ? 1 : 0);
      CalcuFaE_GB50011(&p, &cap.faE, cap.fa, cap.fk);
      break;
    case 2:  // static load test
      cap.fa = cap.fk;
      // Dividing by gamare raises the seismic value when the factor is below 1: fk 200 with 0.8
      // gives 250.
      cap.faE = cap.fk / p.gamare;
      break;
    case 3: {
      double fu = 0.0;
      CalcuUltimateBearing_Hansen(&fu, cap.amb, cap.amd, p.gama, p.gama0, b, l, d, 2);
      cap.fa = fu;
      cap.faE = fu / p.gamare;
      break;
    }
    case 4:  // depth reference 1.5 m
      CalcuFa_D15(&cap.fa, cap.fk, p.gama, p.gama0, cap.amb, cap.amd, b, d);
      CalcuFaE_GB50011(&p, &cap.faE, cap.fa, cap.fk);
      break;
    // Any other method number leaves the earlier fa and faE in place.
    default:
      break;
  }
}

// The member pointer selects FLD or FLL, so both loads follow the same rules on the raft and on
// its main raft.
double CRaft::SurfaceLoad(const CBaseModel& model, int defId, double CRaft::*own) const {
  if (defId != -1) {
    CPlateLoadDef* def = nullptr;
    if (model.m_mapPlateLoadDef.Lookup(defId, def) && def != nullptr) return def->dValue;
    return this->*own;
  }
  double v = this->*own;
  // For nCeng 2 or 3 the main raft's value replaces even a real own value: own 5, main 20 gives
  // 20. If the main raft is not found, the own value stays.
  if (std::fabs(v + 9999.0) < 0.1 || nCeng == 2 || nCeng == 3) {
    if (nMainRaftId >= 0)
      if (const CRaft* main = GetRaftByID(model, nMainRaftId))
        v = main->*own;  // the main raft's value, not looked up further
  }
  if (std::fabs(v + 9999.0) < 0.1) {
    // An inherit mark that nothing resolves is no load.
    if (!m_bInheritReported) {
      CString line;
      line.Format(L"筏板%d: 面荷载取主筏板的值, 但主筏板未给出, 按0 kPa计算", m_nIndex + 1);
      CommandFunc::RefPrint(line, 1);
      // The flag is shared by dead and live load, so a raft reports once however often it is
      // queried; it is mutable because the queries are const.
      m_bInheritReported = true;
    }
    return 0.0;
  }
  return v;
}

double CRaft::GetDeadLoad(const CBaseModel& model) const { return SurfaceLoad(model, nDeadLoadDefId, &CRaft::FLD); }
double CRaft::GetLiveLoad(const CBaseModel& model) const { return SurfaceLoad(model, nLiveLoadDefId, &CRaft::FLL); }

double CRaft::GetTotalThick(const CBaseModel& model) const {
  // Main rafts and waterproof slabs have negative ids here and nothing to add. A sub-region of 300
  // on a main raft of 800 gives 1100.
  if (nMainRaftId < 0) return thick;
  const CRaft* main = GetRaftByID(model, nMainRaftId);
  return main != nullptr ? thick + main->thick : thick;
}

void CRaft::GetCornerAndAngle(gePoint2d& point, double& angle) const {
  const int n = m_poly.NumVerts();
  angle = 0.0;
  // An empty outline leaves point untouched and the angle 0.
  if (n == 0) return;
  const int i = m_poly.VertexCornerIndex(2);
  point = m_poly[i];
  gePolygon2d purged = m_poly;
  purged.Purge(xTol::kTolApprox);
  // The purged copy serves only to find the orientation; i and j index the original outline, since
  // purging may shift vertices. With four vertices and i = 0, j is 1 when clockwise, otherwise 3;
  // adding n keeps the index from going negative.
  const int j = purged.IsClockwise() ? (i + 1) % n : (i + n - 1) % n;
  angle = (m_poly[j] - m_poly[i]).Direction();
}

CRaftHjd::~CRaftHjd() = default;
CRaftHjd* CRaftHjd::clone() const { return new (std::nothrow) CRaftHjd(*this); }
CRaftJiaYe::~CRaftJiaYe() = default;
CRaftJiaYe* CRaftJiaYe::clone() const { return new (std::nothrow) CRaftJiaYe(*this); }

CRaft* GetRaftByID(const CBaseModel& model, int id) {
  for (CRaft* r : model.m_aRaft)
    if (r != nullptr && r->lID == id) return r;
  return nullptr;
}

double AddStripThickness(const CBaseModel& model, double& thick, int raft, int subRaft) {
  // Keeps a repeated call from adding twice: 0 with rafts of 500 and 300 becomes 800, and the next
  // call returns 800 unchanged.
  if (thick > 1.0) return thick;
  const CRaftArray& rafts = model.m_aRaft;
  // raft and subRaft are positions in the array, not the lID values GetRaftByID searches for.
  if (raft != -1 && rafts.GetAt(raft) != nullptr) thick += rafts.GetAt(raft)->thick;
  if (subRaft != -1 && rafts.GetAt(subRaft) != nullptr) thick += rafts.GetAt(subRaft)->thick;
  return thick;
}
