#include "loads/LoadZhuHeFile.h"

#include "hostapi/VezaHost.h"

LoadZhuHeFile::LoadZhuHeFile() : m_rows(kLoadZhuHeRows) {
  for (LoadZhuHeItem& r : m_rows) InitLoadZhuHeItem(r);
}

CString LoadZhuHeFile::DefaultFileName() {
  const int code = QGetBuildingCodeType();
  return code == 1 ? CString(L"EN1997.JCZH") : code == 2 ? CString(L"ASCE7-2016.JCZH") : CString(L"GB50009-2012.JCZH");
}

bool LoadZhuHeFile::Export() { return false; }
bool LoadZhuHeFile::Import() { return false; }
bool LoadZhuHeFile::WriteFile(const CString&) { return false; }
bool LoadZhuHeFile::ReadFile(const CString&) { return false; }
