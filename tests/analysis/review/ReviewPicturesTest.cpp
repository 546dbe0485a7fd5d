// Result pictures of the design-review report, with stand-ins of the drawing commands: which views are
// shown and exported, what the document receives, and the notes of projects without the members.
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LogLines.h"
#include "analysis/model/ModelFixture.h"
#include "drawing/CZiziRedave.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "members/pile/CPile.h"
#include "platform/winapi/TempDir.h"
#include "reports/CalcBookXml.h"
#include "review/ReviewPictures.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::wstring> s_ran;

// One body serves all the registered names: it asks the framework which command is running. The
// recorded name therefore carries the group prefix, as in "ZoroZari_DrawMomentBL".
template <int N>
void RecordStandIn() {
  s_ran.push_back(CommandFunc::GetCurrentCommandName().GetString());
}

// Texts of the children of "doc": "name:text" for text elements, "paragraph[...]" with its children.
std::vector<std::string> Outline(const CalcBookXml& book) {
  // Goes one level below a paragraph and ends each child with ";", so a paragraph holding run "a"
  // and run "b" gives "paragraph[run:a;run:b;]". GetText returns null for an element without text;
  // that becomes an empty string, since std::string must not be built from null.
  std::vector<std::string> out;
  for (const TiXmlElement* e = book.content->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
    std::string item = e->ValueStr();
    if (item == "paragraph") {
      item += "[";
      for (const TiXmlElement* c = e->FirstChildElement(); c != nullptr; c = c->NextSiblingElement())
        item += std::string(c->ValueStr()) + ":" + (c->GetText() ? c->GetText() : "") + ";";
      item += "]";
    } else {
      item += std::string(":") + (e->GetText() ? e->GetText() : "");
    }
    out.push_back(item);
  }
  return out;
}

class ReviewPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    kovcmd::ResetFramework();
    s_ran.clear();
    for (const wchar_t* name :
         {L"DrawBaseModel", L"DJTJCT_Shear", L"DrawMomentBL", L"DrawSoilCap", L"DrawSoilCapE", L"DrawSoilCapMin",
          L"DrawPileCapV", L"DrawPileCapVE", L"ColumnPunch", L"PilePunch", L"SlabPunchShear", L"BaseSteel"})
      CommandFunc::AddCommand(L"ZoroZari", name, &RecordStandIn<0>, 0);
    // The sink captures this fixture, so it has to be removed before the fixture is destroyed.
    headless::SetLogSink([this](const std::wstring& line) { m_log.push_back(line); });
    drawing::Current().Reset();
    g_pDrawer = &m_drawer;
    InitCalcBookXml(m_book);
    m_folder = CString(ToWindowsPath(m_dir.native()).c_str());
  }
  // The log sink and g_pDrawer both point into the fixture, which is destroyed right after this,
  // so neither may stay set for the next test.
  void TearDown() override {
    FreeCalcBookXml(m_book);
    g_pDrawer = nullptr;
    headless::SetLogSink({});
    kovcmd::ResetFramework();
  }
  bool Logged(const std::wstring& text) const {
    return LogHas(m_log, text);
  }
  // The form Outline gives a picture child: the Windows path in UTF-8, a backslash, the caption,
  // ".emf" and the closing ";".
  std::string Picture(const char* caption) const {
    return "picture:" + WideToUtf8(m_folder.GetString()) + "\\" + caption + ".emf;";
  }

  MainModelScope m_model;
  CZiziRedave m_drawer;
  CalcBookXml m_book;
  TempDir m_dir;
  // The same directory as m_dir in Windows form: the picture functions get this one, while the
  // file checks use the native path.
  CString m_folder;
  std::vector<std::wstring> m_log;
};

// Each of the four raft calls leaves one note and runs no command. The last two calls draw even in
// an empty model and add a paragraph and a pictureName each: 4 + 2 × 2 = 8 entries, two commands.
TEST_F(ReviewPictures, ProjectWithoutRaftsGetsFourNotesAndTheAlwaysPictures) {
  AddRaftThickPicture(m_folder, m_book);
  AddRaftCenterPicture(m_folder, m_book);
  AddRaftPunchPictures(m_folder, m_book);
  AddRaftCompressPicture(m_folder, m_book);
  AddFootingShearPicture(m_folder, m_book);
  AddMomentEnvelopePicture(m_folder, m_book);
  const std::string note = "paragraph[run:本工程中没有筏板！\n;]";
  const std::vector<std::string> expected = {
      note,
      note,
      note,
      note,
      "paragraph[" + Picture("独基、承台、砌体条基及地基梁翼缘受剪验算结果") + "]",
      "pictureName:独基、承台、砌体条基及地基梁翼缘受剪验算结果",
      "paragraph[" + Picture("弯矩包络图") + "]",
      "pictureName:弯矩包络图",
  };
  EXPECT_EQ(Outline(m_book), expected);
  ASSERT_EQ(s_ran.size(), 2u);
  EXPECT_EQ(s_ran[0], L"ZoroZari_DJTJCT_Shear");
  EXPECT_EQ(s_ran[1], L"ZoroZari_DrawMomentBL");
  // Every picture shows grid lines, nodes and axes; the view is exported beside the caption.
  EXPECT_EQ(m_drawer.printer->bGrid, 1);
  EXPECT_EQ(m_drawer.printer->bNode, 1);
  EXPECT_EQ(m_drawer.printer->bAxis, 1);
  EXPECT_TRUE(fs::exists(fs::path(m_dir.native()) / "弯矩包络图.svg"));
}

TEST_F(ReviewPictures, PilesWithoutRaftMakeNoPilePunchingPicture) {
  m_model.M().m_aPile.Add(new CPile);
  // Must run nothing although a pile exists: both recorded commands belong to the pile cap call
  // after it.
  AddRaftPunchPictures(m_folder, m_book);
  AddPileCapPictures(m_folder, m_book);
  ASSERT_EQ(s_ran.size(), 2u);
  EXPECT_EQ(s_ran[0], L"ZoroZari_DrawPileCapV");
  EXPECT_EQ(s_ran[1], L"ZoroZari_DrawPileCapVE");
}

TEST_F(ReviewPictures, LayoutShowsMemberNumbersButNoPileNumbers) {
  CBasePrinter& p = *m_drawer.printer;
  // Starting values that differ from the expected 0 and 2, so the checks pass only if the call
  // overwrites them.
  p.nPileLabels = 3;
  p.nRaftLabels = 5;
  AddLayoutPicture(m_folder, m_book);
  for (int word : {p.nRaftLabels, p.nDaisLabels, p.nDujiLabels, p.nDiliangLabels, p.nLaliangLabels, p.nTiaojiLabels,
                   p.nColumnLabels})
    EXPECT_EQ(word, 2);
  EXPECT_EQ(p.nPileLabels, 0);
  ASSERT_EQ(s_ran.size(), 1u);
  EXPECT_EQ(s_ran[0], L"ZoroZari_DrawBaseModel");
  EXPECT_EQ(Outline(m_book).back(), "pictureName:基础布置图");
}

TEST_F(ReviewPictures, HeldPictureFileIsReportedAndStillReferred) {
  // A directory under the picture's name keeps a file of that name from being opened for writing,
  // which imitates a file held by another program.
  fs::create_directories(fs::path(m_dir.native()) / "弯矩包络图.emf");
  AddMomentEnvelopePicture(m_folder, m_book);
  EXPECT_TRUE(Logged(L"正在被其他程序占用，无法正常打开!"));
  EXPECT_FALSE(fs::exists(fs::path(m_dir.native()) / "弯矩包络图.svg"));
  EXPECT_EQ(Outline(m_book).front(), "paragraph[" + Picture("弯矩包络图") + "]");
}

TEST_F(ReviewPictures, NoGeologyNoteInsteadOfTheSettlementPicture) {
  AddSettlePicture(m_folder, m_book);
  EXPECT_TRUE(s_ran.empty());
  // Stops the test here if the outline is empty, because the next line indexes its first entry.
  ASSERT_EQ(Outline(m_book).size(), 1u);
  EXPECT_NE(Outline(m_book)[0].find("未输入地质资料或地质资料不在原工程目录下"), std::string::npos);
}

TEST(CalcBookParagraphs, OpenParagraphsTakeTheNextTextUnderTheSameParent) {
  CalcBookXml book;
  InitCalcBookXml(book);
  // A line feed closes the paragraph and stays at the end of its run. "a" leaves it open, so "b"
  // joins it and closes it, losing the carriage return. "x\n\ny" then gives three paragraphs, the
  // middle one holding just the feed, and "y" stays open.
  AddXmlParagraph(book, L"a");
  AddXmlParagraph(book, L"b\r\n");
  AddXmlParagraph(book, L"");  // nothing
  AddXmlParagraph(book, L"x\n\ny");
  const std::vector<std::string> expected = {"paragraph[run:a;run:b\n;]", "paragraph[run:x\n;]", "paragraph[run:\n;]",
                                             "paragraph[run:y;]"};
  EXPECT_EQ(Outline(book), expected);
  // A picture goes into the open paragraph.
  AddXmlParagraphPicture(book, L"C:\\p.emf");
  EXPECT_EQ(Outline(book).back(), "paragraph[run:y;picture:C:\\p.emf;]");
  FreeCalcBookXml(book);
}

}  // namespace
