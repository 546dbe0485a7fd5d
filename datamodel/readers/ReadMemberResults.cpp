// Result tables of pile caps and strip footings read into their members' result records: rows are
// caps keyed by their number, strip footings by their position; a row naming no member is skipped.
#include "members/JCDais.h"
#include "members/JCDijiCap.h"
#include "members/JCTiaoji.h"
#include "model/JCBaseModel.h"
#include "readers/JCSQLiteDB.h"
#include "readers/SqliteReading.h"
#include "results/JCDaisResult.h"
#include "results/JCTiaojiResult.h"
#include "walk/JCModelRoots.h"

#include <type_traits>

namespace {

CString TextOf(const vSqlQuery& q, int column) { return CString(q.getStringField(column, L"").c_str()); }

// Caps: the member whose number is the key; none, when no cap has it.
template <class Array>
auto MemberOfKey(Array& members, int key) -> std::remove_reference_t<decltype(members[0])> {
  for (int i = 0; i < members.GetSize(); ++i)
    if (members[i] && members[i]->GetIndex() == key) return members[i];
  return nullptr;
}

// Strip footings: the key is the footing's position in the list.
template <class Array>
auto MemberAtPosition(Array& members, int key) -> std::remove_reference_t<decltype(members[0])> {
  if (key < 0 || key >= members.GetSize()) return nullptr;
  return members[key];
}

}  // namespace

int JCSQLiteDB::ReadDaisPunch() {
  JCBaseModel& base = *GetJCModel()->GetBaseModel();
  for (vSqlQuery q = execQuery(L"SELECT * FROM [tblDais_Punch]"); !q.eof(); q.nextRow()) {
    JCDais* cap = MemberOfKey(base.m_DaisArray, q.getIntField(0, -1));
    if (!cap) continue;
    DaisPunchResult& p = *cap->Result().m_pPunch;
    p.nKind = q.getIntField(1, 0);
    p.nComb = q.getIntField(2, 0);
    p.dRS = q.getFloatField(4, 0.0);
    p.nValue6 = q.getIntField(6, 0);
    p.nCombPile = q.getIntField(7, 0);
    p.dRSPile = q.getFloatField(9, 0.0);
    p.nValue11 = q.getIntField(11, 0);
  }
  return 0;
}

int JCSQLiteDB::ReadDaisCompress() {
  JCBaseModel& base = *GetJCModel()->GetBaseModel();
  for (vSqlQuery q = execQuery(L"SELECT * FROM [tblDais_Compress]"); !q.eof(); q.nextRow()) {
    JCDais* cap = MemberOfKey(base.m_DaisArray, q.getIntField(0, -1));
    if (!cap) continue;
    CombRatioRecord& c = *cap->Result().m_pCompress;
    c.Comb = q.getIntField(1, 0);
    c.RS = q.getFloatField(3, 0.0);  // column 2 is the force Nl
    c.Notes = q.getIntField(5, 0);
  }
  return 0;
}

int JCSQLiteDB::ReadDaisCZL() {
  JCBaseModel& base = *GetJCModel()->GetBaseModel();
  for (vSqlQuery q = execQuery(L"SELECT * FROM [tblDais_CZL]"); !q.eof(); q.nextRow()) {
    JCDais* cap = MemberOfKey(base.m_DaisArray, q.getIntField(0, -1));
    if (!cap) continue;
    DaisSoilResult& s = *cap->Result().m_pSoil;
    cap->DijiCap().m_fa = q.getFloatField(1, 0.0);
    s.nComb1 = q.getIntField(2, 0), s.dValue1 = q.getFloatField(3, 0.0), s.strCheck1 = TextOf(q, 4);
    s.nComb2 = q.getIntField(5, 0), s.dValue2 = q.getFloatField(6, 0.0), s.strCheck2 = TextOf(q, 7);
    cap->DijiCap().m_faE = q.getFloatField(8, 0.0);
    s.nComb3 = q.getIntField(9, 0), s.dValue3 = q.getFloatField(10, 0.0), s.strCheck3 = TextOf(q, 11);
    s.nComb4 = q.getIntField(12, 0), s.dValue4 = q.getFloatField(13, 0.0), s.strCheck4 = TextOf(q, 14);
  }
  return 0;
}

int JCSQLiteDB::ReadDaisPileCZL() {
  JCBaseModel& base = *GetJCModel()->GetBaseModel();
  for (vSqlQuery q = execQuery(L"SELECT * FROM [tblDais_PileCZL]"); !q.eof(); q.nextRow()) {
    JCDais* cap = MemberOfKey(base.m_DaisArray, q.getIntField(0, -1));
    if (!cap) continue;
    DaisPileCheckResult& p = *cap->Result().m_pPileCheck;
    p.dR = q.getFloatField(1, 0.0);
    for (int g = 0; g < 6; ++g) {
      p.check[g].Comb = q.getIntField(2 + 3 * g, 0);
      p.check[g].Value = q.getFloatField(3 + 3 * g, 0.0);
      p.check[g].Check = TextOf(q, 4 + 3 * g);
    }
    p.nNotes = q.getIntField(20, 0);
  }
  return 0;
}

int JCSQLiteDB::ReadTiaojiMoment() {
  JCBaseModel& base = *GetJCModel()->GetBaseModel();
  for (vSqlQuery q = execQuery(L"SELECT * FROM [tblTiaoji_Moment]"); !q.eof(); q.nextRow()) {
    JCTiaoji* strip = MemberAtPosition(base.m_TiaojiArray, q.getIntField(0, -1));
    if (!strip) continue;
    strip->m_pResult->m_pMoment[0] = q.getFloatField(1, 0.0);
    strip->m_pResult->m_pMoment[1] = q.getFloatField(2, 0.0);
  }
  return 0;
}

int JCSQLiteDB::ReadTiaojiShear() {
  JCBaseModel& base = *GetJCModel()->GetBaseModel();
  for (vSqlQuery q = execQuery(L"SELECT * FROM [tblTiaoji_Shear]"); !q.eof(); q.nextRow()) {
    JCTiaoji* strip = MemberAtPosition(base.m_TiaojiArray, q.getIntField(0, -1));
    if (!strip) continue;
    strip->m_pResult->m_pShear->nComb = q.getIntField(1, 0);
    strip->m_pResult->m_pShear->dRS = q.getFloatField(3, 0.0);
  }
  return 0;
}

int JCSQLiteDB::ReadTiaojiCZL() {
  JCBaseModel& base = *GetJCModel()->GetBaseModel();
  for (vSqlQuery q = execQuery(L"SELECT * FROM [tblTiaoji_CZL]"); !q.eof(); q.nextRow()) {
    JCTiaoji* strip = MemberAtPosition(base.m_TiaojiArray, q.getIntField(0, -1));
    if (!strip) continue;
    TiaojiCapResult& c = *strip->m_pResult->m_pCap;
    c.dValue0 = q.getFloatField(1, 0.0);
    strip->m_pDijiCap->m_fa = q.getFloatField(2, 0.0);
    c.nCombAvg = q.getIntField(3, 0), c.dPkAvg = q.getFloatField(4, 0.0), c.strAvg = TextOf(q, 5);
    c.nCombMax = q.getIntField(6, 0), c.dPkMax = q.getFloatField(7, 0.0), c.strMax = TextOf(q, 8);
    strip->m_pDijiCap->m_faE = q.getFloatField(9, 0.0);
    c.nCombAvgE = q.getIntField(10, 0), c.dPkAvgE = q.getFloatField(11, 0.0), c.strAvgE = TextOf(q, 12);
    c.nCombMaxE = q.getIntField(13, 0), c.dPkMaxE = q.getFloatField(14, 0.0), c.strMaxE = TextOf(q, 15);
  }
  return 0;
}

int JCSQLiteDB::ReadTiaojiSettle() {
  JCBaseModel& base = *GetJCModel()->GetBaseModel();
  for (vSqlQuery q = execQuery(L"SELECT * FROM [tblTiaoji_Settle]"); !q.eof(); q.nextRow()) {
    JCTiaoji* strip = MemberAtPosition(base.m_TiaojiArray, q.getIntField(0, -1));
    if (!strip) continue;
    strip->m_pResult->m_pSettle->dSettle = q.getFloatField(9, 0.0);
    strip->m_pResult->m_pSettle->nAttr = q.getIntField(10, 0);
  }
  return 0;
}
