// The design-review report "基础设计送审报告": one calculation-book document with the design basis,
// parameters, loads, combinations, materials, the check chapters and, on request, result pictures;
// saved as "ExpCalcBook_Base.xml" in the result folder and handed to the office-document converter.
#include <tinyxml.h>

#include <functional>
#include <vector>

#include "classlib/CString.h"
#include "drawing/CZiziRedave.h"
#include "framework/CommandFunc.h"
#include "model/CCalPara.h"
#include "session/ProjectFiles.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "reports/CalcBookXml.h"
#include "review/ReviewCheckTables.h"
#include "review/ReviewPictures.h"
#include "review/ReviewTables.h"
#include "session/DriverEntries.h"
#include "shell/OutputDialogs.h"
#include "w3n/w3nInterfaceMgr.h"
#include "hostapi/VezaHost.h"

namespace {

using Writer = std::function<void(CalcBookXml&)>;

// The level must be 1, 2 or 3, because level - 1 indexes the three element names unchecked: level
// 2 gives "title2". The new element also becomes book.current, so a heading has to be written
// before the content that belongs under it.
void Heading(CalcBookXml& book, int level, const wchar_t* text) {
  const char* const names[3] = {"title1", "title2", "title3"};
  book.current = AddXmlTextElement(book.content, names[level - 1], text);
}

// One row of the report. An empty writer leaves a bare heading that only groups the rows below it.
// The progress value is added to the bar after the writer has run, and 0 leaves the bar where it
// is.
struct Chapter {
  int level;
  const wchar_t* heading;
  Writer writer;
  int progress;
};

void Paragraph(CalcBookXml& book, const wchar_t* text) { AddXmlParagraph(book, text); }

// The picture chapter of the items chosen in the dialog.
void WritePictures(CalcBookXml& book, const CString& folder, const CDlgReportOption& options) {
  // Dialog items are numbered from 1, so index 0 is not read. With nothing ticked the function
  // leaves before the chapter heading is written and before the view is touched, so there is
  // nothing to restore.
  bool any = false;
  for (int n = 1; n <= CDlgReportOption::kItems; ++n) any = any || options.m_bItem[n];
  if (!any) return;
  Heading(book, 1, L"结构分析及设计结果简图");
  AddXmlPicture(book);
  // The pictures on white; the view's own background afterwards.
  const unsigned background = w3nInterfaceMgr::GetBkColor();
  // The background is read before this call because the call overwrites it. The last three
  // arguments are red, green and blue.
  w3nInterfaceMgr::SetBkColor(0, 255, 255, 255);
  // Titles stay off for the whole loop and are switched on again after it. The drawer may be
  // absent, hence the check at both places.
  if (g_pDrawer != nullptr) g_pDrawer->drawTitle = 0;
  // The model is used without a check here: WriteReviewReport has already returned when there is
  // none. Items 6, 9 and 10 use this flag to write a sentence in place of a picture of piles that
  // do not exist.
  const bool piles = g_pCurModel->m_aPile.GetSize() != 0;
  for (int n = 1; n <= CDlgReportOption::kItems; ++n) {
    if (!options.m_bItem[n]) continue;
    CString label;
    CDlgReportOption::GetItemText(n, label);
    Heading(book, 2, label);
    // The item text serves twice, as the level 2 heading and as the label of the picture. The
    // command passed in is the one that draws the view to be captured.
    const auto picture = [&](const wchar_t* command) { AddResultPicture(folder, book, label, command); };
    // The case numbers are the item numbers of the dialog, so the two must be renumbered together.
    // Item 22 and any later one fall to the default, the settlement picture; a new item needs its
    // own case above it.
    switch (n) {
      case 1: AddLayoutPicture(folder, book); break;
      case 2: AddRaftThickPicture(folder, book); break;
      case 3: picture(L"zorozari_drawsoilgload"); break;
      case 4: picture(L"zorozari_drawbasegload"); break;
      case 5: picture(L"zorozari_drawsoilk"); break;
      case 6: piles ? picture(L"zorozari_drawpilek") : Paragraph(book, L"本工程中没有桩！\n"); break;
      case 7: AddSoilCapPictures(folder, book); break;
      case 8: AddPileCapPictures(folder, book); break;
      case 9: piles ? picture(L"ZoroZari_DrawPileCapT") : Paragraph(book, L"本工程中没有桩（锚杆）！\n"); break;
      case 10: piles ? picture(L"ZoroZari_DrawPileCapH") : Paragraph(book, L"本工程中没有桩！\n"); break;
      case 11: AddRaftCenterPicture(folder, book); break;
      case 12: AddRaftPunchPictures(folder, book); break;
      case 13: AddRaftCompressPicture(folder, book); break;
      case 14: AddFootingPunchPicture(folder, book); break;
      case 15: AddFootingShearPicture(folder, book); break;
      case 16: AddFootingCompressPicture(folder, book); break;
      case 17: AddFsbPileKPicture(folder, book); break;
      case 18: AddFsbPunchPicture(folder, book); break;
      case 19: AddFsbAntiFloatPicture(folder, book); break;
      case 20: AddMomentEnvelopePicture(folder, book); break;
      case 21: AddSteelPictures(folder, book); break;
      default: AddSettlePicture(folder, book); break;
    }
  }
  // The colour is packed with red in the lowest byte, and the shifts bind tighter than the masks.
  // A value of 0x00FF8000 is restored as red 0, green 128, blue 255.
  w3nInterfaceMgr::SetBkColor(0, background & 0xFF, background >> 8 & 0xFF, background >> 16 & 0xFF);
  if (g_pDrawer != nullptr) g_pDrawer->drawTitle = 1;
  // The pictures leave the view on whichever result was drawn last. The base model is drawn again
  // only after the background and the titles are back, so that it appears with both.
  CommandFunc::RunCommand(L"zorozari_drawbasemodel");
}

}  // namespace

// With withOptions 0 there is no dialog and no picture chapter, only the tables. The folder is
// used for the pictures alone; the report itself goes to the result path.
void WriteReviewReport(const CString& folder, int withOptions) {
  if (g_pCurModel == nullptr) {
    CommandFunc::RefPrint(QGetLanguageCode() == 1 ? L"No model is open: no design-review report written." : L"没有当前模型，不生成送审报告。", 1);
    return;
  }
  CDlgReportOption options;
  // Cancelling returns before the progress bar is started and before the book is built, so neither
  // has to be released on this path.
  if (withOptions != 0 && options.DoModal() == IDCANCEL) return;
  CString result;
  GetResultPath(result);
  // The combination kinds and the quasi-permanent combination of the model, which the checks read.
  BuildCombKindLists();
  // The bar runs from 0 to 100. The progress values of the chapter rows add up to 95 and the step
  // after saving brings the last 5, so a changed or added value should be balanced by another row.
  CommandFunc::InitProgressBar(QGetLanguageCode() == 1 ? L"Writing the review report" : L"生成送审报告", 0, 100);
  CommandFunc::SetProgressBarPos(0);
  CalcBookXml book;
  InitCalcBookXml(book);
  book.current = AddXmlTextElement(book.setting, "reportTitle", L"基础设计送审报告");
  // An empty function tests false in the loop below, which is how heading-only rows are
  // recognised.
  const Writer none;
  // Only the pointer is captured, not the characters. That holds for string literals, which live
  // as long as the program; a temporary string's buffer would be gone by the time the writer runs.
  const auto text = [](const wchar_t* t) { return Writer([t](CalcBookXml& b) { AddXmlParagraph(b, t); }); };
  using Table = void (*)(CalcBookXml&);
  // Puts several tables under one heading, in the order given. The list is captured by value
  // because the writer runs long after the argument has gone.
  const auto all = [](std::vector<Table> tables) {
    return Writer([tables](CalcBookXml& b) {
      for (Table t : tables) t(b);
    });
  };
  // Pile capacity tables: the variants with the limits of combinations with wind when the calculation
  // parameter asks for them.
  const bool windLimits = g_pCurModel->m_pCalPara->nCengZaiLi != 0;
  // The choice is made once, while the rows are being built. With nCengZaiLi at 1, for example,
  // the pile cap row gets WriteReviewDaisPileTableEx, and with 0 WriteReviewDaisPileTable.
  const auto piles = [windLimits](Table plain, Table wind) { return Writer(windLimits ? wind : plain); };
  // The rows are in document order, and nesting comes from the level alone: a row belongs to the
  // nearest row above it with a smaller level. Headings such as 独立基础 occur under several checks,
  // so moving a row without its parent puts it under the wrong check.
  const std::vector<Chapter> chapters = {
      {1, L"设计依据", WriteReviewCodeList, 0},
      {1, L"计算软件信息", text(L"本工程计算软件为岳衡达基础设计软件(QEL-F) V2.0版(2019-05-11)\n"), 0},
      {1, L"设计参数", none, 0},
      {2, L"总参数", WriteReviewGeneralPara, 0},
      {2, L"地基承载力计算参数", WriteReviewBearingPara, 0},
      {2, L"沉降计算参数", WriteReviewSettlePara, 0},
      {2, L"桩筏筏板弹性地基梁计算参数", WriteReviewCalcuPara, 0},
      {2, L"水浮力、人防荷载", WriteReviewWaterPara, 0},
      {2, L"高级参数", WriteReviewRaftDesignPara, 5},
      {1, L"荷载、荷载组合", none, 0},
      {2, L"荷载", none, 0},
      {3, L"上部荷载", WriteReviewUpperLoadTable, 0},
      {3, L"附加荷载", WriteReviewAddLoadTable, 0},
      {3, L"板面荷载", WriteReviewPlateLoadTable, 0},
      {3, L"覆土重", WriteReviewSoilGLoadTable, 0},
      {3, L"基础自重", WriteReviewSelfWeightTable, 0},
      {3, L"拉梁荷载", WriteReviewLaliangLoadTable, 0},
      {3, L"轴向荷载总值统计", WriteReviewAxialLoadTable, 0},
      {2, L"荷载组合", none, 0},
      {3, L"准永久组合", WriteReviewQuasiCombTable, 0},
      {3, L"标准组合", WriteReviewStandardCombTable, 0},
      {3, L"基本组合", WriteReviewBasicCombTable, 10},
      {1, L"材料、材料用量", none, 0},
      {2, L"材料表", WriteReviewMaterialTable, 0},
      {2, L"钢筋强度设计值", WriteReviewRebarStrengthTable, 0},
      {2, L"构件数目及混凝土用量", WriteReviewMemberCountTable, 10},
      {1, L"地勘资料", none, 0},
      {2, L"地质探孔分布图", text(L"详见地质探孔分布图的CAD图形。\n"), 0},
      {2, L"标准探孔信息", WriteReviewStdBoreholeTable, 0},
      {2, L"实际探孔信息", WriteReviewBoreholeTable, 10},
      {1, L"地基、桩基承载力验算", none, 0},
      {2, L"地基承载力验算", none, 0},
      {3, L"独立基础", WriteReviewDujiBearingTable, 0},
      {3, L"地基梁", WriteReviewDiliangBearingTable, 0},
      {3, L"筏板", WriteReviewRaftBearingTable, 0},
      {3, L"砌体条基", WriteReviewTiaojiBearingTable, 5},
      {2, L"桩基竖向承载力验算", none, 0},
      {3, L"承台桩", piles(WriteReviewDaisPileTable, WriteReviewDaisPileTableEx), 0},
      {3, L"筏板桩", piles(WriteReviewRaftPileTable, WriteReviewRaftPileTableEx), 0},
      {3, L"梁下桩", piles(WriteReviewBeamPileTable, WriteReviewBeamPileTableEx), 0},
      {2, L"桩(锚杆)抗拔承载力验算", none, 0},
      {3, L"桩", WriteReviewPileUpliftTable, 0},
      {3, L"锚杆", WriteReviewAnchorUpliftTable, 0},
      {2, L"桩基水平承载力验算", WriteReviewPileLateralTable, 5},
      {1, L"基础设计", none, 0},
      {2, L"冲切验算", none, 0},
      {3, L"独立基础", WriteReviewDujiPunchTable, 0},
      {3, L"承台", WriteReviewDaisPunchTable, 5},
      {3, L"筏板", WriteReviewRaftPunchTable, 0},
      {3, L"防水板", WriteReviewFsbPunchTable, 5},
      {2, L"受剪验算", none, 0},
      {3, L"独立基础", WriteReviewDujiShearTable, 0},
      {3, L"承台", WriteReviewDaisShearTable, 0},
      {3, L"倒T形地基梁翼缘板", WriteReviewInvTBeamShearTable, 0},
      {3, L"砌体条基翼缘板", WriteReviewTiaojiShearTable, 0},
      {3, L"拉梁", WriteReviewLaliangShearTable, 5},
      {2, L"局部受压验算", none, 0},
      {3, L"独立基础", WriteReviewDujiCompressTable, 0},
      {3, L"承台", WriteReviewDaisCompressTable, 0},
      {3, L"地基梁", WriteReviewDiliangCompressTable, 0},
      {3, L"筏板", WriteReviewRaftCompressTable, 5},
      {2, L"配筋设计", none, 0},
      {3, L"独立基础", WriteReviewDujiRebarTable, 0},
      {3, L"承台", all({WriteReviewTwoPileDaisRebarTable, WriteReviewThreePileDaisRebarTable, WriteReviewOtherDaisRebarTable}), 0},
      {3, L"地基梁", all({WriteReviewDiliangRebarTable, WriteReviewInvTBeamRebarTable}), 5},
      {3, L"筏板", WriteReviewRaftRebarTables, 0},
      {3, L"防水板", WriteReviewFsbRebarTables, 0},
      {3, L"砌体条基", WriteReviewTiaojiRebarTable, 0},
      {3, L"拉梁", WriteReviewLaliangRebarTable, 5},
      {2, L"筏板重心校核", WriteReviewRaftCenterTable, 0},
      {2, L"抗浮稳定验算", WriteReviewAntiFloatTable, 5},
      {1, L"沉降计算", none, 0},
      {2, L"天然地基沉降", WriteReviewSettleTables, 5},
      {2, L"桩基沉降", WriteReviewPileSettleTable, 5},
      {2, L"实体深基础沉降", all({WriteReviewDaisSettleTable, WriteReviewPileRaftSettleTable}), 5},
  };
  for (const Chapter& c : chapters) {
    // The heading comes first because it sets book.current, and it is written whatever the writer
    // then finds to report.
    Heading(book, c.level, c.heading);
    if (c.writer) c.writer(book);
    if (c.progress != 0) CommandFunc::OffsetProgressBar(c.progress);
  }
  // The pictures come after all the tables, as the last chapter, and take no share of the progress
  // bar.
  if (withOptions != 0) WritePictures(book, folder, options);
  const CString xml = result + L"\\ExpCalcBook_Base.xml";
  // The result is kept because the document is freed next, and the converter works from the file
  // on disk, not from the book. Saving must therefore stay ahead of freeing, and freeing happens
  // whether or not the save succeeded.
  const bool saved = SaveCalcBookXml(book, xml);
  FreeCalcBookXml(book);
  CommandFunc::OffsetProgressBar(5);
  CommandFunc::SetProgressBarPos(100);
  CommandFunc::RestoreProgressBar();
  // A document that could not be saved is not converted; either failure fails the command (it has said why).
  if (!saved || !RunOfficeReport(xml, result + L"\\ExpCalcBook_Base.docx", CommandFunc::GetAppDataPath() + L"\\", nullptr,
                                 nullptr))
    CommandFunc::FailCommand(L"");
}
