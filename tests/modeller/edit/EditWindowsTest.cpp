// The modeless windows of the delete, haunch, modify, bottom-elevation and bearing-property
// commands on a project folder: what they open with, the lock masks they keep, their stored lists
// and the values they hand to their operations.
#include "EditFixture.h"

#include "data/CalParaRecords.h"
#include "dlg/DlgTextValues.h"
#include "dlg/CapPlacementWindows.h"
#include "dlg/ModifyPanels.h"
#include "dlg/V_Dlg_MergerPile.h"
#include "dlg/V_Dlg_DelSetting.h"
#include "dlg/V_Dlg_ModifyProperty.h"
#include "dlg/V_Dlg_SetAppPara_AddY.h"
#include "edit/clsDelete.h"
#include "entities/MemberKinds.h"
#include "graphics/DrawingDatabase.h"
#include "ui/DialogDriver.h"

#include <array>
#include <tuple>

namespace edit_windows_test {

class EditWindows : public EditFixture {
 protected:
  void TearDown() override {
    RestorePickableLayers();
    g_JcPara = JcParaRec();
    EditFixture::TearDown();
  }
  static bool Locked(int kind) {
    const drawing::Layer* layer = FindLayerByKind(kind);
    return layer != nullptr && layer->rec.IsLocked();
  }
  static CString Text(CWnd& wnd, int id) {
    CString t;
    wnd.GetDlgItemText(id, t);
    return t;
  }
  static bool Shown(CWnd& wnd, int id) { return wnd.GetDlgItem(id)->IsWindowVisible() != FALSE; }
};

// Three group boxes: "构件" over the member boxes, an unnamed one around "承台" and "含桩", "其它"
// around the load centre and "文字与标识".
TEST_F(EditWindows, DeleteFilterGroupBoxes) {
  ReadExample("footings");
  clsDelObj op;
  op.OpenDeletePanel();
  ASSERT_NE(op.m_pDlg, nullptr);
  const ui::DialogTemplate* t = ui::FindDialogTemplate(V_Dlg_DelSetting::IDD);
  ASSERT_NE(t, nullptr);
  std::vector<std::wstring> groups;
  for (const ui::DialogItem& item : t->items)
    if (item.kind == ui::CtlKind::Button && (item.style & 0xF) == BS_GROUPBOX) groups.push_back(item.text);
  EXPECT_EQ(groups, (std::vector<std::wstring>{L"构件", L"", L"其它"}));
  op.CloseDeletePanel();
}

// "全选"/"全不选" counts the load-centre box and the hidden "圈梁"; "反选" on all ticked unticks
// every box, locks layer 17, and a deletion then deletes nothing.
TEST_F(EditWindows, DeleteFilterSelectAllAndInvert) {
  using W = V_Dlg_DelSetting;
  struct Case {
    const char* settings;
    const wchar_t* caption;
  };
  for (const Case& c : {Case{"", L"全不选"}, Case{"[deldlgpara]\nCHECK_QL=0\n", L"全选"},
                        Case{"[deldlgpara]\nCHECK_GRIVATY=0\n", L"全选"}, Case{"[deldlgpara]\nCHECK_DAISPILE=0\n", L"全不选"}}) {
    SCOPED_TRACE(c.settings);
    ReadExample("footings", c.settings);
    clsDelObj op;
    op.OpenDeletePanel();
    ASSERT_NE(op.m_pDlg, nullptr);
    EXPECT_EQ(Text(*op.m_pDlg, W::kSelectAll), CString(c.caption));
    EXPECT_EQ(UpdateSelectAllButton(op.m_pDlg), c.caption == CString(L"全选") ? 1 : 0);
    op.CloseDeletePanel();
    TearDown();
    SetUp();
  }

  ReadExample("footings");
  SetCurrentLayerByKind(17);  // the layer of the load centres
  ASSERT_FALSE(Locked(17));
  Panel(L"3047");  // "反选"
  Pick(L"at 7100,1100");
  Pick(L"at 900,-900");
  Pick(L"enter");
  clsDelObj op;
  op.OpenDeletePanel();
  for (int box : {W::kDJ, W::kFBeam, W::kRaft, W::kDais, W::kPile, W::kZD, W::kLL, W::kTJ, W::kQL, W::kGravity})
    EXPECT_FALSE(op.m_pDlg->IsTicked(box)) << box;
  EXPECT_TRUE(op.m_pDlg->IsTicked(W::kDaisPile));  // not among the inverted
  EXPECT_TRUE(Locked(17));
  EXPECT_EQ(Text(*op.m_pDlg, W::kSelectAll), CString(L"全选"));
  op.CloseDeletePanel();
  RestorePickableLayers();
  DelObjCommand();  // the stored boxes, all unticked but "含桩"
  EXPECT_EQ(GetGroupCount(kKindDais), 5);
  EXPECT_EQ(GetGroupCount(kKindDJ), 4);

  // "含桩" ticked while "承台" is not ticks it and makes caps pickable again.
  clsDelObj again;
  again.OpenDeletePanel();
  EXPECT_FALSE(again.m_pDlg->IsTicked(W::kDais));
  ASSERT_TRUE(ui::ApplyDialogAnswer(again.m_pDlg, L"3138=0 3138=1"));
  EXPECT_TRUE(again.m_pDlg->IsTicked(W::kDais));
  EXPECT_EQ(again.m_pDlg->m_nMask & 32, 0);
  EXPECT_FALSE(Locked(kKindDais));
  again.CloseDeletePanel();
}

// Without settings: vertical, 1000, 500, 0 shown and 1000, 500, 0 in the hidden right-side edits;
// the right side is read and stored while hidden; a size that is no integer stops the vertical
// button's transfer, so the horizontal captions stay.
TEST_F(EditWindows, HaunchWindowDirectionsAndStoredList) {
  using W = V_Dlg_SetAppPara_AddY;
  ReadExample("beams");
  W* window = nullptr;
  CreateAddYParaDlg(window);
  ASSERT_NE(window, nullptr);
  int direction = -1;
  int dims[6] = {};
  ASSERT_TRUE(GetAddYParaValues(window, direction, dims));
  EXPECT_EQ(direction, 0);
  EXPECT_EQ(std::to_array(dims), (std::array<int, 6>{1000, 500, 0, 1000, 500, 0}));
  EXPECT_EQ(Text(*window, 3248), CString(L"腋长 (cm)："));
  for (int id : {3077, 3078, 3007, 3316, 3317, 3318}) EXPECT_FALSE(Shown(*window, id)) << id;

  ASSERT_TRUE(ui::ApplyDialogAnswer(window, L"13032=1 3077=120 3078=40 3007=30"));
  EXPECT_EQ(Text(*window, 3316), CString(L"右腋长(cm)："));
  ASSERT_TRUE(ui::ApplyDialogAnswer(window, L"13031=1"));
  EXPECT_FALSE(Shown(*window, 3077));
  ASSERT_TRUE(GetAddYParaValues(window, direction, dims));
  EXPECT_EQ(direction, 0);
  EXPECT_EQ(std::to_array(dims), (std::array<int, 6>{1000, 500, 0, 120, 40, 30}));

  ASSERT_TRUE(ui::ApplyDialogAnswer(window, L"13032=1 3061=2.5 13031=1"));
  EXPECT_TRUE(Logged(L"请输入一个整数。"));
  EXPECT_EQ(Text(*window, 3248), CString(L"左腋长 (cm)："));
  EXPECT_TRUE(Shown(*window, 3077));
  window->SetDlgItemText(3061, L"50");
  CloseAddYParaDlg(window);
  EXPECT_EQ(window, nullptr);
  EXPECT_NE(SettingsText().find("VALUE=0,1000,50,0,120,40,30"), std::string::npos) << SettingsText();
}

// The three modify windows without settings: their values, boxes and the kinds left pickable.
TEST_F(EditWindows, ModifyWindowsOpenWithTheirDefaults) {
  ReadExample("tiebeams");
  V_Dlg_ModifyEccentric* ecc = nullptr;
  CreateModifyEccentricDlg(ecc);
  long e = -1;
  int mask = 0;
  ASSERT_TRUE(GetModifyEccentricValues(ecc, e, mask));
  EXPECT_EQ(e, 0);
  EXPECT_EQ(mask, 0xfffff & ~0x400 & ~0x80);
  CloseModifyEccentricDlg(ecc);

  V_Dlg_ModifyHinge* hinge = nullptr;
  CreateModifyHingeDlg(hinge);
  int start = -1, end = -1;
  ASSERT_TRUE(GetModifyHingeValues(hinge, start, end, mask));
  EXPECT_EQ(std::make_tuple(start, end, mask), std::make_tuple(0, 0, 0xfffff & ~0x400));
  EXPECT_FALSE(hinge->GetDlgItem(V_Dlg_ModifyHinge::kBeam)->IsWindowEnabled());
  CloseModifyHingeDlg(hinge);

  V_Dlg_ModifyStep1H* step = nullptr;
  CreateModifyStep1HDlg(step);
  int h = 0;
  ASSERT_TRUE(GetModifyStep1HValues(step, h, mask));
  EXPECT_EQ(std::make_tuple(h, mask), std::make_tuple(100, 0xfffff & ~0x20));
  // 1 to 10000: 0 and 10001 fail the validated read.
  for (const wchar_t* text : {L"0", L"10001"}) {
    step->SetDlgItemText(V_Dlg_ModifyStep1H::kValue, text);
    EXPECT_FALSE(GetModifyStep1HValues(step, h, mask)) << text;
  }
  EXPECT_TRUE(Logged(L"请输入一个在 1 和 10000 之间的整数。"));
  CloseModifyStep1HDlg(step);
  EXPECT_NE(SettingsText().find("VALUE=10001,1,0,0"), std::string::npos) << SettingsText();

  // The stored hinge flags count only when they are exactly 1.
  WriteSetting(L"ModifyHinge", L"VALUE", L"2,1,0,0");
  CreateModifyHingeDlg(hinge);
  ASSERT_TRUE(GetModifyHingeValues(hinge, start, end, mask));
  EXPECT_EQ(std::make_tuple(start, end, mask), std::make_tuple(0, 1, 0xfffff));
  CloseModifyHingeDlg(hinge);
}

// The bottom-elevation window without settings: all seven kinds, "0.0", "底"; a stored text that
// is no number is shown as stored and reads 0; "反选" locks all seven kinds.
TEST_F(EditWindows, BottomElevationWindowDefaultsAndInvert) {
  using W = V_Dlg_SetBotElevate;
  ReadExample("footings");
  W* window = nullptr;
  CreateBotElevateDlg(window);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Text(*window, W::kValue), CString(L"0.0"));
  EXPECT_EQ(window->m_nMask, 0x307);
  int t[7];
  double z = -1;
  int top = -1;
  ASSERT_TRUE(GetBotElevateValues(window, t[0], t[1], t[2], t[3], t[4], t[5], t[6], z, top));
  EXPECT_EQ(std::to_array(t), (std::array<int, 7>{1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(std::make_tuple(z, top), std::make_tuple(0.0, 0));
  ASSERT_TRUE(ui::ApplyDialogAnswer(window, L"3156"));
  EXPECT_EQ(window->m_nMask, 0x307 | 8 | 128 | 64 | 32 | 16 | 1024 | 0x1000);
  EXPECT_TRUE(Locked(kKindDJ));
  EXPECT_TRUE(Locked(kKindDais));
  CloseBotElevateDlg(window);

  // A stored text that is no number is shown as stored and refused when applied, the field named.
  WriteSetting(L"SetBotElevate", L"BotElevate", L"abc");
  CreateBotElevateDlg(window);
  EXPECT_EQ(Text(*window, W::kValue), CString(L"abc"));
  z = -7;
  EXPECT_FALSE(GetBotElevateValues(window, t[0], t[1], t[2], t[3], t[4], t[5], t[6], z, top));
  EXPECT_TRUE(Logged(L"标高(m)：请输入一个数（现为“abc”）。"));
  EXPECT_EQ(z, -7);
  window->SetDlgItemText(W::kValue, L"-2.5");
  ASSERT_TRUE(GetBotElevateValues(window, t[0], t[1], t[2], t[3], t[4], t[5], t[6], z, top));
  EXPECT_EQ(z, -2.5);
  EXPECT_EQ(std::to_array(t), (std::array<int, 7>{0, 0, 0, 0, 0, 0, 0}));
  CloseBotElevateDlg(window);
}

// Applied, the haunch and bearing-property windows refuse a field in use that is no number, the
// field named; the haunch preview reads leniently, an unticked property is not read.
TEST_F(EditWindows, AppliedReadsRefuseAFieldThatIsNoNumber) {
  ReadExample("footings");
  V_Dlg_SetAppPara_AddY* haunch = nullptr;
  CreateAddYParaDlg(haunch);
  ASSERT_NE(haunch, nullptr);
  int direction = 0, dims[6] = {};
  const struct {
    const wchar_t* answer;
    const wchar_t* message;
  } sizes[] = {{L"3061=2.5", L"腋高1(cm)：请输入一个整数（现为“2.5”）。"},
               {L"3061=50 3001=abc", L"腋长 (cm)：请输入一个整数（现为“abc”）。"}};
  for (const auto& c : sizes) {
    ASSERT_TRUE(ui::ApplyDialogAnswer(haunch, c.answer));
    EXPECT_FALSE(GetAddYParaValues(haunch, direction, dims, true)) << c.answer;
    EXPECT_TRUE(Logged(c.message)) << c.answer;
  }
  ASSERT_TRUE(GetAddYParaValues(haunch, direction, dims));
  EXPECT_EQ(dims[0], 0);
  EXPECT_EQ(dims[1], 50);
  CloseAddYParaDlg(haunch);

  g_JcPara.istander = 0;
  g_JcPara.fk = 180;
  V_Dlg_ModifyProperty property;
  ASSERT_TRUE(property.Create(V_Dlg_ModifyProperty::IDD, nullptr));
  double v[5];
  int f[10];
  ASSERT_TRUE(ui::ApplyDialogAnswer(&property, L"3239=abc"));  // soil thickness, its box unticked
  EXPECT_TRUE(property.GetValues(v[0], v[1], v[2], v[3], v[4], f, true, true));
  ASSERT_TRUE(ui::ApplyDialogAnswer(&property, L"3238=1.5m"));
  EXPECT_FALSE(property.GetValues(v[0], v[1], v[2], v[3], v[4], f, true, true));
  EXPECT_TRUE(Logged(L"基础埋置深度H(m)：请输入一个数（现为“1.5m”）。"));
  property.DestroyWindow();
}

// A renamed English label answers under its former spelling too (a script of an earlier version keeps
// working): each former label ticks the box its new label ticks.
TEST_F(EditWindows, BearingPropertyWindowAnswersItsFormerEnglishLabels) {
  using W = V_Dlg_ModifyProperty;
  g_JcPara.istander = 0;
  g_JcPara.fk = 180;
  const struct {
    const wchar_t* label;
    int box;
  } cases[] = {{L"Embedment depth H (m)", 3237},         {L"Embedded depth H(m)", 3237},
               {L"Embedded depth H", 3237},              {L"thickness of overlying soil(m)", 3300},
               {L"modified coefficient for depth", 3217}, {L"modified coefficient for width", 3218}};
  VezaSetLanguageCode(1);
  for (const auto& c : cases) {
    W window;
    ASSERT_TRUE(window.Create(W::IDD, nullptr));
    const std::wstring id = std::to_wstring(c.box);
    ASSERT_TRUE(ui::ApplyDialogAnswer(&window, (id + L"=0").c_str()));
    EXPECT_TRUE(ui::ApplyDialogAnswer(&window, (L"\"" + std::wstring(c.label) + L"\"=1").c_str())) << c.label;
    EXPECT_EQ(window.IsDlgButtonChecked(c.box), 1u) << c.label;
    window.DestroyWindow();
  }
  VezaSetLanguageCode(0);
}

// The bearing-property window: its defaults by method, the upgrade of a six-field list, the
// ranges of the ticked values and "恢复默认" giving 99999.
TEST_F(EditWindows, BearingPropertyWindow) {
  using W = V_Dlg_ModifyProperty;
  ReadExample("footings");
  g_JcPara.istander = 0;
  g_JcPara.fk = 180;
  g_JcPara.Elev_InRoom = 0.456;
  struct Open {
    W window;
    explicit Open() { window.Create(W::IDD, nullptr); }
    ~Open() { window.DestroyWindow(); }
  };
  double v[5];
  int f[10];
  {
    Open o;
    ASSERT_TRUE(o.window.GetValues(v[0], v[1], v[2], v[3], v[4], f, true, true));
    EXPECT_EQ(std::to_array(v), (std::array<double, 5>{180, 0, 0.46, 1.0, 0}));
    EXPECT_EQ(std::to_array(f), (std::array<int, 10>{1, 1, 1, 1, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(o.window.m_nMask, 0xfffff & ~(8 | 128 | 64 | 32 | 0x1000));
    EXPECT_EQ(Text(o.window, 3216), CString(L"地基承载力特征值fak (kPa)"));
    // A soil thickness of 150 is refused only while its box is ticked.
    ASSERT_TRUE(ui::ApplyDialogAnswer(&o.window, L"3239=150"));
    EXPECT_TRUE(o.window.GetValues(v[0], v[1], v[2], v[3], v[4], f, true, true));
    ASSERT_TRUE(ui::ApplyDialogAnswer(&o.window, L"3300=1"));
    EXPECT_FALSE(o.window.GetValues(v[0], v[1], v[2], v[3], v[4], f, true, true));
    EXPECT_TRUE(Logged(L"请输入一个在 0.00 和 100.00 之间的数字。"));
    // "恢复默认" beside the embedment depth: 99999 whatever the edit holds, its edit disabled.
    ASSERT_TRUE(ui::ApplyDialogAnswer(&o.window, L"3300=0 3238=2.5 3414=1"));
    EXPECT_FALSE(o.window.GetDlgItem(3238)->IsWindowEnabled());
    ASSERT_TRUE(o.window.GetValues(v[0], v[1], v[2], v[3], v[4], f, true, true));
    EXPECT_EQ(v[1], 99999.0);
    ASSERT_TRUE(o.window.GetValues(v[0], v[1], v[2], v[3], v[4], f, false, false));
    EXPECT_EQ(v[1], 2.5);
  }

  // A six-field list of an older version opens upgraded and is stored with eleven fields.
  WriteSetting(L"ModifyProperty", L"VALUE", L"1,0,1,1,1,200.5");
  {
    Open o;
    ASSERT_TRUE(o.window.GetValues(v[0], v[1], v[2], v[3], v[4], f, false, false));
    EXPECT_EQ(std::make_tuple(v[0], v[1], v[2]), std::make_tuple(200.5, 0.0, 0.46));
    EXPECT_EQ(std::make_tuple(f[1], f[5], f[6], f[7]), std::make_tuple(0, 1, 1, 0));
    o.window.SaveSettings();
  }
  EXPECT_EQ(ReadSetting(L"ModifyProperty", L"VALUE", L""),
            CString(L"1,0,1,1,1,200.500000,1,0.000000,1,0.46,0"));
  EXPECT_EQ(ReadSetting(L"ModifyProperty", L"VALUE_2", L""), CString(L"1.000000,0,0.000000,0"));

  // Method 1: the first value is the cohesion ck (0 to 1000), the correction factors are off.
  g_JcPara.istander = 1;
  {
    Open o;
    EXPECT_EQ(Text(o.window, 3216), CString(L"粘聚力标准值ck(kPa)"));
    for (int id : {3217, 3218, 3333, 3334, 3302, 3303}) EXPECT_FALSE(o.window.GetDlgItem(id)->IsWindowEnabled()) << id;
    ASSERT_TRUE(ui::ApplyDialogAnswer(&o.window, L"3001=1001"));
    EXPECT_FALSE(o.window.GetValues(v[0], v[1], v[2], v[3], v[4], f, true, true));
    EXPECT_TRUE(Logged(L"请输入一个在 0.00 和 1000.00 之间的数字。"));
  }
}

// The polygon-cap window: 500 mm, 0 m and "相对于结构正负0" without settings; closing stores what
// the last successful read took, so values typed and abandoned before any read are not kept.
TEST(BearingValueCaption, ByMethodInShortAndFullForm) {
  const struct {
    int method;
    const wchar_t *symbol, *full;
  } cases[] = {{0, L"fak", L"地基承载力特征值fak (kPa)"}, {4, L"fak", L"地基承载力特征值fak (kPa)"},
               {5, L"fak", L"地基承载力特征值fak (kPa)"}, {1, L"ck", L"粘聚力标准值ck(kPa)"},
               {3, L"ck", L"粘聚力标准值ck(kPa)"},       {2, L"fd", L"地基承载力设计值fd(kPa)"},
               {6, L"", L""},                            {-1, L"", L""}};
  for (const auto& c : cases) {
    CString caption = L"old";
    GetBearingValueCaption(c.method, caption, 1);
    EXPECT_EQ(caption, CString(c.symbol)) << c.method;
    GetBearingValueCaption(c.method, caption, 0);
    EXPECT_EQ(caption, CString(c.full)) << c.method;
  }
}

TEST_F(EditWindows, PolygonCapWindowStoresItsLastRead) {
  using W = V_Dlg_SetAppPara_RoundDais;
  ReadExample("footings");
  struct Step {
    const wchar_t* answer;
    bool read;
  };
  struct Values {
    double bottom;
    int reference, height;
    bool operator==(const Values&) const = default;
  };
  auto open = [](const wchar_t* answer, bool read) {
    W* window = nullptr;
    CreateRoundDaisParaDlg(window, L"(所画多边形顶点即时承台顶点)");
    EXPECT_EQ(Text(*window, W::kHint), CString(L"(所画多边形顶点即时承台顶点)"));
    Values v{-9, -9, -9};
    if (answer != nullptr) ui::ApplyDialogAnswer(window, answer);
    if (read) GetRoundDaisParaValues(window, v.bottom, v.reference, v.height);
    CloseRoundDaisParaDlg(window);
    return v;
  };
  EXPECT_EQ(open(nullptr, true), (Values{0.0, 1, 500}));
  open(L"3001=800 3093=-2", false);  // abandoned
  EXPECT_EQ(open(nullptr, true), (Values{0.0, 1, 500}));
  EXPECT_EQ(open(L"3001=800 3093=-2 13031=1", true), (Values{-2.0, 0, 800}));
  EXPECT_EQ(open(nullptr, true), (Values{-2.0, 0, 800}));
  // A height outside 10 to 10000 mm fails the read with the range message.
  W* window = nullptr;
  CreateRoundDaisParaDlg(window, nullptr);
  window->SetDlgItemText(W::kHeight, L"5");
  double bottom = 0;
  int reference = 0, height = 0;
  EXPECT_FALSE(GetRoundDaisParaValues(window, bottom, reference, height));
  EXPECT_TRUE(Logged(L"请输入一个在 10 和 10000 之间的数字。"));
  CloseRoundDaisParaDlg(window);
}

// The pile merge length: 1.0 m at first, the last confirmed length afterwards; 0.005 and 50.5 m
// cannot be confirmed.
TEST_F(EditWindows, PileMergeLengthWindow) {
  g_dPileMergeLength = 1.0;
  struct Case {
    const wchar_t* answer;
    int result;
    double length;
  };
  for (const Case& c : {Case{L"IDOK", IDOK, 1.0}, Case{L"3001=0.005 IDOK cancel", IDCANCEL, 1.0},
                        Case{L"3001=50.5 IDOK cancel", IDCANCEL, 1.0}, Case{L"3001=2.5 IDOK", IDOK, 2.5},
                        Case{L"IDOK", IDOK, 2.5}}) {
    headless::PushAnswer(headless::Kind::Dialog, c.answer);
    V_Dlg_MergerPile dlg(nullptr);
    EXPECT_EQ(dlg.DoModal(), c.result) << c.answer;
    EXPECT_EQ(g_dPileMergeLength, c.length) << c.answer;
  }
  EXPECT_TRUE(Logged(L"请输入一个在 0.01 和 50.00 之间的数字。"));
  g_dPileMergeLength = 1.0;
}

}  // namespace edit_windows_test
