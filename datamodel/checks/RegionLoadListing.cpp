#include "checks/RegionLoadListing.h"

#include "winapi/FileApi.h"

RegionLoadListing::RegionLoadListing(const CString& folder) {
  if (folder.IsEmpty()) return;
  CString name;
  name.Format(L"%s\\Load.txt", folder.GetString());
  // A link planted at the name is replaced by the listing, not written through or left.
  DropLinkAt(name);
  m_open = m_file.Open(name, CFile::modeCreate | CFile::modeWrite | CFile::typeText) != FALSE;
}

RegionLoadListing::~RegionLoadListing() {
  if (m_open) m_file.Close();
}

void RegionLoadListing::Line(int gridLine, double n, double mx, double my) {
  if (!m_open) return;
  CString number, a, b, c, text;
  number.Format(L"%d", gridLine + 1);
  a.Format(L"%.0f", n);
  b.Format(L"%.0f", mx);
  c.Format(L"%.0f", my);
  text.Format(L"%-6s%10s%10s%10s\n", number.GetString(), a.GetString(), b.GetString(), c.GetString());
  m_file.WriteString(text);
}
