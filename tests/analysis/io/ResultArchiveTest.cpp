// "dravo.result" and "jcfsb.result": sizes by hand, the date gates of the sections, files that do not
// fit the model, and a footing's results written and read back.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

#include "ArchiveBytes.h"
#include "classlib/CFile.h"
#include "hostapi/VezaHost.h"
#include "io/AnalysisArchives.h"
#include "io/ArchiveFiles.h"
#include "session/ProjectFiles.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "framework/CommandFunc.h"
#include "common/ReportFile.h"
#include "model/CDijiCap.h"
#include "members/duji/CDuji.h"
#include "members/laliang/CLaliang.h"
#include "model/CPunchMember.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "platform/winapi/TempDir.h"

namespace {

const std::string kResult = "基础计算及结果输出/dravo.result";
const std::string kFsb = "基础计算及结果输出/jcfsb.result";

// The check file's line for bytes: CRC-32 by its definition (reflected polynomial 0xEDB88320, all
// ones in and out), bit by bit, and the size.
std::string CheckLine(const std::string& bytes) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    c ^= b;
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  char line[64];
  std::snprintf(line, sizeof line, "CRC-32 %08x %zu\n", c ^ 0xFFFFFFFFu, bytes.size());
  return line;
}

class ResultArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VezaSetBuildingCodeType(0);
    SetProjectPath(m_project.win().c_str());
    m_model.m_nCodeType = 0;
    g_pCurModel = &m_model;
  }
  void TearDown() override {
    g_pCurModel = nullptr;
    SetProjectPath(L"");
  }
  TempDir m_project;
  CBaseModel m_model;
};

TEST_F(ResultArchiveTest, EmptyModelsWriteTheStampAndZeroCounts) {
  ASSERT_EQ(SaveDravoResult(), 1);
  ArchiveBytes expected;
  expected.i32(20191230);
  for (int i = 0; i < 24; ++i) expected.i32(0);
  EXPECT_EQ(m_project.read(kResult).size(), 100u);
  EXPECT_TRUE(m_project.read(kResult) == expected.s);
  ASSERT_EQ(SaveJcfsbResult(), 1);
  EXPECT_TRUE(m_project.read(kFsb) == ArchiveBytes().i32(20191230).i32(0).i32(0).i32(0).i32(0).s);
}

// A file of the given stamp laid out as its writer did: one tie-beam line, one local-compression
// member and one column flag where the stamp has those sections.
std::string GatedFile(int stamp) {
  ArchiveBytes b;
  b.i32(stamp);
  for (int i = 1; i <= 14; ++i) b.i32(0);
  if (stamp > 20190311) b.i32(1).i32(3).i32(7).u16(0);
  if (stamp > 20161026) b.i32(0);
  for (int i = 17; i <= 22; ++i) b.i32(0);
  if (stamp > 20140823) b.i32(1).i32(0).i32(2).i32(5).i32(-1).i32(1).u16(0).u16(0).u16(0);
  if (stamp > 20160723) b.i32(1).i32(1);
  return b.s;
}

TEST_F(ResultArchiveTest, SectionsAreReadOnlyWhenTheStampHasThem) {
  struct Case {
    int stamp, result, tieLines, compress, columnFlag;
  };
  const Case cases[] = {
      {20140710, -1, 0, 0, 0}, {20140711, 1, 0, 0, 0}, {20140824, 1, 0, 1, 0}, {20161026, 1, 0, 1, 1},
      {20190311, 1, 0, 1, 1},  {20190312, 1, 1, 1, 1}, {20191230, 1, 1, 1, 1},  {20191231, -1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stamp);
    CBaseModel model;
    model.m_aColumn.Add(new CColumn());
    g_pCurModel = &model;
    m_project.write(kResult, GatedFile(c.stamp));
    testing::internal::CaptureStdout();
    EXPECT_EQ(LoadDravoResult(), c.result);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed.find("已损坏或与当前模型不符") != std::string::npos, c.result < 0) << printed;
    ASSERT_EQ(model.m_aLaliangMacro.GetSize(), c.tieLines);
    if (c.tieLines) {
      EXPECT_EQ(model.m_aLaliangMacro[0]->m_nNode1, 3);
      EXPECT_EQ(model.m_aLaliangMacro[0]->m_nNode2, 7);
      EXPECT_EQ(model.m_aLaliangMacro[0]->m_nIndex, 0);
    }
    ASSERT_EQ(model.m_aCompressMember.GetSize(), c.compress);
    if (c.compress) {
      EXPECT_EQ(model.m_aCompressMember[0]->m_nKind, 2);
      EXPECT_EQ(model.m_aCompressMember[0]->m_nBearId, 5);
    }
    EXPECT_EQ(model.m_aColumn[0]->m_bDeductPier, c.columnFlag);
  }
  g_pCurModel = &m_model;
}

// An archive that is there but cannot be opened (a pipe at its name) is no result: the load fails
// naming it, where a missing one is only not there.
TEST_F(ResultArchiveTest, AnArchiveThatCannotBeOpenedFailsTheLoad) {
  std::filesystem::create_directories(m_project.native() + "/基础计算及结果输出");
  testing::internal::CaptureStdout();
  EXPECT_EQ(LoadDravoResult(), 0);
  ASSERT_EQ(::mkfifo((m_project.native() + "/" + kResult).c_str(), 0644), 0);
  EXPECT_EQ(LoadDravoResult(), -1);
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_NE(printed.find("dravo.result不能打开，未读取"), std::string::npos) << printed;
}

TEST_F(ResultArchiveTest, FileWithMoreRaftsThanTheModelStopsThere) {
  m_model.m_aRaft.Add(new CRaft());
  ArchiveBytes b;
  b.i32(20191230).i32(0).i32(0).i32(2);
  m_project.write(kResult, b.s + std::string(400, '\0'));
  testing::internal::CaptureStdout();
  EXPECT_EQ(LoadDravoResult(), -1);
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_NE(printed.find("已损坏或与当前模型不符"), std::string::npos) << printed;
}

// Files that once reloaded as success with every result 0: a zeroed stamp, and the right stamp with
// counts of 0 or fewer than the model's elements (a raft and a column here). Each is refused with the
// damaged-file message.
TEST_F(ResultArchiveTest, StampOutsideTheKnownVersionsOrCountsOfAnotherModelAreRefused) {
  const std::string right = GatedFile(20191230);
  ArchiveBytes zeroCounts;
  zeroCounts.i32(20191230);
  for (int i = 0; i < 24; ++i) zeroCounts.i32(0);
  const std::string files[] = {ArchiveBytes().i32(0).s + right.substr(4), zeroCounts.s};
  for (const std::string& file : files) {
    CBaseModel model;
    model.m_aRaft.Add(new CRaft());
    model.m_aColumn.Add(new CColumn());
    g_pCurModel = &model;
    m_project.write(kResult, file);
    testing::internal::CaptureStdout();
    EXPECT_EQ(LoadDravoResult(), -1);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("dravo.result已损坏或与当前模型不符，未读取"), std::string::npos) << printed;
  }
  g_pCurModel = &m_model;
}

// The 20-byte "jcfsb.result" of a project without a waterproof slab, and one of a bad stamp, for a
// project whose slab has a node: refused.
TEST_F(ResultArchiveTest, WaterproofFileOfAnotherModelIsRefused) {
  CFsbModel fsb;
  fsb.m_aFeaPoint.Add(new CFeaPoint());
  CFsbModel* saved = g_pFsbModel;
  g_pFsbModel = &fsb;
  const std::string files[] = {ArchiveBytes().i32(20191230).i32(0).i32(0).i32(0).i32(0).s,
                               ArchiveBytes().i32(0x7FFFFFFF).i32(0).i32(1).s};
  for (const std::string& file : files) {
    m_project.write(kFsb, file);
    testing::internal::CaptureStdout();
    EXPECT_EQ(LoadJcfsbResult(), -1);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("jcfsb.result已损坏或与当前模型不符，未读取"), std::string::npos) << printed;
  }
  g_pFsbModel = saved;
}

TEST_F(ResultArchiveTest, ShortFileAndNegativeCountsAreRefused) {
  const std::string full = GatedFile(20191230);
  for (const std::string& file : {full.substr(0, full.size() - 2), ArchiveBytes().i32(20191230).i32(-1).s}) {
    CBaseModel model;
    model.m_aColumn.Add(new CColumn());
    g_pCurModel = &model;
    m_project.write(kResult, file);
    testing::internal::CaptureStdout();
    EXPECT_EQ(LoadDravoResult(), -1);
    testing::internal::GetCapturedStdout();
  }
  g_pCurModel = &m_model;
}

CDuji* FootingWithResults(int combs) {
  auto* d = new CDuji();
  for (int i = 0; i < combs; ++i) d->m_aCombResult.Add(new CDujiResult());
  return d;
}

TEST_F(ResultArchiveTest, FootingRecordIsWrittenAndReadBack) {
  CDuji* d = FootingWithResults(2);
  m_model.m_aDuji.Add(d);
  d->m_nSoilGDef = 4;
  d->m_dSettle = 12.5;
  d->m_aCombResult[1]->m_nCombKind = 2;
  d->m_aCombResult[1]->m_fPmax = 180.25f;
  d->m_aCombResult[1]->m_fPCorner[3] = -4.5f;
  d->m_pSect->m_nSecX = 1;
  d->m_pSect->m_nPunch = -1;
  d->m_pSect->m_BendX[0].fB = 1500;
  d->m_pSect->m_BendX[0].fB0 = 1200;
  d->m_pSect->m_BendX[0].nTop = 1;
  d->m_pDijiCap->fa = 210.0;
  d->m_fCrackM[2][1] = 33.0f;
  ASSERT_EQ(SaveDravoResult(), 1);
  // stamp, sections 1-7, footing: int + 4 doubles, 2 results of 84 bytes and two empty lists,
  // section record of 17 values and one 10-value bending record, 5 doubles, 8 floats; sections 9-24.
  const std::size_t footing = 36 + (4 + 2 * 84) + 4 + 4 + (68 + 40) + 40 + 32;
  EXPECT_EQ(m_project.read(kResult).size(), 4 + 7 * 4 + 4 + footing + 16 * 4);

  CBaseModel model;
  CDuji* back = FootingWithResults(2);
  model.m_aDuji.Add(back);
  g_pCurModel = &model;
  ASSERT_EQ(LoadDravoResult(), 1);
  EXPECT_EQ(back->m_nSoilGDef, 4);
  EXPECT_EQ(back->m_dSettle, 12.5);
  EXPECT_EQ(back->m_aCombResult[1]->m_nCombKind, 2);
  EXPECT_EQ(back->m_aCombResult[1]->m_fPmax, 180.25f);
  EXPECT_EQ(back->m_aCombResult[1]->m_fPCorner[3], -4.5f);
  EXPECT_EQ(back->m_pSect->m_nPunch, -1);
  EXPECT_EQ(back->m_pSect->m_BendX[0].fB, 1500.0f);
  EXPECT_EQ(back->m_pSect->m_BendX[0].fB0, 1200.0f);
  EXPECT_EQ(back->m_pSect->m_BendX[0].nTop, 1);
  EXPECT_EQ(back->m_pDijiCap->fa, 210.0);
  EXPECT_EQ(back->m_fCrackM[2][1], 33.0f);

  // A footing with fewer result slots than the file does not fit.
  CBaseModel smaller;
  smaller.m_aDuji.Add(FootingWithResults(1));
  g_pCurModel = &smaller;
  testing::internal::CaptureStdout();
  EXPECT_EQ(LoadDravoResult(), -1);
  testing::internal::GetCapturedStdout();
  g_pCurModel = &m_model;
}

// An archive whose bytes are not those its check file was written with is refused before a value is
// read, though it reads as an archive: a settlement 12.5 → 12.75 mm (one byte of the double), a byte
// appended, and a check file that is no check file; each with its reason. Without its check file the
// same changed archive reads (unchecked, as an older one).
TEST_F(ResultArchiveTest, BytesThatDifferFromTheCheckFileAreRefusedWithTheReason) {
  CDuji* d = FootingWithResults(1);
  m_model.m_aDuji.Add(d);
  d->m_dSettle = 12.5;
  ASSERT_EQ(SaveDravoResult(), 1);
  const std::string good = m_project.read(kResult), check = m_project.read(kResult + ".crc");
  ASSERT_EQ(check, CheckLine(good));
  double settle = 12.5, changed = 12.75;
  std::string pattern(reinterpret_cast<const char*>(&settle), 8), other(reinterpret_cast<const char*>(&changed), 8);
  const std::size_t at = good.find(pattern);
  ASSERT_NE(at, std::string::npos);
  std::string edited = good;
  edited.replace(at, 8, other);
  const struct Case {
    std::string archive, check;
    const char* printed;
  } cases[] = {{edited, check, "其CRC-32校验值"},
               {good + std::string(1, '\0'), check, "字节，其校验文件"},
               {good, "CRC-32 zz\n", "不是校验文件"}};
  for (const Case& c : cases) {
    m_project.write(kResult, c.archive);
    m_project.write(kResult + ".crc", c.check);
    CBaseModel model;
    model.m_aDuji.Add(FootingWithResults(1));
    g_pCurModel = &model;
    testing::internal::CaptureStdout();
    EXPECT_EQ(LoadDravoResult(), -1) << c.printed;
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find(c.printed), std::string::npos) << printed;
    EXPECT_NE(printed.find("dravo.result已损坏："), std::string::npos) << printed;
    EXPECT_EQ(model.m_aDuji[0]->m_dSettle, 0.0) << "read before the check";
  }
  m_project.write(kResult, edited);
  std::filesystem::remove(std::filesystem::path(m_project.native()) / (kResult + ".crc"));
  CBaseModel model;
  CDuji* back = FootingWithResults(1);
  model.m_aDuji.Add(back);
  g_pCurModel = &model;
  EXPECT_EQ(LoadDravoResult(), 1);
  EXPECT_EQ(back->m_dSettle, 12.75);
  g_pCurModel = &m_model;
}

TEST_F(ResultArchiveTest, PunchingBodyOfAnOldFileKeepsItsConstructedLists) {
  auto* body = new CPunchMember();
  body->m_nNo = 4;
  body->m_aDuji.Add(9);
  body->m_bUpward = 1;
  body->m_aColumn.Add(2);
  m_model.m_aPunchMember.Add(body);
  ASSERT_EQ(SaveDravoResult(), 1);
  const std::string full = m_project.read(kResult);
  // Before 20160403 the record is the six ints and the wall, column and pile lists only.
  ArchiveBytes old;
  old.i32(20160101);
  for (int i = 1; i <= 19; ++i) old.i32(0);  // sections 1-14 and 17-21; no 15 and 16 at that date
  old.i32(1).i32(4).i32(0).i32(9999).i32(-1).i32(1).i32(1).u16(0).u16(1).i32(2).u16(0);
  old.i32(0);  // local-compression members; no column flags before 20160723
  for (const auto& [stamp, file] : {std::pair<int, std::string>{20191230, full}, {20160101, old.s}}) {
    SCOPED_TRACE(stamp);
    CBaseModel model;
    g_pCurModel = &model;
    m_project.write(kResult, file);
    // A file of that date was written without a check file.
    if (stamp != 20191230) std::filesystem::remove(std::filesystem::path(m_project.native()) / (kResult + ".crc"));
    ASSERT_EQ(LoadDravoResult(), 1);
    ASSERT_EQ(model.m_aPunchMember.GetSize(), 1);
    const CPunchMember* p = model.m_aPunchMember[0];
    EXPECT_EQ(p->m_nNo, 4);
    ASSERT_EQ(p->m_aColumn.GetSize(), 1);
    EXPECT_EQ(p->m_aColumn[0], 2);
    EXPECT_EQ(p->m_aDuji.GetSize(), stamp > 20160403 ? 1 : 0);
    EXPECT_EQ(p->m_bUpward, stamp > 20191127 ? 1 : 0);
  }
  g_pCurModel = &m_model;
}

}  // namespace

// Nodes enough for several runs of records stored side by side: on one thread and on eight the file is
// the same, and node i's record lies at its place in order. A node with one case result stores its
// weight (8), four counted lists (4 + 72, 4, 4, 4), flags (2), link (4) and three springs (24): 126 bytes.
TEST_F(ResultArchiveTest, NodeRecordsStoredSideBySideKeepTheirOrder) {
  const int nodes = 2600;
  for (int i = 0; i < nodes; ++i) {
    CFeaPoint* p = new CFeaPoint();
    p->m_dWeight = 0.5 * i;
    CFeaPointResult* r = new CFeaPointResult();
    for (int k = 0; k < 9; ++k) r->dValue[k] = 10.0 * i + k;
    p->m_aCaseResult.Add(r);
    m_model.m_aFeaPoint.Add(p);
  }
  std::string files[2];
  for (int t = 0; t < 2; ++t) {
    ::setenv("VEZA_THREADS", t == 0 ? "1" : "8", 1);
    ASSERT_EQ(SaveDravoResult(), 1);
    files[t] = m_project.read(kResult);
  }
  ::unsetenv("VEZA_THREADS");
  EXPECT_TRUE(files[0] == files[1]);
  const std::string& f = files[1];
  ASSERT_EQ(f.size(), 100u + nodes * 126u);
  for (int i : {0, 511, 512, 1023, 1024, 2047, 2599}) {
    const std::size_t at = 4 + 9 * 4 + 4 + 126u * i;  // stamp, nine sections before the nodes, their count
    double weight = 0.0, last = 0.0;
    std::memcpy(&weight, f.data() + at, 8);
    std::memcpy(&last, f.data() + at + 8 + 4 + 64, 8);
    EXPECT_EQ(weight, 0.5 * i) << i;
    EXPECT_EQ(last, 10.0 * i + 8) << i;
  }
}

// Counts around the runs of 512 records and the waves of runs (two runs per thread): every record at
// its place in order, on one, two and eight threads, and the check file the sum of the whole file
// (the runs are summed apart, on the threads that store them). A node here is 126 bytes as above.
TEST_F(ResultArchiveTest, NodeRecordsAtTheEdgesOfRunsAndWavesKeepTheirOrder) {
  for (int nodes : {1023, 1024, 2049, 4 * 512, 4 * 512 + 1, 16 * 512, 16 * 512 + 1, 40 * 512 - 1}) {
    m_model.m_aFeaPoint.DeepRemoveAll();
    for (int i = 0; i < nodes; ++i) {
      CFeaPoint* p = new CFeaPoint();
      p->m_dWeight = 0.5 * i;
      CFeaPointResult* r = new CFeaPointResult();
      r->dValue[8] = 10.0 * i + 8;
      p->m_aCaseResult.Add(r);
      m_model.m_aFeaPoint.Add(p);
    }
    for (const char* threads : {"1", "2", "8"}) {
      ::setenv("VEZA_THREADS", threads, 1);
      ASSERT_EQ(SaveDravoResult(), 1);
      const std::string f = m_project.read(kResult);
      ASSERT_EQ(f.size(), 100u + nodes * 126u) << nodes << " " << threads;
      int misplaced = 0;
      for (int i = 0; i < nodes; ++i) {
        const std::size_t at = 4 + 9 * 4 + 4 + 126u * i;
        double weight = 0.0, last = 0.0;
        std::memcpy(&weight, f.data() + at, 8);
        std::memcpy(&last, f.data() + at + 8 + 4 + 64, 8);
        if (weight != 0.5 * i || last != 10.0 * i + 8) ++misplaced;
      }
      EXPECT_EQ(misplaced, 0) << nodes << " " << threads;
      EXPECT_EQ(m_project.read(kResult + ".crc"), CheckLine(f)) << nodes << " " << threads;
    }
  }
  ::unsetenv("VEZA_THREADS");
}

// A write refused halfway through the records (the file-size limit below the file's size, inside the
// second run of 512 records; on two and eight threads written by a thread of their own): the save
// fails naming the file and the system's reason, and the last file stays whole, with nothing left
// beside it. Nodes of "dravo.result" (100 + 126 * 2600 bytes), plates of "dravo.pre" (32 + 128 * 2600).
TEST_F(ResultArchiveTest, RecordsThatCannotBeWrittenFailTheSaveAndKeepTheLastFile) {
  struct Case {
    const char* file;
    std::size_t empty;
    void (*add)(CBaseModel&);
    int (*save)();  // 1 written, -1 refused
  };
  const Case cases[] = {
      {"dravo.result", 100,
       [](CBaseModel& m) {
         CFeaPoint* p = new CFeaPoint();
         p->m_aCaseResult.Add(new CFeaPointResult());
         m.m_aFeaPoint.Add(p);
       },
       [] { return SaveDravoResult(); }},
      {"dravo.pre", 32,
       [](CBaseModel& m) {
         CFeaPlate* p = new CFeaPlate();
         const double x = 1000.0 * m.m_aFeaPlate.GetSize();
         p->m_poly = gePolygon2d(std::vector<gePoint2d>{{x, 0}, {x + 1000, 0}, {x + 1000, 1000}, {x, 1000}});
         m.m_aFeaPlate.Add(p);
       },
       [] {
         const int failures = ResultWriteFailures();
         SaveDravoPre();
         return ResultWriteFailures() == failures ? 1 : -1;
       }},
  };
  for (const Case& c : cases) {
    const std::string file = std::string("基础计算及结果输出/") + c.file;
    m_model.m_aFeaPoint.DeepRemoveAll();
    m_model.m_aFeaPlate.DeepRemoveAll();
    ASSERT_EQ(c.save(), 1) << c.file;
    const std::string last = m_project.read(file);
    ASSERT_EQ(last.size(), c.empty) << c.file;
    for (int i = 0; i < 2600; ++i) c.add(m_model);
    rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 100000;
    auto* oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    const int failures = ResultWriteFailures();
    const std::wstring reason = CString(c.file).GetString() + std::wstring(L"写入失败：File too large");
    for (const char* threads : {"1", "2", "8"}) {
      ::setenv("VEZA_THREADS", threads, 1);
      ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
      const int saved = c.save();
      ::setrlimit(RLIMIT_FSIZE, &old);
      EXPECT_EQ(saved, -1) << c.file << " " << threads;
      EXPECT_NE(std::wstring(CommandFunc::LastFailureReason().GetString()).find(reason), std::wstring::npos)
          << c.file << " " << threads;
    }
    ::unsetenv("VEZA_THREADS");
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_EQ(ResultWriteFailures(), failures + 3) << c.file;
    EXPECT_TRUE(m_project.read(file) == last) << c.file;
    int files = 0;
    for (const auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(m_project.native()) / "基础计算及结果输出")) {
      const std::string name = e.path().filename().string();
      files += name == "dravo.result" || name == "dravo.result.crc" || name == "dravo.pre" ? 0 : 1;
    }
    EXPECT_EQ(files, 0) << c.file;
  }
}

// A save that replaces the last file, on one thread or more: the file is whole, nothing else is
// left beside it, and no write fails.
TEST_F(ResultArchiveTest, AReplacingSaveIsWholeOnAnyThreads) {
  ASSERT_EQ(SaveDravoResult(), 1);
  // 100 + 126 * 36000 bytes: past 4 MiB, inside the node runs.
  for (int i = 0; i < 36000; ++i) {
    CFeaPoint* p = new CFeaPoint();
    p->m_aCaseResult.Add(new CFeaPointResult());
    m_model.m_aFeaPoint.Add(p);
  }
  const int failures = ResultWriteFailures();
  for (const char* threads : {"1", "2", "8"}) {
    ::setenv("VEZA_THREADS", threads, 1);
    EXPECT_EQ(SaveDravoResult(), 1) << threads;
    EXPECT_EQ(m_project.read(kResult).size(), 100u + 36000u * 126u) << threads;
  }
  ::unsetenv("VEZA_THREADS");
  EXPECT_EQ(ResultWriteFailures(), failures);
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(m_project.native()) / "基础计算及结果输出"))
    files += e.path().filename() == "dravo.result" || e.path().filename() == "dravo.result.crc" ? 0 : 1;
  EXPECT_EQ(files, 0);
}

// Every kind of record stored in runs side by side, with counts whose last run ends inside the kind
// and at its edge, and one past the ring of runs held on eight threads (32 runs): on two and eight
// threads the file is that of one thread (stored in turn), and record i lies at its place by hand.
// Without results a plate of "dravo.result" is 13 ints, 11 doubles, an int, 6 doubles and 4 counts
// (208 bytes, the bearing factor last of the doubles at 184); a beam 6 ints, 5 doubles and 4 counts
// (80, settlement at 56); a square plate of "dravo.pre" its vertex count and 4 vertices, 11 ints and
// 2 doubles (128, own load last at 120). The first record follows the stamp and the counts before it.
TEST_F(ResultArchiveTest, RecordsOfEveryKindAtTheEdgesOfRunsKeepTheirOrder) {
  struct Kind {
    const char* file;
    std::size_t empty, first, size, value;
  };
  const Kind kinds[] = {{"dravo.result", 100, 4 + 12 * 4, 208, 184},
                        {"dravo.result", 100, 4 + 11 * 4, 80, 56},
                        {"dravo.pre", 32, 8, 128, 120}};
  for (int kind = 0; kind < 3; ++kind) {
    const Kind& k = kinds[kind];
    for (int n : {1023, 1024, 1025, 33 * 512 + 7}) {
      m_model.m_aFeaPlate.DeepRemoveAll();
      m_model.m_aFeaBeam.DeepRemoveAll();
      for (int i = 0; i < n; ++i) {
        if (kind == 1) {
          CFeaBeam* b = new CFeaBeam();
          b->m_dSettle = 0.5 * i;
          m_model.m_aFeaBeam.Add(b);
          continue;
        }
        CFeaPlate* p = new CFeaPlate();
        p->m_dFaFactor = 0.5 * i;
        p->m_dRfLoad = 0.5 * i;
        const double x = 1000.0 * i;
        p->m_poly = gePolygon2d(std::vector<gePoint2d>{{x, 0}, {x + 1000, 0}, {x + 1000, 1000}, {x, 1000}});
        m_model.m_aFeaPlate.Add(p);
      }
      std::string files[3];
      const char* threads[] = {"1", "2", "8"};
      for (int t = 0; t < 3; ++t) {
        ::setenv("VEZA_THREADS", threads[t], 1);
        if (kind == 2)
          SaveDravoPre();
        else
          ASSERT_EQ(SaveDravoResult(), 1);
        files[t] = m_project.read(std::string("基础计算及结果输出/") + k.file);
      }
      ::unsetenv("VEZA_THREADS");
      EXPECT_TRUE(files[1] == files[0]) << kind << " " << n;
      EXPECT_TRUE(files[2] == files[0]) << kind << " " << n;
      const std::string& f = files[2];
      ASSERT_EQ(f.size(), k.empty + k.size * n) << kind << " " << n;
      int misplaced = 0;
      for (int i = 0; i < n; ++i) {
        double value = 0.0;
        std::memcpy(&value, f.data() + k.first + k.size * i + k.value, 8);
        if (value != 0.5 * i) ++misplaced;
      }
      EXPECT_EQ(misplaced, 0) << kind << " " << n;
    }
  }
}

// Archives held while written side by side: until their Commit the last files stay in place; then
// each is put in place, or its failure reported, in the order written, whichever thread wrote it. Here
// "dravo.result" (100 + 208 * 2600 bytes) is written on a thread of its own and refused in the middle of
// a run by the file-size limit, "dravo.pre" (32 + 128 * 2600) on this thread fits under it.
TEST_F(ResultArchiveTest, ArchivesHeldSideBySideArePutInPlaceOnlyAtTheirCommit) {
  const std::string pre = "基础计算及结果输出/dravo.pre";
  ASSERT_EQ(SaveDravoResult(), 1);
  SaveDravoPre();
  const std::string lastResult = m_project.read(kResult), lastPre = m_project.read(pre);
  for (int i = 0; i < 2600; ++i) {
    CFeaPlate* p = new CFeaPlate();
    p->m_dRfLoad = 0.5 * i;
    const double x = 1000.0 * i;
    p->m_poly = gePolygon2d(std::vector<gePoint2d>{{x, 0}, {x + 1000, 0}, {x + 1000, 1000}, {x, 1000}});
    m_model.m_aFeaPlate.Add(p);
  }
  rlimit old {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  small.rlim_cur = 400000;
  auto* oldSignal = std::signal(SIGXFSZ, SIG_IGN);
  ::setenv("VEZA_THREADS", "8", 1);
  const int failures = ResultWriteFailures();
  HeldResultArchives first, second;
  int resultSaved = 0;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::thread side([&] {
    HeldResultArchives::Here here(second);
    resultSaved = SaveDravoResult();
  });
  {
    HeldResultArchives::Here here(first);
    SaveDravoPre();
  }
  side.join();
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::unsetenv("VEZA_THREADS");
  std::signal(SIGXFSZ, oldSignal);
  EXPECT_EQ(resultSaved, -1);
  EXPECT_EQ(ResultWriteFailures(), failures);
  EXPECT_TRUE(m_project.read(kResult) == lastResult);
  EXPECT_TRUE(m_project.read(pre) == lastPre);
  EXPECT_EQ(first.Commit(), 0);
  const std::string f = m_project.read(pre);
  ASSERT_EQ(f.size(), 32u + 128u * 2600);
  double lastLoad = 0.0;
  std::memcpy(&lastLoad, f.data() + 8 + 128 * 2599 + 120, 8);
  EXPECT_EQ(lastLoad, 0.5 * 2599);
  EXPECT_EQ(second.Commit(), 1);
  EXPECT_EQ(ResultWriteFailures(), failures + 1);
  EXPECT_NE(std::wstring(CommandFunc::LastFailureReason().GetString()).find(L"dravo.result写入失败：File too large"),
            std::wstring::npos);
  EXPECT_TRUE(m_project.read(kResult) == lastResult);
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(m_project.native()) / "基础计算及结果输出"))
    files += e.path().filename() == "dravo.result" || e.path().filename() == "dravo.result.crc" ||
                     e.path().filename() == "dravo.pre"
                 ? 0
                 : 1;
  EXPECT_EQ(files, 0);
}

// A save that repeats the last one leaves the file as it is (the same inode: no file was written in
// its place); a change in the model, or a file on disk that differs by a byte, is longer, shorter or
// missing, is written, and holds what an ordinary save writes. Nodes enough for runs written by a
// thread of their own.
TEST_F(ResultArchiveTest, SavesThatRepeatTheLastOneWriteNothing) {
  const int nodes = 2600;
  for (int i = 0; i < nodes; ++i) {
    CFeaPoint* p = new CFeaPoint();
    p->m_dWeight = 0.5 * i;
    p->m_aCaseResult.Add(new CFeaPointResult());
    m_model.m_aFeaPoint.Add(p);
  }
  const std::string path = m_project.native() + "/" + kResult;
  auto inode = [&] {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
  };
  auto leftBeside = [&] {
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(m_project.native()) / "基础计算及结果输出"))
      files += e.path().filename() == "dravo.result" || e.path().filename() == "dravo.result.crc" ? 0 : 1;
    return files;
  };
  // Last node's weight: stamp, nine sections, the node count, 2599 records before it.
  const std::size_t lastWeight = 4 + 9 * 4 + 4 + 126u * (nodes - 1);
  enum Change { kNone, kModel, kByte, kLonger, kShorter, kMissing };
  for (const char* threads : {"1", "2", "8"}) {
    ::setenv("VEZA_THREADS", threads, 1);
    for (Change c : {kNone, kModel, kByte, kLonger, kShorter, kMissing}) {
      m_model.m_aFeaPoint[nodes - 1]->m_dWeight = 7.0;
      ASSERT_EQ(SaveDravoResult(), 1);
      const std::string saved = m_project.read(kResult);
      ASSERT_EQ(saved.size(), 100u + nodes * 126u);
      std::string onDisk = saved;
      if (c == kModel) m_model.m_aFeaPoint[nodes - 1]->m_dWeight = 9.0;
      if (c == kByte) onDisk[onDisk.size() / 2] ^= 1;
      if (c == kLonger) onDisk += '\0';
      if (c == kShorter) onDisk.pop_back();
      if (c != kNone && c != kModel) m_project.write(kResult, onDisk);
      if (c == kMissing) std::filesystem::remove(path);
      const auto before = inode();
      {
        KeepUnchangedResultFiles keep;
        EXPECT_EQ(SaveDravoResult(), 1) << threads << " " << c;
      }
      const std::string after = m_project.read(kResult);
      EXPECT_EQ(inode() == before, c == kNone) << threads << " " << c;
      double weight = 0.0;
      ASSERT_EQ(after.size(), saved.size()) << threads << " " << c;
      std::memcpy(&weight, after.data() + lastWeight, 8);
      EXPECT_EQ(weight, c == kModel ? 9.0 : 7.0) << threads << " " << c;
      if (c != kModel) EXPECT_TRUE(after == saved) << threads << " " << c;
      EXPECT_EQ(leftBeside(), 0) << threads << " " << c;
    }
  }
  ::unsetenv("VEZA_THREADS");
}
