#pragma once
// A list member that most of its owners leave empty: one pointer until the first write, the list itself
// after. Reads never make the list (an empty one reads as a shared empty list); writes make it; emptying
// it gives its memory back. Use() hands out the list itself where a caller needs it whole.
#include <memory>
#include <utility>

#include "classlib/CArray.h"

template <class A>
class LazyArray {
 public:
  LazyArray() = default;
  LazyArray(const LazyArray&) = delete;
  LazyArray& operator=(const LazyArray&) = delete;
  ~LazyArray() = default;

  const A& Get() const { return m_p != nullptr ? *m_p : Empty(); }
  A& Use() {
    if (m_p == nullptr) m_p = std::make_unique<A>();
    return *m_p;
  }
  operator const A&() const { return Get(); }
  bool IsMade() const { return m_p != nullptr; }

  INT_PTR GetSize() const { return m_p != nullptr ? m_p->GetSize() : 0; }
  INT_PTR GetCount() const { return GetSize(); }
  BOOL IsEmpty() const { return GetSize() == 0; }
  decltype(auto) operator[](INT_PTR i) const { return Get()[i]; }
  decltype(auto) operator[](INT_PTR i) { return Use()[i]; }
  decltype(auto) GetAt(INT_PTR i) const { return Get().GetAt(i); }
  decltype(auto) ElementAt(INT_PTR i) { return Use().ElementAt(i); }
  auto begin() const { return Get().begin(); }
  auto end() const { return Get().end(); }

  template <class... T>
  decltype(auto) Add(T&&... v) { return Use().Add(std::forward<T>(v)...); }
  template <class... T>
  void SetAt(T&&... v) { Use().SetAt(std::forward<T>(v)...); }
  template <class... T>
  void SetAtGrow(T&&... v) { Use().SetAtGrow(std::forward<T>(v)...); }
  template <class... T>
  void InsertAt(T&&... v) { Use().InsertAt(std::forward<T>(v)...); }
  void RemoveAt(INT_PTR i, INT_PTR count = 1) { Use().RemoveAt(i, count); }
  void SetSize(INT_PTR n) {
    if (n == 0 && m_p == nullptr) return;
    Use().SetSize(n);
  }
  void Copy(const A& src) {
    if (src.GetSize() == 0)
      RemoveAll();
    else
      Use().Copy(src);
  }
  void RemoveAll() { m_p.reset(); }
  /// Deletes the elements of an owning list, then gives the list back.
  void DeepRemoveAll() {
    if (m_p == nullptr) return;
    m_p->DeepRemoveAll();
    m_p.reset();
  }

 private:
  static const A& Empty() {
    static const A empty;
    return empty;
  }

  std::unique_ptr<A> m_p;
};
