/*
 * Reads the binary results file piece by piece without running past its end, and can serve such a
 * file from memory. The typed reads of UpperResultsReader go through Raw, which checks the bytes
 * left and latches m_failed, so a caller may read a whole record and test Failed() once.
 */
#include "loads/UpperResultsReader.h"

#include "winapi/TextCodec.h"

#include <algorithm>
#include <cstring>

UINT BytesFile::Read(void* p, UINT n) {
  // A position at or past the end gives 0 bytes; near the end the read is short, and the return
  // value tells how much came.
  const std::size_t take = std::min<std::size_t>(n, m_pos < m_bytes.size() ? m_bytes.size() - m_pos : 0);
  if (take > 0) std::memcpy(p, m_bytes.data() + m_pos, take);
  m_pos += take;
  return static_cast<UINT>(take);
}

ULONGLONG BytesFile::Seek(LONGLONG off, UINT from) {
  const LONGLONG base = from == current ? static_cast<LONGLONG>(m_pos)
                        : from == end   ? static_cast<LONGLONG>(m_bytes.size())
                                        : 0;
  // Positions past the end are accepted, and reads there return 0; only one before the start
  // throws.
  if (base + off < 0) AfxThrowFileException(CFileException::badSeek, m_strFileName);
  m_pos = static_cast<std::size_t>(base + off);
  return m_pos;
}

bool UpperResultsReader::Raw(void* p, unsigned n) {
  if (m_failed) return false;
  // The length is checked first, so a read that would run over the end leaves the target buffer
  // untouched.
  if (n > BytesLeft() || m_file.Read(p, n) != n) {
    m_failed = true;
    return false;
  }
  return true;
}

bool UpperResultsReader::Int(int& v) {
  unsigned char b[4];
  if (!Raw(b, 4)) return false;
  // Put together byte by byte, so the result does not depend on the machine's byte order: 2C 01 00
  // 00 gives 300.
  v = static_cast<int>(static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                       (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24));
  return true;
}

bool UpperResultsReader::Float(float& v) {
  int bits = 0;
  if (!Int(bits)) return false;
  std::memcpy(&v, &bits, 4);
  return true;
}

bool UpperResultsReader::Double(double& v) {
  unsigned char b[8];
  if (!Raw(b, 8)) return false;
  std::uint64_t bits = 0;
  // Starts at the last byte, which ends up as the highest of the 64 bits.
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | b[i];
  std::memcpy(&v, &bits, 8);
  return true;
}

bool UpperResultsReader::Floats(float* v, int n) {
  for (int i = 0; i < n; ++i)
    if (!Float(v[i])) return false;
  return true;
}

bool UpperResultsReader::Doubles(double* v, int n) {
  for (int i = 0; i < n; ++i)
    if (!Double(v[i])) return false;
  return true;
}

bool UpperResultsReader::Name(int n, std::wstring& name) {
  // Checked before the string is allocated, so a corrupt length cannot ask for a huge buffer.
  if (n < 0 || static_cast<std::uint64_t>(n) > BytesLeft()) {
    m_failed = true;
    return false;
  }
  std::string bytes(static_cast<std::size_t>(n), '\0');
  if (n > 0 && !Raw(bytes.data(), static_cast<unsigned>(n))) return false;
  // All n bytes are consumed even when the name ends sooner, which keeps the next field aligned.
  bytes.resize(std::strlen(bytes.c_str()));
  name = Cp936ToWide(bytes);
  return true;
}

bool UpperResultsReader::Count(int& n, int minBytes) {
  if (!Int(n)) return false;
  // Dividing avoids the overflow a product could have: with 100 bytes left and 12 per item, 8
  // passes and 9 fails.
  if (n < 0 || (minBytes > 0 && static_cast<std::uint64_t>(n) > BytesLeft() / static_cast<unsigned>(minBytes))) {
    m_failed = true;
    return false;
  }
  return true;
}

bool UpperResultsReader::Skip(int bytes) {
  if (bytes < 0 || static_cast<std::uint64_t>(bytes) > BytesLeft()) {
    m_failed = true;
    return false;
  }
  m_file.Seek(bytes, CFile::current);
  return true;
}

std::uint64_t UpperResultsReader::BytesLeft() const {
  const ULONGLONG len = m_file.GetLength(), pos = m_file.GetPosition();
  // Unsigned subtraction would wrap to a huge number if the position lay past the end.
  return len > pos ? len - pos : 0;
}
