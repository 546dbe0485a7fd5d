// The mesh pools: slots taken again, chunks given back, objects apart across threads, and chunks set
// aside compressed coming back bit for bit at their addresses.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "fea/BaseMapListsAside.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint3D.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "fea/IntListsAside.h"
#include "fea/MeshArraysAside.h"
#include "fea/MeshPool.h"
#include "fea/ModelAside.h"
#include "fea/PointGroupsAside.h"
#include "fea/PointerListAside.h"
#include "fea/SpatialCellsAside.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CSpatialIndex.h"

namespace mesh_pool_test {

namespace {

constexpr std::size_t kChunk = std::size_t{4} << 20;

template <class T>
std::string Bytes(const T* p) {
  return std::string(reinterpret_cast<const char*>(p), sizeof(T));
}

template <class T>
std::string ValueBytes(const T* v, std::size_t n) {
  return std::to_string(n) + ":" + std::string(reinterpret_cast<const char*>(v), n * sizeof(T));
}

// A node's bytes, its plate list by its values (made again when it comes back from aside); without
// its case records' list when they are made again too.
std::string NodeBytes(const CFeaPoint* p, bool records = true) {
  std::string b = Bytes(p);
  auto blank = [&](const auto& member) {
    const std::size_t at = static_cast<std::size_t>(reinterpret_cast<const char*>(&member) - reinterpret_cast<const char*>(p));
    b.replace(at, sizeof(member), sizeof(member), '\0');
  };
  blank(p->m_aPlate);
  if (!records) blank(p->m_aCaseResult);
  return b + ValueBytes(p->m_aPlate.GetData(), static_cast<std::size_t>(p->m_aPlate.GetSize()));
}

// A plate's arrays by their values.
std::string ArrayBytes(const CFeaPlate* p) {
  const std::vector<gePoint2d>& poly = p->m_poly.Vertices().Std();
  return ValueBytes(poly.data(), poly.size()) +
         ValueBytes(p->m_aNode.GetData(), static_cast<std::size_t>(p->m_aNode.GetSize())) +
         ValueBytes(p->m_aKiA.GetData(), static_cast<std::size_t>(p->m_aKiA.GetSize())) +
         ValueBytes(p->m_aAvgNode.GetData(), static_cast<std::size_t>(p->m_aAvgNode.GetSize()));
}

// Whether the page holding p is present in memory.
bool Present(const void* p) {
  const std::uintptr_t page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  unsigned char in = 0;
  if (::mincore(reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(p) & ~(page - 1)), page, &in) != 0) return true;
  return (in & 1) != 0;
}

// A strip of n plates of 1 m on 2n + 2 nodes, each plate on springs to its four corners.
void Strip(CBaseModel& m, int n) {
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j < 2; ++j) {
      auto* p = new CFeaPoint();
      p->m_nIndex = static_cast<int>(m.m_aFeaPoint.GetSize());
      p->m_pos = gePoint3d(1000.0 * i, 1000.0 * j, -0.5 * i);
      p->m_dKv = 0.25 * i + j;
      m.m_aFeaPoint.Add(p);
    }
  for (int i = 0; i < n; ++i) {
    auto* p = new CFeaPlate();
    p->m_nIndex = i;
    for (int c : {2 * i, 2 * i + 2, 2 * i + 3, 2 * i + 1}) {
      p->m_aNode.Add(c);
      p->m_poly.AddVertex(m.m_aFeaPoint[c]->GetCenterPoint2D());
      m.m_aFeaPoint[c]->m_aPlate.Add(i);
      auto* k = new CNodeKi();
      k->pNode = m.m_aFeaPoint[c];
      k->dShare = 0.25;
      k->dK0 = k->dK = 1000.0 + i + c;
      p->m_aKiA.Add(k);
    }
    if (i % 3 != 0) p->m_aAvgNode.Copy(p->m_aNode);  // averaging nodes: the corners, or none
    if (i % 5 == 1) p->m_aAvgNode.Add(2 * i + 4);
    p->CalcuGemoPara();
    p->m_dThick = 300.0 + i;
    m.m_aFeaPlate.Add(p);
  }
}

}  // namespace

// Plates of one thread fill chunks in turn, each object 16-byte aligned and apart from the next; a
// freed slot is the next one taken; once all are freed every chunk goes back but the one the thread
// still fills.
TEST(MeshPool, FreedSlotsAreTakenAgainAndWhollyFreeChunksGoBack) {
  constexpr int kPlates = 20000;  // 7,078 plates of 592 bytes to a chunk: three chunks
  static_assert(sizeof(CFeaPlate) == 592, "the hand count takes plates of 592 bytes");
  const std::size_t mapped = meshpool::MappedBytes(), inUse = meshpool::BytesInUse();
  std::vector<CFeaPlate*> plates;
  for (int i = 0; i < kPlates; ++i) {
    plates.push_back(new CFeaPlate());
    plates.back()->m_nIndex = i;
  }
  EXPECT_EQ(meshpool::BytesInUse() - inUse, std::size_t{kPlates} * 592);
  EXPECT_GE(meshpool::MappedBytes(), mapped + 2 * kChunk);
  std::vector<CFeaPlate*> sorted = plates;
  std::sort(sorted.begin(), sorted.end());
  for (size_t i = 0; i < sorted.size(); ++i) {
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(sorted[i]) % 16, 0u) << i;
    if (i > 0) ASSERT_GE(reinterpret_cast<char*>(sorted[i]) - reinterpret_cast<char*>(sorted[i - 1]), 592) << i;
  }
  for (int at : {123, 7077, 19999}) {
    CFeaPlate* freed = plates[at];
    delete freed;
    plates[at] = new CFeaPlate();
    EXPECT_EQ(plates[at], freed) << at;
  }
  for (CFeaPlate* p : plates) delete p;
  EXPECT_EQ(meshpool::BytesInUse(), inUse);
  EXPECT_LE(meshpool::MappedBytes(), mapped + kChunk);
}

// Links of two threads' chunks (each thread fills its own), their destroyed slots given back in one
// list with nulls between and the two threads' runs interleaved: every slot is free again, each
// once, and the chunks no thread fills any more go back.
TEST(MeshPool, SlotsGivenTogetherAreFreedEachOnceAndEmptiedChunksGoBack) {
  constexpr int kLinks = 250000;  // 87,381 links of 40 bytes (48-byte slots) to a chunk: three chunks a thread
  static_assert(sizeof(CNodeKi) == 40, "the hand count takes links of 40 bytes");
  const std::size_t mapped = meshpool::MappedBytes(), inUse = meshpool::BytesInUse();
  std::vector<CNodeKi*> a(kLinks), b(kLinks);
  std::thread([&] {
    for (CNodeKi*& k : a) k = new CNodeKi();
  }).join();
  std::thread([&] {
    for (CNodeKi*& k : b) k = new CNodeKi();
  }).join();
  EXPECT_EQ(meshpool::BytesInUse() - inUse, std::size_t{2 * kLinks} * 40);
  std::vector<void*> given;
  for (int i = 0; i < kLinks; i += 1000) {  // runs of 1,000 of a's, then of b's, a null after each
    for (std::vector<CNodeKi*>* v : {&a, &b}) {
      for (int k = i; k < std::min(kLinks, i + 1000); ++k) {
        (*v)[k]->~CNodeKi();
        given.push_back((*v)[k]);
      }
      given.push_back(nullptr);
    }
  }
  meshpool::GiveMany(given.data(), given.size(), sizeof(CNodeKi));
  EXPECT_EQ(meshpool::BytesInUse(), inUse);
  // Both threads are gone: their chunks, wholly free, went back but the pool's last one.
  EXPECT_LE(meshpool::MappedBytes(), mapped + kChunk);
  // As many taken again, no two the same.
  std::vector<CNodeKi*> again(2 * kLinks);
  for (CNodeKi*& k : again) k = new CNodeKi();
  std::vector<CNodeKi*> sorted = again;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  EXPECT_EQ(meshpool::BytesInUse() - inUse, std::size_t{2 * kLinks} * 40);
  for (CNodeKi* k : again) delete k;
  EXPECT_EQ(meshpool::BytesInUse(), inUse);
}

// f(0 .. n-1), each on a thread of its own at once.
void OnThreads(int n, const std::function<void(int)>& f) {
  std::vector<std::thread> threads;
  for (int t = 0; t < n; ++t) threads.emplace_back(f, t);
  for (std::thread& th : threads) th.join();
}

// Nodes and links made on four threads and freed on others keep their values (no two share memory);
// all freed, the pools hold what they held before.
TEST(MeshPool, ObjectsMadeAndFreedAcrossThreadsKeepTheirValues) {
  constexpr int kThreads = 4, kEach = 12000;
  const std::size_t inUse = meshpool::BytesInUse();
  std::vector<std::vector<CNodeKi*>> links(kThreads, std::vector<CNodeKi*>(kEach));
  OnThreads(kThreads, [&](int t) {
    for (int k = 0; k < kEach; ++k) {
      auto* n = new CFeaPoint();
      n->m_nIndex = t * kEach + k;
      n->m_pos = gePoint3d(t, k, -k);
      links[t][k] = new CNodeKi();
      links[t][k]->pNode = n;
      links[t][k]->dK = t * 1e6 + k;
      if (k % 3 == 0) delete new CNodeKi();  // a slot freed at once, taken again
    }
  });
  OnThreads(kThreads, [&](int t) {  // each frees the next one's
    const int o = (t + 1) % kThreads;
    for (int k = 0; k < kEach; ++k) {
      const CNodeKi* l = links[o][k];
      EXPECT_EQ(l->dK, o * 1e6 + k);
      EXPECT_EQ(l->pNode->m_nIndex, o * kEach + k);
      EXPECT_EQ(l->pNode->m_pos.z, -k);
      delete l->pNode;
      delete l;
    }
  });
  EXPECT_EQ(meshpool::BytesInUse(), inUse);
}

// Set aside, the chunks' pages are given back and the copies far smaller; back, every plate, node and
// link is as it was at its address, the links pointing at their nodes. Objects can be made and freed
// while the chunks are out; a second set-aside at once sets nothing aside.
TEST(MeshPool, ChunksSetAsideComeBackBitForBitAtTheirAddresses) {
  CBaseModel m;
  Strip(m, 3000);
  std::vector<std::string> before;
  for (const CFeaPoint* p : m.m_aFeaPoint) before.push_back(Bytes(p));
  for (const CFeaPlate* p : m.m_aFeaPlate) {
    before.push_back(Bytes(p));
    for (const CNodeKi* k : p->m_aKiA) before.push_back(Bytes(k));
  }
  {
    meshpool::PagesAside out;
    // 3,000 plates of 592 bytes, 6,002 nodes of 264 and 12,000 links of 40 at least.
    EXPECT_GE(out.OutBytes(), 3000u * 592 + 6002u * 264 + 12000u * 40);
    EXPECT_LT(out.HeldBytes() * 4, out.OutBytes());
    EXPECT_FALSE(Present(m.m_aFeaPlate[1500]));
    EXPECT_FALSE(Present(m.m_aFeaPoint[6001]));
    meshpool::PagesAside second;
    EXPECT_EQ(second.OutBytes(), 0u);
    auto* made = new CFeaPlate();
    made->m_nIndex = 7;
    EXPECT_EQ(made->m_nIndex, 7);
    delete made;
  }
  size_t at = 0;
  for (const CFeaPoint* p : m.m_aFeaPoint) EXPECT_TRUE(Bytes(p) == before[at++]) << p->m_nIndex;
  for (const CFeaPlate* p : m.m_aFeaPlate) {
    EXPECT_TRUE(Bytes(p) == before[at++]) << p->m_nIndex;
    for (int c = 0; c < 4; ++c) {
      const CNodeKi* k = p->m_aKiA[c];
      EXPECT_TRUE(Bytes(k) == before[at++]) << p->m_nIndex;
      EXPECT_EQ(k->pNode, m.m_aFeaPoint[p->m_aNode[c]]);
    }
  }
  EXPECT_EQ(m.m_aFeaPlate[2999]->m_poly.Vertices()[2].x, 3000000.0);
  EXPECT_EQ(m.m_aFeaPlate[2999]->m_dThick, 3299.0);
}

// A chunk whose slots do not compress stays in place while the others go out, every byte of it as it was.
TEST(MeshPool, AChunkThatDoesNotCompressStaysAsItWas) {
  constexpr std::size_t kSize = 208, kCount = 6000;  // 1.2 MB of random bytes
  const std::size_t inUse = meshpool::BytesInUse();
  std::vector<unsigned char*> objects;
  std::uint32_t state = 12345u;
  for (std::size_t i = 0; i < kCount; ++i) {
    auto* o = static_cast<unsigned char*>(meshpool::Take(kSize));
    for (std::size_t b = 0; b < kSize; ++b) {
      state = state * 1664525u + 1013904223u;
      o[b] = static_cast<unsigned char>(state >> 24);
    }
    objects.push_back(o);
  }
  ASSERT_GE(meshpool::BytesInUse(), inUse + kSize * kCount);
  std::vector<std::string> before;
  for (const unsigned char* o : objects) before.emplace_back(reinterpret_cast<const char*>(o), kSize);
  CBaseModel m;
  Strip(m, 2000);
  {
    meshpool::PagesAside out;
    EXPECT_FALSE(Present(m.m_aFeaPlate[1000]));
    EXPECT_TRUE(Present(objects[kCount / 2]));
    EXPECT_TRUE(std::string(reinterpret_cast<const char*>(objects[kCount / 2]), kSize) == before[kCount / 2]);
  }
  for (std::size_t i = 0; i < kCount; ++i)
    EXPECT_TRUE(std::string(reinterpret_cast<const char*>(objects[i]), kSize) == before[i]) << i;
  EXPECT_EQ(m.m_aFeaPlate[1999]->m_dThick, 2299.0);
  meshpool::GiveMany(reinterpret_cast<void* const*>(objects.data()), objects.size(), kSize);
}

// The model's guard: the empty records go aside, then the chunks (when the pools hold at least the
// bytes given: a small model's stay in place); back, the chunks first, then the records, also when the
// guard is left without Restore.
TEST(MeshPool, TheModelsGuardBringsChunksAndRecordsBack) {
  const std::size_t from = ModelAside::PagesFrom();
  EXPECT_GT(from, 201u * 592 + 402u * 264 + 800u * 40);
  const struct {
    std::size_t from;
    bool restore, out;
  } cases[] = {{0, true, true}, {0, false, true}, {from, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    SCOPED_TRACE(c.restore);
    ModelAside::SetPagesFrom(c.from);
    CBaseModel m;
    Strip(m, 200);
    for (CFeaPoint* p : m.m_aFeaPoint)
      for (int k = 0; k < 3; ++k) p->m_aCaseResult.Add(new CFeaPointResult());
    m.m_aFeaPoint[5]->m_aCaseResult[1]->dValue[3] = 2.5;
    const std::string kept = NodeBytes(m.m_aFeaPoint[5]);
    {
      ModelAside aside(&m, nullptr);
      if (c.restore) aside.Restore();
      if (!c.out) {
        EXPECT_TRUE(Present(m.m_aFeaPlate[100]));
        EXPECT_EQ(m.m_aFeaPlate[100]->m_nIndex, 100);
      }
    }
    EXPECT_TRUE(NodeBytes(m.m_aFeaPoint[5]) == kept);
    for (const CFeaPoint* p : m.m_aFeaPoint) {
      ASSERT_EQ(p->m_aCaseResult.GetSize(), 3);
      for (const CFeaPointResult* r : p->m_aCaseResult) ASSERT_NE(r, nullptr);
    }
    EXPECT_EQ(m.m_aFeaPoint[5]->m_aCaseResult[1]->dValue[3], 2.5);
    EXPECT_EQ(m.m_aFeaPoint[6]->m_aCaseResult[1]->dValue[3], 0.0);
  }
  ModelAside::SetPagesFrom(from);
}

// A plate read while its chunk is out ends the process instead of reading zeros.
TEST(MeshPoolDeathTest, APlateReadWhileOutEndsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  CBaseModel m;
  Strip(m, 10);
  const CFeaPlate* p = m.m_aFeaPlate[3];
  EXPECT_EXIT(
      {
        meshpool::PagesAside out;
        std::printf("%d\n", *static_cast<const volatile int*>(&p->m_nIndex));
      },
      ::testing::KilledBySignal(SIGSEGV), "");
}

// The plates' and nodes' own arrays of a model and its slab model: emptied and freed while aside,
// back with their values in their order, over pieces of several thousand elements, empty arrays and
// null slots among them, also when the guard is left without Restore.
TEST(MeshPool, PlateAndNodeArraysComeBackWithTheirValues) {
  for (const bool restore : {true, false}) {
    SCOPED_TRACE(restore);
    CBaseModel m;
    CFsbModel slab;
    Strip(m, 9000);
    m.m_aFeaPlate[8191]->m_aKiA.DeepRemoveAll();
    m.m_aFeaPlate[8192]->m_poly.RemoveAll();
    m.m_aFeaPoint.Add(new CFeaPoint());
    m.m_aFeaPlate.Add(nullptr);
    for (int i = 0; i < 3; ++i) {
      auto* p = new CFeaPoint();
      p->m_aPlate.Add(7 * i);
      slab.m_aFeaPoint.Add(p);
    }
    auto* sp = new CFeaPlate();
    sp->m_aNode.Add(2);
    sp->m_poly.AddVertex(gePoint2d(1.5, -2.5));
    slab.m_aFeaPlate.Add(sp);
    std::vector<std::string> nodes, plates;
    for (const CFeaPoint* p : m.m_aFeaPoint) nodes.push_back(NodeBytes(p));
    for (const CFeaPoint* p : slab.m_aFeaPoint) nodes.push_back(NodeBytes(p));
    for (const CFeaPlate* p : m.m_aFeaPlate)
      if (p != nullptr) plates.push_back(ArrayBytes(p));
    plates.push_back(ArrayBytes(sp));
    {
      MeshArraysAside aside(&m, &slab);
      // 9,000 plates of 4 corners (outline, nodes, springs), 18,003 nodes of 1 or 2 plates, the slab's.
      EXPECT_GE(aside.OutBytes(), 9000u * 4 * (16 + 4 + 8) + 18002u * 4);
      EXPECT_LT(aside.HeldBytes(), aside.OutBytes());
      for (const CFeaPlate* p : {m.m_aFeaPlate[0], m.m_aFeaPlate[8999], sp}) {
        EXPECT_EQ(p->m_poly.Vertices().Std().capacity(), 0u);
        EXPECT_EQ(p->m_aNode.GetSize(), 0);
        EXPECT_EQ(p->m_aKiA.GetSize(), 0);
        EXPECT_EQ(p->m_aAvgNode.GetSize(), 0);
      }
      EXPECT_EQ(m.m_aFeaPoint[18001]->m_aPlate.GetSize(), 0);
      EXPECT_EQ(slab.m_aFeaPoint[2]->m_aPlate.GetSize(), 0);
      if (restore) aside.Restore();
    }
    std::size_t at = 0;
    for (const CFeaPoint* p : m.m_aFeaPoint) EXPECT_TRUE(NodeBytes(p) == nodes[at++]) << p->m_nIndex;
    for (const CFeaPoint* p : slab.m_aFeaPoint) EXPECT_TRUE(NodeBytes(p) == nodes[at++]);
    at = 0;
    for (const CFeaPlate* p : m.m_aFeaPlate)
      if (p != nullptr) EXPECT_TRUE(ArrayBytes(p) == plates[at++]) << p->m_nIndex;
    EXPECT_TRUE(ArrayBytes(sp) == plates[at++]);
    EXPECT_EQ(m.m_aFeaPlate[8999]->m_poly.Vertices()[2].x, 9000000.0);
    EXPECT_EQ(m.m_aFeaPlate[8999]->m_aKiA[3]->pNode, m.m_aFeaPoint[m.m_aFeaPlate[8999]->m_aNode[3]]);
    EXPECT_EQ(m.m_aFeaPlate[8191]->m_aKiA.GetSize(), 0);
    EXPECT_EQ(m.m_aFeaPlate[8192]->m_poly.GetCount(), 0);
  }
}

// The columns of 3-D nodes: freed while aside, back in their slots with their numbers and lists (empty
// lists and empty slots among them), also when the guard is left without Restore.
std::vector<int> GroupValues(const CBaseModel& m) {
  std::vector<int> v;
  for (const CFeaPoint3DGroup* g : m.m_aFeaPoint3DGroup) {
    if (g == nullptr) {
      v.push_back(-7);
      continue;
    }
    v.insert(v.end(), {g->m_nPoint, g->m_nPointId, static_cast<int>(g->m_aPoint3D.size())});
    v.insert(v.end(), g->m_aPoint3D.begin(), g->m_aPoint3D.end());
  }
  return v;
}

void AddGroups(CBaseModel& m, int n) {
  for (int i = 0; i < n; ++i) {
    if (i == 3) {
      m.m_aFeaPoint3DGroup.Add(nullptr);
      continue;
    }
    auto* g = new CFeaPoint3DGroup();
    g->m_nPoint = i;
    g->m_nPointId = 1000 + 3 * i;
    for (int k = 0; k < i % 4; ++k) g->m_aPoint3D.push_back(50 * i + k);
    m.m_aFeaPoint3DGroup.Add(g);
  }
}

TEST(MeshPool, ColumnsOfThreeDNodesComeBackInTheirSlots) {
  for (const bool restore : {true, false}) {
    SCOPED_TRACE(restore);
    CBaseModel m;
    AddGroups(m, 5000);
    const std::vector<int> before = GroupValues(m);
    {
      PointGroupsAside aside(&m);
      EXPECT_EQ(aside.Count(), 5000u);
      EXPECT_EQ(m.m_aFeaPoint3DGroup.GetSize(), 0);
      if (restore) aside.Restore();
    }
    ASSERT_EQ(m.m_aFeaPoint3DGroup.GetSize(), 5000);
    EXPECT_EQ(m.m_aFeaPoint3DGroup[3], nullptr);
    EXPECT_TRUE(GroupValues(m) == before);
  }
}

// The geometry-to-element maps' lists: emptied and freed while aside, back under their keys with the
// same pointers in their order, also when the guard is left without Restore; the keys stay.
TEST(MeshPool, MapListsComeBackInTheirOrder) {
  for (const bool restore : {true, false}) {
    SCOPED_TRACE(restore);
    CBaseMap maps;
    std::vector<CFeaPoint> nodes(3000);
    std::vector<CFeaPlate> plates(5);
    auto* polys = reinterpret_cast<CZivPoly*>(&nodes[0]);  // keys are only compared
    for (int i = 0; i < 3000; ++i) maps.m_mapZivPolyFeaPoint.Append(polys + i % 7, &nodes[2999 - i]);
    auto* raft = reinterpret_cast<CRaft*>(&plates[0]);
    for (int i = 4; i >= 0; --i) maps.SetRaftFeaPlate(raft, &plates[i]);
    const auto listed = [&] {
      std::vector<const void*> v;
      for (int k = 0; k < 8; ++k)
        if (const CFeaNodeList* l = maps.m_mapZivPolyFeaPoint.Find(polys + k))
          for (INT_PTR i = 0; i < l->GetSize(); ++i) v.push_back(l->GetAt(i));
      for (INT_PTR i = 0; i < maps.m_mapRaftFeaPlate.Find(raft)->GetSize(); ++i)
        v.push_back(maps.m_mapRaftFeaPlate.Find(raft)->GetAt(i));
      return v;
    };
    const std::vector<const void*> before = listed();
    ASSERT_EQ(before.size(), 3005u);
    {
      BaseMapListsAside aside(&maps);
      EXPECT_EQ(aside.Count(), 3005u);
      ASSERT_NE(maps.m_mapZivPolyFeaPoint.Find(polys + 6), nullptr);
      EXPECT_EQ(maps.m_mapZivPolyFeaPoint.Find(polys + 6)->GetSize(), 0);
      EXPECT_EQ(maps.m_mapRaftFeaPlate.Find(raft)->GetSize(), 0);
      if (restore) aside.Restore();
    }
    EXPECT_EQ(maps.m_mapZivPolyFeaPoint.Find(polys + 7), nullptr);
    EXPECT_TRUE(listed() == before);
  }
}

// A model's list of pointers waits compressed, empty meanwhile, and comes back (by Restore or the
// destructor) with the same pointers in the same order, steps back and forth and null slots among them;
// a short list stays in place.
TEST(MeshPool, PointerListComesBackInItsOrder) {
  std::vector<CFeaPoint> nodes(5000);
  for (const bool restore : {true, false})
    for (const int n : {4095, 12000}) {
      SCOPED_TRACE(std::to_string(restore) + " " + std::to_string(n));
      CFeaPointArray list;
      for (int i = 0; i < n; ++i) list.Add(i % 11 == 5 ? nullptr : &nodes[(i * 7919) % 5000]);
      const std::vector<CFeaPoint*> before(list.begin(), list.end());
      {
        PointerListAside aside(&list);
        EXPECT_EQ(aside.Count(), n < 4096 ? 0u : static_cast<size_t>(n));
        EXPECT_EQ(list.GetSize(), n < 4096 ? n : 0);
        if (restore) aside.Restore();
      }
      EXPECT_TRUE(std::vector<CFeaPoint*>(list.begin(), list.end()) == before);
      list.RemoveAll();  // not the list's own
    }
}

// Lists of numbers wait compressed, emptied meanwhile, and come back (by Restore or the destructor) each
// with its values in their order, an empty list and a null one among them.
TEST(MeshPool, NumberListsComeBackInTheirOrder) {
  for (const bool restore : {true, false}) {
    SCOPED_TRACE(restore);
    std::vector<CIntArray> lists(300);
    for (std::size_t k = 0; k < lists.size(); ++k)
      for (std::size_t i = 0; i < (k * 37) % 50; ++i) lists[k].Add(static_cast<int>(k * 1000 + i * i) - 7000);
    std::vector<std::vector<int>> before;
    std::vector<CIntArray*> given{nullptr};
    for (CIntArray& l : lists) {
      before.emplace_back(l.GetData(), l.GetData() + l.GetSize());
      given.push_back(&l);
    }
    {
      IntListsAside aside(given);
      std::size_t values = 0;
      for (const auto& b : before) values += b.size();
      EXPECT_EQ(aside.Count(), values);
      for (const CIntArray& l : lists) ASSERT_EQ(l.GetSize(), 0);
      if (restore) aside.Restore();
    }
    for (std::size_t k = 0; k < lists.size(); ++k)
      EXPECT_TRUE(std::vector<int>(lists[k].GetData(), lists[k].GetData() + lists[k].GetSize()) == before[k]) << k;
  }
}

// The spatial index's cells wait compressed, the index empty meanwhile, and come back (by Restore or the
// destructor) with their elements in their order: the queries find the same elements in the same order.
TEST(MeshPool, SpatialCellsComeBackInTheirOrder) {
  for (const bool restore : {true, false}) {
    SCOPED_TRACE(restore);
    CSpatialIndex index(1000.0);  // cells of 5 m
    std::vector<CFeaPoint> nodes(3000);
    for (int i = 0; i < 3000; ++i) {
      nodes[i].m_pos = gePoint3d(37.0 * ((i * 7919) % 3000), 53.0 * (i % 97), 0.0);
      index.AddItem(i % 3 == 0 ? CSpatialIndex::kFsbNodes : CSpatialIndex::kFeaNodes, &nodes[i]);
    }
    const auto found = [&] {
      std::vector<void*> all, out;
      for (int bucket : {CSpatialIndex::kFeaNodes, CSpatialIndex::kFsbNodes})
        for (double x = 0.0; x < 111000.0; x += 4000.0) {
          index.QueryItemsNearPoint(bucket, gePoint2d(x, 2500.0), out);
          all.insert(all.end(), out.begin(), out.end());
        }
      return all;
    };
    const std::vector<void*> before = found();
    ASSERT_GT(before.size(), 100u);
    {
      SpatialCellsAside aside(&index);
      EXPECT_EQ(aside.Count(), 3000u);
      EXPECT_EQ(index.GetCount(), 0);
      if (restore) aside.Restore();
    }
    EXPECT_EQ(index.GetCount(CSpatialIndex::kFsbNodes), 1000);
    EXPECT_TRUE(found() == before);
  }
}

// A guard that keeps the plates aside: the nodes' chunks and the nodes' records come back first (the
// plates', links' and edges' chunks, the plates' records and the plates' and nodes' arrays stay out),
// the rest at Restore, each as it was.
TEST(MeshPool, NodesComeBackBeforeThePlatesTheirLinksAndEdges) {
  const std::size_t from = ModelAside::PagesFrom();
  ModelAside::SetPagesFrom(0);
  CBaseModel m;
  Strip(m, 200);
  AddGroups(m, 402);
  const std::vector<int> groups = GroupValues(m);
  for (CFeaPoint* p : m.m_aFeaPoint)
    for (int k = 0; k < 2; ++k) p->m_aCaseResult.Add(new CFeaPointResult());
  for (CFeaPlate* p : m.m_aFeaPlate)
    for (int k = 0; k < 2; ++k) p->m_aCaseResult.Add(new CFeaPlateResult());
  std::vector<std::string> nodes, plates;
  for (const CFeaPoint* p : m.m_aFeaPoint) nodes.push_back(NodeBytes(p, false));
  for (const CFeaPlate* p : m.m_aFeaPlate) plates.push_back(ArrayBytes(p));
  CFeaPlate* plate = m.m_aFeaPlate[100];
  const CNodeKi* link = plate->m_aKiA[0];
  {
    ModelAside aside(&m, nullptr);
    aside.KeepPlatesAside();
    aside.ChunksBackBeside();
    ASSERT_TRUE(aside.PlatesOut());
    aside.RestoreNodes();
    EXPECT_TRUE(GroupValues(m) == groups);  // the read-back reads them
    EXPECT_TRUE(Present(m.m_aFeaPoint[201]));
    EXPECT_FALSE(Present(plate));
    EXPECT_FALSE(Present(link));
    for (const CFeaPoint* p : m.m_aFeaPoint) {
      ASSERT_EQ(p->m_aCaseResult.GetSize(), 2);
      EXPECT_EQ(p->m_aPlate.GetSize(), 0);
    }
    aside.Restore();
    EXPECT_TRUE(Present(plate));
    EXPECT_TRUE(Present(link));
  }
  std::size_t at = 0;
  for (const CFeaPoint* p : m.m_aFeaPoint) EXPECT_TRUE(NodeBytes(p, false) == nodes[at++]) << p->m_nIndex;
  at = 0;
  for (const CFeaPlate* p : m.m_aFeaPlate) {
    EXPECT_TRUE(ArrayBytes(p) == plates[at++]) << p->m_nIndex;
    ASSERT_EQ(p->m_aCaseResult.GetSize(), 2);
    for (const CFeaPlateResult* r : p->m_aCaseResult) ASSERT_NE(r, nullptr);
  }
  EXPECT_EQ(link->pNode, m.m_aFeaPoint[plate->m_aNode[0]]);
  ModelAside::SetPagesFrom(from);
}

}  // namespace mesh_pool_test
