// Subgrade modulus and pile stiffness edited on the drawing: definitions, picks on tagged texts,
// no-tension marks, replacement and selection.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "shell/AttributeEdit.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "graphics/huxXData.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "winapi/Headless.h"

namespace {

// Every test works on a small model held by the fixture, made current through g_pCurModel, and on
// a drawing holding six texts. The edit functions find an element only through the number and kind
// attached to the picked text, so model and drawing must agree: number 0 or 1 is the index in the
// model's array.
class AttributeEditing : public ::testing::Test {
 protected:
  void SetUp() override {
    drawing::Current().Reset();
    headless::ClearAnswers();
    m_saved = g_pCurModel;
    g_pCurModel = &m_model;
    g_pCurSoilKDef = nullptr;
    for (int i = 0; i < 2; ++i) {
      auto* p = new CFeaPlate();
      // The moduli 20000 and 20001 differ so that a text falling back to its plate's own value
      // shows which plate it read.
      p->m_dSoilK = 20000.0 + i;
      // Equals the raft's m_nIndex below; this link lets a pick on the raft's text reach both
      // plates.
      p->m_nOwner = 0;  // plates of raft 0
      m_model.m_aFeaPlate.Add(p);
    }
    auto* b = new CFeaBeam();
    b->m_dSoilK = 15000.0;
    m_model.m_aFeaBeam.Add(b);
    auto* r = new CRaft();
    r->m_nIndex = 0;
    m_model.m_aRaft.Add(r);
    m_plate0 = Tagged(L"板元", L"qz_SoilKc", 0, L"qz_FeaPlate");
    m_plate1 = Tagged(L"板元", L"qz_SoilKc", 1, L"qz_FeaPlate");
    m_beam0 = Tagged(L"梁元标注", L"qz_SoilKc", 0, L"qz_FeaBeam");
    m_raft0 = Tagged(L"筏板标注", L"qz_SoilKc", 0, L"qz_Raft");
    // Names the same plate as m_plate1 and differs in the layer alone, so a different outcome for
    // the two can only come from the layer.
    m_fsbLayerText = Tagged(L"防水板标注", L"qz_SoilKc", 1, L"qz_FeaPlate");
    m_kt0 = Tagged(L"板元", L"qz_SoilKt", 0, L"qz_FeaPlate");
  }
  void TearDown() override {
    g_pCurSoilKDef = nullptr;
    // The model is a member and dies with the fixture, so the global must stop pointing at it
    // here.
    g_pCurModel = m_saved;
    headless::ClearAnswers();
    drawing::Current().Reset();
  }
  // The text starts as "?", which no edit writes in these tests, so a text still reading "?" was
  // not refreshed. The layer is made current first because AddText is given none.
  static std::uint64_t Tagged(const wchar_t* layerName, const wchar_t* set, int number, const wchar_t* kind) {
    huxLayer layer;
    layer.SetName(layerName);
    std::uint64_t layerId = 0;
    EXPECT_EQ(GraphicFunc::SetLayer(layer, 1, &layerId), 0);
    GraphicFunc::SetCurrentLayer(layerId);
    std::uint64_t id = 0;
    EXPECT_EQ(GraphicFunc::AddText(L"?", 0.0, 0.0, &id, 0, 0, 300.0, 0.0), 0);
    huxXDataArray items;
    items.Add(huxXData(number, 5));
    items.Add(huxXData(kind, 11));
    EXPECT_EQ(GraphicFunc::SetXDatasetAt(id, set, items), 0);
    return id;
  }
  static const std::wstring& Text(std::uint64_t id) { return drawing::Current().FindEntity(id)->text; }
  // Queues one answer holding all the ids, each followed by a space. It must come before the edit
  // command that consumes it.
  static void Pick(const std::vector<std::uint64_t>& ids) {
    std::wstring answer;
    for (std::uint64_t id : ids) answer += std::to_wstring(id) + L" ";
    headless::PushAnswer(headless::Kind::Pick, answer);
  }
  CFeaPlate& Plate(int i) { return *m_model.m_aFeaPlate[i]; }
  CFeaBeam& Beam() { return *m_model.m_aFeaBeam[0]; }

  CBaseModel m_model;
  CBaseModel* m_saved = nullptr;
  std::uint64_t m_plate0 = 0, m_plate1 = 0, m_beam0 = 0, m_raft0 = 0, m_fsbLayerText = 0, m_kt0 = 0;
};

TEST_F(AttributeEditing, DefinitionsTakeTheSmallestFreeId) {
  EXPECT_EQ(AddSoilKDef(1000.0)->m_nId, 0);
  EXPECT_EQ(AddSoilKDef(2000.0)->m_nId, 1);
  DeleteSoilKDef(0);
  CSoilKDef* again = AddSoilKDef(3000.0);
  EXPECT_EQ(again->m_nId, 0);
  EXPECT_DOUBLE_EQ(again->m_dKt, 3000.0);  // both moduli the one value
}

TEST_F(AttributeEditing, BeamSupportFollowsTheModulusAndRaftPicksReachItsPlates) {
  struct Row {
    double modulus;
    int support;
  };
  // A modulus of exactly 1.0 still counts as no support, while 1.5 sets both flags.
  for (const Row& r : {Row{1.0, 0}, Row{1.5, 1}}) {
    g_pCurSoilKDef = AddSoilKDef(r.modulus);
    Pick({m_beam0});
    EditSoilKByPick();
    EXPECT_EQ(Beam().m_nSoilKDef, g_pCurSoilKDef->m_nId);
    EXPECT_EQ(Beam().m_bSoil, r.support) << r.modulus;
    EXPECT_EQ(Beam().m_bSettlePoint, r.support) << r.modulus;
  }
  g_pCurSoilKDef = AddSoilKDef(45000.0);
  Pick({m_raft0, m_fsbLayerText});  // the waterproof-slab layer cannot be picked
  EditSoilKByPick();
  EXPECT_EQ(m_model.m_aRaft[0]->nSoilKDefId, g_pCurSoilKDef->m_nId);
  EXPECT_EQ(Plate(0).m_nSoilKDef, g_pCurSoilKDef->m_nId);
  // A plate holds the definition in two fields; plate 0 is checked for one and plate 1 for the
  // other.
  EXPECT_EQ(Plate(1).m_nFloatSoil, g_pCurSoilKDef->m_nId);
  EXPECT_EQ(Text(m_raft0), L"45000");
  EXPECT_EQ(Text(m_plate1), L"?");  // only the picked texts change
  EXPECT_EQ(Text(m_fsbLayerText), L"?");
}

TEST_F(AttributeEditing, NoTensionMarkStaysOnBeamsButNotOnPlatesWhenTheDefinitionGoes) {
  CSoilKDef* def = AddSoilKDef(30000.0);
  // No element holds a definition yet (-1), so replacing -1 by the new id reaches the plates and
  // the beam.
  RefreshSoilKTextsByDef(-1, def->m_nId);
  EXPECT_EQ(Text(m_plate0), L"30000");
  EXPECT_EQ(Beam().m_nSoilKtDef, def->m_nId);
  Pick({m_kt0});
  EditSoilKtByPick();  // no definition needed
  // -2 is the no-tension mark, distinct from -1 for no definition.
  EXPECT_EQ(Plate(0).m_nFloatSoil, -2);
  EXPECT_EQ(Text(m_kt0), L"0.0");
  Beam().m_nSoilKtDef = -2;
  SelectSoilKTextsByDef(def->m_nId);
  // The comparison is ordered: the plates' texts come before the beam's, although the beam's was
  // drawn before m_fsbLayerText. Plate 0's tension text is not selected.
  EXPECT_EQ(CommandFunc::GetSelectSetIds(), (std::vector<std::uint64_t>{m_plate0, m_plate1, m_fsbLayerText, m_beam0}));
  CSoilKDef* other = AddSoilKDef(50000.0);
  RefreshSoilKTextsByDef(def->m_nId, other->m_nId);
  EXPECT_EQ(Beam().m_nSoilKtDef, -2);  // one definition by another keeps the beam's mark
  // The plate's -2 from the pick above is overwritten here, unlike the beam's.
  EXPECT_EQ(Plate(0).m_nFloatSoil, other->m_nId);
  DeleteSoilKDef(other->m_nId);
  EXPECT_EQ(Plate(1).m_nSoilKDef, -1);
  EXPECT_EQ(Text(m_plate1), L"20001");  // its own modulus
  EXPECT_EQ(Text(m_beam0), L"15000");
  EXPECT_EQ(Beam().m_nSoilKtDef, -2);
}

// Piles: two piles with their own stiffness; compression and tension texts of pile 0, compression of pile 1.
class PileKEdit : public AttributeEditing {
 protected:
  // The base must run first, since it resets the drawing and would erase the pile texts.
  void SetUp() override {
    AttributeEditing::SetUp();
    for (double kc : {300000.0, 400000.0}) {
      auto* p = new CPile();
      p->m_dKc = kc;
      // Half the compression value, so 150000 in a text can only be pile 0's tension stiffness.
      p->m_dKt = kc / 2;
      p->m_dKm = 1000.0;
      m_model.m_aPile.Add(p);
    }
    m_c0 = Tagged(L"非承台桩", L"qz_PileKnC", 0, L"");
    m_t0 = Tagged(L"非承台桩", L"qz_PileKnT", 0, L"");
    m_c1 = Tagged(L"承台桩", L"qz_PileKnC", 1, L"");
    g_bPileKApplyComp = g_bPileKApplyTens = g_bPileKApplyBend = 1;
  }
  void TearDown() override {
    g_pCurPileKDef = nullptr;
    // The switches are globals and a test turns one off, so they are put back for whatever runs
    // next.
    g_bPileKApplyComp = g_bPileKApplyTens = g_bPileKApplyBend = 1;
    AttributeEditing::TearDown();
  }
  CPile& Pile(int i) { return *m_model.m_aPile[i]; }
  std::uint64_t m_c0 = 0, m_t0 = 0, m_c1 = 0;
};

TEST_F(PileKEdit, SwitchedOffKindsStayAndDeletionShowsTheOwnStiffness) {
  // Takes id 0, so the definition edited below gets id 1 and id 0 is left for pile 1 to refer to.
  EXPECT_EQ(AddPileKDef(1, 1, 1)->m_nId, 0);
  g_pCurPileKDef = AddPileKDef(500000.0, 250000.0, 2000.0);
  const int id = g_pCurPileKDef->m_nId;
  g_bPileKApplyTens = 0;
  Pick({m_c0, m_t0});
  EditPileKByPick();
  EXPECT_EQ(Pile(0).m_nKcDef, id);
  EXPECT_EQ(Text(m_c0), L"500000(压)");
  EXPECT_EQ(Pile(0).m_nKtDef, -1);  // tension switched off
  EXPECT_EQ(Text(m_t0), L"?");
  Pile(1).m_nKcDef = 0;  // another definition
  // Only m_c0 matches: pile 0 has no tension definition and pile 1 refers to id 0.
  SelectPileKTextsByDef(id);
  EXPECT_EQ(CommandFunc::GetSelectSetIds(), (std::vector<std::uint64_t>{m_c0}));
  DeletePileKDef(id);
  // Deleting the current definition also clears the global, which would otherwise point at a
  // removed object.
  EXPECT_EQ(g_pCurPileKDef, nullptr);
  EXPECT_EQ(Pile(0).m_nKcDef, -1);
  EXPECT_EQ(Text(m_c0), L"300000(压)");
  EXPECT_EQ(Pile(1).m_nKcDef, 0);
  // Pile 1 does not use the deleted definition, so its text is not even redrawn.
  EXPECT_EQ(Text(m_c1), L"?");
  RefreshPileKTextsByDef(-1, -1);  // reset: every text shows its pile's own value
  EXPECT_EQ(Text(m_t0), L"150000(拉)");
  EXPECT_EQ(Pile(1).m_nKcDef, -1);
  EXPECT_EQ(AddPileKDef(1, 1, 1)->m_nId, 1);  // 0 still held
}

}  // namespace
