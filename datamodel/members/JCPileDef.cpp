#include "members/JCPileDef.h"

#include <cstdlib>

JCPileDef::JCPileDef(const JCPileDef& o) : JCObject() { *this = o; }

JCPileDef& JCPileDef::operator=(const JCPileDef& o) {
  if (this == &o) return *this;
  m_nID = o.m_nID;
  m_nB = o.m_nB;
  m_nH = o.m_nH;
  m_dF1 = o.m_dF1;
  m_nMeans = o.m_nMeans;
  m_nTopD = o.m_nTopD;
  for (int i = 0; i < 3; ++i) m_nTopH[i] = o.m_nTopH[i];
  m_dF0 = o.m_dF0;
  m_dF2 = o.m_dF2;
  m_dWeight = o.m_dWeight;
  m_nW = o.m_nW;
  m_nR2 = o.m_nR2;
  return *this;
}

JCPileDef::~JCPileDef() = default;

void JCPileDef::GetZuofa(CString& text) const {
  static const wchar_t* const kTexts[] = {L"预制方桩", L"水下冲(钻)孔桩", L"沉管灌注桩", L"干作业钻(挖)孔桩",
                                          L"预制砼管桩", L"钢管桩", L"双圆桩", L"锚杆"};
  const int kind = std::abs(m_nMeans);
  if (kind >= 1 && kind <= 8) text = kTexts[kind - 1];
  if (m_nMeans < 0) text += L"(采用后注浆技术)";
}

void JCPileDef::GetMaterial(CString& text) const {
  const int kind = std::abs(m_nMeans);
  if ((kind >= 1 && kind <= 4) || kind == 7)
    text = L"混凝土";
  else if (kind == 6)
    text = L"钢";
}

void JCPileDef::GetShape(CString& text) const { text = m_nMeans == 1 ? L"方形" : L"圆形"; }
