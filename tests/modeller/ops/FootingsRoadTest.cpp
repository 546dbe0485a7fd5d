// The footings example edited through the host: a grid line added between two nodes, a cap deleted
// without its piles, the piles of another cap given the length of the settings file, then saved.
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

namespace footings_road_test {

double Real(zorDAORecordset& rs, const wchar_t* column) {
  COleVariant v;
  rs.GetFieldValue(column, v);
  return v.vt == VT_R8 ? v.dblVal : static_cast<double>(v.lVal);
}

TEST(FootingsRoad, GridLineCapDeletionAndPileLengthReachTheModelDatabase) {
  TempDir copy;
  const std::string folder = copy.native() + "/footings";
  CopyExample("footings", folder);
  std::ofstream(folder + "/Dravo_0") << "[deldlgpara]\nCHECK_DAISPILE=0\n[ModifyPileL]\nm_dPileL=15.500000\n";
  std::ofstream(folder + "/road.vzs") << "label DRAVO_BUILDING\ndravo_read\n"
                                         "dravo_grid2ps\npick at 0,0\npick at 6000,6000\n"
                                         "dravo_del_obj\npick at 7100,1100\npick enter\n"
                                         "dravo_modifypilelen\npick at 1000,7000\ndravo_save\n";
  int status = -1;
  const std::string out = RunVeza("--project " + folder + " --script " + folder + "/road.vzs", status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find("#3060 (modeless) | (kept)"), std::string::npos) << out;

  zorDAODatabase db;
  ASSERT_TRUE(db.Open(CString(ToWindowsPath(folder + "/Dravo_0.MDB").c_str())));
  zorDAORecordset rs(&db);
  // Twelve grid lines of the 3 × 3 grid and the new diagonal from node 0 to node 4.
  ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from iwag order by ID"));
  std::vector<std::tuple<double, double, double, double>> lines;  // nbg, ned, jcAdd, nAxis
  for (; !rs.IsEOF(); rs.MoveNext())
    lines.emplace_back(Real(rs, L"nbg"), Real(rs, L"ned"), Real(rs, L"jcAdd"), Real(rs, L"nAxis"));
  rs.Close();
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines.back(), std::make_tuple(0.0, 4.0, 1.0, -1.0));
  // Caps on nodes 3, 4, 5 and 7 only; the one of node 3 with piles of 15.5 m.
  ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from app_dais order by nj"));
  std::vector<std::pair<double, double>> caps;  // node, pile length
  for (; !rs.IsEOF(); rs.MoveNext()) caps.emplace_back(Real(rs, L"nj"), Real(rs, L"idaispilelen"));
  rs.Close();
  EXPECT_EQ(caps, (std::vector<std::pair<double, double>>{{3, 15.5}, {4, 12}, {5, 12}, {7, 12}}));
  // The four piles of node 1's cap (6000, 0) stand alone at ±800 with their 12 m.
  ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from app_Pile where DaisFlag = -1 order by x, y"));
  std::vector<std::tuple<double, double, double>> piles;
  for (; !rs.IsEOF(); rs.MoveNext()) piles.emplace_back(Real(rs, L"x"), Real(rs, L"y"), Real(rs, L"idaispilelen"));
  rs.Close();
  db.Close();
  EXPECT_EQ(piles, (std::vector<std::tuple<double, double, double>>{
                       {5200, -800, 12}, {5200, 800, 12}, {6800, -800, 12}, {6800, 800, 12}}));
}

}  // namespace footings_road_test
