// Result-archive records of the tie beams.
#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "members/laliang/CLaliang.h"
#include "model/ArchiveValue.h"

// One set of functions serves both reading and writing, so the order of calls is the archive
// layout: a beam writes its weight, its case results, its nine sections, then the crack moments.
CLaliangSect::~CLaliangSect() = default;

void CLaliangResult::Serialize(CArchive& ar) {
  ArchiveValues<double>(ar, {&m_dMEndI, &m_dMEndJ, &m_dRes3, &m_dRes4});
  for (int k = 0; k < 9; ++k) ArchiveValues<double>(ar, {&m_dM[k], &m_dV[k], &m_dT[k], &m_dN[k]});
  ArchiveValues<double>(ar, {&m_dVEndI, &m_dVEndJ});
}

void CLaliangSect::Serialize(CArchive& ar, int version) {
  m_mapTop.Serialize(ar);
  m_mapBtm.Serialize(ar);
  ArchiveValues<float>(ar, {&m_fAsTop, &m_fTopMin, &m_fRsTop, &m_fAsTopGov, &m_fAsBtmComp, &m_fRsTopMin});
  ArchiveValue(ar, m_nCombTop);
  ArchiveValues<float>(ar, {&m_fAsBtm, &m_fBtmMin, &m_fRsBtm, &m_fAsBtmGov, &m_fAsTopComp, &m_fRsBtmMin});
  ArchiveValue(ar, m_nCombBtm);
  ArchiveValues<float>(ar, {&m_fShearFactor, &m_fShearOut, &m_fExcV, &m_fVRatioNum, &m_fVRatioDen, &m_fAsv1, &m_fAsv2});
  ArchiveValue(ar, m_nCombV);
  ArchiveValue(ar, m_fSs);
  ArchiveValues<float>(ar, {&m_fAstl1, &m_fAstl2, &m_fAst1});
  ArchiveValue(ar, m_nCombT);
  // Archives up to that version go straight on to m_mapShear; reading these values from them would
  // shift everything after, so the three members keep their earlier values.
  if (ar.IsStoring() || version > 20190310) {
    ArchiveValue(ar, m_nCombVmax);
    ArchiveValues<float>(ar, {&m_fVChk, &m_fVmax});
  }
  m_mapShear.Serialize(ar);
}

void CLaliangDef::Serialize(CArchive& ar) { ArchiveValues<int>(ar, {&m_nID, &B, &h}); }

void CLaliang::Serialize(CArchive& ar, int version) {
  ArchiveValue(ar, m_dSelfWeight);
  ArchiveHeldRecords<CLaliangResult>(ar, m_arrCaseResult, [&](CLaliangResult& r) { r.Serialize(ar); });
  // The nine section objects must exist before loading too, as none is created here.
  for (CLaliangSect* s : m_pSect) s->Serialize(ar, version);
  // The nine dead-case moments come first, then the nine live ones, although the array is indexed
  // by section first.
  for (int j = 0; j < 2; ++j)
    for (int k = 0; k < 9; ++k) ArchiveValue(ar, m_fCrackM[k][j]);
}
