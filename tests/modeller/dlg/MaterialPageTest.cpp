// The material page: the cells each kind shows, the values it refuses, the column fill, the
// parameter-file ids and, through the parameter dialog, what reaches the model database.
#include <gtest/gtest.h>

#include <cwchar>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/CalParaRecords.h"
#include "data/CalcParameterEdit.h"
#include "data/clsJcModelDb.h"
#include "dlg/V_Dlg_Material.h"
#include "dlg/V_Dlg_ParaGroup.h"
#include "hostapi/VezaHost.h"
#include "model/JCParaModel.h"
#include "platform/winapi/TempDir.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "ui/DialogDriver.h"
#include "winapi/Headless.h"

namespace material_page_test {

using D = V_Dlg_Material;
using Id = JCParaModel::E_JCPARA;

class MaterialPage : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& line) { log += line + L"\n"; });
    ResetGlobalParameters();
    // The template's table (a new page starts from the edition's defaults).
    InitMemberMaterialTable(page.m_rows);
  }
  void TearDown() override {
    if (page.m_hWnd != nullptr) page.DestroyWindow();
    VezaSetBuildingCodeType(0);
    headless::SetLogSink({});
    headless::ClearAnswers();
    ResetGlobalParameters();
  }
  void Open(int edition) {
    VezaSetBuildingCodeType(edition);
    ASSERT_TRUE(page.Create(D::kTemplate, nullptr));
  }
  std::wstring Cell(int row, int col) { return page.m_gridMember.GetItemText(row, col).GetString(); }
  bool ReadOnly(int row, int col) { return (page.m_gridMember.GetItemState(row, col) & GVIS_READONLY) != 0; }
  // A user's choice in one cell: the cell selected (it becomes a drop-down), then edited.
  bool Edit(int row, int col, const wchar_t* text) {
    page.m_gridMember.SelectRange(CCellRange(row, col, row, col));
    return page.m_gridMember.EditCell(row, col, text);
  }
  D page;
  std::wstring log;
};

// Each kind shows what it has; "--" cells are read-only and the read back leaves the values they
// hide (the footing's stirrup code 4 and top cover 70, the cap piles' ratio 0.15); a shown cell
// answered is taken, a changed bottom cover with its hidden top cover.
TEST_F(MaterialPage, EachKindShowsItsCellsAndHiddenValuesStay) {
  page.m_rows[0].nGJLevel = 4;
  page.m_rows[0].nBHC[1] = 70;
  Open(0);
  struct Row {
    int row;
    const wchar_t* name;
    const wchar_t* cells[6];  // concrete, bars, stirrups, bottom, top, ratio
  };
  const Row rows[] = {{1, L"独基", {L"C25", L"HRB335", L"--", L"40", L"--", L"0.15"}},
                      {2, L"承台", {L"C30", L"HRB335", L"HPB300", L"40", L"--", L"0.15"}},
                      {3, L"承台桩", {L"C30", L"HRB335", L"--", L"40", L"--", L"--"}},
                      {4, L"地基梁", {L"C20", L"HRB400", L"HPB300", L"40", L"--", L"0.15"}},
                      {5, L"筏板(防水板)", {L"C30", L"HRB335", L"--", L"40", L"40", L"0.15"}},
                      {6, L"板桩(梁下桩)", {L"C30", L"HRB335", L"--", L"40", L"--", L"--"}},
                      {7, L"拉梁", {L"C20", L"HRB400", L"HPB300", L"40", L"--", L"0.15"}},
                      {8, L"条基", {L"C20", L"HRB335", L"HPB300", L"40", L"--", L"0.15"}}};
  for (const Row& r : rows) {
    EXPECT_EQ(Cell(r.row, 0), r.name);
    for (int c = 1; c <= 6; ++c) {
      EXPECT_EQ(Cell(r.row, c), r.cells[c - 1]) << r.name << c;
      EXPECT_EQ(ReadOnly(r.row, c), std::wstring(r.cells[c - 1]) == L"--") << r.name << c;
    }
  }
  EXPECT_EQ(page.m_gridStrength.GetRowCount(), 9);
  EXPECT_EQ(page.m_gridStrength.GetItemText(4, 0), CString(L"HRB400"));
  EXPECT_EQ(page.m_gridStrength.GetItemText(4, 1), CString(L"360"));
  page.m_rows[2].MinGJ = 0.15;
  page.m_gridMember.SetItemText(2, 4, L"50");
  page.m_gridMember.SetItemText(2, 3, L"HRB400");
  ASSERT_EQ(page.ValidateAndCollect(), 1);
  EXPECT_EQ(page.m_rows[0].nBHC[0], 40);
  EXPECT_EQ(page.m_rows[0].nBHC[1], 70);
  EXPECT_EQ(page.m_rows[1].nBHC[0], 50);
  EXPECT_EQ(page.m_rows[1].nBHC[1], 50);
  EXPECT_EQ(page.m_rows[0].nGJLevel, 4);
  EXPECT_EQ(page.m_rows[1].nGJLevel, 4);
  EXPECT_EQ(page.m_rows[2].MinGJ, 0.15);
  EXPECT_EQ(page.m_rows[5].MinGJ, 0.15);
  EXPECT_EQ(page.m_rows[4].nGJLevel, 0);
}

// Values that reach no analysis are refused with their message, the cell selected and nothing
// taken; the values of the list are taken.
TEST_F(MaterialPage, RefusesGradesCoversRatiosAndNamesOutsideTheLists) {
  struct Case {
    int edition, row, col;
    const wchar_t* text;
    const wchar_t* message;  // null: accepted
  };
  const Case cases[] = {
      {0, 1, 1, L"C33", L"请输入一个在 15 和 80 之间的数字。"},
      {0, 1, 1, L"C85", L"请输入一个在 15 和 80 之间的数字。"},
      {0, 1, 1, L"30", L"请输入一个在 15 和 80 之间的数字。"},
      {0, 1, 1, L"C35", nullptr},
      {2, 1, 1, L"abc", L"请输入一个在 15 和 80 之间的数字。"},
      {2, 1, 1, L"90", L"请输入一个在 15 和 80 之间的数字。"},
      {2, 1, 1, L"32.5", nullptr},
      {1, 1, 1, L"25.5", nullptr},
      {2, 1, 1, L"14.9", L"请输入一个在 15 和 80 之间的数字。"},
      {2, 1, 1, L"20.7x", L"请输入一个在 15 和 80 之间的数字。"},
      {0, 1, 1, L"C30.5", L"请输入一个在 15 和 80 之间的数字。"},
      {2, 1, 1, L"32", nullptr},
      {0, 1, 4, L"4o", L"请输入一个在 0 和 1000 之间的数字。"},
      {0, 5, 5, L"", L"请输入一个在 0 和 1000 之间的数字。"},
      {0, 2, 6, L"0.1x", L"请输入一个在 0.00 和 100.00 之间的数字。"},
      {0, 2, 2, L"HRB999", L"“HRB999”不是可选的钢筋级别，请从列表中选择。"},
      {0, 2, 3, L"B500", L"“B500”不是可选的钢筋级别，请从列表中选择。"},
      {1, 2, 3, L"B500", nullptr},
  };
  for (const Case& c : cases) {
    if (page.m_hWnd != nullptr) page.DestroyWindow();
    InitMemberMaterialTable(page.m_rows);
    Open(c.edition);
    const MemberMaterialRow before = page.m_rows[c.row - 1];
    // Typed straight into the cell, as a paste would.
    page.m_gridMember.SetItemText(c.row, c.col, c.text);
    log.clear();
    const std::wstring where = std::to_wstring(c.edition) + L" " + c.text;
    if (c.message == nullptr) {
      EXPECT_EQ(page.ValidateAndCollect(), 1) << where << log;
      EXPECT_EQ(log.find(L"[msgbox]"), std::wstring::npos) << where;
      // fck and fc' are taken as typed, decimals and all.
      if (c.col == 1 && c.edition != 0) EXPECT_EQ(page.m_rows[c.row - 1].nBetonLevel, std::wcstod(c.text, nullptr)) << where;
      continue;
    }
    EXPECT_EQ(page.ValidateAndCollect(), 0) << where;
    EXPECT_NE(log.find(std::wstring(L"数据检查 | ") + c.message), std::wstring::npos) << where << log;
    EXPECT_EQ(page.m_gridMember.GetFocusCell(), CCellID(c.row, c.col)) << where;
    EXPECT_EQ(page.m_rows[c.row - 1].nBetonLevel, before.nBetonLevel) << where;
    EXPECT_EQ(page.m_rows[c.row - 1].nBHC[0], before.nBHC[0]) << where;
    EXPECT_EQ(page.m_rows[c.row - 1].nSteelLevel, before.nSteelLevel) << where;
  }
}

// A choice in one of several selected cells reaches every editable one of its column; the
// drop-down offers the edition's list.
TEST_F(MaterialPage, AChoiceFillsTheSelectedCellsOfItsColumn) {
  Open(0);
  CGridCtrl& g = page.m_gridMember;
  ASSERT_TRUE(g.SelectRange(CCellRange(1, 3, 4, 3)));
  auto* combo = dynamic_cast<CGridCellCombo*>(g.GetCell(1, 3));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->GetOptions().size(), 8u);
  EXPECT_FALSE(g.EditCell(1, 3, L"HRB400"));  // the footing's "--" stays read-only
  ASSERT_TRUE(g.SelectRange(CCellRange(1, 2, 8, 2)));
  ASSERT_TRUE(g.EditCell(1, 2, L"HRB500"));
  for (int r = 1; r <= 8; ++r) EXPECT_EQ(Cell(r, 2), L"HRB500") << r;
  ASSERT_TRUE(Edit(2, 3, L"HRB400"));
  EXPECT_EQ(Cell(2, 3), L"HRB400");
  EXPECT_EQ(Cell(4, 3), L"HPB300");
  EXPECT_EQ(Cell(1, 3), L"--");
  // The cell made a drop-down before is plain again.
  EXPECT_EQ(dynamic_cast<CGridCellCombo*>(g.GetCell(1, 2)), nullptr);
}

// Ids 401-497: an import takes every one into its value, an export gives them back; the top
// covers other than the raft's are no part of the file.
TEST_F(MaterialPage, ImportThenExportCarriesIds401To497) {
  Open(1);
  for (int r = 0; r < kMaterialRows; ++r) page.m_rows[r].nBHC[1] = 55;
  JCParaModel given;
  auto base = [](int r) { return r <= 4 ? 401 + 5 * r : 402 + 5 * r; };
  for (int r = 0; r < kMaterialRows; ++r) {
    given.SetInt(static_cast<Id>(base(r)), 20 + 5 * r);
    given.SetInt(static_cast<Id>(base(r) + 1), 9 + r % 6);
    given.SetInt(static_cast<Id>(base(r) + 2), 2 + r % 3);
    if (r != 4) {
      given.SetInt(static_cast<Id>(base(r) + 3), 30 + r);
      given.SetDouble(static_cast<Id>(base(r) + 4), 0.2 + r / 100.0);
    }
  }
  given.SetInt(static_cast<Id>(424), 65);
  given.SetInt(static_cast<Id>(425), 45);
  given.SetDouble(static_cast<Id>(426), 0.25);
  for (int k = 1; k <= 8; ++k) {
    given.SetDouble(static_cast<Id>(438 + 4 * k), 200 + k);
    given.SetDouble(static_cast<Id>(439 + 4 * k), 300 + k);
  }
  for (int k = 1; k <= 14; ++k) {
    given.SetDouble(static_cast<Id>(440 + 4 * k), 400 + k);
    given.SetDouble(static_cast<Id>(441 + 4 * k), 500 + k);
  }
  page.ImportPara(given);
  EXPECT_EQ(page.m_rows[4].nBHC[1], 65);
  EXPECT_EQ(page.m_rows[4].nBHC[0], 45);
  EXPECT_EQ(page.m_rows[3].nBHC[1], 55);
  EXPECT_EQ(page.m_rows[7].nBetonLevel, 55);
  EXPECT_EQ(Cell(8, 1), L"55.0");
  EXPECT_EQ(page.m_gridStrength.GetItemText(14, 2), CString(L"514"));
  // Read back through the grid unanswered: every id as given, the hidden stirrup codes and the
  // piles' ratios too.
  const JCParaModel& expected = given;
  JCParaModel back;
  page.ExportPara(back);
  for (int id = 401; id <= 497; ++id) {
    EXPECT_EQ(back.GetInt(static_cast<Id>(id)), expected.GetInt(static_cast<Id>(id))) << id;
    EXPECT_DOUBLE_EQ(back.GetDouble(static_cast<Id>(id)), expected.GetDouble(static_cast<Id>(id))) << id;
  }
}

// Under the Chinese codes the strength grid holds the eight design grades; a typed 360.4 reaches
// the database as 360, and only the two strength sections are rewritten.
TEST_F(MaterialPage, ChineseDesignStrengthsAreStoredAsWholeNumbers) {
  TempDir dir;
  std::filesystem::copy_file(BuildDir() + "/examples/footings/Dravo_0.MDB", dir.native() + "/Dravo_0.MDB");
  const std::wstring db = dir.win(L"Dravo_0.MDB");
  Open(0);
  ASSERT_TRUE(ui::ApplyDialogAnswer(&page, L"3098[4,1]=360.4 3098[4,2]=355"));
  ASSERT_EQ(page.ValidateAndCollect(), 1);
  EXPECT_EQ(page.m_steel.dKL[3], 360.4);
  auto rows = [&](const wchar_t* where) {
    std::vector<std::wstring> values;
    zorDAODatabase d;
    EXPECT_TRUE(d.Open(db.c_str()));
    zorDAORecordset rs(&d);
    if (rs.Open(dbOpenDynaset, CString(L"select * from CalPara where ") + where))
      for (; !rs.IsEOF(); rs.MoveNext()) {
        COleVariant v;
        rs.GetFieldValue(L"strValue", v);
        values.push_back(v.vt == VT_BSTR ? v.bstrVal : L"");
      }
    rs.Close();
    d.Close();
    return values;
  };
  const auto general = rows(L"strSecName = 'JcPara'");
  ASSERT_FALSE(general.empty());
  clsJcModelDb model;
  ASSERT_TRUE(model.Open(CString(db.c_str()), 0));
  ASSERT_TRUE(model.WriteSteelStrength(page.m_steel));
  model.Close();
  EXPECT_EQ(rows(L"strSecName = 'SteelStrength' and strName = 'dKL_3'"), std::vector<std::wstring>{L"360"});
  EXPECT_EQ(rows(L"strSecName = 'SteelStrength' and strName = 'dKY_3'"), std::vector<std::wstring>{L"355"});
  EXPECT_EQ(rows(L"strSecName = 'SteelStrength'").size(), 24u);
  EXPECT_EQ(rows(L"strSecName = 'SteelStrength_k'").size(), 42u);
  EXPECT_EQ(rows(L"strSecName = 'JcPara'"), general);
}

// The general section alone is replaced: as many rows as before, the new value, no other section touched.
TEST_F(MaterialPage, GeneralSectionIsRewrittenOnItsOwn) {
  TempDir dir;
  std::filesystem::copy_file(BuildDir() + "/examples/footings/Dravo_0.MDB", dir.native() + "/Dravo_0.MDB");
  const CString db = dir.win(L"Dravo_0.MDB").c_str();
  auto count = [&](const wchar_t* where) {
    zorDAODatabase d;
    EXPECT_TRUE(d.Open(db));
    zorDAORecordset rs(&d);
    int n = 0;
    if (rs.Open(dbOpenDynaset, CString(L"select * from CalPara where ") + where))
      for (; !rs.IsEOF(); rs.MoveNext()) ++n;
    rs.Close();
    d.Close();
    return n;
  };
  const int general = count(L"strSecName = 'JcPara'"), others = count(L"strSecName <> 'JcPara'");
  ASSERT_GT(general, 0);
  clsJcModelDb model;
  ASSERT_TRUE(model.Open(db, 0));
  model.ReadJcPara();
  g_JcPara.fk = 234.5;
  ASSERT_TRUE(model.WriteJcPara());
  ASSERT_TRUE(model.WriteJcPara());
  g_JcPara.fk = 0;
  model.ReadJcPara();
  model.Close();
  EXPECT_DOUBLE_EQ(g_JcPara.fk, 234.5);
  EXPECT_EQ(count(L"strSecName = 'JcPara'"), general);
  EXPECT_EQ(count(L"strSecName <> 'JcPara'"), others);
}

// Under ACI 318M-14 a typed fc' of 20.7 is stored as "20.7", read back as 20.7 and shown "20.7" at the
// next opening; fc' 32 is stored as "32" (as before) and shown "32.0"; a characteristic strength of
// 400.4 is stored as 400.
TEST_F(MaterialPage, AnAciCylinderStrengthIsStoredAndShownAsTyped) {
  TempDir dir;
  std::filesystem::copy_file(BuildDir() + "/examples/footings/Dravo_0.MDB", dir.native() + "/Dravo_0.MDB");
  const CString savedPath = g_WorkPath;
  g_WorkPath = CString(dir.win(L"").c_str());
  g_WorkPath.TrimRight(L'\\');
  VezaSetBuildingCodeType(2);
  auto stored = [&](const wchar_t* section, const wchar_t* key) {
    std::wstring value;
    clsJcModelDb db;
    EXPECT_TRUE(db.Open(GetModelDbPath(), 0));
    zorDAORecordset rs(db.GetDatabase());
    if (rs.Open(dbOpenDynaset,
                CString(L"select * from CalPara where strSecName = '") + section + L"' and strName = '" + key + L"'"))
      if (!rs.IsEOF()) {
        COleVariant v;
        rs.GetFieldValue(L"strValue", v);
        if (v.vt == VT_BSTR) value = v.bstrVal;
      }
    rs.Close();
    db.Close();
    return value;
  };
  auto shown = [&](std::wstring* header) {
    std::wstring cell;
    RunParaGroupDialog(3057, [&](V_Dlg_ParaGroup& dlg) {
      EXPECT_TRUE(dlg.Create(V_Dlg_ParaGroup::kTemplate, nullptr));
      auto* page = static_cast<D*>(dlg.Page(D::kTemplate));
      EXPECT_NE(page, nullptr);
      if (page != nullptr) {
        cell = page->m_gridMember.GetItemText(2, 1).GetString();
        if (header != nullptr) *header = page->m_gridMember.GetItemText(0, 1).GetString();
      }
      dlg.DestroyWindow();
      return static_cast<INT_PTR>(IDCANCEL);
    });
    return cell;
  };
  auto reread = [&] {
    ResetGlobalParameters();
    clsJcModelDb db;
    EXPECT_TRUE(db.Open(GetModelDbPath(), 0));
    db.ReadMaterialPara();
    db.Close();
    return g_MemberMaterials[1].nBetonLevel;
  };
  log.clear();
  RunParaGroupDialog(3057, [&](V_Dlg_ParaGroup& dlg) {
    headless::PushAnswer(headless::Kind::Dialog, L"3097[2,1]=20.7 IDOK");
    return dlg.DoModal();
  });
  EXPECT_EQ(log.find(L"[msgbox]"), std::wstring::npos) << log;
  const std::wstring fc = stored(L"MaterialPara", L"nBetonLevel1");
  std::cout << "material.aci_fc = " << std::string(fc.begin(), fc.end()) << "\n";
  EXPECT_EQ(fc, L"20.7");
  EXPECT_EQ(reread(), 20.7);
  std::wstring header;
  EXPECT_EQ(shown(&header), L"20.7");
  EXPECT_EQ(header, L"fc'");
  RunParaGroupDialog(3057, [&](V_Dlg_ParaGroup& dlg) {
    headless::PushAnswer(headless::Kind::Dialog, L"3097[2,1]=32 3098[4,1]=400.4 IDOK");
    return dlg.DoModal();
  });
  EXPECT_EQ(stored(L"MaterialPara", L"nBetonLevel1"), L"32");
  EXPECT_EQ(stored(L"SteelStrength_k", L"dKL_3"), L"400");
  EXPECT_EQ(reread(), 32.0);
  EXPECT_EQ(shown(nullptr), L"32.0");
  g_WorkPath = savedPath;
}

// The parameter file: a strength with decimals goes out as its whole part in the int entry (what
// older readers take) and as typed in the real entry, and comes back as typed; a file of a whole
// strength (real entry 0, as every file written before) comes back as its int entry.
TEST_F(MaterialPage, AStrengthWithDecimalsGoesThroughTheParameterFile) {
  Open(2);
  page.m_gridMember.SetItemText(1, 1, L"20.7");
  page.m_gridMember.SetItemText(2, 1, L"25.25");
  JCParaModel file;
  page.ExportPara(file);
  EXPECT_EQ(file.GetInt(static_cast<Id>(401)), 20);
  EXPECT_DOUBLE_EQ(file.GetDouble(static_cast<Id>(401)), 20.7);
  EXPECT_EQ(file.GetInt(static_cast<Id>(406)), 25);
  EXPECT_EQ(file.GetInt(static_cast<Id>(411)), 30);
  EXPECT_EQ(file.GetDouble(static_cast<Id>(411)), 0.0);
  file.SetInt(static_cast<Id>(416), 35);  // an older file: the int entry alone
  InitMemberMaterialTable(page.m_rows);
  page.ImportPara(file);
  EXPECT_EQ(page.m_rows[0].nBetonLevel, 20.7);
  EXPECT_EQ(page.m_rows[1].nBetonLevel, 25.25);
  EXPECT_EQ(page.m_rows[3].nBetonLevel, 35.0);
  EXPECT_EQ(Cell(1, 1), L"20.7");
  EXPECT_EQ(Cell(2, 1), L"25.25");
  EXPECT_EQ(Cell(4, 1), L"35.0");
  // A whole int entry beside a stale real one of another strength keeps the int entry.
  file.SetInt(static_cast<Id>(401), 30);
  page.ImportPara(file);
  EXPECT_EQ(page.m_rows[0].nBetonLevel, 30.0);
}

}  // namespace material_page_test
