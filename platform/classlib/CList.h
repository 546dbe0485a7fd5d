/*
 * Keeps elements in separately allocated nodes linked both ways and hands out node addresses as
 * opaque positions. Insertions go through insert and single removals through unlink, so links, end
 * pointers and count change together; RemoveAll resets them at once. A position stays usable while
 * other nodes come and go, but ends with its own node. The derived classes fix the element type,
 * and the typed view only adds casts over a pointer list.
 */
#pragma once
// Doubly linked lists of the class library; positions are node pointers.
#include "classlib/CArray.h"

/// Doubly linked list of TYPE passed as ARG_TYPE.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject {
 protected:
  // Member order matters because insert fills the node by aggregate initialisation. A null pNext
  // marks the tail, a null pPrev the head.
  struct CNode {
    CNode* pNext;
    CNode* pPrev;
    TYPE data;
  };

 public:
  explicit CList(INT_PTR nBlockSize = 10) : m_nBlockSize(nBlockSize) {}
  ~CList() override { RemoveAll(); }
  CList(const CList&) = delete;
  CList& operator=(const CList&) = delete;

  INT_PTR GetCount() const { return m_nCount; }
  INT_PTR GetSize() const { return m_nCount; }
  BOOL IsEmpty() const { return m_nCount == 0; }

  TYPE& GetHead() { return nonEmpty(m_pHead)->data; }
  const TYPE& GetHead() const { return nonEmpty(m_pHead)->data; }
  TYPE& GetTail() { return nonEmpty(m_pTail)->data; }
  const TYPE& GetTail() const { return nonEmpty(m_pTail)->data; }

  // The value is copied out first because unlink deletes the node that holds it. An empty list
  // throws in nonEmpty before anything changes.
  TYPE RemoveHead() {
    CNode* n = nonEmpty(m_pHead);
    TYPE v = n->data;
    unlink(n);
    return v;
  }
  TYPE RemoveTail() {
    CNode* n = nonEmpty(m_pTail);
    TYPE v = n->data;
    unlink(n);
    return v;
  }
  POSITION AddHead(ARG_TYPE v) { return pos(insert(nullptr, m_pHead, v)); }
  POSITION AddTail(ARG_TYPE v) { return pos(insert(m_pTail, nullptr, v)); }
  // Walks the source from its tail so its order survives repeated insertion at the head: adding 1,
  // 2 to the list 3, 4 inserts 2, then 1, and gives 1, 2, 3, 4.
  void AddHead(const CList* pNewList) {
    if (pNewList == nullptr) AfxThrowInvalidArgException();
    for (CNode* n = pNewList->m_pTail; n != nullptr; n = n->pPrev) AddHead(n->data);
  }
  void AddTail(const CList* pNewList) {
    if (pNewList == nullptr) AfxThrowInvalidArgException();
    for (CNode* n = pNewList->m_pHead; n != nullptr; n = n->pNext) AddTail(n->data);
  }
  void RemoveAll() {
    for (CNode* n = m_pHead; n != nullptr;) {
      CNode* next = n->pNext;
      delete n;
      n = next;
    }
    m_pHead = m_pTail = nullptr;
    m_nCount = 0;
  }

  POSITION GetHeadPosition() const { return pos(m_pHead); }
  POSITION GetTailPosition() const { return pos(m_pTail); }
  // Moves rPosition on before returning the element, leaving null after the tail; a null position
  // passed in throws. A caller that saved the old position may therefore remove that node and
  // continue the loop.
  TYPE& GetNext(POSITION& rPosition) {
    CNode* n = node(rPosition);
    rPosition = pos(n->pNext);
    return n->data;
  }
  const TYPE& GetNext(POSITION& rPosition) const {
    CNode* n = node(rPosition);
    rPosition = pos(n->pNext);
    return n->data;
  }
  TYPE& GetPrev(POSITION& rPosition) {
    CNode* n = node(rPosition);
    rPosition = pos(n->pPrev);
    return n->data;
  }
  const TYPE& GetPrev(POSITION& rPosition) const {
    CNode* n = node(rPosition);
    rPosition = pos(n->pPrev);
    return n->data;
  }
  TYPE& GetAt(POSITION position) { return node(position)->data; }
  const TYPE& GetAt(POSITION position) const { return node(position)->data; }
  void SetAt(POSITION position, ARG_TYPE v) { node(position)->data = v; }
  void RemoveAt(POSITION position) { unlink(node(position)); }
  // A null position is accepted here and means the front; in InsertAfter it means the back.
  POSITION InsertBefore(POSITION position, ARG_TYPE v) {
    if (position == nullptr) return AddHead(v);
    CNode* n = node(position);
    return pos(insert(n->pPrev, n, v));
  }
  POSITION InsertAfter(POSITION position, ARG_TYPE v) {
    if (position == nullptr) return AddTail(v);
    CNode* n = node(position);
    return pos(insert(n, n->pNext, v));
  }
  /// Position of the first element equal to v after startAfter (from the head when null), or null.
  POSITION Find(ARG_TYPE v, POSITION startAfter = nullptr) const {
    // Converting to the stored type lets a string list given an LPCWSTR compare CString with
    // CString.
    const TYPE value(v);
    // The node at startAfter is itself skipped, so passing back the last result continues with the
    // next match.
    CNode* n = startAfter == nullptr ? m_pHead : node(startAfter)->pNext;
    for (; n != nullptr; n = n->pNext)
      if (CompareElements<TYPE, TYPE>(&n->data, &value)) return pos(n);
    return nullptr;
  }
  /// Position of the element with that zero-based index, or null.
  POSITION FindIndex(INT_PTR nIndex) const {
    if (nIndex < 0 || nIndex >= m_nCount) return nullptr;
    CNode* n = m_pHead;
    while (nIndex-- > 0) n = n->pNext;
    return pos(n);
  }

  /// Count (compact form) then the elements head first.
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar.WriteCount(static_cast<DWORD_PTR>(m_nCount));
      for (CNode* n = m_pHead; n != nullptr; n = n->pNext) SerializeElements<TYPE>(ar, &n->data, 1);
    } else {
      const DWORD_PTR count = ar.ReadCount();
      ar.CheckCount(count, ArchiveElementMinBytes<TYPE>());
      for (DWORD_PTR c = count; c > 0; --c) {
        TYPE v{};
        SerializeElements<TYPE>(ar, &v, 1);
        // Loading appends, so elements already in the list stay in front.
        AddTail(v);
      }
    }
  }

 protected:
  static POSITION pos(CNode* n) { return reinterpret_cast<POSITION>(n); }
  // Rejects the two position values that are not node addresses; any other value must be the
  // position of a node still in this list.
  static CNode* node(POSITION p) {
    if (p == nullptr || p == BEFORE_START_POSITION) AfxThrowInvalidArgException();
    return reinterpret_cast<CNode*>(p);
  }
  static CNode* nonEmpty(CNode* n) {
    if (n == nullptr) AfxThrowInvalidArgException();
    return n;
  }
  // Links a new node between two adjacent neighbours. A null prev makes it the head and a null
  // next the tail, so in an empty list it becomes both. The node is built before any link changes,
  // so the list is unchanged if copying the value throws.
  CNode* insert(CNode* prev, CNode* next, ARG_TYPE v) {
    CNode* n = new CNode{next, prev, TYPE(v)};
    (prev ? prev->pNext : m_pHead) = n;
    (next ? next->pPrev : m_pTail) = n;
    ++m_nCount;
    return n;
  }
  // Joins the neighbours, or moves an end pointer where one is absent, before the delete, since
  // both links are read from the node. The node must belong to this list.
  void unlink(CNode* n) {
    (n->pPrev ? n->pPrev->pNext : m_pHead) = n->pNext;
    (n->pNext ? n->pNext->pPrev : m_pTail) = n->pPrev;
    delete n;
    --m_nCount;
  }

  CNode* m_pHead = nullptr;
  CNode* m_pTail = nullptr;
  INT_PTR m_nCount = 0;
  INT_PTR m_nBlockSize;
};

// Does not own what its pointers refer to: removing an element frees the node only. Serialize
// calls the empty CObject version, so no addresses are written to the archive.
class CPtrList : public CList<void*, void*> {
 public:
  explicit CPtrList(INT_PTR nBlockSize = 10) : CList(nBlockSize) {}
  void Serialize(CArchive& ar) override { CObject::Serialize(ar); }
};
class CObList : public CList<CObject*, CObject*> {
 public:
  explicit CObList(INT_PTR nBlockSize = 10) : CList(nBlockSize) {}
};
class CStringList : public CList<CString, LPCWSTR> {
 public:
  explicit CStringList(INT_PTR nBlockSize = 10) : CList(nBlockSize) {}
};

/// Type-safe view of a pointer list (CPtrList or CObList).
template <class BASE_CLASS, class TYPE>
class CTypedPtrList : public BASE_CLASS {
  using Base = BASE_CLASS;

 public:
  explicit CTypedPtrList(INT_PTR nBlockSize = 10) : BASE_CLASS(nBlockSize) {}
  TYPE& GetHead() { return reinterpret_cast<TYPE&>(Base::GetHead()); }
  TYPE GetHead() const { return static_cast<TYPE>(Base::GetHead()); }
  TYPE& GetTail() { return reinterpret_cast<TYPE&>(Base::GetTail()); }
  TYPE GetTail() const { return static_cast<TYPE>(Base::GetTail()); }
  TYPE RemoveHead() { return static_cast<TYPE>(Base::RemoveHead()); }
  TYPE RemoveTail() { return static_cast<TYPE>(Base::RemoveTail()); }
  POSITION AddHead(TYPE p) { return Base::AddHead(p); }
  POSITION AddTail(TYPE p) { return Base::AddTail(p); }
  // The argument converts to the base list in preference to void* or CObject*, so this picks the
  // overload that copies elements, not the one that adds a single pointer.
  void AddHead(CTypedPtrList* pNewList) { Base::AddHead(pNewList); }
  void AddTail(CTypedPtrList* pNewList) { Base::AddTail(pNewList); }
  TYPE& GetNext(POSITION& rPosition) { return reinterpret_cast<TYPE&>(Base::GetNext(rPosition)); }
  TYPE GetNext(POSITION& rPosition) const { return static_cast<TYPE>(Base::GetNext(rPosition)); }
  TYPE& GetPrev(POSITION& rPosition) { return reinterpret_cast<TYPE&>(Base::GetPrev(rPosition)); }
  TYPE GetPrev(POSITION& rPosition) const { return static_cast<TYPE>(Base::GetPrev(rPosition)); }
  TYPE& GetAt(POSITION position) { return reinterpret_cast<TYPE&>(Base::GetAt(position)); }
  TYPE GetAt(POSITION position) const { return static_cast<TYPE>(Base::GetAt(position)); }
  void SetAt(POSITION position, TYPE p) { Base::SetAt(position, p); }
  POSITION InsertBefore(POSITION position, TYPE p) { return Base::InsertBefore(position, p); }
  POSITION InsertAfter(POSITION position, TYPE p) { return Base::InsertAfter(position, p); }
};
