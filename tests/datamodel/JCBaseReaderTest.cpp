// Model-database path of the reader by the model type of its root.
#include <gtest/gtest.h>

#include <filesystem>

#include "ExampleDirs.h"
#include "model/JCBaseModel.h"
#include "model/JCFsbModel.h"
#include "readers/JCBaseReader.h"
#include "walk/JCModelRoots.h"
#include "winapi/PathMap.h"

namespace fs = std::filesystem;

// Runs a reader for five kinds of root against an emptied project folder, first with no database
// there, then once more for the centre root with a database copied in. The work path is static on
// the reader class, so one call before the loop serves every reader in the test.
TEST(JCBaseReader, DatabaseByModelTypeAndMissingFiles) {
  const fs::path project = fs::path(BuildDir()) / "test-output" / "datamodel" / "reader-project";
  fs::remove_all(project);
  fs::create_directories(project);
  const CString work = ToWindowsPath(project.string()).c_str();
  JCBaseReader::SetWorkPath(work);

  JCRaftCenterModel centre;
  JCDetailModel detail;
  JCAuditModel audit;
  JCBaseModel base;
  JCFsbModel fsb;
  struct Row {
    JCModel* root;
    const wchar_t* sub;  // null: no path
  };
  const Row rows[] = {{&centre, L""}, {&detail, L"\\基础施工图"}, {&audit, L"\\工程校审"}, {&base, nullptr},
                      {&fsb, nullptr}};
  for (const Row& r : rows) {
    JCBaseReader reader;
    reader.SetJCModel(r.root);
    const CString path = reader.GetModelDbPath();
    // An empty suffix still gives a path, directly in the project folder; a null one means the
    // reader must return an empty string.
    if (r.sub == nullptr) {
      EXPECT_TRUE(path.IsEmpty());
    } else {
      EXPECT_EQ(path, work + r.sub + L"\\Dravo_0.MDB");
    }
    EXPECT_EQ(reader.ReadModelDb(), 0);  // no database yet
  }
  // The detail and audit folders are made on the way.
  EXPECT_TRUE(fs::is_directory(project / "基础施工图"));
  EXPECT_TRUE(fs::is_directory(project / "工程校审"));

  fs::copy_file(fs::path(BuildDir()) / "bin" / "qeljc" / "ZIZAZEDU.mdb", project / "Dravo_0.MDB");
  JCBaseReader reader;
  reader.SetJCModel(&centre);
  EXPECT_EQ(reader.ReadModelDb(), 1);
  // Without a root the reader answers 0, although the database now exists and the work path is
  // still set.
  JCBaseReader orphan;
  EXPECT_EQ(orphan.ReadModelDb(), 0);
  // Clears the static path so that later tests in the process do not inherit this folder.
  JCBaseReader::SetWorkPath(CString());
}
