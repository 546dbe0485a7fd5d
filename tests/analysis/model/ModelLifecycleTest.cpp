/*
 * Checks how a base model is born, which models it takes with it or leaves alone when it goes, and
 * when it counts as holding results. Destruction order is read from a log that tagged elements
 * write to as they die. The later tests work through the global main, load and current model
 * pointers, so they reset the current pointer before a local model goes out of scope or end by
 * deleting the global models. The result tests feed hand-computed forces to the model and look at
 * the yes or no that comes back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaResults.h"
#include "model/CLoad.h"
#include "hostapi/VezaHost.h"
#include "model/CCalPara.h"
#include "members/pile/CPile.h"
#include "model/CPunchMember.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CMaterial.h"
#include "model/CPlateLoadDef.h"
#include "model/CResult.h"
#include "model/CRfGradeDef.h"
#include "model/CSpatialIndex.h"
#include "model/CZivNode.h"
#include "model/MarkArrays.h"

namespace {

// Shared by all tagged elements of every model, so a test clears it before the deletion it wants
// to observe.
std::vector<std::string> g_log;

// Element of any class that writes its tag to the log when it is destroyed.
template <class Base>
class Logged : public Base {
 public:
  explicit Logged(std::string tag) : m_tag(std::move(tag)) {}
  // Runs ahead of the Base destructor, so the tag is logged before the element's own clean-up. The
  // override needs a virtual destructor in Base, which is also what lets a delete through a Base
  // pointer arrive here.
  ~Logged() override { g_log.push_back(m_tag); }

 private:
  std::string m_tag;
};

// Gives the model one tagged element per container, and columns with a null slot between two real
// ones. The prefix tells the models apart in the one log.
void FillLogged(CBaseModel& m, const std::string& prefix) {
  m.m_aZivNode.Add(new Logged<CZivNode>(prefix + "node"));
  m.m_aColumn.Add(new Logged<CColumn>(prefix + "column0"));
  m.m_aColumn.Add(nullptr);
  m.m_aColumn.Add(new Logged<CColumn>(prefix + "column2"));
  m.m_aRaft.Add(new Logged<CRaft>(prefix + "raft"));
  m.m_aPile.Add(new Logged<CPile>(prefix + "pile"));
  m.m_aFeaPlate.Add(new Logged<CFeaPlate>(prefix + "plate"));
  m.m_aCaseResult.Add(new Logged<CResult>(prefix + "caseResult"));
  m.m_aCombResult.Add(new Logged<CResult>(prefix + "combResult"));
  // The constructor has already allocated a parameter block, so it is freed before the pointer is
  // overwritten; otherwise it would leak.
  delete m.m_pCalPara;
  m.m_pCalPara = new Logged<CCalPara>(prefix + "calPara");
  m.m_aMaterial.Add(new Logged<CMaterial>(prefix + "material"));
  m.m_mapPlateLoadDef.SetAt(3, new Logged<CPlateLoadDef>(prefix + "plateLoad"));
  m.m_mapRfGradeDef.SetAt(1, new Logged<CRfGradeDef>(prefix + "rfGrade"));
}

}  // namespace

TEST(CBaseModel, FreshModelIsEmptyWithDefaults) {
  // The code type is taken over while the model is constructed. The host value goes back to 0
  // straight after, before any assertion can leave the test early, so later tests don't inherit
  // the 2.
  VezaSetBuildingCodeType(2);
  CBaseModel m;
  VezaSetBuildingCodeType(0);
  EXPECT_EQ(m.m_nCodeType, 2);
  EXPECT_EQ(m.m_nMainCaseCount, 8);
  EXPECT_EQ(m.m_nStatus, 0u);
  ASSERT_NE(m.m_pCalPara, nullptr);
  EXPECT_EQ(m.m_pCalPara->fSOILK, 20000.0f);
  EXPECT_EQ(m.m_pCalPara->Grid_Len, 1.0);
  EXPECT_EQ(m.m_pCalPara->nSupportLenMode, 1);
  ASSERT_NE(m.m_pBaseMap, nullptr);
  ASSERT_NE(m.m_pSpatialIndex, nullptr);
  EXPECT_EQ(m.m_pSpatialIndex->GetCount(), 0);
  EXPECT_EQ(m.m_aMaterial.GetSize(), 0);
  // Counts can't be negative, so a zero sum means each map is empty.
  EXPECT_EQ(m.m_mapPileKDef.GetCount() + m.m_mapSlabGroup.GetCount() + m.m_mapRfGradeDef.GetCount(), 0);
  EXPECT_EQ(m.m_mapSoilKDef.GetHashTableSize(), 17u);
  EXPECT_EQ(m.m_aZivNode.GetSize() + m.m_aColumn.GetSize() + m.m_aPile.GetSize() + m.m_aFeaPlate.GetSize() +
                m.m_aLoad.GetSize() + m.m_aCombResult.GetSize(),
            0);
}

TEST(CBaseModel, DestructionFollowsTheFixedOrderAndSparesOtherModels) {
  g_log.clear();
  CBaseModel* a = new CBaseModel();
  CBaseModel* b = new CBaseModel();
  FillLogged(*a, "a.");
  FillLogged(*b, "b.");
  delete a;
  // Columns go from the last to the first, and the null slot between them adds no entry. The fixed
  // order runs from nodes to the maps, with the parameters after both result arrays.
  const std::vector<std::string> expected = {"a.node",       "a.column2",   "a.column0",  "a.raft",
                                             "a.pile",       "a.plate",     "a.caseResult", "a.combResult",
                                             "a.calPara",    "a.material",  "a.plateLoad", "a.rfGrade"};
  EXPECT_EQ(g_log, expected);
  // The count of 3 includes the null slot.
  EXPECT_EQ(b->m_aColumn.GetSize(), 3);
  g_log.clear();
  delete b;
  EXPECT_EQ(g_log.size(), expected.size());
}

// The session's workspaces and mark arrays go with the session's model, not with a model of its own.
TEST(CBaseModel, DeletingTheSessionModelFreesTheScratchMemory) {
  CreateMainModel();
  g_pCurModel = g_pMainModel;
  g_pMainModel->m_aPile.Add(new CPile());
  ASSERT_EQ(InitPileMarks(), 1);
  ResetPunchWorkspace();
  ASSERT_NE(g_pPileMarks, nullptr);
  // A model that is neither the main nor the current one is made and destroyed at once; the marks
  // and the punching workspace must outlive it.
  delete new CBaseModel();
  EXPECT_NE(g_pPileMarks, nullptr);
  EXPECT_NE(g_PunchWorkspace.pHullX, nullptr);
  DeleteMainModel();
  EXPECT_EQ(g_pCurModel, nullptr);
  EXPECT_EQ(g_pPileMarks, nullptr);
  EXPECT_EQ(g_PunchWorkspace.pHullX, nullptr);
}

TEST(CBaseModel, GlobalInstancesClearTheCurrentPointerOnlyForTheirOwnModel) {
  CreateMainModel();
  CreateLoadModel();
  ASSERT_NE(g_pMainModel, nullptr);
  ASSERT_NE(g_pLoadModel, nullptr);

  g_pCurModel = g_pMainModel;
  CreateMainModel();  // replaces the current model
  EXPECT_EQ(g_pCurModel, nullptr);
  EXPECT_NE(g_pMainModel, nullptr);

  // With the load model current, replacing the main model must leave the current pointer as it is.
  g_pCurModel = g_pLoadModel;
  CreateMainModel();
  EXPECT_EQ(g_pCurModel, g_pLoadModel);

  DeleteLoadModel();  // closing the load database
  EXPECT_EQ(g_pCurModel, nullptr);
  EXPECT_EQ(g_pLoadModel, nullptr);

  g_pCurModel = g_pMainModel;
  DeleteMainModel();
  EXPECT_EQ(g_pCurModel, nullptr);
  EXPECT_EQ(g_pMainModel, nullptr);
}

// Walks through three outcomes: -100 with neither a loaded flag nor a current model, 1 from the
// model's own flag, and 1 from reactions found in the current model.
TEST(CBaseModel, EnsureResultsLoaded) {
  CBaseModel m;
  g_pCurModel = nullptr;
  EXPECT_EQ(m.EnsureResultsLoaded(), -100);
  m.m_nStatus |= CBaseModel::kResultsLoaded;
  EXPECT_EQ(m.EnsureResultsLoaded(), 1);  // no current model needed

  // A current model that already holds reactions: an integral pile carrying 500 kN in case 0.
  CBaseModel cur;
  cur.m_aLoad.Add(new CLoad());
  // The plate has no case results, so the pile's 500 kN is the only reaction in this model.
  CFeaPlate* plate = new CFeaPlate();
  cur.m_aFeaPlate.Add(plate);
  CPile* pile = new CPile();
  pile->m_bFea = 1;
  pile->m_aCaseResult.Add(new CPileResult());
  pile->m_aCaseResult[0]->dValue[0] = 500.0;
  cur.m_aPile.Add(pile);
  g_pCurModel = &cur;
  CBaseModel other;
  // The call goes to one model but the reactions are looked up in the current one, and that is
  // where the loaded flag is set; the called model's own status stays clear.
  EXPECT_EQ(other.EnsureResultsLoaded(), 1);
  EXPECT_NE(cur.m_nStatus & CBaseModel::kResultsLoaded, 0u);
  EXPECT_EQ(other.m_nStatus & CBaseModel::kResultsLoaded, 0u);
  g_pCurModel = nullptr;
}

TEST(CBaseModel, ReactionResultsOfPlatesAndSeparateFoundations) {
  struct Case {
    double plateKpa;  // soil pressure of case 0 under one 1 m² plate
    bool expected;
  };
  for (const Case c : {Case{0.5, false}, Case{1.5, true}}) {
    CBaseModel m;
    m.m_aLoad.Add(new CLoad());
    CFeaPlate* p = new CFeaPlate();
    // An area of 1.0e6 mm² is 1 m², so the pressure in kPa equals the force in kN: 0.5 kN is not
    // enough, 1.5 kN is.
    p->m_dArea = 1.0e6;
    p->m_aCaseResult.Add(new CFeaPlateResult());
    p->m_aCaseResult[0]->dValue[0] = c.plateKpa;
    m.m_aFeaPlate.Add(p);
    EXPECT_EQ(m.HasReactionResults(), c.expected) << c.plateKpa;
  }
  // A beam of 4 m × 0.5 m: the mean of its nine section values counts the two ends half.
  struct BeamCase {
    double ends, inner;
    bool expected;
  };
  // The first and third cases pin down the half weight of the ends. A plain mean of nine values
  // would give 1.33 and 0.93 kN instead of 0.75 and 1.05, reversing their order, so no single
  // limit could then reject the first and accept the third.
  for (const BeamCase c : {BeamCase{3.0, 0.0, false}, BeamCase{8.0, 0.0, true}, BeamCase{0.0, 0.6, true}}) {
    CBaseModel m;
    m.m_aLoad.Add(new CLoad());
    CFeaBeam* b = new CFeaBeam();
    b->m_line = geLine2d(gePoint2d(0, 0), gePoint2d(4000, 0));
    b->m_dWidth = 500.0;
    CFeaBeamResult* r = new CFeaBeamResult();
    for (int i = 0; i < 9; ++i) r->dValue[0][i] = (i == 0 || i == 8) ? c.ends : c.inner;
    b->m_aCaseResult.Add(r);
    m.m_aFeaBeam.Add(b);
    // 4 · 0.5 · ((ends + ends) / 2 + 7 · inner) / 8: 0.75, 2.0 and 1.05 kN.
    EXPECT_EQ(m.HasReactionResults(), c.expected) << c.ends << " " << c.inner;
  }
  // Without plates and beams only the separate foundations count: a non-integral pile of 2 kN.
  CBaseModel m;
  m.m_aLoad.Add(new CLoad());
  CPile* pile = new CPile();
  pile->m_aCaseResult.Add(new CPileResult());
  pile->m_aCaseResult[0]->dValue[0] = 2.0;
  m.m_aPile.Add(pile);
  EXPECT_TRUE(m.HasReactionResults());
}
