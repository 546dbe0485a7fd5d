// Under EN 1992-1-1 a raft's soil rows are checked as its book checks them, pk,max <= fak in every row (the
// basic seismic rows and a row of wind alone among them), in the book, the bearing summary, the result database
// and the drawing alike, in both languages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/CZiziRedave.h"
#include "examples/ModelDbBuilder.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "members/raft/CRaft.h"
#include "platform/winapi/TempDir.h"
#include "tests/analysis/drawing/TestRun.h"
#include "tests/analysis/members/SeismicMemberProject.h"
#include "tests/analysis/reports/BookTables.h"

namespace ec_raft_soil_rows_test {

namespace fs = std::filesystem;
using namespace fixtures;

// A 6 × 6 m raft 1500 thick under four 500 × 500 columns at the quarter points, each dead 720, live 126 and the
// X earthquake's 660 kN and the X wind's 600 kN.
void Raft(ModelDbBuilder& b) { AddQuarterPointRaft(b, 720.0, 126.0, {{QuakeX, 660.0}, {WindX, 600.0}}); }

// The rows of the first soil table after the line holding anchor, headed "... Pk,min <capacity> ...".
std::vector<std::string> BearingRows(const std::vector<std::string>& lines, const std::string& anchor) {
  return TableRowsAfter(lines, anchor, "Pk,min", true);
}

// pk,max (the second number after the label), the capacity (the last number before the verdict), the verdict.
SoilBookRow Parse(const std::string& line) { return ParseSoilBookRow(line, 1); }

double Real(const fs::path& db, const std::string& sql) { return std::atof(DbCell(db, sql).c_str()); }

// Weight 1.5 × 25 = 37.5 kPa, four columns on 36 m², fak 180 = fa = faE under EC2 (no correction):
// (2) D + L: 4·846/36 + 37.5 = 131.5, holds; (4) D + 0.3L + E: 4·(720 + 37.8 + 660)/36 + 37.5 = 195.03 > 180,
// fails (the Chinese form passed it against 1.2·faE = 216); (5) D + 0.3L − E: 4·97.8/36 + 37.5 = 48.37, holds;
// (6) standard D + W: 4·1320/36 + 37.5 = 184.17 > fak, fails (ACI's ξa·fak = 239.4 is no EC2 rule).
// The raft is analysed on springs: its pk,max is at least the mean, little above it.

// The texts of the raft's bearing check (kind 304 non-seismic, 305 seismic) on the loaded results, with their
// layers.
std::vector<std::pair<std::wstring, std::wstring>> DrawnCheck(int kind) {
  CZiziRedave drawer;
  CZiziRedave* const saved = g_pDrawer;
  g_pDrawer = &drawer;
  drawer.textSize = 500.0;
  drawer.printer->bRaft = 0;
  drawer.printer->bRaftNum = 0;
  drawer.printer->nDrawKind = kind;
  BindRun(drawer);
  GraphicFunc::ClearCurrentMdl();
  g_pCurModel->m_aRaft[0]->Draw(&drawer);
  std::vector<std::pair<std::wstring, std::wstring>> out;
  for (const drawing::Entity& e : drawing::Current().entities)
    if (e.kind == huxEntityKind::Text || e.kind == huxEntityKind::MText) {
      huxLayer layer;
      GraphicFunc::GetLayerAt(e.layer, layer);
      out.emplace_back(e.text, layer.GetName());
    }
  GraphicFunc::ClearCurrentMdl();
  drawer.run = nullptr;
  g_pDrawer = saved;
  return out;
}
TEST(EcRaftSoilRows, EveryRowAgainstFak) {
  const struct {
    const char* lang;
    const char* book;
    const char* summary;
    const char* ok;
    const char* no;
  } langs[] = {{"zh", "QEL-F筏板1.out", "QEL-F地基承载力验算.out", "满足", "不满足"},
               {"en", "QEL-F Raft 1.out", "QEL-F calculation of foundation bearing capacity.out", "OK", "NO"}};
  for (const auto& l : langs) {
    SCOPED_TRACE(l.lang);
    TempDir dir;
    const fs::path project = fs::path(dir.native()) / "raft";
    ModelDbBuilder b;
    ASSERT_TRUE(BeginProject(project, b));
    Raft(b);
    AddSeismicRows(b, EuRows, QuakeX);
    b.AddCombination(1, {{Dead, 1.0}, {WindX, 1.0}});
    b.SetLoadChoice({0, 1, 1, 1, 0, 0, 0});
    ASSERT_TRUE(FinishProject(project, b, 1, false));
    int status = -1;
    const std::string out = RunProjectScript(
        project, std::string("ec --lang ") + l.lang, "run.vzs",
        std::string(kAnalyse) + "Txt_jcdiji\nOutputMemberInfoTxt\npick xdata:qz_Raft=0\npick cancel\n", status);
    ASSERT_EQ(status, 0) << out;
    const fs::path results = project / "基础计算及结果输出EU";
    const std::vector<std::string> book = BearingRows(BookLines(results / l.book), "");
    const std::vector<std::string> summary = BearingRows(BookLines(results / l.summary), "FB-1");
    ASSERT_EQ(book.size(), 5u) << out;
    EXPECT_EQ(summary, book);
    const struct {
      double max;
      const char* verdict;
    } hand[] = {{131.5, l.ok}, {184.17, l.no}, {195.03, l.no}, {48.37, l.ok}};
    for (std::size_t k = 0; k < 4; ++k) {
      SCOPED_TRACE(book[k + 1]);
      const SoilBookRow r = Parse(book[k + 1]);
      EXPECT_GE(r.max, hand[k].max - 0.05);
      EXPECT_LE(r.max, hand[k].max + 8.0);
      EXPECT_NEAR(r.cap, 180.0, 0.051);
      EXPECT_EQ(r.verdict, hand[k].verdict);
    }
    const fs::path vdb = results / "dravo_1.vdb";
    const std::string from = " FROM tblRaft_DijiCZL WHERE ID = 0";
    EXPECT_NEAR(Real(vdb, "SELECT fd" + from), 180.0, 0.005);
    EXPECT_EQ(DbCell(vdb, "SELECT iCombMax" + from), "5");
    EXPECT_EQ(DbCell(vdb, "SELECT MAX" + from), "FALSE");
    EXPECT_NEAR(Real(vdb, "SELECT fdE" + from), 180.0, 0.005);
    EXPECT_EQ(DbCell(vdb, "SELECT iCombMaxE" + from), "3");
    EXPECT_NEAR(Real(vdb, "SELECT pkmaxE" + from), Parse(book[3]).max, 0.051);
    EXPECT_EQ(DbCell(vdb, "SELECT MAXE" + from), "FALSE");
    if (std::string(l.lang) != "zh") continue;
    // The drawing: the governing row against fak, on the layer of failed checks.
    LoadedResults loaded(project.string(), 1);
    ASSERT_TRUE(loaded.Loaded());
    const struct {
      int kind;
      const char* comb;
    } drawn[] = {{304, "(6)"}, {305, "(4)"}};
    for (const auto& d : drawn) {
      SCOPED_TRACE(d.kind);
      const auto texts = DrawnCheck(d.kind);
      ASSERT_EQ(texts.size(), 1u);
      const std::wstring& text = texts[0].first;
      EXPECT_NE(text.find(std::wstring(d.comb, d.comb + 3)), std::wstring::npos) << text.size();
      EXPECT_NE(text.find(L"[fak=180"), std::wstring::npos);
      EXPECT_EQ(text.find(L"ξa"), std::wstring::npos);
      EXPECT_EQ(texts[0].second, L"不符合要求的计算结果");
    }
  }
}

}  // namespace ec_raft_soil_rows_test
