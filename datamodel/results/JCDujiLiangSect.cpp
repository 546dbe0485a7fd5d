#include "results/JCDujiLiangSect.h"

#include <algorithm>

#include "classlib/CArchive.h"
#include "model/JCBaseModel.h"
#include "model/JCCalPara.h"

JCDujiLiangSect::~JCDujiLiangSect() = default;

void JCDujiLiangSect::Initialize() {
  for (int n = 1; n <= kItems; ++n) {
    m_f[n - 1] = 0.0f;
    m_n[n - 1] = IsIntItem(n) ? -1 : 0;
  }
  m_f[2 - 1] = m_f[10 - 1] = m_f[17 - 1] = 1.0f;
  m_f[21 - 1] = 9999.0f;
}

void JCDujiLiangSect::Serialize(CArchive& ar) {
  for (int n = 1; n <= kItems; ++n) {
    if (IsIntItem(n))
      ar.IsStoring() ? ar << m_n[n - 1] : ar >> m_n[n - 1];
    else
      ar.IsStoring() ? ar << m_f[n - 1] : ar >> m_f[n - 1];
  }
}

float JCDujiLiangSect::GetAsu() const { return std::max({F(1), F(4), F(13)}); }
float JCDujiLiangSect::GetAsd() const { return std::max({F(9), F(12), F(5)}); }

float JCDujiLiangSect::GetRsu() const {
  float r = std::max(F(3), F(6));
  if (F(1) != 0.0f) r = std::max(r, F(13) / F(1) * F(3));
  return r;
}

float JCDujiLiangSect::GetRsd() const {
  float r = std::max(F(11), F(14));
  if (F(9) != 0.0f) r = std::max(r, F(5) / F(9) * F(11));
  return r;
}

float JCDujiLiangSect::GetAsv() const { return std::max(F(22), F(23)); }

float JCDujiLiangSect::GetRsv() const {
  JCBaseModel* m = GetBaseModel();
  const float s = m && m->m_pCalPara ? m->m_pCalPara->m_nFBeamSteelSpace : 200.0f;
  return GetAsv() / s;
}
