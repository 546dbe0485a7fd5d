#include <gtest/gtest.h>

#include "MeshDriver.h"

TEST(MeshDriver, PointFileLiesTwoFoldersAboveTheModelDatabase) {
  EXPECT_EQ(PointFilePath(L"C:\\p\\r\\Dravo_0.MDB"), CString(L"C:\\p\\spretobase2.dat"));
  EXPECT_EQ(PointFilePath(L"Z:\\work\\proj\\result\\Dravo_0.MDB"), CString(L"Z:\\work\\proj\\spretobase2.dat"));
}
