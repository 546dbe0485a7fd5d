#include "members/duji/CDuji.h"

#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "members/diliang/CDijiCap.h"

CDuji::CDuji() : m_pSect(new CDujiSect()), m_pDijiCap(new CDijiCap()) {}

CDuji::~CDuji() {
  delete m_pSect;
  delete m_pSectUS;
  m_pSectUS = nullptr;
  delete m_pSectEU;
  m_pSectEU = nullptr;
  delete m_pDijiCap;
  m_aCaseResult.DeepRemoveAll();
  m_aFsbResult.DeepRemoveAll();
  m_aCombResult.DeepRemoveAll();
}

CDujiResult* CDuji::GetResult(int index, int set) const {
  const CDujiResultArray* list = set == 0 ? &m_aCaseResult : (set == 1 ? &m_aCombResult : nullptr);
  if (list == nullptr || index < 0 || index >= list->GetSize()) return nullptr;
  return (*list)[index];
}

namespace {

// A result list: its size, then one record per slot. An empty slot is written as a default record
// and read into a new one.
void SerializeResults(CArchive& ar, CDujiResultArray& list) {
  if (ar.IsStoring()) {
    ar << static_cast<int>(list.GetSize());
    for (CDujiResult* r : list) {
      CDujiResult empty;
      (r != nullptr ? r : &empty)->Serialize(ar);
    }
    return;
  }
  int n = 0;
  ar >> n;
  if (n < 0 || n > list.GetSize()) AfxThrowInvalidArgException();
  for (int i = 0; i < n; ++i) {
    if (list[i] == nullptr) list[i] = new CDujiResult();
    list[i]->Serialize(ar);
  }
}

}  // namespace

void CDuji::Serialize(CArchive& ar, int version) {
  if (ar.IsStoring())
    ar << m_nSoilGDef << m_dSoilG << m_dSelfWeight << m_dP0 << m_dSettle;
  else
    ar >> m_nSoilGDef >> m_dSoilG >> m_dSelfWeight >> m_dP0 >> m_dSettle;
  SerializeResults(ar, m_aCombResult);
  SerializeResults(ar, m_aCaseResult);
  SerializeResults(ar, m_aFsbResult);
  m_pSect->Serialize(ar, version);
  if (m_pSectUS != nullptr) m_pSectUS->Serialize(ar);
  if (m_pSectEU != nullptr) m_pSectEU->Serialize(ar, version);
  m_pDijiCap->Serialize(ar);
  for (int set = 0; set < 2; ++set)
    for (int k = 0; k < 4; ++k) {
      if (ar.IsStoring())
        ar << m_fCrackM[k][set];
      else
        ar >> m_fCrackM[k][set];
    }
}
