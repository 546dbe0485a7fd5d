#pragma once
// A project folder with its audit folder, the current project of the host while it lives.
#include "JcAuditContext.h"
#include "tests/PrivateTemp.h"
#include "JcItem.h"
#include "TreeItemGrp.h"
#include "framework/kovProjectInfo.h"
#include "winapi/PathMap.h"
#include "winapi/Headless.h"
#include "winapi/TextCodec.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>
#include "tests/FileBytes.h"

class AuditProject {
 public:
  AuditProject() {
    static int serial = 0;
    m_root = veza_test::PrivateTemp() /
             ("veza_audit_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    std::filesystem::remove_all(m_root);
    std::filesystem::create_directories(AuditDir());
    kovProjectInfo::SetProjectPath(Utf8ToWide(m_root.string()).c_str());
    headless::SetLogSink([this](const std::wstring& l) { m_log.push_back(l); });
  }
  ~AuditProject() {
    headless::SetLogSink(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(m_root, ec);
  }
  std::filesystem::path AuditDir() const { return m_root / "工程校审"; }
  std::string Bytes(const std::string& name) const {
    return FileBytes(AuditDir() / name);
  }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(AuditDir() / name, std::ios::binary) << bytes;
  }
  const std::vector<std::wstring>& Log() const { return m_log; }

 private:
  std::filesystem::path m_root;
  std::vector<std::wstring> m_log;
};

/// Little-endian bytes of an integer.
template <class T>
std::string LE(T v) {
  std::string s(sizeof(T), '\0');
  for (size_t i = 0; i < sizeof(T); ++i) s[i] = static_cast<char>((static_cast<unsigned long long>(v) >> (8 * i)) & 0xFF);
  return s;
}

/// How many of the result tree's node labels hold text.
inline int LabelsHolding(JcAuditContext& ctx, const wchar_t* text) {
  int n = 0;
  for (int64_t i = 0; i < ctx.ResultTree().GetNodeCount(); ++i)
    n += ctx.ResultTree().GetNodeLabel(static_cast<int>(i)).find(text) != std::wstring::npos;
  return n;
}

/// Value lines of the items the context's result tree holds for one check.
inline std::vector<std::string> ItemLines(JcAuditContext& ctx, int code) {
  std::vector<std::string> lines;
  if (ItemGrp* g = ctx.ResultTree().GetGroupByCode(code))
    for (int i = 0; i < g->GetItemCount(); ++i) lines.push_back(g->Item(i)->m_valueLine);
  return lines;
}
