/*
 * Runs CFile, CStdioFile and CFileFind on real files and devices: line-end and code page
 * translation, open modes, error causes, positions and wildcard search. The classes under test
 * take paths from tmp.Path, while direct system calls reach the same files through tmp.Native.
 * Errors surface in two ways: Open returns false and fills the exception passed to it, whereas
 * constructors, writes and Remove throw a CFileException pointer that the handler must Delete.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

#include "TempFolder.h"
#include "winapi/TextCodec.h"

namespace c_file_test {

namespace {
// Turns a literal into the bytes it holds; a zero byte would end it early, as std::string is built
// from a C string.
std::vector<BYTE> Bytes(const std::string& s) { return std::vector<BYTE>(s.begin(), s.end()); }
}  // namespace

class FileTest : public ::testing::Test {
 protected:
  TempFolder tmp;
};

TEST_F(FileTest, StdioTextModeWritesCrLfAndReadsEither) {
  {
    // The enclosing block destroys the file object before the bytes are compared, so buffered text
    // has been written by then.
    CStdioFile f(tmp.Path(L"t.txt"), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
    f.WriteString(L"计算\n");
    f.WriteString(L"b\n");
  }
  // Wide text goes out as UTF-8, three bytes for each of the two characters, and each \n becomes
  // 0D 0A.
  EXPECT_EQ(tmp.ReadBytes("t.txt"), Bytes("\xE8\xAE\xA1\xE7\xAE\x97\r\nb\r\n"));

  // Covers three endings at once: CR LF, a bare LF, and a last line with none, which must still be
  // returned.
  tmp.WriteBytes("mixed.txt", Bytes("x\r\ny\nz"));
  CStdioFile f;
  ASSERT_TRUE(f.Open(tmp.Path(L"mixed.txt"), CFile::modeRead | CFile::typeText));
  std::vector<CString> lines;
  CString line;
  while (f.ReadString(line)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<CString>{L"x", L"y", L"z"}));
  f.Close();

  // Binary mode keeps CR and writes LF alone.
  {
    CStdioFile b(tmp.Path(L"b.txt"), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    b.WriteString(L"p\n");
  }
  EXPECT_EQ(tmp.ReadBytes("b.txt"), Bytes("p\n"));
}

TEST_F(FileTest, StdioReadsCodePage936LinesAndAppendsWithoutTruncate) {
  // The bytes are code page 936 and not valid UTF-8, so the reader has to accept both encodings
  // although text is written as UTF-8.
  tmp.WriteBytes("gbk.txt", {0xC7, 0xF8, 0xD3, 0xF2, '\r', '\n'});
  CStdioFile f(tmp.Path(L"gbk.txt"), CFile::modeRead);
  CString line;
  ASSERT_TRUE(f.ReadString(line));
  EXPECT_EQ(line, CString(L"区域"));
  f.Close();

  {
    // modeCreate by itself would empty the file. With modeNoTruncate the six bytes stay, and since
    // nothing seeks before the write, the position must start at the end.
    CStdioFile a(tmp.Path(L"gbk.txt"), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
    a.WriteString(L"x");
  }
  EXPECT_EQ(tmp.ReadBytes("gbk.txt"), (std::vector<BYTE>{0xC7, 0xF8, 0xD3, 0xF2, '\r', '\n', 'x'}));
}

TEST_F(FileTest, OpenFailureFillsTheExceptionAndTheConstructorThrows) {
  CFile f;
  CFileException e;
  EXPECT_FALSE(f.Open(tmp.Path(L"missing.bin"), CFile::modeRead, &e));
  EXPECT_EQ(e.m_cause, CFileException::fileNotFound);

  tmp.WriteBytes("ro.bin", {1});
  ::chmod(tmp.Native("ro.bin").c_str(), 0444);
  // Mode 0444 denies writing to an ordinary user; root is not held back by it, so the expected
  // cause presumes a run without root rights.
  EXPECT_FALSE(f.Open(tmp.Path(L"ro.bin"), CFile::modeWrite, &e));
  EXPECT_EQ(e.m_cause, CFileException::accessDenied);

  int cause = -1;
  try {
    CFile g(tmp.Path(L"missing.bin"), CFile::modeRead);
  } catch (CFileException* ex) {
    cause = ex->m_cause;
    ex->Delete();
  }
  EXPECT_EQ(cause, CFileException::fileNotFound);
}

// A full disk is named by the system's words, for the plain and the buffered file alike.
// A file opened only to read is a regular one: a pipe at the name fails at once instead of waiting for
// a writer for ever, a device instead of being read without end. Written, a device still takes bytes.
TEST_F(FileTest, OpeningAPipeOrADeviceToReadFailsAtOnce) {
  ASSERT_EQ(::mkfifo(tmp.Native("dravo.result").c_str(), 0644), 0);
  for (const CString& path : {tmp.Path(L"dravo.result"), CString(ToWindowsPath("/dev/zero").c_str())}) {
    SCOPED_TRACE(WideToUtf8(path.GetString()));
    std::atomic<bool> opened{false}, returned{false};
    // Opening happens on its own thread so that an open that blocks on the pipe can be noticed
    // here instead of hanging the test.
    std::thread reader([&] {
      CFile f;
      CFileException e;
      opened = f.Open(path, CFile::modeRead | CFile::typeBinary, &e) != FALSE;
      returned = true;
    });
    // Waits at most 1000 times 5 ms, about five seconds.
    for (int k = 0; k < 1000 && !returned; ++k) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(returned) << "the open waited for a writer";
    // A reader blocked in open is released once a writer appears. Without this loop, join would
    // wait for ever after a failed expectation. O_NONBLOCK makes the writing side fail at once
    // when no reader is there.
    while (!returned) {  // let a waiting open go
      const int fd = ::open(tmp.Native("dravo.result").c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    reader.join();
    EXPECT_FALSE(opened);
  }
  CFile null;
  EXPECT_TRUE(null.Open(ToWindowsPath("/dev/null").c_str(), CFile::modeWrite | CFile::typeBinary));
}

TEST_F(FileTest, FullDiskThrowsTheSystemsReason) {
  // On Linux, writes to this device fail with ENOSPC, which gives a full disk without filling one.
  const CString full = ToWindowsPath("/dev/full").c_str();
  const std::vector<BYTE> block(8192, 7);
  for (const bool stdio : {false, true}) {
    SCOPED_TRACE(stdio ? "CStdioFile" : "CFile");
    long os = 0;
    CString what;
    try {
      if (stdio) {
        CStdioFile f(full, CFile::modeWrite | CFile::typeBinary);
        f.Write(block.data(), static_cast<UINT>(block.size()));
        // Buffered data may fail only when flushed, so Close is called inside the try block, where
        // its exception can be caught.
        f.Close();
      } else {
        CFile f(full, CFile::modeWrite | CFile::typeBinary);
        f.Write(block.data(), static_cast<UINT>(block.size()));
      }
    } catch (CFileException* ex) {
      os = ex->m_lOsError;
      what = ex->What();
      EXPECT_EQ(ex->m_cause, CFileException::diskFull);
      ex->Delete();
    }
    EXPECT_EQ(os, ENOSPC);
    EXPECT_NE(what.Find(L"No space left on device"), -1) << what.GetString();
  }
}

TEST_F(FileTest, BinaryFilePositionsAndLength) {
  CFile f(tmp.Path(L"d.bin"), CFile::modeCreate | CFile::modeReadWrite);
  EXPECT_EQ(f.GetFileName(), CString(L"d.bin"));
  f.Write("abcdef", 6);
  EXPECT_EQ(f.GetLength(), 6u);
  // Two back from the end of six bytes is position 4; the read after it asks for 8 bytes, gets
  // "ef" and reports 2 without an error.
  EXPECT_EQ(f.Seek(-2, CFile::end), 4u);
  char buf[8] = {0};
  EXPECT_EQ(f.Read(buf, 8), 2u);
  EXPECT_STREQ(buf, "ef");
  f.SetLength(3);
  // The position was 6, beyond the new length of 3, so it is moved before reading again.
  f.SeekToBegin();
  EXPECT_EQ(f.Read(buf, 8), 3u);
  EXPECT_EQ(f.GetPosition(), 3u);
  f.Close();

  CFile::Rename(tmp.Path(L"d.bin"), tmp.Path(L"e.bin"));
  CFileStatus st;
  EXPECT_TRUE(CFile::GetStatus(tmp.Path(L"e.bin"), st));
  EXPECT_EQ(st.m_size, 3u);
  CFile::Remove(tmp.Path(L"e.bin"));
  EXPECT_FALSE(CFile::GetStatus(tmp.Path(L"e.bin"), st));
  int cause = -1;
  try {
    // A missing file makes Remove throw, where GetStatus just returned false.
    CFile::Remove(tmp.Path(L"e.bin"));
  } catch (CFileException* ex) {
    cause = ex->m_cause;
    ex->Delete();
  }
  EXPECT_EQ(cause, CFileException::fileNotFound);
}

TEST_F(FileTest, FindWalksMatchesWithWildcards) {
  tmp.WriteBytes("B.MDB", {1});
  tmp.WriteBytes("a.mdb", {1, 2});
  tmp.WriteBytes("c.txt", {1});
  std::filesystem::create_directory(tmp.Native("sub"));

  CFileFind find;
  std::vector<CString> names;
  // FindFile only tells whether there is a match. FindNextFile steps onto it and returns whether
  // more follow, so the accessors are read after that call and the last match is handled with more
  // already false.
  BOOL more = find.FindFile(tmp.Path(L"*.mdb"));
  while (more) {
    more = find.FindNextFile();
    names.push_back(find.GetFileName());
    EXPECT_FALSE(find.IsDirectory());
  }
  // Matching and order both ignore case: by character code, B.MDB would come before a.mdb.
  EXPECT_EQ(names, (std::vector<CString>{L"a.mdb", L"B.MDB"}));
  EXPECT_EQ(find.GetFilePath(), tmp.Path(L"B.MDB"));
  EXPECT_EQ(find.GetRoot(), tmp.Path(L""));

  int dirs = 0, dots = 0, files = 0;
  // This pattern also matches names without a dot, so sub is found, as are the two dot entries,
  // which count as directories and are excluded from dirs.
  more = find.FindFile(tmp.Path(L"*.*"));
  while (more) {
    more = find.FindNextFile();
    dots += find.IsDots();
    dirs += find.IsDirectory() && !find.IsDots();
    files += !find.IsDirectory();
  }
  EXPECT_EQ(dots, 2);
  EXPECT_EQ(dirs, 1);
  EXPECT_EQ(files, 3);

  EXPECT_TRUE(find.FindFile(tmp.Path(L"C.TXT")));
  EXPECT_FALSE(find.FindFile(tmp.Path(L"none.txt")));
}

}  // namespace c_file_test
