#pragma once
// Growable arrays of the class library. An index outside the array raises CInvalidArgException.
#include <type_traits>
#include <utility>
#include <vector>
#include "classlib/CArchive.h"

/// Archive form of array elements: CObject pointers as tagged objects, other trivially copyable
/// elements as their raw little-endian bytes, the rest through the archive operators (a type
/// without them raises CNotSupportedException). May be specialised for a type.
template <class TYPE>
void SerializeElements(CArchive& ar, TYPE* pElements, INT_PTR nCount) {
  using Pointee = std::remove_cv_t<std::remove_pointer_t<TYPE>>;
  if constexpr (std::is_pointer_v<TYPE> && std::is_base_of_v<CObject, Pointee>) {
    for (INT_PTR i = 0; i < nCount; ++i) {
      if (ar.IsStoring())
        ar.WriteObject(pElements[i]);
      else
        pElements[i] = static_cast<TYPE>(ar.ReadObject(nullptr));
    }
  } else if constexpr (std::is_trivially_copyable_v<TYPE>) {
    // Sizes in 64 bits, moved in pieces that a UINT holds.
    BYTE* p = reinterpret_cast<BYTE*>(pElements);
    ULONGLONG left = static_cast<ULONGLONG>(nCount) * sizeof(TYPE);
    while (left > 0) {
      const UINT piece = static_cast<UINT>(left < 0x40000000ULL ? left : 0x40000000ULL);
      if (ar.IsStoring())
        ar.Write(p, piece);
      else if (ar.Read(p, piece) != piece)
        AfxThrowArchiveException(CArchiveException::endOfFile);
      p += piece;
      left -= piece;
    }
  } else if constexpr (requires(CArchive& a, TYPE& t) {
                         a << t;
                         a >> t;
                       }) {
    for (INT_PTR i = 0; i < nCount; ++i) {
      if (ar.IsStoring())
        ar << pElements[i];
      else
        ar >> pElements[i];
    }
  } else {
    // No archive form known for this type: specialise SerializeElements for it.
    AfxThrowNotSupportedException();
  }
}

/// Element equality used by Find/Lookup; may be specialised.
/// Fewest archive bytes one element takes: its size for raw elements, a WORD tag for objects, else 1.
template <class TYPE>
constexpr ULONGLONG ArchiveElementMinBytes() {
  using Pointee = std::remove_cv_t<std::remove_pointer_t<TYPE>>;
  if constexpr (std::is_pointer_v<TYPE> && std::is_base_of_v<CObject, Pointee>)
    return 2;
  else if constexpr (std::is_trivially_copyable_v<TYPE>)
    return sizeof(TYPE);
  else
    return 1;
}

template <class TYPE, class ARG_TYPE>
BOOL CompareElements(const TYPE* pElement1, const ARG_TYPE* pElement2) {
  return *pElement1 == *pElement2;
}

/// Dynamic array of TYPE passed as ARG_TYPE.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
 public:
  CArray() = default;
  CArray(const CArray& o) : CObject(), m_data(o.m_data) {}
  CArray& operator=(const CArray& o) { Copy(o); return *this; }

  INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  BOOL IsEmpty() const { return m_data.empty(); }
  INT_PTR GetUpperBound() const { return GetSize() - 1; }
  /// New size; new elements are value-initialised. The growth step is the vector's own.
  void SetSize(INT_PTR nNewSize, INT_PTR /*nGrowBy*/ = -1) {
    if (nNewSize < 0) AfxThrowInvalidArgException();
    m_data.resize(static_cast<std::size_t>(nNewSize));
  }
  void FreeExtra() { m_data.shrink_to_fit(); }
  void RemoveAll() { m_data.clear(); }

  const TYPE& GetAt(INT_PTR i) const { return m_data[check(i)]; }
  TYPE& GetAt(INT_PTR i) { return m_data[check(i)]; }
  void SetAt(INT_PTR i, ARG_TYPE v) { m_data[check(i)] = v; }
  TYPE& ElementAt(INT_PTR i) { return m_data[check(i)]; }
  const TYPE& ElementAt(INT_PTR i) const { return m_data[check(i)]; }
  const TYPE& operator[](INT_PTR i) const { return m_data[check(i)]; }
  TYPE& operator[](INT_PTR i) { return m_data[check(i)]; }
  const TYPE* GetData() const { return m_data.data(); }
  TYPE* GetData() { return m_data.data(); }

  /// Sets element i, growing the array when i is past the end.
  void SetAtGrow(INT_PTR i, ARG_TYPE v) {
    if (i < 0) AfxThrowInvalidArgException();
    if (i >= GetSize()) {
      TYPE copy(v);  // v may refer into the array
      m_data.resize(static_cast<std::size_t>(i) + 1);
      m_data[i] = std::move(copy);
    } else {
      m_data[i] = v;
    }
  }
  /// Index of the new element.
  INT_PTR Add(ARG_TYPE v) {
    TYPE copy(v);
    m_data.push_back(std::move(copy));
    return GetSize() - 1;
  }
  /// Appends src; returns the index of its first element.
  INT_PTR Append(const CArray& src) {
    INT_PTR old = GetSize();
    if (&src == this) {
      std::vector<TYPE> tmp(m_data);
      m_data.insert(m_data.end(), tmp.begin(), tmp.end());
    } else {
      m_data.insert(m_data.end(), src.m_data.begin(), src.m_data.end());
    }
    return old;
  }
  void Copy(const CArray& src) {
    if (&src != this) m_data = src.m_data;
  }
  /// Inserts nCount copies at i; an index past the end grows the array first.
  void InsertAt(INT_PTR i, ARG_TYPE v, INT_PTR nCount = 1) {
    if (i < 0 || nCount <= 0) AfxThrowInvalidArgException();
    TYPE copy(v);
    if (i > GetSize()) m_data.resize(static_cast<std::size_t>(i));
    m_data.insert(m_data.begin() + i, static_cast<std::size_t>(nCount), copy);
  }
  void InsertAt(INT_PTR nStartIndex, const CArray* pNewArray) {
    if (pNewArray == nullptr || nStartIndex < 0) AfxThrowInvalidArgException();
    if (pNewArray->GetSize() == 0) return;
    std::vector<TYPE> tmp(pNewArray->m_data);
    if (nStartIndex > GetSize()) m_data.resize(static_cast<std::size_t>(nStartIndex));
    m_data.insert(m_data.begin() + nStartIndex, tmp.begin(), tmp.end());
  }
  /// Removes nCount elements from i; the whole run must lie inside the array.
  void RemoveAt(INT_PTR i, INT_PTR nCount = 1) {
    if (i < 0 || nCount < 0 || i + nCount > GetSize()) AfxThrowInvalidArgException();
    m_data.erase(m_data.begin() + i, m_data.begin() + i + nCount);
  }

  /// Count (compact form) then the elements.
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar.WriteCount(static_cast<DWORD_PTR>(GetSize()));
    } else {
      const DWORD_PTR n = ar.ReadCount();
      ar.CheckCount(n, ArchiveElementMinBytes<TYPE>());
      m_data.clear();
      m_data.resize(static_cast<std::size_t>(n));
    }
    if (!m_data.empty()) SerializeElements<TYPE>(ar, m_data.data(), GetSize());
  }

  // Range-for support.
  TYPE* begin() { return m_data.data(); }
  TYPE* end() { return m_data.data() + m_data.size(); }
  const TYPE* begin() const { return m_data.data(); }
  const TYPE* end() const { return m_data.data() + m_data.size(); }

 protected:
  std::size_t check(INT_PTR i) const {
    if (i < 0 || i >= GetSize()) AfxThrowInvalidArgException();
    return static_cast<std::size_t>(i);
  }

  std::vector<TYPE> m_data;
};

/// Array of untyped pointers (not serialisable).
class CPtrArray : public CArray<void*, void*> {
 public:
  void Serialize(CArchive& ar) override { CObject::Serialize(ar); }
};

/// Array of CObject pointers; archived as count plus objects with class tags.
class CObArray : public CArray<CObject*, CObject*> {};

/// Array of strings; archived as count plus archive strings.
class CStringArray : public CArray<CString, LPCWSTR> {
 public:
  INT_PTR Add(LPCWSTR s) { return CArray::Add(s); }
  INT_PTR Add(const CString& s) { return CArray::Add(s.GetString()); }
};

class CByteArray : public CArray<BYTE, BYTE> {};
class CWordArray : public CArray<WORD, WORD> {};
class CDWordArray : public CArray<DWORD, DWORD> {};
class CUIntArray : public CArray<UINT, UINT> {};

/// Type-safe view of a pointer array (CPtrArray or CObArray) holding TYPE pointers.
template <class BASE_CLASS, class TYPE>
class CTypedPtrArray : public BASE_CLASS {
  using Base = BASE_CLASS;
  using BaseElem = std::remove_reference_t<decltype(std::declval<BASE_CLASS&>().ElementAt(0))>;

 public:
  TYPE GetAt(INT_PTR i) const { return static_cast<TYPE>(Base::GetAt(i)); }
  TYPE& ElementAt(INT_PTR i) { return reinterpret_cast<TYPE&>(Base::ElementAt(i)); }
  void SetAt(INT_PTR i, TYPE p) { Base::SetAt(i, p); }
  void SetAtGrow(INT_PTR i, TYPE p) { Base::SetAtGrow(i, p); }
  INT_PTR Add(TYPE p) { return Base::Add(p); }
  INT_PTR Append(const CTypedPtrArray& src) { return Base::Append(src); }
  void Copy(const CTypedPtrArray& src) { Base::Copy(src); }
  void InsertAt(INT_PTR i, TYPE p, INT_PTR nCount = 1) { Base::InsertAt(i, p, nCount); }
  void InsertAt(INT_PTR i, CTypedPtrArray* pNewArray) { Base::InsertAt(i, pNewArray); }
  TYPE operator[](INT_PTR i) const { return static_cast<TYPE>(Base::operator[](i)); }
  TYPE& operator[](INT_PTR i) { return reinterpret_cast<TYPE&>(Base::operator[](i)); }
  TYPE* GetData() { return reinterpret_cast<TYPE*>(Base::GetData()); }
  const TYPE* GetData() const { return reinterpret_cast<const TYPE*>(Base::GetData()); }
  TYPE* begin() { return GetData(); }
  TYPE* end() { return GetData() + Base::GetSize(); }
  const TYPE* begin() const { return GetData(); }
  const TYPE* end() const { return GetData() + Base::GetSize(); }

  static_assert(std::is_pointer_v<TYPE>, "CTypedPtrArray holds pointers");
  static_assert(std::is_pointer_v<BaseElem>, "base array must hold pointers");
};

/// Typed pointer array that owns its elements: DeepRemoveAll deletes them; DeepCopy and DeepAppend
/// clone them through the element's clone(). Elements are not deleted by the destructor.
template <class BASE_CLASS, class TYPE>
class CRSTypedPtrArray : public CTypedPtrArray<BASE_CLASS, TYPE> {
  using Base = CTypedPtrArray<BASE_CLASS, TYPE>;

 public:
  /// Deletes every element, last first (null slots skipped), and empties the array.
  void DeepRemoveAll() {
    for (INT_PTR i = Base::GetSize() - 1; i >= 0; --i) {
      TYPE p = Base::GetAt(i);
      Base::SetAt(i, nullptr);
      delete p;
    }
    Base::RemoveAll();
  }
  /// Deletes this array's elements, then appends a clone of each element of src (null stays null).
  void DeepCopy(const CRSTypedPtrArray& src) {
    if (&src == this) return;
    DeepRemoveAll();
    DeepAppend(src);
  }
  /// Appends a clone of each element of src (null stays null).
  void DeepAppend(const CRSTypedPtrArray& src) {
    const INT_PTR n = src.GetSize();  // fixed first: src may be this array
    for (INT_PTR i = 0; i < n; ++i) {
      TYPE p = src.GetAt(i);
      Base::Add(p != nullptr ? static_cast<TYPE>(p->clone()) : nullptr);
    }
  }
  /// First index after nStartAfter holding p, or -1.
  INT_PTR Find(const std::remove_pointer_t<TYPE>* p, INT_PTR nStartAfter = -1) const {
    for (INT_PTR i = nStartAfter < -1 ? 0 : nStartAfter + 1; i < Base::GetSize(); ++i)
      if (Base::GetAt(i) == p) return i;
    return -1;
  }
};
