#include "kovdata/kovBuilderInterface.h"
#include "framework/kovProjectInfo.h"

#include <gtest/gtest.h>

TEST(ProjectInfo, HostFolderInWindowsFormAndBuilderBufferRule) {
  kovProjectInfo::SetProjectPath(L"/work/proj/");
  EXPECT_EQ(kovProjectInfo::LoadProjectPath(), 0);
  EXPECT_STREQ(kovProjectInfo::ProjectPath().GetString(), L"Z:\\work\\proj");

  kovBuilderInterface b;
  wchar_t buf[32] = L"untouched";
  int size = 12;  // exactly the path's length: no room for the terminator
  EXPECT_EQ(b.GetProjectPath(buf, size), 1);
  EXPECT_STREQ(buf, L"untouched");
  EXPECT_EQ(size, 12);
  size = 13;
  EXPECT_EQ(b.GetProjectPath(buf, size), 0);
  EXPECT_STREQ(buf, L"Z:\\work\\proj");
  EXPECT_EQ(size, 12);
  size = 32;
  EXPECT_EQ(b.GetProjectName(buf, size), 0);
  EXPECT_STREQ(buf, L"proj");

  kovProjectInfo::SetProjectPath(L"");
  EXPECT_EQ(kovProjectInfo::LoadProjectPath(), 1);
  EXPECT_STREQ(kovProjectInfo::ProjectPath().GetString(), L"");
}
