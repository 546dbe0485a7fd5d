// Lists held out of line: reads leave them unmade, writes make them, emptying gives them back, and owning
// lists delete their elements once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FeaElementFixture.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "model/LazyArray.h"

namespace lazy_array_test {

namespace {

int g_deleted = 0;

struct CountedKi : CNodeKi {
  ~CountedKi() override { ++g_deleted; }
};

float Sum(const CFloatArray& a) {
  float s = 0.0f;
  for (float v : a) s += v;
  return s;
}

class LazyArrays : public FeaElementTest {};

}  // namespace

TEST_F(LazyArrays, ReadsOfAnEmptyListLeaveItUnmade) {
  LazyArray<CFloatArray> a;
  const LazyArray<CFloatArray>& c = a;
  EXPECT_EQ(a.GetSize(), 0);
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_EQ(Sum(a), 0.0f);
  for (float v : a) ADD_FAILURE() << v;
  EXPECT_TRUE(RaisesInvalidArg([&] { (void)c[0]; }));
  EXPECT_TRUE(RaisesInvalidArg([&] { (void)c.GetAt(0); }));
  EXPECT_FALSE(a.IsMade());
  // A write past the end fails as on a plain list.
  EXPECT_TRUE(RaisesInvalidArg([&] { a[0] = 1.0f; }));
  EXPECT_TRUE(RaisesInvalidArg([&] { a.SetAt(0, 1.0f); }));
}

// Each step from an empty list: what the list holds after it and whether it still takes memory.
TEST_F(LazyArrays, WritesMakeTheListAndEmptyingGivesItBack) {
  CFloatArray two;
  two.Add(1.5f);
  two.Add(2.5f);
  const CFloatArray none;
  const struct {
    const char* step;
    int size;
    float sum;
    bool made;
  } cases[] = {{"add", 2, 4.0f, true},        {"copy two", 2, 4.0f, true},   {"copy none", 0, 0.0f, false},
               {"remove all", 0, 0.0f, false}, {"size none", 0, 0.0f, false}, {"size three", 3, 0.0f, true},
               {"remove at", 1, 2.5f, true}};
  for (const auto& c : cases) {
    LazyArray<CFloatArray> a;
    const std::string step = c.step;
    if (step == "add") {
      a.Add(1.5f);
      a.Add(2.5f);
    } else if (step == "copy two") {
      a.Copy(two);
    } else if (step == "copy none") {
      a.Add(7.0f);
      a.Copy(none);
    } else if (step == "remove all") {
      a.Copy(two);
      a.RemoveAll();
    } else if (step == "size none") {
      a.SetSize(0);
    } else if (step == "size three") {
      a.SetSize(3);
    } else if (step == "remove at") {
      a.Copy(two);
      a.RemoveAt(0);
    }
    EXPECT_EQ(a.GetSize(), c.size) << c.step;
    EXPECT_EQ(Sum(a), c.sum) << c.step;
    EXPECT_EQ(a.IsMade(), c.made) << c.step;
  }
  // A copy is the list's own: changing the source later leaves it.
  LazyArray<CFloatArray> a;
  a.Copy(two);
  two[0] = 10.0f;
  EXPECT_EQ(a[0], 1.5f);
}

TEST_F(LazyArrays, OwningListsDeleteTheirElementsOnce) {
  g_deleted = 0;
  {
    LazyArray<CNodeKiArray> a;
    a.DeepRemoveAll();  // nothing made: nothing to delete
    for (int k = 0; k < 3; ++k) a.Add(new CountedKi());
    a.DeepRemoveAll();
    EXPECT_EQ(g_deleted, 3);
    EXPECT_FALSE(a.IsMade());
  }
  EXPECT_EQ(g_deleted, 3);
  // The plate's post-cast-strip springs go with the plate.
  g_deleted = 0;
  auto* p = new CFeaPlate();
  EXPECT_EQ(p->m_aKiB.GetSize(), 0);
  p->m_aKiB.Add(new CountedKi());
  p->m_aKiB.Add(new CountedKi());
  p->m_aKiA.Add(new CountedKi());
  delete p;
  EXPECT_EQ(g_deleted, 3);
}

// A new plate's and node's out-of-line lists read empty, and the plate's own lists stay apart.
TEST_F(LazyArrays, PlateAndNodeListsStartEmptyAndStayApart) {
  CFeaPlate p;
  EXPECT_EQ(p.m_aIterSettle.GetSize() + p.m_aIterDisp.GetSize() + p.m_aIterK.GetSize() + p.m_aKiB.GetSize(), 0);
  p.m_aIterSettle.Add(3.0f);
  p.m_aIterK.Add(4.0f);
  p.m_aIterK.Add(5.0f);
  EXPECT_EQ(p.m_aIterSettle.GetSize(), 1);
  EXPECT_EQ(p.m_aIterDisp.GetSize(), 0);
  EXPECT_FALSE(p.m_aIterDisp.IsMade());
  EXPECT_EQ(Sum(p.m_aIterK), 9.0f);
  CFeaPoint n;
  EXPECT_EQ(n.m_aBeam.GetSize(), 0);
  n.m_aBeam.Add(7);
  EXPECT_EQ(n.m_aBeam[0], 7);
  EXPECT_EQ(n.m_aPlate.GetSize(), 0);
}

// The post-cast-strip and waterproof-slab result lists, held out of line, keep the archive record: counts
// and values at their places, read back into lists of the same sizes; a record with none leaves them unmade.
TEST_F(LazyArrays, StageAndSlabResultsKeepTheArchiveRecord) {
  const auto plate = [](int stages, int slabs) {
    auto* p = new CFeaPlate();
    p->m_aCaseResult.Add(new CFeaPlateResult());
    for (int k = 0; k < stages; ++k) p->m_aHjdResult.Add(new CFeaPlateResult());
    for (int k = 0; k < slabs; ++k) p->m_aFsbResult.Add(new CFeaPlateResult());
    return std::unique_ptr<CFeaPlate>(p);
  };
  auto a = plate(1, 2);
  a->m_aCaseResult[0]->dValue[0] = 2.5;
  a->m_aHjdResult[0]->dValue[0] = 3.5;
  a->m_aFsbResult[0]->dValue[0] = 4.5;
  a->m_aFsbResult[1]->dValue[0] = 5.5;
  const std::string bytes = Store([&](CArchive& ar) { a->Serialize(ar, 20191230); });
  // The record ends with the four lists: case, stage, slab and run results (count, then values).
  const Bytes tail = Bytes().i32(1).f64(2.5).i32(1).f64(3.5).i32(2).f64(4.5).f64(5.5).i32(0);
  ASSERT_GE(bytes.size(), tail.s.size());
  EXPECT_EQ(bytes.substr(bytes.size() - tail.s.size()), tail.s);
  auto b = plate(1, 2);
  Load(bytes, [&](CArchive& ar) { b->Serialize(ar, 20191230); });
  EXPECT_EQ(b->m_aHjdResult[0]->dValue[0], 3.5);
  EXPECT_EQ(b->m_aFsbResult[1]->dValue[0], 5.5);
  EXPECT_EQ(Store([&](CArchive& ar) { b->Serialize(ar, 20191230); }), bytes);
  auto none = plate(0, 0);
  const std::string plain = Store([&](CArchive& ar) { none->Serialize(ar, 20191230); });
  auto c = plate(0, 0);
  Load(plain, [&](CArchive& ar) { c->Serialize(ar, 20191230); });
  EXPECT_FALSE(c->m_aHjdResult.IsMade());
  EXPECT_FALSE(c->m_aFsbResult.IsMade());
  // A stage count above the list held still raises.
  EXPECT_TRUE(RaisesInvalidArg([&] { Load(bytes, [&](CArchive& ar) { c->Serialize(ar, 20191230); }); }));

  CFeaPoint n;
  n.m_aCaseResult.Add(new CFeaPointResult());
  n.m_aFsbResult.Add(new CFeaPointResult());
  n.m_aFsbResult[0]->dValue[3] = -1.25;
  const std::string nodeBytes = Store([&](CArchive& ar) { n.Serialize(ar, 20191230); });
  CFeaPoint q;
  q.m_aCaseResult.Add(new CFeaPointResult());
  q.m_aFsbResult.Add(new CFeaPointResult());
  Load(nodeBytes, [&](CArchive& ar) { q.Serialize(ar, 20191230); });
  EXPECT_EQ(q.m_aFsbResult[0]->dValue[3], -1.25);
  EXPECT_FALSE(q.m_aHjdResult.IsMade());
  EXPECT_EQ(Store([&](CArchive& ar) { q.Serialize(ar, 20191230); }), nodeBytes);
}

}  // namespace lazy_array_test
