// The builder export: loaded by name from the plug-in library and asked about the raft example.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ClassLibExpect.h"
#include "geometry/geColSect.h"
#include "io/CBaseReader.h"
#include "session/ProjectFiles.h"
#include "io/BasementBuilder.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CZivLine.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"
#include "ModelFixture.h"

namespace base_builder_export_test {

namespace fs = std::filesystem;

namespace {

using GetFn = void (*)(BasementBuilder**);
using ReleaseFn = void (*)();

// VEZA_BIN_DIR wins when it is set; without it the tests must be started from the program's
// folder. The raft test also finds the examples from here, beside this folder.
std::string BinDir() {
  const char* bin = std::getenv("VEZA_BIN_DIR");
  return bin != nullptr ? bin : fs::current_path().string();
}

void Show(const char* name, double value) { std::printf("%s = %.10g\n", name, value); }

class BaseBuilderExport : public ::testing::Test {
 protected:
  void SetUp() override {
    SetProgramFolder(ToWindowsPath(BinDir()));
    lib = LoadLibraryW(L"qelZoroZari.dll");
    ASSERT_NE(lib, nullptr);
    get = ProcAs<GetFn>(GetProcAddress(lib, "GetBaseBuilder"));
    release = ProcAs<ReleaseFn>(GetProcAddress(lib, "ReleaseBaseBuilder"));
    ASSERT_NE(get, nullptr);
    ASSERT_NE(release, nullptr);
  }
  // Runs even when an assertion in the set-up has failed, hence the null checks. The release comes
  // before FreeLibrary because its pointer leads into the library's code and must not be called
  // once that is unloaded.
  void TearDown() override {
    if (release) release();
    if (lib) FreeLibrary(lib);
    SetProgramFolder(L"");
    SetProjectPath(CString());
    // The error_code overload keeps a failed removal from throwing out of the clean-up. Tests that
    // make no copy leave the path empty and remove nothing.
    std::error_code ec;
    if (!copy.empty()) fs::remove_all(copy.parent_path(), ec);
  }
  HMODULE lib = nullptr;
  GetFn get = nullptr;
  ReleaseFn release = nullptr;
  fs::path copy;
};

TEST_F(BaseBuilderExport, RaftExampleThroughTheLibrary) {
  const fs::path source = fs::path(BinDir()).parent_path() / "examples" / "raft";
  ASSERT_TRUE(fs::exists(source / "Dravo_0.MDB")) << source;
  // Reading a copy leaves the example itself alone, and the process id keeps parallel runs apart.
  // Whatever an earlier process with the same id left is removed first, since a plain recursive
  // copy fails on files that already exist.
  copy = veza_test::PrivateTemp() / ("builder-" + std::to_string(::getpid())) / "raft";
  fs::remove_all(copy.parent_path());
  fs::create_directories(copy);
  fs::copy(source, copy, fs::copy_options::recursive);
  MainModelScope s;
  ASSERT_EQ(ReadMainModelAfresh(copy), 1);

  BasementBuilder* b = nullptr;
  get(&b);
  ASSERT_NE(b, nullptr);
  kovBuilderInterface& k = *b;
  // 3 × 3 grid nodes, six lines each way, columns on six nodes, two 300 mm walls on axis A.
  Show("builder.NumJoint", k.NumJoint());
  Show("builder.NumGrid", k.NumGrid());
  Show("builder.NumColSeg", k.NumColSeg());
  Show("builder.NumWallSeg", k.NumWallSeg());
  Show("builder.WallSegThick0", k.WallSegThick(0));
  EXPECT_EQ(k.NumJoint(), 9);
  EXPECT_EQ(k.NumGrid(), 12);
  EXPECT_EQ(k.NumColSeg(), 6);
  EXPECT_EQ(k.NumWallSeg(), 2);
  EXPECT_EQ(k.WallSegThick(0), 300);
  double x = 0, y = 0;
  ASSERT_EQ(k.JointPos(4, x, y), 1);  // middle node
  EXPECT_EQ(x, 6000.0);
  EXPECT_EQ(y, 6000.0);
  EXPECT_EQ(k.ColSegJoint(0), 3);
  EXPECT_EQ(k.WallSegGrid(1), 1);
  EXPECT_EQ(k.ProjectSpec(), 1);
}

TEST_F(BaseBuilderExport, OneObjectUntilReleased) {
  BasementBuilder* a = nullptr;
  BasementBuilder* b = nullptr;
  get(&a);
  get(&b);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  release();
  release();  // nothing left: nothing happens
  // The new pointer is not compared with the first one: after the release that one must be taken
  // as dangling, and a new object may land at the same address.
  BasementBuilder* c = nullptr;
  get(&c);
  ASSERT_NE(c, nullptr);
}

// Asked before a project is loaded, the builder answers as for an empty model: no items, and every index
// outside (the axis questions raise the class library's invalid-argument exception, as for any index
// outside their list).
TEST_F(BaseBuilderExport, AnswersBeforeAProjectIsLoaded) {
  ASSERT_EQ(g_pCurModel, nullptr);
  BasementBuilder* b = nullptr;
  get(&b);
  ASSERT_NE(b, nullptr);
  kovBuilderInterface& k = *b;
  EXPECT_EQ(k.NumColSect(), 0);
  EXPECT_EQ(k.NumJoint(), 0);
  EXPECT_EQ(k.NumGrid(), 0);
  EXPECT_EQ(k.NumGridAxis(), 0);
  EXPECT_EQ(k.NumColSeg(), 0);
  EXPECT_EQ(k.NumWallSeg(), 0);
  EXPECT_EQ(k.NumBeamSeg(), 0);
  geColSect sect;
  EXPECT_EQ(k.ColSectData(0, sect), 0);
  EXPECT_EQ(k.ColSectName(0), nullptr);
  double x = 0, y = 0;
  EXPECT_EQ(k.JointPos(0, x, y), 0);
  EXPECT_EQ(k.GridJoint1(0), -1);
  // Answers for an index outside differ by question: 0, −1, −2 or a null pointer. GridTag uses −2
  // because −1 is what it gives for the existing line of the small model.
  EXPECT_EQ(k.GridTag(0), -2);
  EXPECT_EQ(k.ColSegSect(0), -1);
  EXPECT_EQ(k.WallSegThick(0), 0);
  EXPECT_EQ(k.BeamSegID(0), -1);
  EXPECT_THROWS_CLASSLIB(k.GridAxisJoint2(0), CInvalidArgException);
}

TEST_F(BaseBuilderExport, AnswersOnASmallModel) {
  MainModelScope s;
  CBaseModel& m = s.M();
  // Definition numbers 10 to 12 differ from the indices, so ColSegSect(2) = 12 shows the column's
  // own number coming back, while ColSegID(2) = 3 is the index plus one.
  for (int i = 0; i < 3; ++i) {
    CColumn* c = new CColumn();
    c->m_nDef = 10 + i;
    m.m_aColumn.Add(c);
  }
  CZivLine* line = new CZivLine();
  line->SetBgZivNode(4);
  line->SetEdZivNode(5);
  m.m_aZivLine.Add(line);
  BasementBuilder* b = nullptr;
  get(&b);
  ASSERT_NE(b, nullptr);
  kovBuilderInterface& k = *b;
  EXPECT_EQ(k.ColSegID(2), 3);
  EXPECT_EQ(k.ColSegSect(2), 12);
  EXPECT_EQ(k.ColSegSect(3), -1);
  EXPECT_EQ(k.ColSegPier(3), -1);
  EXPECT_EQ(k.GridJoint1(0), 4);
  EXPECT_EQ(k.GridJoint2(0), 5);
  EXPECT_EQ(k.GridJoint1(1), -1);
  // Outside the list the second end gives 0, which could also be a node's index; the first end's
  // −1 is what tells a missing line.
  EXPECT_EQ(k.GridJoint2(1), 0);
  EXPECT_EQ(k.GridTag(0), -1);
  EXPECT_EQ(k.GridTag(1), -2);
  EXPECT_EQ(k.WallSegThick(0), 0);
  EXPECT_EQ(k.BeamSegID(0), -1);

  // The project path: a buffer as long as the path has no room for the terminator.
  SetProjectPath(L"C:\\jobs\\raft");
  wchar_t buffer[32];
  // The filler shows that a refused call leaves the buffer untouched; in the second call a missing
  // terminator would show up as trailing x.
  std::wmemset(buffer, L'x', 32);
  int size = 12;  // the path's length
  EXPECT_EQ(k.GetProjectPath(buffer, size), 1);
  EXPECT_EQ(size, 12);
  EXPECT_EQ(buffer[0], L'x');
  size = 13;
  // 0 is success, 1 too little room. Either way size comes back as the length without the
  // terminator, so a caller refused with 12 can retry with 13.
  EXPECT_EQ(k.GetProjectPath(buffer, size), 0);
  EXPECT_EQ(size, 12);
  EXPECT_EQ(std::wstring(buffer), L"C:\\jobs\\raft");
}

}  // namespace

}  // namespace base_builder_export_test
