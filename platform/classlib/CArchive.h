#pragma once
// Binary archive over a CFile, byte-compatible with the class library's archive format:
// little-endian scalars, compact counts, tagged wide strings and class-tagged objects.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>
#include "classlib/CString.h"
#include "classlib/CObject.h"
#include "classlib/CException.h"

class CFile;

/// Buffered binary reader/writer bound to one open CFile.
class CArchive {
 public:
  enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };

  CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = nullptr);
  ~CArchive();
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  BOOL IsLoading() const { return (m_nMode & load) != 0; }
  BOOL IsStoring() const { return (m_nMode & load) == 0; }
  BOOL IsByteSwapping() const { return FALSE; }
  BOOL IsBufferEmpty() const;
  CFile* GetFile() const { return m_pFile; }

  /// Schema of the object being loaded (once; then -1), as read from its class tag.
  UINT GetObjectSchema();
  void SetObjectSchema(UINT nSchema) { m_nObjectSchema = nSchema; }

  /// Raw bytes. Read returns the number of bytes actually read (short at the end of the file).
  UINT Read(void* lpBuf, UINT nMax);
  void Write(const void* lpBuf, UINT nMax);
  void Flush();
  void Close();
  void Abort();

  /// Text without length prefix or terminator, as UTF-16LE units.
  void WriteString(LPCWSTR lpsz);
  /// UTF-16LE text up to the next LF (dropped, with a CR before it); FALSE at the end of the file.
  BOOL ReadString(CString& rString);

  /// Compact count: below 0xFFFF one WORD, else 0xFFFF and a DWORD, from 0xFFFFFFFF also a 64-bit value.
  void WriteCount(DWORD_PTR dwCount);
  DWORD_PTR ReadCount();
  /// Bytes that loading can still read (the unread buffer and the rest of the file).
  ULONGLONG GetBytesLeft() const;
  /// Raises the end-of-file archive exception unless nCount items of at least nMinBytes each
  /// fit in what is left to read.
  void CheckCount(ULONGLONG nCount, ULONGLONG nMinBytes) const;

  /// Objects with class tags; a repeated object or class is written as a back-reference.
  void WriteObject(const CObject* pOb);
  CObject* ReadObject(const CRuntimeClass* pClass);
  void WriteClass(const CRuntimeClass* pClassRef);
  CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = nullptr, UINT* pSchema = nullptr,
                           DWORD* pObTag = nullptr);
  void SerializeClass(const CRuntimeClass* pClassRef);
  /// Registers an object as already written/read so that later references to it become back-references.
  void MapObject(const CObject* pOb);

  // Scalars, little-endian.
  CArchive& operator<<(BYTE v) { return put(&v, 1); }
  CArchive& operator<<(char v) { return put(&v, 1); }
  CArchive& operator<<(signed char v) { return put(&v, 1); }
  CArchive& operator<<(bool v) { BYTE b = v ? 1 : 0; return put(&b, 1); }
  CArchive& operator<<(WORD v) { return put(&v, 2); }
  CArchive& operator<<(short v) { return put(&v, 2); }
  CArchive& operator<<(wchar_t v) { WORD w = static_cast<WORD>(v); return put(&w, 2); }  // one UTF-16 unit
  CArchive& operator<<(int v) { return put(&v, 4); }
  CArchive& operator<<(unsigned v) { return put(&v, 4); }
  CArchive& operator<<(long v) { std::int64_t x = v; return put(&x, 8); }
  CArchive& operator<<(unsigned long v) { std::uint64_t x = v; return put(&x, 8); }
  CArchive& operator<<(long long v) { std::int64_t x = v; return put(&x, 8); }
  CArchive& operator<<(unsigned long long v) { std::uint64_t x = v; return put(&x, 8); }
  CArchive& operator<<(float v) { return put(&v, 4); }
  CArchive& operator<<(double v) { return put(&v, 8); }
  CArchive& operator<<(const CObject* pOb) { WriteObject(pOb); return *this; }

  CArchive& operator>>(BYTE& v) { return get(&v, 1); }
  CArchive& operator>>(char& v) { return get(&v, 1); }
  CArchive& operator>>(signed char& v) { return get(&v, 1); }
  CArchive& operator>>(bool& v) { BYTE b = 0; get(&b, 1); v = b != 0; return *this; }
  CArchive& operator>>(WORD& v) { return get(&v, 2); }
  CArchive& operator>>(short& v) { return get(&v, 2); }
  CArchive& operator>>(wchar_t& v) { WORD w = 0; get(&w, 2); v = static_cast<wchar_t>(w); return *this; }
  CArchive& operator>>(int& v) { return get(&v, 4); }
  CArchive& operator>>(unsigned& v) { return get(&v, 4); }
  CArchive& operator>>(long& v) { std::int64_t x = 0; get(&x, 8); v = static_cast<long>(x); return *this; }
  CArchive& operator>>(unsigned long& v) { std::uint64_t x = 0; get(&x, 8); v = static_cast<unsigned long>(x); return *this; }
  CArchive& operator>>(long long& v) { std::int64_t x = 0; get(&x, 8); v = x; return *this; }
  CArchive& operator>>(unsigned long long& v) { std::uint64_t x = 0; get(&x, 8); v = x; return *this; }
  CArchive& operator>>(float& v) { return get(&v, 4); }
  CArchive& operator>>(double& v) { return get(&v, 8); }
  CArchive& operator>>(CObject*& pOb) { pOb = ReadObject(nullptr); return *this; }
  CArchive& operator>>(const CObject*& pOb) { pOb = ReadObject(nullptr); return *this; }

  UINT m_nObjectSchema = static_cast<UINT>(-1);
  CString m_strFileName;

 private:
  // Scalars that fit the buffer are copied here; the rest (and every fault) goes through Write and Read.
  CArchive& put(const void* p, UINT n) {
    if ((m_nMode & load) == 0 && m_pFile != nullptr && n < m_buf.size() - m_max) {
      std::memcpy(m_buf.data() + m_max, p, n);
      m_max += n;
    } else {
      Write(p, n);
    }
    return *this;
  }
  /// Reads exactly n bytes or raises the end-of-file archive exception.
  CArchive& get(void* p, UINT n) {
    if ((m_nMode & load) != 0 && m_pFile != nullptr && n <= m_max - m_cur) {
      std::memcpy(p, m_buf.data() + m_cur, n);
      m_cur += n;
      return *this;
    }
    return getSlow(p, n);
  }
  CArchive& getSlow(void* p, UINT n);
  void fillBuffer(UINT nNeeded);

  CFile* m_pFile;
  UINT m_nMode;
  std::vector<BYTE> m_buf;
  std::size_t m_cur = 0;  // next byte in the buffer
  std::size_t m_max = 0;  // end of valid bytes (loading) or of written bytes (storing)
  bool m_closed = false;

  struct Maps;
  std::unique_ptr<Maps> m_maps;
};

/// Wide string: byte 0xFF, WORD 0xFFFE, escalating length in UTF-16 units, UTF-16LE units.
CArchive& operator<<(CArchive& ar, const CString& s);
CArchive& operator<<(CArchive& ar, const wchar_t* s);
/// Reads either a tagged wide string or an untagged narrow one (code page 936).
CArchive& operator>>(CArchive& ar, CString& s);
/// Narrow string: escalating length in bytes, then the bytes.
CArchive& operator<<(CArchive& ar, const CStringA& s);
CArchive& operator>>(CArchive& ar, CStringA& s);

namespace classlib {
/// Escalating length prefix of archive strings (without the wide tag).
void WriteStringLength(CArchive& ar, std::uint64_t nLength, bool bWide);
/// Reads a string length; bWide comes back true when the wide tag was present.
std::uint64_t ReadStringLength(CArchive& ar, bool& bWide);
}  // namespace classlib
