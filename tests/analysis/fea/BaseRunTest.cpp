// Engine runs of the integral foundation through the real engine, checked against closed forms, and the
// run frame's failure paths.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "TinyModel.h"
#include "stages/BaseModelRun.h"
#include "stages/CurrentRun.h"
#include "fea/ModelAside.h"
#include "fea/QelFeaInterface.h"
#include "session/ProjectFiles.h"
#include "model/CLoadComb.h"
#include "winapi/Headless.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"
#include "EngineRunFixture.h"
#include "analysis/model/DecoyGlobals.h"

namespace base_run_test {

namespace fs = std::filesystem;

namespace {

class BaseRun : public EngineRunFixture {
 protected:
  BaseRun() : EngineRunFixture("base-run-") {}

  // The 2 × 2 raft with its member results made and one record given a value (returned).
  CFeaPointResult* RaftWithAValuedRecord() {
    BuildRaft(2, 20000.0);
    M().CreateMemberResults();
    CFeaPointResult* kept = M().m_aFeaPoint[4]->m_aSrcResult[0];
    kept->dValue[3] = 2.5;
    return kept;
  }
  // The sizes of every node's case and source lists, then (withPlates) every plate's case list.
  std::vector<INT_PTR> ListSizes(bool withPlates) {
    std::vector<INT_PTR> sizes;
    for (const CFeaPoint* p : M().m_aFeaPoint)
      for (const auto* list : {&p->m_aCaseResult, &p->m_aSrcResult}) sizes.push_back(list->GetSize());
    if (withPlates)
      for (const CFeaPlate* p : M().m_aFeaPlate) sizes.push_back(p->m_aCaseResult.GetSize());
    return sizes;
  }
  // Every list back at its size, no record lost or given a value but kept, which is the same record.
  void ExpectRecordsBack(const std::vector<INT_PTR>& sizes, bool withPlates, const CFeaPointResult* kept) {
    size_t s = 0;
    for (const CFeaPoint* p : M().m_aFeaPoint)
      for (const auto* list : {&p->m_aCaseResult, &p->m_aSrcResult}) {
        ASSERT_EQ(list->GetSize(), sizes[s++]);
        for (const CFeaPointResult* r : *list) {
          ASSERT_NE(r, nullptr);
          if (r != kept) EXPECT_EQ(r->dValue[3], 0.0);
        }
      }
    if (withPlates)
      for (const CFeaPlate* p : M().m_aFeaPlate) ASSERT_EQ(p->m_aCaseResult.GetSize(), sizes[s++]);
    EXPECT_EQ(M().m_aFeaPoint[4]->m_aSrcResult[0], kept);
    EXPECT_EQ(kept->dValue[3], 2.5);
  }

  // Raft of n × n plates of 1 m on springs of modulus k (kN/m³) by tributary area; plate self weight
  // 15 kPa (dead) and live 10 kPa.
  void BuildRaft(int n, double k) {
    CBaseModel& m = M();
    auto* mat = new CMaterial();
    mat->m_nID = 0;
    mat->m_nKind = 0;
    mat->E = 30000.0;
    mat->Miu = 0.2;
    mat->Weight = 25.0;
    m.m_aMaterial.Add(mat);
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i) {
        auto* p = new CFeaPoint();
        p->m_nIndex = j * (n + 1) + i;
        p->m_nFlags = 0;
        p->m_pos = gePoint3d(1000.0 * i, 1000.0 * j, 0.0);
        m.m_aFeaPoint.Add(p);
      }
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) {
        auto* p = new CFeaPlate();
        p->m_nIndex = static_cast<int>(m.m_aFeaPlate.GetSize());
        const int a = j * (n + 1) + i;
        for (int c : {a, a + 1, a + n + 2, a + n + 1}) {
          p->m_aNode.Add(c);
          m.m_aFeaPoint[c]->m_aPlate.Add(p->m_nIndex);
          m.m_aFeaPoint[c]->m_dKv += k * 0.25;  // a quarter of 1 m² per corner
        }
        p->m_dArea = 1e6;
        p->m_dThick = 600.0;
        p->m_dSelfWeight = 15.0;
        p->m_dLive = 10.0;
        m.m_aFeaPlate.Add(p);
      }
    int numbers[2] = {0, 1}, types[2] = {101, 102};
    for (int c = 0; c < 2; ++c) {
      auto* l = new CLoad();
      l->nNumber = c;
      l->nSet = 0;
      l->nType = types[c];
      m.m_aLoad.Add(l);
    }
    m.AddCaseResults(numbers, types, 2);
  }

  fs::path MidData() const { return m_dir / "基础计算及结果输出" / "中间数据"; }
  // The engine's debug log, for failure messages.
  std::string EngineLog() const {
    return std::string(CStringA(CString(m_log.c_str()))) +
           tiny::ReadFile((MidData() / "QELCAL_MID" / "fea-debug.log").string());
  }

};

// The mesh's chunks held compressed through the engine's run whatever the model's size, while one lives.
struct EveryModelOut {
  EveryModelOut() { ModelAside::SetPagesFrom(0); }
  ~EveryModelOut() { ModelAside::SetPagesFrom(was); }
  std::size_t was = ModelAside::PagesFrom();
};

template <class T>
std::string ValueBytes(const T* v, size_t n) {
  return std::to_string(n) + ":" + std::string(reinterpret_cast<const char*>(v), n * sizeof(T));
}

// Every byte of the listed elements, one after another, but their result lists (made again when they
// come back from aside); the plates' and nodes' own arrays by their values (made again too).
template <class E>
std::string Bytes(const COwnArray<E>& list) {
  std::string bytes;
  for (const E* e : list) {
    std::string b(reinterpret_cast<const char*>(e), sizeof(E));
    auto blank = [&](const auto& member) {
      const size_t at = static_cast<size_t>(reinterpret_cast<const char*>(&member) - reinterpret_cast<const char*>(e));
      b.replace(at, sizeof(member), sizeof(member), '\0');
    };
    blank(e->m_aCaseResult);
    blank(e->m_aHjdResult);
    blank(e->m_aFsbResult);
    blank(e->m_aSrcResult);
    blank(e->m_aCombResult);
    if constexpr (std::is_same_v<E, CFeaPlate>) {
      blank(e->m_poly);
      blank(e->m_aNode);
      blank(e->m_aKiA);
      blank(e->m_aAvgNode);
      const std::vector<gePoint2d>& poly = e->m_poly.Vertices().Std();
      b += ValueBytes(poly.data(), poly.size()) + ValueBytes(e->m_aNode.GetData(), e->m_aNode.GetSize()) +
           ValueBytes(e->m_aKiA.GetData(), e->m_aKiA.GetSize()) +
           ValueBytes(e->m_aAvgNode.GetData(), e->m_aAvgNode.GetSize());
    } else if constexpr (std::is_same_v<E, CFeaPoint>) {
      blank(e->m_aPlate);
      b += ValueBytes(e->m_aPlate.GetData(), e->m_aPlate.GetSize());
    }
    bytes += b;
  }
  return bytes;
}

// A plate's own arrays by their values.
std::string ArrayBytes(const CFeaPlate& p) {
  const std::vector<gePoint2d>& poly = p.m_poly.Vertices().Std();
  return ValueBytes(poly.data(), poly.size()) + ValueBytes(p.m_aNode.GetData(), p.m_aNode.GetSize()) +
         ValueBytes(p.m_aKiA.GetData(), p.m_aKiA.GetSize());
}

// The raft's mesh in place, and (out) held compressed through the run with the plates' and nodes' own
// arrays, which come back with their values once the engine has gone.
TEST_F(BaseRun, FreeRaftOnUniformSpringsSettlesQOverK) {
  for (const bool out : {false, true}) {
    SCOPED_TRACE(out);
    TearDown();
    SetUp();
    std::optional<EveryModelOut> everyOut;
    if (out) everyOut.emplace();
    const double k = 20000.0;  // kN/m³
    BuildRaft(4, k);
    std::vector<std::string> arrays;
    for (const CFeaPlate* p : M().m_aFeaPlate) arrays.push_back(ArrayBytes(*p));
    ASSERT_EQ(RunBaseModel(CurrentRunContext()), 1) << EngineLog();
    EXPECT_TRUE(fs::exists(MidData() / "CAL_MID.dat"));
    size_t at = 0;
    for (const CFeaPlate* p : M().m_aFeaPlate) EXPECT_TRUE(ArrayBytes(*p) == arrays[at++]) << p->m_nIndex;
    // Load and springs share each plate alike, so the raft translates: w = 1000·q/k mm.
    const double q[2] = {15.0, 10.0};
    for (int c = 0; c < 2; ++c) {
      double sum = 0.0;
      for (const CFeaPoint* p : M().m_aFeaPoint) {
        const CFeaPointResult* r = p->m_aCaseResult[c];
        EXPECT_NEAR(r->dValue[3], 1000.0 * q[c] / k, 1e-9) << c << " " << p->m_nIndex;
        sum += r->dValue[0];
      }
      EXPECT_NEAR(sum, q[c] * 16.0, 1e-6) << c;  // 16 m² of plates
    }
  }
}

// The run writes and reads back the model it is handed, under an empty current model, no slab model and
// no combination lists: the raft still translates by 1000·q/k mm.
TEST_F(BaseRun, BaseRunStaysOnTheModelItIsHanded) {
  const double k = 20000.0;  // kN/m³
  BuildRaft(4, k);
  const RunContext run = CurrentRunContext();
  {
    const DecoyGlobals decoy;
    ASSERT_EQ(RunBaseModel(run), 1) << EngineLog();
  }
  const double q[2] = {15.0, 10.0};
  for (int c = 0; c < 2; ++c)
    for (const CFeaPoint* p : M().m_aFeaPoint) {
      ASSERT_GT(p->m_aCaseResult.GetSize(), c) << p->m_nIndex;
      EXPECT_NEAR(p->m_aCaseResult[c]->dValue[3], 1000.0 * q[c] / k, 1e-9) << c << " " << p->m_nIndex;
    }
}

// The empty records wait outside the engine's run: whether it succeeds or fails, every list comes back
// with its records, a record with a value is the same record, and a good run's cases are read into
// them (w = 1000·q/k as above).
TEST_F(BaseRun, RecordsSetAsideForTheEngineComeBackWhetherItFailsOrNot) {
  EveryModelOut out;
  for (const double k : {20000.0, 0.0}) {  // no spring: the raft floats, a mechanism
    SCOPED_TRACE(k);
    TearDown();
    SetUp();
    BuildRaft(2, k);
    M().CreateMemberResults();
    CFeaPointResult* kept = M().m_aFeaPoint[4]->m_aSrcResult[0];
    kept->dValue[3] = 2.5;
    std::vector<INT_PTR> sizes;
    for (const CFeaPoint* p : M().m_aFeaPoint)
      for (const auto* list : {&p->m_aCaseResult, &p->m_aHjdResult.Get(), &p->m_aFsbResult.Get(), &p->m_aSrcResult})
        sizes.push_back(list->GetSize());
    for (const CFeaPlate* p : M().m_aFeaPlate) sizes.push_back(p->m_aCaseResult.GetSize());
    ASSERT_EQ(sizes[0], 2);
    // The plates and nodes themselves go out of memory while the engine runs: a failed run leaves
    // every byte of them as it was (the pointers to their lists among them).
    const std::string plates = Bytes(M().m_aFeaPlate), nodes = Bytes(M().m_aFeaPoint);
    EXPECT_EQ(RunBaseModel(CurrentRunContext()), k > 0.0 ? 1 : 0) << EngineLog();
    if (k == 0.0) {
      EXPECT_TRUE(Bytes(M().m_aFeaPlate) == plates);
      EXPECT_TRUE(Bytes(M().m_aFeaPoint) == nodes);
    }
    size_t s = 0;
    for (const CFeaPoint* p : M().m_aFeaPoint)
      for (const auto* list : {&p->m_aCaseResult, &p->m_aHjdResult.Get(), &p->m_aFsbResult.Get(), &p->m_aSrcResult}) {
        ASSERT_EQ(list->GetSize(), sizes[s++]);
        for (const CFeaPointResult* r : *list) ASSERT_NE(r, nullptr);
      }
    for (const CFeaPlate* p : M().m_aFeaPlate) ASSERT_EQ(p->m_aCaseResult.GetSize(), sizes[s++]);
    EXPECT_EQ(M().m_aFeaPoint[4]->m_aSrcResult[0], kept);
    EXPECT_EQ(kept->dValue[3], 2.5);
    const double q[2] = {15.0, 10.0};
    for (const CFeaPoint* p : M().m_aFeaPoint)
      for (int c = 0; c < 2; ++c)
        EXPECT_NEAR(p->m_aCaseResult[c]->dValue[3], k > 0.0 ? 1000.0 * q[c] / k : 0.0, 1e-9) << c;
  }
}

// The cases are read side by side only when every record they fill is made; a list short of a record or
// with an empty slot is read in turn and gets its records. Either way w = 1000·q/k and the springs carry
// the whole load (4 m² of plates).
TEST_F(BaseRun, CasesAreReadIntoTheirRecordsSideBySideOrInTurn) {
  enum Change { kNone, kShort, kEmpty, kNullSlot };
  for (const Change change : {kNone, kShort, kEmpty, kNullSlot}) {
    SCOPED_TRACE(change);
    TearDown();
    SetUp();
    const double k = 20000.0;
    BuildRaft(2, k);
    M().CreateMemberResults();
    CFeaPointResultArray& list = M().m_aFeaPoint[4]->m_aCaseResult;
    ASSERT_EQ(list.GetSize(), 2);
    if (change == kShort) {
      delete list[1];
      list.RemoveAt(1);
    } else if (change == kEmpty) {
      for (CFeaPointResult* r : list) delete r;
      list.RemoveAll();
    } else if (change == kNullSlot) {
      delete list[1];
      list.SetAt(1, nullptr);
    }
    ASSERT_EQ(RunBaseModel(CurrentRunContext()), 1) << EngineLog();
    const double q[2] = {15.0, 10.0};
    for (int c = 0; c < 2; ++c) {
      double sum = 0.0;
      for (const CFeaPoint* p : M().m_aFeaPoint) {
        ASSERT_EQ(p->m_aCaseResult.GetSize(), 2);
        const CFeaPointResult* r = p->m_aCaseResult[c];
        ASSERT_NE(r, nullptr);
        EXPECT_NEAR(r->dValue[3], 1000.0 * q[c] / k, 1e-9) << c << " " << p->m_nIndex;
        sum += r->dValue[0];
      }
      EXPECT_NEAR(sum, q[c] * 4.0, 1e-6) << c;
    }
  }
}

TEST_F(BaseRun, FoundationBeamOnWinklerSoilHasPOver4LambdaUnderTheLoad) {
  // Two equal 60 m beams crossing at their middles (each restrains the other's twist), 0.5 m elements,
  // b × h = 500 × 500, E = 30000 N/mm², k = 20000 kN/m³, 200 kN at the crossing. By symmetry each beam
  // carries P = 100 kN untwisted, as a single infinite beam: λ = (k·b / (4·E·I))^¼
  // = (10000 / (4 · 3e7 · 0.0052083))^¼ = 0.35566 /m, M = P/(4λ) = 70.29 kN·m, base pressure under
  // the load P·λ/(2·b) = 35.57 kPa.
  CBaseModel& m = M();
  for (int id : {0, 1}) {
    auto* mat = new CMaterial();
    mat->m_nID = id;
    mat->m_nKind = id == 0 ? 0 : 2;
    mat->E = 30000.0;
    mat->Miu = 0.2;
    m.m_aMaterial.Add(mat);
  }
  const int elems = 120, mid = elems / 2;
  auto addNode = [&](double x, double y) {
    auto* p = new CFeaPoint();
    p->m_nIndex = static_cast<int>(m.m_aFeaPoint.GetSize());
    p->m_nFlags = 0x20;
    p->m_pos = gePoint3d(x, y, 0.0);
    m.m_aFeaPoint.Add(p);
    return p->m_nIndex;
  };
  std::vector<int> along[2];
  for (int i = 0; i <= elems; ++i) along[0].push_back(addNode(500.0 * i, 500.0 * mid));
  for (int i = 0; i <= elems; ++i) along[1].push_back(i == mid ? along[0][mid] : addNode(500.0 * mid, 500.0 * i));
  auto* def = new CDiliangDef();
  def->m_nId = 0;
  def->SetSectPara(500, 500, 0, 0, 0, 0);
  m.m_aDiliangDef.Add(def);
  for (int b = 0; b < 2; ++b) {
    auto* beam = new CDiliang();
    beam->m_nIndex = b;
    beam->m_nDef = 0;
    m.m_aDiliang.Add(beam);
    for (int i = 0; i < elems; ++i) {
      auto* e = new CFeaBeam();
      e->m_nIndex = static_cast<int>(m.m_aFeaBeam.GetSize());
      e->m_aNode.Add(along[b][i]);
      e->m_aNode.Add(along[b][i + 1]);
      e->m_nDiliang = b;
      e->m_dWidth = 500.0;
      e->m_dLength = 500.0;
      e->m_dSoilK = 20000.0;
      e->m_line = geLine2d(m.m_aFeaPoint[along[b][i]]->GetCenterPoint2D(),
                           m.m_aFeaPoint[along[b][i + 1]]->GetCenterPoint2D());
      m.m_aFeaBeam.Add(e);
      beam->m_aFeaBeam.Add(e->m_nIndex);
    }
  }
  tiny::AddGridNode(m, 30000.0, 30000.0, along[0][mid]);
  int number = 0, type = 101;
  auto* l = new CLoad();
  l->nNumber = 0;
  l->nSet = 0;
  l->nType = 101;
  auto* p = new CPointLoad();
  p->nNode = 0;
  p->dN = 200.0;
  l->m_aPointLoad2.Add(p);
  m.m_aLoad.Add(l);
  m.AddCaseResults(&number, &type, 1);
  ASSERT_EQ(RunBaseModel(CurrentRunContext()), 1) << EngineLog();
  const double lambda = std::pow(10000.0 / (4.0 * 3e7 * 0.5 * 0.125 / 12.0), 0.25);
  const double moment = 100.0 / (4.0 * lambda), pressure = 100.0 * lambda / (2.0 * 0.5);
  for (int b = 0; b < 2; ++b) {
    // The moment at the end of the element before the load and at the start of the one after it.
    const CFeaBeamResult* before = m.m_aFeaBeam[b * elems + mid - 1]->m_aCaseResult[0];
    const CFeaBeamResult* after = m.m_aFeaBeam[b * elems + mid]->m_aCaseResult[0];
    EXPECT_NEAR(before->dValue[1][8], moment, 0.01 * moment) << b;
    EXPECT_NEAR(after->dValue[1][0], moment, 0.01 * moment) << b;
    // The frames deform in shear too (EI/(G·As)·λ² = 0.0076), which the closed form leaves out: 2 %.
    EXPECT_NEAR(after->dValue[0][0], pressure, 0.02 * pressure) << b;
  }
}

TEST_F(BaseRun, HaunchedBeamOnRigidSupportsDeflectsByItsTaperedSection) {
  // A 4 m foundation beam 500 wide on supports of 1e9 kN/m at its ends (soil 10 kN/m³ only to hold its twist),
  // 1000 deep with a haunch of 400 at its start tapering over the whole length (h = 1.4 − 0.1·x m), 0.5 m
  // elements, E = 30000 N/mm², ν 0.2 (G = E/2.4); P = 1000 kN at midspan. M = P·L/4 = 1000 kN·m whatever the
  // sections. The midspan deflection by unit load, M·m = P·x²/4 and V·v = P/4 on each half, I = b·h³/12,
  // As = 5/6·b·h: with u = h(x), s = −0.1, ∫x²/h³ dx = [ln u + 2h0/u − h0²/(2u²)]/s³ and ∫(L − x)²/h³ dx the
  // same with h0 → h(L): bending 0.62778 mm, shear P/(4·G·(5/6)·b)·ln(h(L)/h0)/s = 0.16151 mm, 0.78929 mm in
  // all (the 1000 section throughout would give 1.2587 mm).
  CBaseModel& m = M();
  for (int id : {0, 1}) {
    auto* mat = new CMaterial();
    mat->m_nID = id;
    mat->m_nKind = id == 0 ? 0 : 2;
    mat->E = 30000.0;
    mat->Miu = 0.2;
    m.m_aMaterial.Add(mat);
  }
  const int elems = 8;
  for (int i = 0; i <= elems; ++i) {
    auto* p = new CFeaPoint();
    p->m_nIndex = i;
    p->m_nFlags = 0x20;
    p->m_pos = gePoint3d(500.0 * i, 0.0, 0.0);
    if (i == 0 || i == elems) p->m_dKv = 1e9;
    m.m_aFeaPoint.Add(p);
  }
  auto* def = new CDiliangDef();
  def->m_nId = 0;
  def->SetSectPara(500, 1000, 0, 0, 0, 0);
  m.m_aDiliangDef.Add(def);
  tiny::AddGridNode(m, 0.0, 0.0, 0);
  tiny::AddGridNode(m, 4000.0, 0.0, elems);
  tiny::AddGridNode(m, 2000.0, 0.0, elems / 2);
  auto* beam = new CDiliang();
  beam->m_nIndex = 0;
  beam->m_nDef = 0;
  beam->m_nBg = 0, beam->m_nEd = 1;
  beam->m_line.Set(gePoint2d(0.0, 0.0), gePoint2d(4000.0, 0.0));
  for (double v : {1.0, 0.0, 4000.0, 400.0, 0.0, 0.0, 0.0, 0.0}) beam->m_aRecord.Add(v);
  m.m_aDiliang.Add(beam);
  tiny::AddBeamElements(m, *beam, elems, 500.0, 500.0, 10.0);
  int number = 0, type = 101;
  auto* l = new CLoad();
  l->nNumber = 0;
  l->nSet = 0;
  l->nType = 101;
  auto* p = new CPointLoad();
  p->nNode = 2;
  p->dN = 1000.0;
  l->m_aPointLoad2.Add(nullptr);
  l->m_aPointLoad2.Add(nullptr);
  l->m_aPointLoad2.Add(p);
  m.m_aLoad.Add(l);
  m.AddCaseResults(&number, &type, 1);
  ASSERT_EQ(RunBaseModel(CurrentRunContext()), 1) << EngineLog();
  const double E = 3e7, G = E / 2.4, P = 1000.0, L = 4.0, b = 0.5, h0 = 1.4, s = -0.1, hL = h0 + s * L;
  const auto h = [&](double x) { return h0 + s * x; };
  const auto part = [&](double c, double x) { return (std::log(h(x)) + 2 * c / h(x) - c * c / (2 * h(x) * h(x))) / (s * s * s); };
  const double bending = P / (4 * E) * (12 / b) * (part(h0, 2) - part(h0, 0) + part(hL, 4) - part(hL, 2));
  const double shear = P / (4 * G * 5 / 6 * b) * std::log(hL / h0) / s;
  const double mid = 1000.0 * (bending + shear);
  EXPECT_NEAR(mid, 0.78929, 5e-5);
  const auto w = [&](int node) { return M().m_aFeaPoint[node]->m_aCaseResult[0]->dValue[3]; };
  EXPECT_NEAR(w(elems / 2) - (w(0) + w(elems)) / 2, mid, 5e-4 * mid);
  EXPECT_NEAR(std::fabs(M().m_aFeaBeam[elems / 2 - 1]->m_aCaseResult[0]->dValue[1][8]), 1000.0, 1.0);
  EXPECT_NEAR(std::fabs(M().m_aFeaBeam[elems / 2]->m_aCaseResult[0]->dValue[1][0]), 1000.0, 1.0);
}

TEST_F(BaseRun, InitialModelSettlesUnderTheQuasiPermanentCombination) {
  // Dead 15 kPa + 0.5 × live 10 kPa = 20 kPa on k = 20000 kN/m³: 1 mm everywhere, into the source list.
  BuildRaft(3, 20000.0);
  tiny::AddQuasiPermanentComb(M());
  g_nQuasiComb = 0;
  const int ok = RunInitModel(CurrentRunContext());
  g_nQuasiComb = -1;
  ASSERT_EQ(ok, 1) << EngineLog();
  EXPECT_TRUE(fs::exists(MidData() / "CAL_MID_INIT.dat"));
  double sum = 0.0;
  for (const CFeaPoint* p : M().m_aFeaPoint) {
    ASSERT_GE(p->m_aSrcResult.GetSize(), 1);
    EXPECT_NEAR(p->m_aSrcResult[0]->dValue[3], 1.0, 1e-9);
    sum += p->m_aSrcResult[0]->dValue[0];
  }
  EXPECT_NEAR(sum, 20.0 * 9.0, 1e-6);
}

TEST_F(BaseRun, BeamElementMechanismShowsItsOwnText) {
  // A straight beam with no soil under it (subgrade modulus 0): nothing holds it, so the
  // beam-element model is a mechanism. (The soil of a beam on the ground holds its twist too.)
  CBaseModel& m = M();
  m.m_pCalPara->fSOILK = 0.0f;
  for (int id : {0, 1}) {
    auto* mat = new CMaterial();
    mat->m_nID = id;
    mat->m_nKind = id == 0 ? 0 : 2;
    mat->E = 30000.0;
    m.m_aMaterial.Add(mat);
  }
  for (int i = 0; i < 3; ++i) {
    auto* p = new CFeaPoint();
    p->m_nIndex = i;
    p->m_nFlags = 0x20;
    p->m_pos = gePoint3d(1000.0 * i, 0.0, 0.0);
    m.m_aFeaPoint.Add(p);
  }
  auto* def = new CDiliangDef();
  def->m_nId = 0;
  def->SetSectPara(500, 500, 0, 0, 0, 0);
  m.m_aDiliangDef.Add(def);
  m.m_aDiliangSectDef.Add(new CDiliangDef(*def));
  auto* beam = new CDiliang();
  beam->m_nDef = 0;
  beam->m_pSectDef = m.m_aDiliangSectDef[0];
  m.m_aDiliang.Add(beam);
  for (int i = 0; i < 2; ++i) {
    auto* e = new CFeaBeam();
    e->m_nIndex = i;
    e->m_aNode.Add(i);
    e->m_aNode.Add(i + 1);
    e->m_nDiliang = 0;
    e->m_dWidth = 500.0;
    m.m_aFeaBeam.Add(e);
  }
  static std::wstring boxText;
  boxText.clear();
  RunContext run = CurrentRunContext();
  run.showFeaFailure = [](const CString& text, const CString&) { boxText = static_cast<const wchar_t*>(text); };
  EXPECT_EQ(RunBeamElementModel(run), 0);
  EXPECT_TRUE(fs::exists(MidData() / "CAL_MID_DiLiangVirtual.dat"));
  EXPECT_NE(m_log.find(L"梁元模型计算失败!"), std::wstring::npos);
  EXPECT_EQ(boxText, L"-----有限元计算出错-----\n\n梁元模型可能存在机构！计算出错！");
}

TEST_F(BaseRun, MissingInputFileEndsWithoutLoadingTheEngine) {
  BuildRaft(1, 20000.0);
  // A file where the intermediate-data folder should be: the input cannot be created.
  fs::create_directories(m_dir / "基础计算及结果输出");
  std::ofstream(MidData()) << "x";
  static int loads = 0;
  loads = 0;
  FeaEngine* (*get)(const char*) = [](const char*) -> FeaEngine* {
    ++loads;
    return nullptr;
  };
  RegisterStandInModule(L"qelfea64.dll", {{"GetQELFeaInterfaceEx", reinterpret_cast<void*>(get)},
                                          {"ReleaseQELFeaInterface", reinterpret_cast<void*>(+[](FeaEngine*) {})}});
  EXPECT_EQ(RunBaseModel(CurrentRunContext()), 0);
  UnregisterStandInModule(L"qelfea64.dll");
  EXPECT_EQ(loads, 0);
}

TEST_F(BaseRun, EngineThatCannotLoadGivesZero) {
  BuildRaft(1, 20000.0);
  SetProgramFolder(ToWindowsPath(m_dir.string()));  // no engine library there
  EXPECT_EQ(RunBaseModel(CurrentRunContext()), 0);
  EXPECT_TRUE(fs::exists(MidData() / "CAL_MID.dat"));
}

// The empty records go aside before the input is written: a run that ends before the engine (the input
// not written, no engine to load) has every list back with its records, and a record with a value is
// the same record; with the mesh set out or not.
TEST_F(BaseRun, RecordsComeBackWhenTheRunEndsBeforeTheEngine) {
  for (const bool meshOut : {false, true})
    for (const bool written : {false, true}) {
      SCOPED_TRACE(std::to_string(meshOut) + " " + std::to_string(written));
      TearDown();
      SetUp();
      std::optional<EveryModelOut> out;
      if (meshOut) out.emplace();
      const CFeaPointResult* kept = RaftWithAValuedRecord();
      const std::vector<INT_PTR> sizes = ListSizes(true);
      ASSERT_EQ(sizes[0], 2);
      if (written) {
        SetProgramFolder(ToWindowsPath(m_dir.string()));  // no engine library there
      } else {
        fs::create_directories(m_dir / "基础计算及结果输出");
        std::ofstream(MidData()) << "x";  // a file where the folder should be
      }
      EXPECT_EQ(RunBaseModel(CurrentRunContext()), 0);
      EXPECT_EQ(fs::exists(MidData() / "CAL_MID.dat"), written);
      ExpectRecordsBack(sizes, true, kept);
    }
}

TEST_F(BaseRun, MechanismPrintsTheFailureAndShowsTheLog) {
  BuildRaft(2, 0.0);  // no spring: the raft floats
  static std::wstring boxText, boxLog;
  boxText.clear();
  boxLog.clear();
  RunContext run = CurrentRunContext();
  run.showFeaFailure = [](const CString& text, const CString& log) {
    boxText = static_cast<const wchar_t*>(text);
    boxLog = static_cast<const wchar_t*>(log);
  };
  EXPECT_EQ(RunBaseModel(run), 0);
  EXPECT_NE(m_log.find(L"基本模型计算失败!"), std::wstring::npos);
  EXPECT_EQ(boxText, L"-----有限元计算出错-----\n\n模型可能存在机构！计算出错！");
  const std::wstring tail = L"\\中间数据\\QELCAL_MID\\fea-debug.log";
  ASSERT_GT(boxLog.size(), tail.size());
  EXPECT_EQ(boxLog.substr(boxLog.size() - tail.size()), tail);
  EXPECT_TRUE(fs::exists(ToNativePath(boxLog)));
}

int ProcessThreads() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
  return -1;
}

// Loading the engine starts no BLAS threads of its own (they would spin idle: every BLAS call runs
// on the engine's threads), unless the user chose the BLAS's threads.
TEST_F(BaseRun, EngineLoadStartsNoIdleBlasThreads) {
  unsetenv("OPENBLAS_NUM_THREADS");
  const int before = ProcessThreads();
  ASSERT_GT(before, 0);
  FeaLoader loader;
  LoadFeaInterface(loader, "Zorozari_FeaSolver");
  ASSERT_NE(loader.pEngine, nullptr);
  EXPECT_EQ(ProcessThreads(), before);
  ReleaseFeaInterface(loader);
}

TEST_F(BaseRun, EngineAcceptsASecondClose) {
  BuildRaft(1, 20000.0);
  ASSERT_EQ(RunBaseModel(CurrentRunContext()), 1);  // closes the engine, then releases it with a second close
  FeaLoader loader;
  LoadFeaInterface(loader, "Zorozari_FeaSolver");
  ASSERT_NE(loader.pEngine, nullptr);
  const std::wstring input = ToWindowsPath((MidData() / "CAL_MID.dat").string());
  loader.pEngine->SetRunMode(1);
  loader.pEngine->SetInputFile(input.c_str());
  ASSERT_GE(loader.pEngine->Run(0, nullptr), 0);
  loader.pEngine->Close();
  loader.pEngine->Close();
  ReleaseFeaInterface(loader);  // closes a third time
  EXPECT_EQ(loader.pEngine, nullptr);
  EXPECT_EQ(loader.hModule, nullptr);
}

// A stand-in engine that lists no result case and records the case ids it is asked for.
std::vector<int> g_askedCases;
class ListlessResults : public FeaResults {
 public:
  bool GetNodeDisp(int, int c, double* d) override { return Ask(c, d, 6); }
  bool GetSpringForce(int, int c, double* f) override { return Ask(c, f, 1); }
  bool GetFrameForces(int, int c, int&, double* f) override { return Ask(c, f, 54); }
  bool GetFrameReaction(int, int c, int&, double* r) override { return Ask(c, r, 9); }
  int GetCaseIds(int*) override { return 0; }
  bool GetNodeValues(int, int c, double* v) override { return Ask(c, v, 5); }
  int GetCaseCount() override { return 0; }
  bool GetSupportReaction(int, int, double*) override { return false; }
  bool GetCaseName(int, int*, wchar_t*) override { return false; }
  bool FindCase(const wchar_t*, int&) override { return false; }
  int GetNodeResult(int, int, int, int, int&, double*) override { return -1; }

 private:
  static bool Ask(int c, double* v, int n) {
    g_askedCases.push_back(c);
    for (int i = 0; i < n; ++i) v[i] = 1.0;
    return true;
  }
};
class ListlessEngine : public FeaEngine {
 public:
  int ExtractResults(int) override { return 0; }
  void Close() override {}
  FeaResults* GetResults(int, int) override { return &m_results; }
  void SetRunMode(int) override {}
  void SetStartTick(unsigned int) override {}
  int Run(int, QelFeaProgressFn) override { return 0; }
  void SetInputFile(const wchar_t*) override {}
  bool FindLoadCase(const wchar_t*, int& id) override { return id > 0; }
  ListlessResults m_results;
};

TEST_F(BaseRun, UnlistedSecondLevelCaseIsReadWithIdZero) {
  BuildRaft(1, 20000.0);
  M().m_aRaftHjd.Add(new CRaftHjd());
  M().m_pCalPara->fHJD_blp = 0.5f;
  static ListlessEngine engine;
  RegisterStandInModule(
      L"qelfea64.dll",
      {{"GetQELFeaInterfaceEx", reinterpret_cast<void*>(+[](const char*) -> FeaEngine* { return &engine; })},
       {"ReleaseQELFeaInterface", reinterpret_cast<void*>(+[](FeaEngine*) {})}});
  g_askedCases.clear();
  EXPECT_EQ(RunBaseModel(CurrentRunContext()), 1);
  UnregisterStandInModule(L"qelfea64.dll");
  // Cases 1 and 2 by their numbers, then the four second-level cases all with id 0.
  std::map<int, int> asked;
  for (int c : g_askedCases) ++asked[c];
  EXPECT_GT(asked[1], 0);
  EXPECT_GT(asked[2], 0);
  EXPECT_EQ(asked[0], 4 * asked[1]);
  EXPECT_EQ(asked.size(), 3u);
  EXPECT_EQ(M().m_aFeaPoint[0]->m_aHjdResult.GetSize(), 4);
}

// A stand-in engine whose run succeeds and whose recovery fails; it notes how many records node 0's
// case list holds as the recovery starts (when it watches one: a node of a mesh set out may be on its
// way back).
CFeaPointResultArray* g_watchedList = nullptr;
INT_PTR g_recordsAtRecovery = -1;
class UnrecoveredEngine : public ListlessEngine {
 public:
  int ExtractResults(int) override {
    g_recordsAtRecovery = g_watchedList != nullptr ? g_watchedList->GetSize() : -1;
    return -1;
  }
};

// The empty records wait outside the engine's recovery as well; when it fails, every list comes back
// with its records, a record with a value is the same record, and the failure is printed; with the mesh
// set out meanwhile, every byte of the plates and nodes is back too.
TEST_F(BaseRun, RecoveryThatFailsLeavesEveryRecordBack) {
  for (const bool meshOut : {false, true}) {
    SCOPED_TRACE(meshOut);
    TearDown();
    SetUp();
    std::optional<EveryModelOut> out;
    if (meshOut) out.emplace();
    const CFeaPointResult* kept = RaftWithAValuedRecord();
    const std::vector<INT_PTR> sizes = ListSizes(false);
    ASSERT_EQ(sizes[0], 2);
    const std::string plates = Bytes(M().m_aFeaPlate), nodes = Bytes(M().m_aFeaPoint);
    g_watchedList = meshOut ? nullptr : &M().m_aFeaPoint[0]->m_aCaseResult;
    g_recordsAtRecovery = -1;
    static UnrecoveredEngine engine;
    RegisterStandInModule(
        L"qelfea64.dll",
        {{"GetQELFeaInterfaceEx", reinterpret_cast<void*>(+[](const char*) -> FeaEngine* { return &engine; })},
         {"ReleaseQELFeaInterface", reinterpret_cast<void*>(+[](FeaEngine*) {})}});
    EXPECT_EQ(RunBaseModel(CurrentRunContext()), 0);
    UnregisterStandInModule(L"qelfea64.dll");
    EXPECT_NE(m_log.find(L"基本模型提取结果失败!"), std::wstring::npos);
    EXPECT_EQ(g_recordsAtRecovery, meshOut ? -1 : 0);
    ExpectRecordsBack(sizes, false, kept);
    EXPECT_TRUE(Bytes(M().m_aFeaPlate) == plates);
    EXPECT_TRUE(Bytes(M().m_aFeaPoint) == nodes);
  }
}

}  // namespace

}  // namespace base_run_test
