// Load cases of the design file and the model database, their numbering into the combination
// columns, and the writers of the load tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DsnFile.h"
#include "ExampleDirs.h"
#include "classlib/CFile.h"
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "loads/JCLoadBase.h"
#include "loads/JCLoadCase.h"
#include "loads/JCLoadCombFD.h"
#include "loads/JCLoadModel.h"
#include "loads/JCLoadRange.h"
#include "geometry/JCZivNode.h"
#include "model/JCBaseModel.h"
#include "walk/JCModelRoots.h"
#include "platform/winapi/TempDir.h"
#include "winapi/PathMap.h"

namespace fs = std::filesystem;

namespace {
class DsnRead : public ::testing::Test {
 protected:
  // Reads the bytes as a design file; returns the reader's answer.
  int Read(const std::string& bytes, JCLoadModel& m, int force = 1) {
    dir.write("dsnjcd.data", bytes);
    CFile f(dir.win(L"dsnjcd.data").c_str(), CFile::modeRead);
    return m.InitLoadCase_FroDsnjcd(&f, force);
  }
  TempDir dir;
};

std::vector<int> Ids(const JCLoadModel& m) {
  std::vector<int> v;
  for (const JCLoadCase* c : m.m_vecLoadCase) v.push_back(c->GetID());
  return v;
}
}  // namespace

// Dead, live, wind and earthquake take positions 0-3; the two water positions 4 and 5 stay free;
// the crane follows at 6.
TEST_F(DsnRead, FiveCasesNumberAroundTheWaterPositions) {
  JCLoadModel m;
  ASSERT_EQ(Read(DsnBytes(20190101, FiveCases()), m), 1);
  EXPECT_EQ(m.m_nDataVersion, 20190101);
  EXPECT_EQ(Ids(m), (std::vector<int>{0, 1, 2, 3, 6}));
  EXPECT_EQ(m.GetPMDeadPos(), 4);
  EXPECT_EQ(m.GetLowWaterPos(99), 4);
  EXPECT_EQ(m.GetMaxLDCaseID(), 6);
  EXPECT_EQ(m.IsItemLoaded(1), 1);
  EXPECT_EQ(m.GetLoadCase(15)->GetLdCaseName_QEL(), CString(L"吊车1"));
  EXPECT_EQ(m.GetLoadCase(13)->GetLdCaseName_QEL(), CString(L"风 X"));
  EXPECT_EQ(m.GetLoadCase(11)->m_strName, CString(L"D"));
  EXPECT_EQ(m.FinDeadLoadCasePos(), 0);
  EXPECT_EQ(m.FinLiveLoadCasePos(), 1);
  EXPECT_EQ(m.GetLoadCase(99), nullptr);
  // Already loaded: force 0 reads nothing.
  EXPECT_EQ(Read(DsnBytes(20190101, {}), m, 0), 1);
  EXPECT_EQ(m.m_vecLoadCase.size(), 5u);
}

TEST_F(DsnRead, OrderNamesAndVersions) {
  {
    // Version 20131018: no cases, PM-dead position 0.
    JCLoadModel m;
    ASSERT_EQ(Read(DsnBytes(20131018, FiveCases()), m), 1);
    EXPECT_TRUE(m.m_vecLoadCase.empty());
    EXPECT_EQ(m.m_nDataVersion, 20131018);
    EXPECT_EQ(m.GetPMDeadPos(), 0);
    EXPECT_EQ(m.IsItemLoaded(1), 1);
  }
  {
    // 20131211 carries no names; only dead, live, wind, earthquake, civil defence: P = n.
    JCLoadModel m;
    ASSERT_EQ(Read(DsnBytes(20131211, {{1, 1, 100, 0, ""}, {2, 2, 101, 0, ""}, {8, 3, 105, 0, ""}, {3, 4, 42, 0, ""}}),
                   m),
              1);
    EXPECT_EQ(Ids(m), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(m.m_vecLoadCase[2]->m_nLDCaseOld, 42);  // wind 110 before civil defence 300
    EXPECT_EQ(m.GetPMDeadPos(), 4);
    EXPECT_EQ(m.m_vecLoadCase[2]->GetLdCaseName_QEL(), CString());
    EXPECT_EQ(m.m_vecLoadCase[3]->GetLdCaseName_QEL(), CString(L"人防"));
  }
  {
    // Winds keep the file's order within a priority; a custom dead case follows the cranes and
    // codes 109, 110; code 111 is dropped; an XFC live case is kept apart.
    JCLoadModel m;
    const std::vector<DsnCase> cases = {{1, 1, 0, 0, "\xD7\xD4\xB6\xA8"}, {3, 2, 45, 0, "w45"}, {3, 3, 43, 0, "w43"},
                                        {3, 4, 54, 0, ""}, {3, 5, 44, 0, ""},  {3, 6, 41, 0, ""},
                                        {9, 7, 109, 0, ""}, {2, 8, 131, 0, ""}, {2, 9, 111, 0, ""},
                                        {2, 10, 101, 1, "xfc"}};
    ASSERT_EQ(Read(DsnBytes(20190101, cases), m), 1);
    std::vector<int> codes;
    for (const JCLoadCase* c : m.m_vecLoadCase) codes.push_back(c->m_nLDCaseOld);
    EXPECT_EQ(codes, (std::vector<int>{41, 44, 54, 45, 43, 131, 109, 0}));
    EXPECT_EQ(Ids(m), (std::vector<int>{0, 1, 2, 3, 4, 7, 8, 9}));
    EXPECT_EQ(m.GetPMDeadPos(), 5);
    EXPECT_EQ(m.GetLoadCase(1)->m_strName, CString(L"自定"));  // GBK name
    EXPECT_EQ(m.GetCustomedLDCaseNum(1), 1);
    EXPECT_EQ(m.GetLoadCase(10), nullptr);
    ASSERT_NE(m.GetLoadCase_XFC(10), nullptr);
    EXPECT_EQ(m.GetLoadCase_XFC(10)->GetID(), -1);
    EXPECT_EQ(m.GetLoadCase(9), nullptr);  // code 111
  }
}

// More than 66 cases: the 66 of lowest priority stay, numbered up to 67.
TEST_F(DsnRead, SeventyCasesKeepSixtySix) {
  std::vector<DsnCase> cases = {{1, 1, 100, 0, ""}, {2, 2, 101, 0, ""}};
  for (int i = 0; i < 68; ++i) cases.push_back({3, 100 + i, 161 + i, 0, ""});  // further winds
  JCLoadModel m;
  ASSERT_EQ(Read(DsnBytes(20190101, cases), m), 1);
  ASSERT_EQ(m.m_vecLoadCase.size(), 66u);
  EXPECT_EQ(m.m_vecLoadCase.back()->m_nLDCaseOld, 161 + 63);
  EXPECT_EQ(m.m_vecLoadCase.back()->GetID(), 65);
  EXPECT_EQ(m.GetPMDeadPos(), 66);  // a column of the table, not the 70 cases read
}

// A file cut inside the load-case block, or whose count or name length runs past its end, gives 0
// with an empty model and the loaded bit clear; nothing of the record before is kept.
TEST_F(DsnRead, ShortFilesEmptyTheModel) {
  const std::string full = DsnBytes(20190101, FiveCases());
  struct Row {
    const char* what;
    std::string bytes;
  };
  std::string longCount = full;
  longCount[8] = 100;
  std::string longName = full;
  longName[12 + 16] = 120;  // name length of the first record
  const Row rows[] = {{"cut inside a record", full.substr(0, full.size() - 3)},
                      {"cut after the count", full.substr(0, 12)},
                      {"cut inside a name", full.substr(0, 12 + 16 + 4)},
                      {"count beyond the file", longCount},
                      {"name length beyond the file", longName}};
  for (const Row& r : rows) {
    JCLoadModel m;
    ASSERT_EQ(Read(full, m), 1);
    EXPECT_EQ(Read(r.bytes, m), 0) << r.what;
    EXPECT_TRUE(m.m_vecLoadCase.empty()) << r.what;
    EXPECT_EQ(m.IsItemLoaded(1), 0) << r.what;
  }
  // A bad marker gives 0; a null file clears the loaded bit.
  JCLoadModel m;
  std::string bad = full;
  bad[0] = 1;
  EXPECT_EQ(Read(bad, m), 0);
  EXPECT_EQ(m.InitLoadCase_FroDsnjcd(nullptr, 0), 0);
  EXPECT_EQ(m.LoadModelDataFromDsn(nullptr, 1, 0), 0);
}

TEST(JCLoadModel, NewModelAndLookups) {
  JCLoadModel m;
  EXPECT_EQ(m.GetPMDeadPos(), 8);
  EXPECT_EQ(m.GetMaxLDCaseID(), 8);
  EXPECT_EQ(m.FinDeadLoadCasePos(), -1);
  EXPECT_EQ(m.GetJCLoadRgPoint(0), nullptr);
  EXPECT_EQ(m.GetJCLoadRgGrid(-1), nullptr);
  // A dead case of code 100 later in the list wins over an earlier case of kind 1.
  CString n;
  m.m_vecLoadCase.push_back(new JCLoadCase(0, 0, 1, 1, 0, 0, n));
  m.m_vecLoadCase.push_back(new JCLoadCase(1, 1, 1, 2, 100, 0, n));
  EXPECT_EQ(m.FinDeadLoadCasePos(), 1);
  // The custom case (priority 10000) sorts after the dead case and takes the place after the two
  // water positions.
  JCLoadModel::GenLoadCaseIndex_Pos(m.m_vecLoadCase, m.m_nPMDeadPos);
  EXPECT_EQ(m.m_vecLoadCase[0]->m_nLDCaseOld, 100);
  EXPECT_EQ(m.m_vecLoadCase[1]->GetID(), 3);
  EXPECT_EQ(m.GetPMDeadPos(), 1);
  // GenLoadCaseIndex_Pos alone keeps P for a list without cases above 305.
  JCLoadModel dl;
  dl.m_vecLoadCase.push_back(new JCLoadCase(0, 0, 2, 1, 101, 0, n));
  dl.m_vecLoadCase.push_back(new JCLoadCase(1, 1, 1, 2, 100, 0, n));
  dl.GenLoadCaseIndex_Pos();
  EXPECT_EQ(dl.GetPMDeadPos(), 8);
  EXPECT_EQ(dl.m_vecLoadCase[1]->m_nLDCaseOld, 101);
  // A copy owns clones: both models free their own.
  JCLoadModel copy(m);
  ASSERT_EQ(copy.m_vecLoadCase.size(), 2u);
  EXPECT_NE(copy.m_vecLoadCase[0], m.m_vecLoadCase[0]);
  EXPECT_EQ(copy.m_vecLoadCase[0]->m_nLDCaseID, 2);
}

TEST(JCLoadCase, CodeTables) {
  EXPECT_EQ(JCLoadCase::GetDefalutPos_Old_QEL(131), 10);
  EXPECT_EQ(JCLoadCase::GetDefalutPos_Old_QEL(154), 17);
  EXPECT_EQ(JCLoadCase::GetDefalutPos_Old_QEL(44), -1);
  EXPECT_EQ(JCLoadCase::GetDefalutPriority_Pos_QEL(6, 0, 0), 15000);
  EXPECT_EQ(JCLoadCase::GetDefalutPriority_Pos_QEL(7, 0, 0), 100000);
  EXPECT_EQ(JCLoadCase::GetDefalutPriority_Pos_QEL(2, 101, 1), 100000);
  EXPECT_EQ(JCLoadCase::GetDefalutPriority_Pos_QEL(2, 153, 0), 406);
  EXPECT_EQ(JCLoadCase::IsIgnoredLDCase_QEL(2, 111, 0), 1);
  EXPECT_EQ(JCLoadCase::IsIgnoredLDCase_QEL(2, 318, 0), 0);
  EXPECT_EQ(JCLoadCase::IsIgnoredLDCase_QEL(2, 319, 0), 1);
  EXPECT_EQ(JCLoadCase::IsEarthQuakeLdCase_QEL(4, 0), 0);
  EXPECT_EQ(JCLoadCase::IsTempLdCase_QEL(0, 112), 1);
  EXPECT_EQ(JCLoadCase::GetLdCaseName_QEL(152, L"x"), CString(L"吊车震2"));
  CString name;
  JCLoadCase quasi(0, 0, 2, 1, 0, 0, name), wind(0, 0, 3, 1, 41, 0, name), water(0, 0, 10, 1, 110, 0, name);
  EXPECT_EQ(quasi.bNeedInQuasiCom(), 1);
  EXPECT_EQ(wind.bNeedInQuasiCom(), 0);
  EXPECT_EQ(water.bNeedInQuasiCom(), 1);
}

namespace {
// A copy of the model-database template under <build>/test-output/datamodel.
std::wstring TemplateCopy(const std::string& rel) {
  const fs::path out = fs::path(BuildDir()) / "test-output" / "datamodel" / rel;
  fs::create_directories(out.parent_path());
  fs::copy_file(fs::path(BuildDir()) / "bin" / "qeljc" / "ZIZAZEDU.mdb", out, fs::copy_options::overwrite_existing);
  return ToWindowsPath(out.string());
}
}  // namespace

// Cases written to "LoadV2_LoadCase" and read back: stored numbers kept, superstructure ids not read.
TEST_F(DsnRead, CasesRoundTripThroughTheModelDatabase) {
  JCLoadModel m;
  std::vector<DsnCase> cases = FiveCases();
  cases.push_back({2, 16, 101, 1, "xfc"});
  ASSERT_EQ(Read(DsnBytes(20190101, cases), m), 1);
  zorDAODatabase db;
  ASSERT_TRUE(db.Open(TemplateCopy("loadcase-roundtrip.MDB").c_str(), L"", L""));
  {
    zorDAORecordset rs(&db);
    m.WriteLoadCase_QEL_AccessDb(rs);
  }
  EXPECT_EQ(m.m_vecLoadCase_XFC.front()->WriteAccessDb(db), 1);  // index 0: written on its own
  JCLoadCase unnumbered;
  EXPECT_EQ(unnumbered.WriteAccessDb(db), 0);
  JCLoadModel back;
  {
    zorDAORecordset rs(&db);
    back.LoadLoadCase_QEL_AccessDb(rs);
  }
  ASSERT_EQ(back.m_vecLoadCase.size(), 6u);
  EXPECT_EQ(Ids(back), (std::vector<int>{0, 1, 2, 3, 6, -1}));
  EXPECT_EQ(back.GetPMDeadPos(), 4);
  EXPECT_EQ(back.GetLoadCase(11), nullptr);
  EXPECT_EQ(back.m_vecLoadCase[4]->m_strName, CString(L"C"));
  EXPECT_EQ(back.m_vecLoadCase[0]->m_nLDCaseID, -1);
}

// "LoadZhuHe": 38 interleaved columns, then 30 comma-ended items per array; entries past the
// combination's signs are factors 0 and signs 1.
TEST(JCLoadModelWriters, CombinationRowsAndLoads) {
  JCUpModel up;
  JCLoadModel* m = up.GetLoadModel(1);
  double f1[40], f2[40];
  int sign[40];
  for (int j = 0; j < 40; ++j) {
    f1[j] = j < 10 ? 1.0 + j * 0.1 : 9.0;
    f2[j] = 1.0;
    sign[j] = j % 2 ? -1 : 1;
  }
  m->m_vecLoadCombFD.push_back(new JCLoadCombFD(0, 2, -1, 1, f1, f2, sign, 10, 0.5, L"c"));
  m->m_vecLoadCombFD.push_back(new JCLoadCombFD(1, 1, -1, 0, f1, f2, sign, 40, 0.0, L"c40"));

  auto* node = new JCZivNode;
  node->SetPos(1000, 2000, 0);
  up.GetBaseModel()->m_ZivNodeArray.Add(node);
  auto* rp = new JCLoadRgPoint;
  rp->SetJCModel(&up);
  rp->m_nRgID = 0;
  rp->m_nNodeID = 0;
  rp->m_nNJ = 3;
  rp->m_dAngle = 30;
  rp->m_dLiveCoff = 0.9;
  m->m_vecLoadRgPoint.push_back(rp);
  auto* pl = new JCPointLoadFD(11, 0, 100, 1, 2, 3, 4);
  pl->SetJCModel(&up);
  m->m_vecPointLoad.push_back(pl);
  auto* orphan = new JCPointLoadFD(11, 5, 1, 0, 0, 0, 0);  // range 5 does not exist
  orphan->SetJCModel(&up);
  m->m_vecPointLoad.push_back(orphan);
  auto* gl = new JCGridLoad;
  gl->SetValue(12, 7, 10, 0, 0, 0, 0);
  m->m_vecGridLoad.push_back(gl);

  zorDAODatabase db;
  ASSERT_TRUE(db.Open(TemplateCopy("loadzhuhe-writers.MDB").c_str(), L"", L""));
  {
    zorDAORecordset rs(&db);
    m->WriteLoadComb_AccessDb(rs);
  }
  {
    zorDAORecordset rs(&db);
    m->WriteLoadRgPoint(rs);
  }
  {
    zorDAORecordset rs(&db);
    m->WritePointLoad(rs);
  }
  {
    zorDAORecordset rs(&db);
    m->WritLineLoad_Cal(rs);
  }

  zorDAORecordset rs(&db);
  ASSERT_TRUE(rs.Open(2, L"select * from LoadZhuHe order by ID"));
  ASSERT_FALSE(rs.IsEOF());
  EXPECT_DOUBLE_EQ(rs.GetFieldValue(L"XiShu_1_9").ToDouble(), 1.9);
  EXPECT_DOUBLE_EQ(rs.GetFieldValue(L"XiShu_1_10").ToDouble(), 0.0);
  EXPECT_DOUBLE_EQ(rs.GetFieldValue(L"XiShu_2_37").ToDouble(), 0.0);
  EXPECT_EQ(rs.GetFieldValue(L"nFuHao1").ToInt64(), -1);
  EXPECT_EQ(rs.GetFieldValue(L"nFuHao10").ToInt64(), 1);
  CString a1 = rs.GetFieldValue(L"XiShu_1_Array").ToString();
  EXPECT_EQ(std::wstring(a1.GetString()).substr(0, 12), L"0.000,0.000,");
  EXPECT_EQ(std::count(a1.GetString(), a1.GetString() + a1.GetLength(), L','), 30);
  EXPECT_EQ(a1.Right(1), CString(L","));
  EXPECT_EQ(rs.GetFieldValue(L"nFuHao_Array").ToString().Left(4), CString(L"1,1,"));
  EXPECT_EQ(rs.GetFieldValue(L"nType").ToInt64(), 2);
  EXPECT_EQ(rs.GetFieldValue(L"nWaterGK").ToInt64(), 1);
  EXPECT_EQ(rs.GetFieldValue(L"nLinearity").ToInt64(), 1);
  EXPECT_DOUBLE_EQ(rs.GetFieldValue(L"dWaterXS").ToDouble(), 0.5);
  rs.MoveNext();
  ASSERT_FALSE(rs.IsEOF());
  // Entries 38 and 39 of the 40-sign combination go to the arrays.
  EXPECT_EQ(rs.GetFieldValue(L"XiShu_1_Array").ToString().Left(12), CString(L"9.000,9.000,"));
  EXPECT_EQ(rs.GetFieldValue(L"nFuHao_Array").ToString().Left(7), CString(L"1,-1,1,"));
  rs.Close();

  ASSERT_TRUE(rs.Open(2, L"select * from Points_Load"));
  EXPECT_EQ(rs.GetFieldValue(L"lNJ").ToInt64(), 3);
  EXPECT_DOUBLE_EQ(rs.GetFieldValue(L"ANG").ToDouble(), 30.0);
  EXPECT_DOUBLE_EQ(rs.GetFieldValue(L"fLiveLoad_Blp").ToDouble(), 0.9);
  rs.Close();
  ASSERT_TRUE(rs.Open(2, L"select * from LoadV2_Point order by ID"));
  EXPECT_EQ(rs.GetFieldValue(L"NodeID").ToInt64(), 0);
  EXPECT_DOUBLE_EQ(rs.GetFieldValue(L"fQy").ToDouble(), 4.0);
  rs.MoveNext();
  EXPECT_EQ(rs.GetFieldValue(L"NodeID").ToInt64(), -1);  // its range is not found
  rs.Close();
  ASSERT_TRUE(rs.Open(2, L"select * from LoadV2_Line_Cal"));
  EXPECT_EQ(rs.GetFieldValue(L"LdCaseID").ToInt64(), 12);
  EXPECT_EQ(rs.GetFieldValue(L"lID").ToInt64(), 7);
  rs.Close();

  // A combination whose factors are shorter than its signs raises before its row.
  auto* shortComb = new JCLoadCombFD;
  shortComb->m_arrSign.SetSize(3);
  shortComb->m_arrCoff1.SetSize(2);
  shortComb->m_arrCoff2.SetSize(3);
  m->m_vecLoadCombFD.push_back(shortComb);
  zorDAORecordset rs2(&db);
  EXPECT_THROW(
      {
        try {
          m->WriteLoadComb_AccessDb(rs2);
        } catch (CException* e) {
          e->Delete();
          throw 1;
        }
      },
      int);
}
