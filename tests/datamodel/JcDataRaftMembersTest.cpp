// The raft world of the shared model drawn into one picture: a 14 m × 14 m raft with a thickened
// area, four rooms, six columns and two walls on the 3 × 3 node grid of 6 m, under the raft audit
// preset with the column and wall numbers on; written to <build>/test-output/datamodel/.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <set>

#include "ExampleDirs.h"
#include "display/JCBaseLayer.h"
#include "display/JCBasePrinter.h"
#include "display/JCZiziRedave.h"
#include "fea/JCFeaPlate.h"
#include "geometry/JCZivLine.h"
#include "geometry/JCZivNode.h"
#include "geometry/JCZivRoom.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/DrawingExport.h"
#include "kovdata/kovDispatchBar.h"
#include "members/JCColumn.h"
#include "members/JCColumnDef.h"
#include "members/JCColumnPierDef.h"
#include "members/JCRaft.h"
#include "members/JCShearWall.h"
#include "members/JCShearWallDef.h"
#include "model/JCBaseModel.h"
#include "model/JCChessBoard.h"
#include "results/JCRaftResult.h"
#include "winapi/PathMap.h"

namespace {

namespace fs = std::filesystem;

// Builds the shared model in its constructor, in dependency order: nodes, grid lines, rafts,
// rooms, columns, walls. Elements name each other by array position, so a section may only use
// arrays filled before it. Each instance owns its own model m, which lets the test make a second
// one and extend it.
struct RaftMembers {
  RaftMembers() {
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        auto* n = new JCZivNode;
        // Numbers run along x first, so node 4 is the centre at (6000, 6000) and nodes 6 to 8 form
        // the top row.
        n->SetIndex(i + 3 * j);
        n->SetPos(6000.0 * i, 6000.0 * j, 0);
        m.m_ZivNodeArray.Add(n);
      }
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 2; ++i) Line(i + 3 * j, i + 1 + 3 * j);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 2; ++j) Line(i + 3 * j, i + 3 * (j + 1));

    raft = Raft(1, -1, 600, -1000, -1000, 13000, 13000);
    // The area names raft id 1 as its parent, not array position 0. Its 300 on top of the raft's
    // 600 is the h=900 expected among the drawn texts.
    Raft(2, 1, 300, 4500, 4500, 7500, 7500)->m_nCeng = 1;

    // Corners go round each room counter-clockwise: 0, 1, 4, 3 is (0, 0), (6000, 0), (6000, 6000),
    // (0, 6000).
    const int quads[4][4] = {{0, 1, 4, 3}, {1, 2, 5, 4}, {3, 4, 7, 6}, {4, 5, 8, 7}};
    for (const auto& q : quads) {
      auto* r = new JCZivRoom;
      r->SetJCModel(&m);
      r->m_nIndex = static_cast<int>(m.m_ZivRoomArray.GetSize());
      for (int n : q) r->m_aNodes.Add(n);
      r->CalcuPos();
      // The centre comes from m_Poly, so it is taken after CalcuPos has worked on the four nodes.
      r->m_ptCenter = r->m_Poly.BaryCenter();
      m.m_ZivRoomArray.Add(r);
    }

    auto* def = new JCColumnDef;
    def->SetGeColSectEx(1, 600, 600, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    def->SetRectB(600);
    def->SetRectH(600);
    m.m_ColumnDefArray.Add(def);
    // Columns stand on the two lower rows, nodes 0 to 5; the top row is left to the walls.
    for (int n = 0; n < 6; ++n) {
      auto* c = new JCColumn;
      c->SetJCModel(&m);
      c->SetIndex(n);
      c->SetZivNode(n);
      c->SetDefID(0);
      m.m_ColumnArray.Add(c);
      c->CalcuColumnCenterPos();
    }

    auto* wdef = new JCShearWallDef;
    wdef->SetW(300);
    m.m_ShearWallDefArray.Add(wdef);
    for (int line : {4, 5}) {  // the top row of the grid
      auto* w = new JCShearWall;
      w->SetJCModel(&m);
      w->SetIndex(static_cast<int>(m.m_ShearWallArray.GetSize()));
      w->SetZivLine(line);
      w->SetBgZivNode(m.m_ZivLineArray.GetAt(line)->GetBgZivNode());
      w->SetEdZivNode(m.m_ZivLineArray.GetAt(line)->GetEdZivNode());
      w->SetDefID(0);
      m.m_ShearWallArray.Add(w);
      w->CalcuWallPos();
    }
  }
  // Adds a grid line between two node numbers. Both nodes must already be in the model, and the
  // index is the array size before the add, so it equals the line's position.
  void Line(int a, int b) {
    auto* l = new JCZivLine;
    l->SetJCModel(&m);
    l->SetIndex(static_cast<int>(m.m_ZivLineArray.GetSize()));
    l->SetBgZivNode(a);
    l->SetEdZivNode(b);
    l->CalcuZivLinePos();
    m.m_ZivLineArray.Add(l);
  }
  // Adds a rectangular raft from two opposite corners in mm and returns it for further settings.
  // Position, own id and parent id are three separate numbers; a parent of -1 marks the main raft.
  JCRaft* Raft(int id, int parent, double thick, double x0, double y0, double x1, double y1) {
    auto* r = new JCRaft;
    r->SetJCModel(&m);
    r->SetIndex(static_cast<int>(m.m_RaftArray.GetSize()));
    r->m_nRaftID = id;
    r->m_nParentID = parent;
    r->m_dThick = thick;
    double pts[][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    r->SetPosArray(pts, 4);
    r->CalcuZivPara();
    m.m_RaftArray.Add(r);
    return r;
  }
  void Draw(JCZiziRedave& dc) {
    for (INT_PTR i = 0; i < m.m_RaftArray.GetSize(); ++i) m.m_RaftArray.GetAt(i)->Draw(&dc);
    for (INT_PTR i = 0; i < m.m_ZivRoomArray.GetSize(); ++i) m.m_ZivRoomArray.GetAt(i)->Draw(&dc);
    for (INT_PTR i = 0; i < m.m_ColumnArray.GetSize(); ++i) m.m_ColumnArray.GetAt(i)->Draw(&dc);
    for (INT_PTR i = 0; i < m.m_ShearWallArray.GetSize(); ++i) m.m_ShearWallArray.GetAt(i)->Draw(&dc);
  }
  JCBaseModel m;
  JCRaft* raft = nullptr;
};

}  // namespace

TEST(JcDataRaftMembers, DrawnUnderTheRaftAuditPreset) {
  // The drawing is shared by the whole process, so entities left by another test would upset the
  // exact counts below.
  drawing::Current().Reset();
  RaftMembers f;
  JCZiziRedave dc;
  dc.SetJCModel(&f.m);
  dc.m_pLayer->Initialize();
  dc.m_pPrinter->SetOption_JcAuditRaft();
  ASSERT_EQ(dc.m_pPrinter->m_nDisplayMode, 984);
  dc.m_pPrinter->m_bColumnID = 1;  // no preset sets the number switches
  dc.m_pPrinter->m_bWallID = 1;
  dc.m_pPrinter->m_nModelScope = 2;  // every room, with or without its slab
  f.Draw(dc);

  // A multiset keeps repeats, so a label drawn twice fails the count of one.
  std::multiset<std::wstring> texts;
  for (const drawing::Entity& e : drawing::Current().entities)
    if (!e.text.empty()) texts.insert(e.text);
  for (const wchar_t* t : {L"FB-1", L"  h=900", L"W-1", L"W-2", L"Z-1", L"Z-6", L"1", L"4"})
    EXPECT_EQ(texts.count(t), 1u) << std::string(t, t + std::wcslen(t)).c_str();
  // Labels count from 1 while indices count from 0: six columns end at Z-6.
  EXPECT_EQ(texts.count(L"Z-7"), 0u);

  const fs::path dir = fs::path(BuildDir()) / "test-output" / "datamodel";
  fs::create_directories(dir);
  const fs::path svg = dir / "raft-members.svg";
  // Removing the old picture ensures that the text searched below comes from this run's export.
  fs::remove(svg);
  ASSERT_TRUE(ExportCurrentDrawingSvg(ToWindowsPath(svg.string())));
  std::ifstream in(svg);
  const std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (const char* t : {"FB-1", "h=900", "W-1", "W-2", "Z-1"}) EXPECT_NE(body.find(t), std::string::npos) << t;

  // Hand figures of the members' own Parts.
  const double raftArea = f.raft->m_dArea * 1e-6;  // 14 m × 14 m
  EXPECT_NEAR(raftArea, 196.0, 1e-9);

  RaftMembers g;  // a 400 × 600 column at (1000, 2000), ex 100, turned 90°
  auto* node = new JCZivNode;
  node->SetPos(1000, 2000, 0);
  g.m.m_ZivNodeArray.Add(node);
  auto* def = new JCColumnDef;
  def->SetGeColSectEx(1, 400, 600, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  g.m.m_ColumnDefArray.Add(def);
  JCColumn col;
  col.SetJCModel(&g.m);
  // The added node and definition are last in their arrays, so size minus one gives positions 9
  // and 1.
  col.SetZivNode(static_cast<int>(g.m.m_ZivNodeArray.GetSize()) - 1);
  col.SetDefID(static_cast<int>(g.m.m_ColumnDefArray.GetSize()) - 1);
  col.Set_ex(100);
  col.SetAngle(std::numbers::pi / 2);
  col.CalcuColumnCenterPos();
  // The quarter turn takes the eccentricity (100, 0) to (0, 100), so the centre is (1000, 2100).
  // The sides swap: half widths 300 in x and 200 in y give xmin 1000 - 300 = 700 and ymax 2100 +
  // 200 = 2300.
  const geRect2d box = col.GetPoly().RectBound();
  EXPECT_NEAR(box.left, 700, 1e-6);
  EXPECT_NEAR(box.top, 2300, 1e-6);

  JCColumnPierDef pier;  // lower pier 800 × 800, h 400, 45°: 800 + 2 × 400 / tan 45°
  pier.m_nB = pier.m_nH = 800;
  pier.m_nHeight = 400;
  pier.m_nValue4 = 45;
  pier.m_nLower = 1;
  EXPECT_EQ(pier.GetB(), 1600);

  kovDispatchBar c12;
  c12.CreateFromString(L"C12@200", 0, nullptr);
  EXPECT_NEAR(c12.Area(1000), 565.487, 0.001);  // 5 × π × 12² / 4

  JCRaftResult result;  // x top C10@200 × 2 plus an additional C8@200
  PlanSlabRegion region;
  region.nType = 1;
  region.rooms = {0};
  region.bars[kSlabXTop].CreateFromString(L"C10@200", 0, nullptr);
  region.counts[kSlabXTop] = 2;
  region.addBars[kSlabXTop].CreateFromString(L"C8@200", 0, nullptr);
  result.m_regions.push_back(region);
  double xTop = 0, xBottom = 0, yTop = 0, yBottom = 0;
  result.getRoomAs(0, xTop, xBottom, yTop, yBottom);
  // Five bars per metre: C10 gives 5 × π × 10² / 4 = 392.699 and C8 gives 251.327, together
  // 1036.725 mm².
  EXPECT_NEAR(xTop, 2 * 392.699 + 251.327, 0.01);

  JCBaseModel mesh;  // 4 × 4 plates of 1 m; the square (1000, 1000)-(3000, 3000) holds four centroids
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) {
      auto* p = new JCFeaPlate;
      double pts[][2] = {{1000.0 * i, 1000.0 * j}, {1000.0 * (i + 1), 1000.0 * j},
                         {1000.0 * (i + 1), 1000.0 * (j + 1)}, {1000.0 * i, 1000.0 * (j + 1)}};
      p->SetPosArray(pts, 4);
      p->CalcuGemoPara();
      mesh.m_FeaPlateArray.Add(p);
    }
  JCFeaPlateArray found;
  // Centroids lie at 500, 1500, 2500 and 3500 in each direction; only 1500 and 2500 fall inside,
  // hence 2 × 2 plates.
  mesh.m_pChessBoard->QueryPlatesInPolygon(
      gePolygon2d(std::vector<gePoint2d>{{1000, 1000}, {3000, 1000}, {3000, 3000}, {1000, 3000}}), 0, found);
  EXPECT_EQ(found.GetSize(), 4);

  std::printf("raft.area_m2 = %.0f\n", raftArea);
  std::printf("column.rot90_xmin = %.0f\n", box.left);
  std::printf("column.rot90_ymax = %.0f\n", box.top);
  std::printf("pier.b = %d\n", pier.GetB());
  std::printf("bar.c12_200 = %.1f\n", c12.Area(1000));
  std::printf("room.xtop_mm2 = %.1f\n", xTop);
  std::printf("index.plates_in_square = %d\n", static_cast<int>(found.GetSize()));
  // The plates found are the ones mesh.m_FeaPlateArray holds, so the list is emptied before it
  // goes out of scope.
  found.RemoveAll();
}
