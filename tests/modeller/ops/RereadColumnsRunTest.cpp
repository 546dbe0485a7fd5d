// The re-read of model databases of an older layout: the columns the schema upgrade adds back and
// those the readers default on purpose read as in the current layout.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/winapi/TempDir.h"
#include "tests/analysis/reports/VezaRun.h"

namespace reread_columns_run_test {

namespace fs = std::filesystem;

void Sql(const fs::path& db, const std::string& sql) {
  if (sql.empty()) return;
  const std::string cmd = "sqlite3 '" + db.string() + "' \"" + sql + "\"";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << sql;
}

std::string Dump(const fs::path& db) {
  FILE* p = ::popen(("sqlite3 '" + db.string() + "' .dump").c_str(), "r");
  std::string out;
  if (p == nullptr) return out;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  ::pclose(p);
  return out;
}

TEST(RereadColumnsRun, OlderLayoutsReadAsTheCurrentOne) {
  struct Case {
    const char* name;
    const char* example;
    const char* both;   // on both copies
    const char* older;  // on the older copy only
  };
  const Case cases[] = {
      // Upgrade steps: the column, or the three of one step, added back.
      {"wall-ez", "raft", "", "ALTER TABLE app_wall DROP COLUMN ez; UPDATE ver SET version = '3.1'"},
      {"footing-second-node", "footings", "",
       "ALTER TABLE app_DJ DROP COLUMN ex2; ALTER TABLE app_DJ DROP COLUMN ey2; ALTER TABLE app_DJ DROP COLUMN ang2"},
      // No upgrade adds "nType": its rows are user cases of kind 0.
      {"untyped-case-names", "footings", "INSERT INTO ZiDingYi_Name (cName, nType) VALUES ('crane', 0)",
       "ALTER TABLE ZiDingYi_Name DROP COLUMN nType"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string dumps[2];
    for (int older = 0; older < 2; ++older) {
      const fs::path project = fs::path(dir.native()) / c.name / (older ? "older" : "current");
      fs::create_directories(project.parent_path());
      fs::copy(ExampleProject(c.example), project, fs::copy_options::recursive);
      ASSERT_NO_FATAL_FAILURE(Sql(project / "Dravo_0.MDB", c.both));
      if (older) ASSERT_NO_FATAL_FAILURE(Sql(project / "Dravo_0.MDB", c.older));
      std::ofstream(project.parent_path() / "run.vzs") << "label DRAVO_BUILDING\ndravo_read\n";
      int status = -1;
      const std::string out = RunVeza(
          "--project " + project.string() + " --script " + (project.parent_path() / "run.vzs").string(), status);
      EXPECT_EQ(status, 0) << out;
      EXPECT_EQ(out.find("缺少列"), std::string::npos) << out;
      dumps[older] = Dump(project / "Dravo_0.MDB");
    }
    EXPECT_FALSE(dumps[0].empty());
    EXPECT_EQ(dumps[1], dumps[0]);
  }
}

}  // namespace reread_columns_run_test
