// Result-archive records of the foundation beams, their groups, lines and raft strips.
#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "model/CDijiCap.h"
#include "members/diliang/CDiliang.h"
#include "model/ArchiveValue.h"
#include "model/CBaseModel.h"


// Stores and loads the results of foundation beams through one archive, with each Serialize
// serving both directions, so the order of its calls is the record layout. A beam carries its case
// results and sections inside its own record and hands the version down to the sections. Groups,
// lines and raft strips refer to beams by index into the model, so the model's beams must be in
// place before those records are loaded.
CDiliangSect::~CDiliangSect() = default;

void CDiliangResult::Serialize(CArchive& ar) {
  // Values are interleaved by k, five doubles at a time, so with the two edge values a result
  // takes 47 doubles.
  for (int k = 0; k < 9; ++k) ArchiveValues<double>(ar, {&m_dM[k], &m_dV[k], &m_dT[k], &m_dN[k], &m_dP[k]});
  ArchiveValues<double>(ar, {&m_dEdgeP1, &m_dEdgeP2});
}

void CDiliangSect::Serialize(CArchive& ar, int version) {
  const bool store = ar.IsStoring();
  ArchiveValues<float>(ar, {&m_fAsTop, &m_fTopMin, &m_fRsTop, &m_fAsTopGov, &m_fAsBtmComp, &m_fRsTopMin});
  ArchiveValue(ar, m_nCombTop);
  ArchiveValue(ar, m_fMTop);
  ArchiveValues<float>(ar, {&m_fAsBtm, &m_fBtmMin, &m_fRsBtm, &m_fAsBtmGov, &m_fAsTopComp, &m_fRsBtmMin});
  ArchiveValue(ar, m_nCombBtm);
  ArchiveValue(ar, m_fMBtm);
  ArchiveValues<float>(ar, {&m_fShearMin, &m_fShear1, &m_fV, &m_fShear3, &m_fVmax, &m_fAsv1, &m_fAsv2});
  ArchiveValue(ar, m_nCombV);
  ArchiveValue(ar, m_fSs);
  // Storing writes these fields whatever the version, while a load at version 20150724 skips them
  // and goes straight on to m_fExt3.
  if (store || version > 20150724) {
    ArchiveValue(ar, m_nExt1);
    ArchiveValues<float>(ar, {&m_fExt1, &m_fExt2});
  }
  ArchiveValues<float>(ar, {&m_fExt3, &m_fExt4, &m_fExt5});
  ArchiveValue(ar, m_nExt2);
  ArchiveValues<float>(ar, {&m_fFlg1, &m_fFlg2, &m_fFlg3, &m_fFlg4, &m_fFlg5});
  ArchiveValue(ar, m_nCombFlg);
  ArchiveValue(ar, m_fFlg6);
  // Each gate stands alone: version 20150601 has these fields but not m_nExt1 above.
  if (store || version > 20150526) {
    ArchiveValues<float>(ar, {&m_fFlg7, &m_fFlg8});
    ArchiveValue(ar, m_nFlg2);
  }
  if (store || version > 20190827) ArchiveValue(ar, m_fFlg9);
  m_mapVal1.Serialize(ar);
  m_mapVal2.Serialize(ar);
}

void CDiliang::Serialize(CArchive& ar, int version) {
  ArchiveValue(ar, m_nGroup);
  ArchiveValue(ar, m_nSoilGDef);
  ArchiveValues<double>(ar, {&m_dSoilG, &m_dSelfWeight});
  ArchiveHeldRecords<CDiliangResult>(ar, m_aCaseResult, [&](CDiliangResult& r) { r.Serialize(ar); });
  ArchiveHeldRecords<CDiliangResult>(ar, m_aHjdResult, [&](CDiliangResult& r) { r.Serialize(ar); });
  ArchiveHeldRecords<CDiliangResult>(ar, m_aFsbResult, [&](CDiliangResult& r) { r.Serialize(ar); });
  ArchiveHeldRecords<CDiliangResult>(ar, m_aSrcResult, [&](CDiliangResult& r) { r.Serialize(ar); });
  if (ar.IsStoring() || version >= 20150912) ArchiveValue(ar, m_dAreaRatio);
  m_pDijiCap->Serialize(ar);
  // No section count is stored here, so m_pSect must already hold the same number of non-null
  // sections on load as on store.
  for (CDiliangSect* s : m_pSect) s->Serialize(ar, version);
  // The second index runs outermost: all nine [k][0] values come first, then the nine [k][1].
  for (int j = 0; j < 2; ++j)
    for (int k = 0; k < 9; ++k) ArchiveValue(ar, m_fStdVal[k][j]);
}

void CDiliangGroup::Serialize(const CBaseModel& model, CArchive& ar, int version) {
  ArchiveValues<double>(ar, {&m_ptCenter.x, &m_ptCenter.y});
  ArchiveValue(ar, m_nIndex);
  ArchiveValues<double>(ar, {&m_dArea, &m_dBaseElev, &m_dP0, &m_dPileLoad, &m_dDz});
  if (ar.IsStoring() || version > 20180425) ArchiveValue(ar, m_dB);
  ArchiveValue(ar, m_dPsiS);
  if (ar.IsStoring() || version > 20150406) ArchiveValue(ar, m_dSoilShare);
  const CBaseModel* m = &model;
  const bool load = ar.IsLoading();
  ArchiveNumbers(ar, m_aDiliang, load ? m->m_aDiliang.GetSize() : 0);
  ArchiveNumbers(ar, m_aPile, load ? m->m_aPile.GetSize() : 0);
  ArchiveNumbers(ar, m_aFeaBeam, load ? m->m_aFeaBeam.GetSize() : 0);
  ArchiveNumbers(ar, m_aZivNode, load ? m->m_aZivNode.GetSize() : 0);
  ArchiveNumbers(ar, m_aZivLine, load ? m->m_aZivLine.GetSize() : 0);
}

void CDiliangMacro::Serialize(const CBaseModel& model, CArchive& ar, int version) {
  ArchiveValues<int>(ar, {&m_nNodeBg, &m_nNodeEd});
  ArchiveValues<double>(ar, {&m_dStart, &m_dEnd});
  ArchiveValue(ar, m_bOverhang);
  if (ar.IsStoring() || version > 20150911) ArchiveValue(ar, m_dFactor);
  m_aDiliang.Serialize(ar);
  // The index check applies to loading only; with 5 beams, an index of 5 or a null slot throws.
  if (ar.IsStoring()) return;
  const CBaseModel* m = &model;
  for (int b : m_aDiliang)
    if (b < 0 || b >= m->m_aDiliang.GetSize() || m->m_aDiliang[b] == nullptr)
      AfxThrowInvalidArgException();
}

void CDiliangSlab::Serialize(CBaseModel& model, CArchive& ar) {
  ArchiveValues<int>(ar, {&bFsb, &nId, &nMainRaft, &nSubRaft, &nDiliang});
  ArchiveValue(ar, dThick);
  pSect->Serialize(ar);
  arrPlate.Serialize(ar);
  ArchiveValues<float>(ar, {&fCrackM[0][0], &fCrackM[1][0], &fCrackM[0][1], &fCrackM[1][1]});
  if (ar.IsStoring()) return;
  CBaseModel* m = &model;
  // The index is tested before it is used to reach the beam below.
  if (nDiliang < 0 || nDiliang >= m->m_aDiliang.GetSize() || m->m_aDiliang[nDiliang] == nullptr)
    AfxThrowInvalidArgException();
  // The beam's own record does not hold m_nSlab, so loading the strip restores it; if two strips
  // name one beam, the later one wins.
  m->m_aDiliang[nDiliang]->m_nSlab = nId;
}
