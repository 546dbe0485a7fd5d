// A project read into the modeller and saved through the host, then read by the analysis: the
// footings example keeps its footings, columns and loads.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "io/CBaseReader.h"
#include "session/ProjectFiles.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/CPointLoad.h"
#include "tests/analysis/reports/VezaRun.h"
#include "winapi/PathMap.h"

namespace {

// Values of one column of a table in "ID" order, and the largest "ID".
std::vector<long> TableColumn(zorDAODatabase& db, const wchar_t* table, const wchar_t* column, long& maxId) {
  std::vector<long> values;
  zorDAORecordset rs(&db);
  CString sql;
  sql.Format(L"select * from %s order by ID", table);
  if (!rs.Open(dbOpenDynaset, sql)) return values;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    COleVariant v;
    rs.GetFieldValue(column, v);
    values.push_back(v.vt == VT_R8 ? static_cast<long>(v.dblVal) : v.lVal);
    COleVariant id;
    rs.GetFieldValue(L"ID", id);
    maxId = std::max(maxId, static_cast<long>(id.lVal));
  }
  return values;
}

TEST(ModellerRoundTrip, FootingsSavedByTheModellerAreReadByTheAnalysis) {
  TempDir copy;
  const std::string folder = copy.native() + "/footings";
  CopyExample("footings", folder);
  const CString mdb(ToWindowsPath(folder + "/Dravo_0.MDB").c_str());
  long storedId = 0;
  {
    zorDAODatabase raw;
    ASSERT_TRUE(raw.Open(mdb));
    TableColumn(raw, L"app_DJ", L"kind", storedId);
    raw.Close();
  }
  std::ofstream(folder + "/read.txt") << "label DRAVO_BUILDING\ndravo_read\ndravo_save\n";
  int status = -1;
  const std::string out = RunVeza("--project " + folder + " --script " + folder + "/read.txt", status);
  ASSERT_EQ(status, 0) << out;

  zorDAODatabase raw;
  ASSERT_TRUE(raw.Open(mdb));
  long newId = 0, defId = 0, ignored = 0;
  // Four footings on the corner nodes, all of definition 1, in the rows they had.
  EXPECT_EQ(TableColumn(raw, L"app_DJ", L"kind", newId), (std::vector<long>{1, 1, 1, 1}));
  EXPECT_EQ(newId, storedId);
  EXPECT_EQ(TableColumn(raw, L"app_DJ", L"nj", ignored), (std::vector<long>{0, 2, 6, 8}));
  // One definition: 2400 × 2400 × 400 under 1200 × 1200 × 300.
  EXPECT_EQ(TableColumn(raw, L"DEF_DJ", L"lID", defId), (std::vector<long>{1}));
  std::vector<long> sizes;
  for (const wchar_t* c : {L"n", L"s0", L"b0", L"h0", L"s1", L"b1", L"h1"})
    sizes.push_back(TableColumn(raw, L"DEF_DJ", c, ignored).at(0));
  EXPECT_EQ(sizes, (std::vector<long>{2, 2400, 2400, 400, 1200, 1200, 300}));
  EXPECT_EQ(TableColumn(raw, L"app_column", L"lZDKind", ignored), std::vector<long>(9, -1));
  raw.Close();

  // The analysis reader on the saved database.
  CreateMainModel();
  g_pCurModel = g_pMainModel;
  SetProjectPath(CString(ToWindowsPath(folder).c_str()));
  CBaseReader r;
  ASSERT_EQ(r.ReadPlanModel(), 1);
  const int footings = static_cast<int>(g_pMainModel->m_aDuji.GetSize());
  EXPECT_EQ(footings, 4);
  DeleteMainModel();
  CreateMainModel();
  g_pCurModel = g_pMainModel;
  ASSERT_EQ(r.ReadLoadModel(), 1);
  EXPECT_EQ(g_pMainModel->m_aColumn.GetSize(), 9);
  const CLoad* dead = g_pMainModel->GetLoadByType(101);
  ASSERT_NE(dead, nullptr);
  double deadN = 0.0;
  for (const CPointLoad* p : dead->m_aPointLoad1)
    if (p != nullptr) deadN += p->dN;
  EXPECT_DOUBLE_EQ(deadN, 9 * 1200.0);
  std::printf("roundtrip.footings.dead_N = %.0f\nroundtrip.footings.footings = %d\nroundtrip.footings.columns = %d\n",
              deadN, footings, static_cast<int>(g_pMainModel->m_aColumn.GetSize()));
  DeleteMainModel();
  g_pCurModel = nullptr;
  SetProjectPath(CString());
}

}  // namespace
