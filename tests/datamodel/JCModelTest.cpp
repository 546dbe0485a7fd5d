// Model roots, their sub-models and the base model's counts, load holders and ownership.
#include <gtest/gtest.h>

#include "fea/JCFeaPlate.h"
#include "fea/JCMaterial.h"
#include "fea/JCSlabGroup.h"
#include "fea/JCSoilGDef.h"
#include "geometry/JCZivLine.h"
#include "geometry/JCZivNode.h"
#include "geometry/JCZivPoly.h"
#include "loads/JCLoad.h"
#include "loads/JCLoadComb.h"
#include "loads/JCLoadModel.h"
#include "loads/JCLoadPoint.h"
#include "loads/JCPointLoad.h"
#include "loads/JCResult.h"
#include "members/JCBrace.h"
#include "members/JCDais.h"
#include "members/JCPile.h"
#include "members/JCRaft.h"
#include "members/JCRaftHjd.h"
#include "model/JCBaseModel.h"
#include "model/JCCalPara.h"
#include "model/JCChessBoard.h"
#include "model/JCFsbModel.h"
#include "walk/JCBaseMap.h"
#include "walk/JCModelRoots.h"

// The table pairs every root with its kind and with the sub-models it must answer for. A base
// model and a slab model answer with themselves, so an object asks its owner in the same way
// whatever root holds it. The rows point at locals, so nothing here is deleted by hand.
TEST(JCModelRoots, EachRootAnswersItsKindAndSubModels) {
  JCAuditModel audit;
  JCDetailModel detail;
  JCRaftCenterModel centre;
  JCUpModel up;
  JCBaseModel base;
  JCFsbModel fsb;
  struct Row {
    JCModel* root;
    EnumModelType type;
    bool hasBase, hasFsb;
  };
  const Row rows[] = {{&audit, eAuditModel, true, true},   {&detail, eDetailModel, true, true},
                      {&centre, eRaftCenterModel, true, true}, {&up, eUpModel, true, false},
                      {&base, eBaseModel, true, false},    {&fsb, eFsbModel, false, true}};
  for (const Row& r : rows) {
    EXPECT_EQ(r.root->GetModelType(), r.type);
    EXPECT_EQ(r.root->GetBaseModel() != nullptr, r.hasBase) << r.type;
    EXPECT_EQ(r.root->GetFsbModel() != nullptr, r.hasFsb) << r.type;
    // JCUpModel is left out because GetLoadModel(1) makes its load model on first request. Calling
    // it in the loop would spoil the null check on a fresh model below.
    if (r.type != eUpModel) {
      EXPECT_EQ(r.root->GetLoadModel(1), nullptr) << r.type;
      EXPECT_EQ(r.root->GetLoadModel(0), nullptr) << r.type;
    }
  }
  EXPECT_EQ(base.GetBaseModel(), &base);
  EXPECT_EQ(fsb.GetFsbModel(), &fsb);
  // The order matters. Argument 0 only looks up, so it gives null until a call with 1 has made the
  // load model; after that both arguments return the same object.
  EXPECT_EQ(up.GetLoadModel(0), nullptr);
  JCLoadModel* loads = up.GetLoadModel(1);
  ASSERT_NE(loads, nullptr);
  EXPECT_EQ(up.GetLoadModel(0), loads);
}

TEST(JCModelRoots, ObjectsReachTheirRootsSubModels) {
  // An object without an owner has no root to ask, so even GetLoadModel(1), which may create,
  // gives null.
  JCObject orphan;
  EXPECT_EQ(orphan.GetBaseModel(), nullptr);
  EXPECT_EQ(orphan.GetFsbModel(), nullptr);
  EXPECT_EQ(orphan.GetLoadModel(1), nullptr);

  JCAuditModel audit;
  JCObject o;
  o.SetJCModel(&audit);
  EXPECT_EQ(o.GetBaseModel(), audit.m_pBaseModel);
  EXPECT_EQ(o.GetFsbModel(), audit.m_pFsbModel);
  // Owned by a base model: no waterproof-slab model is reached.
  o.SetJCModel(audit.m_pBaseModel);
  EXPECT_EQ(o.GetFsbModel(), nullptr);
  // A bare clone keeps the owner.
  JCObject* c = static_cast<JCObject*>(o.clone());
  EXPECT_EQ(c->GetJCModel(), audit.m_pBaseModel);
  // The clone belongs to the caller. Its owner pointer is only a reference back to the base model,
  // which stays in use by the audit model.
  delete c;
}

// The detail model is shared by the whole process. The first DelDetailModel clears whatever may
// have been there, and the last one leaves none behind for tests that run later.
TEST(JCModelRoots, DetailModelIsMadeOnceAndFreed) {
  DelDetailModel();  // nothing to free
  EXPECT_EQ(GetDetailModel(), nullptr);
  NewDetailModel();
  JCDetailModel* first = GetDetailModel();
  ASSERT_NE(first, nullptr);
  // A second call keeps the existing model instead of replacing it, so pointers taken earlier stay
  // valid.
  NewDetailModel();
  EXPECT_EQ(GetDetailModel(), first);
  DelDetailModel();
  EXPECT_EQ(GetDetailModel(), nullptr);
}

// There is nothing to expect here: the check is the delete itself. One list has its null first and
// the other last, so cleanup must pass over a null and still free what follows it.
TEST(JCModelRoots, FsbModelSkipsNullEntries) {
  auto* fsb = new JCFsbModel;
  fsb->m_PileArray.Add(nullptr);
  fsb->m_PileArray.Add(new JCPile);
  fsb->m_FeaPlateArray.Add(new JCFeaPlate);
  fsb->m_FeaPlateArray.Add(nullptr);
  delete fsb;  // the sanitizer build reports a leak or a bad free
}

TEST(JCBaseModel, NewModelIsEmpty) {
  JCBaseModel m;
  EXPECT_EQ(m.GetCode(), 0);
  EXPECT_EQ(m.ISCode_CN(), 1);
  EXPECT_EQ(m.ISCode_EU(), 0);
  EXPECT_EQ(m.IsModelZeroLoaded(), 0);
  EXPECT_EQ(m.HaveFsb(), 0);
  EXPECT_EQ(m.HaveHjd(), 0);
  EXPECT_EQ(m.bNewGrid(), 0);
  // The loop runs past both ends of kinds 1 to 4, which the counting tests below fill.
  for (int k = 0; k <= 5; ++k) {
    EXPECT_EQ(m.GetRaftNum(k), 0);
    EXPECT_EQ(m.GetDaisNum(k), 0);
    EXPECT_EQ(m.GetPileNum(k), 0);
  }
  ASSERT_NE(m.m_pCalPara, nullptr);
  EXPECT_EQ(m.m_pCalPara->GetJCModel(), &m);
  EXPECT_EQ(m.m_pBaseMap->GetJCModel(), &m);
  EXPECT_EQ(m.m_pChessBoard->GetJCModel(), &m);
  m.m_ZivNodeArray.Add(new JCZivNode);
  // Read the result by its value: it is 0 for the empty model and becomes 1 as soon as one node is
  // in.
  EXPECT_EQ(m.IsModelZeroLoaded(), 1);
}

TEST(JCBaseModel, PilesCountByOwnerId) {
  // owner id -> counts in kinds 1, 2, 3, 4
  struct Row {
    int owner;
    int k1, k2, k3, k4;
  };
  // The rows sit on the range edges. Owners 10000 to 19999 count as kind 1 and the others as kind
  // 2. Kind 3 takes 0 and 9999, kind 4 takes 20000, and the negative owner is in neither.
  const Row rows[] = {{0, 0, 1, 1, 0},     {9999, 0, 1, 1, 0},  {10000, 1, 0, 0, 0},
                      {19999, 1, 0, 0, 0}, {20000, 0, 1, 0, 1}, {-5, 0, 1, 0, 0}};
  for (const Row& r : rows) {
    JCBaseModel m;
    auto* p = new JCPile;
    p->m_nOwnerID = r.owner;
    m.m_PileArray.Add(p);
    // The null entry must be skipped by each count; it neither adds to a kind nor stops the walk.
    m.m_PileArray.Add(nullptr);
    EXPECT_EQ(m.GetPileNum(1), r.k1) << r.owner;
    EXPECT_EQ(m.GetPileNum(2), r.k2) << r.owner;
    EXPECT_EQ(m.GetPileNum(3), r.k3) << r.owner;
    EXPECT_EQ(m.GetPileNum(4), r.k4) << r.owner;
    EXPECT_EQ(m.GetPileNum(5), 0) << r.owner;
  }
}

TEST(JCBaseModel, RaftsAndCapsCountByKind) {
  JCBaseModel m;
  struct Raft {
    int parent;
    double thick;
    int ceng;
  };
  // main, waterproof, thickened, opening (thin, kind 1), pit outer ring (thin, kind 2)
  for (Raft r : {Raft{-1, 600, 0}, Raft{-2, 300, 0}, Raft{5, 200, 1}, Raft{5, 0.05, 1}, Raft{5, 0, 2}}) {
    auto* raft = new JCRaft;
    raft->m_nParentID = r.parent;
    raft->m_dThick = r.thick;
    raft->m_nCeng = r.ceng;
    m.m_RaftArray.Add(raft);
  }
  EXPECT_EQ(m.GetRaftNum(1), 1);
  EXPECT_EQ(m.GetRaftNum(2), 2);
  EXPECT_EQ(m.GetRaftNum(3), 1);
  EXPECT_EQ(m.GetRaftNum(4), 1);
  EXPECT_EQ(m.HaveFsb(), 1);
  m.m_RaftHjdArray.Add(new JCRaftHjd);
  EXPECT_EQ(m.HaveHjd(), 1);

  struct Cap {
    int fea, group;
  };
  // Three caps give the counts 1, 2 and 1, four in all, so the kinds overlap and must not be
  // summed to get the number of caps.
  for (Cap c : {Cap{0, -1}, Cap{1, -1}, Cap{1, 3}}) {
    auto* d = new JCDais;
    d->m_nFea = c.fea;
    d->m_nGroupRef = c.group;
    m.m_DaisArray.Add(d);
  }
  EXPECT_EQ(m.GetDaisNum(1), 1);
  EXPECT_EQ(m.GetDaisNum(2), 2);
  EXPECT_EQ(m.GetDaisNum(3), 1);
  EXPECT_EQ(m.GetDaisNum(4), 0);
}

TEST(JCBaseModel, LoadHoldersPerCaseAndCombination) {
  JCBaseModel m;
  // The ids have a gap on purpose. The holder at position 2 keeps id 4 in m_nIndex, so position
  // and id must not be mixed up.
  int ids[] = {0, 1, 4};
  int kinds[] = {101, 102, 105};
  m.InitLoad_LoadCase(ids, kinds, 3);
  m.InitResult_LoadCase(ids, kinds, 3);
  ASSERT_EQ(m.m_LoadArray.GetSize(), 3);
  EXPECT_EQ(m.m_LoadArray[2]->m_nIndex, 4);
  // Type 0 marks a holder of a single case and type 1 a holder of a combination. The name comes
  // from the kind code for the former and from the coefficients for the latter.
  EXPECT_EQ(m.m_LoadArray[2]->GetType1(), 0);
  EXPECT_EQ(m.m_LoadArray[0]->m_strName, CString(L"恒载"));
  EXPECT_EQ(m.m_ResultArray[2]->m_strName, CString(L"X地震"));
  EXPECT_EQ(m.m_LoadArray[0]->GetJCModel(), &m);

  m.InitLoad_LoadComb();  // no combinations: nothing added
  EXPECT_EQ(m.m_LoadCombLoadArray.GetSize(), 0);
  auto* c = new JCLoadComb;
  c->SetJCModel(&m);
  c->m_nIndex = 0;
  c->m_nKind = 1;
  double coff[] = {1.3, 1.5};
  int types[] = {101, 102};
  c->SetCoff(coff, types, 2);
  // The model takes ownership of the combination here, hence the allocation with new and no
  // delete.
  m.m_LoadCombArray.Add(c);
  m.InitLoad_LoadComb();
  // The call appends and does not clear first: one combination and two calls leave two holders.
  m.InitLoad_LoadComb();  // a second set of holders
  ASSERT_EQ(m.m_LoadCombLoadArray.GetSize(), 2);
  EXPECT_EQ(m.m_LoadCombLoadArray[1]->GetType1(), 1);
  EXPECT_EQ(m.m_LoadCombLoadArray[1]->m_nKind, 1);
  EXPECT_EQ(m.m_LoadCombLoadArray[0]->m_strName, CString(L"1.3恒+1.5活"));

  EXPECT_EQ(m.GetLoad(0, 0), m.m_LoadArray[0]);
  EXPECT_EQ(m.GetLoad(1, 1), m.m_LoadCombLoadArray[1]);
  // The arguments are position, then type. This one fails on type 2 although position 0 exists,
  // while (3, 0) fails because the three holders end at position 2.
  EXPECT_EQ(m.GetLoad(0, 2), nullptr);
  EXPECT_EQ(m.GetLoad(-1, 0), nullptr);
  EXPECT_EQ(m.GetLoad(3, 0), nullptr);
  // Lookups in an empty list and with a negative index give null instead of raising, so callers
  // have to check the result.
  EXPECT_EQ(m.GetZivNode(0), nullptr);
  EXPECT_EQ(m.GetZivLine(-1), nullptr);
}

// Every list and map of a filled model is freed once; the sanitizer build reports any leak or
// double free.
TEST(JCBaseModel, FilledModelFreesEverything) {
  auto* m = new JCBaseModel;
  m->m_ZivNodeArray.Add(new JCZivNode);
  m->m_ZivLineArray.Add(new JCZivLine);
  m->m_ZivPolyArray.Add(new JCZivPoly);
  m->m_ZivPolyArray2.Add(new JCZivPoly);
  m->m_BraceArray.Add(new JCBrace);
  m->m_FeaPlateArray.Add(new JCFeaPlate);
  m->m_DetailFeaPlateArray.Add(new JCFeaPlate);
  m->m_LoadPointArray.Add(new JCLoadPoint);
  // Ownership is nested: deleting the model deletes the holder, which in turn frees its point
  // loads and passes over the null one.
  auto* load = new JCLoad;
  load->m_arrPointLoad_Cal.Add(new JCPointLoad);
  load->m_arrPointLoad_Cal.Add(nullptr);
  m->m_LoadArray.Add(load);
  m->m_LoadCombArray.Add(new JCLoadComb);
  m->m_ResultArray.Add(new JCResult);
  // The maps own their values just as the lists do; the keys need not be consecutive or start at
  // 0.
  m->m_mapSoilGDef.SetAt(3, new JCSoilGDef);
  m->m_mapSlabGroup.SetAt(7, new JCSlabGroup);
  m->m_MaterialArray.Add(new JCMaterial);
  delete m;
}

TEST(JCBaseModel, LoadHolderCopiesOwnItsLoads) {
  JCLoad a;
  a.m_nIndex = 5;
  auto* p = new JCPointLoad;
  p->m_dN = 100;
  a.m_arrPointLoad_Show.Add(p);
  // A null entry is copied as null, so the entries of the copy keep their positions.
  a.m_arrLineLoad_Cal.Add(nullptr);
  JCLoad b(a);
  EXPECT_EQ(b.m_nIndex, 0);  // the result-case part is not copied
  ASSERT_EQ(b.m_arrPointLoad_Show.GetSize(), 1);
  // The copy is deep. If both holders shared the pointer, it would be freed twice when a and b go
  // out of scope.
  EXPECT_NE(b.m_arrPointLoad_Show[0], p);
  EXPECT_EQ(b.m_arrPointLoad_Show[0]->m_dN, 100);
  EXPECT_EQ(b.m_arrLineLoad_Cal[0], nullptr);
  JCLoad c;
  // The target already owns a load. Assignment has to free it before taking the copies, or it
  // would leak.
  c.m_arrPointLoad_Show.Add(new JCPointLoad);
  c = a;
  EXPECT_EQ(c.m_arrPointLoad_Show[0]->m_dN, 100);
  // This resets the shown loads of b to zero in place. The load of a keeps its 100, which proves
  // that the two share nothing.
  b.InitialShowLoad();
  EXPECT_EQ(b.m_arrPointLoad_Show[0]->m_dN, 0);
  EXPECT_EQ(a.m_arrPointLoad_Show[0]->m_dN, 100);
}
