/*
 * Exercises the command layer without a user: commands are registered, run nested or at top level,
 * and fed queued answers in place of prompts and picks. Command bodies are plain functions, so
 * they report through the global g_trace, while framework messages reach the fixture's log through
 * a sink. The fixture resets the framework, the answers and the trace around each test. It does
 * not clear the drawing, so tests that draw do that themselves at both ends. Answers are used up
 * in the order pushed, so the pushes must line up with the calls after them.
 */
#include "framework/CommandFunc.h"
#include "classlib/CException.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxDynamicDraw.h"
#include "graphics/huxSelection.h"
#include "hostapi/VezaHost.h"
#include "winapi/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Global because the registered commands and callbacks take no arguments and capture nothing, so
// they cannot reach the fixture.
std::vector<std::wstring> g_trace;

// Cleans up both before and after each test, so neither leftovers from elsewhere nor a test that
// stops at a failed ASSERT affect the next one.
class CommandFuncTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kovcmd::ResetFramework();
    headless::ClearAnswers();
    g_trace.clear();
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
  }
  void TearDown() override {
    // The sink captures this, so it must be gone before the fixture is destroyed; a later log line
    // would otherwise write into a dead object.
    headless::SetLogSink({});
    headless::ClearAnswers();
    kovcmd::ResetFramework();
  }
  std::vector<std::wstring> log;
};

void First() { g_trace.push_back(L"first"); }
void Second() { g_trace.push_back(L"second"); }
// Covers the three ways to chain work from inside a command. The resulting order is the nested
// run, the rest of this body, the end callback, and then the pushed command, although the push
// comes first in the code.
void Outer() {
  g_trace.push_back(L"outer begins");
  CommandFunc::PushCommand(L"Grp_Second");  // after this command
  CommandFunc::RunCommand(L"grp_first");    // at once
  // The unary plus turns the captureless lambda into a plain function pointer.
  CommandFunc::RegisterCmdEndCallback(+[] { g_trace.push_back(L"end callback"); });
  g_trace.push_back(L"outer ends");
}
// Throws a pointer to a heap object in the MFC manner, so a handler for the object type or a
// reference to it would not match.
void Throws() { throw new CInvalidArgException(); }
// Registers a cleaner that notes the command in the air when it runs.
void Line() {
  g_trace.push_back(L"line");
  QRegisterCommandLifeCleaner(+[]() -> int {
    // The name in brackets shows which command had already taken over when the cleaner ran.
    g_trace.push_back(L"clean(" + std::wstring(QGetCommandInAir()) + L")");
    return 1;
  });
}

}  // namespace

TEST_F(CommandFuncTest, IdentifiersMatchWithoutCaseByGroupAndNameOrNameAlone) {
  EXPECT_EQ(CommandFunc::AddCommand(L"Grp", L"First", &First, 0x1800000, L"", nullptr, -1, nullptr), 0);
  EXPECT_EQ(CommandFunc::AddCommand(L"Grp", L"DRAVO_Result_Save", &Second, 0x1000000, L"", nullptr, -1, nullptr), 0);
  // A duplicate that differs only in case still returns 0, so the return code does not reveal that
  // it was ignored. The count of two below and the runs that trace "first" do.
  EXPECT_EQ(CommandFunc::AddCommand(L"Grp", L"first", &Second, 0), 0);  // the first registration stands
  struct Case { const wchar_t* id; int rc; const wchar_t* ran; };
  // A full identifier is group, underscore, name. Names may hold underscores themselves: cutting
  // "dravo_result_save" at its first underscore would look for a group "dravo", yet it has to
  // match as a name alone.
  for (const Case& c : {Case{L"Grp_First", 0, L"first"}, Case{L"grp_first", 0, L"first"}, Case{L"FIRST", 0, L"first"},
                        Case{L"grp_dravo_result_save", 0, L"second"}, Case{L"dravo_result_save", 0, L"second"},
                        Case{L"Grp_Nothing", 1, nullptr}, Case{L"Other_First", 1, nullptr}}) {
    g_trace.clear();
    EXPECT_EQ(CommandFunc::RunCommand(c.id), c.rc) << c.id;
    EXPECT_EQ(g_trace, c.ran ? std::vector<std::wstring>{c.ran} : std::vector<std::wstring>{}) << c.id;
  }
  EXPECT_EQ(kovcmd::Commands().size(), 2u);
  EXPECT_EQ(CommandFunc::RemoveCmdGroup(L"GRP"), 0);
  // The first call matched the group regardless of case and removed all of it, so the second finds
  // nothing and returns 1.
  EXPECT_EQ(CommandFunc::RemoveCmdGroup(L"Grp"), 1);
  EXPECT_EQ(CommandFunc::RunCommand(L"Grp_First"), 1);
}

TEST_F(CommandFuncTest, RunAtOncePushAfterAndEndCallbacksOnce) {
  CommandFunc::AddCommand(L"Grp", L"First", &First, 0);
  CommandFunc::AddCommand(L"Grp", L"Second", &Second, 0);
  CommandFunc::AddCommand(L"Grp", L"Outer", &Outer, 0);
  EXPECT_EQ(kovcmd::ExecuteTopLevel(L"Grp_Outer"), kovcmd::RunStatus::Ok);
  // The pushed command has already run by the time ExecuteTopLevel returns, so one call covers the
  // whole chain.
  EXPECT_EQ(g_trace, (std::vector<std::wstring>{L"outer begins", L"first", L"outer ends", L"end callback", L"second"}));
  g_trace.clear();
  EXPECT_EQ(kovcmd::ExecuteTopLevel(L"Grp_First"), kovcmd::RunStatus::Ok);
  EXPECT_EQ(g_trace, std::vector<std::wstring>{L"first"});  // the callback ran once only
  EXPECT_EQ(kovcmd::ExecuteTopLevel(L"Grp_Missing"), kovcmd::RunStatus::Unknown);
}

TEST_F(CommandFuncTest, ClassLibraryExceptionFailsTheCommandOnly) {
  CommandFunc::AddCommand(L"Grp", L"Throws", &Throws, 0);
  CommandFunc::AddCommand(L"Grp", L"First", &First, 0);
  EXPECT_EQ(kovcmd::ExecuteTopLevel(L"Grp_Throws"), kovcmd::RunStatus::Failed);
  // The running state has to be cleared on the failure path too, and the next command must start
  // normally.
  EXPECT_FALSE(CommandFunc::IsCommandRunning());
  EXPECT_EQ(kovcmd::ExecuteTopLevel(L"Grp_First"), kovcmd::RunStatus::Ok);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), L"[error] Grp_Throws: invalid argument");
}

TEST_F(CommandFuncTest, PromptsTakeScriptedAnswersElseTheCancelCode) {
  using headless::Kind;
  // One queue serves all prompt kinds. A rejected answer is used up as well: "abc" and "2.5" each
  // cost one GetInt call, so GetReal then sees "12.5".
  for (const wchar_t* a : {L"7", L"abc", L"2.5", L"12.5", L"cancel", L"3,4", L"  文字 "}) headless::PushAnswer(Kind::Prompt, a);
  int i = -9;
  double d = -9;
  double x = 0, y = 0;
  CString s;
  EXPECT_EQ(CommandFunc::GetInt(i, L"n"), 0);
  EXPECT_EQ(i, 7);
  EXPECT_EQ(CommandFunc::GetInt(i, L"n"), CMD_INPUT_CANCEL);  // not a number
  EXPECT_EQ(CommandFunc::GetInt(i, L"n"), CMD_INPUT_CANCEL);  // not an integer
  EXPECT_EQ(i, 7);                                            // unchanged
  EXPECT_EQ(CommandFunc::GetReal(d, L"h"), 0);
  EXPECT_DOUBLE_EQ(d, 12.5);
  EXPECT_EQ(CommandFunc::GetReal(d, L"h"), CMD_INPUT_CANCEL);
  EXPECT_EQ(CommandFunc::GetPoint(x, y, L"p"), 0);
  EXPECT_DOUBLE_EQ(x, 3.0);
  EXPECT_DOUBLE_EQ(y, 4.0);
  // Blanks around the text are trimmed before it is returned.
  EXPECT_EQ(CommandFunc::GetString(s, L"t"), 0);
  EXPECT_STREQ(s.GetString(), L"文字");
  EXPECT_EQ(CommandFunc::GetReal(d, L"h"), CMD_INPUT_CANCEL);  // nothing left
  // The cancel code must stay distinct from success (0) and from -1.
  EXPECT_NE(CMD_INPUT_CANCEL, 0);
  EXPECT_NE(CMD_INPUT_CANCEL, -1);
  // With the queue empty a prompt does not wait: it returns the cancel code and logs the prompt
  // text with the reason.
  EXPECT_EQ(log.back(), L"[prompt] h -> cancelled (no answer)");
}

TEST_F(CommandFuncTest, PicksGoThroughTheFilter) {
  GraphicFunc::ClearCurrentMdl();
  std::uint64_t a = 0, b = 0;
  ASSERT_EQ(GraphicFunc::AddLine2d(0.0, 0.0, 1000.0, 0.0, &a), 0);
  ASSERT_EQ(GraphicFunc::AddCircle2d(0.0, 0.0, 500.0, &b), 0);
  using headless::Kind;
  // A multiple pick is answered with entity ids separated by blanks.
  const std::wstring both = std::to_wstring(a) + L" " + std::to_wstring(b);
  headless::PushAnswer(Kind::Pick, std::to_wstring(b));
  headless::PushAnswer(Kind::Pick, L"999999");
  headless::PushAnswer(Kind::Pick, both);
  std::uint64_t id = 0;
  EXPECT_EQ(CommandFunc::GetEntityS(huxCondition(), id, L""), 0);
  EXPECT_EQ(id, b);
  // An answer that names no entity is a miss, which callers can tell from the cancel code returned
  // once the queue is empty.
  EXPECT_EQ(CommandFunc::GetEntityS(huxCondition(), id, L""), CMD_INPUT_MISS);  // no such entity
  huxSelection sel;
  EXPECT_EQ(CommandFunc::GetEntitiesM(sel, L""), 0);
  EXPECT_EQ(sel.GetCount(), 2);
  EXPECT_EQ(CommandFunc::GetEntitiesM(sel, L""), CMD_INPUT_CANCEL);
  GraphicFunc::ClearCurrentMdl();
}

// "zoomall" fits the view to the drawing: lines to (32000, 4500) and (−2000, −500) span 34000 ×
// 5000, centre (15000, 2000), 34000 / 1600 = 21.25 a pixel (5000 / 900 is less); an empty drawing
// keeps the view.
TEST_F(CommandFuncTest, ZoomAllFitsTheViewToTheDrawing) {
  GraphicFunc::ClearCurrentMdl();
  // A window of 16000 × 9000 on 1600 × 900 pixels gives a known start of 10 units a pixel about
  // the origin, so the run on the empty drawing can show that nothing moved.
  CommandFunc::ZoomWindow(-8000, -4500, 8000, 4500);
  EXPECT_EQ(CommandFunc::RunCommand(L"zoomall"), 0);
  double x = 0, y = 0;
  CommandFunc::GetViewPortCenter(x, y);
  EXPECT_DOUBLE_EQ(CommandFunc::GetViewScale(), 10.0);
  EXPECT_DOUBLE_EQ(x, 0.0);
  ASSERT_EQ(GraphicFunc::AddLine2d(0.0, 0.0, 32000.0, 4500.0), 0);
  ASSERT_EQ(GraphicFunc::AddLine2d(-2000.0, -500.0, 0.0, 0.0), 0);
  EXPECT_EQ(CommandFunc::RunCommand(L"zoomall"), 0);
  CommandFunc::GetViewPortCenter(x, y);
  EXPECT_DOUBLE_EQ(x, 15000.0);
  EXPECT_DOUBLE_EQ(y, 2000.0);
  EXPECT_DOUBLE_EQ(CommandFunc::GetViewScale(), 21.25);
  GraphicFunc::ClearCurrentMdl();
  // Puts the view back to 10 units a pixel about the origin. The next test reads that as its
  // starting view without setting it.
  CommandFunc::ZoomWindow(-8000, -4500, 8000, 4500);
}

// The view: 1600 × 900 pixels at 10 units a pixel about the origin; a window fits by its larger
// ratio, a selection by its entities' extents; screen y runs down.
TEST_F(CommandFuncTest, ViewFitsWindowsAndSelectionsAndMapsScreenPoints) {
  GraphicFunc::ClearCurrentMdl();
  double x = 0, y = 0, w = 0, h = 0;
  CommandFunc::GetViewPortSize(w, h);
  EXPECT_DOUBLE_EQ(w, 16000.0);
  EXPECT_DOUBLE_EQ(h, 9000.0);
  // The upper left pixel maps to negative x but positive y, because screen y is flipped.
  CommandFunc::ScreenToDrawing(0, 0, x, y);
  EXPECT_DOUBLE_EQ(x, -8000.0);
  EXPECT_DOUBLE_EQ(y, 4500.0);
  struct Case {
    double x0, y0, x1, y1;
    double scale, cx, cy;
  };
  for (const Case& c : {Case{0, 0, 3200, 1000, 2.0, 1600, 500},       // width decides: 3200 / 1600
                        Case{-100, -100, 100, 350, 0.5, 0, 125},       // height decides: 450 / 900
                        Case{700, 800, 700, 800, 0.5, 700, 800}}) {    // no size: centred, scale kept
    CommandFunc::ZoomWindow(c.x0, c.y0, c.x1, c.y1);
    CommandFunc::GetViewPortCenter(x, y);
    EXPECT_DOUBLE_EQ(CommandFunc::GetViewScale(), c.scale) << c.x1;
    EXPECT_DOUBLE_EQ(x, c.cx) << c.x1;
    EXPECT_DOUBLE_EQ(y, c.cy) << c.x1;
  }
  // The lower right corner of the screen, 800 and 450 pixels from the centre.
  CommandFunc::ScreenToDrawing(1600, 900, x, y);
  // Still the view of the last case above: centre (700, 800), with the scale of 0.5 kept from the
  // case before it. The corner is therefore (1100, 575).
  EXPECT_DOUBLE_EQ(x, 700 + 800 * 0.5);
  EXPECT_DOUBLE_EQ(y, 800 - 450 * 0.5);
  CommandFunc::ZoomByScale(0.25);  // shows four times as much
  EXPECT_DOUBLE_EQ(CommandFunc::GetViewScale(), 2.0);

  std::uint64_t line = 0, circle = 0;
  ASSERT_EQ(GraphicFunc::AddLine2d(0.0, 0.0, 8000.0, 0.0, &line), 0);
  // The circle spans x from 2000 to 6000 and y from -2000 to 2000. It adds only height to the
  // line's extents, making them 8000 × 4000 about (4000, 0).
  ASSERT_EQ(GraphicFunc::AddCircle2d(4000.0, 0.0, 2000.0, &circle), 0);
  huxSelection both;
  both.Add(line);
  both.Add(circle);
  CommandFunc::ZoomEntities(both);
  CommandFunc::GetViewPortCenter(x, y);
  EXPECT_DOUBLE_EQ(x, 4000.0);
  EXPECT_DOUBLE_EQ(y, 0.0);
  EXPECT_DOUBLE_EQ(CommandFunc::GetViewScale(), 5.0);  // 8000 across 1600 (4000 high over 900)
  EXPECT_EQ(CommandFunc::GetSelectSetIds().size(), 2u);
  huxSelection none;
  CommandFunc::ZoomEntities(none);
  EXPECT_DOUBLE_EQ(CommandFunc::GetViewScale(), 5.0);  // nothing to show: the view stays
  GraphicFunc::ClearCurrentMdl();
}

// "xdata:NAME=ITEM" picks as a click on the member would: the first entity through the filter
// whose set NAME (letter case ignored) starts with ITEM; "A/B" compares the first values in order.
TEST_F(CommandFuncTest, PickByExtendedDataFindsTheFirstTaggedEntityThroughTheFilter) {
  GraphicFunc::ClearCurrentMdl();
  std::uint64_t plain = 0, raft0 = 0, raft1 = 0, named = 0;
  ASSERT_EQ(GraphicFunc::AddLine2d(0.0, 0.0, 1000.0, 0.0, &plain), 0);
  ASSERT_EQ(GraphicFunc::AddLine2d(0.0, 0.0, 0.0, 1000.0, &raft1), 0);
  ASSERT_EQ(GraphicFunc::AddLine2d(0.0, 0.0, 500.0, 500.0, &raft0), 0);
  ASSERT_EQ(GraphicFunc::AddLine2d(0.0, 0.0, 500.0, 900.0, &named), 0);
  // ASSERT_EQ needs a function returning void, and a failure leaves only this lambda; the test
  // itself carries on.
  const auto tag = [](std::uint64_t id, const huxXData& first) {
    huxXDataArray items;
    items.Add(first);
    items.Add(huxXData(600.0));
    ASSERT_EQ(GraphicFunc::SetXDatasetAt(id, L"qz_Raft", items), 0);
  };
  // The first values are two integers and a string, and the second is the real 600.0, so the cases
  // compare answer text with all three types. The entity "plain" carries no set at all.
  tag(raft1, huxXData(1));
  tag(raft0, huxXData(0));
  tag(named, huxXData(L"R-3"));
  struct Case {
    const wchar_t* answer;
    bool filtered;
    int rc;
    std::uint64_t id;
  };
  // Lets through entities whose first value is not 0. As raft0 alone has 0 there, the filtered
  // case must miss although the tag exists.
  const huxCondition notRaft0 = hucCompareXData(L"qz_Raft", 0, L"!=", huxXData(0));
  // Each part after "=" must match a value at its position: "1/600" finds raft1, "1/600/1" asks
  // for a third value that is not there, and the empty second part of "1/" does not match 600. An
  // empty set name matches nothing.
  for (const Case& c : {Case{L"xdata:qz_Raft=0", false, 0, raft0}, Case{L"xdata:qz_Raft=1", false, 0, raft1},
                        Case{L"xdata:qz_Raft=R-3", false, 0, named}, Case{L"xdata:qz_Raft=7", false, CMD_INPUT_MISS, 0},
                        Case{L"xdata:qz_Dais=0", false, CMD_INPUT_MISS, 0},
                        Case{L"xdata:qz_Raft=0", true, CMD_INPUT_MISS, 0}, Case{L"xdata:=0", false, CMD_INPUT_MISS, 0},
                        Case{L"xdata:qz_Raft=1/600", false, 0, raft1}, Case{L"xdata:qz_Raft=1/601", false, CMD_INPUT_MISS, 0},
                        Case{L"xdata:qz_Raft=1/600/1", false, CMD_INPUT_MISS, 0}, Case{L"xdata:qz_Raft=1/", false, CMD_INPUT_MISS, 0},
                        Case{L"xdata:QZ_RAFT=R-3/600", false, 0, named}}) {
    headless::PushAnswer(headless::Kind::Pick, c.answer);
    std::uint64_t id = 0;
    EXPECT_EQ(CommandFunc::GetEntityS(c.filtered ? notRaft0 : huxCondition(), id, L""), c.rc) << c.answer;
    if (c.rc == 0) {
      EXPECT_EQ(id, c.id) << c.answer;
    }
  }
  GraphicFunc::ClearCurrentMdl();
}

namespace {
// Notes the order of the callbacks and, for each move, how many entities were picked at that
// moment.
struct Recorder : huxDynamicDraw {
  std::vector<std::wstring> calls;
  int OnDragBegin(huxInputPoint&, huxDynamicDrawContext&) override { calls.push_back(L"begin"); return 0; }
  int OnDragMove(huxInputPoint& p, huxDynamicDrawContext&) override {
    calls.push_back(L"move " + std::to_wstring(p.EntitiesPicked().size()));
    return 0;
  }
  int OnDragEnd(huxInputPoint&, huxDynamicDrawContext&) override { calls.push_back(L"end"); return 0; }
};
}  // namespace

TEST_F(CommandFuncTest, DragPickCallsTheFeedbackAndEndsWhenUnanswered) {
  GraphicFunc::ClearCurrentMdl();
  std::uint64_t a = 0;
  ASSERT_EQ(GraphicFunc::AddCircle2d(0.0, 0.0, 500.0, &a), 0);
  headless::PushAnswer(headless::Kind::Pick, std::to_wstring(a));
  // "none" is an answer, namely a pick of nothing: DragMove succeeds and still runs the full
  // begin, move, end sequence.
  headless::PushAnswer(headless::Kind::Pick, L"none");
  Recorder r;
  huxObjectIDVector picked;
  EXPECT_EQ(CommandFunc::DragMove(&r, L"", nullptr, picked), 0);
  EXPECT_EQ(picked, huxObjectIDVector{a});
  picked.clear();
  EXPECT_EQ(CommandFunc::DragMove(&r, L"", nullptr, picked), 0);  // an empty pick
  EXPECT_TRUE(picked.empty());
  EXPECT_EQ(CommandFunc::DragMove(&r, L"", nullptr, picked), CMD_INPUT_CANCEL);
  // Two rounds for three calls: the unanswered third one returns the cancel code without calling
  // the feedback at all.
  EXPECT_EQ(r.calls, (std::vector<std::wstring>{L"begin", L"move 1", L"end", L"begin", L"move 0", L"end"}));
  GraphicFunc::ClearCurrentMdl();
}

TEST_F(CommandFuncTest, ScriptElementsSplitAtBlanksAndCommas) {
  struct Case { const wchar_t* text; int rc; const wchar_t* element; const wchar_t* rest; };
  // The return value is the length of the element, or -1 if there is none. Quotes count, so the
  // quoted path gives 14, and the blank inside it does not split. A comma with blanks around it is
  // a single separator, so the rest of the second case starts at "3".
  for (const Case& c : {Case{L"1.5", 3, L"1.5", L""}, Case{L"  2 , 3 4", 1, L"2", L"3 4"},
                        Case{L"\"Z:\\a b\\c.qel\" x", 14, L"\"Z:\\a b\\c.qel\"", L"x"}, Case{L"   ", -1, L"", L""}}) {
    CString e, r;
    EXPECT_EQ(GetElement(c.text, e, r), c.rc) << c.text;
    EXPECT_STREQ(e.GetString(), c.element);
    EXPECT_STREQ(r.GetString(), c.rest);
  }
  CString q = L" \"Z:\\a b\" ";
  // Strips the outer blanks and the quotes but keeps the blank inside the path.
  AmendString(q);
  EXPECT_STREQ(q.GetString(), L"Z:\\a b");
}

TEST_F(CommandFuncTest, ViewSwitchesAndProgressAreRecorded) {
  CommandFunc::SetShowLineWidth(1);
  CommandFunc::SetShowScaleofLineWidth(4);
  CommandFunc::EnablePropertyBar(0);
  EXPECT_EQ(CommandFunc::IsShowLineWidth(), 1);
  EXPECT_EQ(CommandFunc::GetShowScaleofLineWidth(), 4);
  EXPECT_EQ(CommandFunc::IsPropertyBarEnabled(), 0);
  CommandFunc::InitProgressBar(L"生成文本", 0, 100);
  CommandFunc::SetProgressBarPos(75);
  CommandFunc::OffsetProgressBar(1);
  EXPECT_EQ(CommandFunc::GetProgressBarPos(), 76);
  EXPECT_TRUE(CommandFunc::IsProgressBarShown());
  CommandFunc::RestoreProgressBar();
  EXPECT_FALSE(CommandFunc::IsProgressBarShown());
}

// A command's life ends when the next top-level command starts: its cleaners run then, with that
// command (by its registered name) in the air; the session's end runs the last ones with "".
TEST_F(CommandFuncTest, CleanersRunWhenTheNextCommandStarts) {
  CommandFunc::AddCommand(L"Grp", L"Line", &Line, 0);
  CommandFunc::AddCommand(L"Grp", L"First", &First, 0);
  CommandFunc::AddCommand(L"Grp", L"Throws", &Throws, 0);
  EXPECT_EQ(kovcmd::ExecuteTopLevel(L"Grp_Line"), kovcmd::RunStatus::Ok);
  EXPECT_EQ(g_trace, std::vector<std::wstring>{L"line"});
  // The name stays in the air after the command has returned; it changes only when the next one
  // starts or the session ends.
  EXPECT_EQ(std::wstring(QGetCommandInAir()), L"Grp_Line");
  // Running the same command again also ends the earlier life, and the cleaner sees the registered
  // name Grp_Line although "line" was typed. Each registration runs once, so the second run has to
  // register its cleaner anew.
  EXPECT_EQ(kovcmd::ExecuteTopLevel(L"line"), kovcmd::RunStatus::Ok);
  EXPECT_EQ(kovcmd::ExecuteTopLevel(L"first"), kovcmd::RunStatus::Ok);
  EXPECT_EQ(g_trace, (std::vector<std::wstring>{L"line", L"clean(Grp_Line)", L"line", L"clean(Grp_First)", L"first"}));
  // A failed command does not lose the cleaners of the one before it; the end runs the rest.
  g_trace.clear();
  EXPECT_EQ(kovcmd::ExecuteTopLevel(L"Grp_Line"), kovcmd::RunStatus::Ok);
  EXPECT_EQ(kovcmd::ExecuteTopLevel(L"Grp_Throws"), kovcmd::RunStatus::Failed);
  EXPECT_EQ(kovcmd::ExecuteTopLevel(L"Grp_Line"), kovcmd::RunStatus::Ok);
  // Grp_Throws registered no cleaner, so the last Grp_Line started without one running. Its own
  // cleaner is still pending and runs here with an empty name.
  EXPECT_EQ(vezahost::RunCommandLifeCleaners(), 1);
  EXPECT_EQ(g_trace, (std::vector<std::wstring>{L"line", L"clean(Grp_Throws)", L"line", L"clean()"}));
  EXPECT_EQ(std::wstring(QGetCommandInAir()), L"");
}
