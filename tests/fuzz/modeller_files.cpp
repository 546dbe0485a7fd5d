// Files the modeller reads, each changed and read by the code that reads it: the model file
// (".qlc") into the working drawing, a backup pair ("基础备份/<prefix>_<model>.qlc" and
// "<prefix>_Dravo_0.dat") restored over the project as the open of a backup does, the committed
// model database "Dravo_0.dat" (its geology path, its parameters and the model drawn from it), the
// settings file beside the model database, a parameter file ("*.jcpar") imported and a section
// exchange file ("*.gjdb") imported. Nothing may crash, leak or read out of bounds; a damaged
// backup leaves the project's files as they were. Byte 0 picks the file (modulo 7), byte 1: bit 0
// the rest is the whole file (else edits of the project's file), bit 1 for the databases: the
// rest is SQL text.
#include <unistd.h>
#include "tests/PrivateTemp.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzInput.h"
#include "ProjectEdits.h"
#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "classlib/CFile.h"
#include "tables/ReadModelIntoDrawing.h"
#include "data/SectionExchange.h"
#include "data/clsJcModelDb.h"
#include "examples/ExampleProjects.h"
#include "loads/LoadZhuHeSettings.h"
#include "model/JCParaModel.h"
#include "session/BackupManager.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "shell/ProjectSave.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"
#include "winapi/Profile.h"

namespace {

namespace fs = std::filesystem;

const char* const kFiles[] = {"raft_F.qlc", "基础备份/自动－2026年1月1日10时 0分 0秒_raft_F.qlc",
                              "基础备份/自动－2026年1月1日10时 0分 0秒_Dravo_0.dat", "Dravo_0.dat",
                              "Dravo_0", "raft.jcpar", "raft.gjdb"};
constexpr int kFileCount = sizeof kFiles / sizeof kFiles[0];

struct Project {
  fs::path folder;
  std::string files[kFileCount];  // each file as the project holds it
};

// The raft example as the modeller keeps it: its model database committed as "Dravo_0.dat", an
// empty drawing as its model file, the settings file, a parameter file and a section exchange
// file as the modeller writes them, and a backup of the model.
const Project& RaftExample() {
  static Project p;
  if (!p.folder.empty()) return p;
  p.folder = veza_test::PrivateTemp() / ("veza-fuzz-" + std::to_string(::getpid())) / "raft";
  fs::remove_all(p.folder);
  fs::create_directories(p.folder.parent_path());
  const std::wstring folder = fuzz::Win(p.folder.string());
  if (!fixtures::BuildRaftExample(folder, fuzz::Win(VEZA_FUZZ_QELJC))) __builtin_trap();
  fs::create_directories(p.folder / "基础备份");
  fs::copy_file(p.folder / "Dravo_0.MDB", p.folder / "Dravo_0.dat", fs::copy_options::overwrite_existing);
  std::wstring error;
  if (!w3nDataBase().SaveFile(fuzz::Win((p.folder / kFiles[0]).string()), error)) __builtin_trap();
  const CString settings = CString(fuzz::Win((p.folder / kFiles[4]).string()).c_str());
  LoadCombFactors factors;
  WriteCombinationFactors(settings, factors);
  LoadCombSwitches switches, values;
  WriteCombinationSettings(settings, switches, values);
  {
    JCParaModel para;
    CFile f(fuzz::Win((p.folder / kFiles[5]).string()).c_str(), CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&f, CArchive::store);
    para.Serialize(ar);
    ar.Close();
    f.Close();
  }
  ExchangeLists none;
  if (!ExportDefinitions(CString(fuzz::Win((p.folder / kFiles[6]).string()).c_str()), none)) __builtin_trap();
  fs::copy_file(p.folder / kFiles[0], p.folder / kFiles[1]);
  fs::copy_file(p.folder / "Dravo_0.dat", p.folder / kFiles[2]);
  for (int i = 0; i < kFileCount; ++i) p.files[i] = fuzz::ReadBytes(p.folder / kFiles[i]);
  return p;
}

void Restore(const Project& p) {
  for (const auto& e : fs::recursive_directory_iterator(p.folder)) {
    if (!e.is_regular_file()) continue;
    bool kept = e.path().filename() == "Dravo_0.MDB" || e.path().filename() == "Dravo_1.MDB" ||
                e.path().extension() == ".qel" || e.path().filename() == "geology.txt" ||
                e.path().parent_path().filename() == "基础计算及结果输出" || e.path().parent_path().filename() == "中间数据";
    for (const char* f : kFiles) kept = kept || e.path() == p.folder / f;
    if (!kept) fs::remove(e.path());
  }
  for (int i = 0; i < kFileCount; ++i) {
    const fs::path file = p.folder / kFiles[i];
    std::error_code ec;
    if (fs::file_size(file, ec) != p.files[i].size() || fuzz::ReadBytes(file) != p.files[i]) fuzz::WriteBytes(file, p.files[i]);
  }
}

// The committed model database as the modeller reads it when the module starts.
void ReadModelDatabase(const fs::path& dat) {
  ReadGeologyPath(CString(fuzz::Win(dat.string()).c_str()));
  const fs::path live = dat.parent_path() / "Dravo_0.MDB";
  fs::copy_file(dat, live, fs::copy_options::overwrite_existing);
  clsJcModelDb db;
  if (!db.Open(CString(fuzz::Win(live.string()).c_str()), 0)) return;
  try {
    db.UpgradeSchema();
    db.CheckLoadCombinations();
    db.ReadZiDingYiName();
    db.ReadJcPara();
    db.ReadMaterialPara();
    db.ReadDataSource(g_DataSource);
    ReadModelIntoDrawing(db);
  } catch (CException* e) {
    e->Delete();
  }
  db.Close();
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  headless::SetLogSink([](const std::wstring&) {});
  RaftExample();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int which = data[0] % kFileCount;
  const Project& p = RaftExample();
  Restore(p);
  const fs::path file = p.folder / kFiles[which];
  const std::string rest(reinterpret_cast<const char*>(data) + 2, size - 2);
  const bool database = which == 2 || which == 3 || which == 6;
  if (database && (data[1] & 2))
    fuzz::RunSql(file, rest);
  else if (data[1] & 1)
    fuzz::WriteBytes(file, rest);
  else
    fuzz::WriteBytes(file, fuzz::ApplyEdits(p.files[which], data + 2, size - 2));

  const CString project = CString(fuzz::Win(p.folder.string()).c_str());
  SetPathsFromModelFile(project + L"\\raft_F.qlc");
  w3nDataBase* drawing = w3nDbAdministrator::GetWorkingDataBase();
  switch (which) {
    case 0:
      w3nInterfaceMgr::Open((project + L"\\raft_F").GetString());
      drawing->Clear();
      break;
    case 1:
    case 2: {
      headless::ClearAnswers();
      headless::PushAnswer(headless::Kind::MessageBox, L"yes");
      CString opened = CString(fuzz::Win((p.folder / kFiles[1]).string()).c_str());
      const std::string model = fuzz::ReadBytes(p.folder / kFiles[0]), db = fuzz::ReadBytes(p.folder / "Dravo_0.dat");
      if (BackupManager().RestoreIfBackup(opened) == 1) {
        w3nInterfaceMgr::Open((project + L"\\raft_F").GetString());
        drawing->Clear();
        ReadModelDatabase(p.folder / "Dravo_0.dat");
      } else {
        // Refused: the project's files are as they were.
        if (fuzz::ReadBytes(p.folder / kFiles[0]) != model || fuzz::ReadBytes(p.folder / "Dravo_0.dat") != db) __builtin_trap();
      }
      headless::ClearAnswers();
      break;
    }
    case 3:
      ReadModelDatabase(file);
      break;
    case 4: {
      const CString settings = CString(fuzz::Win(file.string()).c_str());
      LoadCombFactors factors;
      ReadCombinationFactors(settings, factors);
      LoadCombSwitches switches, values;
      ReadCombinationSwitches(settings, switches, values);
      ReadLoadSourceOption(settings);
      double zhuhe[kLoadZhuHeFactors];
      ReadLoadZhuHeFactors(settings, zhuhe);
      int kinds[kLoadKindSwitches], kindValues[kLoadKindValues];
      ReadLoadKindSwitches(settings, kinds, kindValues);
      ReadLoadCombinationMode(settings);
      break;
    }
    case 5: {
      CFile f;
      if (!f.Open(fuzz::Win(file.string()).c_str(), CFile::modeRead)) break;
      JCParaModel para;
      try {
        CArchive ar(&f, CArchive::load, 4096);
        para.Serialize(ar);
      } catch (CException* e) {
        e->Delete();
      }
      break;
    }
    case 6: {
      ExchangeLists lists;
      bool foreign = false;
      ImportDefinitions(CString(fuzz::Win(file.string()).c_str()), lists, &foreign);
      break;
    }
  }
  return 0;
}
