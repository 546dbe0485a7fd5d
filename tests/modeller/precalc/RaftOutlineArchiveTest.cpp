// Archive form of a raft region's outline: the count, then 48-byte corner images; a cut or
// over-counted archive raises the end-of-file exception and leaves the outline as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "classlib/CFile.h"
#include "platform/winapi/TempDir.h"
#include "precalc/ClsData_RaftSlab.h"

namespace raft_outline_archive_test {

template <class T>
T At(const std::string& bytes, std::size_t offset) {
  T v{};
  std::memcpy(&v, bytes.data() + offset, sizeof(T));
  return v;
}

void Store(ClsData_RaftSlab& raft, const std::wstring& path) {
  CFile file;
  ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
  CArchive ar(&file, CArchive::store);
  raft.SerializeOutline(ar);
  ar.Close();
  file.Close();
}

// The archive's cause when loading fails, -1 when it loads.
int Load(ClsData_RaftSlab& raft, const std::wstring& path) {
  CFile file;
  if (!file.Open(path.c_str(), CFile::modeRead)) return -2;
  int cause = -1;
  try {
    CArchive ar(&file, CArchive::load);
    raft.SerializeOutline(ar);
  } catch (CArchiveException* e) {
    cause = e->m_cause;
    e->Delete();
  }
  file.Close();
  return cause;
}

TEST(RaftOutlineArchive, CountThenCornerImagesAndDamageRefused) {
  ClsData_RaftSlab raft;
  // A 10 m square whose right edge is a counter-clockwise arc of radius 5000 about (10000, 5000).
  const ClsData_CornerPoint corners[4] = {{500, 7, 0, 0, 0, 0, 0},
                                          {0, 0, 10000, 0, 5000, 10000, 5000},
                                          {0, 0, 10000, 10000, 0, 0, 0},
                                          {-250, 0, 0, 10000, 0, 0, 0}};
  raft.SetOutline(corners, 4);
  TempDir dir;
  Store(raft, dir.win(L"outline.bin"));
  const std::string bytes = dir.read("outline.bin");
  ASSERT_EQ(bytes.size(), 2u + 4 * 48);
  EXPECT_EQ(At<unsigned short>(bytes, 0), 4);
  EXPECT_EQ(At<int>(bytes, 2), 500);
  EXPECT_EQ(At<int>(bytes, 6), 7);
  EXPECT_EQ(At<double>(bytes, 2 + 48 + 8), 10000.0);        // second ptx
  EXPECT_EQ(At<double>(bytes, 2 + 48 + 24), 5000.0);        // its rad
  EXPECT_EQ(At<double>(bytes, 2 + 48 + 40), 5000.0);        // its cy
  EXPECT_EQ(At<int>(bytes, 2 + 3 * 48), -250);              // fourth ec1

  ClsData_RaftSlab back;
  ASSERT_EQ(Load(back, dir.win(L"outline.bin")), -1);
  ASSERT_EQ(back.CornerCount(), 4);
  EXPECT_EQ(std::memcmp(back.outline.data(), corners, sizeof corners), 0);

  // Cut by one byte, or a count of 100,000 (0xFFFF then the DWORD) over four corners: refused,
  // the outline kept.
  dir.write("cut.bin", bytes.substr(0, bytes.size() - 1));
  EXPECT_EQ(Load(back, dir.win(L"cut.bin")), CArchiveException::endOfFile);
  EXPECT_EQ(back.CornerCount(), 4);
  std::string over = "\xFF\xFF";
  const unsigned big = 100000;
  over.append(reinterpret_cast<const char*>(&big), 4);
  over += bytes.substr(2);
  dir.write("over.bin", over);
  EXPECT_EQ(Load(back, dir.win(L"over.bin")), CArchiveException::endOfFile);
  EXPECT_EQ(back.CornerCount(), 4);
  // An empty outline is a count of 0 alone.
  ClsData_RaftSlab empty;
  Store(empty, dir.win(L"empty.bin"));
  EXPECT_EQ(dir.read("empty.bin"), std::string(2, '\0'));
  EXPECT_EQ(Load(back, dir.win(L"empty.bin")), -1);
  EXPECT_EQ(back.CornerCount(), 0);
}

}  // namespace raft_outline_archive_test
