/*
 * Checks the translation between Windows paths and native ones, first as plain text and then
 * against real files in a temporary folder. Drive Z: stands for the native root, and relative
 * paths get no drive. When a spelling is not on disk, the lookup goes component by component
 * without regard to case.
 */
#include "winapi/PathMap.h"
#include "TempDir.h"

#include <gtest/gtest.h>

TEST(PathMap, WindowsAndNativeFormsMapBothWays) {
  struct Case { const char* native; const wchar_t* win; };
  const Case cases[] = {
      {"/work/p", L"Z:\\work\\p"},
      {"/", L"Z:\\"},
      {"/a/b/c.txt", L"Z:\\a\\b\\c.txt"},
      {"rel/dir/f.out", L"rel\\dir\\f.out"},
      {"f.ini", L"f.ini"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToWindowsPath(c.native), c.win) << c.native;
    EXPECT_EQ(ToNativePath(c.win), c.native) << c.native;
  }
  // Lower-case drive, forward slashes and a native path pass through as well.
  EXPECT_EQ(ToNativePath(L"z:/work/p"), "/work/p");
  // A path that is already native comes back unchanged, so converting twice does no harm.
  EXPECT_EQ(ToNativePath(L"/work/p"), "/work/p");
  EXPECT_EQ(ToWindowsPath("/项目/基础计算及结果输出"), L"Z:\\项目\\基础计算及结果输出");
}

TEST(PathMap, MissingComponentsMatchWithoutRegardToCase) {
  TempDir t;
  t.write("Proj/Dravo_0.mdb", "x");
  t.write("Proj/基础计算及结果输出/Dravo_1.MDB", "y");
  const std::string root = t.native();
  // Each spelled differently from the disk; the existing entry is found.
  EXPECT_EQ(ToNativePath(t.win(L"Proj\\Dravo_0.MDB")), root + "/Proj/Dravo_0.mdb");
  // PROJ finds Proj and DRAVO_0.MDB finds Dravo_0.mdb: folder and file are matched each in turn,
  // and the disk's spelling is returned.
  EXPECT_EQ(ToNativePath(t.win(L"PROJ\\DRAVO_0.MDB")), root + "/Proj/Dravo_0.mdb");
  EXPECT_EQ(ToNativePath(t.win(L"proj\\基础计算及结果输出\\dravo_1.mdb")), root + "/Proj/基础计算及结果输出/Dravo_1.MDB");
  // A new name keeps its spelling after the matched folders.
  EXPECT_EQ(ToNativePath(t.win(L"pRoJ\\New\\A.txt")), root + "/Proj/New/A.txt");
}

TEST(PathMap, RelativePathsStayRelativeAndMatchInTheCurrentFolder) {
  TempDir t;
  t.write("Res/Dravo.INI", "");
  // The current folder belongs to the whole process, so it is put back at the end for later tests.
  std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(t.native());
  EXPECT_EQ(ToNativePath(L"res\\dravo.ini"), "Res/Dravo.INI");
  // RES matches the folder Res, while new.txt has no match and stays as given.
  EXPECT_EQ(ToNativePath(L"RES\\new.txt"), "Res/new.txt");
  EXPECT_EQ(ToNativePath(L"..\\x"), "../x");
  std::filesystem::current_path(before);
}
