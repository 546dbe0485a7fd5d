// Attributes edited on the drawing with scripted picks: soil cover, plate loads, civil-defence grades,
// slab groups, rebar angles and waterproof-slab pile stiffness; the archives the loops save.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/WaterproofPanels.h"
#include "drawing/CZiziRedave.h"
#include "shell/CheckPictures.h"
#include "shell/AttributeEdit.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "shell/PlateLoadEdit.h"
#include "shell/PlateThickEdit.h"
#include "shell/RebarAngleEdit.h"
#include "shell/RfGradeEdit.h"
#include "shell/SlabGroupEdit.h"
#include "shell/SoilGEdit.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "graphics/huxLayer.h"
#include "graphics/huxXData.h"
#include "io/AnalysisArchives.h"
#include "model/CCalPara.h"
#include "session/ProjectFiles.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "members/raft/RaftStrips.h"
#include "model/CBaseModel.h"
#include "model/CPlateLoadDef.h"
#include "model/CPlateThickDef.h"
#include "model/CRfGradeDef.h"
#include "model/CSlabGroup.h"
#include "model/CZivRoom.h"
#include "platform/winapi/TempDir.h"
#include "winapi/Headless.h"

namespace attribute_editing_test {

namespace fs = std::filesystem;

namespace {

// Two main-model plates side by side (1000 mm squares, raft 0), one waterproof-slab plate; a project
// folder for the archives the loops save.
class AttributeEditing : public ::testing::Test {
 protected:
  // Swaps the fixture's models into the global pointers the edit functions work on; TearDown puts
  // the earlier ones back. The drawing and the queued answers are cleared first, so entities or
  // picks of another test cannot leak in.
  void SetUp() override {
    drawing::Current().Reset();
    headless::ClearAnswers();
    m_savedModel = g_pCurModel;
    m_savedFsb = g_pFsbModel;
    g_pCurModel = &m_model;
    g_pFsbModel = &m_fsb;
    SetProjectPath(m_project.win().c_str());
    // Plate i covers x from 1000·i to 1000·(i + 1), and its m_nIndex equals its place in the
    // array. The element numbers on the tags rely on that match.
    for (int i = 0; i < 2; ++i) m_model.m_aFeaPlate.Add(Plate(i, 1000.0 * i, false));
    m_fsb.m_aFeaPlate.Add(Plate(0, 0.0, true));
    // Raft 0 spans 2000 by 1000, exactly the two main plates, which name it through m_nOwner = 0.
    auto* raft = new CRaft();
    raft->m_nIndex = 0;
    for (const auto& v : {gePoint2d(0, 0), gePoint2d(2000, 0), gePoint2d(2000, 1000), gePoint2d(0, 1000)})
      raft->m_poly.AddVertex(v);
    m_model.m_aRaft.Add(raft);
  }
  // The current-definition pointers go back to null because they refer to objects the test made
  // for m_model, which ends with the fixture. A pointer left behind would dangle in the next test.
  void TearDown() override {
    g_pCurSoilGDef = nullptr;
    g_pCurPlateLoadDef = nullptr;
    g_pCurRfGradeDef = nullptr;
    g_pCurSlabGroup = nullptr;
    g_nGroupPickMode = 0;
    g_pCurPlateThickDef = nullptr;
    m_fsb.m_aFeaPlate.DeepRemoveAll();
    m_fsb.m_aFeaBeam.DeepRemoveAll();
    m_fsb.m_aPile.DeepRemoveAll();
    g_pCurModel = m_savedModel;
    g_pFsbModel = m_savedFsb;
    SetProjectPath(L"");
    headless::ClearAnswers();
    drawing::Current().Reset();
  }
  // Builds a 1000 mm square plate with its left edge at x and its centre at (x + 500, 500), owned
  // by raft 0. Its own thickness of 600 is what a text falls back to once no definition applies.
  // The caller puts it into a model's array.
  static CFeaPlate* Plate(int index, double x, bool fsb) {
    auto* p = new CFeaPlate();
    p->m_nIndex = index;
    p->m_bFsb = fsb ? 1 : 0;
    p->m_nOwner = 0;
    const double xy[][2] = {{x, 0}, {x + 1000, 0}, {x + 1000, 1000}, {x, 1000}};
    for (const auto& v : xy) p->m_poly.AddVertex(gePoint2d(v[0], v[1]));
    p->m_pt = gePoint2d(x + 500, 500);
    p->m_dThick = p->m_dOwnThick = 600.0;
    return p;
  }
  // Runs once for each tag, so the same name comes in several times within a test; SetLayer has to
  // return 0 for a layer that already exists too.
  static std::uint64_t Layer(const wchar_t* name) {
    huxLayer layer;
    layer.SetName(name);
    std::uint64_t id = 0;
    EXPECT_EQ(GraphicFunc::SetLayer(layer, 1, &id), 0);
    return id;
  }
  // A text (or a solid hatch) on the layer carrying the set with the element number and, unless empty,
  // the element-kind key.
  static std::uint64_t Tagged(const wchar_t* layer, const wchar_t* set, int number, const wchar_t* kind,
                              bool hatch = false) {
    // AddHatch and AddText take no layer, so the layer has to be made current before the entity is
    // added.
    GraphicFunc::SetCurrentLayer(Layer(layer));
    std::uint64_t id = 0;
    if (hatch) {
      const double x[] = {0, 1, 1, 0}, y[] = {0, 0, 1, 1};
      EXPECT_EQ(GraphicFunc::AddHatch(4, x, y, L"SOLID", 1.0, &id), 0);
    } else {
      // The text starts as "?", so a test can tell a text the code rewrote from one it left alone.
      EXPECT_EQ(GraphicFunc::AddText(L"?", 0.0, 0.0, &id, 0, 0, 300.0, 0.0), 0);
    }
    huxXDataArray items;
    // The element number comes first and the kind second. The rebar-angle and pile tests pass an
    // empty kind, and there the set's name alone says what the number refers to.
    items.Add(huxXData(number, 5));
    if (kind[0] != L'\0') items.Add(huxXData(kind, 11));
    EXPECT_EQ(GraphicFunc::SetXDatasetAt(id, set, items), 0);
    return id;
  }
  // The id must belong to an entity of the current drawing, since the result of the lookup is
  // dereferenced at once. Each call looks the entity up again and so sees its present text and
  // colour.
  static const drawing::Entity& Ent(std::uint64_t id) { return *drawing::Current().FindEntity(id); }
  static const std::wstring& Text(std::uint64_t id) { return Ent(id).text; }
  // Queues one pick answer holding all the ids, each followed by a blank: ids 3 and 7 give "3 7 ".
  // It has to run before the edit call that consumes it.
  static void Pick(const std::vector<std::uint64_t>& ids) {
    std::wstring answer;
    for (std::uint64_t id : ids) answer += std::to_wstring(id) + L" ";
    headless::PushAnswer(headless::Kind::Pick, answer);
  }
  CFeaPlate& Main(int i) { return *m_model.m_aFeaPlate[i]; }
  CFeaPlate& Fsb() { return *m_fsb.m_aFeaPlate[0]; }
  fs::path Results() const { return fs::path(m_project.native()) / "基础计算及结果输出"; }
  // Removes the archives, so a test sees those its loop wrote.
  void ClearArchives() const {
    // fs::remove just returns false for a file that is not there, so this may run before anything
    // has been saved.
    for (const char* a : {"dravo.result", "jcfsb.result", "jcdlg.pre", "dravo.pre"}) fs::remove(Results() / a);
  }
  // Checks only that the four files exist, not what is in them. EXPECT lets the loop go on, so
  // each missing archive is named in the output.
  void ExpectArchivesSaved() const {
    for (const char* a : {"dravo.result", "jcfsb.result", "jcdlg.pre", "dravo.pre"})
      EXPECT_TRUE(fs::exists(Results() / a)) << a;
  }

  // Declared before the models and therefore destroyed after them, so the folder's object outlives
  // both.
  TempDir m_project;
  CBaseModel m_model;
  CFsbModel m_fsb;
  CBaseModel* m_savedModel = nullptr;
  CFsbModel* m_savedFsb = nullptr;
};

// ---- framework ----

TEST_F(AttributeEditing, ATagOutsideItsListChangesNothingAndPrintsOneLine) {
  CPlateThickDef* def = AddPlateThickDef(800.0, 0xFF);
  g_pCurPlateThickDef = def;
  // The main model holds plates 0 and 1 only, so number 7 is outside the list.
  const std::uint64_t stale = Tagged(L"计算结果1", L"qz_PlateThickText", 7, L"qz_FeaPlate");
  const std::uint64_t good = Tagged(L"计算结果1", L"qz_PlateThickText", 1, L"qz_FeaPlate");
  testing::internal::CaptureStdout();
  // The bad tag is picked first; the good one after it shows that the loop carries on instead of
  // stopping.
  Pick({stale, good});
  EditPlateThickByPick();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(Text(stale), L"?");
  EXPECT_EQ(Text(good), L"800");
  EXPECT_EQ(Main(1).m_nThickDef, def->m_nID);
  EXPECT_EQ(Main(0).m_nThickDef, -1);
  EXPECT_NE(out.find("单元表"), std::string::npos) << out;
  // The second search starts one character after the first hit, so finding nothing means the
  // message was printed once.
  EXPECT_EQ(out.find("单元表", out.find("单元表") + 1), std::string::npos) << out;  // one line only
}

TEST_F(AttributeEditing, DeletingAThicknessGreysTheHatchOfAPlateThatAlsoShowsItsText) {
  CPlateThickDef* def = AddPlateThickDef(800.0, 0x0000FF);
  const std::uint64_t text = Tagged(L"计算结果1", L"qz_PlateThickText", 0, L"qz_FeaPlate");
  const std::uint64_t hatch = Tagged(L"板元填充", L"qz_PlateThickHatch", 0, L"qz_FeaPlate", true);
  // Moves plates from no definition (-1) to the new one, without any pick.
  RefreshPlateThickTextsByDef(-1, def->m_nID);
  // The colour's low byte is red: 0x0000FF becomes (255, 0, 0), and 0x00FF00 in later tests
  // becomes (0, 255, 0).
  EXPECT_EQ(Ent(hatch).color, huxColor(255, 0, 0));
  DeletePlateThickDef(def->m_nID);
  // Without a definition the text shows the plate's own 600 in the layer's colour, while the hatch
  // turns a fixed grey.
  EXPECT_EQ(Text(text), L"600");
  EXPECT_EQ(Ent(text).color, huxColor::ColorByLayer);
  EXPECT_EQ(Ent(hatch).color, huxColor(150, 150, 150));
}

// ---- soil cover ----

TEST_F(AttributeEditing, ASoilCoverPickOnACapChangesTheCapAndItsPlatesOnly) {
  // Cap 0 appears on plates as 10000, either in m_nEmbed or in m_nOwner. The two main plates take
  // one way each, so both are covered by a single pick on the cap.
  auto* cap = new CDais();
  cap->m_nIndex = 0;
  m_model.m_aDais.Add(cap);
  Main(0).m_nEmbed = 10000;  // inside the cap
  Main(1).m_nEmbed = -1;
  Main(1).m_nOwner = 10000;  // the cap's own plate
  // Carries the same owner number as a plate of the cap, yet must keep -1: the pick on the cap
  // stays within the main model.
  Fsb().m_nOwner = 10000;
  const std::uint64_t capText = Tagged(L"承台标注", L"qz_SoilG", 0, L"qz_Dais");
  g_pCurSoilGDef = AddSoilGDef(18.25);
  // Ids start at 0, so 0 is a real definition and only a negative id can mean none.
  EXPECT_EQ(g_pCurSoilGDef->m_nId, 0);
  Pick({capText});
  EditSoilGByPick();
  EXPECT_EQ(cap->m_nSoilGDef, 0);
  EXPECT_EQ(Main(0).m_nSoilGDef, 0);
  EXPECT_EQ(Main(1).m_nSoilGDef, 0);
  EXPECT_EQ(Fsb().m_nSoilGDef, -1);
  // 18.25 is exact in binary, so one decimal is a true tie and goes to the even digit: 18.2, not
  // 18.3.
  EXPECT_EQ(Text(capText), L"18.2");
  EXPECT_EQ(Ent(capText).color, huxColor::ColorCFG[11]);
  ExpectArchivesSaved();
}

TEST_F(AttributeEditing, ChainTextsOnTheBeamLayerArePickedAndKeepMixedIdsOnDelete) {
  // The two beams get different values of their own, so the last check can tell whose value the
  // chain's text shows.
  for (double own : {12.0, 15.0}) {
    auto* b = new CDiliang();
    b->m_dSoilG = own;
    m_model.m_aDiliang.Add(b);
  }
  auto* chain = new CDiliangMacro();
  chain->m_aDiliang.Add(0);
  chain->m_aDiliang.Add(1);
  m_model.m_aDiliangMacro.Add(chain);
  // The number on this tag is the chain's index, not a beam's; the edit has to go through the
  // chain's list to reach beams 0 and 1.
  const std::uint64_t chainText = Tagged(L"地基梁", L"qz_SoilG", 0, L"qz_DiliangMacro");
  const std::uint64_t plateText = Tagged(L"板元", L"qz_SoilG", 1, L"qz_FeaPlate");
  Main(1).m_dSoilCover = 9.0;
  g_pCurSoilGDef = AddSoilGDef(20.0);
  const int a = g_pCurSoilGDef->m_nId;
  Pick({chainText, plateText});
  EditSoilGByPick();
  EXPECT_EQ(m_model.m_aDiliang[0]->m_nSoilGDef, a);
  EXPECT_EQ(m_model.m_aDiliang[1]->m_nSoilGDef, a);
  EXPECT_EQ(Text(chainText), L"20.0");
  SelectSoilGTextsByDef(a);
  // The order counts in this comparison: the plate's text comes first, although the chain's text
  // was both created and picked first.
  EXPECT_EQ(CommandFunc::GetSelectSetIds(), (std::vector<std::uint64_t>{plateText, chainText}));

  m_model.m_aDiliang[1]->m_nSoilGDef = AddSoilGDef(30.0)->m_nId;  // the chain's beams now differ
  // Plate 1 drops back to -1, but the chain is passed over because its beams no longer agree on
  // one definition.
  DeleteSoilGDef(a);
  EXPECT_EQ(Main(1).m_nSoilGDef, -1);
  EXPECT_EQ(Text(plateText), L"9.0");  // its own soil cover
  EXPECT_EQ(Ent(plateText).color, huxColor::ColorByLayer);
  EXPECT_EQ(m_model.m_aDiliang[0]->m_nSoilGDef, a);  // the chain is left as it was
  EXPECT_EQ(Text(chainText), L"20.0");
  // With -1 for both ids the reset does not look for a particular definition, so it also clears
  // the mixed chain that the delete skipped.
  RefreshSoilGTextsByDef(-1, -1);
  EXPECT_EQ(m_model.m_aDiliang[1]->m_nSoilGDef, -1);
  EXPECT_EQ(Text(chainText), L"12.0");  // the first beam's own value
}

TEST_F(AttributeEditing, OverhangSoilCoverReachesRaftPlatesOutsideTheRoomsAndASecondCallOnlyUpdates) {
  auto* room = new CZivRoom();
  // The room runs from x 900 to 2100 and so encloses plate 1 (1000 to 2000) completely. It
  // overlaps plate 0 only between 900 and 1000, and that plate's centre at x 500 lies outside, so
  // plate 0 still counts as overhang.
  for (const auto& v : {gePoint2d(900, -10), gePoint2d(2100, -10), gePoint2d(2100, 1010), gePoint2d(900, 1010)})
    room->m_poly.AddVertex(v);
  m_model.m_aZivRoom.Add(room);
  auto* slab = new CRoomSlab();
  slab->nRoom = 0;
  m_model.m_aRoomSlab.Add(slab);
  // Lies at x 5000 to 6000, far from the room, so its owner is the only thing that can keep it
  // out.
  auto* stray = Plate(2, 5000.0, false);
  stray->m_nOwner = 10000;  // a cap's plate, not a raft's
  m_model.m_aFeaPlate.Add(stray);
  const std::uint64_t t0 = Tagged(L"板元", L"qz_SoilG", 0, L"qz_FeaPlate");
  ApplyOverhangSoilG(11.0);
  CSoilGDef* automatic = nullptr;
  ASSERT_TRUE(m_model.m_mapSoilGDef.Lookup(0, automatic));
  EXPECT_EQ(automatic->m_nKind, 1);
  EXPECT_EQ(Main(0).m_nSoilGDef, 0);
  EXPECT_EQ(Main(1).m_nSoilGDef, -1);  // inside the room
  EXPECT_EQ(stray->m_nSoilGDef, -1);
  EXPECT_EQ(Text(t0), L"11.0");
  // Takes the definition off again to show that a second call also assigns plates anew, besides
  // changing the weight.
  Main(0).m_nSoilGDef = -1;
  ApplyOverhangSoilG(13.5);
  // Still one definition: the second call changed the weight of the existing object, which is why
  // the pointer looked up earlier reads 13.5.
  EXPECT_EQ(m_model.m_mapSoilGDef.GetCount(), 1);
  EXPECT_DOUBLE_EQ(automatic->m_dWeight, 13.5);
  EXPECT_EQ(Main(0).m_nSoilGDef, 0);  // spread again
  EXPECT_EQ(Text(t0), L"13.5");
}

TEST_F(AttributeEditing, BeamNoTensionTextsOnTheBeamLabelLayerArePicked) {
  m_model.m_aFeaBeam.Add(new CFeaBeam());
  const std::uint64_t beamText = Tagged(L"梁元标注", L"qz_SoilKt", 0, L"qz_FeaBeam");
  Pick({beamText});
  EditSoilKtByPick();
  // The loop needs no current definition. It stores -2, which stays distinct from the -1 of a beam
  // with nothing assigned.
  EXPECT_EQ(m_model.m_aFeaBeam[0]->m_nSoilKtDef, -2);
  EXPECT_EQ(Text(beamText), L"0.0");
}

// ---- plate loads ----

TEST_F(AttributeEditing, LoadPicksChangeTheirOwnModelsPlatesAndMarkTheDefinitionInUse) {
  // Both texts carry number 0 in the same set and on the same layer; only the kind tells the
  // waterproof-slab plate from the main one.
  const std::uint64_t fsbText = Tagged(L"板元", L"qz_PlateLiveLoad", 0, L"qz_FsbPlate");
  const std::uint64_t mainText = Tagged(L"板元", L"qz_PlateLiveLoad", 0, L"qz_FeaPlate");
  const std::uint64_t raftDead = Tagged(L"筏板标注", L"qz_PlateDeadLoad", 0, L"qz_Raft");
  Main(0).m_dLive = 2.5;
  CPlateLoadDef* live = AddPlateLoadDef(4.0, kPlateLiveLoad);
  // The value itself does change, as the pick below writes 4.5 and not 4.0; only the refresh of
  // texts waits until the definition is in use.
  ModifyPlateLoadDef(live->nId, 4.5);  // never applied: no text changes
  EXPECT_EQ(Text(fsbText), L"?");
  g_pCurPlateLoadDef = live;
  Pick({fsbText});
  EditPlateLiveLoadByPick();
  EXPECT_EQ(live->nUsed, 1);
  EXPECT_EQ(Fsb().m_nLiveDef, live->nId);
  EXPECT_EQ(Main(0).m_nLiveDef, -1);
  EXPECT_EQ(Text(fsbText), L"4.5");
  ModifyPlateLoadDef(live->nId, 5.0);  // in use: its texts follow
  EXPECT_EQ(Text(fsbText), L"5.0");
  EXPECT_EQ(Text(mainText), L"?");
  // Resets both models at once and rewrites texts that had no definition too, so the main plate's
  // text goes from "?" to its own 2.5.
  RefreshPlateLiveLoadTextsByDef(-1, -1);
  EXPECT_EQ(Fsb().m_nLiveDef, -1);
  EXPECT_EQ(Text(mainText), L"2.5");
  EXPECT_EQ(Ent(mainText).color, huxColor::ColorByLayer);

  CPlateLoadDef* dead = AddPlateLoadDef(3.0, kPlateDeadLoad);
  g_pCurPlateLoadDef = dead;
  Pick({raftDead});  // raft labels are closed to the dead-load loop
  EditPlateDeadLoadByPick();
  EXPECT_EQ(dead->nUsed, 0);
  EXPECT_EQ(Text(raftDead), L"?");
}

TEST_F(AttributeEditing, ALowWaterPickOnARaftReachesItsPlates) {
  const std::uint64_t raftText = Tagged(L"筏板标注", L"qz_PlateLowWaterLoad", 0, L"qz_Raft");
  g_pCurPlateLoadDef = AddPlateLoadDef(35.0, kPlateLowWaterLoad);
  // Only the raft's text is picked; plates 0 and 1 get the definition because their m_nOwner is 0.
  Pick({raftText});
  EditPlateLowWaterLoadByPick();
  EXPECT_EQ(m_model.m_aRaft[0]->nLowWaterDefId, g_pCurPlateLoadDef->nId);
  EXPECT_EQ(Main(0).m_nLowWaterDef, g_pCurPlateLoadDef->nId);
  EXPECT_EQ(Main(1).m_nLowWaterDef, g_pCurPlateLoadDef->nId);
  EXPECT_EQ(Text(raftText), L"35.0");
}

TEST_F(AttributeEditing, DeletingALoadInUseAsksAndNoKeepsIt) {
  const std::uint64_t a = Tagged(L"板元", L"qz_PlateRenfangLoad", 0, L"qz_FeaPlate");
  const std::uint64_t b = Tagged(L"板元", L"qz_PlateRenfangLoad", 1, L"qz_FeaPlate");
  Main(0).m_dRfLoad = 7.0;
  CPlateLoadDef* mine = AddPlateLoadDef(50.0, kPlateRenfangLoad);
  CPlateLoadDef* other = AddPlateLoadDef(60.0, kPlateRenfangLoad);
  // The id is copied here because the definition is gone after the confirmed delete, and mine must
  // not be read from then on.
  const int id = mine->nId;
  g_pCurPlateLoadDef = mine;
  Pick({a});
  EditPlateRenfangLoadByPick();
  g_pCurPlateLoadDef = other;
  Pick({b});
  EditPlateRenfangLoadByPick();
  // The reply has to be queued before the call that asks for it. After "no", both the plate's id
  // and the map must be unchanged.
  headless::PushAnswer(headless::Kind::MessageBox, L"IDNO");
  DeletePlateLoadDef(id);
  EXPECT_EQ(Main(0).m_nRfLoadDef, id);
  EXPECT_EQ(m_model.m_mapPlateLoadDef.GetCount(), 2);
  headless::PushAnswer(headless::Kind::MessageBox, L"IDYES");
  DeletePlateLoadDef(id);
  EXPECT_EQ(m_model.m_mapPlateLoadDef.GetCount(), 1);
  EXPECT_EQ(Main(0).m_nRfLoadDef, -1);
  EXPECT_EQ(Text(a), L"7.0");
  EXPECT_EQ(Main(1).m_nRfLoadDef, other->nId);  // another definition keeps id, string, colour
  EXPECT_EQ(Text(b), L"60.0");
  EXPECT_EQ(Ent(b).color, huxColor::ColorCFG[11]);
  // Since ids are reused, a plate that kept the deleted id would silently pick up the next
  // definition; this is why the delete must set its plates back to -1.
  EXPECT_EQ(AddPlateLoadDef(1.0, kPlateDeadLoad)->nId, id);  // the freed id is given out again
}

TEST_F(AttributeEditing, WaterproofSlabDesignViewsStoreTheTypedValueAsThePlatesOwn) {
  const std::uint64_t fsbText = Tagged(L"防水板", L"qz_PlateWaterHighLoad", 0, L"qz_FsbPlate");
  const std::uint64_t mainText = Tagged(L"板元", L"qz_PlateWaterHighLoad", 0, L"qz_FeaPlate");
  // The plate starts with a definition of 99, so the command has to clear the id as well as store
  // the typed value.
  Fsb().m_nHighWaterDef = AddPlateLoadDef(99.0, kPlateHighWaterLoad)->nId;
  CZiziRedave drawer;
  // The global drawer points at a local object for the length of the command and must be put back
  // before that object goes out of scope.
  CZiziRedave* saved = g_pDrawer;
  g_pDrawer = &drawer;
  drawer.printer->nDrawKind = 906;  // buoyancy picture
  headless::PushAnswer(headless::Kind::Prompt, L"42.25");
  Pick({fsbText, mainText});
  Cmd_ModifyFsbWaterLoad();
  g_pDrawer = saved;
  EXPECT_EQ(Fsb().m_nHighWaterDef, -1);
  EXPECT_DOUBLE_EQ(Fsb().CurHighWaterLoad(), 42.25);
  // 42.25 is an exact tie like 18.25 above and is shown as 42.2, while the stored value keeps both
  // decimals.
  EXPECT_EQ(Text(fsbText), L"42.2");
  EXPECT_EQ(Text(mainText), L"?");
  EXPECT_EQ(Main(0).m_nHighWaterDef, -1);
}

// ---- civil-defence grades ----

TEST_F(AttributeEditing, GradeDefaultShowsLookUpsAndTheParameterGradeColour) {
  m_model.InitRfGradeDefs();
  m_model.m_pCalPara->rfdj = 4;  // "C5", 0, 170, 255
  m_model.m_aFeaBeam.Add(new CFeaBeam());
  m_fsb.m_aFeaBeam.Add(new CFeaBeam());
  // The plate has a grade of its own while the beams rely on the parameter rfdj, so the reset
  // below takes both fallbacks.
  Main(0).m_nRfGrade = 3;
  const std::uint64_t plateText = Tagged(L"计算结果1", L"qz_RfGradeText", 0, L"qz_FeaPlate");
  const std::uint64_t beamText = Tagged(L"计算结果1", L"qz_RfGradeText", 0, L"qz_FeaBeam");
  const std::uint64_t fsbBeamText = Tagged(L"计算结果1", L"qz_RfGradeText", 0, L"qz_FsbBeam");
  const std::uint64_t hatch = Tagged(L"板元填充", L"qz_RfGradeHatch", 0, L"qz_FeaPlate", true);
  g_pCurRfGradeDef = nullptr;
  m_model.m_mapRfGradeDef.Lookup(6, g_pCurRfGradeDef);
  // A hatch works as a pick on its plate just as a text does. The plate's text is left unpicked,
  // to be reached later through the definition alone.
  Pick({fsbBeamText, hatch});
  EditRfGradeByPick();
  EXPECT_EQ(m_fsb.m_aFeaBeam[0]->m_nRfGradeDef, 6);
  EXPECT_EQ(m_model.m_aFeaBeam[0]->m_nRfGradeDef, -1);
  EXPECT_EQ(Text(fsbBeamText), L"C6");
  EXPECT_EQ(Main(0).m_nRfGradeDef, 6);
  EXPECT_EQ(Ent(hatch).color, huxColor(0, 0, 255));

  // Definition 6 keeps its id but now stands for grade 3. The plate holding it gets the new label
  // and colour although nothing is picked.
  ModifyRfGradeDef(6, 3, 0x00FF00);  // grade 3 in green
  EXPECT_EQ(Text(plateText), L"H5");
  EXPECT_EQ(Ent(hatch).color, huxColor(0, 255, 0));
  EXPECT_EQ(Text(beamText), L"?");  // not of the definition: only recoloured
  EXPECT_EQ(Ent(beamText).color, huxColor::ColorByLayer);

  RefreshRfGradeTextsByDef(-1, -1);
  EXPECT_EQ(Main(0).m_nRfGradeDef, -1);
  EXPECT_EQ(Text(plateText), L"H5");  // the plate's own grade 3
  EXPECT_EQ(Text(beamText), L"C5");   // the beams' grade parameter
  EXPECT_EQ(Text(fsbBeamText), L"C5");
  // The hatch takes the colour of the parameter grade 4 even though the plate's text shows its own
  // grade 3.
  EXPECT_EQ(Ent(hatch).color, huxColor(0, 170, 255));
  EXPECT_EQ(Ent(plateText).color, huxColor::ColorByLayer);
}

// ---- slab groups ----

TEST_F(AttributeEditing, SlabGroupPicksMovePlatesBetweenGroupsAndRemoveTakesThemOutOfTheirOwn) {
  auto* a = new CSlabGroup();
  a->nId = 1;
  a->crColor = 0x0000FF;
  auto* b = new CSlabGroup();
  b->nId = 2;
  b->crColor = 0x00FF00;
  // The map key and nId have to agree, because plates store the id and the group is found through
  // it.
  m_model.m_mapSlabGroup.SetAt(1, a);
  m_model.m_mapSlabGroup.SetAt(2, b);
  const std::uint64_t h0 = Tagged(L"板元填充", L"qz_FeaPlateGroup", 0, L"qz_FeaPlate", true);
  const std::uint64_t h1 = Tagged(L"板元填充", L"qz_FeaPlateGroup", 1, L"qz_FeaPlate", true);
  g_pCurSlabGroup = a;
  Pick({h0, h1});
  EditSlabGroupByPick();
  EXPECT_EQ(a->arrPlates.GetSize(), 2);
  g_pCurSlabGroup = b;
  Pick({h0});
  // Assigning to B must also take the plate off A's list, or it would be counted in both groups.
  EditSlabGroupByPick();
  EXPECT_EQ(Main(0).m_nSlabGroup, 2);
  EXPECT_EQ(a->arrPlates.GetSize(), 1);  // out of A
  EXPECT_EQ(b->arrPlates.GetSize(), 1);
  EXPECT_EQ(Ent(h0).color, huxColor(0, 255, 0));

  // The group to shrink is found through the plate's own id, so B being current makes no
  // difference.
  g_nGroupPickMode = 1;  // remove, with B current, a plate of A
  Pick({h1});
  EditSlabGroupByPick();
  EXPECT_EQ(Main(1).m_nSlabGroup, -1);
  EXPECT_EQ(a->arrPlates.GetSize(), 0);  // out of the group its id named
  EXPECT_EQ(b->arrPlates.GetSize(), 1);
  EXPECT_EQ(Ent(h1).color, huxColor(150, 150, 150));

  // Changes the plates' ids and hatch colours only. B's list still names plate 0 afterwards, so a
  // caller that wants the lists in step has to handle them separately.
  RefreshSlabGroupHatchesByGroup(2, -1);
  EXPECT_EQ(Main(0).m_nSlabGroup, -1);
  EXPECT_EQ(Ent(h0).color, huxColor(150, 150, 150));
  EXPECT_EQ(b->arrPlates.GetSize(), 1);  // lists untouched
}

// ---- rebar angles and waterproof-slab piles ----

TEST_F(AttributeEditing, AnglePicksRoundTheTextAndTurnItAndResetGoesBackToTheRaft) {
  CZiziRedave drawer;
  CZiziRedave* saved = g_pDrawer;
  g_pDrawer = &drawer;
  // The drawer holds degrees while plates and rafts hold radians. The value 29.6 is chosen because
  // it differs from its rounded text, 30.
  drawer.rebarAngle = 29.6;
  const std::uint64_t fsbText = Tagged(L"板元", L"qz_FsbPlate", 0, L"");
  const std::uint64_t mainText = Tagged(L"板元", L"qz_FeaPlate", 1, L"");
  Pick({fsbText});
  EditPlateRebarAngleByPick();
  const double rad = 29.6 * 3.14159265358979323846 / 180.0;
  EXPECT_NEAR(Fsb().m_dAngle, rad, 1e-12);
  EXPECT_DOUBLE_EQ(Main(0).m_dAngle, 0.0);
  EXPECT_EQ(Text(fsbText), L"30");
  // The text is turned by the unrounded angle; only the number it shows is rounded.
  EXPECT_NEAR(Ent(fsbText).angle, rad, 1e-12);
  EXPECT_EQ(Ent(fsbText).color, huxColor::ColorCFG[11]);
  ExpectArchivesSaved();

  m_model.m_aRaft[0]->dRebarAngle = 45.0 * 3.14159265358979323846 / 180.0;
  // Both models follow raft 0, which their plates name as owner, so 45 replaces the picked angle
  // as well as the angle of the plate that was not picked.
  ResetPlateRebarAngles();
  EXPECT_NEAR(Main(1).m_dAngle, m_model.m_aRaft[0]->dRebarAngle, 1e-12);
  EXPECT_EQ(Text(mainText), L"45");
  EXPECT_EQ(Text(fsbText), L"45");
  EXPECT_EQ(Ent(fsbText).color, huxColor::ColorByLayer);
  g_pDrawer = saved;
}

TEST_F(AttributeEditing, ARaftAnglePickSetsTheRaftAndItsPlates) {
  CZiziRedave drawer;
  CZiziRedave* saved = g_pDrawer;
  g_pDrawer = &drawer;
  drawer.rebarAngle = 30.0;
  const std::uint64_t raftText = Tagged(L"筏板标注", L"qz_Raft", 0, L"");
  ClearArchives();
  Pick({raftText});
  EditRaftRebarAngleByPick();
  const double rad = 30.0 * 3.14159265358979323846 / 180.0;
  EXPECT_NEAR(m_model.m_aRaft[0]->dRebarAngle, rad, 1e-12);
  EXPECT_NEAR(Main(1).m_dAngle, rad, 1e-12);
  // Unlike a pick on one plate, a pick on the raft reaches the plates of both models.
  EXPECT_NEAR(Fsb().m_dAngle, rad, 1e-12);
  EXPECT_EQ(Text(raftText), L"30");
  ExpectArchivesSaved();
  g_pDrawer = saved;
}

TEST_F(AttributeEditing, AWaterproofSlabPileShowsTheStoredWholeStiffness) {
  for (int i = 0; i < 2; ++i) m_fsb.m_aPile.Add(new CPile());
  const std::uint64_t t0 = Tagged(L"承台桩", L"qz_FsbPileKn", 0, L"");
  const std::uint64_t t1 = Tagged(L"锚杆", L"qz_FsbPileKn", 1, L"");
  struct Row {
    double value;
    int stored;
    const wchar_t* text;
  };
  // The fraction is cut off, not rounded: 1234.7 is stored as 1234. The second row depends on the
  // first, as -1.0 must be refused and leave the 1234 already there.
  for (const Row& r : {Row{1234.7, 1234, L"1234"}, Row{-1.0, 1234, L"1234"}}) {
    g_dFsbPileStiff = r.value;
    Pick({t0});
    EditFsbPileKByPick();
    EXPECT_EQ(m_fsb.m_aPile[0]->m_nKcDef, r.stored) << r.value;
    EXPECT_EQ(Text(t0), r.text) << r.value;
  }
  EXPECT_EQ(m_fsb.m_aPile[1]->m_nKcDef, -1);
  EXPECT_EQ(Text(t1), L"?");
  // TearDown does not reset this global, so the test does it here for those that follow.
  g_dFsbPileStiff = 10000.0;
}

// ---- archives ----

TEST_F(AttributeEditing, TheArchivesALoopSavesCarryTheNewIdsIntoAFreshModel) {
  g_pCurSoilGDef = AddSoilGDef(16.0);
  const std::uint64_t t = Tagged(L"板元", L"qz_SoilG", 1, L"qz_FeaPlate");
  CPlateThickDef* thick = AddPlateThickDef(700.0, 0xFF);
  // Set directly on the plate without an edit loop; it must still reach the archives, because the
  // soil-cover loop saves more than its own change.
  Main(0).m_nThickDef = thick->m_nID;
  Pick({t});
  EditSoilGByPick();

  // The fresh model gets plates with the same indices but no definitions, so whatever ids and
  // definitions it has after loading came from the files.
  CBaseModel fresh;
  for (int i = 0; i < 2; ++i) fresh.m_aFeaPlate.Add(Plate(i, 1000.0 * i, false));
  // The load functions fill the model the global points to, so the switch has to come before them.
  g_pCurModel = &fresh;
  EXPECT_EQ(LoadJcdlgPre(), 1);
  EXPECT_EQ(LoadDravoPre(), 1);
  CSoilGDef* g = nullptr;
  ASSERT_TRUE(fresh.m_mapSoilGDef.Lookup(g_pCurSoilGDef->m_nId, g));
  EXPECT_DOUBLE_EQ(g->m_dWeight, 16.0);
  CPlateThickDef* d = nullptr;
  ASSERT_TRUE(fresh.m_mapPlateThickDef.Lookup(thick->m_nID, d));
  EXPECT_DOUBLE_EQ(d->m_dThick, 700.0);
  EXPECT_EQ(fresh.m_aFeaPlate[1]->m_nSoilGDef, g_pCurSoilGDef->m_nId);
  EXPECT_EQ(fresh.m_aFeaPlate[0]->m_nThickDef, thick->m_nID);
  EXPECT_EQ(fresh.m_aFeaPlate[0]->m_nSoilGDef, -1);
  // fresh is a local object, so the global must stop pointing at it before the test returns.
  g_pCurModel = &m_model;
}

}  // namespace

}  // namespace attribute_editing_test
