#pragma once
// Hash maps of the class library: chained buckets (17 by default), entries allocated in blocks
// (10 by default), new entries at the head of their bucket; iteration and archive order run
// bucket by bucket, then along each chain.
#include <cstddef>
#include <type_traits>
#include "classlib/CArray.h"

namespace classlib {

/// Park–Miller minimal-standard step 16807·key mod (2^31 − 1) by Schrage's method
/// (q = 127773, r = 2836), with 32-bit signed key arithmetic.
constexpr UINT HashInt(std::int32_t key) {
  std::int32_t quot = key / 127773;
  std::int32_t rem = key % 127773;
  std::int64_t h = 16807LL * rem - 2836LL * quot;
  if (h < 0) h += 2147483647;
  return static_cast<UINT>(h);
}

/// Hash of a string key: h = h·33 + c over its characters.
UINT HashString(const wchar_t* key);
UINT HashString(const char* key);

/// Fixed-size blocks of entries with a free list, as the maps and lists allocate them.
class Plex {
 public:
  Plex(std::size_t cbElement, std::size_t nBlockSize) : m_cb(cbElement), m_nBlock(nBlockSize > 0 ? nBlockSize : 10) {}
  ~Plex() { FreeAll(); }
  Plex(const Plex&) = delete;
  Plex& operator=(const Plex&) = delete;
  void* Alloc();
  void Free(void* p);
  /// Releases every block (all entries must have been destroyed).
  void FreeAll();
  void SetBlockSize(std::size_t n) { m_nBlock = n > 0 ? n : 10; }
  std::size_t GetBlockSize() const { return m_nBlock; }

 private:
  struct Node { Node* next; };
  std::size_t m_cb;
  std::size_t m_nBlock;
  void* m_blocks = nullptr;  // chain of blocks, first word = next block
  Node* m_free = nullptr;
};

}  // namespace classlib

/// Hash of a map key; integral keys use classlib::HashInt, pointers their address / 16,
/// strings classlib::HashString.
template <class ARG_KEY>
UINT HashKey(ARG_KEY key) {
  using K = std::remove_cv_t<std::remove_reference_t<ARG_KEY>>;
  if constexpr (std::is_pointer_v<K> && (std::is_same_v<std::remove_cv_t<std::remove_pointer_t<K>>, wchar_t> ||
                                         std::is_same_v<std::remove_cv_t<std::remove_pointer_t<K>>, char>))
    return classlib::HashString(key);
  else if constexpr (std::is_pointer_v<K>)
    return static_cast<UINT>(reinterpret_cast<std::uintptr_t>(key) >> 4);
  else if constexpr (std::is_same_v<K, CString> || std::is_same_v<K, CStringA>)
    return classlib::HashString(key.GetString());
  else
    return classlib::HashInt(static_cast<std::int32_t>(key));
}

/// Hash map from KEY to VALUE.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
 public:
  using BASE_KEY = KEY;
  using BASE_VALUE = VALUE;
  struct CPair {
    const KEY key;
    VALUE value;
   protected:
    explicit CPair(ARG_KEY k) : key(k), value() {}
  };

 protected:
  struct CAssoc : CPair {
    explicit CAssoc(ARG_KEY k) : CPair(k) {}
    CAssoc* pNext = nullptr;
    UINT nHashValue = 0;
  };

 public:
  explicit CMap(INT_PTR nBlockSize = 10) : m_plex(sizeof(CAssoc), static_cast<std::size_t>(nBlockSize)) {}
  ~CMap() override { RemoveAll(); }
  CMap(const CMap&) = delete;
  CMap& operator=(const CMap&) = delete;

  INT_PTR GetCount() const { return m_nCount; }
  INT_PTR GetSize() const { return m_nCount; }
  BOOL IsEmpty() const { return m_nCount == 0; }
  UINT GetHashTableSize() const { return m_nHashTableSize; }

  /// Sets the bucket count; only while the map is empty. bAllocNow builds the table at once.
  void InitHashTable(UINT nHashSize, BOOL bAllocNow = TRUE) {
    if (m_nCount != 0) AfxThrowNotSupportedException();
    if (nHashSize == 0) AfxThrowInvalidArgException();
    m_table.clear();
    if (bAllocNow) m_table.assign(nHashSize, nullptr);
    m_nHashTableSize = nHashSize;
  }

  BOOL Lookup(ARG_KEY key, VALUE& rValue) const {
    UINT bucket, hash;
    const CAssoc* a = find(key, bucket, hash);
    if (a == nullptr) return FALSE;
    rValue = a->value;
    return TRUE;
  }
  const CPair* PLookup(ARG_KEY key) const {
    UINT bucket, hash;
    return find(key, bucket, hash);
  }
  CPair* PLookup(ARG_KEY key) {
    UINT bucket, hash;
    return find(key, bucket, hash);
  }
  /// Value of the key, inserting a default value when absent.
  VALUE& operator[](ARG_KEY key) {
    UINT bucket, hash;
    CAssoc* a = find(key, bucket, hash);
    if (a == nullptr) {
      if (m_table.empty()) InitHashTable(m_nHashTableSize, TRUE);
      void* mem = m_plex.Alloc();
      a = new (mem) CAssoc(key);
      a->nHashValue = hash;
      a->pNext = m_table[bucket];
      m_table[bucket] = a;
      ++m_nCount;
    }
    return a->value;
  }
  void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }
  BOOL RemoveKey(ARG_KEY key) {
    if (m_table.empty()) return FALSE;
    UINT hash = HashKey<ARG_KEY>(key);
    CAssoc** link = &m_table[hash % m_nHashTableSize];
    for (CAssoc* a = *link; a != nullptr; link = &a->pNext, a = a->pNext) {
      if (a->nHashValue == hash && CompareElements(&a->key, &key)) {
        *link = a->pNext;
        destroy(a);
        return TRUE;
      }
    }
    return FALSE;
  }
  void RemoveAll() {
    for (CAssoc*& head : m_table) {
      for (CAssoc* a = head; a != nullptr;) {
        CAssoc* next = a->pNext;
        a->~CAssoc();
        a = next;
      }
      head = nullptr;
    }
    m_table.clear();
    m_nCount = 0;
    m_plex.FreeAll();
  }

  POSITION GetStartPosition() const { return m_nCount == 0 ? nullptr : BEFORE_START_POSITION; }
  void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const {
    const CAssoc* a = next(rNextPosition);
    rKey = a->key;
    rValue = a->value;
  }
  const CPair* PGetFirstAssoc() const { return firstAssoc(); }
  CPair* PGetFirstAssoc() { return const_cast<CAssoc*>(firstAssoc()); }
  const CPair* PGetNextAssoc(const CPair* p) const { return following(static_cast<const CAssoc*>(p)); }
  CPair* PGetNextAssoc(const CPair* p) { return const_cast<CAssoc*>(following(static_cast<const CAssoc*>(p))); }

  /// Count (compact form), then key and value of each entry in iteration order; loading adds to the map.
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar.WriteCount(static_cast<DWORD_PTR>(m_nCount));
      for (const CAssoc* a = firstAssoc(); a != nullptr; a = following(a)) {
        SerializeElements<KEY>(ar, const_cast<KEY*>(&a->key), 1);
        SerializeElements<VALUE>(ar, const_cast<VALUE*>(&a->value), 1);
      }
    } else {
      const DWORD_PTR count = ar.ReadCount();
      ar.CheckCount(count, ArchiveElementMinBytes<KEY>() + ArchiveElementMinBytes<VALUE>());
      for (DWORD_PTR n = count; n > 0; --n) {
        KEY k{};
        VALUE v{};
        SerializeElements<KEY>(ar, &k, 1);
        SerializeElements<VALUE>(ar, &v, 1);
        SetAt(k, v);
      }
    }
  }

 protected:
  CAssoc* find(ARG_KEY key, UINT& bucket, UINT& hash) const {
    hash = HashKey<ARG_KEY>(key);
    bucket = hash % m_nHashTableSize;
    if (m_table.empty()) return nullptr;
    for (CAssoc* a = m_table[bucket]; a != nullptr; a = a->pNext)
      if (a->nHashValue == hash && CompareElements(&a->key, &key)) return a;
    return nullptr;
  }
  void destroy(CAssoc* a) {
    a->~CAssoc();
    m_plex.Free(a);
    if (--m_nCount == 0) RemoveAll();
  }
  const CAssoc* firstAssoc() const {
    for (CAssoc* head : m_table)
      if (head != nullptr) return head;
    return nullptr;
  }
  const CAssoc* following(const CAssoc* a) const {
    if (a->pNext != nullptr) return a->pNext;
    for (UINT b = a->nHashValue % m_nHashTableSize + 1; b < m_table.size(); ++b)
      if (m_table[b] != nullptr) return m_table[b];
    return nullptr;
  }
  const CAssoc* next(POSITION& pos) const {
    if (pos == nullptr || m_nCount == 0) AfxThrowInvalidArgException();
    const CAssoc* a = pos == BEFORE_START_POSITION ? firstAssoc() : reinterpret_cast<const CAssoc*>(pos);
    const CAssoc* n = following(a);
    pos = reinterpret_cast<POSITION>(const_cast<CAssoc*>(n));
    return a;
  }

  std::vector<CAssoc*> m_table;
  UINT m_nHashTableSize = 17;
  INT_PTR m_nCount = 0;
  classlib::Plex m_plex;
};

/// Untyped pointer maps and string maps of the class library.
class CMapPtrToPtr : public CMap<void*, void*, void*, void*> {
 public:
  explicit CMapPtrToPtr(INT_PTR nBlockSize = 10) : CMap(nBlockSize) {}
};
class CMapPtrToWord : public CMap<void*, void*, WORD, WORD> {
 public:
  explicit CMapPtrToWord(INT_PTR nBlockSize = 10) : CMap(nBlockSize) {}
};
class CMapWordToPtr : public CMap<WORD, WORD, void*, void*> {
 public:
  explicit CMapWordToPtr(INT_PTR nBlockSize = 10) : CMap(nBlockSize) {}
};
class CMapWordToOb : public CMap<WORD, WORD, CObject*, CObject*> {
 public:
  explicit CMapWordToOb(INT_PTR nBlockSize = 10) : CMap(nBlockSize) {}
};
class CMapStringToPtr : public CMap<CString, LPCWSTR, void*, void*> {
 public:
  explicit CMapStringToPtr(INT_PTR nBlockSize = 10) : CMap(nBlockSize) {}
};
class CMapStringToOb : public CMap<CString, LPCWSTR, CObject*, CObject*> {
 public:
  explicit CMapStringToOb(INT_PTR nBlockSize = 10) : CMap(nBlockSize) {}
};
class CMapStringToString : public CMap<CString, LPCWSTR, CString, LPCWSTR> {
 public:
  explicit CMapStringToString(INT_PTR nBlockSize = 10) : CMap(nBlockSize) {}
};

/// Type-safe view of a pointer map.
template <class BASE_CLASS, class KEY, class VALUE>
class CTypedPtrMap : public BASE_CLASS {
  using Base = BASE_CLASS;

 public:
  explicit CTypedPtrMap(INT_PTR nBlockSize = 10) : BASE_CLASS(nBlockSize) {}
  BOOL Lookup(KEY key, VALUE& rValue) const {
    typename BASE_CLASS::BASE_VALUE v{};
    if (!Base::Lookup(key, v)) return FALSE;
    rValue = static_cast<VALUE>(v);
    return TRUE;
  }
  VALUE& operator[](KEY key) { return reinterpret_cast<VALUE&>(Base::operator[](key)); }
  void SetAt(KEY key, VALUE newValue) { Base::SetAt(key, newValue); }
  BOOL RemoveKey(KEY key) { return Base::RemoveKey(key); }
  void GetNextAssoc(POSITION& rPosition, KEY& rKey, VALUE& rValue) const {
    typename BASE_CLASS::BASE_KEY k{};
    typename BASE_CLASS::BASE_VALUE v{};
    Base::GetNextAssoc(rPosition, k, v);
    rKey = static_cast<KEY>(k);
    rValue = static_cast<VALUE>(v);
  }
};

/// Typed pointer map that owns its values: DeepRemoveAll deletes them and empties the map.
template <class BASE_CLASS, class KEY, class VALUE>
class CRSTypedPtrMap : public CTypedPtrMap<BASE_CLASS, KEY, VALUE> {
  using Base = CTypedPtrMap<BASE_CLASS, KEY, VALUE>;

 public:
  explicit CRSTypedPtrMap(INT_PTR nBlockSize = 10) : Base(nBlockSize) {}
  void DeepRemoveAll() {
    POSITION pos = Base::GetStartPosition();
    while (pos != nullptr) {
      KEY k{};
      VALUE v{};
      Base::GetNextAssoc(pos, k, v);
      delete v;
    }
    Base::RemoveAll();
  }
};
