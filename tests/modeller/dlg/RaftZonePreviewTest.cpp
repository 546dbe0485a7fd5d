// The raft zone preview on the preview canvas (100 mm a pixel, anchor (20000, 15000)): the main
// slab centred on the anchor with its thickened zones moved alike, the labels at each outline's
// leftmost, lowest corner; the picture saved as <build>/test-output/previews/raft-zones.svg.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "PreviewFixture.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "dlg/V_Cls_Draw_Ent_Raft.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/DrawingExport.h"
#include "w3n/w3nDbBlock.h"
#include "winapi/PathMap.h"
#include "entities/MemberKinds.h"

namespace raft_zone_preview_test {

using namespace preview_fixture;

// Each test adds its regions to the working database with Region, then passes just the main slab
// to Draw; the zones are found through their stored main id, not passed in. Expected lines are
// given to Px as millimetre offsets from the anchor, that is, from the slab's centre.
class RaftZonePreview : public Previews {
 protected:
  void SetUp() override {
    Previews::SetUp();
    Clean();
  }
  void TearDown() override {
    Clean();
    Previews::TearDown();
  }
  // The database and the current drawing are global, so both are emptied before and after each
  // test; a region left behind would otherwise still be there for the next one.
  static void Clean() {
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
  }
  // A main slab has main -1, and a zone has the lID of its slab, here 1. A thick of 0 makes the
  // region an opening. The outline lists each corner once, without repeating the first.
  static V_qelAppRaft* Region(std::vector<zorPoint2D> outline, int lID, int main, int nCeng, int thick) {
    auto* r = new V_qelAppRaft;
    r->rec.lID = lID, r->rec.nMainRaftId = main, r->rec.nCeng = nCeng, r->rec.thick = thick;
    r->SetOutlinePoints(outline);
    w3nUniqueID id;
    AddEntityByKind(64, r, id, 1);
    return r;
  }
  const ui::DcRecord& Draw(V_qelAppRaft* slab) {
    return Show(preview, kViewNone, [this, slab] { preview.Draw(slab); });
  }
  // A missing label is recorded as a failure and returned as null, because ASSERT_NE needs a void
  // function; callers must check before dereferencing.
  static const ui::DcPrimitive* Label(const ui::DcRecord& r, const std::wstring& text) {
    const ui::DcPrimitive* t = Text(r, text);
    EXPECT_NE(t, nullptr) << std::string(text.begin(), text.end());
    return t;
  }
  V_Cls_Draw_Ent_Raft preview;
};

// A 10 × 6 m slab centred at (5000, 3000): shift (15000, 12000).
TEST_F(RaftZonePreview, ASlabWithoutZonesShowsItsOutlineAndTheWeakenedLabel) {
  V_qelAppRaft* slab = Region({{0, 0}, {10000, 0}, {10000, 6000}, {0, 6000}}, 1, -1, 0, 500);
  const ui::DcRecord& pic = Draw(slab);
  const auto lines = Of(pic, Kind::Line);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_TRUE(HasLine(pic, Px(-5000, -3000), Px(5000, -3000)));
  // The closing edge, from the last corner given back to the first.
  EXPECT_TRUE(HasLine(pic, Px(-5000, 3000), Px(-5000, -3000)));
  EXPECT_EQ(Texts(pic), (std::vector<std::wstring>{L"弱化区"}));
  const ui::DcPrimitive* weak = Label(pic, L"弱化区");
  ASSERT_NE(weak, nullptr);
  EXPECT_EQ(weak->textColor, RGB(0, 255, 0));
}

TEST_F(RaftZonePreview, ThickenedZonesAreNumberedAndTheOpeningLeftOutInTheSavedPicture) {
  V_qelAppRaft* slab = Region({{0, 0}, {10000, 0}, {10000, 6000}, {0, 6000}}, 1, -1, 0, 500);
  Region({{2000, 2000}, {4000, 2000}, {4000, 4000}, {2000, 4000}}, 2, 1, 1, 400);
  Region({{5000, 1000}, {6000, 1000}, {6000, 2000}, {5000, 2000}}, 3, 1, 1, 0);  // an opening
  // The first corner is 0.0005 mm right of (7000, 5000), so an exact comparison of x would take
  // the upper corner as leftmost. The label expected is 2, not the lID 4.
  Region({{7000.0005, 4000}, {9000, 4000}, {9000, 5000}, {7000, 5000}}, 4, 1, 2, 300);
  const ui::DcRecord& pic = Draw(slab);
  EXPECT_EQ(Of(pic, Kind::Line).size(), 12u);  // 4 + 4 + 4 edges
  EXPECT_EQ(Texts(pic), (std::vector<std::wstring>{L"弱化区", L"强化区1", L"强化区2"}));
  // Zone 1 (the 2000-4000 square) moved by the shift; the opening's edge is not drawn.
  EXPECT_TRUE(HasLine(pic, Px(-3000, -1000), Px(-1000, -1000)));
  // The opening's lower edge, (5000, 1000) to (6000, 1000), less the centre (5000, 3000).
  EXPECT_FALSE(HasLine(pic, Px(0, -2000), Px(1000, -2000)));
  for (const auto* l : Of(pic, Kind::Line)) EXPECT_EQ(l->penColor, RGB(255, 255, 255));

  // Start from an empty drawing, so that the entities counted below come from this picture alone.
  drawing::Current().Reset();
  ASSERT_GT(ui::FeedToDrawing(pic), 0);
  const auto out = std::filesystem::path(BuildDir()) / "test-output" / "previews";
  std::filesystem::create_directories(out);
  ASSERT_TRUE(ExportCurrentDrawingSvg(ToWindowsPath((out / "raft-zones.svg").string())));
  std::ifstream svg(out / "raft-zones.svg");
  const std::string text((std::istreambuf_iterator<char>(svg)), {});
  for (const char* label : {">弱化区<", ">强化区1<", ">强化区2<"}) EXPECT_NE(text.find(label), std::string::npos) << label;
  // A running count that included the opening would reach 3.
  EXPECT_EQ(text.find("强化区3"), std::string::npos);
  std::size_t lines = 0, paths = 0;
  for (const drawing::Entity& e : drawing::Current().entities) lines += e.kind == huxEntityKind::Line ? 1 : 0;
  for (std::size_t at = text.find("<path"); at != std::string::npos; at = text.find("<path", at + 1)) ++paths;
  EXPECT_EQ(lines, 12u);
  // Not an equality: entities other than lines may be written as paths too.
  EXPECT_GE(paths, lines);
}

}  // namespace raft_zone_preview_test
