// Files the data model and the audit read, each changed and read back through its door: the model,
// mesh, result, drawing-model and construction-drawing databases through the audit's data door
// (copied into the audit folder and read), the drawing folder's drawing-model database, "element.data"
// and the plates' reinforcement sets through the detailing door, the audit settings
// ("JcAuditSetting.dat") and the audit results ("JcAuditResult.dat"). Nothing may crash, leak or
// read out of bounds. The project is "audit" (its databases as the examples build them); byte 0
// picks the file (modulo 13), byte 1: bit 0 the rest is the whole file (else edits of the project's
// file, where it has one), bit 1 for the databases: the rest is SQL text.
#include <unistd.h>
#include "tests/PrivateTemp.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "FuzzInput.h"
#include "JcAuditContext.h"
#include "JcAuditSetting.h"
#include "ProjectEdits.h"
#include "builders/JCDataInterface.h"
#include "examples/ExampleProjects.h"
#include "framework/kovProjectInfo.h"
#include "readers/JCBaseReader.h"
#include "readers/JCDataForAuditInterface.h"
#include "winapi/Headless.h"
#include "winapi/TextCodec.h"

namespace {

namespace fs = std::filesystem;

struct File {
  const char* folder;  // below the project
  const char* name;
};
const File kFiles[] = {{"基础计算及结果输出", "Dravo_0.MDB"}, {"基础计算及结果输出", "Dravo_1.MDB"},
                       {"基础计算及结果输出", "dravo.vdb"},   {"基础计算及结果输出", "dravo_1.vdb"},
                       {"基础施工图", "JCPlan.vdb"},          {"基础施工图", "dravo.vdb"},
                       {"基础施工图", "element.data"},        {"基础施工图", "Asux.data"},
                       {"基础施工图", "Asdx.data"},           {"基础施工图", "Asuy.data"},
                       {"基础施工图", "Asdy.data"},           {"工程校审", "JcAuditSetting.dat"},
                       {"工程校审", "JcAuditResult.dat"}};
constexpr int kFileCount = sizeof kFiles / sizeof kFiles[0];

struct Project {
  fs::path folder;
  std::map<fs::path, std::string> files;  // every file of the project as built
};

const Project& AuditExample() {
  static Project p;
  if (!p.folder.empty()) return p;
  p.folder = veza_test::PrivateTemp() / ("veza-fuzz-" + std::to_string(::getpid())) / "audit";
  fs::remove_all(p.folder);
  fs::create_directories(p.folder.parent_path());
  if (!fixtures::BuildAuditExample(fuzz::Win(p.folder.string()), fuzz::Win(VEZA_FUZZ_QELJC))) __builtin_trap();
  // The drawing folder's drawing-model database, as the detailing module finds it.
  fs::copy_file(p.folder / "基础计算及结果输出" / "dravo.vdb", p.folder / "基础施工图" / "dravo.vdb");
  fs::create_directories(p.folder / "工程校审");
  for (const auto& e : fs::recursive_directory_iterator(p.folder))
    if (e.is_regular_file()) p.files[e.path()] = fuzz::ReadBytes(e.path());
  return p;
}

// The project as built: its files rewritten where changed, every other file removed.
void Restore(const Project& p) {
  for (const auto& e : fs::recursive_directory_iterator(p.folder))
    if (e.is_regular_file() && !p.files.count(e.path())) fs::remove(e.path());
  for (const auto& [path, bytes] : p.files) {
    std::error_code ec;
    if (fs::file_size(path, ec) != bytes.size() || fuzz::ReadBytes(path) != bytes) fuzz::WriteBytes(path, bytes);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  headless::SetLogSink([](const std::wstring&) {});
  AuditExample();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int which = data[0] % kFileCount;
  const Project& p = AuditExample();
  Restore(p);
  const fs::path file = p.folder / kFiles[which].folder / kFiles[which].name;
  const std::uint8_t* rest = data + 2;
  const std::size_t n = size - 2;
  const bool database = which <= 5;
  const auto base = p.files.find(file);
  if (database && (data[1] & 2))
    fuzz::RunSql(file, std::string(reinterpret_cast<const char*>(rest), n));
  else if ((data[1] & 1) || base == p.files.end())
    fuzz::WriteBytes(file, std::string(reinterpret_cast<const char*>(rest), n));
  else
    fuzz::WriteBytes(file, fuzz::ApplyEdits(base->second, rest, n));

  const std::wstring project = fuzz::Win(p.folder.string());
  kovProjectInfo::SetProjectPath(project.c_str());
  JCBaseReader::SetWorkPath(CString(project.c_str()));
  if (which <= 4) {
    JCDataForAuditInterface door;
    if (door.InitModel() == 1) {
      if (which == 3) door.ReadDravo_1();
      if (which == 4) door.ReadJCPlan();
    }
    door.CloseModel();
  } else if (which <= 10) {
    OpenJcDataBase();
    CloseJcDataBase();
  } else if (which == 11) {
    JcAuditSetting settings;
    settings.SetFolder(WideToUtf8(project) + "\\工程校审");
    settings.ReadAuditSettingFile();
    for (int code = 100; code < 1000; code += 7) settings.IsAnyCheckOn(code);
    for (int i = 0; i < 20; ++i) settings.GetSwitch(i), settings.GetIntParam(i), settings.GetRealParam(i);
  } else {
    JcAuditContext context;
    context.ReadAuditResultFile();
  }
  return 0;
}
