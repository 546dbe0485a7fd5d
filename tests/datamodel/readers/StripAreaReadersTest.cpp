// The audit's and the drawings' readers take a strip's section area as the analysis does, from its sizes: an
// older project's stored area (the outline with the wall's brick step-outs) is not taken.
#include <gtest/gtest.h>

#include "ReaderProject.h"
#include "examples/ModelDbBuilder.h"
#include "examples/ResultDbBuilder.h"
#include "members/JCTiaojiDef.h"
#include "readers/JCSqlDB.h"
#include "winapi/FileApi.h"

namespace strip_area_readers_test {

using fixtures::ResultDbBuilder;

// A reinforced strip 2000 × 500 with ends as high as its body, brick step-outs 60 and 60 beside a 240 mm wall,
// stored with the whole outline 1,000,000 + 360 × 120 + 240 × 60 = 1,057,600 mm². Its body is 2000 × 500 =
// 1,000,000 mm² (the step-outs are the wall's masonry).
constexpr int kStored = 1057600;
constexpr int kBody = 1000000;

TEST(StripAreaReaders, ModelDatabaseAndDrawingDatabaseTakeTheBody) {
  ReaderProject project("strip-area");
  const std::wstring qeljc = ToWindowsPath(std::string(BuildDir()) + "/bin/qeljc");
  fixtures::ModelDbBuilder model;
  ASSERT_TRUE(model.Create(qeljc + L"\\ZIZAZEDU.mdb", project.AuditWin("Dravo_0.MDB")));
  const int a = model.AddNode(0.0, 0.0), e = model.AddNode(6000.0, 0.0);
  model.AddStripFooting(model.AddGridLine(a, e, model.AddAxis(a, e, L"A")),
                        model.AddSteppedStripFootingDef(2000, 500, 240, 60, 60, kStored), -1.5);
  ASSERT_TRUE(model.Finish());
  ASSERT_TRUE(CopyFileW((qeljc + L"\\ZIZAZEDU02.mdb").c_str(), project.AuditWin("Dravo_1.MDB").c_str(), FALSE));

  ResultDbBuilder drawing(ResultDbBuilder::DrawingModel);
  fixtures::AddAuditDrawingRows(drawing);
  // ID, kind, b, h, area, length, b1, h1, WLb, WLh, ec, zj, BTop4, tana01, gj, zj_l, gj_l, HAll, BTop6, HEndL,
  // HEndR, bw1, bw2, wSpace, lNewFlag, lIsUsed, lArea_b.
  drawing.AddRow(L"tblTiaojiDef", {0, 2, 2000, 500, kStored, 0, 60, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 500, 500,
                                   240, 0, 0, 0, 0, 0});
  drawing.AddRow(L"tblZivLine", {0, 0, 1, -1, 0});
  drawing.AddRow(L"tblTiaojiApp", {0, 0, 1, 0, 0.0, 0, -1.5, ResultDbBuilder::IntBlob({0})});
  ASSERT_TRUE(drawing.Write(project.AuditWin("dravo.vdb")));

  for (const bool fromDrawing : {false, true}) {
    SCOPED_TRACE(fromDrawing ? "drawing database" : "model database");
    JCAuditModel audit;
    if (fromDrawing) {
      ASSERT_EQ(ReadDrawingModelDb(&audit, 5), 0);
    } else {
      JCBaseReader reader;
      reader.SetJCModel(&audit);
      ASSERT_EQ(reader.ReadModel(), 1);
    }
    const JCBaseModel& m = *audit.GetBaseModel();
    ASSERT_EQ(m.m_TiaojiDefArray.GetSize(), 1);
    EXPECT_EQ(m.m_TiaojiDefArray[0]->area, kBody);
  }
}

}  // namespace strip_area_readers_test
