// Archives: the first byte picks what is loaded, the rest is the archive. Loading either
// succeeds or raises a class-library exception; nothing may crash, hang or leak.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>

#include "classlib/CArchive.h"
#include "classlib/CArray.h"
#include "classlib/CException.h"
#include "classlib/CFile.h"
#include "classlib/CList.h"
#include "classlib/CMap.h"
#include "classlib/CString.h"

/// A small serialisable class that refers to another object. Links may be shared (back-
/// references), so nodes are owned by a registry that the target empties after each input.
class CFuzzNode : public CObject {
  DECLARE_SERIAL(CFuzzNode)
 public:
  static std::set<CFuzzNode*>& Live() {
    static std::set<CFuzzNode*> live;
    return live;
  }
  CFuzzNode() { Live().insert(this); }
  ~CFuzzNode() override { Live().erase(this); }
  int value = 0;
  CString name;
  CObject* link = nullptr;  // not owned
  void Serialize(CArchive& ar) override {
    if (ar.IsLoading()) {
      ar >> value >> name;
      ar >> link;
    }
  }
};
IMPLEMENT_SERIAL(CFuzzNode, CObject, 1)

namespace {

/// Read-only file over the input bytes.
class MemFile : public CFile {
 public:
  MemFile(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
  UINT Read(void* buf, UINT count) override {
    const std::size_t n = std::min<std::size_t>(count, m_size - m_pos);
    if (n) std::memcpy(buf, m_data + m_pos, n);
    m_pos += n;
    return UINT(n);
  }
  void Write(const void*, UINT) override {}
  ULONGLONG Seek(LONGLONG off, UINT from) override {
    LONGLONG base = from == begin ? 0 : from == current ? LONGLONG(m_pos) : LONGLONG(m_size);
    m_pos = std::size_t(std::clamp<LONGLONG>(base + off, 0, LONGLONG(m_size)));
    return m_pos;
  }
  ULONGLONG GetLength() const override { return m_size; }
  ULONGLONG GetPosition() const override { return m_pos; }
  void Close() override {}
  void Abort() override {}
  void Flush() override {}

 private:
  const std::uint8_t* m_data;
  std::size_t m_size, m_pos = 0;
};


/// Frees what a load created: objects of other classes once each, then every node.
void Free(std::set<CObject*> objects) {
  for (CObject* o : objects)
    if (!dynamic_cast<CFuzzNode*>(o)) delete o;
  while (!CFuzzNode::Live().empty()) delete *CFuzzNode::Live().begin();
}

void DeleteAll(CObArray& a) {
  std::set<CObject*> objects;
  for (INT_PTR i = 0; i < a.GetSize(); ++i) objects.insert(a[i]);
  a.RemoveAll();
  Free(objects);
}

void Load(int kind, CArchive& ar) {
  switch (kind % 10) {
    case 0: { CArray<double, double> a; a.Serialize(ar); break; }
    case 1: { CStringArray a; a.Serialize(ar); break; }
    case 2: { CDWordArray a; a.Serialize(ar); break; }
    case 3: {
      CObArray a;
      try {
        a.Serialize(ar);
      } catch (...) {
        DeleteAll(a);
        throw;
      }
      DeleteAll(a);
      break;
    }
    case 4: { CStringList l; l.Serialize(ar); break; }
    case 5: { CMap<int, int, double, double> m; m.Serialize(ar); break; }
    case 6: { CMapStringToPtr m; m.Serialize(ar); break; }
    case 7: { CList<int, int> l; l.Serialize(ar); break; }
    case 8: {
      CObject* o = nullptr;
      try {
        o = ar.ReadObject(nullptr);
      } catch (...) {
        Free({});
        throw;
      }
      Free({o});
      break;
    }
    default: {
      CString s;
      while (ar.ReadString(s)) {}
      ar >> s;
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  MemFile file(data + 1, size - 1);
  try {
    CArchive ar(&file, CArchive::load);
    Load(data[0], ar);
  } catch (CException* e) {
    e->Delete();
  }
  return 0;
}
