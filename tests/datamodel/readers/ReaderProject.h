#pragma once
// A scratch project folder set as the readers' work path, with an audit model of one main raft
// (list position 0) and the box lines of the log.
#include <filesystem>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "members/JCRaft.h"
#include "model/JCBaseModel.h"
#include "readers/JCBaseReader.h"
#include "walk/JCModelRoots.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"

class ReaderProject {
 public:
  explicit ReaderProject(const std::string& name) {
    m_root = std::filesystem::path(BuildDir()) / "test-output" / "datamodel" / name;
    std::filesystem::remove_all(m_root);
    std::filesystem::create_directories(m_root / "工程校审");
    std::filesystem::create_directories(m_root / "基础施工图");
    JCBaseReader::SetWorkPath(CString(ToWindowsPath(m_root.string()).c_str()));
    headless::SetLogSink([this](const std::wstring& l) { m_log.push_back(l); });
  }
  ~ReaderProject() { headless::SetLogSink(nullptr); }

  std::filesystem::path Root() const { return m_root; }
  std::filesystem::path Audit(const std::string& file) const { return m_root / "工程校审" / file; }
  std::wstring AuditWin(const std::string& file) const { return ToWindowsPath(Audit(file).string()); }
  /// Log lines that hold the text.
  int LogCount(const std::wstring& text) const {
    int n = 0;
    for (const std::wstring& l : m_log) n += l.find(text) != std::wstring::npos ? 1 : 0;
    return n;
  }

  /// Appends rafts (list positions from 0) to a model.
  static void AddRafts(JCAuditModel& model, int count, double thick = 350.0) {
    JCBaseModel& base = *model.GetBaseModel();
    for (int i = 0; i < count; ++i) {
      auto* r = new JCRaft();
      r->SetJCModel(&model);
      r->SetIndex(static_cast<int>(base.m_RaftArray.GetSize()));
      r->m_nParentID = -1;
      r->m_dThick = thick;
      base.m_RaftArray.Add(r);
    }
  }

 private:
  std::filesystem::path m_root;
  std::vector<std::wstring> m_log;
};
