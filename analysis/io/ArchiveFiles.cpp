#include "io/ArchiveFiles.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <zlib.h>

#include <sys/uio.h>

#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "classlib/CFile.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "session/ProjectFiles.h"
#include "winapi/FileApi.h"
#include "winapi/Threads.h"

namespace {

// Why a write failed: the system's own text when it gave one (the line names the file), else the
// exception's.
CString WriteFailureReason(const CException* e) {
  const auto* file = dynamic_cast<const CFileException*>(e);
  if (file != nullptr && file->m_lOsError != 0) return SystemErrorText(static_cast<int>(file->m_lOsError)).c_str();
  return e->What();
}

void Report(const wchar_t* format, const CString& path) {
  CString line;
  line.Format(format, path.GetString());
  CommandFunc::RefPrint(line.GetString(), 1);
}

int g_keepUnchanged = 0;

// CRC-32 (the common one: reflected polynomial 0xEDB88320, as of ISO 3309), continued from crc over bytes;
// zlib's, which sums a large archive about ten times faster than a byte table.
std::uint32_t Crc32(std::uint32_t crc, const void* data, std::size_t size) {
  const auto* p = static_cast<const Bytef*>(data);
  uLong c = crc;
  while (size > 0) {
    const uInt n = static_cast<uInt>(std::min<std::size_t>(size, 1u << 30));
    c = crc32(c, p, n);
    p += n;
    size -= n;
  }
  return static_cast<std::uint32_t>(c);
}

// The CRC-32 of two runs of bytes one after the other, from the sums of each (zlib's combination).
std::uint32_t Crc32After(std::uint32_t first, std::uint32_t second, std::uint64_t secondSize) {
  return static_cast<std::uint32_t>(crc32_combine64(first, second, static_cast<z_off64_t>(secondSize)));
}

// Bytes for a file, and, when the thread that made them summed them, their CRC-32.
struct Part {
  std::string bytes;
  bool summed = false;
  std::uint32_t crc = 0;
};

std::string CheckText(std::uint32_t crc, std::uint64_t size) {
  char text[64];
  std::snprintf(text, sizeof text, "CRC-32 %08x %llu\n", crc, static_cast<unsigned long long>(size));
  return text;
}

// Thrown once by ComparingFile at the first byte that differs.
struct FileDiffers {};

// Bytes an archive stores, compared with those of a file already there. After the first difference
// (thrown) later writes, such as the archive's own close while the throw unwinds, are dropped.
class ComparingFile : public CFile {
 public:
  explicit ComparingFile(CFile& old) : m_old(old) {}
  void Write(const void* data, UINT count) override {
    const char* p = static_cast<const char*>(data);
    while (count > 0 && !m_differs) {
      const UINT n = std::min<UINT>(count, sizeof m_chunk);
      if (m_old.Read(m_chunk, n) != n || std::memcmp(m_chunk, p, n) != 0) {
        m_differs = true;
        throw FileDiffers{};
      }
      m_crc = Crc32(m_crc, p, n);
      m_size += n;
      p += n;
      count -= n;
    }
  }
  void Flush() override {}
  bool m_differs = false;
  std::uint32_t m_crc = 0;  // of the bytes compared
  std::uint64_t m_size = 0;

 private:
  CFile& m_old;
  char m_chunk[1 << 16];
};

// True when the file at path holds exactly the bytes body stores, no more; any doubt (no file, a
// read that fails, a body that fails) is false, and the file is then written as usual.
bool HoldsAlready(const CString& path, const std::function<void(CArchive&)>& body, std::string& check) {
  CFile old;
  if (!old.Open(path, CFile::modeRead | CFile::typeBinary)) return false;
  bool same = false;
  try {
    auto file = std::make_unique<ComparingFile>(old);
    {
      // Not flushed when a throw unwinds it: nothing may be compared then.
      CArchive ar(file.get(), CArchive::store | CArchive::bNoFlushOnDelete, 1 << 16);
      ar.m_strFileName = path;
      body(ar);
      ar.Close();
    }
    char more = 0;
    same = !file->m_differs && old.Read(&more, 1) == 0;
    if (same) check = CheckText(file->m_crc, file->m_size);
  } catch (const FileDiffers&) {
  } catch (CException* e) {
    e->Delete();
  }
  try {
    old.Close();
  } catch (CException* e) {
    e->Delete();
  }
  return same;
}

// A file that takes several buffers in one gather write: fewer, larger writes into the page cache.
// With a sum kept, the CRC-32 and count of every byte given to it, in order.
class GatherFile : public CFile {
 public:
  void Write(const void* data, UINT count) override {
    Sum(data, count);
    CFile::Write(data, count);
  }
  std::string CheckText() const { return ::CheckText(m_crc, m_size); }

  // The parts written in order (a part summed already is taken into the sum by its own). What the
  // gather write leaves (a failure, a short write) goes through Write, which raises the failure as
  // any write does.
  void WriteParts(const std::vector<Part>& parts) {
    for (const Part& p : parts) {
      if (!p.summed) {
        Sum(p.bytes.data(), p.bytes.size());
      } else if (m_sum) {
        m_crc = Crc32After(m_crc, p.crc, p.bytes.size());
        m_size += p.bytes.size();
      }
    }
    std::vector<iovec> v;
    v.reserve(parts.size());
    for (const Part& p : parts) v.push_back({const_cast<char*>(p.bytes.data()), p.bytes.size()});
    ssize_t done = 0;
    if (m_fd >= 0 && v.size() > 1) done = ::writev(m_fd, v.data(), static_cast<int>(std::min<std::size_t>(v.size(), IOV_MAX)));
    std::size_t left = done > 0 ? static_cast<std::size_t>(done) : 0;
    for (const Part& part : parts) {
      const std::string& p = part.bytes;
      const std::size_t skip = std::min(left, p.size());
      left -= skip;
      if (skip < p.size()) CFile::Write(p.data() + skip, static_cast<UINT>(p.size() - skip));
    }
  }

  bool m_sum = false;

 private:
  void Sum(const void* data, std::size_t count) {
    if (!m_sum) return;
    m_crc = Crc32(m_crc, data, count);
    m_size += count;
  }
  std::uint32_t m_crc = 0;
  std::uint64_t m_size = 0;
};

// Buffers written to a file in the order they are put, on a thread of its own, so that the file's
// write (one writer at a time) runs on while the next bytes are stored. Put waits while more than
// a limit is queued; the first failed write is raised once, by the next Put or by Finish, and what
// is put after it is dropped. Written buffers are handed out again (Spare): their pages stay.
class OrderedWriter {
 public:
  explicit OrderedWriter(CFile& out)
      : m_out(out), m_gather(dynamic_cast<GatherFile*>(&out)), m_thread([this] { Serve(); }) {}
  // What is still queued (a store that failed) is dropped, and a failure not raised deleted.
  ~OrderedWriter() {
    {
      std::lock_guard<std::mutex> hold(m_lock);
      m_queue.clear();
      m_stop = true;
    }
    m_changed.notify_all();
    m_thread.join();
    if (!m_error) return;
    try {
      std::rethrow_exception(m_error);
    } catch (CException* e) {
      e->Delete();
    } catch (...) {
    }
  }
  OrderedWriter(const OrderedWriter&) = delete;
  OrderedWriter& operator=(const OrderedWriter&) = delete;

  void Put(std::string&& bytes) { Put(Part{std::move(bytes)}); }
  void Put(Part&& part) {
    if (part.bytes.empty()) return;
    std::unique_lock<std::mutex> hold(m_lock);
    m_changed.wait(hold, [&] { return m_failed || m_queued < kQueueLimit; });
    if (m_failed) {
      Raise(hold);
      return;
    }
    m_queued += part.bytes.size();
    m_queue.push_back(std::move(part));
    m_changed.notify_all();
  }

  // Whether the file keeps a sum of its bytes: a part's maker may then sum it (Part::summed).
  bool Sums() const { return m_gather != nullptr && m_gather->m_sum; }

  // All put written and the thread's work done.
  void Finish() {
    std::unique_lock<std::mutex> hold(m_lock);
    m_changed.wait(hold, [&] { return m_failed || (m_queue.empty() && !m_writing); });
    Raise(hold);
  }

  std::string Spare() {
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_spare.empty()) return std::string();
    std::string s = std::move(m_spare.back());
    m_spare.pop_back();
    return s;
  }

 private:
  static constexpr std::size_t kQueueLimit = std::size_t{4} << 20;

  void Raise(std::unique_lock<std::mutex>& hold) {
    if (!m_error) return;
    std::exception_ptr e = std::exchange(m_error, nullptr);
    hold.unlock();
    std::rethrow_exception(e);
  }

  void Serve() {
    std::vector<Part> batch;
    std::unique_lock<std::mutex> hold(m_lock);
    for (;;) {
      m_changed.wait(hold, [&] { return m_stop || !m_queue.empty(); });
      if (m_queue.empty() || m_failed) return;
      // What is queued goes out together (one gather write up to a limit); more is queued meanwhile.
      std::size_t bytes = 0;
      while (!m_queue.empty() && batch.size() < kBatchParts && bytes < kBatchBytes) {
        bytes += m_queue.front().bytes.size();
        batch.push_back(std::move(m_queue.front()));
        m_queue.pop_front();
      }
      m_queued -= bytes;
      m_writing = true;
      m_changed.notify_all();
      hold.unlock();
      std::exception_ptr error;
      try {
        if (m_gather != nullptr)
          m_gather->WriteParts(batch);
        else
          for (const Part& b : batch) m_out.Write(b.bytes.data(), static_cast<UINT>(b.bytes.size()));
      } catch (...) {
        error = std::current_exception();
      }
      hold.lock();
      m_writing = false;
      if (error) {
        m_error = error;
        m_failed = true;
        m_queue.clear();
        m_changed.notify_all();
        return;
      }
      for (Part& b : batch) {
        b.bytes.clear();
        if (m_spare.size() < kSpares) m_spare.push_back(std::move(b.bytes));
      }
      batch.clear();
      m_changed.notify_all();
    }
  }

  static constexpr std::size_t kBatchParts = 64, kBatchBytes = std::size_t{1} << 20;
  static constexpr std::size_t kSpares = 64;

  CFile& m_out;
  GatherFile* m_gather;
  std::mutex m_lock;
  std::condition_variable m_changed;
  std::deque<Part> m_queue;
  std::vector<std::string> m_spare;
  std::size_t m_queued = 0;
  bool m_writing = false, m_stop = false, m_failed = false;
  std::exception_ptr m_error;
  std::thread m_thread;  // last: starts once the rest is made
};

// The file a storing archive of a whole result file writes to on more than one thread: its bytes go
// through an OrderedWriter, which StoreRecordRuns puts its runs into as well.
class QueuedFile : public CFile {
 public:
  explicit QueuedFile(OrderedWriter& writer) : m_writer(writer) {}
  void Write(const void* data, UINT count) override {
    std::string bytes = m_writer.Spare();
    bytes.assign(static_cast<const char*>(data), count);
    m_writer.Put(std::move(bytes));
  }
  void Flush() override {}
  OrderedWriter& m_writer;
};

thread_local HeldResultArchives* t_held = nullptr;

// The bytes of a file of a line or so (a check file): false when it cannot be read or holds more.
bool ReadSmallFile(const CString& path, std::string& bytes) {
  bytes.assign(128, '\0');
  CFile f;
  if (!f.Open(path, CFile::modeRead | CFile::typeBinary)) return false;
  UINT got = 0;
  bool ok = true;
  try {
    got = f.Read(bytes.data(), static_cast<UINT>(bytes.size()));
  } catch (CException* e) {
    e->Delete();
    ok = false;
  }
  f.Close();
  bytes.resize(got);
  return ok && got < 128;
}

// The temporary file of a complete archive renamed over its file (1), or, after a failure, removed
// and the failure reported (-1). Held files wait for their Commit.
// An archive with a check file: the old check file goes before the archive is replaced and the new
// one follows it, so that no check file ever stands beside an archive it was not written with (an
// archive left without one, by a failure between, reads unchecked).
int PutInPlace(const CString& path, const CString& temp, CString reason, bool now = false,
               const std::string& check = std::string()) {
  if (t_held != nullptr && !now) {
    t_held->m_files.push_back({path, temp, reason, check});
    return reason.IsEmpty() ? 1 : -1;
  }
  const CString checkPath = check.empty() ? CString() : path + L".crc";
  // The old check file's line, put back when the archive cannot be replaced.
  std::string oldCheck;
  bool hadCheck = false;
  if (reason.IsEmpty() && !checkPath.IsEmpty() && GetFileAttributesW(checkPath) != INVALID_FILE_ATTRIBUTES) {
    hadCheck = ReadSmallFile(checkPath, oldCheck);
    if (!DeleteFileW(checkPath)) reason = LastSystemErrorText().c_str();
  }
  if (reason.IsEmpty() && ReplaceFileWithTemp(temp, path)) {
    if (checkPath.IsEmpty() || WriteFileWhole(checkPath, check.data(), check.size())) return 1;
    ReportWriteFailure(checkPath, LastSystemErrorText().c_str());
    return -1;
  }
  if (reason.IsEmpty()) reason = LastSystemErrorText().c_str();
  if (hadCheck && GetFileAttributesW(checkPath) == INVALID_FILE_ATTRIBUTES)
    WriteFileWhole(checkPath, oldCheck.data(), oldCheck.size());
  RemoveTempFile(temp);
  ReportWriteFailure(path, reason);
  return -1;
}

}  // namespace

HeldResultArchives::~HeldResultArchives() {
  for (const File& f : m_files) RemoveTempFile(f.temp);
}

int HeldResultArchives::Commit() {
  int failed = 0;
  for (const File& f : m_files)
    if (PutInPlace(f.path, f.temp, f.reason, true, f.check) < 0) ++failed;
  m_files.clear();
  return failed;
}

HeldResultArchives::Here::Here(HeldResultArchives& held) : m_outer(t_held) { t_held = &held; }

HeldResultArchives::Here::~Here() { t_held = m_outer; }

KeepUnchangedResultFiles::KeepUnchangedResultFiles() { ++g_keepUnchanged; }

KeepUnchangedResultFiles::~KeepUnchangedResultFiles() { --g_keepUnchanged; }

void ReportWriteFailure(const CString& path, const CString& reason) {
  CString line;
  if (reason.IsEmpty())
    line.Format(QGetLanguageCode() == 1 ? L"the file %s was not written" : L"文件%s写入失败", path.GetString());
  else
    line.Format(QGetLanguageCode() == 1 ? L"the file %s was not written: %s" : L"文件%s写入失败：%s", path.GetString(), reason.GetString());
  FailResultWrite(line);
}

const wchar_t* ResultArchiveCheckName(const wchar_t* name) {
  return std::wstring_view(name) == L"dravo.result" ? L"dravo.result.crc" : nullptr;
}

CString ResultArchivePath(const wchar_t* name) {
  CString folder;
  GetResultPath(folder);
  return ResultArchivePath(folder, name);
}

CString ResultArchivePath(const CString& folder, const wchar_t* name) {
  if (folder.IsEmpty()) return CString();
  CString path;
  path.Format(L"%s\\%s", folder.GetString(), name);
  return path;
}

int StoreResultArchive(const wchar_t* name, const std::function<void(CArchive&)>& body) {
  CString folder;
  GetResultPath(folder);
  return StoreResultArchive(folder, name, body);
}

int StoreResultArchive(const CString& folder, const wchar_t* name, const std::function<void(CArchive&)>& body) {
  const CString path = ResultArchivePath(folder, name);
  if (path.IsEmpty()) return 0;
  const wchar_t* checkName = ResultArchiveCheckName(name);
  if (std::string check; g_keepUnchanged > 0 && HoldsAlready(path, body, check)) {
    // The archive stays; a check file that is not its own (missing, or of another archive) is written.
    if (checkName == nullptr) return 1;
    const CString checkPath = ResultArchivePath(folder, checkName);
    if (std::string old; ReadSmallFile(checkPath, old) && old == check) return 1;
    if (WriteFileWhole(checkPath, check.data(), check.size())) return 1;
    ReportWriteFailure(checkPath, LastSystemErrorText().c_str());
    return -1;
  }
  // Written beside the file and renamed over it when complete: a failed write leaves the last file.
  const CString temp = TempPathBeside(path.GetString()).c_str();
  GatherFile file;
  file.m_sum = checkName != nullptr;
  CFileException cause;
  // The temporary is made empty: truncating it again would have the file system write it all out at
  // its close.
  if (!file.Open(temp, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::typeBinary, &cause))
    return PutInPlace(path, temp, WriteFailureReason(&cause));
  CString reason;
  // On more than one thread the file is written by a thread of its own while the archive is stored.
  std::optional<OrderedWriter> writer;
  std::optional<QueuedFile> queued;
  if (ProcessThreadCount() > 1) {
    try {
      writer.emplace(file);
      queued.emplace(*writer);
    } catch (const std::system_error&) {  // no thread to spare: written here
    }
  }
  try {
    CArchive ar(queued ? static_cast<CFile*>(&*queued) : &file, CArchive::store, 1 << 16);
    ar.m_strFileName = path;
    body(ar);
    ar.Close();
    if (writer) writer->Finish();
  } catch (CException* e) {
    reason = WriteFailureReason(e);
    e->Delete();
  }
  queued.reset();
  writer.reset();
  try {
    file.Close();
  } catch (CException* e) {
    if (reason.IsEmpty()) reason = WriteFailureReason(e);
    e->Delete();
  }
  return PutInPlace(path, temp, reason, false, file.m_sum ? file.CheckText() : std::string());
}

namespace {

// Bytes an archive stores, appended to a string of the caller's.
class MemoryFile : public CFile {
 public:
  explicit MemoryFile(std::string& bytes) : m_bytes(bytes) {}
  void Write(const void* data, UINT count) override { m_bytes.append(static_cast<const char*>(data), count); }
  void Flush() override {}
  std::string& m_bytes;
};

}  // namespace

void StoreRecordRuns(CArchive& ar, int n, const std::function<void(CArchive&, int)>& record) {
  const int threads = ProcessThreadCount();
  if (n < 2 * kRecordRun || threads < 2) {
    for (int i = 0; i < n; ++i) record(ar, i);
    return;
  }
  // The runs go to the file after what the archive holds: through the archive file's own writer,
  // else through one made here for them.
  ar.Flush();
  CFile* out = ar.GetFile();
  auto* queued = dynamic_cast<QueuedFile*>(out);
  std::optional<OrderedWriter> own;
  if (queued == nullptr) {
    try {
      own.emplace(*out);
    } catch (const std::system_error&) {  // no thread to spare: in turn
      for (int i = 0; i < n; ++i) record(ar, i);
      return;
    }
  }
  OrderedWriter& writer = queued != nullptr ? queued->m_writer : *own;
  // Runs are stored on every thread, each into memory; the thread that finishes the next run to
  // write puts it, and the finished ones after it, into the writer. A run waits until few enough
  // before it are still held, so the memory held stays a few runs per thread.
  const int runs = (n + kRecordRun - 1) / kRecordRun, ring = 2 * threads;
  std::vector<Part> text(static_cast<std::size_t>(runs));
  // The file's sum of each run taken on the thread that stored it, beside the others.
  const bool sum = writer.Sums();
  std::vector<char> ready(static_cast<std::size_t>(runs), 0);
  int next = 0;  // first run not put
  bool putting = false, stop = false;
  std::mutex lock;
  std::condition_variable changed;
  RunParallel(runs, 1, [&](int r) {
    {
      std::unique_lock<std::mutex> hold(lock);
      changed.wait(hold, [&] { return stop || r < next + ring; });
      if (stop) return;
    }
    try {
      std::string bytes = writer.Spare();
      {
        MemoryFile file(bytes);
        CArchive part(&file, CArchive::store, 1 << 16);
        part.m_strFileName = ar.m_strFileName;
        for (int i = r * kRecordRun; i < std::min(n, (r + 1) * kRecordRun); ++i) record(part, i);
        part.Close();
      }
      Part part{std::move(bytes)};
      if (sum) {
        part.crc = Crc32(0, part.bytes.data(), part.bytes.size());
        part.summed = true;
      }
      std::unique_lock<std::mutex> hold(lock);
      text[static_cast<std::size_t>(r)] = std::move(part);
      ready[static_cast<std::size_t>(r)] = 1;
      if (putting) return;
      putting = true;
      while (!stop && next < runs && ready[static_cast<std::size_t>(next)] != 0) {
        Part done = std::move(text[static_cast<std::size_t>(next)]);
        hold.unlock();
        writer.Put(std::move(done));
        hold.lock();
        ++next;
        changed.notify_all();
      }
      putting = false;
    } catch (...) {
      // Runs waiting for room stop.
      std::lock_guard<std::mutex> hold(lock);
      stop = true;
      changed.notify_all();
      throw;
    }
  });
  if (own) own->Finish();
}

namespace {

// Why an archive differs from its check file ("" when it matches or has none), the file read back to
// its start.
CString CheckFileMismatch(CFile& file, const CString& checkPath) {
  const bool english = QGetLanguageCode() == 1;
  CString why;
  if (GetFileAttributesW(checkPath) == INVALID_FILE_ATTRIBUTES) return why;
  std::string text;
  unsigned crc = 0;
  unsigned long long size = 0;
  int used = 0;
  if (!ReadSmallFile(checkPath, text) || text.empty() ||
      std::sscanf(text.c_str(), "CRC-32 %8x %llu\n%n", &crc, &size, &used) != 2 ||
      used != static_cast<int>(text.size())) {
    why.Format(english ? L"its check file %s cannot be read or is not a check file"
                       : L"其校验文件%s不能读取或不是校验文件",
               checkPath.GetString());
    return why;
  }
  std::uint32_t sum = 0;
  std::uint64_t length = 0;
  std::vector<char> chunk(std::size_t{1} << 20);
  try {
    for (UINT n; (n = file.Read(chunk.data(), static_cast<UINT>(chunk.size()))) > 0; length += n)
      sum = Crc32(sum, chunk.data(), n);
    file.SeekToBegin();
  } catch (CException* e) {
    e->Delete();
    why.Format(english ? L"it cannot be read to its end" : L"不能读到文件末尾");
    return why;
  }
  if (length != size)
    why.Format(english ? L"it holds %llu bytes where its check file %s gives %llu"
                       : L"文件长%llu字节，其校验文件%s记录%llu字节",
               static_cast<unsigned long long>(length), checkPath.GetString(), size);
  else if (sum != crc)
    why.Format(english ? L"its CRC-32 %08x differs from %08x in its check file %s"
                       : L"其CRC-32校验值%08x与%08x不符（校验文件%s）",
               sum, crc, checkPath.GetString());
  return why;
}

}  // namespace

int LoadResultArchive(const wchar_t* name, const std::function<void(CArchive&)>& body) {
  const CString path = ResultArchivePath(name);
  if (path.IsEmpty()) return 0;
  return LoadArchiveFile(path, ResultArchiveCheckName(name), body);
}

int LoadArchiveFile(const CString& path, const wchar_t* checkName, const std::function<void(CArchive&)>& body) {
  if (path.IsEmpty()) return 0;
  CFile file;
  if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) {
    // One not there is no result; one there that cannot be read (a folder, pipe or device at its
    // name, no access) fails the load.
    if (GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES) return 0;
    Report(QGetLanguageCode() == 1 ? L"the file %s cannot be opened: not read" : L"文件%s不能打开，未读取", path);
    return -1;
  }
  if (checkName != nullptr) {
    const int slash = path.ReverseFind(L'\\');
    const CString why = CheckFileMismatch(file, path.Left(slash + 1) + checkName);
    if (!why.IsEmpty()) {
      file.Close();
      CString line;
      line.Format(QGetLanguageCode() == 1 ? L"the file %s is damaged: %s; not read" : L"文件%s已损坏：%s，未读取",
                  path.GetString(), why.GetString());
      CommandFunc::RefPrint(line.GetString(), 1);
      return -1;
    }
  }
  int result = 1;
  try {
    CArchive ar(&file, CArchive::load, 1 << 20);
    ar.m_strFileName = path;
    body(ar);
    ar.Close();
  } catch (CException* e) {
    e->Delete();
    result = -1;
  }
  file.Close();
  if (result < 0)
    Report(QGetLanguageCode() == 1 ? L"the file %s is damaged or does not fit the current model: not read"
                                   : L"文件%s已损坏或与当前模型不符，未读取",
           path);
  return result;
}
