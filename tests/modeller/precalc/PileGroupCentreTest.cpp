// The load centre of a pile group: the lines of the marks' tip (capacity truncated, offsets to
// whole millimetres, what a missing load or missing piles leave out) and the marks drawn.
#include "../edit/EditFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "checks/JCRaftCenter.h"
#include "graphics/DrawingDatabase.h"
#include "members/JCPile.h"
#include "members/JCPileDef.h"
#include "model/JCBaseModel.h"
#include "walk/JCModelRoots.h"
#include "precalc/PileGroupCentre.h"
#include "readers/JCBaseReader.h"
#include "entities/MemberKinds.h"
#include "shell/clsConnect.h"
#include "winapi/Module.h"

namespace pile_group_centre_test {

namespace fs = std::filesystem;
using Lines = std::vector<std::wstring>;

// Adds nothing to EditFixture; the derived class gives these tests a suite name of their own.
class PileGroupCentre : public EditFixture {};

TEST_F(PileGroupCentre, TipLinesByWhatThePolygonHolds) {
  struct Case {
    const char* name;
    // Filled in the order load, load point, total capacity, pile centre. A load of 0 drops the
    // first line, a capacity of 0 the pile line, and the eccentricity line needs both. Coordinates
    // are rounded (2000.6 gives 2001), while capacity and distance are cut off (1500.9 gives
    // 1500).
    PileGroupCentreResult r;
    Lines lines;
  } cases[] = {
      {"no load, no pile", {}, {}},
      {"load only", {1200.456, {1000.4, 2000.6}, 0, {}}, {L"上部总荷载：1200.46kN,作用点：(1000,2001)\n"}},
      // Without a load the distance is measured from (0, 0): 3000-4000-5000.
      {"piles only", {0, {}, 1500.4, {3000, 4000}}, {L"桩群形心：(3000,4000) ,总抗力：1500 kN 与 总荷载位置 相距5000mm\n"}},
      // Capacity 1500.9 truncated; offset (250.2, −1.2): 250 and −1, the distance 250.2 truncated.
      {"load and piles",
       {1200.456, {1000.4, 2000.6}, 1500.9, {1250.6, 1999.4}},
       {L"上部总荷载：1200.46kN,作用点：(1000,2001)\n", L"桩群形心：(1251,1999) ,总抗力：1500 kN 与 总荷载位置 相距250mm\n",
        L"偏心：dx = 250 mm , dy = -1 mm "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PileGroupCentreLines(c.r), c.lines);
  }
}

TEST_F(PileGroupCentre, OnePileOfItsCapacityInsideATriangle) {
  JCBaseReader::SetWorkPath(CString());
  JCRaftCenter check;
  JCBaseModel& base = *check.GetModel()->GetBaseModel();
  auto* d = new JCPileDef;
  d->m_nMeans = 2;
  d->m_nB = 600;
  d->m_dF1 = 1500.4;
  base.m_PileDefArray.Add(d);
  auto* p = new JCPile;
  p->SetJCModel(&base);
  p->m_nDef = 0;
  p->SetLocalPos(2000, 1000);
  base.m_PileArray.Add(p);
  // Called once the local position is set and before CalcuPileCenter, which is expected to find
  // the pile at (2000,1000).
  p->CalcuPilePos(0);
  // A right triangle whose long side is x + y = 6000. The pile has 2000 + 1000 = 3000, so it lies
  // well inside.
  double xs[] = {0, 6000, 0}, ys[] = {0, 0, 6000};
  PileGroupCentreResult r;
  // Only the capacity and the pile centre are filled in. The load keeps its default, so a single
  // line is expected, and with one pile the centre is the pile's own position.
  check.CalcuPileCenter(xs, ys, 3, r.R, r.piles);
  const Lines lines = PileGroupCentreLines(r);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(L"总抗力：1500 kN"), std::wstring::npos) << r.R;
  EXPECT_NE(lines[0].find(L"(2000,1000)"), std::wstring::npos);
}

TEST_F(PileGroupCentre, MarksCarryOneTipAndRunsAddUp) {
  // The drawing is shared by the whole process; entities left by an earlier test would add to the
  // counts below.
  drawing::Current().Reset();
  const PileGroupCentreResult r{1200, {1000, 2000}, 1500, {1250, 2000}};
  const std::vector<gePoint2d> polygon{{0, 0}, {4000, 0}, {4000, 4000}};
  const std::uint64_t layer = 77;
  const std::wstring tip = DrawPileGroupCentreMarks(polygon, r, layer);
  EXPECT_EQ(tip, L"上部总荷载：1200.00kN,作用点：(1000,2000)\n桩群形心：(1250,2000) ,总抗力：1500 kN 与 总荷载位置 相距250mm\n"
                 L"偏心：dx = 250 mm , dy = 0 mm ");
  // No load this time, so the circle and the load's text are left out. The marks join those of the
  // first run instead of replacing them.
  DrawPileGroupCentreMarks(polygon, PileGroupCentreResult{0, {}, 1500, {1250, 2000}}, layer);
  int polylines = 0, circles = 0, lines = 0, texts = 0, tipped = 0;
  for (const drawing::Entity& e : drawing::Current().entities) {
    if (e.layer != layer) continue;
    polylines += e.kind == huxEntityKind::PolyCurve2d;
    circles += e.kind == huxEntityKind::Circle;
    lines += e.kind == huxEntityKind::Line;
    texts += e.kind == huxEntityKind::Text;
    auto set = e.xdata.find(kMarkTipSet);
    if (set == e.xdata.end()) continue;
    ++tipped;
    // The counters are running totals, which makes this condition pick marks of the first run from
    // its circle onward. The second run's polygon raises polylines to 2, and its marks, whose tip
    // has only the pile line, are no longer compared.
    if (circles == 1 && polylines == 1) EXPECT_EQ(set->second[0].String(), tip);
  }
  // First run: polygon, circle, two diagonals, two texts; second: polygon, two diagonals, one text.
  EXPECT_EQ(polylines, 2);
  EXPECT_EQ(circles, 1);
  EXPECT_EQ(lines, 4);
  EXPECT_EQ(texts, 3);
  EXPECT_EQ(tipped, 5);
  for (const drawing::Entity& e : drawing::Current().entities)
    if (e.kind == huxEntityKind::Circle) {
      // The circle is centred on the load point and reaches to the pile centre: from x = 1000 to
      // 1250 at the same y gives 250.
      EXPECT_DOUBLE_EQ(e.radius, 250);
      EXPECT_DOUBLE_EQ(e.pts[0].x, 1000);
    }
  drawing::Current().Reset();
}

// The "pileraft" example: piles of 2000 kN (F1) at every 4 m grid point; the polygon holds four.
TEST_F(PileGroupCentre, CommandMarksTheGroupOnTheDelayedLayerOnceARun) {
  SetProgramFolder(ToWindowsPath(VezaBinDir()));
  ReadExample("pileraft");
  for (int run = 0; run < 2; ++run) {
    // Answers are queued before the command runs and used up in order: four corners, then enter to
    // close the polygon. The square from -1000 to 5000 takes in the grid points at 0 and 4000 both
    // ways.
    for (const wchar_t* p : {L"-1000,-1000", L"5000,-1000", L"5000,5000", L"-1000,5000", L"enter"})
      headless::PushAnswer(headless::Kind::Prompt, p);
    Panel(L"3069=#0 IDOK");
    clsConnect().CheckPileGroupCentre();
  }
  // Two points only: no chooser, nothing drawn.
  for (const wchar_t* p : {L"-1000,-1000", L"5000,-1000", L"enter"}) headless::PushAnswer(headless::Kind::Prompt, p);
  clsConnect().CheckPileGroupCentre();
  SetProgramFolder(L"");
  // An empty queue shows that each command asked for exactly what was prepared, including the
  // two-point run, which had no panel answer waiting.
  EXPECT_EQ(headless::PendingAnswers(), 0u);
  const drawing::Layer* layer = FindLayerByKind(993);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->rec.GetName(), std::wstring(L"DRAVO_TMP_DELAY"));
  int polygons = 0, pileTexts = 0;
  for (const drawing::Entity& e : drawing::Current().entities) {
    if (e.layer != layer->id) continue;
    if (e.kind == huxEntityKind::PolyCurve2d) {
      ++polygons;
      EXPECT_EQ(e.verts.size(), 4u);
    }
    // A prefix match, leaving the distance to the load unchecked. Piles at 0 and 4000 both ways
    // have their centre at (2000,2000) and carry 4 · 2000 = 8000 kN.
    if (e.kind == huxEntityKind::Text && e.text.rfind(L"桩群形心：(2000,2000) ,总抗力：8000 kN", 0) == 0) {
      ++pileTexts;
      // The text starts 500 to the right of the pile centre's x of 2000.
      EXPECT_DOUBLE_EQ(e.pts[0].x, 2500);
    }
  }
  // One polygon for each of the two full runs; the run with two points adds none.
  EXPECT_EQ(polygons, 2);
  EXPECT_EQ(pileTexts, 2);
}

// Through the host: the pile-group marks stay over the next command and go with
// "dravo_clear_tempobj"; the raft marks go when the raft check's command ends.
TEST_F(PileGroupCentre, DelayedMarksStayUntilClearedAndRaftMarksGoWithTheirCommand) {
  const fs::path project = fs::path(dir.native()) / "pileraft", drawings = fs::path(dir.native()) / "dxf";
  CopyExample("pileraft", project);
  // The stream is a temporary, destroyed at the end of this statement, so the script is written
  // out and closed before the program is started on it. Each command's answers stand below it.
  std::ofstream(project / "run.vzs") << "label DRAVO_BUILDING\ndravo_read\n"
                                        "dravo_xiaohe_pile\nanswer -1000,-1000\nanswer 5000,-1000\nanswer 5000,5000\n"
                                        "answer -1000,5000\nanswer enter\ndialog 3069=#0 IDOK\n"
                                        "dravo_xiaohe_raft\ndialog 3069=#0 IDOK\ndravo_clear_tempobj\n";
  int status = -1;
  const std::string out = RunVeza("--project " + project.string() + " --script " + (project / "run.vzs").string() +
                                      " --dxf " + drawings.string(),
                                  status);
  ASSERT_EQ(status, 0) << out;
  // Counts occurrences in the raw bytes of one drawing. A file that can't be opened reads as empty
  // and gives 0.
  auto count = [&](const char* file, const std::string& text) {
    std::ifstream in(drawings / file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    int n = 0;
    for (std::size_t at = bytes.find(text); at != std::string::npos; at = bytes.find(text, at + 1)) ++n;
    return n;
  };
  // The pile line carries "8000 kN" (four piles of 2000 kN), the raft text its ratio line.
  EXPECT_EQ(count("02-dravo_xiaohe_pile.dxf", "8000 kN"), 1);
  // The drawings are numbered by command, dravo_read being the first. Finding the pile text again
  // in the third shows that it outlived the raft command.
  EXPECT_EQ(count("03-dravo_xiaohe_raft.dxf", "8000 kN"), 1);
  EXPECT_EQ(count("03-dravo_xiaohe_raft.dxf", "eq/(0.1W/A)"), 1);
  EXPECT_EQ(count("04-dravo_clear_tempobj.dxf", "8000 kN"), 0);
  EXPECT_EQ(count("04-dravo_clear_tempobj.dxf", "eq/(0.1W/A)"), 0);
}

}  // namespace pile_group_centre_test
