// Result-archive records of the strip footings and their groups.
#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "model/CDijiCap.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/ArchiveValue.h"
#include "model/CBaseModel.h"


// Stores and loads strip results, section checks and groups with one routine for both directions,
// so the order of the calls is the archive layout. CTiaoji hands its version down to its results,
// while the section record and the group are laid out the same for every version.
CTiaojiSect::~CTiaojiSect() = default;

void CTiaojiResult::Serialize(CArchive& ar, int version) {
  ArchiveValue(ar, m_nCombKind);
  ArchiveValues<float>(ar, {&m_fPkAvg, &m_fPkMax, &m_fPkMin, &m_fM, &m_fV, &m_fAs, &m_fReserved, &m_fShearRatio});
  // Loading an archive from before this pair leaves both fields as the record held them.
  if (version >= 20181016) ArchiveValues<float>(ar, {&m_fPk1, &m_fPk2});
}

void CTiaojiSect::Serialize(CArchive& ar) {
  ArchiveValues<int>(ar, {&m_nSecM, &m_nSecV});
  // The counts bound the loops below, so they are tested first: a stored 3 throws here instead of
  // indexing a third entry.
  if (m_nSecM < 0 || m_nSecM > 2 || m_nSecV < 0 || m_nSecV > 2) AfxThrowArchiveException(CArchiveException::badIndex);
  ArchiveValues<float>(ar, {&m_fArea, &m_fAsAdopt, &m_fRs});
  for (int i = 0; i < m_nSecM; ++i) {
    SecM& s = m_secM[i];
    ArchiveValue(ar, s.m_fM);
    ArchiveValues<int>(ar, {&s.m_nComb, &s.m_nDir});
    ArchiveValues<float>(ar, {&s.m_fH0, &s.m_fAs});
  }
  for (int i = 0; i < m_nSecV; ++i) {
    SecV& s = m_secV[i];
    ArchiveValues<int>(ar, {&s.m_nDir, &s.m_nComb});
    ArchiveValues<float>(ar, {&s.m_fV, &s.m_fA0, &s.m_fH0, &s.m_fRatio});
  }
}

void CTiaoji::Serialize(CArchive& ar, int version) {
  const bool store = ar.IsStoring();
  ArchiveValue(ar, m_nSoilGDef);
  ArchiveValues<double>(ar, {&m_dSoilG, &m_dSelfWeight, &m_dP0, &m_dSettle});
  // Storing writes the ratio whatever the version; loading an older archive skips it and keeps the
  // present value.
  if (store || version >= 20161027) ArchiveValue(ar, m_dAreaRatio);
  ArchiveHeldRecords<CTiaojiResult>(ar, m_aCombResult, [&](CTiaojiResult& r) { r.Serialize(ar, version); });
  if (store || version >= 20181016) {
    ArchiveHeldRecords<CTiaojiResult>(ar, m_aCaseResult, [&](CTiaojiResult& r) { r.Serialize(ar, version); });
    ArchiveHeldRecords<CTiaojiResult>(ar, m_aFsbResult, [&](CTiaojiResult& r) { r.Serialize(ar, version); });
  }
  // Both objects must already exist, on loading too.
  m_pDijiCap->Serialize(ar);
  m_pSect->Serialize(ar);
  ArchiveValues<int>(ar, {&m_nReserved1, &m_nReserved2});
}

void CTiaojiGroup::Serialize(const CBaseModel& model, CArchive& ar) {
  ArchiveValues<double>(ar, {&m_ptCenter.x, &m_ptCenter.y});
  ArchiveValue(ar, m_nIndex);
  ArchiveValues<double>(ar, {&m_dReserved1, &m_dReserved2});
  const CBaseModel* m = &model;
  const bool load = ar.IsLoading();
  // The sizes are taken from the model on loading, so its strips, nodes and lines must be in place
  // before the groups.
  ArchiveNumbers(ar, m_aTiaoji, load ? m->m_aTiaoji.GetSize() : 0);
  ArchiveNumbers(ar, m_aZivNode, load ? m->m_aZivNode.GetSize() : 0);
  ArchiveNumbers(ar, m_aZivLine, load ? m->m_aZivLine.GetSize() : 0);
}
