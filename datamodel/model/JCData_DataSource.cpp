#include "model/JCData_DataSource.h"

JCData_DataSource::JCData_DataSource() = default;
JCData_DataSource::JCData_DataSource(const JCData_DataSource& o) = default;
JCData_DataSource& JCData_DataSource::operator=(const JCData_DataSource& o) {
  if (this != &o) {
    m_eSourceSFW = o.m_eSourceSFW;
    m_dwContenSFW = o.m_dwContenSFW;
    m_strFilePath = o.m_strFilePath;
  }
  return *this;
}
JCData_DataSource::~JCData_DataSource() = default;

void JCData_DataSource::SetItemNeedLoad(unsigned long items, int on) {
  if (on)
    m_dwContenSFW |= static_cast<unsigned int>(items);
  else
    m_dwContenSFW &= ~static_cast<unsigned int>(items);
}

int JCData_DataSource::IsSame(JCData_DataSource& other) const {
  return m_eSourceSFW == other.m_eSourceSFW && m_dwContenSFW == other.m_dwContenSFW ? 1 : 0;
}

CString JCData_DataSource::GetFilePath() const {
  const int at = m_strFilePath.ReverseFind(L'\\');
  return at < 0 ? CString() : m_strFilePath.Left(at);
}
