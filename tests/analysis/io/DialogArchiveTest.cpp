// "jcdlg.pre": attribute tables, parameter rows and their date gates against hand-built bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "ArchiveBytes.h"
#include "session/AnalysisDriverState.h"
#include "hostapi/VezaHost.h"
#include "io/AnalysisArchives.h"
#include "model/CCalPara.h"
#include "session/ProjectFiles.h"
#include "members/dais/DaisSettings.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CPlateLoadDef.h"
#include "model/CPlateThickDef.h"
#include "model/CSlabGroup.h"
#include "platform/winapi/TempDir.h"

namespace {

// The Chinese-code edition's file. EditionWithoutItsOwnFileTakesTheParametersOfAnother shows the
// other editions using folders that end in EU and US, so tests that go through this path need a
// model whose m_nCodeType is 0.
const std::string kFile = "基础计算及结果输出/jcdlg.pre";

// Values that differ from every default, one per parameter row.
struct SourceValues {
  CCalPara p;
  // Stage switches, coupling and tolerance are globals outside CCalPara, so they are carried
  // beside it. The fixture presets each switch to 1, so only the even indices, 0 here, can show
  // that their rows were read.
  int stages[7] = {0, 1, 0, 1, 0, 1, 0};
  int coupling = 1;
  double tolerance = 12.5;
  SourceValues() {
    // Bits are set in both halves so that a 16-bit read can be told from a 32-bit one: the narrow
    // form keeps 0x0012 and loses 0x0015.
    p.nCalOption = 0x00150012;
    p.nSettleIterMax = 11;
    p.dSettleIterTol = 3.5;
    p.bBaseUseSettleStiff = 1;
    p.bNewMethodCalK = 0;
    p.bAddForceMindlinCJ = 1;
    p.bNoMaxLayerThick = 0;
    p.dMaxLayerThick = 1.25;
    p.nPilePunchMode = 1;
    p.nColumnWallLoadMode = 0;
    p.bInPlane = 0;
    p.bOutPlane = 0;
    p.dLLTorsionModify = 0.55;
    p.iWaterAndRenfang = 0;
    p.nSupportLenMode = 0;
    p.dSupportLen = 1.75;
    p.dSupportSpanRatio = 0.25;
    p.iTwoPileDaisMethod = 2;
    p.nRoundDigits = 6;
    p.bMinCalDepth = 1;
    p.dMinCalDepth = 33.0;
    p.dAnchorYieldRatio = 3.5;
    p.dSolidStiffReduce = 0.65;
    p.dCtrlLambda = 0.2;
    p.dWallRatioLB = 9.0;
    p.iMultiLayerMethod = 1;
    p.iEqualActionMethod = 1;
    p.dDeformRatio = 0.03;
    p.dStressRatio = 0.4;
    p.dRsMinYyBot = 0.0025;
    p.dPileImportant = 1.1;
    p.dDaisLBRatio = 2.5;
    p.dFeaMemoryGB = 4.0;
    // Each slot holds its own number, so a shift by one element shows up: slot 99 must come back
    // as 199. Slot 0 (100.0) must not reach the file, where dFeaMemoryGB takes its place.
    for (int i = 0; i < 100; ++i) p.dReservePara[i] = 100.0 + i;
    p.nRfLoadType = 1;
    p.bCombWallAsRect = 1;
    // Slots 0 and 1 are not stored either: nRfLoadType and bCombWallAsRect stand there in the row.
    for (int i = 0; i < 100; ++i) p.nReservePara[i] = 1000 + i;
  }
};

// The 43 rows in file order, as a file of 20191230 holds them.
std::vector<ArchiveBytes> ParamRows(const SourceValues& v) {
  const CCalPara& p = v.p;
  // Index is the row number less one. The order is the file format itself:
  // DateGatesOfTablesAndRows builds files of earlier dates from the first n elements, so a new row
  // belongs at the end.
  std::vector<ArchiveBytes> r(43);
  r[0].i32(static_cast<int>(p.nCalOption));
  r[1].i32(p.nSettleIterMax);
  r[2].f64(p.dSettleIterTol);
  r[3].i32(p.bBaseUseSettleStiff);
  r[4].i32(p.bNewMethodCalK);
  r[5].i32(p.bAddForceMindlinCJ);
  r[6].i32(p.bNoMaxLayerThick);
  r[7].f64(p.dMaxLayerThick);
  r[8].i32(p.nPilePunchMode);
  r[9].i32(p.nColumnWallLoadMode);
  r[10].i32(p.bInPlane);
  r[11].i32(p.bOutPlane);
  r[12].f64(p.dLLTorsionModify);
  r[13].i32(p.iWaterAndRenfang);
  r[14].i32(p.nSupportLenMode);
  r[15].f64(p.dSupportLen);
  r[16].f64(p.dSupportSpanRatio);
  r[17].i32(p.iTwoPileDaisMethod);
  r[18].i32(p.nRoundDigits);
  r[19].i32(p.bMinCalDepth);
  r[20].f64(p.dMinCalDepth);
  // One row for each switch, rows 22 to 28, unlike the reserve arrays, which are one row of 100
  // values each.
  for (int i = 0; i < 7; ++i) r[21 + i].i32(v.stages[i]);
  r[28].i32(v.coupling);
  r[29].f64(p.dAnchorYieldRatio);
  r[30].f64(p.dSolidStiffReduce);
  r[31].f64(v.tolerance);
  r[32].f64(p.dCtrlLambda);
  r[33].f64(p.dWallRatioLB);
  r[34].i32(p.iMultiLayerMethod);
  r[35].i32(p.iEqualActionMethod);
  r[36].f64(p.dDeformRatio);
  r[37].f64(p.dStressRatio);
  r[38].f64(p.dRsMinYyBot);
  r[39].f64(p.dPileImportant);
  r[40].f64(p.dDaisLBRatio);
  // Row 42 is 800 bytes: the memory size, then reserve slots 1 to 99.
  r[41].f64(p.dFeaMemoryGB);
  for (int i = 1; i < 100; ++i) r[41].f64(p.dReservePara[i]);
  // Row 43 is 400 bytes: two named integers, then reserve slots 2 to 99.
  r[42].i32(p.nRfLoadType).i32(p.bCombWallAsRect);
  for (int i = 2; i < 100; ++i) r[42].i32(p.nReservePara[i]);
  return r;
}

// One slab group as stored: number, name, colour, plate count in 16 bits, plate numbers, then the
// two parts added by later dates. The values must match those FillTables gives the group, or the
// byte comparison in WritesTablesThenTheParameterRows fails.
ArchiveBytes SlabGroupBytes(bool withValues, bool withGrade) {
  ArchiveBytes b;
  b.i32(1).wstr(u"A区").i32(255).u16(2).i32(4).i32(9);
  if (withValues) {
    // The switches and the nine doubles come and go together, 76 bytes in all.
    b.i32(0x3);
    for (double d : {15000.0, 18.0, 1.0, 2.0, 3.0, 4.0, 5.0, 200.0, 1.2}) b.f64(d);
  }
  if (withGrade) b.i32(2);
  return b;
}

// Gives each test an empty project folder and a model of its own. The loader and the writer take
// no arguments and work on g_pCurModel, the project path and three globals, so these are set
// before each test and put back after it; otherwise one test's values would leak into the next.
class DialogArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VezaSetBuildingCodeType(0);
    SetProjectPath(m_project.win().c_str());
    m_model.m_nCodeType = 0;
    g_pCurModel = &m_model;
    std::fill(std::begin(g_nStageSwitches), std::end(g_nStageSwitches), 1);
    g_bSuperBaseModel = 0;
    g_dThreePileTolerance = 10.0;
  }
  void TearDown() override {
    // m_model is destroyed with the fixture, so the global pointer must not outlive it.
    g_pCurModel = nullptr;
    SetProjectPath(L"");
    std::fill(std::begin(g_nStageSwitches), std::end(g_nStageSwitches), 1);
    g_bSuperBaseModel = 0;
    g_dThreePileTolerance = 10.0;
  }
  // Puts the source values where SaveJcdlgPre looks for them: the parameters in the current
  // model's record, the rest in the globals.
  void UseSource(const SourceValues& v) {
    *m_model.m_pCalPara = v.p;
    std::copy(std::begin(v.stages), std::end(v.stages), g_nStageSwitches);
    g_bSuperBaseModel = v.coupling;
    g_dThreePileTolerance = v.tolerance;
  }
  // Puts one definition in each attribute table, except thickness, which gets two. Every map key
  // equals the number inside the definition, and TableBytes spells out the same values by hand, so
  // the two must be changed together.
  void FillTables() {
    auto* k = new CPileKDef;
    k->m_nId = 2, k->m_dKc = 1000.0, k->m_dKt = 500.0, k->m_dKh = 0.0;
    m_model.m_mapPileKDef.SetAt(2, k);
    auto* s = new CSoilKDef;
    s->m_nId = 1, s->m_dKc = 20000.0, s->m_dKt = 0.0;
    m_model.m_mapSoilKDef.SetAt(1, s);
    auto* g = new CSoilGDef;
    g->m_nId = 5, g->m_nKind = 0, g->m_dWeight = 18.0;
    m_model.m_mapSoilGDef.SetAt(5, g);
    auto* l = new CPlateLoadDef;
    l->nId = 3, l->nKind = 1, l->dValue = 2.5, l->nUsed = 1;
    m_model.m_mapPlateLoadDef.SetAt(3, l);
    auto* grp = new CSlabGroup;
    grp->nId = 1, grp->strName = L"A区", grp->crColor = 255, grp->nParamFlags = 0x3, grp->nRfGrade = 2;
    grp->arrPlates.Add(4), grp->arrPlates.Add(9);
    grp->dSoilK = 15000.0, grp->dSoilG = 18.0, grp->dDeadLoad = 1.0, grp->dLiveLoad = 2.0, grp->dRfLoad = 3.0;
    grp->dWaterLow = 4.0, grp->dWaterHigh = 5.0, grp->dSoilCapacity = 200.0, grp->dSeismicAdjust = 1.2;
    m_model.m_mapSlabGroup.SetAt(1, grp);
    // Only number 3 is expected in the file; 10002 stays in memory, so a reload finds one
    // thickness.
    for (auto [id, thick, color] : {std::tuple{3, 400.0, 0xFF}, std::tuple{10002, 300.0, 0x80}}) {
      auto* t = new CPlateThickDef;
      t->m_nID = id, t->m_dThick = thick, t->m_nColor = static_cast<COLORREF>(color);
      m_model.m_mapPlateThickDef.SetAt(id, t);
    }
  }
  // Tables 1-6 as FillTables stores them: the thickness table holds number 3 only.
  static ArchiveBytes TableBytes(bool withThick, bool groupValues, bool groupGrade) {
    // Each table is a count, then for each entry the map key followed by the definition, which
    // starts with its own number; that is why numbers appear twice. The pile table is 1, 2, 2 and
    // three doubles: 12 + 24 = 36 bytes.
    ArchiveBytes b;
    b.i32(1).i32(2).i32(2).f64(1000.0).f64(500.0).f64(0.0);
    b.i32(1).i32(1).i32(1).f64(20000.0).f64(0.0);
    b.i32(1).i32(5).i32(5).i32(0).f64(18.0);
    b.i32(1).i32(3).i32(3).i32(1).f64(2.5).i32(1);
    b.i32(1).i32(1).add(SlabGroupBytes(groupValues, groupGrade));
    if (withThick) b.i32(1).i32(3).i32(3).f64(400.0).i32(0xFF);
    return b;
  }
  std::string FileBytes() const { return m_project.read(kFile); }
  void WriteFile(const ArchiveBytes& b) const { m_project.write(kFile, b.s); }

  TempDir m_project;
  CBaseModel m_model;
};

TEST_F(DialogArchiveTest, WritesTablesThenTheParameterRows) {
  FillTables();
  SourceValues v;
  UseSource(v);
  SaveJcdlgPre();
  ArchiveBytes expected;
  expected.i32(20191230).add(TableBytes(true, true, true));
  for (const ArchiveBytes& row : ParamRows(v)) expected.add(row);
  const std::string written = FileBytes();
  EXPECT_EQ(written.size(), expected.s.size());
  EXPECT_TRUE(written == expected.s);
  // Row 42 starts with dFeaMemoryGB (4.0), not the reserved element 0 (100.0).
  const std::size_t row42 = expected.s.size() - 8 * 100 - 4 * 100;
  // The offset counts back 1200 bytes from the end, 800 for row 42 and 400 for row 43. The bytes
  // are copied out because a position in a string need not be aligned for a double.
  double first = 0.0;
  std::memcpy(&first, written.data() + row42, 8);
  EXPECT_EQ(first, 4.0);
}

TEST_F(DialogArchiveTest, WriteReadWriteIsByteIdentical) {
  FillTables();
  SourceValues v;
  UseSource(v);
  SaveJcdlgPre();
  const std::string first = FileBytes();

  // The second model and the reset globals hold defaults, so whatever the second save writes
  // beyond them must have come through the load.
  CBaseModel fresh;
  fresh.m_nCodeType = 0;
  g_pCurModel = &fresh;
  std::fill(std::begin(g_nStageSwitches), std::end(g_nStageSwitches), 1);
  g_bSuperBaseModel = 0;
  g_dThreePileTolerance = 10.0;
  ASSERT_EQ(LoadJcdlgPre(), 1);
  EXPECT_EQ(fresh.m_mapPlateThickDef.GetCount(), 1);
  CSlabGroup* group = nullptr;
  ASSERT_TRUE(fresh.m_mapSlabGroup.Lookup(1, group));
  EXPECT_EQ(group->strName, CString(L"A区"));
  ASSERT_EQ(group->arrPlates.GetSize(), 2);
  EXPECT_EQ(group->arrPlates[1], 9);
  EXPECT_EQ(group->nRfGrade, 2);
  EXPECT_EQ(fresh.m_pCalPara->dFeaMemoryGB, 4.0);
  EXPECT_EQ(fresh.m_pCalPara->dReservePara[0], 0.0);  // element 0 lives in memory only
  // Slot 1 was 1001 in the source, but its place in the row holds bCombWallAsRect, so the default
  // 0 remains.
  EXPECT_EQ(fresh.m_pCalPara->nReservePara[1], 0);
  EXPECT_EQ(g_nStageSwitches[1], 1);
  EXPECT_EQ(g_nStageSwitches[2], 0);
  EXPECT_EQ(g_bSuperBaseModel, 1);
  EXPECT_EQ(g_dThreePileTolerance, 12.5);
  SaveJcdlgPre();
  EXPECT_TRUE(FileBytes() == first);
  // fresh dies at the end of this test, so the pointer goes back to the fixture's model first.
  g_pCurModel = &m_model;
}

// One file date with the parts a file of that date contains. The rows present are always the first
// n of ParamRows, and the expected option word depends on both its width and the date.
struct GateCase {
  int stamp;
  bool thickTable;     // table 6 present
  bool groupValues;    // slab-group switches and values (after 20170806)
  bool groupGrade;     // slab-group grade (after 20190906)
  int rows;            // parameter rows present
  bool narrowOption;   // option word in 16 bits
  unsigned option;     // option word after reading
};

TEST_F(DialogArchiveTest, DateGatesOfTablesAndRows) {
  const SourceValues v;
  const CCalPara defaults;
  // The stamps lie on or near the dates where the layout changes. A narrow word reads as 0x0012;
  // up to 20171227 the default bits are added, 0x0012 | 0x2810 = 0x2812. The last two files end
  // after the tables, one stamped 20160331 and one a day past the writer's 20191230: both must
  // load with the parameters left at their defaults.
  const GateCase cases[] = {
      {20191230, true, true, true, 43, false, 0x00150012u},
      {20190726, true, true, false, 40, false, 0x00150012u},
      {20180927, true, true, false, 38, true, 0x0012u},
      {20171227, false, true, false, 33, true, 0x0012u | 0x2810u},
      {20170806, false, false, false, 32, true, 0x0012u | 0x2810u},
      {20160401, false, false, false, 31, true, 0x0012u | 0x2810u},
      {20160331, false, false, false, 0, true, defaults.nCalOption},
      {20191231, true, true, true, 0, false, defaults.nCalOption},
  };
  const std::vector<ArchiveBytes> rows = ParamRows(v);
  for (const GateCase& c : cases) {
    SCOPED_TRACE(c.stamp);
    CBaseModel model;
    model.m_nCodeType = 0;
    g_pCurModel = &model;
    // Globals keep the previous case's values, which would hide a row that was not read.
    std::fill(std::begin(g_nStageSwitches), std::end(g_nStageSwitches), 1);
    g_dThreePileTolerance = 10.0;
    ArchiveBytes file;
    file.i32(c.stamp).add(TableBytes(c.thickTable, c.groupValues, c.groupGrade));
    for (int r = 0; r < c.rows; ++r) {
      // Only the first row has a narrow form; the cast keeps the low half, 0x0012, in two bytes.
      if (r == 0 && c.narrowOption)
        file.u16(static_cast<std::uint16_t>(v.p.nCalOption));
      else
        file.add(rows[r]);
    }
    WriteFile(file);
    ASSERT_EQ(LoadJcdlgPre(), 1);
    const CCalPara& p = *model.m_pCalPara;
    EXPECT_EQ(p.nCalOption, c.option);
    EXPECT_EQ(model.m_mapPlateThickDef.GetCount(), c.thickTable ? 1 : 0);
    CSlabGroup* group = nullptr;
    ASSERT_TRUE(model.m_mapSlabGroup.Lookup(1, group));
    EXPECT_EQ(group->arrPlates.GetSize(), 2);
    // 20000.0 is what a group holds when the file has no values for it.
    EXPECT_EQ(group->dSoilK, c.groupValues ? 15000.0 : 20000.0);
    EXPECT_EQ(group->nParamFlags, c.groupValues ? 3 : 0);
    EXPECT_EQ(group->nRfGrade, c.groupGrade ? 2 : 0);
    // First, middle and last row of each gated block: read exactly when the stamp allows it.
    EXPECT_EQ(p.nSettleIterMax, c.rows >= 2 ? 11 : defaults.nSettleIterMax);
    // This is row 22, but rows 1 to 31 form a single block: a file has all of them or none.
    EXPECT_EQ(g_nStageSwitches[0], c.rows >= 31 ? 0 : 1);
    EXPECT_EQ(p.dSolidStiffReduce, c.rows >= 31 ? 0.65 : defaults.dSolidStiffReduce);
    EXPECT_EQ(g_dThreePileTolerance, c.rows >= 32 ? 12.5 : 10.0);
    EXPECT_EQ(p.dCtrlLambda, c.rows >= 33 ? 0.2 : defaults.dCtrlLambda);
    EXPECT_EQ(p.dWallRatioLB, c.rows >= 34 ? 9.0 : defaults.dWallRatioLB);
    EXPECT_EQ(p.dStressRatio, c.rows >= 38 ? 0.4 : defaults.dStressRatio);
    EXPECT_EQ(p.dPileImportant, c.rows >= 40 ? 1.1 : defaults.dPileImportant);
    EXPECT_EQ(p.dFeaMemoryGB, c.rows >= 43 ? 4.0 : defaults.dFeaMemoryGB);
    // The last slots of the two reserve rows prove that both were read to their ends.
    EXPECT_EQ(p.dReservePara[99], c.rows >= 43 ? 199.0 : 0.0);
    EXPECT_EQ(p.nReservePara[99], c.rows >= 43 ? 1099 : 0);
  }
  g_pCurModel = &m_model;
}

// Parameters outside their ranges (an iteration count of -5 or 2e9, a tolerance of NaN or 0, a
// stage switch of 2) are named and take their defaults; the rows in range are kept.
TEST_F(DialogArchiveTest, OutOfRangeParametersTakeTheirDefaults) {
  struct Case {
    int iterations;
    double tolerance;
    int stage;
  };
  // Each parameter is tried on either side of its range: -5 and 2000000000 around 1 to 100, 2 and
  // -1 around 0 to 1.
  const Case cases[] = {{-5, std::nan(""), 2}, {2000000000, 0.0, -1}};
  const CCalPara defaults;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iterations);
    SourceValues v;
    v.p.nSettleIterMax = c.iterations;
    v.p.dSettleIterTol = c.tolerance;
    v.stages[0] = c.stage;
    ArchiveBytes file;
    file.i32(20191230).add(TableBytes(true, true, true));
    for (const ArchiveBytes& row : ParamRows(v)) file.add(row);
    WriteFile(file);
    ::testing::internal::CaptureStdout();
    // A value out of range is no damage: the load still returns 1, where a truncated file gives
    // -1.
    ASSERT_EQ(LoadJcdlgPre(), 1);
    const std::string out = ::testing::internal::GetCapturedStdout();
    const CCalPara& p = *m_model.m_pCalPara;
    EXPECT_EQ(p.nSettleIterMax, defaults.nSettleIterMax);
    EXPECT_EQ(p.dSettleIterTol, defaults.dSettleIterTol);
    EXPECT_EQ(g_nStageSwitches[0], 1);
    // A row between the rejected ones keeps its stored value, so the replacement is made per
    // parameter.
    EXPECT_EQ(p.dMaxLayerThick, 1.25);
    EXPECT_EQ(g_nStageSwitches[1], 1);
    EXPECT_NE(out.find("jcdlg.pre中的参数nSettleIterMax=" + std::to_string(c.iterations) + "不在1至100之间，取默认值6"),
              std::string::npos)
        << out;
    // Only the name is matched, as the printed form of NaN is not fixed.
    EXPECT_NE(out.find("的参数dSettleIterTol="), std::string::npos) << out;
    EXPECT_NE(out.find("的参数g_nStageSwitches[0]=" + std::to_string(c.stage) + "不在0至1之间，取默认值1"),
              std::string::npos)
        << out;
  }
}

TEST_F(DialogArchiveTest, ReadsNothingBeforeItsFirstDateOrWithoutModel) {
  // The tables are well formed, so the date alone makes the load return 0.
  WriteFile(ArchiveBytes().i32(20140710).add(TableBytes(false, false, false)));
  EXPECT_EQ(LoadJcdlgPre(), 0);
  EXPECT_EQ(m_model.m_mapPileKDef.GetCount(), 0);
  g_pCurModel = nullptr;
  WriteFile(ArchiveBytes().i32(20191230).add(TableBytes(true, true, true)));
  EXPECT_EQ(LoadJcdlgPre(), 0);
  SaveJcdlgPre();  // no model: the file stays as it was
  // Stamp and tables only: a save would have added the rows and made the file longer.
  EXPECT_EQ(FileBytes().size(), 4u + TableBytes(true, true, true).s.size());
}

TEST_F(DialogArchiveTest, KeyPresentAlreadyTakesTheStoredDefinition) {
  auto* old = new CPileKDef;
  old->m_nId = 2, old->m_dKc = 1.0;
  m_model.m_mapPileKDef.SetAt(2, old);
  // Number 7 is in the model but not in the file; it must survive the load, which gives the count
  // of 2 below.
  auto* other = new CPileKDef;
  other->m_nId = 7;
  m_model.m_mapPileKDef.SetAt(7, other);
  WriteFile(ArchiveBytes().i32(20160331).add(TableBytes(false, false, false)));
  ASSERT_EQ(LoadJcdlgPre(), 1);
  CPileKDef* k = nullptr;
  // Looked up again through the map, so the test holds whether the load refills the old object or
  // puts another in its place.
  ASSERT_TRUE(m_model.m_mapPileKDef.Lookup(2, k));
  EXPECT_EQ(k->m_dKc, 1000.0);
  EXPECT_EQ(m_model.m_mapPileKDef.GetCount(), 2);  // the table is not emptied first
}

// An edition whose result folder holds no file yet takes the parameters (not the attribute tables, which
// name that folder's plates) of another edition's file, and says so in the session's language; a file of
// its own is read as it is.
TEST_F(DialogArchiveTest, EditionWithoutItsOwnFileTakesTheParametersOfAnother) {
  const struct {
    int language, edition;
    const char *line, *folder;
  } cases[] = {
      {0, 1, "欧洲规范EC2的结果文件夹中尚无高级参数（jcdlg.pre），已取用按中国规范设置的高级参数", "基础计算及结果输出EU/"},
      {1, 2, "The result folder of ACI 318M-14 holds no advanced parameters yet (jcdlg.pre): those set under the Chinese "
             "codes are taken", "基础计算及结果输出US/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edition);
    TempDir project;
    SetProjectPath(project.win().c_str());
    VezaSetLanguageCode(c.language);
    CBaseModel gb;
    gb.m_nCodeType = 0;
    g_pCurModel = &gb;
    SourceValues v;
    *gb.m_pCalPara = v.p;
    std::copy(std::begin(v.stages), std::end(v.stages), g_nStageSwitches);
    g_bSuperBaseModel = v.coupling;
    g_dThreePileTolerance = v.tolerance;
    auto* k = new CPileKDef;
    // This definition goes into the file to be borrowed from; the count of 0 after the load shows
    // that the tables were left behind.
    k->m_nId = 2;
    gb.m_mapPileKDef.SetAt(2, k);
    SaveJcdlgPre();

    CBaseModel other;
    // Only the model's code type changes between the save and the load, and with it the result
    // folder.
    other.m_nCodeType = c.edition;
    g_pCurModel = &other;
    std::fill(std::begin(g_nStageSwitches), std::end(g_nStageSwitches), 1);
    g_bSuperBaseModel = 0;
    g_dThreePileTolerance = 10.0;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(LoadJcdlgPre(), 1);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(c.line), std::string::npos) << out;
    EXPECT_EQ(other.m_pCalPara->nCalOption, v.p.nCalOption);
    EXPECT_EQ(other.m_pCalPara->dSupportSpanRatio, v.p.dSupportSpanRatio);
    EXPECT_EQ(g_nStageSwitches[0], 0);
    EXPECT_EQ(g_bSuperBaseModel, 1);
    EXPECT_EQ(g_dThreePileTolerance, 12.5);
    EXPECT_EQ(other.m_mapPileKDef.GetCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(project.native() + "/" + c.folder + "jcdlg.pre"));  // nothing written

    // The edition's own file (the defaults) stands, without a line.
    CBaseModel own;
    own.m_nCodeType = c.edition;
    g_pCurModel = &own;
    SaveJcdlgPre();
    ASSERT_TRUE(std::filesystem::exists(project.native() + "/" + c.folder + "jcdlg.pre"));
    CBaseModel again;
    again.m_nCodeType = c.edition;
    g_pCurModel = &again;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(LoadJcdlgPre(), 1);
    EXPECT_EQ(::testing::internal::GetCapturedStdout().find("jcdlg.pre"), std::string::npos);
    // The borrowed file holds 0x00150012, so the default word shows that the edition's own file
    // was read.
    EXPECT_EQ(again.m_pCalPara->nCalOption, CCalPara().nCalOption);
    // The models of this pass and its folder are about to be destroyed, so pointer and path return
    // to the fixture's.
    g_pCurModel = &m_model;
    SetProjectPath(m_project.win().c_str());
  }
  // Neither SetUp nor TearDown touches the language, so it is put back here.
  VezaSetLanguageCode(0);
}

TEST_F(DialogArchiveTest, DamagedFileChangesNothing) {
  const SourceValues v;
  ArchiveBytes full;
  full.i32(20191230).add(TableBytes(true, true, true));
  for (const ArchiveBytes& row : ParamRows(v)) full.add(row);
  // A count far beyond the bytes that follow must be refused, not trusted as a size.
  ArchiveBytes hugeCount;
  hugeCount.i32(20191230).i32(0x7FFFFFFF).i32(2);
  ArchiveBytes negativeCount;
  negativeCount.i32(20191230).i32(-1);
  // The first file lacks only the end of row 43. The second stops after 40 bytes, the stamp (4)
  // and the complete pile table (36). Both begin with valid data, yet none of it may reach the
  // model: nothing can be applied until the whole file has been read.
  const std::string files[] = {full.s.substr(0, full.s.size() - 10), full.s.substr(0, 40), hugeCount.s,
                               negativeCount.s};
  const CCalPara defaults;
  for (const std::string& bytes : files) {
    SCOPED_TRACE(bytes.size());
    m_project.write(kFile, bytes);
    EXPECT_EQ(LoadJcdlgPre(), -1);
    EXPECT_EQ(m_model.m_mapPileKDef.GetCount(), 0);
    EXPECT_EQ(m_model.m_mapSlabGroup.GetCount(), 0);
    EXPECT_EQ(m_model.m_pCalPara->nCalOption, defaults.nCalOption);
    EXPECT_EQ(m_model.m_pCalPara->nSettleIterMax, defaults.nSettleIterMax);
    // The file that lacks only its end holds 0 for this switch and 12.5 for the tolerance, so the
    // globals too must wait for a complete read.
    EXPECT_EQ(g_nStageSwitches[0], 1);
    EXPECT_EQ(g_dThreePileTolerance, 10.0);
  }
}

}  // namespace
