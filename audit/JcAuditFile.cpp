/*
 * Reads and writes the audit's binary files, with an optional check file that records CRC-32 and
 * size. Writing goes to a temporary file beside the target, and Close moves it into place if no
 * write failed. Numbers are stored little-endian, element counts as decimal text, and strings as
 * CP936 bytes after an 8-byte length. The readers mirror the writers and must be called in the
 * same order. They compare lengths and counts with the bytes left in the file, so damaged data
 * ends in false instead of a huge allocation.
 */
#include "JcAuditFile.h"

#include "hostapi/VezaHost.h"
#include "winapi/FileApi.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <type_traits>

// Destroying an open writer goes through Close, so it commits what was written so far; it does not
// discard it.
JcAuditFile::~JcAuditFile() { Close(); }

namespace {

// CRC-32 (reflected polynomial 0xEDB88320, as the result archive's check file) and size of a file;
// false when it cannot be read.
bool AuditFileCrc(const std::string& nativePath, std::uint32_t& crc, std::uint64_t& size) {
  // The table is computed once, on the first call, and shared by later ones.
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      // One step per bit, lowest bit first: shift right, and mix in the polynomial when the bit
      // shifted out was 1.
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  std::FILE* f = std::fopen(nativePath.c_str(), "rb");
  if (f == nullptr) return false;
  std::uint32_t c = 0xFFFFFFFFu;
  size = 0;
  unsigned char buf[65536];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) {
    size += n;
    // Each byte selects a table entry through the low 8 bits of the running value. Starting from
    // all ones and inverting at the end, the nine characters 123456789 give cbf43926.
    for (std::size_t i = 0; i < n; ++i) c = table[(c ^ buf[i]) & 0xFF] ^ (c >> 8);
  }
  // fread returns 0 at the end and on an error alike; ferror tells them apart, so a partly read
  // file does not pass as a shorter one.
  const bool ok = std::ferror(f) == 0;
  std::fclose(f);
  crc = c ^ 0xFFFFFFFFu;
  return ok;
}

// The check file's whole content, such as "CRC-32 cbf43926 9" and a line feed. CheckFileMismatch
// compares this text exactly and also parses it, so a change of format must be made in both places
// and makes existing check files mismatch.
std::string AuditCheckText(std::uint32_t crc, std::uint64_t size) {
  char text[64];
  std::snprintf(text, sizeof text, "CRC-32 %08x %llu\n", crc, static_cast<unsigned long long>(size));
  return text;
}

bool AuditFileInEnglish() { return QGetLanguageCode() == 1; }

}  // namespace

// An empty string means no objection, which includes a file that has no check file beside it.
// Otherwise the text is a reason in the session's language. It opens the files by path itself and
// leaves this object's own stream alone.
std::wstring JcAuditFile::CheckFileMismatch() const {
  const std::string check = ToNativePathA(m_path + ".crc");
  std::FILE* f = std::fopen(check.c_str(), "rb");
  if (f == nullptr) return std::wstring();
  char text[128] = {};
  const std::size_t n = std::fread(text, 1, sizeof text - 1, f);
  std::fclose(f);
  std::uint32_t crc = 0;
  std::uint64_t size = 0;
  if (!AuditFileCrc(ToNativePathA(m_path), crc, size))
    return AuditFileInEnglish() ? L"it cannot be read" : L"不能读取";
  if (std::string(text, n) == AuditCheckText(crc, size)) return std::wstring();
  unsigned int storedCrc = 0;
  unsigned long long storedSize = 0;
  // A differing size is the more telling message and is given first. Equal sizes with another CRC,
  // or a check file that cannot be parsed, fall through to the general text.
  if (std::sscanf(text, "CRC-32 %8x %llu", &storedCrc, &storedSize) == 2 && storedSize != size)
    return Utf8ToWide(AuditFileInEnglish() ? "it holds " + std::to_string(size) + " bytes where its check file says " +
                                      std::to_string(storedSize)
                                : "文件长" + std::to_string(size) + "字节，校验文件记录为" + std::to_string(storedSize) + "字节");
  return AuditFileInEnglish() ? L"its bytes differ from those its check file was written with"
                   : L"内容与校验文件不符";
}

void JcAuditFile::CloseStream() {
  if (m_file) std::fclose(m_file);
  m_file = nullptr;
}

bool JcAuditFile::OpenRead() {
  Close();
  m_writing = false;
  m_file = std::fopen(ToNativePathA(m_path).c_str(), "rb");
  m_open = m_file != nullptr;
  // The size stays 0 if the end cannot be found, and then reads of one byte or more fail because
  // nothing remains.
  m_size = 0;
  if (m_open && std::fseek(m_file, 0, SEEK_END) == 0) {
    m_size = std::ftell(m_file);
    std::fseek(m_file, 0, SEEK_SET);
  }
  return m_open;
}

// The bytes go to a temporary file, so an existing target stays whole until Close replaces it.
// After a failed open the temporary file is removed.
bool JcAuditFile::OpenWrite() {
  Close();
  m_writing = true;
  m_writeFailed = false;
  m_temp = TempPathBeside(Utf8ToWide(m_path));
  m_file = std::fopen(ToNativePath(m_temp).c_str(), "wb");
  m_open = m_file != nullptr;
  if (!m_open) RemoveTempFile(m_temp.c_str());
  return m_open;
}

// Returns true if an open file was closed and, for a writer, every step up to the check file
// succeeded. A second call returns false and does nothing, which lets the destructor call it after
// an explicit Close.
bool JcAuditFile::Close() {
  if (!m_open) return false;
  m_open = false;
  bool ok = true;
  if (m_writing) {
    // The flush brings out errors still held in the buffer; m_writeFailed recalls those of earlier
    // writes. Either one keeps the old target.
    ok = std::fflush(m_file) == 0 && !m_writeFailed;
    CloseStream();
    std::uint32_t crc = 0;
    std::uint64_t size = 0;
    const std::wstring checkPath = Utf8ToWide(m_path + ".crc");
    // The CRC is taken from the finished temporary file, so the stream must be closed before this.
    if (ok && m_checked) ok = AuditFileCrc(ToNativePath(m_temp), crc, size);
    // The old check file goes before the new data arrives. If the work stops between the two
    // steps, the target has no check file, which is accepted, whereas a stale one would report the
    // new file as damaged.
    if (ok && m_checked && GetFileAttributesW(checkPath.c_str()) != INVALID_FILE_ATTRIBUTES)
      ok = DeleteFileW(checkPath.c_str()) != 0;
    if (ok) ok = ReplaceFileWithTemp(m_temp.c_str(), Utf8ToWide(m_path).c_str()) != 0;
    else RemoveTempFile(m_temp.c_str());
    if (ok && m_checked) {
      const std::string text = AuditCheckText(crc, size);
      ok = WriteFileWhole(checkPath.c_str(), text.data(), text.size()) != 0;
    }
  } else {
    CloseStream();
  }
  return ok;
}

// Counts from the current position to the size taken at opening. It is 0 for a writer or a closed
// file, so the length tests in the readers fail there for any positive length.
int64_t JcAuditFile::Remaining() const {
  if (!m_open || m_writing) return 0;
  long pos = std::ftell(m_file);
  return pos < 0 ? 0 : m_size - pos;
}

void JcAuditFile::WriteBytes(const void* src, size_t n) {
  if (!m_open || !m_writing || n == 0) return;
  // The failure is only remembered here, so callers can write a whole record without testing each
  // call; Close then reports it.
  if (std::fwrite(src, 1, n, m_file) != n) m_writeFailed = true;
}

bool JcAuditFile::ReadBytes(void* dst, size_t n) {
  if (!m_open || m_writing) return false;
  if (n == 0) return true;
  if (Remaining() < static_cast<int64_t>(n)) {
    // After a short read the position moves to the end, so later reads fail too and do not pick up
    // the leftover bytes as other values. With 3 bytes left, ReadInt32 fails and a following
    // ReadFlag fails as well.
    std::fseek(m_file, 0, SEEK_END);
    return false;
  }
  return std::fread(dst, 1, n, m_file) == n;
}

namespace {
// Shifting makes the byte order the same on every host: 0x01020304 is stored as 04 03 02 01. The
// unsigned type keeps the shifts of negative values well defined.
template <class T>
void PutLE(unsigned char* b, T v) {
  using U = std::make_unsigned_t<T>;
  U u = static_cast<U>(v);
  for (size_t i = 0; i < sizeof(T); ++i) b[i] = static_cast<unsigned char>(u >> (8 * i));
}
template <class T>
T GetLE(const unsigned char* b) {
  using U = std::make_unsigned_t<T>;
  U u = 0;
  for (size_t i = 0; i < sizeof(T); ++i) u |= static_cast<U>(b[i]) << (8 * i);
  return static_cast<T>(u);
}
}  // namespace

void JcAuditFile::WriteInt32(int32_t v) {
  unsigned char b[4];
  PutLE(b, v);
  WriteBytes(b, 4);
}
void JcAuditFile::WriteInt64(int64_t v) {
  unsigned char b[8];
  PutLE(b, v);
  WriteBytes(b, 8);
}
void JcAuditFile::WriteDouble(double v) {
  int64_t bits;
  // The bit pattern is copied, not the printed value, so each double comes back exactly,
  // infinities and NaN included.
  std::memcpy(&bits, &v, 8);
  WriteInt64(bits);
}
void JcAuditFile::WriteFlag(bool v) {
  unsigned char b = v ? 1 : 0;
  WriteBytes(&b, 1);
}
// Counts are decimal text, unlike the 8-byte string lengths: 12 is written as the two characters 1
// and 2.
void JcAuditFile::WriteCount(int64_t n) {
  std::string s = std::to_string(n);
  WriteBytes(s.data(), s.size());
}
void JcAuditFile::WriteNarrow(const std::string& utf8) {
  std::string bytes = WideToCp936(Utf8ToWide(utf8));
  // The length counts the converted CP936 bytes, not those of the UTF-8 text passed in.
  WriteInt64(static_cast<int64_t>(bytes.size()));
  WriteBytes(bytes.data(), bytes.size());
}
void JcAuditFile::WriteWide(const std::wstring& text) {
  // The stored length is two bytes per UTF-16 unit, though the content is CP936; the rest is
  // filled with zeros. "AB" has length 4 and bytes 41 42 00 00. ReadWide cuts the padding off
  // again.
  const size_t n = 2 * WideToUtf16(text).size();
  std::string buf(n, '\0');
  std::string bytes = WideToCp936(text);
  std::memcpy(buf.data(), bytes.data(), std::min(n, bytes.size()));
  WriteInt64(static_cast<int64_t>(n));
  WriteBytes(buf.data(), n);
}
// Entries follow in the map's key order, 4 bytes of key and 1 of flag, so equal maps give equal
// bytes.
void JcAuditFile::WriteMap(const std::map<int32_t, bool>& m) {
  WriteCount(static_cast<int64_t>(m.size()));
  for (const auto& [k, v] : m) {
    WriteInt32(k);
    WriteFlag(v);
  }
}
void JcAuditFile::WriteMap(const std::map<int32_t, std::wstring>& m) {
  WriteCount(static_cast<int64_t>(m.size()));
  for (const auto& [k, v] : m) {
    WriteInt32(k);
    WriteWide(v);
  }
}
void JcAuditFile::WriteMap(const std::map<std::wstring, int32_t>& m) {
  WriteCount(static_cast<int64_t>(m.size()));
  for (const auto& [k, v] : m) {
    WriteWide(k);
    WriteInt32(v);
  }
}
void JcAuditFile::WriteVector(const std::vector<bool>& v) {
  WriteCount(static_cast<int64_t>(v.size()));
  for (bool b : v) WriteFlag(b);
}
void JcAuditFile::WriteVector(const std::vector<int32_t>& v) {
  WriteCount(static_cast<int64_t>(v.size()));
  for (int32_t x : v) WriteInt32(x);
}
void JcAuditFile::WriteVector(const std::vector<double>& v) {
  WriteCount(static_cast<int64_t>(v.size()));
  for (double x : v) WriteDouble(x);
}

bool JcAuditFile::ReadInt32(int32_t& v) {
  unsigned char b[4];
  if (!ReadBytes(b, 4)) return false;
  v = GetLE<int32_t>(b);
  return true;
}
bool JcAuditFile::ReadInt64(int64_t& v) {
  unsigned char b[8];
  if (!ReadBytes(b, 8)) return false;
  v = GetLE<int64_t>(b);
  return true;
}
bool JcAuditFile::ReadDouble(double& v) {
  int64_t bits;
  if (!ReadInt64(bits)) return false;
  std::memcpy(&v, &bits, 8);
  return true;
}
bool JcAuditFile::ReadFlag(bool& v) {
  unsigned char b;
  if (!ReadBytes(&b, 1)) return false;
  v = b != 0;
  return true;
}

bool JcAuditFile::ReadCount(int64_t& n) {
  if (!m_open || m_writing) return false;
  int c = std::fgetc(m_file);
  while (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') c = std::fgetc(m_file);
  bool negative = false;
  if (c == '-') {
    negative = true;
    c = std::fgetc(m_file);
  }
  int64_t value = 0;
  int digits = 0;
  while (c >= '0' && c <= '9') {
    // The test comes before the multiplication, because signed overflow is undefined. With value
    // 922337203685477580, a next digit 7 still fits and gives INT64_MAX, while 8 is refused.
    if (value > (INT64_MAX - (c - '0')) / 10) return false;  // overflow: damaged file
    value = value * 10 + (c - '0');
    ++digits;
    c = std::fgetc(m_file);
  }
  // The character that ended the number is handed back for the next read. In a binary stream this
  // also moves the position back by one, so Remaining counts it again.
  if (c != EOF) std::ungetc(c, m_file);
  if (digits == 0) return false;
  n = negative ? -value : value;
  return true;
}

// elemBytes is the least number of bytes one element takes. n receives the count as stored, while
// m_elementsHere holds how many could fit: a count of 1000 with 40 bytes left and 4 per element
// gives 10.
bool JcAuditFile::ReadElementCount(int64_t& n, int64_t elemBytes) {
  int64_t c = 0;
  if (!ReadCount(c) || c < 0) return false;
  n = c;
  // A count beyond the file's end is read up to the end, never reserved for.
  m_elementsHere = std::min(c, Remaining() / elemBytes);
  return true;
}

bool JcAuditFile::ReadNarrow(std::string& utf8) {
  int64_t n = 0;
  // The length is tested against the bytes left before the string is allocated, so a damaged
  // length cannot ask for gigabytes.
  if (!ReadInt64(n) || n < 0 || n > Remaining()) return false;
  std::string bytes(static_cast<size_t>(n), '\0');
  if (!ReadBytes(bytes.data(), bytes.size())) return false;
  utf8 = WideToUtf8(Cp936ToWide(bytes));
  return true;
}

bool JcAuditFile::ReadWide(std::wstring& text) {
  int64_t n = 0;
  if (!ReadInt64(n) || n < 0 || n > Remaining()) return false;
  std::string bytes(static_cast<size_t>(n), '\0');
  if (!ReadBytes(bytes.data(), bytes.size())) return false;
  // Cuts at the first zero byte, which removes the padding WriteWide added.
  bytes.resize(std::strlen(bytes.c_str()));
  text = Cp936ToWide(bytes);
  return true;
}

// The map is not emptied first: stored entries are added, and replace those with equal keys. On
// false the entries read before the failure remain.
bool JcAuditFile::ReadMap(std::map<int32_t, bool>& m) {
  int64_t c = 0;
  if (!ReadElementCount(c, 5)) return false;
  for (int64_t i = 0; i < c; ++i) {
    int32_t k;
    bool v;
    if (!ReadInt32(k) || !ReadFlag(v)) return false;
    m[k] = v;
  }
  return true;
}
bool JcAuditFile::ReadMap(std::map<int32_t, std::wstring>& m) {
  int64_t c = 0;
  // 12 is the smallest entry: a 4-byte number and the 8-byte length of an empty text.
  if (!ReadElementCount(c, 12)) return false;
  for (int64_t i = 0; i < c; ++i) {
    int32_t k;
    std::wstring v;
    if (!ReadInt32(k) || !ReadWide(v)) return false;
    m[k] = v;
  }
  return true;
}
bool JcAuditFile::ReadMap(std::map<std::wstring, int32_t>& m) {
  int64_t c = 0;
  if (!ReadElementCount(c, 12)) return false;
  for (int64_t i = 0; i < c; ++i) {
    std::wstring k;
    int32_t v;
    if (!ReadWide(k) || !ReadInt32(v)) return false;
    m[k] = v;
  }
  return true;
}
// Shared body of the vector readers. The vector grows but does not shrink: five elements and a
// stored count of 3 leave the last two as they were. A count larger than the file can fill fails
// when the elements run out.
template <class T, class ReadOne>
bool JcAuditFile::ReadVectorOf(std::vector<T>& v, int64_t elemBytes, ReadOne readOne) {
  int64_t c = 0;
  if (!ReadElementCount(c, elemBytes)) return false;
  // Lengthened only as far as the file can fill it.
  if (static_cast<int64_t>(v.size()) < m_elementsHere) v.resize(static_cast<size_t>(m_elementsHere), T{});
  for (int64_t i = 0; i < c; ++i) {
    // Each value is read into a local first, because an element of vector<bool> is a proxy that
    // cannot bind to the bool& ReadFlag needs.
    T x{};
    if (i >= static_cast<int64_t>(v.size()) || !readOne(x)) return false;
    v[static_cast<size_t>(i)] = x;
  }
  return true;
}

// The element size passed here must match the bytes the matching writer stores per element: 1 for
// flags, 4 for int32 and 8 for doubles.
bool JcAuditFile::ReadVector(std::vector<bool>& v) {
  return ReadVectorOf(v, 1, [this](bool& x) { return ReadFlag(x); });
}
bool JcAuditFile::ReadVector(std::vector<int32_t>& v) {
  return ReadVectorOf(v, 4, [this](int32_t& x) { return ReadInt32(x); });
}
bool JcAuditFile::ReadVector(std::vector<double>& v) {
  return ReadVectorOf(v, 8, [this](double& x) { return ReadDouble(x); });
}
