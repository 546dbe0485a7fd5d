// The pile-cap definition dialog driven by answers: the new cap's defaults, the plan shapes and
// their size grid, the step count, the refusals of "确定", the pile buttons, the standard layouts,
// the duplicate test (circular caps compared by their diameters) and the settings section.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include <cmath>
#include <cwchar>
#include <filesystem>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_Pile.h"
#include "dlg/V_Dlg_DefDais.h"
#include "dlg/V_Dlg_SelDaisStyle.h"
#include "entities/DefinitionServices.h"
#include "hostapi/VezaHost.h"
#include "session/ModellerGlobals.h"
#include "ui/CDialog.h"
#include "w3n/w3nDbBlock.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"
#include "winapi/Profile.h"

namespace cap_definition_dialog_test {

namespace fs = std::filesystem;

class CapDefinitionDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    db->Clear();
    const fs::path ini = fs::path((veza_test::PrivateTemp().string() + "/")) /
                         (std::string("cap-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini");
    fs::create_directories(ini.parent_path());
    fs::remove(ini);
    g_SettingsIniPath = CString(ToWindowsPath(ini.string()).c_str());
    auto* pile = new V_ClsData_Def_Pile;
    g_nCurPileDefId = pileDef = GetDefinitionGroup(kKindPile, true)->Append(db->AddBlock(pile));
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
  }
  void TearDown() override {
    headless::SetLogSink({});
    headless::ClearAnswers();
    g_SettingsIniPath.Empty();
    g_nCurPileDefId = w3nUniqueID::ERR;
    db->Clear();
  }
  /// A new cap (editing 0) or an edited one with the answers given in order.
  int Run(V_ClsData_Def_Dais& def, std::initializer_list<const wchar_t*> answers, int editing = 0) {
    headless::ClearAnswers();
    for (const wchar_t* a : answers) headless::PushAnswer(headless::Kind::Dialog, a);
    return ShowDefDaisDlg(&def, editing);
  }
  bool Logged(const std::wstring& part) const {
    for (const std::wstring& l : log)
      if (l.find(part) != std::wstring::npos) return true;
    return false;
  }
  std::wstring Setting(const wchar_t* key) const {
    wchar_t buf[260] = {};
    GetPrivateProfileStringW(L"dlgdefdais", key, L"(none)", buf, 260, g_SettingsIniPath.GetString());
    return buf;
  }
  static std::vector<std::pair<double, double>> Piles(const V_ClsData_Def_Dais& d) {
    std::vector<std::pair<double, double>> out;
    for (auto it = d.GetFirstPile(); it != d.GetPileListEnd(); ++it) out.emplace_back(it->x, it->y);
    return out;
  }
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  w3nUniqueID pileDef;
  std::vector<std::wstring> log;
};

/// The dialog on a given cap, its grids kept after it ends.
struct CapDialog : V_Dlg_DefDais {
  explicit CapDialog(const V_ClsData_Def_Dais& cap) {
    m_work.CopyValues(cap);
    m_bEditing = 1;
  }
};

// Under the English interface the property grid and the size grid show English names and options;
// answered by them, the cap gets what the Chinese answer gives.
TEST_F(CapDefinitionDialog, EnglishNamesGiveWhatTheChineseOnesGive) {
  const struct {
    int language;
    const wchar_t* answer;
    const wchar_t* step;  // the size grid's first row
  } cases[] = {
      {0, L"100210.剖面形状=锥形现浇 100210.承台阶数=2 100210.上阶高(mm)=400 100210.下阶高(mm)=900 1672[2,1]=1200 1672[2,2]=1200 IDOK",
       L"第1阶"},
      {1, L"100210.\"Section shape\"=\"Sloped cast in place\" 100210.\"Number of steps\"=2 "
          L"100210.\"Upper step height(mm)\"=400 100210.\"Lower step height(mm)\"=900 \"Cap Size\"[2,1]=1200 "
          L"\"Cap Size\"[2,2]=1200 OK",
       L"Step 1"},
  };
  for (const auto& c : cases) {
    VezaSetLanguageCode(c.language);
    V_ClsData_Def_Dais def;
    const int result = Run(def, {c.answer});
    CapDialog dlg(def);
    headless::PushAnswer(headless::Kind::Dialog, L"IDOK");
    const INT_PTR shown = dlg.DoModal();
    VezaSetLanguageCode(0);
    std::wstring said;
    for (const std::wstring& l : log) said += l + L"\n";
    ASSERT_EQ(result, TRUE) << c.language << "\n" << CStringA(said.c_str()).GetString();
    EXPECT_STREQ(def.GetSectionName().GetString(), L"锥形现浇") << c.language;
    EXPECT_EQ(def.nstep, 2) << c.language;
    EXPECT_EQ(def.H[0], 900) << c.language;
    EXPECT_EQ(def.H[1], 400) << c.language;
    ASSERT_EQ(shown, IDOK);
    EXPECT_STREQ(dlg.m_sizeGrid.GetItemText(1, 0).GetString(), c.step);
  }
}

TEST_F(CapDefinitionDialog, NewCapOpensAsTheDefaultRectangleWithFourPiles) {
  V_ClsData_Def_Dais def;
  ASSERT_EQ(Run(def, {L"IDOK"}), TRUE);
  EXPECT_EQ(def.ns, 2);
  EXPECT_EQ(def.means, 10);
  EXPECT_EQ(def.nstep, 1);
  EXPECT_EQ(def.H[0], 300);
  EXPECT_EQ(def.ecx, 0);
  EXPECT_EQ(def.ecy, 0);
  const std::vector<std::pair<double, double>> piles = {{-750, -750}, {-750, 750}, {750, 750}, {750, -750}};
  EXPECT_EQ(Piles(def), piles);
  for (auto it = def.GetFirstPile(); it != def.GetPileListEnd(); ++it) EXPECT_EQ(it->idDef, pileDef);
  ASSERT_EQ(def.outline[0].size(), 4u);
  EXPECT_DOUBLE_EQ(def.outline[0][0].x, -1500);
  EXPECT_DOUBLE_EQ(def.outline[0][2].y, 1500);

  CapDialog dlg(def);
  headless::PushAnswer(headless::Kind::Dialog, L"IDOK");
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_STREQ(dlg.m_sizeGrid.GetItemText(1, 0).GetString(), L"第1阶");
  EXPECT_STREQ(dlg.m_sizeGrid.GetItemText(1, 1).GetString(), L"3000");
  EXPECT_STREQ(dlg.m_sizeGrid.GetItemText(1, 2).GetString(), L"3000");
  ASSERT_EQ(dlg.m_pileGrid.GetRowCount(), 5);
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(dlg.m_pileGrid.GetItemText(r, 0), CString(std::to_wstring(r).c_str()));
  EXPECT_STREQ(dlg.m_pileGrid.GetItemText(2, 2).GetString(), L"750");
  EXPECT_FALSE(dlg.m_grid.FindItemByName(L"承台边数")->IsVisible());
  EXPECT_FALSE(dlg.m_grid.FindItemByName(L"上阶高(mm)")->IsVisible());
  // Plan view of twice the cap's width at the canvas's aspect, anchored at its middle, drawn. The
  // canvas (252 × 197 units: 378 × 320 pixels at 18, 52) reaches one pixel before the splitter
  // bar at 399: 380 × 320.
  EXPECT_EQ(dlg.m_preview.m_nView, 4);
  EXPECT_DOUBLE_EQ(dlg.m_preview.m_dWidth, 6000.0);
  EXPECT_DOUBLE_EQ(dlg.m_preview.m_dHeight, 6000.0 * 320 / 380);
  EXPECT_DOUBLE_EQ(dlg.m_preview.m_ptBase.x, 3000.0);
  EXPECT_TRUE(dlg.m_preview.m_bViewSwitcher);
  EXPECT_FALSE(dlg.m_preview.m_bTurn);
  EXPECT_GT(dlg.m_preview.m_nDraws, 0);
  // The 3-D view chosen on the canvas turns it.
  dlg.SetupPreview(1);
  EXPECT_TRUE(dlg.m_preview.m_bTurn);
}

TEST_F(CapDefinitionDialog, AnAnchorAsCurrentPileLeavesThePilesWithoutDefinition) {
  auto* anchor = new V_ClsData_Def_Pile;
  anchor->kind = 8;
  g_nCurPileDefId = GetDefinitionGroup(kKindPile)->Append(db->AddBlock(anchor));
  V_ClsData_Def_Dais def;
  EXPECT_EQ(Run(def, {L"IDOK", L"cancel"}), FALSE);
  EXPECT_TRUE(Logged(L"还没有选择当前桩，选择桩后才能显示预览图!"));
}

TEST_F(CapDefinitionDialog, OkRefusesEmptySizesAndTheBoundsRefuseTypedValues) {
  struct Case {
    const wchar_t* answer;
    const wchar_t* message;
  };
  for (const Case& c : {Case{L"1672[1,2]=0 IDOK", L"承台第1阶宽度不能为0!"},
                        Case{L"1672[1,1]=0 1672[1,2]=0 IDOK", L"承台第1阶长度不能为0!"},
                        Case{L"100210.平面形状=圆形 1672[1,1]=0 IDOK", L"承台第1阶直径不能为0!"},
                        Case{L"100210.平面形状=正多边形 1672[1,1]=0 IDOK", L"承台第1阶边长不能为0!"},
                        Case{L"100210.下阶高(mm)=99 IDOK", L"输入值必须在100与10000之间"},
                        Case{L"100210.偏心X(mm)=10001 IDOK", L"输入值必须在-10000与10000之间"}}) {
    log.clear();
    V_ClsData_Def_Dais def;
    Run(def, {c.answer, L"cancel"});
    EXPECT_TRUE(Logged(c.message)) << c.answer;
  }
  // A value refused by its bound fails the answer: the rest of it is not applied, the dialog ends
  // cancelled and the definition keeps its values.
  V_ClsData_Def_Dais def;
  def.ecy = 100;
  ASSERT_EQ(Run(def, {L"100210.下阶高(mm)=99 100210.偏心Y(mm)=-250 IDOK"}), FALSE);
  EXPECT_EQ(def.ecy, 100);
  ASSERT_EQ(Run(def, {L"100210.下阶高(mm)=300 100210.偏心Y(mm)=-250 IDOK"}), TRUE);
  EXPECT_EQ(def.H[0], 300);
  EXPECT_EQ(def.ecy, -250);
}

TEST_F(CapDefinitionDialog, APileOutsideTheCapsBaseIsRefused) {
  // 2400 × 2400 cap: its base spans ±1200 mm. A pile at x = 4200 lies 3 m beyond the edge; one at
  // x = 1200 stands on it.
  struct Case {
    const wchar_t* x;
    int accepted;
  };
  for (const Case& c : {Case{L"4200", FALSE}, Case{L"1200", TRUE}}) {
    V_ClsData_Def_Dais def;
    const std::wstring answer = std::wstring(L"承台尺寸[1,1]=2400 承台尺寸[1,2]=2400 桩坐标[1,1]=") + c.x +
                                L" 桩坐标[1,2]=-750 桩坐标[2,1]=-750 桩坐标[2,2]=750 桩坐标[3,1]=750 桩坐标[3,2]=750 "
                                L"桩坐标[4,1]=750 桩坐标[4,2]=-750 IDOK";
    EXPECT_EQ(Run(def, {answer.c_str()}), c.accepted) << c.x;
    EXPECT_EQ(Logged(L"不在承台底面内"), c.accepted == FALSE) << c.x;
    log.clear();
  }
}

TEST_F(CapDefinitionDialog, PlanShapesRebuildTheOutlineFromTheSizeGrid) {
  // A rectangle becomes a square of its first side; R = 3000 / (2 sin 45°), first vertex at 225°.
  V_ClsData_Def_Dais square;
  ASSERT_EQ(Run(square, {L"100210.平面形状=正多边形 IDOK"}), TRUE);
  EXPECT_EQ(square.ns, 4);
  ASSERT_EQ(square.outline[0].size(), 4u);
  EXPECT_NEAR(square.outline[0][0].x, -1500, 1e-6);
  EXPECT_NEAR(square.outline[0][0].y, -1500, 1e-6);
  EXPECT_NEAR(square.outline[0][1].x, 1500, 1e-6);
  EXPECT_NEAR(square.outline[0][1].y, -1500, 1e-6);
  // Two sides are ignored; three give the triangle of side 3000 (R = 3000 / √3).
  V_ClsData_Def_Dais kept;
  ASSERT_EQ(Run(kept, {L"100210.平面形状=正多边形 100210.承台边数=2 IDOK"}), TRUE);
  EXPECT_EQ(kept.ns, 4);
  // The four piles at ±300: the default layout at ±750 does not fit in the triangle (at y = 750
  // it is 2 · 1500 · (1732 − 750) / 2598 = 1134 mm wide).
  V_ClsData_Def_Dais triangle;
  ASSERT_EQ(Run(triangle, {L"100210.平面形状=正多边形 100210.承台边数=3 桩坐标[1,1]=-300 桩坐标[1,2]=-300 "
                           L"桩坐标[2,1]=-300 桩坐标[2,2]=300 桩坐标[3,1]=300 桩坐标[3,2]=300 桩坐标[4,1]=300 "
                           L"桩坐标[4,2]=-300 IDOK"}),
            TRUE);
  EXPECT_EQ(triangle.ns, 3);
  ASSERT_EQ(triangle.outline[0].size(), 3u);
  EXPECT_NEAR(std::hypot(triangle.outline[0][1].x - triangle.outline[0][0].x,
                         triangle.outline[0][1].y - triangle.outline[0][0].y), 3000.0, 1e-6);
  EXPECT_NEAR(triangle.outline[0][0].y, -3000 / std::sqrt(3.0) / 2, 1e-6);  // horizontal bottom side
  // The triangle keeps its side when the steps change.
  CapDialog tri(triangle);
  headless::PushAnswer(headless::Kind::Dialog, L"100210.承台阶数=2 1672[2,1]=1500 IDOK");
  ASSERT_EQ(tri.DoModal(), IDOK);
  EXPECT_STREQ(tri.m_sizeGrid.GetItemText(0, 1).GetString(), L"边长(mm)");
  EXPECT_STREQ(tri.m_sizeGrid.GetItemText(1, 1).GetString(), L"3000");
  EXPECT_NEAR(std::hypot(tri.m_work.outline[0][1].x - tri.m_work.outline[0][0].x,
                         tri.m_work.outline[0][1].y - tri.m_work.outline[0][0].y), 3000.0, 1e-6);
  // A circle takes its diameter from the grid.
  V_ClsData_Def_Dais circle;
  ASSERT_EQ(Run(circle, {L"100210.平面形状=圆形 1672[1,1]=2400 IDOK"}), TRUE);
  EXPECT_EQ(circle.ns, 0);
  EXPECT_DOUBLE_EQ(circle.D[0], 2400);
}

TEST_F(CapDefinitionDialog, SecondStepStartsAt300AndNeedsItsSizes) {
  V_ClsData_Def_Dais def;
  {
    V_ClsData_Def_Dais refused;
    EXPECT_EQ(Run(refused, {L"100210.承台阶数=2 IDOK"}), FALSE);
    EXPECT_TRUE(Logged(L"承台第2阶长度不能为0!"));
  }
  ASSERT_EQ(Run(def, {L"100210.承台阶数=2 1672[2,1]=1200 1672[2,2]=1000 IDOK"}), TRUE);
  EXPECT_EQ(def.nstep, 2);
  EXPECT_EQ(def.H[1], 300);
  ASSERT_EQ(def.outline[1].size(), 4u);
  EXPECT_DOUBLE_EQ(def.outline[1][1].x, 600);
  EXPECT_DOUBLE_EQ(def.outline[1][2].y, 500);
  EXPECT_EQ(Setting(L"nH1"), L"300");
  // The section is deleted before it is rewritten: a cap of one step leaves no second height.
  V_ClsData_Def_Dais one;
  ASSERT_EQ(Run(one, {L"100210.承台阶数=1 IDOK"}), TRUE);
  EXPECT_EQ(Setting(L"nstep"), L"1");
  EXPECT_EQ(Setting(L"nH1"), L"(none)");
  EXPECT_EQ(Setting(L"npile3"), L"750.000000,-750.000000,0");
}

TEST_F(CapDefinitionDialog, PileButtonsAddInsertAndDeleteRows) {
  struct Case {
    const wchar_t* answer;
    std::vector<std::pair<double, double>> piles;
  };
  for (const Case& c : {
           // a middle row deleted
           Case{L"1682[2,1]=#select 1017 IDOK", {{-750, -750}, {750, 750}, {750, -750}}},
           // a row at the origin added; edited, the new pile moves (the rows kept answered too: a
           // grid of which some rows are answered keeps none that no answer set)
           Case{L"1016 1682[5,2]=300 1682[1,1]=-750 1682[2,1]=-750 1682[3,1]=750 1682[4,1]=750 IDOK",
                {{-750, -750}, {-750, 750}, {750, 750}, {750, -750}, {0, 300}}},
           // inserted at row 1: the piles take the rows in order, the last row a new pile
           Case{L"1682[1,1]=#select 3074 IDOK", {{0, 0}, {-750, -750}, {-750, 750}, {750, 750}, {750, -750}}}}) {
    V_ClsData_Def_Dais def;
    WritePrivateProfileStringW(L"dlgdefdais", nullptr, nullptr, g_SettingsIniPath.GetString());
    ASSERT_EQ(Run(def, {c.answer}), TRUE) << c.answer;
    EXPECT_EQ(Piles(def), c.piles) << c.answer;
  }
  // Deleting the last row selects the row above it.
  V_ClsData_Def_Dais base;
  WritePrivateProfileStringW(L"dlgdefdais", nullptr, nullptr, g_SettingsIniPath.GetString());
  ASSERT_EQ(Run(base, {L"IDOK"}), TRUE);
  CapDialog dlg(base);
  headless::PushAnswer(headless::Kind::Dialog, L"1682[4,1]=#select 1017 IDOK");
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_pileGrid.GetSelectedCellRange().GetMinRow(), 3);
  EXPECT_EQ(dlg.m_work.GetPileCount(), 3);
}

TEST_F(CapDefinitionDialog, ChosenPileDefinitionGoesToEveryPile) {
  auto* square = new V_ClsData_Def_Pile;
  square->kind = 1, square->B = 400, square->F1 = 900;
  const w3nUniqueID second = GetDefinitionGroup(kKindPile)->Append(db->AddBlock(square));
  V_ClsData_Def_Dais def;
  ASSERT_EQ(Run(def, {L"3046 IDOK", L"1689[2,0]=#select IDOK"}), TRUE) << [&] {
    std::string all;
    for (const std::wstring& l : log) all += CStringA(l.c_str()).GetString() + std::string("\n");
    return all;
  }();
  EXPECT_EQ(g_nCurPileDefId, second);
  ASSERT_EQ(def.GetPileCount(), 4);
  for (auto it = def.GetFirstPile(); it != def.GetPileListEnd(); ++it) EXPECT_EQ(it->idDef, second);
  struct LabelDialog : CapDialog {
    using CapDialog::CapDialog;
    CString label;
    void OnOK() override {
      GetDlgItemText(3094, label);
      CapDialog::OnOK();
    }
  } dlg(def);
  headless::PushAnswer(headless::Kind::Dialog, L"IDOK");
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_STREQ(dlg.label.GetString(), L"类型2 边长400(mm),竖向承载力900(kN)");
}

TEST_F(CapDefinitionDialog, StandardLayoutsReplaceThePilesAndTheOutline) {
  V_ClsData_Def_Dais def;
  // A spacing below 100 is refused: the answer fails, the layout dialog ends cancelled and the
  // cap keeps no piles; the answer meant for the cap dialog stays the cap dialog's.
  {
    V_ClsData_Def_Dais refused;
    const unsigned before = headless::FailureCount();
    EXPECT_EQ(Run(refused, {L"3076 IDOK", L"3069=#4 3001=99 IDOK"}), FALSE);
    EXPECT_EQ(headless::FailureCount() - before, 1u);
    EXPECT_EQ(refused.GetPileCount(), 0);
    EXPECT_EQ(headless::PendingAnswers(), 0u);
  }
  // Nothing chosen: refused; then layout 4, the triangle in a cap with cut corners.
  ASSERT_EQ(Run(def, {L"3076 IDOK", L"IDOK", L"3069=#4 3001=1500 IDOK"}), TRUE) << [&] {
    std::string all;
    for (const std::wstring& l : log) all += CStringA(l.c_str()).GetString() + std::string("\n");
    return all;
  }();
  EXPECT_TRUE(Logged(L"请你选择承台类型！"));
  EXPECT_EQ(def.ns, -6);
  EXPECT_EQ(def.GetPileCount(), 3);
  EXPECT_EQ(def.outline[0].size(), 6u);
  for (auto it = def.GetFirstPile(); it != def.GetPileListEnd(); ++it) EXPECT_EQ(it->idDef, pileDef);
  EXPECT_EQ(V_Dlg_SelDaisStyle::GetStyleName(16), L"8 桩承台布置 4");
  EXPECT_EQ(V_Dlg_SelDaisStyle::GetStyleName(3), L"3 桩承台布置 2");
  wchar_t buf[64] = {};
  GetPrivateProfileStringW(L"dlgseldaisstyle", L"m_lPileSpaceDis", L"", buf, 64, g_SettingsIniPath.GetString());
  EXPECT_STREQ(buf, L"1500");
}

// The list shows the picture strip: seventeen 64 × 64 images, white clear, item i with image i;
// each picture holds its arrangement's piles inside the cap outline (a six-point one for the
// triangle with cut corners).
TEST_F(CapDefinitionDialog, TypeChoiceShowsEachArrangementsPicture) {
  V_Dlg_SelDaisStyle dlg;
  ASSERT_TRUE(dlg.Create(3042, nullptr));
  auto* list = static_cast<CListCtrl*>(dlg.GetDlgItem(3069));
  ASSERT_NE(list, nullptr);
  CImageList* images = list->GetImageList(LVSIL_NORMAL);
  ASSERT_EQ(images, &dlg.m_images);
  ASSERT_EQ(images->GetImageCount(), 17);
  EXPECT_EQ(images->GetMaskColor(), 0xFFFFFFu);
  const int piles[17] = {1, 2, 3, 3, 3, 4, 5, 5, 6, 6, 6, 7, 7, 8, 8, 8, 8};
  for (int i = 0; i < 17; ++i) {
    EXPECT_EQ(list->GetItemImage(i), i);
    int circles = 0;
    std::size_t corners = 0;
    for (const ui::DcPrimitive& p : images->GetImage(i)->primitives) {
      for (const POINT& q : p.points) {
        EXPECT_GE(q.x, 0) << i;
        EXPECT_LE(q.x, 64) << i;
        EXPECT_GE(q.y, 0) << i;
        EXPECT_LE(q.y, 64) << i;
      }
      if (p.kind == ui::DcPrimitive::Ellipse) ++circles;
      if (p.kind == ui::DcPrimitive::Polygon) corners = p.points.size();
    }
    EXPECT_EQ(circles, piles[i]) << i;
    EXPECT_EQ(corners, i == 4 ? 6u : 4u) << i;
  }
  dlg.DestroyWindow();
}

TEST_F(CapDefinitionDialog, DuplicatesAreRefusedAndCircularCapsDifferByDiameter) {
  // An existing circular cap of diameter 3000 with the four default piles.
  V_ClsData_Def_Dais circle;
  ASSERT_EQ(Run(circle, {L"100210.平面形状=圆形 1672[1,1]=3000 IDOK"}), TRUE);
  GetDefinitionGroup(kKindDais, true)->Append(db->AddBlock(new V_ClsData_Def_Dais));
  auto* existing = new V_ClsData_Def_Dais;
  existing->CopyValues(circle);
  GetDefinitionGroup(kKindDais)->Append(db->AddBlock(existing));
  // The same circle is the second definition; a diameter of 2000 is another one.
  V_ClsData_Def_Dais same;
  ASSERT_EQ(Run(same, {L"100210.平面形状=圆形 1672[1,1]=3000 IDOK", L"1672[1,1]=2000 IDOK"}), TRUE);
  EXPECT_TRUE(Logged(L"该承台和第2个定义相同，请更改参数!"));
  EXPECT_DOUBLE_EQ(same.D[0], 2000);
  V_ClsData_Def_Dais a, b;
  a.CopyValues(circle), b.CopyValues(circle);
  b.D[0] = 2000;
  EXPECT_FALSE(a.IsEqual(b));
  b.D[0] = 3000;
  EXPECT_TRUE(a.IsEqual(b));
  // Editing skips the test.
  log.clear();
  V_ClsData_Def_Dais edited;
  edited.CopyValues(circle);
  ASSERT_EQ(Run(edited, {L"IDOK"}, 1), TRUE);
  EXPECT_FALSE(Logged(L"相同"));
}

}  // namespace cap_definition_dialog_test
