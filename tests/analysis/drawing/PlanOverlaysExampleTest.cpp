// Plan overlays on the raft example: a 12 m × 12 m raft on grid lines every 6 m (four 6 m × 6 m slab
// panels) with two 6 m walls end to end on one grid line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "ExampleDirs.h"
#include "RaftExampleRun.h"
#include "drawing/CBaseLayer.h"
#include "drawing/CZiziRedave.h"
#include "shell/PlanOverlays.h"
#include "examples/ExampleProjects.h"
#include "examples/ModelDbBuilder.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "io/CBaseReader.h"
#include "session/ProjectFiles.h"
#include "model/CBaseMap.h"
#include "fea/CFsbModel.h"
#include "model/CBaseModel.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivRoom.h"
#include "drawing/CBasePrinter.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"

namespace fs = std::filesystem;

namespace {

class PlanOverlaysExample : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per test: ctest runs the tests of this fixture side by side.
    const fs::path project = fs::path(BuildDir()) / "test-output" / "plan-overlays" /
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() / "raft";
    // A fatal assertion inside a helper only leaves that helper, so the wrapper is needed to stop
    // the setup before later steps use a project that was not written or read.
    ASSERT_NO_FATAL_FAILURE(WriteRaftExample(project));
    ASSERT_NO_FATAL_FAILURE(ReadExampleProject(project));
    g_pMainModel->m_pBaseMap->BuildAll(*g_pMainModel, g_pFsbModel);
    BuildZivRooms(*g_pMainModel);
    drawing::Current().Reset();
    g_pDrawer = &drawer;
    drawer.layer->FindLayerIds();
  }
  // The example is read into global session state, so the model, the project path and the program
  // folder are all reset; the drawer pointer goes first because the drawer belongs to the fixture.
  void TearDown() override {
    g_pDrawer = nullptr;
    DeleteMainModel();
    g_pCurModel = nullptr;
    SetProjectPath(CString());
    SetProgramFolder(std::wstring());
  }
  // Valid only for entities with two points, which is why the callers filter for lines first.
  static double Length(const drawing::Entity& e) { return std::hypot(e.pts[1].x - e.pts[0].x, e.pts[1].y - e.pts[0].y); }
  CZiziRedave drawer;
};

TEST_F(PlanOverlaysExample, RoomsShowWhateverTheRoomSwitchesAndLeaveTheDrawStateAlone) {
  drawer.printer->SetOption_BaseFea();  // room switches off
  // A full copy of the print options is compared afterwards, so a command that switches rooms on
  // for its own drawing has to restore every option the comparison covers.
  const CBasePrinter before = *drawer.printer;
  Cmd_DrawZivRoom();
  EXPECT_TRUE(*drawer.printer == before);
  EXPECT_EQ(drawer.printer->bRoom, 0);
  int outlines = 0, numbers = 0;
  for (const drawing::Entity& e : drawing::Current().entities) {
    if (e.kind == huxEntityKind::PolyCurve2d && e.verts.size() == 4) {
      ++outlines;
      double area = 0.0;  // shoelace
      for (size_t i = 0; i < 4; ++i)
        area += e.verts[i].x * e.verts[(i + 1) % 4].y - e.verts[(i + 1) % 4].x * e.verts[i].y;
      // Coordinates are in millimetres, so a 6 m square panel has 6000 × 6000 = 36e6. The absolute
      // value accepts outlines running in either direction.
      EXPECT_NEAR(std::fabs(area) / 2.0, 36e6, 1.0);
    }
    if (e.kind == huxEntityKind::Text) ++numbers;
  }
  EXPECT_EQ(outlines, 4);
  EXPECT_EQ(numbers, 4);
}

TEST_F(PlanOverlaysExample, RigidLinksRunAlongBothWallsAndNowhereElse) {
  Cmd_DrawRigidLink();
  const CBaseModel& m = *g_pMainModel;
  ASSERT_EQ(m.m_aShearWall.GetSize(), 2);
  double total = 0.0;
  int lines = 0;
  for (const drawing::Entity& e : drawing::Current().entities) {
    if (e.kind != huxEntityKind::Line) continue;
    ++lines;
    total += Length(e);
    bool onWall = false;
    for (const CShearWall* w : m.m_aShearWall) {
      const geLine2d& g = m.m_aZivLine[w->ngrid]->GetLine2d();
      const double ux = g.Point2().x - g.Point1().x, uy = g.Point2().y - g.Point1().y, len = std::hypot(ux, uy);
      // The cross product divided by the grid line's length is the distance of a point from that
      // line, and both ends must lie within 1 mm of the same wall's line. The line is treated as
      // endless, so this alone would accept a link beyond the wall; the total length checked below
      // limits that.
      bool both = true;
      for (const auto& p : e.pts)
        both = both && std::fabs(((p.x - g.Point1().x) * uy - (p.y - g.Point1().y) * ux) / len) < 1.0;
      onWall = onWall || both;
    }
    EXPECT_TRUE(onWall);
  }
  EXPECT_GT(lines, 2);
  // Two walls of 6000 mm give 12000 in total, so the links must cover the walls without gaps or
  // overlaps adding up to a different length.
  EXPECT_NEAR(total, 2 * 6000.0, 1.0);
}

TEST_F(PlanOverlaysExample, BoundaryGridIsTheRaftPerimeter) {
  Cmd_DrawRaftBoundGrid();
  double total = 0.0;
  int lines = 0;
  for (const drawing::Entity& e : drawing::Current().entities)
    if (e.kind == huxEntityKind::Line) ++lines, total += Length(e);
  // Each 12 m side is cut by the middle grid line into two 6 m pieces, giving 4 × 2 = 8 lines.
  // Drawing the inner grid lines too would raise both the count and the total of 48000.
  EXPECT_EQ(lines, 8);
  EXPECT_NEAR(total, 4 * 12000.0, 1.0);
}

TEST_F(PlanOverlaysExample, NothingWithoutADrawer) {
  // The fixture has set a drawer, so it is taken away here; each command must check the pointer
  // before it draws.
  g_pDrawer = nullptr;
  Cmd_DrawZivRoom();
  Cmd_DrawRigidLink();
  Cmd_DrawRaftBoundGrid();
  EXPECT_TRUE(drawing::Current().entities.empty());
}

}  // namespace
