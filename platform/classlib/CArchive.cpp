/*
 * Moves scalars, strings and object graphs between memory and a CFile through one buffer, in
 * either the storing or the loading direction. Scalars and strings end up in Write or Read, or in
 * the inline fast paths that share the same buffer positions. Objects are numbered together with
 * their classes in a map as they are met, and a repeat is stored as that number. Loading must
 * therefore register entries in exactly the order in which storing did. Lengths and counts taken
 * from a file are checked against the bytes left before memory is claimed for strings.
 */
#include "classlib/CArchive.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include "classlib/CFile.h"

namespace {

// Object and class tags of the archive format.
constexpr WORD kNullTag = 0;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;
// Marks that the tag did not fit a WORD and follows as a DWORD.
constexpr WORD kBigObjectTag = 0x7FFF;
constexpr DWORD kBigClassTag = 0x80000000;
// Keeps every index clear of the class bit in a DWORD tag.
constexpr DWORD kMaxMapCount = 0x3FFFFFFE;

}  // namespace

// Numbering shared by objects and classes. Storing keys it by address, so a stored object must
// stay alive until the archive is done; another one created at its address would be written as a
// reference to it.
struct CArchive::Maps {
  // Storing: index of every object and class written so far (0 is the null object).
  std::unordered_map<const void*, DWORD> stored;
  // Loading: entry i is what tag i refers to.
  struct Loaded {
    void* p;
    bool isClass;
    UINT schema;
  };
  // Entry 0 stands for the null object, so real entries start at 1, as count does.
  std::vector<Loaded> loaded{{nullptr, false, 0}};
  DWORD count = 1;
  // Loading: bytes of the file after its position, taken from the file once and then counted down
  // by what the archive reads (a length and a position query per count check cost two system calls).
  ULONGLONG fileLeft = 0;
  bool fileLeftKnown = false;
  void CountRead(UINT got) {
    // The clamp stops the unsigned counter from wrapping if the file yields more than it held when
    // measured.
    if (fileLeftKnown) fileLeft -= std::min<ULONGLONG>(got, fileLeft);
  }
};

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void*)
    : m_pFile(pFile), m_nMode(nMode), m_maps(std::make_unique<Maps>()) {
  if (pFile == nullptr) AfxThrowInvalidArgException();
  // Catches zero and negative sizes before the cast below; any scalar fits an empty buffer of at
  // least 128 bytes.
  if (nBufSize < 128) nBufSize = 4096;
  m_buf.resize(static_cast<std::size_t>(nBufSize));
  m_strFileName = pFile->GetFilePath();
}

CArchive::~CArchive() {
  // A destructor must not throw, so a failed final write is swallowed here. A caller that has to
  // know about it must call Close itself.
  if (m_pFile != nullptr && (m_nMode & bNoFlushOnDelete) == 0) {
    try {
      Close();
    } catch (CException* e) {
      e->Delete();
    }
  }
  // Needed after a failed Close, which throws before it has let go of the file. With
  // bNoFlushOnDelete this drops the bytes still buffered.
  Abort();
}

BOOL CArchive::IsBufferEmpty() const { return m_cur == m_max; }

UINT CArchive::GetObjectSchema() {
  UINT n = m_nObjectSchema;
  m_nObjectSchema = static_cast<UINT>(-1);
  return n;
}

void CArchive::Write(const void* lpBuf, UINT nMax) {
  if (nMax == 0) return;
  if (IsLoading() || m_pFile == nullptr) AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
  const BYTE* p = static_cast<const BYTE*>(lpBuf);
  while (nMax > 0) {
    std::size_t n = std::min<std::size_t>(nMax, m_buf.size() - m_max);
    std::memcpy(m_buf.data() + m_max, p, n);
    m_max += n;
    p += n;
    nMax -= static_cast<UINT>(n);
    // Emptying the buffer as soon as it is full keeps m_max below its size between calls, so each
    // pass of the loop has room for at least one byte.
    if (m_max == m_buf.size()) {
      m_pFile->Write(m_buf.data(), static_cast<UINT>(m_max));
      m_max = 0;
    }
  }
}

void CArchive::fillBuffer(UINT nNeeded) {
  // Keep the unread tail, then top the buffer up from the file.
  std::size_t left = m_max - m_cur;
  if (left > 0 && m_cur > 0) std::memmove(m_buf.data(), m_buf.data() + m_cur, left);
  m_cur = 0;
  m_max = left;
  if (m_buf.size() < nNeeded) m_buf.resize(nNeeded);
  while (m_max < nNeeded) {
    // Asks for all the free room, not just nNeeded, so that the following small reads need no file
    // access. The loop goes on after a short read and stops at the end of the file.
    UINT got = m_pFile->Read(m_buf.data() + m_max, static_cast<UINT>(m_buf.size() - m_max));
    if (got == 0) break;
    m_max += got;
    m_maps->CountRead(got);
  }
}

UINT CArchive::Read(void* lpBuf, UINT nMax) {
  if (nMax == 0) return 0;
  if (IsStoring() || m_pFile == nullptr) AfxThrowArchiveException(CArchiveException::writeOnly, m_strFileName);
  BYTE* p = static_cast<BYTE*>(lpBuf);
  UINT done = 0;
  while (done < nMax) {
    if (m_cur == m_max) {
      // Bypassing the buffer keeps the byte order only because the buffer is empty here. With 4096
      // bytes of buffer, 10 of them unread, a request for 5000 copies those 10 and reads the other
      // 4990 directly.
      if (nMax - done >= m_buf.size()) {
        // Large request: straight from the file.
        UINT got = m_pFile->Read(p + done, nMax - done);
        if (got == 0) break;
        m_maps->CountRead(got);
        done += got;
        continue;
      }
      fillBuffer(1);
      if (m_cur == m_max) break;
    }
    std::size_t n = std::min<std::size_t>(nMax - done, m_max - m_cur);
    std::memcpy(p + done, m_buf.data() + m_cur, n);
    m_cur += n;
    done += static_cast<UINT>(n);
  }
  return done;
}

CArchive& CArchive::getSlow(void* p, UINT n) {
  // On a short read the bytes that did arrive have already been copied to p.
  if (Read(p, n) != n) AfxThrowArchiveException(CArchiveException::endOfFile, m_strFileName);
  return *this;
}

void CArchive::Flush() {
  if (m_pFile == nullptr) return;
  if (IsStoring()) {
    if (m_max > 0) m_pFile->Write(m_buf.data(), static_cast<UINT>(m_max));
    m_max = 0;
    m_pFile->Flush();
  } else if (m_max != m_cur) {
    // Give the unread bytes back to the file.
    m_pFile->Seek(-static_cast<LONGLONG>(m_max - m_cur), CFile::current);
    m_cur = m_max = 0;
    // The seek moved the position that fileLeft was measured from, so it has to be measured again.
    m_maps->fileLeftKnown = false;
  }
}

void CArchive::Close() {
  // Flush comes first because it needs the file pointer. The CFile itself is left open for its
  // owner, and a second Close does nothing.
  Flush();
  m_pFile = nullptr;
}

void CArchive::Abort() {
  m_pFile = nullptr;
  m_cur = m_max = 0;
}

void CArchive::WriteString(LPCWSTR lpsz) {
  if (lpsz == nullptr) return;
  std::u16string u = WideToUtf16(lpsz);
  Write(u.data(), static_cast<UINT>(u.size() * 2));
}

BOOL CArchive::ReadString(CString& rString) {
  std::u16string u;
  WORD w = 0;
  bool any = false;
  while (Read(&w, 2) == 2) {
    any = true;
    if (w == u'\n') break;
    u += static_cast<char16_t>(w);
  }
  // The CR is dropped at the end of the text only; one inside a line is kept.
  if (!u.empty() && u.back() == u'\r') u.pop_back();
  rString = CString(Utf16ToWide(u));
  // Tells an empty line, which is TRUE with empty text, from the end of the file.
  return any ? TRUE : FALSE;
}

void CArchive::WriteCount(DWORD_PTR dwCount) {
  // 0xFFFF is the escape value and cannot stand for itself: a count of 65535 is written as WORD
  // 0xFFFF and DWORD 0x0000FFFF.
  if (dwCount < 0xFFFF) {
    *this << static_cast<WORD>(dwCount);
    return;
  }
  *this << static_cast<WORD>(0xFFFF);
  if (dwCount < 0xFFFFFFFF) {
    *this << static_cast<DWORD>(dwCount);
    return;
  }
  *this << static_cast<DWORD>(0xFFFFFFFF) << static_cast<unsigned long long>(dwCount);
}

DWORD_PTR CArchive::ReadCount() {
  WORD w = 0;
  *this >> w;
  if (w != 0xFFFF) return w;
  DWORD dw = 0;
  *this >> dw;
  if (dw != 0xFFFFFFFF) return dw;
  unsigned long long q = 0;
  *this >> q;
  return static_cast<DWORD_PTR>(q);
}

ULONGLONG CArchive::GetBytesLeft() const {
  ULONGLONG left = m_max - m_cur;
  if (m_pFile != nullptr) {
    // While loading, the file is asked once and CountRead keeps the figure current. While storing,
    // it is asked on each call.
    if (!m_maps->fileLeftKnown || IsStoring()) {
      const ULONGLONG length = m_pFile->GetLength(), pos = m_pFile->GetPosition();
      m_maps->fileLeft = length > pos ? length - pos : 0;
      m_maps->fileLeftKnown = IsLoading();
    }
    left += m_maps->fileLeft;
  }
  return left;
}

void CArchive::CheckCount(ULONGLONG nCount, ULONGLONG nMinBytes) const {
  if (nCount == 0) return;
  if (nMinBytes == 0) nMinBytes = 1;
  // Dividing avoids the overflow that nCount * nMinBytes could run into. With 10 bytes left and 4
  // per item, 10 / 4 = 2, so a count of 3 throws.
  if (nCount > GetBytesLeft() / nMinBytes) AfxThrowArchiveException(CArchiveException::endOfFile, m_strFileName);
}

void CArchive::MapObject(const CObject* pOb) {
  if (IsStoring()) {
    // The count rises only for a new object; mapping it again keeps its first index.
    if (pOb != nullptr && m_maps->stored.emplace(pOb, m_maps->count).second) ++m_maps->count;
  } else {
    m_maps->loaded.push_back({const_cast<CObject*>(pOb), false, 0});
    ++m_maps->count;
  }
}

void CArchive::WriteClass(const CRuntimeClass* pClassRef) {
  if (pClassRef == nullptr) AfxThrowInvalidArgException();
  if (IsLoading()) AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
  if (pClassRef->m_wSchema == 0xFFFF) AfxThrowNotSupportedException();  // not serialisable
  auto it = m_maps->stored.find(pClassRef);
  if (it != m_maps->stored.end()) {
    DWORD index = it->second;
    // Class index 0x7FFF must take the long form, since with the class bit it would read as
    // 0xFFFF, the new-class tag.
    if (index < kBigObjectTag)
      *this << static_cast<WORD>(kClassTag | index);
    else
      *this << kBigObjectTag << static_cast<DWORD>(kBigClassTag | index);
    return;
  }
  *this << kNewClassTag;
  pClassRef->Store(*this);
  if (m_maps->count >= kMaxMapCount) AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
  // The class takes its index before the object that introduced it. In a fresh archive the first
  // object gives its class 1 and itself 2; another of that class is written with tag 0x8001 and
  // becomes 3.
  m_maps->stored.emplace(pClassRef, m_maps->count++);
}

void CArchive::WriteObject(const CObject* pOb) {
  if (IsLoading()) AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
  if (pOb == nullptr) {
    *this << kNullTag;
    return;
  }
  auto it = m_maps->stored.find(pOb);
  if (it != m_maps->stored.end()) {
    DWORD index = it->second;
    // Index 0x7FFF itself goes the long way, because that WORD is the marker for a DWORD tag.
    if (index < kBigObjectTag)
      *this << static_cast<WORD>(index);
    else
      *this << kBigObjectTag << index;
    return;
  }
  WriteClass(pOb->GetRuntimeClass());
  if (m_maps->count >= kMaxMapCount) AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
  // Registering before Serialize turns a pointer back to this object from within its own data into
  // a reference instead of endless recursion.
  m_maps->stored.emplace(pOb, m_maps->count++);
  const_cast<CObject*>(pOb)->Serialize(*this);
}

// Reads one tag and resolves it to a class. For an object reference it returns null and passes the
// index out through pObTag; a caller that gave no pObTag expects a class and gets an exception.
CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema, DWORD* pObTag) {
  if (IsStoring()) AfxThrowArchiveException(CArchiveException::writeOnly, m_strFileName);
  if (pClassRefRequested != nullptr && pClassRefRequested->m_wSchema == 0xFFFF) AfxThrowNotSupportedException();
  WORD wTag = 0;
  *this >> wTag;
  DWORD obTag;
  if (wTag == kBigObjectTag)
    *this >> obTag;
  else
    obTag = (static_cast<DWORD>(wTag & kClassTag) << 16) | (wTag & ~kClassTag);
  // The short form is widened first by moving the class bit from bit 15 to bit 31: 0x8001 becomes
  // 0x80000001, while 0x0002 stays 2. Both forms can then be tested alike.
  if ((obTag & kBigClassTag) == 0) {
    // An object reference, not a class.
    if (pObTag == nullptr) AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
    *pObTag = obTag;
    return nullptr;
  }
  CRuntimeClass* pClassRef = nullptr;
  UINT nSchema = 0;
  if (wTag == kNewClassTag) {
    pClassRef = CRuntimeClass::Load(*this, &nSchema);
    if (pClassRef == nullptr) AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
    // A schema other than the class's own is accepted only from a class marked versionable, whose
    // Serialize can ask for it through GetObjectSchema.
    if ((pClassRef->m_wSchema & ~VERSIONABLE_SCHEMA) != nSchema && (pClassRef->m_wSchema & VERSIONABLE_SCHEMA) == 0)
      AfxThrowArchiveException(CArchiveException::badSchema, m_strFileName);
    if (m_maps->count >= kMaxMapCount) AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
    // The schema from the file is kept with the class, so later objects that only refer back to
    // the class get it too.
    m_maps->loaded.push_back({pClassRef, true, nSchema});
    ++m_maps->count;
  } else {
    DWORD index = obTag & ~kBigClassTag;
    // The isClass test matters because the entries are untyped pointers; without it an object
    // could be cast to a class.
    if (index == 0 || index >= m_maps->loaded.size() || !m_maps->loaded[index].isClass)
      AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
    pClassRef = static_cast<CRuntimeClass*>(m_maps->loaded[index].p);
    nSchema = m_maps->loaded[index].schema;
  }
  if (pClassRefRequested != nullptr && !pClassRef->IsDerivedFrom(pClassRefRequested))
    AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
  if (pSchema != nullptr)
    *pSchema = nSchema;
  else
    m_nObjectSchema = nSchema;
  if (pObTag != nullptr) *pObTag = obTag;
  return pClassRef;
}

void CArchive::SerializeClass(const CRuntimeClass* pClassRef) {
  if (IsStoring())
    WriteClass(pClassRef);
  else
    ReadClass(pClassRef);
}

// Returns a new object, or for a reference the pointer already given out for its first occurrence.
// A caller that deletes what it loads must therefore delete each distinct pointer once.
CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested) {
  UINT nSchema = 0;
  DWORD obTag = 0;
  CRuntimeClass* pClassRef = ReadClass(pClassRefRequested, &nSchema, &obTag);
  if (pClassRef == nullptr) {
    // A null object arrives as tag 0 and resolves to entry 0, which yields null.
    if (obTag >= m_maps->loaded.size() || m_maps->loaded[obTag].isClass)
      AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
    CObject* pOb = static_cast<CObject*>(m_maps->loaded[obTag].p);
    if (pOb != nullptr && pClassRefRequested != nullptr && !pOb->IsKindOf(pClassRefRequested))
      AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
    return pOb;
  }
  CObject* pOb = pClassRef->CreateObject();
  if (pOb == nullptr) AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
  if (m_maps->count >= kMaxMapCount) AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
  const std::size_t slot = m_maps->loaded.size();
  // Must precede Serialize, as in WriteObject, or the indexes of nested objects would shift and
  // references back to this one would fail.
  m_maps->loaded.push_back({pOb, false, 0});
  ++m_maps->count;
  // Nested objects are loaded through this same member, so the outer value is put back on success
  // and on failure alike.
  const UINT saved = m_nObjectSchema;
  m_nObjectSchema = nSchema;
  try {
    pOb->Serialize(*this);
  } catch (...) {
    // The half-read object is ours alone: forget it and free it before passing the error on.
    m_maps->loaded[slot].p = nullptr;
    m_nObjectSchema = saved;
    delete pOb;
    throw;
  }
  m_nObjectSchema = saved;
  return pOb;
}

// ---- strings ----

void classlib::WriteStringLength(CArchive& ar, std::uint64_t n, bool bWide) {
  // The wide tag comes before the length, which then starts anew with its own byte: wide length 3
  // is FF FE FF 03, and narrow length 300 is FF 2C 01.
  if (bWide) ar << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFE);
  if (n < 0xFF) {
    ar << static_cast<BYTE>(n);
    return;
  }
  ar << static_cast<BYTE>(0xFF);
  // The limit is 0xFFFE, not 0xFFFF, because the reader takes that WORD for the wide tag. A length
  // of 0xFFFE goes on to the DWORD form.
  if (n < 0xFFFE) {
    ar << static_cast<WORD>(n);
    return;
  }
  ar << static_cast<WORD>(0xFFFF);
  if (n < 0xFFFFFFFF) {
    ar << static_cast<DWORD>(n);
    return;
  }
  ar << static_cast<DWORD>(0xFFFFFFFF) << static_cast<unsigned long long>(n);
}

std::uint64_t classlib::ReadStringLength(CArchive& ar, bool& bWide) {
  bWide = false;
  BYTE b = 0;
  ar >> b;
  if (b < 0xFF) return b;
  WORD w = 0;
  ar >> w;
  if (w == 0xFFFE) {
    bWide = true;
    // After the tag the length begins again at its one-byte form.
    ar >> b;
    if (b < 0xFF) return b;
    ar >> w;
  }
  if (w < 0xFFFF) return w;
  DWORD dw = 0;
  ar >> dw;
  if (dw < 0xFFFFFFFF) return dw;
  unsigned long long q = 0;
  ar >> q;
  return q;
}

namespace {

// Reads n units of size unit in pieces, so that a corrupt length meets the end of the file
// before it can claim a huge allocation.
std::string readBytes(CArchive& ar, std::uint64_t n, std::size_t unit) {
  ar.CheckCount(n, unit);
  std::string out;
  // Counted in units, so a piece of wide text is 128 KiB.
  constexpr std::uint64_t kPiece = 1 << 16;
  while (n > 0) {
    std::uint64_t take = std::min(n, kPiece);
    std::size_t old = out.size();
    out.resize(old + take * unit);
    UINT want = static_cast<UINT>(take * unit);
    if (ar.Read(out.data() + old, want) != want) AfxThrowArchiveException(CArchiveException::endOfFile);
    n -= take;
  }
  return out;
}

std::wstring readArchiveText(CArchive& ar) {
  bool wide = false;
  std::uint64_t n = classlib::ReadStringLength(ar, wide);
  std::string bytes = readBytes(ar, n, wide ? 2 : 1);
  if (!wide) return Cp936ToWide(bytes);
  std::u16string u(bytes.size() / 2, u'\0');
  // Low byte first, whatever the byte order of the machine. The unsigned casts stop bytes from
  // 0x80 up from spreading their sign into the high half.
  for (std::size_t i = 0; i < u.size(); ++i)
    u[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                 (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  return Utf16ToWide(u);
}

void writeWide(CArchive& ar, std::wstring_view s) {
  // Converted first because the length counts UTF-16 units: a character outside the basic plane
  // counts as 2, even where wchar_t holds it in one.
  std::u16string u = WideToUtf16(s);
  classlib::WriteStringLength(ar, u.size(), true);
  std::string bytes(u.size() * 2, '\0');
  for (std::size_t i = 0; i < u.size(); ++i) {
    bytes[2 * i] = static_cast<char>(u[i] & 0xFF);
    bytes[2 * i + 1] = static_cast<char>(u[i] >> 8);
  }
  ar.Write(bytes.data(), static_cast<UINT>(bytes.size()));
}

}  // namespace

CArchive& operator<<(CArchive& ar, const CString& s) {
  writeWide(ar, s.str());
  return ar;
}

CArchive& operator<<(CArchive& ar, const wchar_t* s) {
  // A null pointer is written as an empty string and reads back as one.
  writeWide(ar, s != nullptr ? std::wstring_view(s) : std::wstring_view());
  return ar;
}

CArchive& operator>>(CArchive& ar, CString& s) {
  s = CString(readArchiveText(ar));
  return ar;
}

CArchive& operator<<(CArchive& ar, const CStringA& s) {
  // Narrow archive strings are code-page-936 bytes.
  std::string bytes = WideToCp936(Utf8ToWide(s.str()));
  // The length is that of the converted bytes, which can differ from the UTF-8 length held in the
  // CStringA.
  classlib::WriteStringLength(ar, bytes.size(), false);
  ar.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  return ar;
}

CArchive& operator>>(CArchive& ar, CStringA& s) {
  // Wide text is accepted here too; either kind ends up as UTF-8 in memory.
  s = CStringA(WideToUtf8(readArchiveText(ar)));
  return ar;
}
