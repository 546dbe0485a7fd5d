// Attribute edits of placed members run with scripted panel answers and picks: eccentricity,
// hinged ends and their labels, first-step height by definition, bottom and top elevation.
#include "EditFixture.h"

#include "data/V_ClsData_Def_DJ.h"
#include "dlg/ModifyPanels.h"
#include "edit/clsModify.h"
#include "entities/EntityServices.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppDJ.h"
#include "entities/V_qelAppDais.h"
#include "entities/V_qelAppLL.h"
#include "entities/V_qelAppNet.h"

namespace modify_test {

class Modify : public EditFixture {
 protected:
  // "at X,Y" of the middle of a tie beam's grid line.
  static std::wstring MidpointOf(const V_qelAppLL& tie) {
    const auto* a = BlockAs<V_qelAppNode>(tie.rec.idStart);
    const auto* b = BlockAs<V_qelAppNode>(tie.rec.idEnd);
    return L"at " + std::to_wstring(static_cast<int>((a->rec.x + b->rec.x) / 2)) + L"," +
           std::to_wstring(static_cast<int>((a->rec.y + b->rec.y) / 2));
  }
  static V_qelAppDJ* FootingAt(double x, double y) {
    for (V_qelAppDJ* f : All<V_qelAppDJ>(kKindDJ))
      if (f->rec.idNode == NodeAt(x, y)->Getid()) return f;
    return nullptr;
  }
  static int LabelCount() {
    const drawing::Layer* layer = FindLayerByKind(989);
    if (layer == nullptr) return 0;
    int n = 0;
    for (const drawing::Entity& e : drawing::Current().entities) n += e.layer == layer->id ? 1 : 0;
    return n;
  }
};

// The tie-beam example: tie beams on four grid lines, ec 0, no hinges.
TEST_F(Modify, EccentricityGoesToThePickedTieBeamOnly) {
  ReadExample("tiebeams");
  const std::vector<V_qelAppLL*> ties = All<V_qelAppLL>(kKindLL);
  ASSERT_EQ(ties.size(), 4u);
  Panel(L"3336=120");
  const std::wstring at = MidpointOf(*ties[0]);
  Pick(at.c_str());
  Pick(L"enter");
  ModifyEccentricCommand();
  EXPECT_EQ(ties[0]->rec.ec, 120);
  for (std::size_t i = 1; i < ties.size(); ++i) EXPECT_EQ(ties[i]->rec.ec, 0) << i;
  EXPECT_NE(SettingsText().find("VALUE=120,1,1"), std::string::npos) << SettingsText();
  EXPECT_EQ(LabelCount(), 0);  // the labels went with the command
}

TEST_F(Modify, EndHingedTieBeamIsLabelledInColourThirteen) {
  ReadExample("tiebeams");
  const std::vector<V_qelAppLL*> ties = All<V_qelAppLL>(kKindLL);
  Panel(L"3360=1");
  const std::wstring at = MidpointOf(*ties[1]);
  Pick(at.c_str());
  Pick(L"enter");
  ModifyHingeCommand();
  EXPECT_EQ(ties[1]->rec.iHinge, 2);
  EXPECT_EQ(ties[0]->rec.iHinge, 0);

  // While the command runs: one label a tie beam, the end-hinged one in colour index 13.
  clsModifyHinge op;
  headless::ClearAnswers();
  op.BeginPick();
  int hinged = 0, rigid = 0;
  for (const drawing::Entity& e : drawing::Current().entities) {
    if (e.text == L"{\\H1.0x;终点铰接}") {
      ++hinged;
      EXPECT_EQ(e.color.GetColorIndex(), 13);
      EXPECT_DOUBLE_EQ(e.height, 240.0);
    }
    rigid += e.text == L"{\\H1.0x;两端刚接}" ? 1 : 0;
  }
  EXPECT_EQ(hinged, 1);
  EXPECT_EQ(rigid, 3);
  op.EndPick();
  EXPECT_EQ(LabelCount(), 0);
}

// The footings example: footings of one definition, steps 2400 × 400 and 1200 × 300 (700 mm).
TEST_F(Modify, TopElevationSetsTheBottomOneDefinitionHeightLower) {
  ReadExample("footings");
  Panel(L"3001=0 13032=1");
  Pick(L"at 900,-900");
  Pick(L"enter");
  ModifyBotElevateCommand();
  const V_qelAppDJ* f = FootingAt(0, 0);
  EXPECT_DOUBLE_EQ(f->rec.dBotElevat, -0.7);
  EXPECT_EQ(f->rec.isBGAbs, 1);
  EXPECT_DOUBLE_EQ(FootingAt(12000, 0)->rec.dBotElevat, -1.5);
}

// An elevation outside -100 to 100 changes nothing for its pick, and closing stores the last valid
// elevation (the stored one or the last one read), never 0.00 in its place.
TEST_F(Modify, ElevationOutsideItsRangeIsRefusedAndTheLastValidOneStored) {
  struct Case {
    const char* settings;
    const wchar_t* answer;
    double footingBottom;
    const char* stored;
  };
  for (const Case& c : {Case{"[SetBotElevate]\nBotElevate=-2.00\n", L"3001=150", -1.5, "BotElevate=-2.00"},
                        Case{"", L"3001=100.01", -1.5, "BotElevate=0.00"},
                        Case{"", L"3001=-100", -100.0, "BotElevate=-100.00"}}) {
    SCOPED_TRACE(c.stored);
    log.clear();
    ReadExample("footings", c.settings);
    Panel(c.answer);
    Pick(L"at 900,-900");
    Pick(L"enter");
    ModifyBotElevateCommand();
    EXPECT_EQ(Logged(L"[msgbox] 数据 | 请输入-100~100之间的数！"), c.footingBottom == -1.5);
    EXPECT_DOUBLE_EQ(FootingAt(0, 0)->rec.dBotElevat, c.footingBottom);
    EXPECT_NE(SettingsText().find(c.stored), std::string::npos) << SettingsText();
    TearDown();
    SetUp();
  }
  // A value refused after a valid read: the read one stays.
  ReadExample("footings");
  V_Dlg_SetBotElevate* window = nullptr;
  CreateBotElevateDlg(window);
  ASSERT_NE(window, nullptr);
  window->SetDlgItemText(V_Dlg_SetBotElevate::kValue, L"-1.25");
  int t[7];
  double z = 0;
  int top = 0;
  ASSERT_TRUE(GetBotElevateValues(window, t[0], t[1], t[2], t[3], t[4], t[5], t[6], z, top));
  window->SetDlgItemText(V_Dlg_SetBotElevate::kValue, L"150");
  EXPECT_FALSE(GetBotElevateValues(window, t[0], t[1], t[2], t[3], t[4], t[5], t[6], z, top));
  CloseBotElevateDlg(window);
  EXPECT_EQ(window, nullptr);
  EXPECT_NE(SettingsText().find("BotElevate=-1.25"), std::string::npos) << SettingsText();
}

TEST_F(Modify, FirstStepHeightReusesAnEqualDefinition) {
  struct Case {
    const wchar_t* answer;
    int height;
    int definitions;
  };
  // The footing's own 400 keeps its definition; 550 appends one.
  for (const Case& c : {Case{L"3228=400 3106=1 3007=0", 400, 1}, Case{L"3228=550 3106=1 3007=0", 550, 2}}) {
    SCOPED_TRACE(c.height);
    ReadExample("footings");
    const int capDefs = GetDefinitionGroup(kKindDais)->GetCount();
    const w3nUniqueID before = FootingAt(0, 0)->rec.idDef;
    Panel(c.answer);
    Pick(L"at 900,-900");
    Pick(L"enter");
    ModifyStep1HCommand();
    const V_qelAppDJ* f = FootingAt(0, 0);
    EXPECT_EQ(f->GetFirstStepHeight(), c.height);
    EXPECT_EQ(GetDefinitionGroup(kKindDJ)->GetCount(), c.definitions);
    EXPECT_EQ(f->rec.idDef == before, c.definitions == 1);
    EXPECT_EQ(FootingAt(12000, 0)->rec.idDef, before);
    EXPECT_EQ(GetDefinitionGroup(kKindDais)->GetCount(), capDefs);
    TearDown();
    SetUp();
  }
}

}  // namespace modify_test
