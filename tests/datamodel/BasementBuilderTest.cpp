// The data model's basement builder: answers from the detail model current at each call, the
// fallbacks outside each list, the work-path buffer, and its export beside the analysis plug-in's
// export of the same name, each answering its own model.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <string>

#include "geometry/JCZivAxis.h"
#include "geometry/JCZivLine.h"
#include "geometry/JCZivNode.h"
#include "kovdata/kovBuilderInterface.h"
#include "members/JCShearWall.h"
#include "model/JCBaseModel.h"
#include "readers/JCBaseReader.h"
#include "walk/JCModelRoots.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"

namespace fs = std::filesystem;

namespace {

using GetFn = void (*)(kovBuilderInterface**);
using ReleaseFn = void (*)();

template <class T>
T Proc(HMODULE lib, const char* name) {
  // The step through void* avoids a direct cast between unrelated function types. A missing export
  // stays null, so the caller's assertion catches it.
  return reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(lib, name)));
}

// A fresh detail model with count grid nodes at x = 1000 i.
void NewModelWithNodes(int count) {
  // Deleting the old model first means the new one holds exactly count nodes, whatever an earlier
  // call added.
  DelDetailModel();
  NewDetailModel();
  JCBaseModel& m = *GetDetailModel()->GetBaseModel();
  for (int i = 0; i < count; ++i) {
    auto* n = new JCZivNode();
    n->SetIndex(i);
    n->SetPos(1000.0 * i, 0.0, 0.0);
    n->SetJCModel(GetDetailModel());
    m.m_ZivNodeArray.Add(n);
  }
}

// Loads the data library for each test and resolves its two exports by name, so the builder is
// reached as another module would reach it.
class BasementBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* bin = std::getenv("VEZA_BIN_DIR");
    // Set before the load, because the library is named without a path. The folder comes from
    // VEZA_BIN_DIR, or is the current directory when that is unset.
    SetProgramFolder(ToWindowsPath(bin ? bin : fs::current_path().string()));
    data = LoadLibraryW(L"qelJcData.dll");
    ASSERT_NE(data, nullptr);
    get = Proc<GetFn>(data, "GetBaseBuilder");
    release = Proc<ReleaseFn>(data, "ReleaseBaseBuilder");
    ASSERT_NE(get, nullptr);
    ASSERT_NE(release, nullptr);
  }
  // Runs even when an assertion in SetUp failed, hence the null checks. The release function is
  // code inside the library, so it must be called before FreeLibrary. The program folder and work
  // path outlive the test object and are reset for the tests that follow.
  void TearDown() override {
    if (release) release();
    DelDetailModel();
    if (data) FreeLibrary(data);
    SetProgramFolder(L"");
    JCBaseReader::SetWorkPath(CString());
  }
  kovBuilderInterface* Builder() {
    // Starts as null so that an export that writes nothing is noticed by the caller.
    kovBuilderInterface* b = nullptr;
    get(&b);
    return b;
  }
  HMODULE data = nullptr;
  GetFn get = nullptr;
  ReleaseFn release = nullptr;
};

}  // namespace

TEST_F(BasementBuilderTest, WithoutADetailModelAnEmptyOneIsMade) {
  DelDetailModel();
  kovBuilderInterface* b = Builder();
  ASSERT_NE(b, nullptr);
  ASSERT_NE(GetDetailModel(), nullptr);
  EXPECT_EQ(b->NumJoint() + b->NumGrid() + b->NumGridAxis() + b->NumColSect() + b->NumColSeg() + b->NumWallSeg() +
                b->NumBeamSeg(),
            0);
  // Without a release in between, a second request hands out the same builder.
  EXPECT_EQ(Builder(), b);
  release();
  // The old pointer is not used after the release. The new one is only checked for null, since an
  // allocator may reuse the same address.
  kovBuilderInterface* again = Builder();
  EXPECT_NE(again, nullptr);
}

// The builder follows the model that is current at each call: replaced, it answers the new one;
// closed, it answers as for an empty model.
TEST_F(BasementBuilderTest, ReadsTheCurrentDetailModelAtEachCall) {
  NewModelWithNodes(3);
  kovBuilderInterface* b = Builder();
  EXPECT_EQ(b->NumJoint(), 3);
  NewModelWithNodes(5);
  EXPECT_EQ(b->NumJoint(), 5);
  double x = -1.0, y = -1.0;
  // Joint 4 is the last of five, at 1000 × 4 = 4000.
  ASSERT_EQ(b->JointPos(4, x, y), 1);
  EXPECT_DOUBLE_EQ(x, 4000.0);
  // The builder is still held while its model goes away, so the calls below must cope with there
  // being no model at all.
  DelDetailModel();
  EXPECT_EQ(b->NumJoint(), 0);
  EXPECT_EQ(b->JointPos(0, x, y), 0);
  EXPECT_EQ(b->GridAxisJoint1(0), 0);
}

TEST_F(BasementBuilderTest, AxesGridLinesWallsAndTheirFallbacks) {
  NewModelWithNodes(2);
  JCBaseModel& m = *GetDetailModel()->GetBaseModel();
  auto* line = new JCZivLine();
  line->SetBgZivNode(0);
  line->SetEdZivNode(1);
  line->SetArcCenter(-1);
  line->SetAxisID(1);
  m.m_ZivLineArray.Add(line);
  // Stored numbers count from 1 and answers from 0: 3 and 7 give joints 2 and 6. A negative first
  // number names a grid line instead: -5 gives grid 5 - 1 = 4, and both joints then come from the
  // second number, 7 - 1 = 6.
  const int nodes[2][2] = {{3, 7}, {-5, 7}};
  for (const auto& n : nodes) {
    auto* a = new JCZivAxis();
    a->SetIndex(static_cast<int>(m.m_ZivAxisArray.GetSize()));
    a->SetZivNode1(n[0]);
    a->SetZivNode2(n[1]);
    m.m_ZivAxisArray.Add(a);
  }
  auto* wall = new JCShearWall();
  wall->SetHoleLen(0.0);
  m.m_ShearWallArray.Add(wall);

  kovBuilderInterface* b = Builder();
  struct Axis {
    int index, grid, joint1, joint2;
  };
  // Indices 2 and -1 lie outside the two axes and give 0 three times. A 0 therefore does not tell
  // a caller that the index was wrong.
  for (const Axis& c : {Axis{0, -1, 2, 6}, Axis{1, 4, 6, 6}, Axis{2, 0, 0, 0}, Axis{-1, 0, 0, 0}}) {
    EXPECT_EQ(b->GridAxisCenterJoint(c.index), c.grid) << c.index;
    EXPECT_EQ(b->GridAxisJoint1(c.index), c.joint1) << c.index;
    EXPECT_EQ(b->GridAxisJoint2(c.index), c.joint2) << c.index;
  }
  EXPECT_EQ(b->GridAxisNo(1), 1);
  EXPECT_EQ(b->GridAxisLabel(5), nullptr);
  EXPECT_EQ(b->GridAxisOfGrid(0), 1);
  EXPECT_EQ(b->GridAxisOfGrid(1), 0);
  // The model has one grid line, so index 1 is outside the list. Fallbacks differ from method to
  // method: -1 for the first joint, 0 for the second, -2 for the tag, and for a missing column
  // segment section -1 but ID 1.
  EXPECT_EQ(b->GridJoint1(1), -1);
  EXPECT_EQ(b->GridJoint2(1), 0);
  EXPECT_EQ(b->GridTag(0), -1);
  EXPECT_EQ(b->GridTag(1), -2);
  EXPECT_EQ(b->ColSegSect(0), -1);
  EXPECT_EQ(b->ColSegID(0), 1);
  // Values no opening would supply: a wall with hole length 0 returns 0 and must leave the
  // caller's variables as they were.
  double start = 11.0, length = 12.0;
  EXPECT_EQ(b->WallSegOpening(0, start, length), 0);
  EXPECT_DOUBLE_EQ(start, 11.0);
  EXPECT_DOUBLE_EQ(length, 12.0);
  EXPECT_EQ(b->BeamSegID(0), -1);
}

TEST_F(BasementBuilderTest, WorkPathIntoTheCallersBuffer) {
  JCBaseReader::SetWorkPath(CString(L"Z:\\p\\one"));  // 8 characters
  kovBuilderInterface* b = Builder();
  wchar_t buffer[32] = L"unchanged";
  // Eight places hold the characters but not the terminating null, so the call returns 1 and
  // writes nothing. The size comes back as 8, the length without the null; a caller allocating
  // from it must add one.
  int size = 8;
  EXPECT_EQ(b->GetProjectPath(buffer, size), 1);
  EXPECT_EQ(size, 8);
  EXPECT_STREQ(buffer, L"unchanged");
  size = 32;
  EXPECT_EQ(b->GetProjectPath(buffer, size), 0);
  EXPECT_EQ(size, 8);
  EXPECT_STREQ(buffer, L"Z:\\p\\one");
}

// Both libraries export GetBaseBuilder; each handle's export answers its own library's model.
TEST_F(BasementBuilderTest, EachLibrarysExportAnswersItsOwnModel) {
  HMODULE plugin = LoadLibraryW(L"qelZoroZari.dll");
  ASSERT_NE(plugin, nullptr);
  auto pluginGet = Proc<GetFn>(plugin, "GetBaseBuilder");
  auto pluginRelease = Proc<ReleaseFn>(plugin, "ReleaseBaseBuilder");
  ASSERT_NE(pluginGet, nullptr);
  ASSERT_NE(pluginRelease, nullptr);
  // The same export name must resolve to a different function for each handle, or both builders
  // would answer one model.
  EXPECT_NE(reinterpret_cast<void*>(pluginGet), reinterpret_cast<void*>(get));

  NewModelWithNodes(4);
  kovBuilderInterface* ours = Builder();
  kovBuilderInterface* theirs = nullptr;
  pluginGet(&theirs);
  ASSERT_NE(theirs, nullptr);
  EXPECT_NE(theirs, ours);
  EXPECT_EQ(ours->NumJoint(), 4);
  EXPECT_EQ(theirs->NumJoint(), 0);  // no project loaded in the plug-in
  kovBuilderInterface* oursAgain = Builder();
  EXPECT_EQ(oursAgain, ours);
  // Releasing the plug-in's builder must not touch the one from the data library. It also has to
  // happen before the plug-in is unloaded, after which its builder and function pointers are dead.
  pluginRelease();
  EXPECT_EQ(ours->NumJoint(), 4);
  FreeLibrary(plugin);
}
