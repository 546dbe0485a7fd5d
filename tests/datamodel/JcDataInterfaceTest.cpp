// The detailing exports and interface: the audit example's drawing model and the analysis's archives
// from the drawing folder, the plates with their four sets, the plates left out, and the answers
// without a detail model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "analysis/reports/VezaRun.h"
#include "builders/JCDataInterface.h"
#include "fea/JCFeaPlate.h"
#include "fea/JCFeaPoint.h"
#include "members/JCRaft.h"
#include "model/JCBaseModel.h"
#include "readers/JCBaseReader.h"
#include "sql/vSqlDB.h"
#include "walk/JCModelRoots.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"

namespace fs = std::filesystem;

namespace {

// First value of pair i of a reinforcement set, decoded by hand: stamp, count, then (double, double).
double FirstValue(const std::string& bytes, int i) {
  double v = 0.0;
  std::memcpy(&v, bytes.data() + 8 + 16 * static_cast<size_t>(i), 8);
  return v;
}

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

JCDataInterface* Builder() {
  JCDataInterface* b = nullptr;
  GetJcBuilder(&b);
  return b;
}

// One real value of the drawing-model database, read with plain SQL.
double Stored(const fs::path& db, const std::wstring& sql) {
  vSqlDB d;
  d.open_v2(ToWindowsPath(db.string()).c_str(), VSQL_OPEN_READONLY, nullptr);
  vSqlQuery q = d.execQuery(sql.c_str());
  const double v = q.eof() ? -1.0 : q.getFloatField(0, -1.0);
  return v;
}

// Float i of a blob of the drawing-model database.
float StoredFloat(const fs::path& db, const std::wstring& sql, int i) {
  vSqlDB d;
  d.open_v2(ToWindowsPath(db.string()).c_str(), VSQL_OPEN_READONLY, nullptr);
  vSqlQuery q = d.execQuery(sql.c_str());
  int length = 0;
  const unsigned char* bytes = q.eof() ? nullptr : q.getBlobField(0, length);
  float v = -1.0f;
  if (bytes && 4 * (i + 1) <= length) std::memcpy(&v, bytes + 4 * i, 4);
  return v;
}

}  // namespace

TEST(JcDataInterface, AuditExampleFromTheDrawingFolder) {
  const fs::path root = fs::path(BuildDir()) / "test-output" / "datamodel" / "jcdata-interface";
  fs::remove_all(root);
  const fs::path analysed = root / "analysed", project = root / "audit";
  CopyExample("audit", analysed);
  CopyExample("audit", project);
  int status = 0;
  const std::string out = RunVeza("--project " + analysed.string() + " BaseGenData BaseAnalysis", status);
  ASSERT_EQ(status, 0) << out;
  const fs::path drawing = project / "基础施工图";
  fs::copy_file(project / "基础计算及结果输出" / "dravo.vdb", drawing / "dravo.vdb");
  for (const char* f : {"element.data", "Asux.data", "Asdx.data", "Asuy.data", "Asdy.data"})
    fs::copy_file(analysed / "基础计算及结果输出" / f, drawing / f);

  ASSERT_EQ(SetJcDataWorkPath(CString(ToWindowsPath(project.string()).c_str())), 1);
  ASSERT_EQ(OpenJcDataBase(), 1);
  JCDataInterface* b = Builder();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(Builder(), b);
  EXPECT_EQ(b->GetRaftCount(), 1);
  const int plates = b->GetPlateCount();
  ASSERT_GT(plates, 0);
  EXPECT_EQ(b->GetPlateCount2(), plates);
  EXPECT_EQ(b->GetSlabPlateCount2(), b->GetSlabPlateCount());
  const char* sets[4] = {"Asux.data", "Asdx.data", "Asuy.data", "Asdy.data"};
  std::string bytes[4];
  for (int s = 0; s < 4; ++s) bytes[s] = Bytes(drawing / sets[s]);
  int handed = 0;
  for (int i = 0; i < plates; ++i) {
    int n = 0;
    double x[8] = {}, y[8] = {}, as[4] = {-1, -1, -1, -1};
    if (!b->GetPlate(i, n, x, y, as)) continue;
    ++handed;
    ASSERT_GE(n, 3);
    for (int s = 0; s < 4; ++s) EXPECT_DOUBLE_EQ(as[s], FirstValue(bytes[s], i)) << sets[s] << " plate " << i;
  }
  EXPECT_GT(handed, 0);
  EXPECT_EQ(handed, b->GetSlabPlateCount());
  CloseJcDataBase();
  EXPECT_EQ(b->GetPlateCount(), 0);
  int n = 0;
  EXPECT_EQ(b->GetPlate(0, n, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(b->GetColumnHeight(0), 0.0);
  EXPECT_EQ(b->GetPileCapDefNs(0), -1);
  ReleaseJcBuilder();
  JCBaseReader::SetWorkPath(CString());
}

// A plate is left out under a column pier (number 1 or more) or of a cap or footing (region above
// 9999): region 9999 with column 0 is handed out, region 10000 is not.
TEST(JcDataInterface, PlatesOfCapsAndPiersAreLeftOut) {
  NewDetailModel();
  JCBaseModel& m = *GetDetailModel()->GetBaseModel();
  struct Plate {
    int region, column;
    bool handed;
  };
  const Plate cases[] = {{9999, 0, true}, {10000, -1, false}, {5, 1, false}, {0, -1, true}};
  for (const Plate& c : cases) {
    auto* p = new JCFeaPlate();
    p->m_nOwnerID = c.region;
    p->m_nColumnPier = c.column;
    m.m_DetailFeaPlateArray.Add(p);
  }
  auto* slab = new JCFeaPlate();
  slab->m_bFsb = 1;
  m.m_DetailFsbFeaPlateArray.Add(slab);
  JCDataInterface* b = Builder();
  EXPECT_EQ(b->GetPlateCount(), 4);
  EXPECT_EQ(b->GetPlateCount2(), 4);  // the first list, not the slab's
  EXPECT_EQ(b->GetSlabPlateCount(), 2);
  for (int i = 0; i < 4; ++i) {
    int n = -1;
    EXPECT_EQ(b->GetPlate(i, n, nullptr, nullptr, nullptr), cases[i].handed ? 1 : 0) << i;
  }
  ReleaseJcBuilder();
  CloseJcDataBase();
}

// A sub-region with a thickness of its own stands on its main raft (350 + 200 = 550); one of
// thickness 0 keeps 0; a main raft names no main raft.
TEST(JcDataInterface, RaftThicknessOverItsMainRaft) {
  NewDetailModel();
  JCBaseModel& m = *GetDetailModel()->GetBaseModel();
  struct R {
    int id, parent;
    double thick;
  };
  for (const R& r : {R{7, -1, 350.0}, R{8, 7, 200.0}, R{9, 7, 0.0}, R{10, 42, 100.0}}) {
    auto* raft = new JCRaft();
    raft->m_nRaftID = r.id;
    raft->m_nParentID = r.parent;
    raft->m_dThick = r.thick;
    raft->m_nOutB = 500;
    m.m_RaftArray.Add(raft);
  }
  JCDataInterface* b = Builder();
  struct Case {
    int i;
    double thickness;
    int mainId, mainIndex;
  };
  for (const Case& c : {Case{0, 350.0, -1, -1}, Case{1, 550.0, 7, 0}, Case{2, 0.0, 7, 0}, Case{3, 100.0, 42, -1}}) {
    double t = -1, bot = -1, angle = -1;
    int id = -9, index = -9, ceng = -9;
    ASSERT_EQ(b->GetRaft(c.i, t, id, index, bot, angle, ceng), 1) << c.i;
    EXPECT_DOUBLE_EQ(t, c.thickness) << c.i;
    EXPECT_EQ(id, c.mainId) << c.i;
    EXPECT_EQ(index, c.mainIndex) << c.i;
  }
  double t = 5;
  int id = 5, index = 5, ceng = 5, outB = 0, botH = 0;
  double bot = 5, angle = 5, bh = 0;
  EXPECT_EQ(b->GetRaft(4, t, id, index, bot, angle, ceng), 0);
  EXPECT_DOUBLE_EQ(t, 5.0);
  ASSERT_EQ(b->GetRaftEdge(0, bh, outB, botH), 1);
  EXPECT_EQ(outB, 500);
  ReleaseJcBuilder();
  CloseJcDataBase();
}

// The analysed "audit" example as the detailing module reads it: the raft of 350 mm on its outline
// (-1000 … 13000 mm), its four piles at the grid corners, the six columns on nodes 3-8 and the four
// rooms with their slab records, the two walls of grid lines 0 and 1, materials and crack pairs.
// Minimum steel 0.0015 × 1000 × 350 = 525 mm²/m where the design stored the minimum; every other area
// equals its row of the drawing-model database read with plain SQL.
TEST(JcDataInterface, AuditExampleAnswersItsRaftPilesColumnsAndRooms) {
  const fs::path root = fs::path(BuildDir()) / "test-output" / "datamodel" / "jcdata-interface-slots";
  fs::remove_all(root);
  const fs::path project = root / "audit";
  CopyExample("audit", project);
  int status = 0;
  const std::string out = RunVeza("--project " + project.string() + " BaseGenData BaseAnalysis", status);
  ASSERT_EQ(status, 0) << out;
  const fs::path drawing = project / "基础施工图";
  const fs::path db = drawing / "dravo.vdb";
  fs::remove(db);
  for (const char* f : {"dravo.vdb", "element.data", "Asux.data", "Asdx.data", "Asuy.data", "Asdy.data"})
    fs::copy_file(project / "基础计算及结果输出" / f, drawing / f);
  ASSERT_EQ(SetJcDataWorkPath(CString(ToWindowsPath(project.string()).c_str())), 1);
  ASSERT_EQ(OpenJcDataBase(), 1);
  JCDataInterface* b = Builder();

  int n = 0;
  double x[8] = {}, y[8] = {};
  ASSERT_EQ(b->GetRaftOutline(0, n, x, y), 1);
  ASSERT_EQ(n, 4);
  const double ox[4] = {-1000, 13000, 13000, -1000}, oy[4] = {-1000, -1000, 13000, 13000};
  for (int k = 0; k < 4; ++k) {
    EXPECT_DOUBLE_EQ(x[k], ox[k]) << k;
    EXPECT_DOUBLE_EQ(y[k], oy[k]) << k;
  }
  // All twelve grid lines of the 3 × 3 grid lie inside the raft; the outer loop is its perimeter of
  // 4 × 12000 / 6000 = 8 lines: 0, 1 (y 0), 10, 11 (x 12000), 4, 5 (y 12000), 6, 7 (x 0).
  std::vector<int> loops, inside;
  ASSERT_EQ(b->GetRaftGridLines(0, loops, inside), 1);
  EXPECT_EQ(inside.size(), 12u);
  std::sort(loops.begin(), loops.end());
  EXPECT_EQ(loops, (std::vector<int>{0, 1, 4, 5, 6, 7, 10, 11}));
  double ratio = 0, area = 0, t = 0;
  ASSERT_EQ(b->GetRaftMinSteel(0, ratio, area, t), 1);
  EXPECT_DOUBLE_EQ(t, 350.0);
  EXPECT_NEAR(area, 525.0, 1e-9);

  ASSERT_EQ(b->GetPileCount(), 4);
  ASSERT_EQ(b->GetPileDefCount(), 1);
  double pb = 0, ph = 0, w = 0;
  int means = -1;
  ASSERT_EQ(b->GetPileDef(0, pb, ph, means, w), 1);
  EXPECT_DOUBLE_EQ(pb, 600.0);
  const double px[4] = {0, 12000, 0, 12000}, py[4] = {0, 0, 12000, 12000};
  for (int i = 0; i < 4; ++i) {
    int kind = -1, owner = -1;
    double pxi = 0, pyi = 0, ang = 0, len = 0;
    ASSERT_EQ(b->GetPile(i, kind, pxi, pyi, owner, ang, len), 1) << i;
    EXPECT_DOUBLE_EQ(pxi, px[i]) << i;
    EXPECT_DOUBLE_EQ(pyi, py[i]) << i;
    EXPECT_DOUBLE_EQ(len, 15.0) << i;
    EXPECT_EQ(kind, 0) << i;
  }
  int kind4 = -1, owner4 = -1;
  double unused = 0;
  EXPECT_EQ(b->GetPile(4, kind4, unused, unused, owner4, unused, unused), 0);
  EXPECT_EQ(kind4, -1);

  // Columns on nodes 3-8 with their slab records; the two at nodes 6 and 8 carry the minimum.
  for (int i = 0; i < 6; ++i) {
    int node = -1, raft = -1;
    double thick = 0;
    float ax = 0, ay = 0;
    ASSERT_EQ(b->GetColumnSlab(i, node, raft, thick, ax, ay), 1) << i;
    EXPECT_EQ(node, 3 + i) << i;
    EXPECT_EQ(raft, 0) << i;
    EXPECT_DOUBLE_EQ(thick, 350.0) << i;
    const std::wstring row = L" FROM tblSlabPJ_Column WHERE ColumnID = " + std::to_wstring(i);
    EXPECT_FLOAT_EQ(ax, static_cast<float>(Stored(db, L"SELECT Asdx" + row))) << i;
    EXPECT_FLOAT_EQ(ay, static_cast<float>(Stored(db, L"SELECT Asdy" + row))) << i;
    if (i == 3 || i == 5) EXPECT_FLOAT_EQ(ax, 525.0f) << i;
    float pairs[4];
    ASSERT_EQ(b->GetColumnCrack(i, pairs), 1) << i;
    for (int k = 0; k < 2; ++k) {
      const std::wstring crack = L" FROM tblSlabCrackM_Column WHERE SlabID = " + std::to_wstring(i);
      EXPECT_FLOAT_EQ(pairs[2 * k], StoredFloat(db, L"SELECT D" + crack, k)) << i;
      EXPECT_FLOAT_EQ(pairs[2 * k + 1], StoredFloat(db, L"SELECT L" + crack, k)) << i;
    }
  }

  // Room 0: nodes 0, 1, 4, 3 and grid lines 0, 8, 2, 6 of the example; x and y top at the minimum.
  ASSERT_EQ(b->GetRoomCount(), 4);
  int nodes[1000], grids[1000], nodeCount = 0, gridCount = 0, raft = -1;
  double thick = 0, angle = -1;
  float rx[2], ry[2], rxm[2], rym[2];
  ASSERT_EQ(b->GetRoomSlab(0, nodeCount, nodes, gridCount, grids, raft, thick, angle, rx, ry, rxm, rym), 1);
  EXPECT_EQ(std::vector<int>(nodes, nodes + nodeCount), (std::vector<int>{0, 1, 4, 3}));
  EXPECT_EQ(std::vector<int>(grids, grids + gridCount), (std::vector<int>{0, 8, 2, 6}));
  EXPECT_DOUBLE_EQ(thick, 350.0);
  EXPECT_FLOAT_EQ(rx[0], 525.0f);
  EXPECT_FLOAT_EQ(ry[0], 525.0f);
  EXPECT_FLOAT_EQ(rx[1], static_cast<float>(Stored(db, L"SELECT Asdx FROM tblSlabPJ_Room WHERE RoomID = 0")));
  EXPECT_FLOAT_EQ(rym[1], static_cast<float>(Stored(db, L"SELECT AsdyMid FROM tblSlabPJ_Room WHERE RoomID = 0")));

  // Grid line 0 carries a wall (kind 1: its bottom in the second entry), grid line 2 its own slab.
  int kind = -1;
  float top[2], bottom[2];
  ASSERT_EQ(b->GetGridSlab(0, kind, raft, thick, top, bottom), 1);
  EXPECT_EQ(kind, 1);
  EXPECT_FLOAT_EQ(top[1], 0.0f);
  EXPECT_FLOAT_EQ(bottom[1], static_cast<float>(Stored(db, L"SELECT Asd FROM tblSlabPJ_Wall WHERE WallID = 0")));
  float wallCrack[8];
  ASSERT_EQ(b->GetGridCrack(0, kind, wallCrack), 1);
  EXPECT_FLOAT_EQ(wallCrack[0], static_cast<float>(Stored(db, L"SELECT D FROM tblSlabCrackM_Wall WHERE SlabID = 0")));
  EXPECT_FLOAT_EQ(wallCrack[2], 0.0f);  // one pair
  ASSERT_EQ(b->GetGridSlab(2, kind, raft, thick, top, bottom), 1);
  EXPECT_EQ(kind, 2);
  EXPECT_FLOAT_EQ(top[0], 525.0f);
  EXPECT_FLOAT_EQ(top[1], 525.0f);
  EXPECT_FLOAT_EQ(bottom[1], static_cast<float>(Stored(db, L"SELECT Asdy FROM tblSlabPJ_Grid WHERE GridID = 2")));

  int concrete = 0, bar = 0, bottomCover = 0, topCover = 0;
  ASSERT_EQ(b->GetRaftMaterial(concrete, bar, bottomCover, topCover), 1);
  EXPECT_EQ(concrete, 25);  // the example's C25 raft
  CString floors;
  EXPECT_EQ(b->GetFloorNumbers(floors), 1);
  EXPECT_EQ(b->GetFBeamCount(), 0);
  EXPECT_EQ(b->CollectCantilevers(), 0);
  ReleaseJcBuilder();
  CloseJcDataBase();
  JCBaseReader::SetWorkPath(CString());
}

// An archive of the analysed "audit" example that does not read whole fails the open with the file
// and the reason; every file of the drawing folder stays as it was.
TEST(JcDataInterface, DamagedArchiveFailsTheOpenWithItsFileAndReason) {
  const fs::path root = fs::path(BuildDir()) / "test-output" / "datamodel" / "jcdata-interface-damaged";
  fs::remove_all(root);
  const fs::path analysed = root / "analysed";
  CopyExample("audit", analysed);
  int status = 0;
  const std::string out = RunVeza("--project " + analysed.string() + " BaseGenData BaseAnalysis", status);
  ASSERT_EQ(status, 0) << out;
  const char* files[] = {"dravo.vdb", "element.data", "Asux.data", "Asdx.data", "Asuy.data", "Asdy.data"};
  const fs::path calc = analysed / "基础计算及结果输出";
  const std::string asdy = Bytes(calc / "Asdy.data");
  const int plates = [&] {
    std::int32_t n = 0;
    std::memcpy(&n, asdy.data() + 4, 4);
    return n;
  }();
  ASSERT_GT(plates, 10);
  std::string fewer = asdy;
  const std::int32_t ten = 10;
  fewer.replace(4, 4, reinterpret_cast<const char*>(&ten), 4);
  std::string nan = Bytes(calc / "Asux.data");
  const double notANumber = std::nan("");
  nan.replace(4 + 4 + 16 * 3, 8, reinterpret_cast<const char*>(&notANumber), 8);
  const struct {
    const char* file;
    std::string bytes;
  } cases[] = {
      {"element.data", Bytes(calc / "element.data").substr(0, 20000)},
      {"Asdy.data", asdy.substr(0, 4000)},
      {"Asdy.data", fewer},
      {"Asux.data", nan},
  };
  std::vector<std::wstring> log;
  headless::SetLogSink([&log](const std::wstring& l) { log.push_back(l); });
  for (const auto& c : cases) {
    const fs::path project = root / "project";
    fs::remove_all(project);
    fs::create_directories(project / "基础施工图");
    for (const char* f : files) fs::copy_file(calc / f, project / "基础施工图" / f);
    std::ofstream(project / "基础施工图" / c.file, std::ios::binary) << c.bytes;
    std::map<std::string, std::string> before;
    for (const char* f : files) before[f] = Bytes(project / "基础施工图" / f);
    ASSERT_EQ(SetJcDataWorkPath(CString(ToWindowsPath(project.string()).c_str())), 1);
    log.clear();
    EXPECT_EQ(OpenJcDataBase(), 0) << c.file;
    ASSERT_EQ(log.size(), 1u) << c.file;
    const std::wstring file = std::wstring(L"\\") + std::wstring(c.file, c.file + std::strlen(c.file)) + L"未读取：";
    EXPECT_NE(log[0].find(file), std::wstring::npos) << c.file;
    for (const char* f : files) EXPECT_EQ(Bytes(project / "基础施工图" / f), before[f]) << c.file << " " << f;
    CloseJcDataBase();
  }
  headless::SetLogSink(nullptr);
}
