#include "members/laliang/CLaliang.h"

#include "model/CBaseModel.h"

CLaliangResult::~CLaliangResult() = default;

CLaliang::CLaliang() {
  for (CLaliangSect*& s : m_pSect) s = new CLaliangSect();
}

CLaliang::~CLaliang() {
  m_aResult.DeepRemoveAll();
  for (CLaliangSect* s : m_pSect) delete s;
}

CLaliangDef::~CLaliangDef() = default;
CLaliangMacro::~CLaliangMacro() = default;

void CLaliangMacro::CalcuPostion() {
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr || m_aLaliang.GetSize() == 0) return;
  int anyArc = 0;
  for (const int i : m_aLaliang) {
    if (i < 0 || i >= m->m_aLaliang.GetSize() || m->m_aLaliang[i] == nullptr) return;
    if (m->m_aLaliang[i]->m_bArc) anyArc = 1;
  }
  SetAxisFromMembers(*m->m_aLaliang[m_aLaliang[0]], *m->m_aLaliang[m_aLaliang[m_aLaliang.GetSize() - 1]], anyArc);
}
