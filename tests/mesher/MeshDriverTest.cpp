#include <gtest/gtest.h>

#include "MeshDriver.h"
#include "MeshJob.h"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace mesh_driver_test {

TEST(MeshDriver, PointFileLiesTwoFoldersAboveTheModelDatabase) {
  EXPECT_EQ(PointFilePath(L"C:\\p\\r\\Dravo_0.MDB"), CString(L"C:\\p\\spretobase2.dat"));
  EXPECT_EQ(PointFilePath(L"Z:\\work\\proj\\result\\Dravo_0.MDB"), CString(L"Z:\\work\\proj\\spretobase2.dat"));
}

namespace {

/// Resident memory of this process, bytes.
double ResidentBytes() {
  long pages = 0, resident = 0;
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (f != nullptr) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

}  // namespace

// The working stores (over a gigabyte of capacity) take memory only where the mesh writes: setting
// them up leaves the process's resident memory nearly where it was, and every store reads zero.
TEST(MeshDriver, StorageIsZeroWithoutBeingTouched) {
  MeshJob job;
  const double before = ResidentBytes();
  job.AllocateStorage();
  const double grown = ResidentBytes() - before;
  EXPECT_LT(grown, 24.0 * 1048576.0);
  ASSERT_EQ(job.plateX.size(), static_cast<std::size_t>(MeshJob::kPlateCorners));
  ASSERT_EQ(job.graph.pointEdges.size(), static_cast<std::size_t>(MeshJob::kGraphPoints) * RegionGraph::kSlots);
  for (double v : job.plateX) ASSERT_EQ(v, 0.0);
  for (int v : job.attrRegion) ASSERT_EQ(v, 0);
  job.plateX[MeshJob::kPlateCorners - 1] = 1.5;
  job.ReleaseStorage();
  job.AllocateStorage();   // a second call reads zero again
  EXPECT_EQ(job.plateX[MeshJob::kPlateCorners - 1], 0.0);
  job.ReleaseStorage();
}

// A mesh beyond the stores fails the job with what it needs and the size that fits: 250,000 plates at
// 0.3 m in room for 219,999 fit at 0.3·√(250000 / 219999) = 0.3198 m, so from 0.32 m. The first failure stays.
TEST(MeshDriver, AMeshBeyondTheStoresIsRefusedWithTheSizeThatFits) {
  MeshJob job;
  job.meshSize = 300;
  EXPECT_FALSE(RefuseMeshBeyondRoom(job, L"plates", 250000, 219999));
  const std::wstring text = job.error.GetString();
  EXPECT_NE(text.find(L"needs 250000 plates"), std::wstring::npos) << text;
  EXPECT_NE(text.find(L"(219999)"), std::wstring::npos) << text;
  EXPECT_NE(text.find(L"0.32 m or more"), std::wstring::npos) << text;
  EXPECT_FALSE(RefuseMeshBeyondRoom(job, L"nodes", 9, 1));
  EXPECT_EQ(job.error.GetString(), text);
}

}  // namespace mesh_driver_test
