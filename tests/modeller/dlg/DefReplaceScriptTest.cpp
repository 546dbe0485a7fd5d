// "dravo_dais_merge" answered by a script on a copy of the "caps" example (caps 1-5 on the nodes
// 0, 2, 4, 6, 8, each of its own definition 0-4): the page takes the script's dialog line when it
// opens, caps 1 and 2 checked and moved to definition 2 (the two-step four-pile cap); saved, their
// rows in "app_dais" name definition 2 and the others keep theirs.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "platform/winapi/TempDir.h"
#include "tests/analysis/reports/VezaRun.h"
#include "winapi/PathMap.h"

namespace def_replace_script_test {

std::vector<long> CapKinds(const std::string& db) {
  std::vector<long> kinds;
  zorDAODatabase d;
  EXPECT_TRUE(d.Open(CString(ToWindowsPath(db).c_str())));
  zorDAORecordset rs(&d);
  if (rs.Open(dbOpenDynaset, L"select kind from app_dais order by ID"))
    for (; !rs.IsEOF(); rs.MoveNext()) {
      COleVariant v;
      rs.GetFieldValue(0, v);
      kinds.push_back(static_cast<long>(v.ToDouble()));
    }
  return kinds;
}

TEST(DefReplaceScript, TwoCapsMovedByTheScriptsAnswerAreSavedWithTheirNewDefinition) {
  TempDir copy;
  const std::string folder = copy.native() + "/caps";
  CopyExample("caps", folder);
  ASSERT_EQ(CapKinds(folder + "/Dravo_0.MDB"), (std::vector<long>{0, 1, 2, 3, 4}));
  std::ofstream(folder + "/replace.vzs") << "label DRAVO_BUILDING\ndravo_read\ndravo_dais_merge\n"
                                            "dialog 3246=check:1 3246=check:2 3069=#2 3250\n"
                                            "pick enter\npick enter\ndravo_save\n";
  int status = -1;
  const std::string out = RunVeza("--project " + folder + " --script " + folder + "/replace.vzs", status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find("#3129 (modeless) | 3246=check:1"), std::string::npos) << out;
  EXPECT_EQ(CapKinds(folder + "/Dravo_0.MDB"), (std::vector<long>{2, 2, 2, 3, 4})) << out;
}

}  // namespace def_replace_script_test
