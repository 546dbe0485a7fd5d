/*
 * Saves the combination table to a binary file and loads it back. Export and Import ask for a path
 * and hand it to WriteFile or ReadFile, which move an 8-byte head (version, row count) and then
 * rows of fixed size through a byte buffer. PackRow and UnpackRow use the same offsets and must
 * change together. The number helpers fix the byte order, so the format does not depend on the
 * struct's layout in memory.
 */
#include "loads/LoadZhuHeFile.h"

#include "classlib/CFile.h"
#include "entities/PluginGlobals.h"
#include "hostapi/VezaHost.h"
#include "ui/CommonDialogs.h"
#include "winapi/FileApi.h"
#include "winapi/WinUser.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr wchar_t kFilter[] = L"基础设计荷载组合表(*.JCZH)|*.JCZH|";
constexpr wchar_t kTitle[] = L"荷载组合表";

// Lowest byte first: 258 becomes 02 01 00 00. The shift works on the unsigned value, so negative
// numbers keep their two's complement bits.
void PutInt(unsigned char* p, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int k = 0; k < 4; ++k) p[k] = static_cast<unsigned char>(u >> (8 * k));
}

void PutDouble(unsigned char* p, double v) {
  std::uint64_t u = 0;
  std::memcpy(&u, &v, 8);
  for (int k = 0; k < 8; ++k) p[k] = static_cast<unsigned char>(u >> (8 * k));
}

std::int32_t GetInt(const unsigned char* p) {
  std::uint32_t u = 0;
  for (int k = 0; k < 4; ++k) u |= static_cast<std::uint32_t>(p[k]) << (8 * k);
  return static_cast<std::int32_t>(u);
}

// The bits are gathered in an integer and copied over, since a double inside a row need not lie at
// an aligned address: the second case starts at byte 20.
double GetDouble(const unsigned char* p) {
  std::uint64_t u = 0;
  for (int k = 0; k < 8; ++k) u |= static_cast<std::uint64_t>(p[k]) << (8 * k);
  double v = 0;
  std::memcpy(&v, &u, 8);
  return v;
}

// Each case takes 8 + 8 + 4 = 20 bytes, and the fixed fields start at 1360 = 68 * 20. A change of
// kCases therefore has to move them, in UnpackRow as well. The last field ends at byte 1388, which
// kRowBytes must cover.
void PackRow(const LoadZhuHeItem& r, unsigned char* p) {
  for (int j = 0; j < LoadZhuHeItem::kCases; ++j) {
    PutDouble(p + 20 * j, r.XiShu1[j]);
    PutDouble(p + 20 * j + 8, r.XiShu2[j]);
    PutInt(p + 20 * j + 16, r.nFuHao[j]);
  }
  PutInt(p + 1360, r.nType);
  PutInt(p + 1364, r.nEarthQuk);
  PutInt(p + 1368, r.Mark_PM_SATE);
  PutInt(p + 1372, r.nLinearity);
  PutDouble(p + 1376, r.dWaterXS);
  PutInt(p + 1384, r.nWaterGK);
}

void UnpackRow(const unsigned char* p, LoadZhuHeItem& r) {
  for (int j = 0; j < LoadZhuHeItem::kCases; ++j) {
    r.XiShu1[j] = GetDouble(p + 20 * j);
    r.XiShu2[j] = GetDouble(p + 20 * j + 8);
    r.nFuHao[j] = GetInt(p + 20 * j + 16);
  }
  r.nType = GetInt(p + 1360);
  r.nEarthQuk = GetInt(p + 1364);
  r.Mark_PM_SATE = GetInt(p + 1368);
  r.nLinearity = GetInt(p + 1372);
  r.dWaterXS = GetDouble(p + 1376);
  r.nWaterGK = GetInt(p + 1384);
}

void Refuse(const CString& text) { MessageBoxW(QGetMainhWnd(), text, kTitle, MB_ICONEXCLAMATION); }

// The file dialog in the work folder; the process's current folder is kept whatever it answers.
bool ChooseFile(BOOL open, const wchar_t* title, CString& path) {
  wchar_t current[521] = {};
  GetCurrentDirectoryW(520, current);
  CFileDialog dlg(open, L"JCZH", LoadZhuHeFile::DefaultFileName(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR,
                  kFilter);
  const CString folder = GetProjectWorkPath();
  dlg.m_ofn.lpstrTitle = title;
  // The dialog structure keeps only the pointer, so folder has to live until DoModal returns. An
  // empty work path passes null and leaves the start folder to the dialog.
  dlg.m_ofn.lpstrInitialDir = folder.IsEmpty() ? nullptr : folder.GetString();
  const INT_PTR answer = dlg.DoModal();
  SetCurrentDirectoryW(current);
  if (answer != IDOK) return false;
  path = dlg.GetPathName();
  // A name typed as "abc" becomes "abc.JCZH"; a name that has an extension keeps it.
  if (!path.IsEmpty() && dlg.GetFileExt().IsEmpty()) path += L".JCZH";
  return !path.IsEmpty();
}

}  // namespace

LoadZhuHeFile::LoadZhuHeFile() : m_rows(kLoadZhuHeRows) {
  for (LoadZhuHeItem& r : m_rows) InitLoadZhuHeItem(r);
}

CString LoadZhuHeFile::DefaultFileName() {
  const int code = QGetBuildingCodeType();
  return code == 1 ? CString(L"EN1997.JCZH") : code == 2 ? CString(L"ASCE7-2016.JCZH") : CString(L"GB50009-2012.JCZH");
}

bool LoadZhuHeFile::WriteFile(const CString& path) {
  // Checked before the buffer is sized and before the target is opened, so a refused export leaves
  // an existing file as it was. A count of 0 passes and gives a file of 8 bytes.
  if (m_count < 0 || m_count > kLoadZhuHeRows || m_count > static_cast<int>(m_rows.size())) {
    CString text;
    text.Format(L"荷载组合表有%d个组合，超过%d个，不能导出！", m_count, kLoadZhuHeRows);
    Refuse(text);
    return false;
  }
  std::vector<unsigned char> bytes(8 + static_cast<std::size_t>(kRowBytes) * static_cast<std::size_t>(m_count));
  PutInt(bytes.data(), m_version);
  PutInt(bytes.data() + 4, m_count);
  for (int i = 0; i < m_count; ++i)
    PackRow(m_rows[static_cast<std::size_t>(i)], bytes.data() + 8 + static_cast<std::size_t>(kRowBytes) * i);
  CFile file;
  if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) return false;
  file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  file.Close();
  return true;
}

bool LoadZhuHeFile::ReadFile(const CString& path) {
  // A failed import leaves the table with count 0, not with its former count.
  m_count = 0;
  CFile file;
  if (!file.Open(path, CFile::modeRead | CFile::typeBinary | CFile::shareDenyNone)) return false;
  const ULONGLONG length = file.GetLength();
  unsigned char head[8] = {};
  const UINT got = file.Read(head, 8);
  const std::int32_t version = got >= 4 ? GetInt(head) : 0;
  const std::int32_t count = got == 8 ? GetInt(head + 4) : -1;
  CString why;
  // The short head is tested first because version and count hold only substitutes then. The count
  // is limited before it enters the length test, which wants exactly 8 + kRowBytes * count bytes,
  // so trailing data is refused too.
  if (got < 8) why = L"文件不完整";
  else if (version > kVersion) why.Format(L"文件版本%d比本程序的%d新", version, kVersion);
  else if (count < 0 || count > kLoadZhuHeRows) why.Format(L"组合数%d不在0到%d之间", count, kLoadZhuHeRows);
  else if (length != 8 + static_cast<ULONGLONG>(kRowBytes) * static_cast<ULONGLONG>(count))
    why.Format(L"文件长度%llu字节与%d个组合不符", static_cast<unsigned long long>(length), count);
  std::vector<unsigned char> bytes;
  if (why.IsEmpty() && count > 0) {
    bytes.resize(static_cast<std::size_t>(kRowBytes) * static_cast<std::size_t>(count));
    if (file.Read(bytes.data(), static_cast<UINT>(bytes.size())) != bytes.size()) why = L"文件不完整";
  }
  file.Close();
  if (!why.IsEmpty()) {
    Refuse(CString(L"不能导入荷载组合表：") + why + L"！");
    return false;
  }
  // From here on nothing can fail, and only now are rows overwritten. Rows from count on keep
  // their old content. An older version number is taken over, and the next WriteFile puts it in
  // the head.
  m_version = version;
  for (int i = 0; i < count; ++i)
    UnpackRow(bytes.data() + static_cast<std::size_t>(kRowBytes) * i, m_rows[static_cast<std::size_t>(i)]);
  m_count = count;
  return true;
}

// False means a cancelled dialog as well as a failed write; the caller cannot tell them apart by
// the result.
bool LoadZhuHeFile::Export() {
  CString path;
  if (!ChooseFile(FALSE, L"导出基础设计荷载组合表", path)) return false;
  return WriteFile(path);
}

bool LoadZhuHeFile::Import() {
  CString path;
  if (!ChooseFile(TRUE, L"导入基础设计荷载组合表", path)) return false;
  return ReadFile(path);
}
