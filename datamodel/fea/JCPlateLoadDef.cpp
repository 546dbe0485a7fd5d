/*
 * Stores and loads a plate surface-load definition field by field and turns its type number into a
 * display name.
 */
#include "fea/JCPlateLoadDef.h"

#include "classlib/CArchive.h"

JCPlateLoadDef::~JCPlateLoadDef() = default;

void JCPlateLoadDef::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    ar << m_nID << m_nType << m_dValue << m_nFlag;
  else
    ar >> m_nID >> m_nType >> m_dValue >> m_nFlag;
}

void JCPlateLoadDef::GetTypeName(CString& s) const {
  static const wchar_t* const kNames[] = {L"恒载", L"活载", L"水浮力(低)", L"水浮力(高)", L"人防"};
  // The bound 5 must match the length of kNames.
  if (m_nType >= 0 && m_nType < 5) s = kNames[m_nType];
}
