#pragma once
// The record file of the audit: stamps, little-endian numbers, texts, maps and vectors.
// Narrow strings are UTF-8 in memory and code page 936 on disk; a wide text is stored as
// 2 x (its UTF-16 length) bytes of code page 936, padded with zero bytes.
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

/// The stamp every audit record is written with.
constexpr int64_t kJcAuditStamp = 20190129;

/// Class-wide set of accepted record stamps.
class JcStampSet {
 public:
  void Accept(int64_t stamp) { m_stamps.insert(stamp); }
  bool IsAccepted(int64_t stamp) const { return m_stamps.count(stamp) != 0; }

 private:
  std::set<int64_t> m_stamps;
};

/// One audit file, open for reading or writing. A write goes to a temporary file beside the
/// target, which Close renames over it; every read or write does nothing unless the file is open.
class JcAuditFile {
 public:
  JcAuditFile() = default;
  ~JcAuditFile();
  JcAuditFile(const JcAuditFile&) = delete;
  JcAuditFile& operator=(const JcAuditFile&) = delete;

  /// Windows path, UTF-8.
  void SetPath(const std::string& path) { m_path = path; }
  const std::string& GetPath() const { return m_path; }
  bool OpenRead();
  bool OpenWrite();
  /// Closes; a written file replaces its target only when every write succeeded.
  bool Close();
  /// For a file written with a check file beside it ("<path>.crc": "CRC-32 <8 hex digits> <size>", as
  /// the result archive's): set before OpenWrite. The old check file goes before the file is replaced
  /// and the new one follows it, so that none stands beside a file it was not written with.
  void KeepCheckFile() { m_checked = true; }
  /// After OpenRead: why the file is not the one its check file was written with ("" when it is, or
  /// when there is no check file), in the host's language.
  std::wstring CheckFileMismatch() const;
  bool IsOpen() const { return m_open; }

  void WriteInt32(int32_t v);
  void WriteInt64(int64_t v);
  void WriteDouble(double v);
  void WriteFlag(bool v);
  void WriteStamp() { WriteInt64(kJcAuditStamp); }
  /// The decimal digits of the count, nothing after them.
  void WriteCount(int64_t n);
  void WriteNarrow(const std::string& utf8);
  void WriteWide(const std::wstring& text);
  void WriteMap(const std::map<int32_t, bool>& m);
  void WriteMap(const std::map<int32_t, std::wstring>& m);
  void WriteMap(const std::map<std::wstring, int32_t>& m);
  void WriteVector(const std::vector<bool>& v);
  void WriteVector(const std::vector<int32_t>& v);
  void WriteVector(const std::vector<double>& v);

  // Reads return false and leave the destination as it was when the data is not there.
  bool ReadInt32(int32_t& v);
  bool ReadInt64(int64_t& v);
  bool ReadDouble(double& v);
  bool ReadFlag(bool& v);
  /// Skips white space, then takes an optional minus and the digits up to the first other byte.
  bool ReadCount(int64_t& n);
  bool ReadNarrow(std::string& utf8);
  bool ReadWide(std::wstring& text);
  bool ReadMap(std::map<int32_t, bool>& m);
  bool ReadMap(std::map<int32_t, std::wstring>& m);
  bool ReadMap(std::map<std::wstring, int32_t>& m);
  /// A vector shorter than the stored count is lengthened; elements beyond it keep their values.
  bool ReadVector(std::vector<bool>& v);
  bool ReadVector(std::vector<int32_t>& v);
  bool ReadVector(std::vector<double>& v);

  /// Bytes left to read.
  int64_t Remaining() const;

 private:
  bool ReadBytes(void* dst, size_t n);
  void WriteBytes(const void* src, size_t n);
  /// A count read from the file that the rest of the file can hold at elemBytes each.
  bool ReadElementCount(int64_t& n, int64_t elemBytes);
  void CloseStream();
  template <class T, class ReadOne>
  bool ReadVectorOf(std::vector<T>& v, int64_t elemBytes, ReadOne readOne);

  std::string m_path;
  std::FILE* m_file = nullptr;
  bool m_open = false;
  bool m_writing = false;
  bool m_writeFailed = false;
  bool m_checked = false;
  std::wstring m_temp;
  int64_t m_size = 0;
  int64_t m_elementsHere = 0;  // of the last count read, how many the rest of the file holds
};
