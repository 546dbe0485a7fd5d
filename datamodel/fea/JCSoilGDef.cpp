/*
 * Stores and loads a soil-cover definition in one fixed field order and names its position for
 * display.
 */
#include "fea/JCSoilGDef.h"

#include "classlib/CArchive.h"

void JCSoilGDef::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    ar << m_nID << m_nPosition << m_dValue;
  else
    ar >> m_nID >> m_nPosition >> m_dValue;
}

void JCSoilGDef::GetPositionBuf(CString& s) const {
  if (m_nPosition == 0)
    s = L"室外";
  else if (m_nPosition == 1)
    s = L"室内";
}
