#include "members/diliang/CDiliang.h"

#include "members/diliang/CDijiCap.h"
#include "members/raft/CRaft.h"

CDiliangResult::~CDiliangResult() = default;

CDiliang::CDiliang() : m_pDijiCap(new CDijiCap()) {}

CDiliang::~CDiliang() {
  m_aCaseResult.DeepRemoveAll();
  m_aHjdResult.DeepRemoveAll();
  m_aFsbResult.DeepRemoveAll();
  m_aSrcResult.DeepRemoveAll();
  delete m_pDijiCap;
}

CDiliangDef::~CDiliangDef() = default;
CDiliangGroup::~CDiliangGroup() = default;
CDiliangMacro::~CDiliangMacro() = default;
CDiliangSlab::~CDiliangSlab() = default;

double CDiliangSlab::GetThick() { return AddStripThickness(dThick, nMainRaft, nSubRaft); }
