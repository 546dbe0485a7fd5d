// Plate thickness edited on the drawing: picks on tagged texts and hatches, definitions added,
// modified and deleted, selection by definition.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "shell/PlateThickEdit.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "graphics/huxLayer.h"
#include "graphics/huxXData.h"
#include "session/ProjectFiles.h"
#include "model/CBaseModel.h"
#include "model/CPlateThickDef.h"
#include "platform/winapi/TempDir.h"
#include "winapi/Headless.h"

namespace fs = std::filesystem;

namespace {

class AttributeEditing : public ::testing::Test {
 protected:
  void SetUp() override {
    drawing::Current().Reset();
    headless::ClearAnswers();
    m_savedModel = g_pCurModel;
    m_savedFsb = g_pFsbModel;
    g_pCurModel = &m_model;
    g_pFsbModel = &m_fsb;
    g_pCurPlateThickDef = nullptr;
    m_textLayer = Layer(L"计算结果1");
    m_hatchLayer = Layer(L"板元填充");
    for (double own : {400.0, 600.0}) m_model.m_aFeaPlate.Add(Plate(own));
    m_fsb.m_aFeaPlate.Add(Plate(250.0));
    m_text0 = Tagged(m_textLayer, L"qz_PlateThickText", 0, L"qz_FeaPlate");
    m_text1 = Tagged(m_textLayer, L"qz_PlateThickText", 1, L"qz_FeaPlate");
    m_fsbText0 = Tagged(m_textLayer, L"qz_PlateThickText", 0, L"qz_FsbPlate");
    m_hatch0 = Tagged(m_hatchLayer, L"qz_PlateThickHatch", 0, L"qz_FeaPlate");
  }
  void TearDown() override {
    g_pCurPlateThickDef = nullptr;
    m_model.m_aFeaPlate.DeepRemoveAll();
    m_fsb.m_aFeaPlate.DeepRemoveAll();
    g_pCurModel = m_savedModel;
    g_pFsbModel = m_savedFsb;
    headless::ClearAnswers();
    drawing::Current().Reset();
  }
  static std::uint64_t Layer(const wchar_t* name) {
    huxLayer layer;
    layer.SetName(name);
    std::uint64_t id = 0;
    EXPECT_EQ(GraphicFunc::SetLayer(layer, 1, &id), 0);
    return id;
  }
  static CFeaPlate* Plate(double own) {
    auto* p = new CFeaPlate();
    p->m_dThick = own;
    p->m_dOwnThick = own;
    return p;
  }
  // A thickness text (or a solid hatch) on the layer, tagged with the plate number and list key.
  static std::uint64_t Tagged(std::uint64_t layer, const wchar_t* set, int number, const wchar_t* kind) {
    GraphicFunc::SetCurrentLayer(layer);
    std::uint64_t id = 0;
    if (std::wstring(set) == L"qz_PlateThickHatch") {
      const double x[] = {0, 1, 1, 0}, y[] = {0, 0, 1, 1};
      EXPECT_EQ(GraphicFunc::AddHatch(4, x, y, L"SOLID", 1.0, &id), 0);
    } else {
      EXPECT_EQ(GraphicFunc::AddText(L"0", 0.0, 0.0, &id, 0, 0, 300.0, 0.0), 0);
    }
    huxXDataArray items;
    items.Add(huxXData(number, 5));
    items.Add(huxXData(kind, 11));
    EXPECT_EQ(GraphicFunc::SetXDatasetAt(id, set, items), 0);
    return id;
  }
  static const drawing::Entity& Ent(std::uint64_t id) { return *drawing::Current().FindEntity(id); }
  static void Pick(std::vector<std::uint64_t> ids) {
    std::wstring answer;
    for (std::uint64_t id : ids) answer += std::to_wstring(id) + L" ";
    headless::PushAnswer(headless::Kind::Pick, answer);
  }

  CBaseModel m_model;
  CFsbModel m_fsb;
  CBaseModel* m_savedModel = nullptr;
  CFsbModel* m_savedFsb = nullptr;
  std::uint64_t m_textLayer = 0, m_hatchLayer = 0;
  std::uint64_t m_text0 = 0, m_text1 = 0, m_fsbText0 = 0, m_hatch0 = 0;
};

TEST_F(AttributeEditing, NewDefinitionsFollowTheLargestUserId) {
  CPlateThickDef* first = AddPlateThickDef(500.0, 0x0000FF);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->m_nID, 1);
  auto* automatic = new CPlateThickDef();
  automatic->m_nID = 10004;
  m_model.m_mapPlateThickDef.SetAt(10004, automatic);
  auto* three = new CPlateThickDef();
  three->m_nID = 3;
  m_model.m_mapPlateThickDef.SetAt(3, three);
  EXPECT_EQ(AddPlateThickDef(700.0, 0)->m_nID, 4);
}

TEST_F(AttributeEditing, PicksGiveTheCurrentDefinitionToTheirOwnModelsPlates) {
  TempDir project;
  SetProjectPath(project.win().c_str());
  CPlateThickDef* def = AddPlateThickDef(800.0, 0x00FF00);  // green
  // First pick with no current definition changes nothing; then the fsb text and the main hatch.
  Pick({m_text0});
  headless::PushAnswer(headless::Kind::Pick, L"none");
  const std::vector<std::wstring> before = {Ent(m_text0).text};
  EditPlateThickByPick();
  EXPECT_EQ(m_model.m_aFeaPlate[0]->m_nThickDef, -1);
  EXPECT_EQ(Ent(m_text0).text, before[0]);
  const fs::path results = fs::path(project.native()) / "基础计算及结果输出";
  for (const char* archive : {"dravo.result", "jcfsb.result", "jcdlg.pre", "dravo.pre"})
    EXPECT_TRUE(fs::exists(results / archive)) << archive;  // saved although nothing changed

  g_pCurPlateThickDef = def;
  Pick({m_fsbText0, m_hatch0});
  EditPlateThickByPick();
  EXPECT_EQ(m_fsb.m_aFeaPlate[0]->m_nThickDef, def->m_nID);
  EXPECT_DOUBLE_EQ(m_fsb.m_aFeaPlate[0]->m_dThick, 800.0);
  EXPECT_EQ(Ent(m_fsbText0).text, L"800");
  EXPECT_EQ(Ent(m_fsbText0).color, huxColor::ColorCFG[11]);
  EXPECT_EQ(Ent(m_hatch0).color, huxColor(0, 255, 0));
  EXPECT_EQ(m_model.m_aFeaPlate[0]->m_nThickDef, def->m_nID);  // through its hatch
  EXPECT_EQ(m_model.m_aFeaPlate[1]->m_nThickDef, -1);
  EXPECT_EQ(Ent(m_text0).text, before[0]);  // its text was not picked
  SetProjectPath(L"");
}

TEST_F(AttributeEditing, DeletingADefinitionGivesItsPlatesTheirOwnThickness) {
  CPlateThickDef* a = AddPlateThickDef(800.0, 0x0000FF);
  CPlateThickDef* b = AddPlateThickDef(900.0, 0xFF0000);
  const int idA = a->m_nID;
  RefreshPlateThickTextsByDef(-1, idA);  // every plate in the drawing takes A
  EXPECT_EQ(Ent(m_text1).text, L"800");
  EXPECT_EQ(Ent(m_hatch0).color, huxColor(255, 0, 0));
  m_model.m_aFeaPlate[1]->m_nThickDef = b->m_nID;  // plate 1 moves to B
  m_model.m_aFeaPlate[1]->m_dThick = 900.0;
  SelectPlateThickTextsByDef(idA);
  EXPECT_EQ(CommandFunc::GetSelectSetIds(), (std::vector<std::uint64_t>{m_text0, m_fsbText0}));
  g_pCurPlateThickDef = a;
  DeletePlateThickDef(idA);
  EXPECT_EQ(g_pCurPlateThickDef, nullptr);
  EXPECT_EQ(m_model.m_aFeaPlate[0]->m_nThickDef, -1);
  EXPECT_DOUBLE_EQ(m_model.m_aFeaPlate[0]->m_dThick, 400.0);
  EXPECT_EQ(Ent(m_text0).text, L"400");
  EXPECT_EQ(Ent(m_text0).color, huxColor::ColorByLayer);
  EXPECT_EQ(Ent(m_fsbText0).text, L"250");
  EXPECT_EQ(Ent(m_hatch0).color, huxColor(150, 150, 150));  // its hatch follows the text
  EXPECT_EQ(m_model.m_aFeaPlate[1]->m_nThickDef, b->m_nID);  // another definition: kept
  EXPECT_EQ(Ent(m_text1).color, huxColor::ColorCFG[11]);
  ModifyPlateThickDef(b->m_nID, 950.0, 0);
  EXPECT_EQ(Ent(m_text1).text, L"950");
  DeletePlateThickDef(idA);  // gone already: nothing
  SelectPlateThickTextsByDef(-1);
  EXPECT_TRUE(CommandFunc::GetSelectSetIds().empty());
}

}  // namespace
