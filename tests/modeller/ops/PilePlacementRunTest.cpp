// The pile placement commands run through the host on a copy of the footings example: a row
// between two nodes and a group at an entered point, saved as free piles of the model database.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "tests/analysis/reports/VezaRun.h"
#include "winapi/PathMap.h"

namespace pile_placement_run_test {

double Real(zorDAORecordset& rs, const wchar_t* column) {
  COleVariant v;
  rs.GetFieldValue(column, v);
  return v.vt == VT_R8 ? v.dblVal : static_cast<double>(v.lVal);
}

TEST(PilePlacementRun, RowWithAnUnansweredWindowAndGroupAreSavedAsFreePiles) {
  TempDir copy;
  const std::string folder = copy.native() + "/footings";
  CopyExample("footings", folder);
  std::ofstream(folder + "/piles.vzs") << "label DRAVO_BUILDING\ndravo_read\n"
                                          "dravo_pile_beamdown\ndialog 1689[1,0]=#select IDOK\npick at 0,0\npick at 6000,0\n"
                                          "dravo_pile_group\ndialog IDOK\nanswer 30000,30000\ndravo_save\n";
  int status = -1;
  const std::string out = RunVeza("--project " + folder + " --script " + folder + "/piles.vzs", status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find("[dialog] 梁下布桩 #3048 (modeless) | (kept)"), std::string::npos) << out;

  zorDAODatabase db;
  ASSERT_TRUE(db.Open(CString(ToWindowsPath(folder + "/Dravo_0.MDB").c_str())));
  zorDAORecordset rs(&db);
  ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from app_Pile where DaisFlag = -1 order by ID"));
  std::vector<std::tuple<double, double, double, double>> piles;  // x, y, z (mm), length (m)
  for (; !rs.IsEOF(); rs.MoveNext())
    piles.emplace_back(Real(rs, L"x"), Real(rs, L"y"), Real(rs, L"z"), Real(rs, L"idaispilelen"));
  rs.Close();
  db.Close();
  // The row: 6000 at the default spacing 1500, top 0, length 10; the group: "3000*3" × "2000*2"
  // centred on the point, top −10 m.
  std::vector<std::tuple<double, double, double, double>> want;
  for (double x : {0.0, 1500.0, 3000.0, 4500.0, 6000.0}) want.emplace_back(x, 0.0, 0.0, 10.0);
  for (double y : {32000.0, 30000.0, 28000.0})
    for (double x : {25500.0, 28500.0, 31500.0, 34500.0}) want.emplace_back(x, y, -10000.0, 10.0);
  EXPECT_EQ(piles, want);
}

}  // namespace pile_placement_run_test
