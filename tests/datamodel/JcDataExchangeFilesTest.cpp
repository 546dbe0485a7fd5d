// Files the data-model library exchanges, written under <build>/test-output/datamodel/: parameter
// files, a model database with load cases and a combination, and the plan grid as SVG.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "DsnFile.h"
#include "ExampleDirs.h"
#include "checks/JCCodeNames.h"
#include "classlib/CArchive.h"
#include "classlib/CFile.h"
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "display/JCBaseLayer.h"
#include "display/JCBasePrinter.h"
#include "display/JCZiziRedave.h"
#include "geometry/JCZivAxis.h"
#include "geometry/JCZivLine.h"
#include "geometry/JCZivNode.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/DrawingExport.h"
#include "loads/JCLoadComb.h"
#include "loads/JCLoadCombFD.h"
#include "loads/JCLoadModel.h"
#include "model/JCBaseModel.h"
#include "model/JCParaModel.h"
#include "winapi/PathMap.h"

namespace fs = std::filesystem;

namespace {
fs::path OutDir() {
  const fs::path d = fs::path(BuildDir()) / "test-output" / "datamodel";
  fs::create_directories(d / "loadcases");
  return d;
}
std::wstring Win(const fs::path& p) { return ToWindowsPath(p.string()); }
std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
void Store(JCParaModel& m, const fs::path& p) {
  CFile f(Win(p).c_str(), CFile::modeCreate | CFile::modeWrite);
  CArchive ar(&f, CArchive::store);
  m.Serialize(ar);
  ar.Close();
}
void Load(JCParaModel& m, const fs::path& p) {
  CFile f(Win(p).c_str(), CFile::modeRead);
  CArchive ar(&f, CArchive::load);
  m.Serialize(ar);
}
bool Equal(const JCParaModel& a, const JCParaModel& b) {
  return a.m_aInt == b.m_aInt && a.m_aDouble == b.m_aDouble && a.m_aBool == b.m_aBool && a.m_aString == b.m_aString;
}
}  // namespace

// 4 + 3000 × (4 + 8 + 4 + 4) bytes with empty strings; a string of 300 characters adds 2 bytes of
// escape and 600 of code units.
TEST(JcDataExchangeFiles, ParameterFiles) {
  const fs::path dir = OutDir();
  JCParaModel defaults;
  Store(defaults, dir / "defaults.jcpar");
  EXPECT_EQ(fs::file_size(dir / "defaults.jcpar"), 60004u);
  JCParaModel a;
  a.SetInt(static_cast<JCParaModel::E_JCPARA>(6), 3);
  Load(a, dir / "defaults.jcpar");
  const bool defaultsEqual = Equal(a, defaults);

  JCParaModel longString;
  longString.SetString(static_cast<JCParaModel::E_JCPARA>(9), CString(std::wstring(300, L'层').c_str()));
  longString.SetDouble(static_cast<JCParaModel::E_JCPARA>(1), 1.1);
  Store(longString, dir / "long-string.jcpar");
  EXPECT_EQ(fs::file_size(dir / "long-string.jcpar"), 60606u);
  JCParaModel b;
  Load(b, dir / "long-string.jcpar");
  const bool longEqual = Equal(b, longString);
  EXPECT_TRUE(defaultsEqual);
  EXPECT_TRUE(longEqual);
  std::cout << "jcpar.reload_equal = " << (defaultsEqual && longEqual ? 1 : 0) << "\n";
}

// The five cases of a design file in "LoadV2_LoadCase" and one basic combination 1.3 dead + 1.5
// live in "LoadZhuHe" of a template copy, read back through the database wrapper.
TEST(JcDataExchangeFiles, LoadCasesAndCombinationInTheModelDatabase) {
  const fs::path dir = OutDir();
  const fs::path dsn = dir / "loadcases" / "dsnjcd.data";
  {
    std::ofstream out(dsn, std::ios::binary);
    const std::string bytes = DsnBytes(20190101, FiveCases());
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  JCLoadModel model;
  {
    CFile f(Win(dsn).c_str(), CFile::modeRead);
    ASSERT_EQ(model.LoadModelDataFromDsn(&f, 1, 0), 1);
  }
  std::vector<double> f1(model.GetMaxLDCaseID() + 1, 0.0), f2(f1.size(), 1.0);
  std::vector<int> sign(f1.size(), 1);
  f1[0] = 1.3;  // position of the dead case
  f1[1] = 1.5;  // position of the live case
  auto* comb = new JCLoadCombFD(0, 0, -1, 0, f1, f2, sign, 0.0, L"1");
  comb->SetCombTypeByCoff();
  model.m_vecLoadCombFD.push_back(comb);

  const fs::path db = dir / "loadcases" / "Dravo_0.MDB";
  fs::copy_file(fs::path(BuildDir()) / "bin" / "qeljc" / "ZIZAZEDU.mdb", db, fs::copy_options::overwrite_existing);
  zorDAODatabase dao;
  ASSERT_TRUE(dao.Open(Win(db).c_str(), L"", L""));
  {
    zorDAORecordset rs(&dao);
    model.WriteLoadCase_QEL_AccessDb(rs);
  }
  {
    zorDAORecordset rs(&dao);
    model.WriteLoadComb_AccessDb(rs);
  }
  dao.Close();

  ASSERT_TRUE(dao.Open(Win(db).c_str(), L"", L""));
  zorDAORecordset rs(&dao);
  ASSERT_TRUE(rs.Open(2, L"select * from LoadV2_LoadCase order by ID"));
  std::vector<long long> ids;
  for (; !rs.IsEOF(); rs.MoveNext()) ids.push_back(rs.GetFieldValue(L"nID").ToInt64());
  rs.Close();
  EXPECT_EQ(ids, (std::vector<long long>{0, 1, 2, 3, 6}));
  ASSERT_TRUE(rs.Open(2, L"select * from LoadZhuHe"));
  ASSERT_EQ(rs.GetRecordCount(), 1);
  EXPECT_DOUBLE_EQ(rs.GetFieldValue(L"XiShu_1_0").ToDouble(), 1.3);
  EXPECT_DOUBLE_EQ(rs.GetFieldValue(L"XiShu_1_1").ToDouble(), 1.5);
  EXPECT_EQ(rs.GetFieldValue(L"nType").ToInt64(), 2);
  const CString array = rs.GetFieldValue(L"XiShu_1_Array").ToString();
  EXPECT_EQ(std::count(array.GetString(), array.GetString() + array.GetLength(), L','), 30);
  rs.Close();
  std::cout << "loadcase.pmdead_pos = " << model.GetPMDeadPos() << "\n";
  EXPECT_EQ(model.GetPMDeadPos(), 4);
}

// A 3 × 3 grid of 6 m: twelve grid lines on six axes, drawn under the raft audit view.
TEST(JcDataExchangeFiles, PlanGridDrawing) {
  drawing::Current().Reset();
  JCBaseModel m;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      auto* n = new JCZivNode;
      n->SetJCModel(&m);
      n->SetIndex(m.m_ZivNodeArray.GetSize());
      n->SetPos(c * 6000.0, r * 6000.0, 0);
      m.m_ZivNodeArray.Add(n);
    }
  auto addLine = [&m](int bg, int ed, int axis) {
    auto* l = new JCZivLine;
    l->SetJCModel(&m);
    l->SetIndex(m.m_ZivLineArray.GetSize());
    l->SetBgZivNode(bg);
    l->SetEdZivNode(ed);
    l->SetAxisID(axis);
    l->CalcuZivLinePos();
    m.m_ZivLineArray.Add(l);
  };
  for (int r = 0; r < 3; ++r) {  // axes 0-2 along x
    auto* a = new JCZivAxis;
    a->SetIndex(r);
    m.m_ZivAxisArray.Add(a);
    for (int c = 0; c < 2; ++c) addLine(r * 3 + c, r * 3 + c + 1, r);
  }
  for (int c = 0; c < 3; ++c) {  // axes 3-5 along y
    auto* a = new JCZivAxis;
    a->SetIndex(3 + c);
    m.m_ZivAxisArray.Add(a);
    for (int r = 0; r < 2; ++r) addLine(r * 3 + c, (r + 1) * 3 + c, 3 + c);
  }
  ASSERT_EQ(m.m_ZivLineArray.GetSize(), 12);

  JCZiziRedave dc;
  dc.SetJCModel(&m);
  dc.m_pPrinter->SetOption_JcAuditRaft();
  dc.m_pLayer->Initialize();
  for (JCZivNode* n : m.m_ZivNodeArray) n->Draw(&dc);
  for (JCZivLine* l : m.m_ZivLineArray) l->Draw(&dc);
  dc.m_pLayer->UpdateLayerState();

  const fs::path svg = OutDir() / "plan-grid.svg";
  ASSERT_TRUE(ExportCurrentDrawingSvg(Win(svg)));
  const std::string text = Bytes(svg);
  EXPECT_NE(text.find(">1(1)<"), std::string::npos);
  EXPECT_NE(text.find(">12(6)<"), std::string::npos);
  int tagged = 0;
  for (const drawing::Entity& e : drawing::Current().entities) tagged += e.xdata.count(L"qz_ZivLine") ? 1 : 0;
  EXPECT_EQ(tagged, 12);
}

TEST(JcDataExchangeFiles, ClauseAndCombinationTexts) {
  const std::size_t bytes = JCCode_GB50007_2011::getArticleName(8, 4, 7, -1).size();
  std::cout << "clause.gb50007_847_bytes = " << bytes << "\n";
  EXPECT_EQ(bytes, 29u);
  JCLoadComb comb;
  double coff[] = {1.3, 1.5};
  int types[] = {101, 102};
  comb.SetCoff(coff, types, 2);
  comb.m_nKind = 1;
  CString text;
  comb.GetCombName(text, 0);
  std::cout << "comb.text = " << CStringA(text).GetString() << "\n";
  EXPECT_EQ(text, CString(L"1.3恒+1.5活"));
}
