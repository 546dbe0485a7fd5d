// The foundation-beam and tie-beam definition dialogs: the values they open with, what "确定" stores
// (and cancel or a refused size does not), the duplicate test, and the section preview they draw
// and redraw on edits, saved as SVG.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Beam.h"
#include "data/V_ClsData_Def_FBeam.h"
#include "dlg/V_Dlg_DefFBeam.h"
#include "dlg/V_Dlg_DefLL.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/DrawingExport.h"
#include "hostapi/VezaHost.h"
#include "ui/DcToDrawing.h"
#include "ui/DialogDriver.h"
#include "w3n/w3nDbBlock.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"

namespace beam_definition_dialog_test {

using Kind = ui::DcPrimitive::Kind;

class BeamDefinitionDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    db->Clear();
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
  }
  void TearDown() override {
    headless::SetLogSink({});
    headless::ClearAnswers();
    drawing::Current().Reset();
    db->Clear();
  }
  int Logged(const std::wstring& part) const {
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::wstring& l) {
      return l.find(part) != std::wstring::npos;
    }));
  }
  static std::vector<std::wstring> Texts(const V_Cls_CanvasStatic& canvas) {
    std::vector<std::wstring> out;
    for (const auto& p : canvas.GetDrawDC()->Record().primitives)
      if (p.kind == Kind::Text) out.push_back(p.text);
    std::sort(out.begin(), out.end());
    return out;
  }
  static std::wstring Text(const CWnd& dlg, int id) {
    CString s;
    dlg.GetDlgItemText(id, s);
    return s.GetString();
  }
  static bool Enabled(const CWnd& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
  // The canvas fitted as the dialogs fit it: W0 × H0 widened to the client's aspect.
  static void Fit(const V_Cls_CanvasStatic& canvas, double W0, double H0, double& W, double& H) {
    CRect r;
    canvas.GetClientRect(&r);
    const double cw = r.Width(), ch = r.Height();
    W = W0, H = H0;
    if (cw / ch > W0 / H0) W = cw * H0 / ch;
    else H = ch * W0 / cw;
  }
  // The canvas's picture as an SVG in <build>/test-output/previews; its text.
  static std::string SavedSvg(const V_Cls_CanvasStatic& canvas, const char* name) {
    drawing::Current().Reset();
    EXPECT_GT(ui::FeedToDrawing(canvas.GetDrawDC()->Record()), 0);
    const auto out = std::filesystem::path(BuildDir()) / "test-output" / "previews";
    std::filesystem::create_directories(out);
    EXPECT_TRUE(ExportCurrentDrawingSvg(ToWindowsPath((out / name).string())));
    std::ifstream svg(out / name);
    return std::string((std::istreambuf_iterator<char>(svg)), {});
  }
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  std::vector<std::wstring> log;
};

// ---- foundation beam ----

constexpr int kRib = 1181, kHeight = 1184, kFlange = 1182, kRoot = 1185, kEnd = 1186, kEcc = 1187, kRect = 1135;

TEST_F(BeamDefinitionDialog, NewFoundationBeamOpensWithTheConstructorValuesAndTheCheckBoxGatesTheFlange) {
  V_Dlg_DefFBeam dlg;
  ASSERT_TRUE(dlg.Create(3019));
  const std::vector<std::pair<int, std::wstring>> shown = {{kRib, L"400"}, {kHeight, L"1000"}, {kFlange, L"1500"},
                                                           {kRoot, L"500"}, {kEnd, L"300"},     {kEcc, L"0"}};
  for (const auto& [id, text] : shown) EXPECT_EQ(Text(dlg, id), text) << id;
  EXPECT_EQ(dlg.m_chkRect.GetCheck(), 0);
  for (int id : {kFlange, kRoot, kEnd, kEcc}) EXPECT_TRUE(Enabled(dlg, id)) << id;
  // Flanged: ±750 × ±500, twice that fitted, anchored a third across and a quarter up.
  double W = 0, H = 0;
  Fit(dlg.m_canvas, 3000, 2000, W, H);
  EXPECT_DOUBLE_EQ(dlg.m_preview.m_ptBase.x, W / 3);
  EXPECT_DOUBLE_EQ(dlg.m_preview.m_ptBase.y, H / 4);
  EXPECT_EQ(dlg.m_preview.m_nViewMode, 0);
  EXPECT_FALSE(dlg.m_canvas.m_bViewSwitcher);
  EXPECT_EQ(Texts(dlg.m_canvas), (std::vector<std::wstring>{L"1000", L"1500", L"300", L"400", L"500"}));

  // Ticked: the flange edits off, the preview refitted to the rib alone (±200 × ±500) at half across.
  ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, L"1135=1"));
  for (int id : {kFlange, kRoot, kEnd, kEcc}) EXPECT_FALSE(Enabled(dlg, id)) << id;
  Fit(dlg.m_canvas, 800, 2000, W, H);
  EXPECT_DOUBLE_EQ(dlg.m_preview.m_ptBase.x, W / 2);
  EXPECT_EQ(Texts(dlg.m_canvas), (std::vector<std::wstring>{L"1000", L"400"}));
  ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, L"1135=0"));
  EXPECT_TRUE(Enabled(dlg, kEcc));
  dlg.DestroyWindow();
}

TEST_F(BeamDefinitionDialog, FoundationBeamStoresOnOkOnly) {
  struct Case {
    const wchar_t* answer;
    int result, b, bb, h1, h2, ec, rect;
  };
  const Case cases[] = {
      {L"IDOK", TRUE, 400, 1500, 500, 300, 0, 0},
      // rectangular: the flange width becomes the rib's
      {L"1135=1 IDOK", TRUE, 400, 400, 500, 300, 0, 1},
      // flanges as high as the beam (1000): one rectangle as wide as the flanges
      {L"1185=1000 1186=1000 IDOK", TRUE, 1500, 1500, 1000, 1000, 0, 0},
      // the eccentricity is read whole, without limits; a text that is no whole number is refused
      // with the field named, then cancelled: the definition as given
      {L"1187=-120 IDOK", TRUE, 400, 1500, 500, 300, -120, 0},
      {L"1187=75mm IDOK", FALSE, 400, 1500, 500, 300, 0, 0},
      {L"1187=abc IDOK", FALSE, 400, 1500, 500, 300, 0, 0},
      // refused by the exchange (0 to 999999), then cancelled: the definition as given
      {L"1181=1000000 IDOK", FALSE, 400, 1500, 500, 300, 0, 0},
      {L"1186=-5 IDOK", FALSE, 400, 1500, 500, 300, 0, 0},
      {L"1182=1600 IDCANCEL", FALSE, 400, 1500, 500, 300, 0, 0},
  };
  for (const Case& c : cases) {
    V_ClsData_Def_FBeam def;
    headless::PushAnswer(headless::Kind::Dialog, c.answer);
    EXPECT_EQ(ShowDefFBeamDlg(&def, 0), c.result) << c.answer;
    EXPECT_EQ(def.b, c.b) << c.answer;
    EXPECT_EQ(def.h, 1000) << c.answer;
    EXPECT_EQ(def.bb, c.bb) << c.answer;
    EXPECT_EQ(def.h1, c.h1) << c.answer;
    EXPECT_EQ(def.h2, c.h2) << c.answer;
    EXPECT_EQ(def.ec, c.ec) << c.answer;
    EXPECT_EQ(def.nSpare7, c.rect) << c.answer;
  }
  EXPECT_GT(Logged(L"请输入一个在 0 和 999999 之间的整数。"), 0);
  EXPECT_GT(Logged(L"翼缘偏心(mm)：请输入一个整数（现为“75mm”）。"), 0);
  EXPECT_GT(Logged(L"翼缘偏心(mm)：请输入一个整数（现为“abc”）。"), 0);
}

TEST_F(BeamDefinitionDialog, FoundationBeamOpensFromTheDefinitionGiven) {
  // A stored rectangular beam shows its rib as flange width; its first preview is fitted as for a
  // flanged section (the wider of rib and flange, 1500).
  V_ClsData_Def_FBeam rect;
  rect.nSpare7 = 1;
  V_Dlg_DefFBeam a;
  a.m_work.CopyValues(rect);
  ASSERT_TRUE(a.Create(3019));
  EXPECT_EQ(Text(a, kFlange), L"400");
  EXPECT_EQ(a.m_chkRect.GetCheck(), 1);
  EXPECT_FALSE(Enabled(a, kRoot));
  double W = 0, H = 0;
  Fit(a.m_canvas, 3000, 2000, W, H);
  EXPECT_DOUBLE_EQ(a.m_preview.m_ptBase.x, W / 3);
  a.DestroyWindow();
  // A flange of 300 narrower than the rib of 400: the extents take the rib (±200).
  V_ClsData_Def_FBeam narrow;
  narrow.bb = 300;
  V_Dlg_DefFBeam b;
  b.m_work.CopyValues(narrow);
  ASSERT_TRUE(b.Create(3019));
  Fit(b.m_canvas, 800, 2000, W, H);
  EXPECT_DOUBLE_EQ(b.m_preview.m_ptBase.x, W / 3);
  b.DestroyWindow();
}

TEST_F(BeamDefinitionDialog, FoundationBeamRedrawsOnEditsAndItsSectionIsSaved) {
  V_Dlg_DefFBeam dlg;
  ASSERT_TRUE(dlg.Create(3019));
  const double scale = dlg.m_canvas.scale;
  ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, L"1181=600 1182=2000 1185=400"));
  EXPECT_EQ(dlg.m_work.b, 600);
  EXPECT_EQ(Texts(dlg.m_canvas), (std::vector<std::wstring>{L"1000", L"2000", L"300", L"400", L"600"}));
  EXPECT_DOUBLE_EQ(dlg.m_canvas.scale, scale);  // redrawn, not refitted
  // A refused size leaves the working copy and the picture.
  ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, L"1184=x"));
  EXPECT_EQ(dlg.m_work.h, 1000);
  const std::string svg = SavedSvg(dlg.m_canvas, "fbeam-section.svg");
  for (const char* t : {">600<", ">2000<", ">1000<", ">400<", ">300<"}) EXPECT_NE(svg.find(t), std::string::npos) << t;
  dlg.DestroyWindow();
}

// ---- tie beam ----

TEST_F(BeamDefinitionDialog, TieBeamRefusesSizesBelowOneMillimetre) {
  struct Case {
    const wchar_t* answer;
    int result, B, H;
    const wchar_t* message;
  };
  const Case cases[] = {
      {L"IDOK", 1, 400, 600, nullptr},
      {L"3001=1 3002=1 IDOK", 1, 1, 1, nullptr},
      {L"3001=0 IDOK", 0, 400, 600, L"请输入一个在 1 和 999999 之间的数字。"},
      {L"3002=-5 IDOK", 0, 400, 600, L"请输入一个在 1 和 999999 之间的数字。"},
      {L"3001=0.5 IDOK", 0, 400, 600, L"请输入一个整数。"},
      {L"3001=1000 3002=800 IDCANCEL", 0, 400, 600, nullptr},
  };
  for (const Case& c : cases) {
    V_ClsData_Def_Beam def;
    log.clear();
    headless::PushAnswer(headless::Kind::Dialog, c.answer);
    EXPECT_EQ(ShowDefLLDlg(&def, 0), c.result) << c.answer;
    EXPECT_EQ(def.B, c.B) << c.answer;
    EXPECT_EQ(def.H, c.H) << c.answer;
    if (c.message) EXPECT_GT(Logged(c.message), 0) << c.answer;
    else EXPECT_EQ(Logged(L"请输入"), 0) << c.answer;
  }
}

TEST_F(BeamDefinitionDialog, NewDuplicateIsRefusedWithItsNumberEditingIsNot) {
  struct Case {
    int kind;
    const wchar_t* message;
  };
  auto* tie = new V_ClsData_Def_Beam;
  tie->B = 300;
  GetDefinitionGroup(kKindLL, true)->Append(db->AddBlock(tie));
  auto* tie2 = new V_ClsData_Def_Beam;  // 400 × 600, the defaults
  GetDefinitionGroup(kKindLL, true)->Append(db->AddBlock(tie2));
  auto* beam = new V_ClsData_Def_FBeam;
  beam->b = 500;
  GetDefinitionGroup(kKindFBeam, true)->Append(db->AddBlock(beam));
  auto* beam2 = new V_ClsData_Def_FBeam;
  GetDefinitionGroup(kKindFBeam, true)->Append(db->AddBlock(beam2));
  for (const Case& c : {Case{kKindLL, L"该拉梁和第2个定义相同，请更改参数!"}, Case{kKindFBeam, L"该地基梁和第2个定义相同，请更改参数!"}}) {
    // New and equal to the second: refused; the answer after it (a change) is accepted.
    log.clear();
    headless::PushAnswer(headless::Kind::Dialog, L"IDOK");
    headless::PushAnswer(headless::Kind::Dialog, c.kind == kKindLL ? L"3001=450 IDOK" : L"1181=450 IDOK");
    V_ClsData_Def_Beam newTie;
    V_ClsData_Def_FBeam newBeam;
    EXPECT_EQ(c.kind == kKindLL ? ShowDefLLDlg(&newTie, 0) : ShowDefFBeamDlg(&newBeam, 0), 1) << c.kind;
    EXPECT_EQ(Logged(c.message), 1) << c.kind;
    EXPECT_EQ(c.kind == kKindLL ? newTie.B : newBeam.b, 450) << c.kind;
    // The second edited and accepted unchanged.
    log.clear();
    headless::PushAnswer(headless::Kind::Dialog, L"IDOK");
    EXPECT_EQ(c.kind == kKindLL ? ShowDefLLDlg(tie2, 1) : ShowDefFBeamDlg(beam2, 1), 1) << c.kind;
    EXPECT_EQ(Logged(L"相同"), 0) << c.kind;
  }
}

TEST_F(BeamDefinitionDialog, TieBeamPreviewKeepsItsScaleOnEditsAndIsSaved) {
  V_Dlg_DefLL dlg;
  ASSERT_TRUE(dlg.Create(3054));
  EXPECT_EQ(Text(dlg, 3001), L"400");
  EXPECT_EQ(Text(dlg, 3002), L"600");
  // The square of the larger side 600: Hm = 2 · 600, Wm at the canvas's aspect.
  CRect r;
  dlg.m_canvas.GetClientRect(&r);
  const double Hm = 1200, Wm = r.Width() * Hm / r.Height();
  EXPECT_DOUBLE_EQ(dlg.m_preview.m_ptBase.x, Wm / 3);
  EXPECT_DOUBLE_EQ(dlg.m_preview.m_ptBase.y, Hm / 4);
  EXPECT_DOUBLE_EQ(dlg.m_canvas.scale, std::max(Wm / r.Width(), Hm / r.Height()));
  EXPECT_EQ(Texts(dlg.m_canvas), (std::vector<std::wstring>{L"400", L"600"}));
  const double scale = dlg.m_canvas.scale;
  ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, L"3001=1000"));
  EXPECT_EQ(dlg.m_work.B, 1000);
  EXPECT_DOUBLE_EQ(dlg.m_canvas.scale, scale);
  EXPECT_EQ(Texts(dlg.m_canvas), (std::vector<std::wstring>{L"1000", L"600"}));
  // Leaving an edit with 0: the message, nothing changes.
  ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, L"3002=0"));
  EXPECT_EQ(dlg.m_work.H, 600);
  EXPECT_EQ(Logged(L"请输入一个在 1 和 999999 之间的数字。"), 1);
  const std::string svg = SavedSvg(dlg.m_canvas, "tie-beam-section.svg");
  EXPECT_NE(svg.find(">1000<"), std::string::npos);
  EXPECT_NE(svg.find(">600<"), std::string::npos);
  dlg.DestroyWindow();
}

TEST_F(BeamDefinitionDialog, EnglishCaptionsWithTheLanguage) {
  struct Case {
    int language;
    const wchar_t* fbeam;
    const wchar_t* tie;
  };
  for (const Case& c : {Case{1, L"Beam Base Define #3019", L"Link Beam Define #3054"},
                        Case{0, L"定义地基梁 #3019", L"拉梁定义 #3054"}}) {
    VezaSetLanguageCode(c.language);
    log.clear();
    V_ClsData_Def_FBeam beam;
    V_ClsData_Def_Beam tie;
    headless::PushAnswer(headless::Kind::Dialog, L"IDCANCEL");
    headless::PushAnswer(headless::Kind::Dialog, L"IDCANCEL");
    ShowDefFBeamDlg(&beam, 0);
    ShowDefLLDlg(&tie, 0);
    EXPECT_EQ(Logged(c.fbeam), 1) << c.language;
    EXPECT_EQ(Logged(c.tie), 1) << c.language;
  }
}

}  // namespace beam_definition_dialog_test
