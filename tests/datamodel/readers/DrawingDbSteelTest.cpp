// Drawing-model database: the reinforcement and crack tables read into the detail model, and the
// detailing interface answering from them (beams, cantilevers, tie beams, caps by style, footings,
// footing beams, strips, slab records of grid lines, rooms and columns, crack pairs, materials,
// minimum raft steel), with rows that name no member, short and long blobs and a damaged table.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ReaderProject.h"
#include "builders/JCDataInterface.h"
#include "examples/ResultDbBuilder.h"
#include "members/JCDais.h"
#include "members/JCDiliang.h"
#include "members/JCLaliang.h"
#include "members/JCRoomSlab.h"
#include "results/JCDaisSect.h"
#include "results/JCDiliangSect.h"
#include "results/JCLaliangSect.h"
#include "sql/vSqlDB.h"
#include "walk/JCModelRoots.h"
#include "winapi/PathMap.h"

using fixtures::ResultDbBuilder;
using fixtures::SqlRow;
namespace fs = std::filesystem;

namespace {

std::vector<unsigned char> Floats(const std::vector<float>& v) {
  std::vector<unsigned char> out(v.size() * 4);
  if (!v.empty()) std::memcpy(out.data(), v.data(), out.size());
  return out;
}

std::vector<float> Series(float first, float step, int n = 9) {
  std::vector<float> v;
  for (int k = 0; k < n; ++k) v.push_back(first + step * k);
  return v;
}

const std::vector<unsigned char> kNone;

// Nodes 0 (0, 0), 1 (6000, 0), 2 (12000, 0), 3 (0, 6000); grid lines 0: 0-1, 1: 1-2, 2: 0-3.
// Foundation beams 0 (grid 0, 2000 beyond node 0) and 1 (grid 1, 2000 beyond node 2); chains 0 (free
// start, dL 0, dR 0.75), 1 (free end, dL 0.25, dR 1), 2 (no cantilever), 3 (cantilever flag on neither
// end); tie beams 0 (grid 2, with steel) and 1 (without a row); caps 0 (style 5), 1 (style 3), 2 and 3
// (style 2, a negative top value); footings 0 (one beam) and 1 (plain); strips 0 (kind 2) and 1 (kind 1);
// rafts 0 (main, RaftID 0, 350), 1 (thickened 200 on raft 0), 2 (opening on raft 0), 3 (pit on raft 0).
void AddRows(ResultDbBuilder& b) {
  const int para[][2] = {{2, 30}, {3, 3}, {4, 1}, {5, 50}, {6, 35}, {7, 4}, {8, 2}, {9, 60}, {10, 30}, {11, 4},
                         {12, 3}, {13, 45}, {14, 25}, {15, 3}, {16, 2}, {17, 35}, {18, 40}, {19, 3}, {20, 1},
                         {21, 50}, {22, 30}, {23, 20}, {24, 2}, {25, 1}, {26, 40}, {27, 200}};
  for (const auto& p : para) b.AddRow(L"tblCalPara", {p[0], p[1], std::wstring(L"p")});
  b.AddRow(L"tblCalPara", {30, std::wstring(L"1,2"), std::wstring(L"flr_number")});
  const double nodes[][2] = {{0, 0}, {6000, 0}, {12000, 0}, {0, 6000}};
  for (int n = 0; n < 4; ++n) b.AddRow(L"tblZivNode", {n, nodes[n][0], nodes[n][1], 0.0});
  const int lines[][2] = {{0, 1}, {1, 2}, {0, 3}};
  for (int l = 0; l < 3; ++l) b.AddRow(L"tblZivLine", {l, lines[l][0], lines[l][1], -1, 0});

  b.AddRow(L"tblDiliangDef", {0, 500, 1000, 500, 0, 0, 0});
  b.AddRow(L"tblDiliangApp", {0, 0, 1, 0, 0, 0, -2.0, 2000.0, 0.0});
  b.AddRow(L"tblDiliangApp", {1, 1, 2, 0, 0, 1, -2.0, 0.0, 2000.0});
  b.AddRow(L"tblDiliangMacro", {0, 0, 1, 0.0, 0.75, ResultDbBuilder::IntBlob({0}), 1});
  b.AddRow(L"tblDiliangMacro", {1, 1, 2, 0.25, 1.0, ResultDbBuilder::IntBlob({1}), 1});
  b.AddRow(L"tblDiliangMacro", {2, 0, 2, 0.0, 1.0, ResultDbBuilder::IntBlob({0, 1}), 0});
  b.AddRow(L"tblDiliangMacro", {3, 0, 1, 0.3, 0.6, ResultDbBuilder::IntBlob({0}), 1});
  // Beam 0: stored top 900 over computed 100 + k; section 0 with control -1 takes the larger, the
  // others the computed; bottom stored 999, computed 200 + k, section 1 with control 1 the larger.
  std::vector<float> mf(9, 0.0f), mz(9, 0.0f);
  mf[0] = -1.0f;
  mz[1] = 1.0f;
  b.AddRow(L"tblDiliangPJ", {0, Floats(std::vector<float>(9, 900.0f)), Floats(std::vector<float>(9, 999.0f)),
                             Floats(Series(10, 1, 12)), Floats(std::vector<float>(9, 3.0f)), Floats({4, 4, 4}),
                             Floats(std::vector<float>(9, 150.0f)), Floats(std::vector<float>(9, 0.002f)),
                             Floats(std::vector<float>(9, 0.0025f)), Floats(std::vector<float>(9, 0.001f)),
                             Floats(Series(100, 1)), Floats(Series(200, 1)), Floats(mf), Floats(mz)});
  b.AddRow(L"tblDiliangPJ", {1, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
                             Floats(Series(300, 1)), kNone, Floats(std::vector<float>(9, 0.0f)), kNone});
  b.AddRow(L"tblDiliangPJ", {5, Floats(std::vector<float>(9, 1.0f))});  // no beam 5: skipped

  b.AddRow(L"tblLaliangDef", {0, 300, 600});
  b.AddRow(L"tblLaliangApp", {0, 0, 3, 0, 25, -1.5, 2});
  b.AddRow(L"tblLaliangApp", {1, 1, 2, 0, 0, -1.5, 1});
  b.AddRow(L"tblLaliangPJ", {0, Floats(Series(400, 1)), Floats(std::vector<float>(9, 500.0f)),
                             Floats(std::vector<float>(9, 20.0f)), Floats(std::vector<float>(9, 0.0f)),
                             Floats(std::vector<float>(9, 0.0f))});

  b.AddRow(L"tblDaisDef", {0, 4, 10, 1, 4, 0, 0,
                           ResultDbBuilder::PointBlob({{-1000, -1000}, {1000, -1000}, {1000, 1000}, {-1000, 1000}}),
                           ResultDbBuilder::PointBlob({}), 0.0, 0.0, 1000, 0});
  for (int c = 0; c < 4; ++c) b.AddRow(L"tblDaisApp", {c, 0, c, 0.0, 0.0, 0.0, 0.0, -2.0, c == 0 ? -1 : 0, c == 0 ? 1 : 0});
  b.AddRow(L"tblDaisPJ_v2019", {0, 5, 1000.0, 800.0, 0.0, 0.0, 500.0, 600.0});
  b.AddRow(L"tblDaisPJ_v2019", {1, 3, 1000.0, 800.0, 40.0, 30.0, 0.0, 0.0});
  b.AddRow(L"tblDaisPJ_v2019", {2, 2, 1000.0, 120.0, -1.0, 0.0, 0.0, 0.0});
  b.AddRow(L"tblDaisPJ_v2019", {3, 2, 1000.0, 120.0, 80.0, -1.0, 0.0, 0.0});
  b.AddRow(L"tblDaisPJ", {0, 7777.0, 7777.0, 7777.0, 7777.0});  // the older table is not read
  b.AddRow(L"tblPileDef", {0, 600, 0, 2000.0, 2, 0, 25, 0, 0, 0, 0, 0.0, 0.0});
  b.AddRow(L"tblColumnPierDef", {0, 1200, 1000, 500, 30, 1});
  b.AddRow(L"tblHjd", {0, 0, 800.0, ResultDbBuilder::PointBlob({{3000, -500}, {3000, 6500}})});
  b.AddRow(L"tblJiaYe", {0, 0.0, 0.0, -1.6, 6000.0, 0.0, -1.6, 500.0, 300.0, 1, 150.0});

  auto blob = [](const std::vector<double>& v) {
    std::vector<unsigned char> out(v.size() * 8);
    std::memcpy(out.data(), v.data(), out.size());
    return out;
  };
  b.AddRow(L"tblDujiDef", {0, 8, 1, 0, 0, 0, blob({2000}), blob({3000}), blob({500}), 500, 0, 800, 0, 0, 0, 0});
  b.AddRow(L"tblDujiDef", {1, 0, 2, 0, 0, 0, blob({2000, 1200}), blob({2000, 1200}), blob({300, 300}), 0, 0, 0, 0,
                           0, 0, 0});
  b.AddRow(L"tblDujiApp", {0, 1, 0, 0.0, 0.0, 0.0, -1.5, ResultDbBuilder::IntBlob({1})});
  b.AddRow(L"tblDujiApp", {1, 2, 1, 0.0, 0.0, 0.0, -1.5, ResultDbBuilder::IntBlob({})});
  b.AddRow(L"tblDujiPJ", {0, 1100.0, 1200.0, 0.0, 0.0});
  b.AddRow(L"tblDujiLiangPJ", {0, Floats({600, 700, 650}), Floats({300, 350, 320}), Floats({40, 50, 60}), kNone,
                               kNone, kNone});
  b.AddRow(L"tblDujiLiangPJ", {1, Floats({1, 1, 1})});  // a plain footing has no footing beams

  SqlRow strip(27, 0);
  strip[0] = 0;
  strip[1] = 2;
  strip[2] = 1200;
  b.AddRow(L"tblTiaojiDef", strip);
  strip[0] = 1;
  strip[1] = 1;
  b.AddRow(L"tblTiaojiDef", strip);
  b.AddRow(L"tblTiaojiApp", {0, 0, 1, 0, 50.0, 0, -1.2, ResultDbBuilder::IntBlob({2})});
  b.AddRow(L"tblTiaojiApp", {1, 1, 2, 1, 0.0, 1, -1.2, ResultDbBuilder::IntBlob({0, 1})});
  b.AddRow(L"tblTiaojiPJ", {0, 900.0});
  b.AddRow(L"tblTiaojiPJ", {1, 800.0});

  const auto pts = ResultDbBuilder::PointBlob({{0, 0}, {6000, 0}, {6000, 6000}});
  b.AddRow(L"tblRaft", {0, 0, -1, 350.0, -1.6, pts, 0, 0.0, 0, 0, 0.0});
  b.AddRow(L"tblRaft", {1, 1, 0, 200.0, -1.8, pts, 1, 0.0, 0, 0, 0.0});
  b.AddRow(L"tblRaft", {2, 2, 0, 0.0, -1.6, pts, 1, 0.0, 0, 0, 0.0});
  b.AddRow(L"tblRaft", {3, 3, 0, 0.0, -2.6, pts, 3, 0.0, 0, 0, 0.0});

  // Slab records: grid line 0 carries beam 0 (its beam slab), grid line 2 its own slab; a room slab of
  // a room the file lacks; a column slab of a column the file lacks.
  b.AddRow(L"tblSlabPJ_Diliang", {0, 0, -1, 600.0, 1300.0, 210.0});
  b.AddRow(L"tblSlabPJ_Grid", {2, 0, 1, 550, 11.0, 12.0, 13.0, 14.0, 21.0, 22.0, 23.0, 24.0});
  b.AddRow(L"tblSlabPJ_Room", {7, 0, -1, 350.0, 31.0, 32.0, 33.0, 34.0, 41.0, 42.0, 43.0, 44.0, 35.0, 36.0, 37.0,
                               38.0});
  b.AddRow(L"tblSlabPJ_Column", {0, 0, -1, 350, 51.0, 52.0, 61.0, 62.0});

  b.AddRow(L"tblSlabCrackM_Diliang", {0, Floats({5, 6}), Floats({7, 8})});
  b.AddRow(L"tblSlabCrackM_Grid", {0, Floats({1, 2, 3, 4}), Floats({5, 6, 7, 8})});
  b.AddRow(L"tblSlabCrackM_Column", {0, Floats({1.5f, 2.5f}), Floats({3.5f, 4.5f})});
  b.AddRow(L"tblSlabCrackM_Room", {0, Floats({9, 8, 7, 6}), Floats({1, 2, 3, 4})});
  b.AddRow(L"tblDiliangCrackM", {0, Floats(Series(1, 1)), Floats(Series(11, 1))});
  b.AddRow(L"tblDiliangCrackM", {5, Floats(Series(1, 1)), Floats(Series(11, 1))});
  b.AddRow(L"tblDiliangCrackM", {-1, Floats(Series(1, 1)), Floats(Series(11, 1))});
  b.AddRow(L"tblLaliangCrackM", {0, Floats(Series(0.5f, 0.5f)), Floats(Series(20, 1))});
  b.AddRow(L"tblDaisCrackM", {0, Floats({1, 2, 3, 4, 99, 99}), Floats({5, 6, 7, 8})});
  b.AddRow(L"tblDujiCrackM", {0, Floats({1, 2}), Floats({3})});
  b.AddRow(L"tblTiaojiCrackM", {0, 12.5, 7.5});
}

class DetailingSteel : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of its own per test: the tests of this fixture run in parallel.
    m_project = std::make_unique<ReaderProject>(std::string("drawing-steel-") +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    ResultDbBuilder b(ResultDbBuilder::DrawingModel);
    AddRows(b);
    ASSERT_TRUE(b.Write(ToWindowsPath((m_project->Root() / "基础施工图" / "dravo.vdb").string())));
    ASSERT_EQ(OpenJcDataBase(), 1);
    GetJcBuilder(&m_b);
    ASSERT_NE(m_b, nullptr);
  }
  void TearDown() override {
    ReleaseJcBuilder();
    CloseJcDataBase();
  }
  JCBaseModel& Model() { return *GetDetailModel()->GetBaseModel(); }

  std::unique_ptr<ReaderProject> m_project;
  JCDataInterface* m_b = nullptr;
};

}  // namespace

// The section slots as the getters compare them: control value -1 reports the larger of stored and
// computed top steel, 0 the computed; a tie beam of nine floats fills nine sections, one without a row
// keeps zero; only "tblDaisPJ_v2019" is read when both cap tables exist.
TEST_F(DetailingSteel, SectionRecordsAnswerTheStoredValues) {
  JCBaseModel& m = Model();
  ASSERT_EQ(m.m_DiliangArray.GetSize(), 2);
  const JCDiliang& beam = *m.m_DiliangArray[0];
  EXPECT_FLOAT_EQ(beam.m_pSect[0]->GetAsu(), 900.0f);  // max(900, 100, 0)
  EXPECT_FLOAT_EQ(beam.m_pSect[4]->GetAsu(), 104.0f);  // computed
  EXPECT_FLOAT_EQ(beam.m_pSect[0]->GetAsd(), 200.0f);
  EXPECT_FLOAT_EQ(beam.m_pSect[1]->GetAsd(), 999.0f);  // control 1 > 0.1001: max(999, 201, 0)
  EXPECT_FLOAT_EQ(beam.m_pSect[2]->GetAst1(), 4.0f);
  EXPECT_FLOAT_EQ(beam.m_pSect[3]->GetAst1(), 0.0f);  // a blob of three floats
  const JCLaliang& tie = *m.m_LaliangArray[0];
  for (int k = 0; k < 9; ++k) EXPECT_FLOAT_EQ(tie.m_pSect[k]->GetAsu(), 400.0f + k) << k;
  for (int k = 0; k < 9; ++k) EXPECT_FLOAT_EQ(m.m_LaliangArray[1]->m_pSect[k]->GetAsu(), 0.0f) << k;
  EXPECT_FLOAT_EQ(m.m_DaisArray[0]->Sect().GetAsx(), 1000.0f);
  EXPECT_EQ(m.m_DaisArray[0]->m_nStyle, 5);
  // Slab records stay in their lists when what they name is missing; nothing points to them.
  ASSERT_EQ(m.m_RoomSlabArray.GetSize(), 1);
  EXPECT_EQ(m.m_RoomSlabArray[0]->m_nRoom, 7);
  EXPECT_EQ(m.m_ColumnSlabArray.GetSize(), 1);
}

// Definitions and placements as stored, by slot.
TEST_F(DetailingSteel, DefinitionsAndPlacements) {
  int x = 0, y = 0, h = 0, h1 = 0, kind = 0;
  ASSERT_EQ(m_b->GetColumnPierDef(0, x, y, h, h1, kind), 1);
  EXPECT_EQ(std::vector<int>({x, y, h, h1, kind}), std::vector<int>({1200, 1000, 500, 30, 1}));
  EXPECT_EQ(m_b->GetColumnPierDef(1, x, y, h, h1, kind), 0);
  double b = 0, hh = 0, bb = 0, f1 = 0, f2 = 0, ec = 0;
  ASSERT_EQ(m_b->GetFBeamDef(0, b, hh, bb, f1, f2, ec), 1);
  EXPECT_EQ(std::vector<double>({b, hh, bb}), std::vector<double>({500, 1000, 500}));
  int nbg = 0, ned = 0, ngrid = 0, iec = 0;
  double bot = 0;
  ASSERT_EQ(m_b->GetFBeam(1, nbg, ned, ngrid, iec, kind, bot), 1);
  EXPECT_EQ(std::vector<int>({nbg, ned, ngrid}), std::vector<int>({1, 2, 1}));
  EXPECT_DOUBLE_EQ(bot, -2.0);
  int n = 0, raft = -1;
  double px[4] = {}, py[4] = {}, ww = 0;
  ASSERT_EQ(m_b->GetPostCastStripCount(), 1);
  ASSERT_EQ(m_b->GetPostCastStrip(0, n, px, py, ww, raft), 1);
  EXPECT_EQ(n, 2);
  EXPECT_DOUBLE_EQ(py[1], 6500.0);
  EXPECT_DOUBLE_EQ(ww, 800.0);
  EXPECT_EQ(raft, 0);
  double x1, y1, z1, x2, y2, z2, eb, eh, offset;
  int dir = 0;
  ASSERT_EQ(m_b->GetRaftExtension(0, x1, y1, z1, x2, y2, z2, eb, eh, dir, offset), 1);
  EXPECT_DOUBLE_EQ(x2, 6000.0);
  EXPECT_DOUBLE_EQ(z2, -1.6);
  EXPECT_DOUBLE_EQ(eb, 500.0);
  EXPECT_EQ(dir, 1);
  EXPECT_DOUBLE_EQ(offset, 150.0);
  double sb, sh, bw1, bw2, space, endL, endR;
  ASSERT_EQ(m_b->GetStripDef(0, kind, sb, sh, bw1, bw2, space, endL, endR), 1);
  EXPECT_EQ(kind, 2);
  EXPECT_DOUBLE_EQ(sb, 1200.0);
  int means, npile, nstep, ecx, ecy;
  double s1, s2, d1, d2;
  ASSERT_EQ(m_b->GetPileCapDef(0, means, npile, nstep, s1, s2, d1, d2, ecx, ecy), 1);
  EXPECT_EQ(std::vector<int>({means, npile, nstep}), std::vector<int>({10, 4, 1}));
}

TEST_F(DetailingSteel, FoundationAndTieBeamSections) {
  float top[9], bottom[9], stirrups[9], torsion[9], t1[9], minTop[9], minBottom[9];
  ASSERT_EQ(m_b->GetFBeamSections(0, top, bottom, stirrups, torsion, t1, minTop, minBottom), 1);
  // Stirrups per 100 mm of the 200 mm spacing: × 0.5.
  for (int k = 0; k < 9; ++k) {
    EXPECT_FLOAT_EQ(top[k], k == 0 ? 900.0f : 100.0f + k) << k;
    EXPECT_FLOAT_EQ(stirrups[k], (10.0f + k) * 0.5f) << k;
    EXPECT_FLOAT_EQ(torsion[k], 3.0f) << k;
    EXPECT_FLOAT_EQ(t1[k], k < 3 ? 2.0f : 0.0f) << k;
    EXPECT_FLOAT_EQ(minTop[k], 0.002f) << k;
    EXPECT_FLOAT_EQ(minBottom[k], 0.0025f) << k;
  }
  float side[9], minSide[9];
  ASSERT_EQ(m_b->GetFBeamSideBars(0, side, minSide), 1);
  EXPECT_FLOAT_EQ(side[8], 150.0f);
  EXPECT_FLOAT_EQ(minSide[8], 0.001f);
  // A beam without flanges: the web takes the whole bottom steel, the flanges none.
  float web[9], flange[9];
  ASSERT_EQ(m_b->GetFBeamFlangeSections(0, top, web, flange, stirrups, torsion, t1, minTop, minBottom), 1);
  EXPECT_FLOAT_EQ(web[0], 200.0f);
  EXPECT_FLOAT_EQ(flange[0], 0.0f);
  ASSERT_EQ(m_b->GetTieBeamSections(0, top, bottom, stirrups, torsion, t1), 1);
  EXPECT_FLOAT_EQ(top[8], 408.0f);
  EXPECT_FLOAT_EQ(bottom[0], 500.0f);
  EXPECT_FLOAT_EQ(stirrups[0], 10.0f);  // 20 × 100 / 200
  EXPECT_EQ(m_b->GetFBeamSections(2, top, bottom, stirrups, torsion, t1, minTop, minBottom), 0);
  int b = 0, h = 0;
  ASSERT_EQ(m_b->GetTieBeamDef(0, b, h), 1);
  EXPECT_EQ(b * 10000 + h, 300 * 10000 + 600);
  int nbg, ned, ec, kind, grid;
  double bot = 0;
  ASSERT_EQ(m_b->GetTieBeam(0, nbg, ned, ec, kind, bot, grid), 1);
  EXPECT_EQ(ned, 3);
  EXPECT_EQ(ec, 25);
  EXPECT_EQ(grid, 2);
}

// Chains 0 (free start) and 1 (free end) are cantilevers, 2 is not, 3 is flagged but on neither end.
// Both cantilever beams are 8000 mm with their 2000 mm extension, so each chain is as long as its
// 6000 mm grid line and its stations fall on the beam's stations.
TEST_F(DetailingSteel, CantileverEndsAndSections) {
  ASSERT_EQ(m_b->CollectCantilevers(), 3);
  struct Case {
    int k;
    bool found;
    int node;
    double x;
    int end;
  };
  for (const Case& c : {Case{0, true, 0, -2000.0, 0}, Case{1, true, 2, 14000.0, 1}, Case{2, false, 0, 0, 0},
                        Case{3, false, 0, 0, 0}}) {
    int node = -9, ec = -9, kind = -9, end = -9;
    double x = 1e9, y = 1e9, bot = 0;
    ASSERT_EQ(m_b->GetCantileverEnd(c.k, node, x, y, ec, kind, bot, end), c.found) << c.k;
    if (!c.found) {
      EXPECT_EQ(node, -9) << c.k;
      continue;
    }
    EXPECT_EQ(node, c.node) << c.k;
    EXPECT_DOUBLE_EQ(x, c.x) << c.k;
    EXPECT_DOUBLE_EQ(y, 0.0) << c.k;
    EXPECT_EQ(end, c.end) << c.k;
    EXPECT_DOUBLE_EQ(bot, -2.0) << c.k;
  }
  float top[9], bottom[9], stirrups[9], torsion[9], t1[9];
  ASSERT_TRUE(m_b->GetCantileverSections(0, top, bottom, stirrups, torsion, t1));
  for (int j = 0; j < 9; ++j) EXPECT_FLOAT_EQ(top[j], j == 0 ? 900.0f : 100.0f + j) << j;
  EXPECT_FLOAT_EQ(stirrups[4], 14.0f);  // no conversion here
  ASSERT_TRUE(m_b->GetCantileverSections(1, top, bottom, stirrups, torsion, t1));
  for (int j = 0; j < 9; ++j) EXPECT_FLOAT_EQ(top[j], 300.0f + (8 - j)) << j;  // mirrored
  EXPECT_FALSE(m_b->GetCantileverSections(2, top, bottom, stirrups, torsion, t1));
  ReleaseJcBuilder();
  GetJcBuilder(&m_b);
  int node, ec, kind, end;
  double x, y, bot;
  EXPECT_FALSE(m_b->GetCantileverEnd(0, node, x, y, ec, kind, bot, end));  // the list went with the builder
}

// Caps by style: 5 answers slot 62 only; style 3 converts the second and third values; a negative
// third (or fourth) value converts the second (and third) of the plain query.
TEST_F(DetailingSteel, PileCapSteelByStyle) {
  using Slot = int (JCDataInterface::*)(int, float*);
  const Slot styles[6] = {&JCDataInterface::GetPileCapSteel1, &JCDataInterface::GetPileCapSteel2,
                          &JCDataInterface::GetPileCapSteel3, &JCDataInterface::GetPileCapSteel4,
                          &JCDataInterface::GetPileCapSteel5, &JCDataInterface::GetPileCapSteel6};
  for (int s = 0; s < 6; ++s) {
    float v[4] = {};
    EXPECT_EQ((m_b->*styles[s])(0, v), s == 4 ? 1 : 0) << s + 1;
  }
  float v[4] = {};
  ASSERT_EQ(m_b->GetPileCapSteel5(0, v), 1);
  EXPECT_FLOAT_EQ(v[0], 1000.0f);
  EXPECT_FLOAT_EQ(v[1], 500.0f);  // bb_x 500 × 0.001 × 1000
  ASSERT_EQ(m_b->GetPileCapSteel3(1, v), 1);
  EXPECT_FLOAT_EQ(v[1], 20.0f);   // Asx_top 40 × 100 / 200
  EXPECT_FLOAT_EQ(v[2], 400.0f);  // Asy 800 × 100 / 200
  EXPECT_FLOAT_EQ(v[3], 30.0f);
  struct Plain {
    int cap;
    float v[4];
  };
  for (const Plain& p : {Plain{1, {1000, 800, 40, 30}}, Plain{2, {1000, 60, -1, 0}}, Plain{3, {1000, 60, 40, -1}}}) {
    ASSERT_EQ(m_b->GetPileCapSteel(p.cap, v), 1);
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(v[k], p.v[k]) << p.cap << " " << k;
  }
  int style = 0;
  ASSERT_EQ(m_b->GetPileCapStyle(1, style), 1);
  EXPECT_EQ(style, 3);
  int kind, nj, outside, fea;
  double ex, ey, ang, len, elev;
  ASSERT_EQ(m_b->GetPileCap(0, kind, nj, ex, ey, ang, len, elev, outside, fea), 1);
  EXPECT_EQ(outside, 1);  // in the raft's model, in no region
  ASSERT_EQ(m_b->GetPileCap(1, kind, nj, ex, ey, ang, len, elev, outside, fea), 1);
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(m_b->GetPileCapDefNs(0), 4);
  EXPECT_EQ(m_b->GetPileCapDefNs(1), -1);
  int means, npile, nstep, c1, c2, ecx, ecy;
  double h1, h2;
  double x[8] = {}, y[8] = {};
  ASSERT_EQ(m_b->GetPileCapDefShape(0, means, npile, nstep, h1, h2, c1, c2, x, y, ecx, ecy), 1);
  EXPECT_EQ(c1, 4);
  EXPECT_EQ(c2, 0);
  EXPECT_DOUBLE_EQ(x[1], 1000.0);
  EXPECT_DOUBLE_EQ(h1, 1000.0);
  double pb = 0, ph = 0, w = 0;
  ASSERT_EQ(m_b->GetPileDef(0, pb, ph, means, w), 1);
  EXPECT_EQ(means, 2);
  EXPECT_DOUBLE_EQ(w, 25.0);
}

TEST_F(DetailingSteel, FootingsFootingBeamsAndStrips) {
  float v[4] = {};
  ASSERT_EQ(m_b->GetFootingSteel(0, v), 1);
  EXPECT_FLOAT_EQ(v[1], 1200.0f);
  int count = -1;
  float top[2] = {}, bottom[2] = {}, stirrups[2] = {};
  ASSERT_EQ(m_b->GetFootingBeamSteel(0, count, top, bottom, stirrups), 1);
  EXPECT_EQ(count, 1);
  EXPECT_FLOAT_EQ(top[0], 700.0f);       // the largest of its three sections
  EXPECT_FLOAT_EQ(bottom[0], 350.0f);
  EXPECT_FLOAT_EQ(stirrups[0], 30.0f);   // 60 × 100 / 200
  EXPECT_EQ(m_b->GetFootingBeamSteel(1, count, top, bottom, stirrups), 0);
  EXPECT_EQ(count, 0);
  int kind, n, ak, ecx, ecy, b1 = -1, b2, h1 = -1, h2, d1, d2, bearing;
  double s[5] = {}, b[5] = {}, h[5] = {};
  ASSERT_EQ(m_b->GetFootingDef(1, kind, n, ak, ecx, ecy, s, b, h, b1, b2, h1, h2, d1, d2, bearing), 1);
  EXPECT_EQ(n, 2);
  EXPECT_DOUBLE_EQ(s[1], 1200.0);
  EXPECT_EQ(b1, -1);  // beam values only for kinds 8 and 9
  ASSERT_EQ(m_b->GetFootingDef(0, kind, n, ak, ecx, ecy, s, b, h, b1, b2, h1, h2, d1, d2, bearing), 1);
  EXPECT_EQ(h1, 800);
  std::vector<int> nodes = {42};
  int nj;
  double ex, ey, ang, bot;
  ASSERT_EQ(m_b->GetFooting(0, nj, kind, ex, ey, ang, bot, nodes), 1);
  EXPECT_EQ(nodes, std::vector<int>{1});

  float as = -1;
  ASSERT_EQ(m_b->GetStripSteel(0, as), 1);
  EXPECT_FLOAT_EQ(as, 900.0f);
  EXPECT_EQ(m_b->GetStripSteel(1, as), 0);  // kind 1
  int values[26] = {};
  ASSERT_EQ(m_b->GetStripDefValues(0, n, values), 1);
  EXPECT_EQ(n, 26);
  EXPECT_EQ(values[0], 2);
  EXPECT_EQ(values[1], 1200);
  int nbg, ned, ngrid, grid;
  double ec;
  ASSERT_EQ(m_b->GetStrip(0, nbg, ned, ngrid, kind, ec, bot, grid), 1);
  EXPECT_DOUBLE_EQ(ec, 50.0);
  EXPECT_EQ(grid, 2);
  ASSERT_EQ(m_b->GetStrip(1, nbg, ned, ngrid, kind, ec, bot, grid), 1);
  EXPECT_EQ(grid, -1);  // two extra grid lines
}

// Grid line 0 carries beam 0 (kind 3: the beam slab's one section in the second entries), grid line 2
// its own slab (kind 2), grid line 1 a beam without a slab record (0).
TEST_F(DetailingSteel, SlabsOfGridLinesRoomsAndColumns) {
  int kind = -1, raft = -9;
  double t = 0;
  float top[2] = {9, 9}, bottom[2] = {9, 9};
  ASSERT_EQ(m_b->GetGridSlab(0, kind, raft, t, top, bottom), 1);
  EXPECT_EQ(kind, 3);
  EXPECT_EQ(raft, 0);
  EXPECT_DOUBLE_EQ(t, 600.0);
  EXPECT_FLOAT_EQ(top[0], 0.0f);
  EXPECT_FLOAT_EQ(bottom[0], 0.0f);
  EXPECT_FLOAT_EQ(bottom[1], 1300.0f);
  ASSERT_EQ(m_b->GetGridSlabMoments(0, top, bottom), 1);
  EXPECT_FLOAT_EQ(bottom[1], 210.0f);
  ASSERT_EQ(m_b->GetGridSlab(2, kind, raft, t, top, bottom), 1);
  EXPECT_EQ(kind, 2);
  EXPECT_EQ(raft, 1);  // its sub-region
  EXPECT_DOUBLE_EQ(t, 550.0);
  EXPECT_FLOAT_EQ(top[0], 11.0f);
  EXPECT_FLOAT_EQ(top[1], 13.0f);
  EXPECT_FLOAT_EQ(bottom[0], 12.0f);
  EXPECT_FLOAT_EQ(bottom[1], 14.0f);
  ASSERT_EQ(m_b->GetGridSlabMoments(2, top, bottom), 1);
  EXPECT_FLOAT_EQ(top[1], 23.0f);
  EXPECT_FLOAT_EQ(bottom[0], 22.0f);
  EXPECT_EQ(m_b->GetGridSlab(1, kind, raft, t, top, bottom), 0);
  float pairs[8];
  ASSERT_EQ(m_b->GetGridCrack(0, kind, pairs), 1);
  const float beamSlab[8] = {5, 7, 6, 8, 0, 0, 0, 0};
  for (int k = 0; k < 8; ++k) EXPECT_FLOAT_EQ(pairs[k], beamSlab[k]) << k;
  ASSERT_EQ(m_b->GetGridCrack(2, kind, pairs), 1);
  EXPECT_FLOAT_EQ(pairs[7], 8.0f);

  // The room slab names room 7, which the file lacks: no room answers it, its own list still does.
  EXPECT_EQ(m_b->GetRoomCount(), 0);
  float x[2], y[2];
  ASSERT_EQ(m_b->GetRoomSlabMoments(0, x, y), 1);
  EXPECT_FLOAT_EQ(x[0], 41.0f);
  EXPECT_FLOAT_EQ(x[1], 42.0f);
  EXPECT_FLOAT_EQ(y[1], 44.0f);
  ASSERT_EQ(m_b->GetRoomCrack(0, pairs), 1);
  EXPECT_FLOAT_EQ(pairs[0], 9.0f);
  EXPECT_FLOAT_EQ(pairs[1], 1.0f);
  float mx = 0, my = 0;
  ASSERT_EQ(m_b->GetColumnSlabMoments(0, mx, my), 1);
  EXPECT_FLOAT_EQ(mx, 61.0f);
  EXPECT_FLOAT_EQ(my, 62.0f);
  int node;
  EXPECT_EQ(m_b->GetColumnSlab(0, node, raft, t, mx, my), 0);  // no column 0
  float column[4];
  ASSERT_EQ(m_b->GetColumnCrack(0, column), 1);
  const float two[4] = {1.5f, 3.5f, 2.5f, 4.5f};
  for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(column[k], two[k]) << k;
}

// Pairs in position order, D first; rows naming no member are skipped; a short blob leaves zeros, a
// long one gives no more; the output is zeroed also when the query fails.
TEST_F(DetailingSteel, CrackPairs) {
  float pairs[18];
  ASSERT_EQ(m_b->GetFBeamCrack(0, pairs), 1);
  for (int k = 0; k < 9; ++k) {
    EXPECT_FLOAT_EQ(pairs[2 * k], 1.0f + k) << k;
    EXPECT_FLOAT_EQ(pairs[2 * k + 1], 11.0f + k) << k;
  }
  std::fill(pairs, pairs + 18, 5.0f);
  EXPECT_EQ(m_b->GetFBeamCrack(1, pairs), 1);
  for (float p : pairs) EXPECT_EQ(p, 0.0f);  // no row
  ASSERT_EQ(m_b->GetTieBeamCrack(0, pairs), 1);
  EXPECT_FLOAT_EQ(pairs[16], 4.5f);
  EXPECT_FLOAT_EQ(pairs[17], 28.0f);
  ASSERT_EQ(m_b->GetPileCapCrack(0, pairs), 1);
  const float cap[8] = {1, 5, 2, 6, 3, 7, 4, 8};
  for (int k = 0; k < 8; ++k) EXPECT_FLOAT_EQ(pairs[k], cap[k]) << k;
  ASSERT_EQ(m_b->GetFootingCrack(0, pairs), 1);
  const float footing[8] = {1, 3, 2, 0, 0, 0, 0, 0};
  for (int k = 0; k < 8; ++k) EXPECT_FLOAT_EQ(pairs[k], footing[k]) << k;
  ASSERT_EQ(m_b->GetStripCrack(0, pairs), 1);
  EXPECT_FLOAT_EQ(pairs[0], 12.5f);
  EXPECT_FLOAT_EQ(pairs[1], 7.5f);
  std::fill(pairs, pairs + 18, 5.0f);
  EXPECT_EQ(m_b->GetStripCrack(2, pairs), 0);
  EXPECT_EQ(pairs[0], 0.0f);
  EXPECT_EQ(pairs[1], 0.0f);
  EXPECT_EQ(pairs[2], 5.0f);  // two floats only
}

TEST_F(DetailingSteel, MaterialsFloorsAndMinimumRaftSteel) {
  int c = 0, b = 0, s = 0, cover = 0, top = 0;
  ASSERT_EQ(m_b->GetRaftMaterial(c, b, cover, top), 1);
  EXPECT_EQ(c * 1000000 + b * 10000 + cover * 100 + top, 40 * 1000000 + 3 * 10000 + 50 * 100 + 30);
  ASSERT_EQ(m_b->GetPileCapMaterial(c, b, s, cover), 1);
  EXPECT_EQ(c * 1000000 + b * 10000 + s * 100 + cover, 35 * 1000000 + 4 * 10000 + 2 * 100 + 60);
  ASSERT_EQ(m_b->GetFBeamMaterial(c, b, s, cover), 1);
  EXPECT_EQ(c * 1000000 + b * 10000 + s * 100 + cover, 30 * 1000000 + 4 * 10000 + 3 * 100 + 45);
  ASSERT_EQ(m_b->GetTieBeamMaterial(c, b, s, cover), 1);
  EXPECT_EQ(c * 1000000 + b * 10000 + s * 100 + cover, 25 * 1000000 + 3 * 10000 + 2 * 100 + 35);
  ASSERT_EQ(m_b->GetFootingMaterial(c, b, cover), 1);
  EXPECT_EQ(c * 10000 + b * 100 + cover, 30 * 10000 + 3 * 100 + 50);
  ASSERT_EQ(m_b->GetStripMaterial(c, b, s, cover), 1);
  EXPECT_EQ(c * 1000000 + b * 10000 + s * 100 + cover, 20 * 1000000 + 2 * 10000 + 1 * 100 + 40);
  CString floors;
  ASSERT_EQ(m_b->GetFloorNumbers(floors), 1);
  EXPECT_STREQ(floors.GetString(), L"1,2");

  // ratio 0.0015 × 1000 × t: the main raft 350 → 525; the thickened area stands on its main raft of
  // RaftID 0: 550 → 825; an opening without thickness of its own gives 0; a pit (nCeng 3) takes its
  // main raft's 350.
  struct Case {
    int raft, result;
    double t;
  };
  for (const Case& k : {Case{0, 1, 350.0}, Case{1, 1, 550.0}, Case{2, 0, 0.0}, Case{3, 1, 350.0}}) {
    double ratio = -1, area = -1, t = -1;
    ASSERT_EQ(m_b->GetRaftMinSteel(k.raft, ratio, area, t), k.result) << k.raft;
    if (!k.result) continue;
    EXPECT_DOUBLE_EQ(ratio, 0.0015) << k.raft;
    EXPECT_DOUBLE_EQ(t, k.t) << k.raft;
    EXPECT_NEAR(area, 0.0015 * 1000.0 * k.t, 1e-9) << k.raft;
  }
}

// A reinforcement table that lost its columns cannot be read: the read fails and says so instead of
// answering a half-read model as read.
TEST(DrawingDbSteelDamaged, TableWithoutItsColumnsFailsTheRead) {
  ReaderProject project("drawing-steel-damaged");
  const fs::path file = project.Root() / "基础施工图" / "dravo.vdb";
  ResultDbBuilder b(ResultDbBuilder::DrawingModel);
  AddRows(b);
  ASSERT_TRUE(b.Write(ToWindowsPath(file.string())));
  {
    vSqlDB db;
    db.open_v2(ToWindowsPath(file.string()).c_str(), VSQL_OPEN_READWRITE, nullptr);
    db.execDML(L"DROP TABLE [tblTiaojiPJ]");
    db.execDML(L"CREATE TABLE [tblTiaojiPJ] (TiaojiID INTEGER)");
    db.execDML(L"INSERT INTO [tblTiaojiPJ] VALUES (0)");
    db.close();
  }
  EXPECT_EQ(OpenJcDataBase(), 0);
  CloseJcDataBase();
}

// Without a detail model every query answers as for an invalid index.
TEST(DrawingDbSteelDamaged, NoDetailModelAnswersNothing) {
  CloseJcDataBase();
  JCDataInterface* b = nullptr;
  GetJcBuilder(&b);
  ASSERT_NE(b, nullptr);
  float f[18] = {};
  int n = 0, kind = 0, c = 0, bar = 0, s = 0, cover = 0;
  double ratio = 0, area = 0, t = 0;
  CString text;
  EXPECT_EQ(b->CollectCantilevers(), 0);
  EXPECT_EQ(b->GetFBeamSections(0, f, f, f, f, f, f, f), 0);
  EXPECT_EQ(b->GetPileCapSteel(0, f), 0);
  EXPECT_EQ(b->GetGridCrack(0, kind, f), 0);
  EXPECT_EQ(b->GetRaftMinSteel(0, ratio, area, t), 0);
  EXPECT_EQ(b->GetRaftMaterial(c, bar, s, cover), 0);
  EXPECT_EQ(b->GetFloorNumbers(text), 0);
  EXPECT_EQ(b->GetStripDefValues(0, n, nullptr), 0);
  ReleaseJcBuilder();
}
