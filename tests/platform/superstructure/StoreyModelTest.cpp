// The storey model of the superstructure file as the QELCad functions hand it out: storeys and
// standard floors, nodes, axes, grid lines and arcs, walls with openings, columns, braces,
// sections, parameters and storey loads; old files and malformed records.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <regex>
#include <fstream>
#include <string>
#include <thread>

#include "examples/SuperstructureBuilder.h"
#include "hostapi/VezaHost.h"
#include "platform/winapi/TempDir.h"
#include "superstructure/QELCad.h"
#include "superstructure/qelCadNewData.h"
#include "superstructure/qelTransLoad.h"
#include "winapi/Headless.h"

namespace {

class StoreyModel : public ::testing::Test {
 protected:
  void SetUp() override { headless::SetLogSink([this](const std::wstring& line) { log += line + L"\n"; }); }
  void TearDown() override {
    qelcad::Reset();
    headless::SetLogSink({});
  }
  void Use(const std::string& text) {
    qelcad::Reset();
    std::ofstream(dir.native() + "/proj.qel", std::ios::binary) << text;
    qelSetPrjName(dir.win(L"proj").c_str());
  }
  TempDir dir;
  std::wstring log;
};

// Two standard floors; storeys 1 and 2 on floor 1, storey 3 on floor 2.
fixtures::SuperstructureBuilder TwoFloors() {
  fixtures::SuperstructureBuilder b;
  b.SetParameter(109, {1.5});
  b.SetParameter(404, {0, 1.0, 0.85, 0.7, 0.65, 0.6, 0.55});
  b.AddColumnSection({1, 600, 600, 3, 4, 5, 6, 7, 8, 9}, {1, 600, 600});
  b.AddBraceSection({2, 300});
  b.AddWallSection({1, 200, 0, 0, 9});
  b.AddFBeamDef(500, 1000, 0, 0, 0, 0, 7);
  b.AddFootDef(3, 1, 900, 900, 500, 300);
  b.AddFloor(1, 11);
  const int n1 = b.AddFloorNode(0, 0, 101), n2 = b.AddFloorNode(6000, 0, 102), n3 = b.AddFloorNode(6000, 6000, 103);
  const int ax = b.AddAxis(n1, n2, 2, 501, L"A12345");
  b.AddAxis(n2, n3, 0, 502, L"");
  const int g1 = b.AddFloorGrid(n1, n2, 201, ax);
  b.AddFloorGrid(n2, n3, 202, 0, 0, 6000, 6000);
  const int w = b.AddWall(1, g1, 50, -100, 4);
  b.AddOpening(w, 900, 2100, 1200, 0, 1);
  b.AddFloorColumn(1, n2, 10, -20, 0, 30, 5, 1);
  b.AddFloorBrace(1, n1, 1, n3, -300, 45, 90, 1, 2, 3, 4, 13);
  b.AddRaft(1, 400, -0.5, 1.5, 2.5, 3.5, {{0, 0}, {6000, 0}, {6000, 6000}});
  b.AddFBeamApp(9, 7, g1, -1.2, 25);
  b.AddFloor(2, -1);
  b.AddFloorNode(0, 0, 301);
  b.AddLevel(1, 1, -0.05);
  b.AddLevel(2, 1, 3.0);
  b.AddLevel(3, 2, 6.0);
  b.SetNodeLoad(1, n2, 120, 40);
  b.SetWallLoad(1, w, 10, 20, 3, 4);
  b.SetFloorsAbove(1, n3, 6);
  return b;
}

TEST_F(StoreyModel, FloorsHandOutTheirRecords) {
  Use(TwoFloors().Text());
  const QelLayer* layer = qelGetLayer();
  ASSERT_EQ(layer->present, 1);
  ASSERT_EQ(layer->count, 3);
  EXPECT_EQ(layer->storeys[2].floor, 2);
  EXPECT_DOUBLE_EQ(layer->storeys[0].elevation, -0.05);
  EXPECT_EQ(qelGetBzcId(1), 11);
  EXPECT_EQ(qelGetBzcId(2), -1);
  EXPECT_EQ(qelGetBzcId(3), -1);

  int count = 0;
  qelRedlyr(-1);
  EXPECT_EQ(qelGetJd(count), nullptr);
  EXPECT_EQ(count, 0);
  qelRedlyr(1);
  const QelJd* jd = qelGetJd(count);
  ASSERT_EQ(count, 3);
  EXPECT_DOUBLE_EQ(jd[2].y, 6000);
  EXPECT_EQ(jd[1].id, 102);
  const QelZx* zx = qelGetZx(count);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(std::wstring(zx[0].name), L"A12345");
  EXPECT_EQ(std::wstring(zx[1].name), L"");
  EXPECT_EQ(zx[0].ik, 2);
  EXPECT_EQ(zx[0].id, 501);
  const QelWg* wg = qelGetWg(count);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(wg[1].id, 202);
  int axis = 0, a = wg[1].node1, e = wg[1].node2;
  double cx = 0, cy = 0, r = 0;
  ASSERT_EQ(qelNetcoo(2, axis, a, e, cx, cy, r), 1);
  EXPECT_EQ(axis, 0);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(e, 3);
  EXPECT_DOUBLE_EQ(cy, 6000);
  EXPECT_DOUBLE_EQ(r, 6000);
  ASSERT_EQ(qelNetcoo(1, axis, a, e, cx, cy, r), 1);
  EXPECT_EQ(axis, 1);
  EXPECT_DOUBLE_EQ(r, 0);
  EXPECT_EQ(qelNetcoo(3, axis, a, e, cx, cy, r), 0);

  int* n = nullptr;
  QelWallRec* walls = nullptr;
  qelGetNWall(&n);
  qelGetWall(&walls);
  ASSERT_EQ(*n, 1);
  EXPECT_EQ(walls[0].grid, 1);
  EXPECT_EQ(walls[0].ec, 50);
  EXPECT_EQ(walls[0].ez, -100);
  EXPECT_EQ(walls[0].loadGroup, 4);
  const double *length = nullptr, *height = nullptr, *position = nullptr, *bottom = nullptr;
  const int* kind = nullptr;
  qelGetWallWndr(1, &count, &length, &height, &position, &bottom, &kind);
  ASSERT_EQ(count, 1);
  EXPECT_DOUBLE_EQ(length[0], 900);
  EXPECT_DOUBLE_EQ(position[0], 1200);
  EXPECT_DOUBLE_EQ(bottom[0], 0);
  qelGetWallWndr(2, &count, &length, &height, &position, &bottom, &kind);
  EXPECT_EQ(count, 0);

  QelColmRec* columns = nullptr;
  qelGetNColm(&n);
  qelGetColm(&columns);
  ASSERT_EQ(*n, 1);
  EXPECT_EQ(columns[0].node, 2);
  EXPECT_EQ(columns[0].ey, -20);
  EXPECT_DOUBLE_EQ(columns[0].angle, 30);
  EXPECT_EQ(columns[0].tenth, 5);
  EXPECT_EQ(columns[0].footDefinitions, 1);
  QelCl3dRec* braces = nullptr;
  qelGetNCl3d(&n);
  qelGetCl3d(&braces);
  ASSERT_EQ(*n, 1);
  EXPECT_EQ(braces[0].node2, 3);
  EXPECT_EQ(braces[0].ez1, 1);
  EXPECT_EQ(braces[0].ez2, -300);
  EXPECT_EQ(braces[0].ex2, 3);
  EXPECT_DOUBLE_EQ(braces[0].angle, 45);
  EXPECT_EQ(braces[0].thirteenth, 13);
  EXPECT_DOUBLE_EQ(qelGetCl3dAng(1), 90);

  ASSERT_EQ(qelGetRaft(nullptr), 1);
  QelRaftRec raft;
  qelGetRaft(&raft);
  ASSERT_EQ(raft.count, 3);
  EXPECT_DOUBLE_EQ(raft.x[1], 6000);
  EXPECT_DOUBLE_EQ(raft.y[2], 6000);
  EXPECT_DOUBLE_EQ(raft.offset, -0.5);
  EXPECT_DOUBLE_EQ(raft.value, 3.5);
  QelFBeamApp beam;
  ASSERT_EQ(qelGetFBeamApp(nullptr), 1);
  qelGetFBeamApp(&beam);
  EXPECT_DOUBLE_EQ(beam.elevation, -1.2);
  EXPECT_EQ(beam.ec, 25);
  QelFBeamDef beamDef;
  ASSERT_EQ(qelGetFBeamDef(nullptr), 1);
  qelGetFBeamDef(&beamDef);
  EXPECT_EQ(beamDef.key, 7);
  QelColFootDef foot;
  ASSERT_EQ(qelGetColFootDef(&foot), 1);
  EXPECT_EQ(foot.h1, 300);

  qelRedlyr(2);
  qelGetJd(count);
  EXPECT_EQ(count, 1);
  qelGetNWall(&n);
  EXPECT_EQ(*n, 0);
  EXPECT_EQ(qelGetRaft(nullptr), 0);
}

TEST_F(StoreyModel, SectionsParametersAndLoads) {
  Use(TwoFloors().Text());
  int *n = nullptr, *records = nullptr;
  qelGetNCol(&n);
  EXPECT_EQ(*n, 1);
  qelGetCol(&records);
  EXPECT_EQ(records[3], 3);
  EXPECT_EQ(records[9], 9);
  qelGetNC3d(&n);
  EXPECT_EQ(*n, 1);
  qelGetNWal(&n);
  EXPECT_EQ(*n, 1);
  qelGetWal(&records);
  EXPECT_EQ(records[1], 200);
  EXPECT_EQ(records[4], 9);
  int count = -1, buffer[kQelDefParaRoom] = {};
  qelGetDefPara(11, 1, &count, buffer);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(buffer[2], 600);
  qelGetDefPara(13, 1, &count, buffer);
  EXPECT_EQ(count, 0);
  qelGetDefPara(11, 2, &count, buffer);
  EXPECT_EQ(count, 0);

  float limit = 0, table[7] = {};
  EXPECT_EQ(qelGetSPara(109, &limit, 1), 1);
  EXPECT_FLOAT_EQ(limit, 1.5f);
  EXPECT_EQ(qelGetSPara(404, table, 7), 7);
  EXPECT_FLOAT_EQ(table[4], 0.65f);
  EXPECT_EQ(qelGetSPara(109), 1);
  EXPECT_EQ(qelGetSPara(7, &limit, 1), 0);
  qelcad::SetSPara(109, 2);
  EXPECT_EQ(qelGetSPara(109, &limit, 1), 1);
  EXPECT_FLOAT_EQ(limit, 2.0f);

  double dead[103] = {}, live[103] = {};
  StructModelTransLoad::qelGetLoadPoint(1, dead, live);
  EXPECT_DOUBLE_EQ(dead[1], 120);
  EXPECT_DOUBLE_EQ(live[1], 40);
  EXPECT_DOUBLE_EQ(dead[0], 0);
  double w[4][101] = {};
  StructModelTransLoad::qelGetLoadWall(1, w[0], w[1], w[2], w[3]);
  EXPECT_DOUBLE_EQ(w[0][0] + w[1][0], 30);
  EXPECT_DOUBLE_EQ(w[2][0] + w[3][0], 7);
  int floors[103] = {};
  ASSERT_EQ(StructModelTransLoad::qelJDUpFlrNums(1, floors, 103), 3);
  EXPECT_EQ(floors[0], 1);
  EXPECT_EQ(floors[2], 6);
  EXPECT_EQ(StructModelTransLoad::qelJDUpFlrNums(2, floors, 103), 0);
  StructModelTransLoad::qelGetLoadPoint(2, dead, live);  // storey without loads: untouched
  EXPECT_DOUBLE_EQ(dead[1], 120);
}

TEST_F(StoreyModel, AnOldFileHasNoStoreys) {
  Use("QEL 1\nSTOREY 0 0\nNODE 1 0 0 0 0 1\n");
  ASSERT_NE(getProjEx(), nullptr);
  EXPECT_EQ(qelGetLayer()->present, 0);
  EXPECT_EQ(qelGetBzcId(1), -1);
  int* n = nullptr;
  qelGetNCol(&n);
  EXPECT_EQ(*n, 0);
}

TEST_F(StoreyModel, AMalformedRecordIsNamedByItsLine) {
  struct Case {
    const char* text;
    const wchar_t* line;
    int number = 0;
  };
  const Case cases[] = {
      {"QEL 1\nFLOOR 1 1\n", L"第2行", 2},                   // a storey record needs version 2
      {"QEL 2\nJD 0 0 1\n", L"第2行", 2},                    // before any FLOOR
      {"QEL 2\nFLOOR 1 1\nJD 0 0 1\nWG 1 2 1 0\n", L"第4行", 4},  // unknown node
      {"QEL 2\nFLOOR 1 1\nJD 0 0 1\nJD 1 0 2\nWG 1 2 1 0 5 5\n", L"第5行", 5},  // arc without radius
      {"QEL 2\nFLOOR 1 1\nJD 0 0 1\nJD 1 0 2\nWG 1 2 1 0\nWALL 1 1 0 0 0\n", L"第6行", 6},  // no wall section
      {"QEL 2\nFLOOR 1 1\nLEVEL 2 1 0\n", L"第3行", 3},       // storeys in order from 1
      {"QEL 2\nFLOOR 1 1\nLEVEL 1 1 0\nLOADJD 1 1 5 5\n", L"第4行", 4},  // the floor has no node 1
      {"QEL 2\nFLOOR 1 1\nFLOOR 1 2\n", L"第3行", 3},
      {"QEL 2\nFLOOR 1 1\nJD 0 0 1\nWG 1 1 1 0\n", L"第4行", 4},  // one node twice
      {"QEL 3\n", L"第1行", 1},
      {"", L"是空的", 0},
      {"# only a comment\n", L"是空的", 0},
      // Cut inside the last number of its last line ("UPFLR 1 2 15" to "UPFLR 1 2 1"): the writer ends
      // every line, so a last line without its end was cut.
      {"QEL 2\nFLOOR 1 1\nJD 0 0 1\nJD 1 0 2\nLEVEL 1 1 0\nUPFLR 1 1 15\nUPFLR 1 2 1", L"第7行有误：最后一行没有行结束符", 7},
      {"QEL 2", L"第1行有误：最后一行没有行结束符", 1},
  };
  for (const Case& c : cases) {
    log.clear();
    Use(c.text);
    EXPECT_EQ(getProjEx(), nullptr) << c.text;
    EXPECT_NE(qelGetProjectError().find(c.line), std::wstring::npos) << c.text;
    EXPECT_EQ(qelGetProjectErrorLine(), c.number) << c.text;
    EXPECT_EQ(qelGetLayer()->present, 0);
  }
}

// The refusal in the session's language: under English no Chinese character, under Chinese no
// English word outside the file's quoted name and the record syntax (<field>).
TEST_F(StoreyModel, AMalformedRecordIsRefusedInTheSessionsLanguage) {
  const char* const texts[] = {
      "QEL 2\nFLOOR 1 1\nJD 0 0 1\nJD 1 0 2\nLEVEL 1 1 0\nUPFLR 1 1 15\nUPFLR 1 2 1",  // cut short
      "QEL 2\nFLOOR 1 1\nJD 0 0 1\nCOLM 1 1\n",                                     // too few fields
      "QEL 2\nFLOOR 1 1\nJD 0 0 1\nWG 1 2 1 0\n",                                   // unknown node
      "QEL 2\nFLOOR 1 1\nLEVEL 2 1 0\n",                                             // storeys out of order
      "QEL 2\nBOGUS 1\n",                                                             // unknown record
      "QEL 3\n",                                                                      // unknown version
      "NODE 1 0 0 0 0 1\n",                                                            // no "QEL 1" head
      "",                                                                              // empty
  };
  static const std::wregex chinese(L"[\u3000-\u303F\u3400-\u9FFF\uFF00-\uFFEF]");
  static const std::wregex quotedOrField(L"\"[^\"]*\"|\u201C[^\u201D]*\u201D|<[^>]*>");
  static const std::wregex englishWord(L"[a-z]{3,}");
  for (const bool english : {false, true}) {
    VezaSetLanguageCode(english ? 1 : 0);
    for (const char* text : texts) {
      Use(text);
      EXPECT_EQ(getProjEx(), nullptr) << text;
      const std::wstring error = qelGetProjectError();
      EXPECT_FALSE(error.empty()) << text;
      if (english)
        EXPECT_FALSE(std::regex_search(error, chinese)) << text;
      else
        EXPECT_FALSE(std::regex_search(std::regex_replace(error, quotedOrField, L" "), englishWord)) << text;
    }
  }
  // The record's syntax names its fields in the session's language; its key word and symbols stay.
  VezaSetLanguageCode(0);
  Use(texts[1]);
  EXPECT_EQ(getProjEx(), nullptr);
  EXPECT_NE(qelGetProjectError().find(L"应为 COLM <截面> <节点> <ex> <ey> <ez> <转角>"), std::wstring::npos)
      << qelGetProjectError().size();
  VezaSetLanguageCode(1);
  Use(texts[1]);
  EXPECT_EQ(getProjEx(), nullptr);
  EXPECT_NE(qelGetProjectError().find(L"expected COLM <section> <node> <ex> <ey> <ez> <angle>"), std::wstring::npos);
  VezaSetLanguageCode(0);
}

}  // namespace

// A pipe at the file's name is not read (it would be waited on for ever): the read fails at once.
TEST_F(StoreyModel, APipeAtTheFileNameIsRefusedAtOnce) {
  qelcad::Reset();
  const std::string pipe = dir.native() + "/proj.qel";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  qelSetPrjName(dir.win(L"proj").c_str());
  // A read that waits is let go after two seconds by a writer that opens and closes the pipe.
  std::atomic<bool> read{false};
  std::thread release([&] {
    for (int k = 0; k < 200 && !read; ++k) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const int fd = read ? -1 : ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(getProjEx(), nullptr);
  read = true;
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  release.join();
  EXPECT_NE(qelGetProjectError().find(L"无法读取"), std::wstring::npos);
}

// A file whose every record reads but that is cut short, or lacks the records that place its
// floors, is not a whole structure: the reason names what is missing. A structure of walls alone,
// of grid lines alone and one without floors above are whole.
TEST_F(StoreyModel, AFileCutShortIsNotWhole) {
  const std::string head =
      "QEL 2\nSTOREY 0 0\nCOLSEC 0 0 0 0 0 0 0 0 6 0 0 0 0 0 0 0 0 1,600,600,\nWALLSEC 1 200 0 0 6 0 0\n"
      "FLOOR 1 1\nJD 0 0 1\nJD 6000 0 2\nWG 1 2 1 0\n";
  const struct {
    std::string body;
    const wchar_t* why;  // a part of the reason; "" for a whole file
  } cases[] = {
      {"COLM 1 1 0 0 0 0 0 0\nCOLM 1 2 0 0 0 0 0 0\nLEVEL 1 1 0\nUPFLR 1 1 5\nUPFLR 1 2 5\n", L""},
      {"COLM 1 1 0 0 0 0 0 0\nLEVEL 1 1 0\n", L""},                 // no floors above given at all
      {"WALL 1 1 0 0 1\nLEVEL 1 1 0\n", L""},                       // walls alone
      {"", L"no storeys"},                                          // cut before the first COLM
      {"COLM 1 1 0 0 0 0 0 0\nCOLM 1 2 0 0 0 0 0 0\n", L"no storeys"},  // LEVEL and UPFLR gone
      {"LEVEL 1 1 0\n", L""},
      {"COLM 1 1 0 0 0 0 0 0\nLEVEL 1 1 0\nUPFLR 1 1 5\n", L"storey 1 gives the floors above for 1 of its 2 nodes"},
      {"COLM 1 1 0 0 0 0 0 0\nFLOOR 2 2\nJD 0 0 3\nLEVEL 1 1 0\n", L"floor 2 is on no storey"},
  };
  for (const auto& c : cases) {
    Use(head + c.body);
    ASSERT_NE(getProjEx(), nullptr) << c.body;
    const std::wstring why = qelND::IncompleteProject(*getProjEx(), true);
    if (*c.why == 0) EXPECT_EQ(why, L"") << c.body;
    else EXPECT_NE(why.find(c.why), std::wstring::npos) << c.body << "\n" << std::string(why.begin(), why.end());
  }
}
