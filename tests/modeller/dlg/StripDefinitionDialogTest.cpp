// The strip-footing definition dialog driven by property answers (-1.NAME=VALUE): the rows each
// material shows, the values they edit, copy-back on OK only, the duplicate test of a new
// definition and the preview fitted and redrawn on edits.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_TJ.h"
#include "dlg/V_Dlg_DefTJ.h"
#include "hostapi/VezaHost.h"
#include "session/DefinitionEditing.h"
#include "w3n/w3nDbBlock.h"
#include "winapi/Headless.h"

namespace strip_definition_dialog_test {

// What the dialog shows when OK is pressed: the shown top-level rows and items, the picture.
class Probe : public V_Dlg_DefTJ {
 public:
  std::vector<std::wstring> shown;
  ui::DcRecord picture;
  CRect client;
  std::function<void(Probe&)> atOk;

  bool Shown(const wchar_t* name) const {
    const CMFCPropertyGridProperty* p = m_grid.FindItemByName(name);
    return p != nullptr && p->IsVisible();
  }
  CString Value(const wchar_t* name) const { return m_grid.FindItemByName(name)->GetValue().ToString(); }

 protected:
  void OnOK() override {
    shown.clear();
    for (int i = 0; i < m_grid.GetPropertyCount(); ++i)
      if (m_grid.GetProperty(i)->IsVisible()) shown.push_back(m_grid.GetProperty(i)->GetName());
    if (m_canvas.GetDrawDC()) picture = m_canvas.GetDrawDC()->Record();
    m_canvas.GetClientRect(&client);
    if (atOk) atOk(*this);
    V_Dlg_DefTJ::OnOK();
  }
};

class StripDefinitionDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    db->Clear();
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
  }
  void TearDown() override {
    headless::SetLogSink({});
    headless::ClearAnswers();
    db->Clear();
  }
  static void Answer(const wchar_t* a) { headless::PushAnswer(headless::Kind::Dialog, a); }
  bool Logged(const std::wstring& text) const {
    for (const std::wstring& l : log)
      if (l.find(text) != std::wstring::npos) return true;
    return false;
  }
  int Run(Probe& dlg, const V_ClsData_Def_TJ* def, const wchar_t* answer) {
    dlg.m_bEditing = def != nullptr;
    if (def) dlg.m_work.CopyValues(*def);
    Answer(answer);
    return static_cast<int>(dlg.DoModal());
  }
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  std::vector<std::wstring> log;
};

using Rows = std::vector<std::wstring>;

TEST_F(StripDefinitionDialog, EachMaterialShowsItsRows) {
  struct Case {
    const wchar_t* material;
    Rows rows;
  };
  const Rows walls = {L"参考墙厚(mm)", L"墙净距(mm)", L"第二墙(mm)"};
  auto with = [&](Rows head, Rows tail) {
    Rows r = {L"基础材料", L"基础底面宽度(mm)"};
    r.insert(r.end(), head.begin(), head.end());
    r.push_back(L"基础相对墙体移心");
    r.insert(r.end(), walls.begin(), walls.end());
    r.insert(r.end(), tail.begin(), tail.end());
    return r;
  };
  for (const Case& c : {
           Case{L"灰土基础", with({L"基础高度(mm)", L"基础底面挑出宽度(mm)"}, {L"砖放脚尺寸"})},
           Case{L"素混凝土基础", with({L"基础高度(mm)", L"基础底面挑出宽度(mm)"}, {L"砖放脚尺寸"})},
           Case{L"钢筋混凝土基础", with({L"基础高度(mm)"}, {L"砖放脚尺寸", L"混凝土条基端部高"})},
           Case{L"带卧梁钢筋混凝土基础", with({L"基础高度(mm)"}, {L"卧梁数据", L"混凝土条基端部高"})},
           Case{L"毛石、片石基础", with({L"基础高度(mm)"}, {L"毛石、条石参数 "})},
           Case{L"砖基础", with({L"垫层厚度"}, {L"砖放脚尺寸"})},
           Case{L"钢混毛石基础", with({L"基础高度(mm)"}, {L"毛石、条石参数 ", L"混凝土条基端部高"})}}) {
    Probe dlg;
    std::wstring answer = std::wstring(L"-1.基础材料=") + c.material + L" IDOK";
    ASSERT_EQ(Run(dlg, nullptr, answer.c_str()), IDOK) << c.material;
    EXPECT_EQ(dlg.shown, c.rows) << c.material;
    EXPECT_EQ(V_ClsData_Def_TJ::GetKindName(dlg.m_work.kind), c.material);
  }
}

TEST_F(StripDefinitionDialog, BrickCushionAndRubbleItemsEditTheFieldsOfTheMaterial) {
  // Concrete to brick: the height row gives way to the cushion, which edits the same h.
  Probe brick;
  ASSERT_EQ(Run(brick, nullptr, L"-1.基础高度(mm)=250 -1.基础材料=砖基础 -1.垫层厚度=300 -1.无砂浆缝时放脚宽(mm)=65 IDOK"),
            IDOK);
  EXPECT_EQ(brick.m_work.kind, 5);
  EXPECT_EQ(brick.m_work.h, 300);
  EXPECT_EQ(brick.m_work.b1, 65);
  EXPECT_FALSE(brick.Shown(L"基础高度(mm)"));
  EXPECT_FALSE(brick.Shown(L"基础底面挑出宽度(mm)"));
  EXPECT_EQ(brick.Value(L"垫层厚度"), L"300");

  // Rubble: three items, the third the top width of kind 4; on to kind 6 the fourth item shows
  // and the third holds the top width of kind 6.
  Probe hidden;
  ASSERT_EQ(Run(hidden, nullptr, L"-1.基础材料=毛石、片石基础 -1.基础总高(mm)=1 IDOK"), IDCANCEL);
  EXPECT_TRUE(Logged(L"is hidden or disabled"));  // the total height is no item of kind 4: refused
  Probe rubble;
  ASSERT_EQ(Run(rubble, nullptr, L"-1.基础材料=毛石、片石基础 -1.毛石台阶顶部宽(mm)=850 "
                                 L"-1.基础材料=钢混毛石基础 -1.基础总高(mm)=1500 -1.毛石台阶宽(mm)=120 IDOK"),
            IDOK);
  EXPECT_EQ(rubble.m_work.kind, 6);
  EXPECT_EQ(rubble.m_work.BTop4, 850);
  EXPECT_EQ(rubble.m_work.BTop6, 1000);
  EXPECT_EQ(rubble.Value(L"毛石台阶顶部宽(mm)"), L"1000");
  EXPECT_TRUE(rubble.Shown(L"基础总高(mm)"));
  EXPECT_EQ(rubble.m_work.HAll, 1500);
  EXPECT_EQ(rubble.m_work.b1, 120);
}

// Under the English interface the grid shows English names and materials; answered by them, the
// definition gets what the Chinese answer gives.
TEST_F(StripDefinitionDialog, EnglishNamesGiveWhatTheChineseOnesGive) {
  const struct {
    int language;
    const wchar_t* answer;
  } cases[] = {
      {0, L"-1.基础材料=砖基础 -1.垫层厚度=300 -1.无砂浆缝时放脚宽(mm)=65 -1.基础底面宽度(mm)=1800 IDOK"},
      {1, L"-1.Material=\"Brick footing\" -1.\"Cushion thickness\"=300 "
          L"-1.\"Brick footing steps.Step width without mortar joints(mm)\"=65 -1.\"Bottom width(mm)\"=1800 OK"},
  };
  for (const auto& c : cases) {
    VezaSetLanguageCode(c.language);
    Probe dlg;
    const int result = Run(dlg, nullptr, c.answer);
    VezaSetLanguageCode(0);
    ASSERT_EQ(result, IDOK) << c.language;
    EXPECT_EQ(dlg.m_work.kind, 5) << c.language;
    EXPECT_EQ(dlg.m_work.h, 300) << c.language;
    EXPECT_EQ(dlg.m_work.b1, 65) << c.language;
    EXPECT_EQ(dlg.m_work.b, 1800) << c.language;
  }
}

TEST_F(StripDefinitionDialog, NewOpensWithTheDefaultsEditedWithItsOwnAndCancelKeepsIt) {
  V_ClsData_Def_TJ def;
  def.kind = 4, def.b = 900, def.h = 700, def.ec = 50, def.bw1 = 370, def.b1 = 100;
  Answer(L"IDOK");
  ASSERT_EQ(ShowDefTJDlg(&def, 0), 1);
  EXPECT_EQ(def.kind, 1);
  EXPECT_EQ(def.b, 2000);
  EXPECT_EQ(def.h, 200);
  EXPECT_EQ(def.lArea_b, 133);
  EXPECT_EQ(def.ec, 0);
  EXPECT_EQ(def.bw1, 250);
  EXPECT_EQ(def.wSpace, 0);
  EXPECT_EQ(def.bw2, 0);
  EXPECT_EQ(def.b1, 60);
  EXPECT_EQ(def.h1, 60);
  def.b = 1800;
  Answer(L"-1.基础底面宽度(mm)=2400 -1.基础相对墙体移心=120 cancel");
  EXPECT_EQ(ShowDefTJDlg(&def, 1), 0);
  EXPECT_EQ(def.b, 1800);
  EXPECT_EQ(def.ec, 0);
  Answer(L"-1.基础底面宽度(mm)=2400 -1.基础相对墙体移心=120 -1.第二墙(mm)=240 IDOK");
  ASSERT_EQ(ShowDefTJDlg(&def, 1), 1);
  EXPECT_EQ(def.b, 2400);
  EXPECT_EQ(def.ec, 120);
  EXPECT_EQ(def.bw2, 240);

  // A footing given by its section area: the material row empty, the area a real.
  V_ClsData_Def_TJ area;
  area.kind = 7, area.b = 1500, area.dArea = 0.5;
  Probe dlg;
  ASSERT_EQ(Run(dlg, &area, L"-1.基础截面面积(m^2)=0.75 IDOK"), IDOK);
  EXPECT_EQ(dlg.shown, (Rows{L"基础材料", L"基础底面宽度(mm)", L"基础截面面积(m^2)", L"基础相对墙体移心"}));
  EXPECT_EQ(dlg.Value(L"基础材料"), L"");
  EXPECT_EQ(dlg.m_grid.FindItemByName(L"基础截面面积(m^2)")->GetValue().vt, VT_R8);
  EXPECT_DOUBLE_EQ(dlg.m_work.dArea, 0.75);
  EXPECT_EQ(dlg.m_work.kind, 7);
}

TEST_F(StripDefinitionDialog, NewDuplicateIsRefusedWithItsNumberEditingItIsNot) {
  // Three stored definitions, the third one made with the defaults through the dialog.
  V_ClsData_Def_TJ* stored[3] = {};
  for (int i = 0; i < 3; ++i) {
    stored[i] = new V_ClsData_Def_TJ;
    stored[i]->b = 1000 + 500 * i;
    if (i == 2) {
      Answer(L"IDOK");
      ASSERT_EQ(ShowDefTJDlg(stored[i], 0), 1);
    }
    GetDefinitionGroup(kKindTJ, true)->Append(db->AddBlock(stored[i]));
  }
  V_ClsData_Def_TJ def;
  Answer(L"IDOK");
  Answer(L"-1.基础底面宽度(mm)=2100 IDOK");
  ASSERT_EQ(ShowDefTJDlg(&def, 0), 1);
  EXPECT_TRUE(Logged(L"该条基和第3个定义相同，请更改参数!"));
  EXPECT_TRUE(Logged(L"重复定义"));
  EXPECT_EQ(def.b, 2100);
  log.clear();
  Answer(L"IDOK");
  EXPECT_TRUE(EditDefinitionOfKind(kKindTJ, stored[2]));
  EXPECT_FALSE(Logged(L"重复定义"));
}

TEST_F(StripDefinitionDialog, PreviewIsFittedOnceToTheWidthAndRedrawnOnEdits) {
  // b = 2000: c = 1000, 4c square widened to the canvas's aspect, anchored at (W/2, H/4).
  Probe dlg;
  ASSERT_EQ(Run(dlg, nullptr, L"-1.基础材料=钢筋混凝土基础 -1.基础底面宽度(mm)=3000 IDOK"), IDOK);
  const double w = dlg.client.Width(), h = dlg.client.Height();
  ASSERT_GT(w, 0);
  double W = 4000, H = 4000;
  if (w / h > 1) W = w * H / h;
  H = h * W / w;
  EXPECT_DOUBLE_EQ(dlg.m_dViewW, W);  // not refitted to the new width
  EXPECT_DOUBLE_EQ(dlg.m_dViewH, H);
  EXPECT_DOUBLE_EQ(dlg.m_preview.m_ptBase.x, W / 2);
  EXPECT_DOUBLE_EQ(dlg.m_preview.m_ptBase.y, H / 4);
  EXPECT_EQ(dlg.m_preview.m_nViewMode, 4);
  EXPECT_FALSE(dlg.m_canvas.m_bViewSwitcher);
  // Redrawn as reinforced, 3000 wide: the bottom bar from −1450 to 1450 at 15 and its four dots.
  int bar = 0, dots = 0;
  for (const auto& p : dlg.picture.primitives) {
    if (p.kind != ui::DcPrimitive::Line || p.penColor != RGB(255, 0, 0)) continue;
    bar += p.penWidth == 2 ? 1 : 0;
    dots += p.penWidth == 6 ? 1 : 0;
    if (p.penWidth == 2) EXPECT_NEAR((p.points[1].x - p.points[0].x) * dlg.m_canvas.scale, 2900, 2 * dlg.m_canvas.scale);
  }
  EXPECT_EQ(bar, 1);
  EXPECT_EQ(dots, 4);
  EXPECT_EQ(dlg.m_work.b, 3000);
}

TEST_F(StripDefinitionDialog, DrawnTotalHeightDoesNotDependOnWhereTheViewWasFitted) {
  // The same brick footing 2400 wide, once opened at 2400 and once widened from 2000: the view
  // fitted to 4 × 1200 or 4 × 1000 must not change the total height written by the preview.
  V_ClsData_Def_TJ opened, widened;
  opened.b = 2400;
  Answer(L"IDOK");
  ASSERT_EQ(ShowDefTJDlg(&opened, 1), 1);
  Answer(L"-1.基础底面宽度(mm)=2400 IDOK");
  ASSERT_EQ(ShowDefTJDlg(&widened, 1), 1);
  EXPECT_EQ(widened.b, 2400);
  EXPECT_EQ(widened.HAll, opened.HAll);
  EXPECT_TRUE(widened.IsSame(opened));
}

TEST_F(StripDefinitionDialog, WidthOrHeightOfNoAreaIsRefusedWithTheField) {
  const struct {
    const wchar_t* answer;
    const wchar_t* message;
  } cases[] = {
      {L"-1.基础底面宽度(mm)=-2000 -1.基础高度(mm)=0 IDOK", L"基础底面宽度(mm)：请输入大于 0 的数（现为 -2000）。"},
      {L"-1.基础底面宽度(mm)=1200 -1.基础高度(mm)=0 IDOK", L"基础高度(mm)：请输入大于 0 的数（现为 0）。"},
  };
  for (const auto& c : cases) {
    log.clear();
    Probe dlg;
    const unsigned failures = headless::FailureCount();
    EXPECT_EQ(Run(dlg, nullptr, c.answer), IDCANCEL) << c.answer;
    EXPECT_GT(headless::FailureCount(), failures) << c.answer;
    EXPECT_TRUE(Logged(c.message)) << c.answer;
  }
  Probe good;
  EXPECT_EQ(Run(good, nullptr, L"-1.基础底面宽度(mm)=1200 -1.基础高度(mm)=400 IDOK"), IDOK);
}

}  // namespace strip_definition_dialog_test
