/*
 * Checks the classlib containers against fixed expectations: the integer hash and the bucket order
 * it gives maps, the owning arrays and maps, array and list editing, and the exceptions raised on
 * bad input. Tracked writes its id to a shared log when deleted, so the ownership tests read from
 * that log what was destroyed and in which order. Exceptions arrive as pointers, and each handler
 * must call Delete() on what it catches. The log has to outlive the elements, so it is declared
 * ahead of the containers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "TempFolder.h"

namespace collections_test {

namespace {

/// Element that records its deletion and clones itself.
struct Tracked {
  explicit Tracked(int id, std::vector<int>* log) : id(id), log(log) {}
  virtual ~Tracked() { log->push_back(id); }
  // The clone's id is the source's plus 100, so 1 gives 101, which lets a test tell a deep copy
  // from its original. It writes to the same log.
  virtual Tracked* clone() const { return new Tracked(id + 100, log); }
  int id;
  std::vector<int>* log;
};

using TrackedArray = CRSTypedPtrArray<CPtrArray, Tracked*>;

// Passes only if fn raises CInvalidArgException. An exception of another type isn't caught here
// and reaches gtest, which fails the test.
void ExpectInvalidArg(const std::function<void()>& fn, const char* what) {
  bool raised = false;
  try {
    fn();
  } catch (CInvalidArgException* e) {
    raised = true;
    e->Delete();
  }
  EXPECT_TRUE(raised) << what;
}

}  // namespace

TEST(ClasslibHash, ParkMillerStepBySchrage) {
  // Iterating the minimal-standard step 10,000 times from 1 gives 1043618065 (Park & Miller, 1988).
  UINT x = 1;
  for (int i = 0; i < 10000; ++i) x = classlib::HashInt(static_cast<std::int32_t>(x));
  EXPECT_EQ(x, 1043618065u);
  EXPECT_EQ(classlib::HashInt(0), 0u);
  EXPECT_EQ(classlib::HashInt(-1), 2147466840u);   // -16807 + (2^31 - 1)
  EXPECT_EQ(classlib::HashInt(127773), 2147480811u);  // quotient 1: -2836 wrapped
}

TEST(ClasslibMap, IterationRunsBucketByBucketNewestFirst) {
  // Bucket of k (0 <= k < 127773) is 16807·k mod 17 = 11·k mod 17:
  // 3->16, 0->0, 17->0, 1->11, 2->5, -1->14, 5->4, 4->10.
  CMap<int, int, float, float> m;
  for (int k : {3, 0, 17, 1, 2, -1, 5, 4}) m.SetAt(k, static_cast<float>(k) * 0.5f);
  std::vector<int> order;
  POSITION pos = m.GetStartPosition();
  while (pos != nullptr) {
    int k;
    float v;
    m.GetNextAssoc(pos, k, v);
    EXPECT_EQ(v, static_cast<float>(k) * 0.5f);
    order.push_back(k);
  }
  // Ascending buckets are 0, 4, 5, 10, 11, 14 and 16. Bucket 0 holds both 17 and 0, and 17 comes
  // first because it was inserted later.
  EXPECT_EQ(order, (std::vector<int>{17, 0, 5, 2, 4, 1, -1, 3}));
  EXPECT_EQ(m.GetHashTableSize(), 17u);

  EXPECT_TRUE(m.RemoveKey(17));
  EXPECT_FALSE(m.RemoveKey(17));
  float v = 0;
  // 17 headed the chain of bucket 0, so its removal must leave 0 reachable behind it.
  EXPECT_TRUE(m.Lookup(0, v));
  EXPECT_FALSE(m.Lookup(17, v));
  EXPECT_EQ(m.GetCount(), 7);
  m[6] += 2.0f;  // inserted as 0 then changed
  EXPECT_TRUE(m.Lookup(6, v) && v == 2.0f);
  m.RemoveAll();
  EXPECT_EQ(m.GetStartPosition(), nullptr);
  EXPECT_FALSE(m.Lookup(0, v));
}

TEST(ClasslibMap, HashTableSizeAndStringKeys) {
  CMap<int, int, int, int> m;
  // 16807 is 7 to the fifth power, so a table of 7 buckets makes small keys collide.
  m.InitHashTable(7);
  for (int k : {1, 2}) m.SetAt(k, k);  // 16807 mod 7 = 0: both in bucket 0, 2 first
  POSITION pos = m.GetStartPosition();
  int k, v;
  m.GetNextAssoc(pos, k, v);
  EXPECT_EQ(k, 2);

  CMapStringToPtr s;
  int a = 1;
  s[L"Dais"] = &a;
  void* got = nullptr;
  EXPECT_TRUE(s.Lookup(L"Dais", got));
  EXPECT_EQ(got, &a);
  EXPECT_FALSE(s.Lookup(L"dais", got));
}

TEST(ClasslibMap, OwningMapDeletesValues) {
  std::vector<int> log;
  CRSTypedPtrMap<CMapPtrToPtr, void*, Tracked*> m;
  // The ints are never read; their addresses just serve as two distinct keys.
  int keys[2];
  m.SetAt(&keys[0], new Tracked(1, &log));
  m.SetAt(&keys[1], new Tracked(2, &log));
  Tracked* t = nullptr;
  EXPECT_TRUE(m.Lookup(&keys[1], t));
  EXPECT_EQ(t->id, 2);
  m.DeepRemoveAll();
  EXPECT_EQ(m.GetCount(), 0);
  // Only the number of deletions is checked, since the order follows from hashed addresses, which
  // can differ between runs.
  EXPECT_EQ(log.size(), 2u);
}

TEST(ClasslibArray, OwningArrayDeletesLastFirstAndClonesDeep) {
  std::vector<int> log;
  TrackedArray a;
  a.Add(new Tracked(1, &log));
  // The null slot must survive searching, cloning and deletion: it stays null in the copy and logs
  // nothing.
  a.Add(nullptr);
  a.Add(new Tracked(3, &log));
  EXPECT_EQ(a.Find(a[2]), 2);
  EXPECT_EQ(a.Find(a[0], 0), -1);  // searches after index 0
  EXPECT_EQ(a.Find(nullptr), 1);

  TrackedArray b;
  b.Add(new Tracked(9, &log));
  b.DeepCopy(a);  // deletes 9, then clones
  EXPECT_EQ(log, (std::vector<int>{9}));
  ASSERT_EQ(b.GetSize(), 3);
  EXPECT_EQ(b[0]->id, 101);
  EXPECT_EQ(b[1], nullptr);
  EXPECT_EQ(b[2]->id, 103);
  EXPECT_NE(b[0], a[0]);

  // Clones a again rather than sharing pointers. With a shared pointer, the two DeepRemoveAll
  // calls below would delete one element twice.
  b.DeepAppend(a);
  EXPECT_EQ(b.GetSize(), 6);

  // Drops the 9 so that the next comparison sees a's deletions alone.
  log.clear();
  a.DeepRemoveAll();
  EXPECT_EQ(log, (std::vector<int>{3, 1}));
  EXPECT_EQ(a.GetSize(), 0);
  // Deletes b's four clones, which are still valid after a's elements have gone.
  b.DeepRemoveAll();
}

TEST(ClasslibArray, IndexOutsideRaisesInvalidArgument) {
  CArray<int, int> a;
  a.Add(1);
  a.Add(2);
  CTypedPtrArray<CPtrArray, int*> p;
  CList<int, int> l;
  ExpectInvalidArg([&] { a.GetAt(2); }, "GetAt past end");
  ExpectInvalidArg([&] { a.GetAt(-1); }, "GetAt negative");
  ExpectInvalidArg([&] { a.SetAt(2, 0); }, "SetAt");
  ExpectInvalidArg([&] { a.ElementAt(5); }, "ElementAt");
  ExpectInvalidArg([&] { a[2] = 1; }, "operator[]");
  // The range covers indices 1 and 2, and 2 is past the end. The call must remove nothing, as the
  // final size check confirms.
  ExpectInvalidArg([&] { a.RemoveAt(1, 2); }, "RemoveAt past end");
  ExpectInvalidArg([&] { a.InsertAt(-1, 0); }, "InsertAt negative");
  ExpectInvalidArg([&] { p.GetAt(0); }, "typed GetAt");
  ExpectInvalidArg([&] { l.GetHead(); }, "empty list head");
  EXPECT_EQ(a.GetSize(), 2);
}

TEST(ClasslibArray, ElementsWithoutArchiveFormAreRefusedWhenSerialised) {
  struct Named {
    CString name;
    int n = 0;
  };
  CArray<Named> a;  // must compile although Named has no archive form
  a.Add(Named{L"x", 1});
  TempFolder tmp;
  bool refused = false;
  try {
    // The exception leaves Store before ar.Close(), so the bytes are never read back.
    tmp.Store([&](CArchive& ar) { a.Serialize(ar); });
  } catch (CNotSupportedException* e) {
    refused = true;
    e->Delete();
  }
  EXPECT_TRUE(refused);
}

TEST(ClasslibArray, EditingKeepsOrder) {
  CArray<int, int> a;
  for (int v : {1, 2, 3}) a.Add(v);
  a.InsertAt(1, 9, 2);
  a.RemoveAt(0);
  a.SetAtGrow(5, 7);
  // Two 9s go in at index 1, giving 1,9,9,2,3; removing the head leaves 9,9,2,3; growing to index
  // 5 fills the gap at 4 with 0.
  const int want[] = {9, 9, 2, 3, 0, 7};
  ASSERT_EQ(a.GetSize(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(a[i], want[i]);
  CArray<int, int> b;
  b.Copy(a);
  // Append returns the index of the first appended element, which is the old size 6.
  EXPECT_EQ(b.Append(a), 6);
  EXPECT_EQ(b.GetUpperBound(), 11);
}

TEST(ClasslibList, PositionsWalkBothWays) {
  CList<int, int> l;
  l.AddTail(2);
  l.AddHead(1);
  POSITION p3 = l.AddTail(3);
  l.InsertBefore(p3, 25);
  std::vector<int> fwd, back;
  // GetNext returns the current element and moves p on, leaving it null after the last one.
  for (POSITION p = l.GetHeadPosition(); p != nullptr;) fwd.push_back(l.GetNext(p));
  for (POSITION p = l.GetTailPosition(); p != nullptr;) back.push_back(l.GetPrev(p));
  EXPECT_EQ(fwd, (std::vector<int>{1, 2, 25, 3}));
  EXPECT_EQ(back, (std::vector<int>{3, 25, 2, 1}));
  EXPECT_EQ(l.GetAt(l.FindIndex(2)), 25);
  EXPECT_EQ(l.Find(25), l.FindIndex(2));
  // Taking 2 out leaves 1, 25, 3, so the head is 1, the tail 3, and 25 remains.
  l.RemoveAt(l.Find(2));
  EXPECT_EQ(l.RemoveHead(), 1);
  EXPECT_EQ(l.RemoveTail(), 3);
  EXPECT_EQ(l.GetCount(), 1);
}

}  // namespace collections_test
