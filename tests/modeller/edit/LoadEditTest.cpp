// Additional point and line loads placed, replaced and deleted through their panels, the tie-beam
// line loads of the modify panel, and the tables of additional loads they leave in the model
// database.
#include "EditFixture.h"

#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "edit/clsEditLoad.h"
#include "edit/clsModify.h"
#include "entities/V_qelAppFBeam.h"
#include "entities/V_qelAppLL.h"
#include "entities/V_qelAppNet.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"

namespace load_edit_test {

class LoadEdit : public EditFixture {
 protected:
  // Rows of a table of additional loads: lID, then the data columns.
  std::vector<std::vector<double>> Rows(const wchar_t* table, int values) const {
    zorDAODatabase db;
    EXPECT_TRUE(db.Open(CString(ToWindowsPath(folder + "/Dravo_0.MDB").c_str())));
    zorDAORecordset rs(&db);
    CString sql;
    sql.Format(L"select * from %s order by ID", table);
    std::vector<std::vector<double>> rows;
    if (!rs.Open(dbOpenDynaset, sql)) return rows;
    for (; !rs.IsEOF(); rs.MoveNext()) {
      std::vector<double> row;
      COleVariant v;
      rs.GetFieldValue(L"lID", v);
      row.push_back(v.vt == VT_R8 ? v.dblVal : v.lVal);
      for (int k = 0; k < values; ++k) {
        CString column;
        column.Format(L"data%d", k);
        rs.GetFieldValue(column, v);
        row.push_back(v.vt == VT_R8 ? v.dblVal : v.lVal);
      }
      rows.push_back(row);
    }
    rs.Close();
    db.Close();
    return rows;
  }
  static int IndexOf(int kind, const w3nUniqueID& id) { return GetMemberGroup(kind)->IndexOf(id); }
};

// The footings example: a 600 × 600 column on every node; a pick at (100, 100) hits node 0's column.
TEST_F(LoadEdit, PointLoadOnAColumnGoesToItsNodeReplacesAndIsDeleted) {
  ReadExample("footings");
  V_qelAppNode* node = NodeAt(0, 0);
  Panel(L"3114=100 3115=12 3117=50");
  Pick(L"at 100,100");
  Pick(L"enter");
  PointLoadEditCommand();
  EXPECT_EQ(node->GetAdditionalLoads(), (std::vector<double>{100, 12, 0, 0, 0, 50, 0, 0, 0, 0}));
  const int index = IndexOf(kKindNode, node->Getid());
  EXPECT_EQ(Rows(L"LoadsFuJia_Point", 10),
            (std::vector<std::vector<double>>{{double(index), 100, 12, 0, 0, 0, 50, 0, 0, 0, 0}}));

  // A second load replaces the first; it is not added to it.
  Panel(L"3114=30 3115=0 3117=0");
  Pick(L"at 100,100");
  Pick(L"enter");
  PointLoadEditCommand();
  EXPECT_EQ(node->GetAdditionalLoads(), (std::vector<double>{30, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

  // An all-zero panel writes nothing.
  Panel(L"3114=0.005");
  Pick(L"at 100,100");
  Pick(L"enter");
  PointLoadEditCommand();
  EXPECT_EQ(node->GetAdditionalLoads()[0], 30);

  // The deletion picked on the column removes it, on confirmation.
  Pick(L"at 100,100");
  Pick(L"enter");
  LoadDeleteCommand();
  EXPECT_TRUE(node->GetAdditionalLoads().empty());
  EXPECT_TRUE(Rows(L"LoadsFuJia_Point", 10).empty());
  EXPECT_NE(SettingsText().find("IDC_CHECK_PT=1"), std::string::npos);
}

TEST_F(LoadEdit, LineLoadOnABeamIsItsGridLinesAndReadBack) {
  ReadExample("beams");
  V_qelAppFBeam* beam = All<V_qelAppFBeam>(kKindFBeam).at(1);
  V_qelAppNet* grid = beam->GetGridLine();
  ASSERT_NE(grid, nullptr);
  const auto* a = BlockAs<V_qelAppNode>(beam->rec.idStart);
  const auto* b = BlockAs<V_qelAppNode>(beam->rec.idEnd);
  const std::wstring at = L"at " + std::to_wstring(static_cast<int>((a->rec.x * 3 + b->rec.x) / 4)) + L"," +
                          std::to_wstring(static_cast<int>((a->rec.y * 3 + b->rec.y) / 4));
  // Dead Q 20, live Q 8, dead out-of-plane moment 1.5.
  Panel(L"3114=20 3117=8 3125=1.5");
  Pick(at.c_str());
  Pick(L"enter");
  LineLoadEditCommand();
  EXPECT_EQ(grid->GetAdditionalLoads(), (std::vector<double>{20, 0, 8, 0, 1.5, 0}));
  const int index = IndexOf(kKindGrid, grid->Getid());
  EXPECT_EQ(Rows(L"LoadsFuJia_Line", 6), (std::vector<std::vector<double>>{{double(index), 20, 0, 8, 0, 1.5, 0}}));

  // Read again from the database, the grid line carries it.
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
  clsJcModelDb db;
  ASSERT_EQ(db.Open(g_CurDbName, 0), 1);
  ReadModelIntoDrawing(db);
  db.Close();
  const V_qelAppNet* again = BlockAs<V_qelAppNet>((*GetMemberGroup(kKindGrid))[index]);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetAdditionalLoads(), (std::vector<double>{20, 0, 8, 0, 1.5, 0}));
}

TEST_F(LoadEdit, BothDeleteBoxesUntickedLockEveryMemberLayer) {
  ReadExample("footings", "[delload]\nIDC_CHECK_PT=0\nIDC_CHECK_LINE=0\n");
  NodeAt(0, 0)->SetAdditionalLoads(std::vector<double>(10, 5.0).data(), 10);
  Pick(L"at 100,100");
  Pick(L"enter");
  LoadDeleteCommand();
  EXPECT_EQ(NodeAt(0, 0)->GetAdditionalLoads().size(), 10u);
}

// The tie-beam example: dead 10, live 5 kN/m on four tie beams.
TEST_F(LoadEdit, TieBeamLoadsAreStoredWithOneDecimal) {
  ReadExample("tiebeams");
  V_qelAppLL* tie = All<V_qelAppLL>(kKindLL).at(0);
  const auto* a = BlockAs<V_qelAppNode>(tie->rec.idStart);
  const auto* b = BlockAs<V_qelAppNode>(tie->rec.idEnd);
  const std::wstring at = L"at " + std::to_wstring(static_cast<int>((a->rec.x + b->rec.x) / 2)) + L"," +
                          std::to_wstring(static_cast<int>((a->rec.y + b->rec.y) / 2));
  Panel(L"3176=12.34 3177=6");
  Pick(at.c_str());
  Pick(L"enter");
  ModifyLoadCommand();
  EXPECT_DOUBLE_EQ(tie->rec.fMD, 12.34);
  EXPECT_DOUBLE_EQ(tie->rec.fML, 6.0);
  EXPECT_DOUBLE_EQ(All<V_qelAppLL>(kKindLL).at(1)->rec.fMD, 10.0);
  EXPECT_NE(SettingsText().find("VALUE=12.3,6.0,1"), std::string::npos) << SettingsText();
}

// A panel field that is no number sets no load: the field is named, the answer and the refusal
// fail the command, and the members keep what they carried.
TEST_F(LoadEdit, APanelFieldThatIsNoNumberSetsNoLoad) {
  const struct {
    const wchar_t* answer;
    const wchar_t* message;
  } points[] = {{L"3114=abc 3115=12", L"恒载标准值 N(kN)：请输入一个数（现为“abc”）。"},
                {L"3114=100 3119=1,5", L"活载标准值 Mx(kN*m)：请输入一个数（现为“1,5”）。"}};
  ReadExample("footings");
  V_qelAppNode* node = NodeAt(0, 0);
  for (const auto& c : points) {
    const unsigned failures = headless::FailureCount();
    Panel(c.answer);
    Pick(L"at 100,100");
    Pick(L"enter");
    PointLoadEditCommand();
    EXPECT_TRUE(node->GetAdditionalLoads().empty()) << c.answer;
    EXPECT_TRUE(Logged(c.message)) << c.answer;
    EXPECT_EQ(headless::FailureCount(), failures + 2) << c.answer;
  }
  EXPECT_TRUE(Rows(L"LoadsFuJia_Point", 10).empty());
}

TEST_F(LoadEdit, ATieBeamLoadThatIsNoNumberChangesNoTieBeam) {
  ReadExample("tiebeams");
  V_qelAppLL* tie = All<V_qelAppLL>(kKindLL).at(0);
  const auto* a = BlockAs<V_qelAppNode>(tie->rec.idStart);
  const auto* b = BlockAs<V_qelAppNode>(tie->rec.idEnd);
  Panel(L"3176=12x 3177=6");
  Pick((L"at " + std::to_wstring(static_cast<int>((a->rec.x + b->rec.x) / 2)) + L"," +
        std::to_wstring(static_cast<int>((a->rec.y + b->rec.y) / 2)))
           .c_str());
  Pick(L"enter");
  ModifyLoadCommand();
  EXPECT_TRUE(Logged(L"附加恒载(kN/m)：请输入一个数（现为“12x”）。"));
  EXPECT_DOUBLE_EQ(tie->rec.fMD, 10.0);  // the example's own
  EXPECT_DOUBLE_EQ(tie->rec.fML, 5.0);
}

TEST_F(LoadEdit, ALineLoadFieldThatIsNoNumberSetsNoLoad) {
  ReadExample("beams");
  V_qelAppFBeam* beam = All<V_qelAppFBeam>(kKindFBeam).at(1);
  V_qelAppNet* grid = beam->GetGridLine();
  ASSERT_NE(grid, nullptr);
  const auto* a = BlockAs<V_qelAppNode>(beam->rec.idStart);
  const auto* b = BlockAs<V_qelAppNode>(beam->rec.idEnd);
  Panel(L"3114=20 3125=x");
  Pick((L"at " + std::to_wstring(static_cast<int>((a->rec.x * 3 + b->rec.x) / 4)) + L"," +
        std::to_wstring(static_cast<int>((a->rec.y * 3 + b->rec.y) / 4)))
           .c_str());
  Pick(L"enter");
  LineLoadEditCommand();
  EXPECT_TRUE(Logged(L"恒载标准值 M外(kN*m/m)：请输入一个数（现为“x”）。"));
  EXPECT_TRUE(grid->GetAdditionalLoads().empty());
  EXPECT_TRUE(Rows(L"LoadsFuJia_Line", 6).empty());
}

}  // namespace load_edit_test
