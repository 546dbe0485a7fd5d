// The two "partdrang" commands on a copy of "footings" (3 × 3 nodes 6 m apart from (0, 0)): the
// combinations checked, the model saved, the rows of "TmpData" shown as temporary texts. The rows
// are those the pile-number estimate leaves: every column carries D 1200 and L 400 kN, the pile
// definition F1 800 kN, so each node needs (1200 + 400) / 800 = 2.00 piles.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "PileSoilFixture.h"
#include "classlib/COleVariant.h"
#include "dao/zorDAORecordset.h"
#include "data/GlobalParameters.h"
#include "tables/ReadModelIntoDrawing.h"
#include "data/clsJcModelDb.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "precalc/ClsCal_Pile_CZL.h"
#include "shell/CommandTable.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"

namespace partdrang_test {

namespace fs = std::filesystem;

// One temporary text reduced to what the tests compare; x and y come from the entity's first
// point.
struct Label {
  double x, y, height;
  std::wstring text;
  huxColor color;
};

// Each test works in a folder named after itself, so tests do not share a database. The working
// model database and the drawing outlive a test, so they are cleared on both sides of it.
class Partdrang : public ::testing::Test {
 protected:
  void SetUp() override {
    // A static local is initialised once per process, so further tests in the same run do not
    // register the commands again.
    static const int registered = RegisterModellerCommands();
    (void)registered;
    headless::ClearAnswers();
    // The sink captures this fixture, so TearDown replaces it before the object and its log are
    // destroyed.
    headless::SetLogSink([this](const std::wstring& l) { log += l + L"\n"; });
    project = fs::path(BuildDir()) / "test-output" / "partdrang" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(project);
    MakePileSoilProject(project);
    // Must precede the opens below: the fixture never assigns g_CurDbName itself and relies on it
    // naming this copy's database.
    SetWorkFolder(CString(ToWindowsPath(project.string()).c_str()));
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    clsJcModelDb db;
    ASSERT_EQ(db.Open(g_CurDbName, 0), 1);
    ReadModelIntoDrawing(db);
    db.Close();
    drawing::Current().Reset();
  }
  void TearDown() override {
    headless::SetLogSink({});
    headless::ClearAnswers();
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
    ClearProjectPaths();
  }
  // Closes its own connection before returning, so the command that follows opens the database
  // afresh.
  void Execute(const wchar_t* sql) {
    zorDAODatabase db;
    ASSERT_TRUE(db.Open(g_CurDbName));
    ASSERT_TRUE(db.Execute(sql)) << std::wstring(sql);
    db.Close();
  }
  // Returns -1 when the query does not open or gives no row, which keeps a failure apart from an
  // empty table's 0. EXPECT_ is used because gtest's ASSERT_ needs a function returning void.
  long Count(const wchar_t* table) {
    zorDAODatabase db;
    EXPECT_TRUE(db.Open(g_CurDbName));
    zorDAORecordset rs(&db);
    CString sql;
    sql.Format(L"select count(*) from %s", table);
    long n = -1;
    if (rs.Open(dbOpenDynaset, sql) && !rs.IsEOF()) {
      COleVariant v;
      rs.GetFieldValue(0, v);
      n = static_cast<long>(v.ToDouble());
    }
    return n;
  }
  // The temporary texts of the drawing, in drawing order.
  static std::vector<Label> Labels() {
    std::vector<Label> out;
    for (const drawing::Entity& e : drawing::Current().entities)
      if (e.kind == huxEntityKind::Text && e.xdata.count(L"W3NTMP") != 0)
        out.push_back({e.pts[0].x, e.pts[0].y, e.height, e.text, e.color});
    return out;
  }
  fs::path project;
  std::wstring log;
};

TEST_F(Partdrang, TheEstimatesRowsAreShownAtTheirPoints) {
  CalcPileNums(0, nullptr, nullptr, 0, 0);
  for (const wchar_t* command : {L"dravo_bookout_partdrang_col", L"dravo_bookout_partdrang_pile"}) {
    // Drops the labels of the previous pass, so the nine counted below belong to this command.
    w3nInterfaceMgr::ClearTempData();
    // The failure count is compared with its value before the command, so earlier failures do not
    // matter.
    const unsigned failures = headless::FailureCount();
    EXPECT_EQ(CommandFunc::RunCommand(command), 0);
    EXPECT_EQ(headless::FailureCount(), failures) << log;
    const std::vector<Label> labels = Labels();
    ASSERT_EQ(labels.size(), 9u) << command;
    std::vector<std::pair<double, double>> at;
    for (const Label& l : labels) {
      EXPECT_EQ(l.text, L"2.00");
      EXPECT_DOUBLE_EQ(l.height, 0.6 * 1000.0);  // 0.6 × the drawing height
      EXPECT_EQ(l.color, huxColor(255, 255, 255));
      at.emplace_back(l.x, l.y);
    }
    // Sorting by x, then y makes the check independent of drawing order. Index n then stands for
    // column n / 3 and row n % 3: n = 5 gives (6000, 12000).
    std::sort(at.begin(), at.end());
    for (int n = 0; n < 9; ++n) {
      EXPECT_NEAR(at[static_cast<std::size_t>(n)].first, (n / 3) * 6000.0, 1e-3);
      EXPECT_NEAR(at[static_cast<std::size_t>(n)].second, (n % 3) * 6000.0, 1e-3);
    }
  }
  EXPECT_EQ(w3nInterfaceMgr::IsCreatingTempData(), 0);
}

// The rows are inserted unsorted by position or value, so matching them index by index proves the
// order. 9999 and 0.004 get a label like the others, and 1.006 rounds up to 1.01.
TEST_F(Partdrang, RowsInIdOrderWithTwoDecimals) {
  Execute(L"delete * from TmpData");
  struct Row {
    double x, y, z;
    const wchar_t* shown;
  };
  const std::vector<Row> rows = {{1500, -250, 2.5, L"2.50"}, {0, 0, 9999, L"9999.00"}, {-3000, 4000, 0.004, L"0.00"},
                                 {7000, 7000, 1.006, L"1.01"}};
  for (const Row& r : rows) {
    CString sql;
    sql.Format(L"insert into TmpData (xx, yy, zz) values (%g, %g, %g)", r.x, r.y, r.z);
    Execute(sql);
  }
  EXPECT_EQ(CommandFunc::RunCommand(L"dravo_bookout_partdrang_col"), 0);
  const std::vector<Label> labels = Labels();
  // Fatal on a mismatch, because the loop indexes labels by the row number.
  ASSERT_EQ(labels.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(labels[i].text, rows[i].shown) << i;
    EXPECT_DOUBLE_EQ(labels[i].x, rows[i].x) << i;
    EXPECT_DOUBLE_EQ(labels[i].y, rows[i].y) << i;
  }
}

TEST_F(Partdrang, AnEmptyTableSavesTheModelAndShowsNothing) {
  Execute(L"delete * from TmpData");
  // Empties the table in the file while the drawing still holds the nodes, so nine rows afterwards
  // can come just from a save by the command.
  Execute(L"delete * from node");
  const unsigned failures = headless::FailureCount();
  EXPECT_EQ(CommandFunc::RunCommand(L"dravo_bookout_partdrang_pile"), 0);
  EXPECT_EQ(headless::FailureCount(), failures) << log;
  EXPECT_TRUE(Labels().empty());
  EXPECT_EQ(Count(L"node"), 9) << "the model written again";
}

TEST_F(Partdrang, WithoutCombinationsNothingIsSavedOrShown) {
  // Fills TmpData first, so the absence of labels below is due to the missing combinations and not
  // to an empty table.
  CalcPileNums(0, nullptr, nullptr, 0, 0);
  Execute(L"delete * from LoadZhuHe");
  Execute(L"delete * from node");
  const unsigned failures = headless::FailureCount();
  // The refusal still returns 0; it shows in one added failure and in the logged message.
  EXPECT_EQ(CommandFunc::RunCommand(L"dravo_bookout_partdrang_col"), 0);
  EXPECT_EQ(headless::FailureCount(), failures + 1);
  EXPECT_NE(log.find(L"没有荷载组合数据不能进行计算！"), std::wstring::npos) << log;
  EXPECT_TRUE(Labels().empty());
  EXPECT_EQ(Count(L"node"), 0) << "the model is not written";
}

}  // namespace partdrang_test
