// The raft example ("nKMETHOD" 1) driven by a host script: data generation, the plan views, the
// batch export of the result pictures, the script statistics and the coefficient-table file, run by
// a private copy of the host program so that the table is written into an installation of its own.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>

#include "analysis/codes/CodeTableCsv.h"
#include "tests/analysis/reports/VezaRun.h"

#include "tests/analysis/shell/BatchPictureNames.h"

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool Sql(const fs::path& db, const std::string& statement, int* changed = nullptr) {
  sqlite3* h = nullptr;
  if (sqlite3_open_v2(db.string().c_str(), &h, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return false;
  const int rc = sqlite3_exec(h, statement.c_str(), nullptr, nullptr, nullptr);
  if (changed != nullptr) *changed = sqlite3_changes(h);
  sqlite3_close_v2(h);
  return rc == SQLITE_OK;
}

int CountRows(const fs::path& db, const char* table) {
  sqlite3* h = nullptr;
  int n = -1;
  if (sqlite3_open_v2(db.string().c_str(), &h, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return n;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(h, (std::string("select count(*) from ") + table).c_str(), -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW)
    n = sqlite3_column_int(st, 0);
  sqlite3_finalize(st);
  sqlite3_close_v2(h);
  return n;
}

// The host program copied beside links to the libraries, plug-ins and installation files, with a
// "qeljc" folder of its own that holds no coefficient table yet.
void MakePrivateInstallation(const fs::path& to) {
  const fs::path bin = VezaBinDir();
  fs::create_directories(to / "qeljc");
  for (const auto& e : fs::directory_iterator(bin)) {
    const std::string name = e.path().filename().string();
    if (name == "qeljc") continue;
    if (name == "veza")
      fs::copy_file(e.path(), to / name);
    else
      fs::create_symlink(e.path(), to / name);
  }
  for (const auto& e : fs::directory_iterator(bin / "qeljc")) {
    if (e.path().filename() != "code5_5_9.dat") fs::create_symlink(e.path(), to / "qeljc" / e.path().filename());
  }
}

class RaftScriptExample : public ::testing::TestWithParam<bool> {};

// The picture of the given command, written by "--svg" as "NN-<command>.svg".
std::string ReadPicture(const fs::path& folder, const std::string& suffix) {
  if (!fs::exists(folder)) return {};
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      return ReadBytes(e.path());
  }
  return {};
}

// Straight two-point paths of an SVG picture by their "d" text, with their lengths.
std::map<std::string, double> StraightPaths(const std::string& svg) {
  static const std::regex line(R"re(d="M([-0-9.e]+),([-0-9.e]+) L([-0-9.e]+),([-0-9.e]+)")re");
  std::map<std::string, double> out;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), line); it != std::sregex_iterator(); ++it) {
    const auto& m = *it;
    out[m.str(0)] = std::hypot(std::stod(m.str(3)) - std::stod(m.str(1)), std::stod(m.str(4)) - std::stod(m.str(2)));
  }
  return out;
}

TEST_P(RaftScriptExample, ScriptSavesPicturesPrintsStatisticsAndWritesTheTable) {
  const bool geology = GetParam();
  TempDir dir;
  const fs::path install = fs::path(dir.native()) / "install";
  const fs::path project = fs::path(dir.native()) / "raft";
  MakePrivateInstallation(install);
  fs::copy(ExampleProject("raft"), project, fs::copy_options::recursive);
  int changed = 0;
  ASSERT_TRUE(Sql(project / "Dravo_0.MDB", "UPDATE CalPara SET strValue='1' WHERE strName='nKMETHOD'", &changed));
  ASSERT_EQ(changed, 1);
  if (!geology) {
    ASSERT_TRUE(Sql(project / "Dravo_0.MDB", "UPDATE Ver SET strPath=''"));
  }
  const fs::path script = project / "run.vzs";
  std::ofstream(script) << "label DRAVO_RESULT\nBaseGenData\nDrawBaseModel\nDrawBaseFea\nDrawZivRoom\nDrawRigidLink\n"
                           "BaseAnalysis\nSaveDwvMulti\nOutputResult_script\nGenCode559Table\n";
  const std::string cmd = (install / "veza").string() + " --project " + project.string() + " --script " +
                          script.string() + " --svg " + (project / "svg").string() + " 2>&1";
  FILE* p = ::popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  const int st = ::pclose(p);
  ASSERT_TRUE(WIFEXITED(st));
  EXPECT_EQ(WEXITSTATUS(st), 0) << out;
  EXPECT_EQ(out.find("Unknown command"), std::string::npos) << out;
  EXPECT_EQ(out.find("Command failed"), std::string::npos) << out;

  // The edge beams along the example's two 6 m walls: what "DrawRigidLink" adds to the picture
  // of the slab panels, straight pieces of 12,000 mm in all.
  const std::string rooms = ReadPicture(project / "svg", "-DrawZivRoom.svg");
  const std::string links = ReadPicture(project / "svg", "-DrawRigidLink.svg");
  ASSERT_FALSE(rooms.empty());
  ASSERT_FALSE(links.empty());
  const auto roomLines = StraightPaths(rooms);
  double added = 0.0;
  for (const auto& [d, length] : StraightPaths(links))
    if (roomLines.count(d) == 0) added += length;
  EXPECT_NEAR(added, 12000.0, 1.0);

  // Pictures of the batch export: drawing files of the result folder.
  const fs::path results = project / "基础计算及结果输出";
  int saved = 0;
  for (const char* name : kPictures) {
    const fs::path file = results / (std::string(name) + ".dwv");
    if (!fs::exists(file)) continue;
    ++saved;
    EXPECT_EQ(ReadBytes(file).compare(0, 8, std::string("VZDRAWG\x1A", 8)), 0) << name;
  }
  const bool noGeologyLine = out.find("未输入地质资料，不计算沉降!") != std::string::npos;
  EXPECT_EQ(saved, geology ? 22 : 21);
  EXPECT_EQ(noGeologyLine, !geology);

  // Statistics of the generated model: one main raft, the mesh database's nodes and plates, every
  // plate on the uniform modulus fSOILK of "nKMETHOD" 1.
  EXPECT_NE(out.find("[主筏板]1，[加厚区]0，[洞口]0，[承台桩]0，[非承台桩]0"), std::string::npos) << out;
  const int nodes = CountRows(results / "Dravo_1.MDB", "Elem_Point");
  const int plates = CountRows(results / "Dravo_1.MDB", "Elem_Data");
  ASSERT_GT(nodes, 0);
  ASSERT_GT(plates, 0);
  const std::string counts = "[节点]" + std::to_string(nodes) + ",[板元]" + std::to_string(plates) + ",[梁元]0,[体元]0";
  EXPECT_NE(out.find(counts), std::string::npos) << counts << "\n" << out;
  EXPECT_NE(out.find("初始的桩土平均刚度：[梁元]0.00,[板元]20000.00,[梁元]0.00"), std::string::npos) << out;

  // The coefficient table: 650 triples of JGJ 94-2008 Appendix E in cell order.
  const std::string dat = ReadBytes(install / "qeljc" / "code5_5_9.dat");
  ASSERT_EQ(dat.size(), 15600u);
  const auto rows = ReadCodeTable("jgj94_2008_appE_C0C1C2.csv");
  ASSERT_EQ(rows.size(), 650u);
  for (const auto& r : rows) {
    const int index = static_cast<int>(Num(r[0]));
    for (int k = 0; k < 3; ++k) {
      double v = 0.0;
      std::memcpy(&v, dat.data() + (3 * index + k) * 8, 8);
      EXPECT_EQ(v, Num(r[4 + k])) << index << " " << k;
    }
  }
  double cell161[3];
  std::memcpy(cell161, dat.data() + 161 * 24, 24);
  EXPECT_EQ(cell161[0], 0.138);
  EXPECT_EQ(cell161[1], 1.542);
  EXPECT_EQ(cell161[2], 6.137);
}

INSTANTIATE_TEST_SUITE_P(Geology, RaftScriptExample, ::testing::Values(false, true), [](const auto& info) {
  return info.param ? std::string("WithGeology") : std::string("WithoutGeology");
});

// Script data generation: the old results go first, so the archives it writes stay for the reload;
// a geological file that is gone is replaced by the installation's sample, and a sample this
// installation does not hold is named with the reason (no generation on no soil data).
TEST(RaftScriptGenData, KeepsItsArchivesAndPointsAMovedGeologyFileToTheSample) {
  TempDir dir;
  for (const bool moved : {false, true}) {
    SCOPED_TRACE(moved ? "moved" : "in place");
    const fs::path project = fs::path(dir.native()) / (moved ? "moved" : "raft");
    fs::copy(ExampleProject("raft"), project, fs::copy_options::recursive);
    if (moved) ASSERT_TRUE(Sql(project / "Dravo_0.MDB", "UPDATE Ver SET strPath='moved-away.dz'"));
    const fs::path script = project / "run.vzs";
    std::ofstream(script) << "label DRAVO_RESULT\nGenData_script\nBaseReadData\n";
    int status = -1;
    const std::string out = RunVeza("--project " + project.string() + " --script " + script.string(), status);
    const fs::path sample = fs::path(VezaBinDir()) / "qeljc" / "北京地区典型地质资料.dz";
    const bool read = !moved || fs::exists(sample);
    EXPECT_EQ(status, read ? 0 : 1) << out;
    EXPECT_EQ(fs::exists(project / "基础计算及结果输出" / "dravo.result"), read) << out;
    if (read) EXPECT_EQ(out.find("没有计算结果文件"), std::string::npos) << out;
    else EXPECT_NE(out.find("北京地区典型地质资料.dz：No such file or directory，未读取，数据未生成"), std::string::npos) << out;
    if (!moved) continue;
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open_v2((project / "Dravo_0.MDB").string().c_str(), &h, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(h, "select strPath from Ver", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    const std::string path = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close_v2(h);
    EXPECT_NE(path.find("\\qeljc\\北京地区典型地质资料.dz"), std::string::npos) << path;
  }
}

}  // namespace
