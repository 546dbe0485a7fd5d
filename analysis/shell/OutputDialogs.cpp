/*
 * Builds and runs four dialogs for results: the text report panel, the batch save of drawings, the
 * report options tree and the member search. Each constructor registers its dialog template from
 * code, and constant tables supply most of the controls, so a table's ids and row order also steer
 * the data exchange and the click handlers. The text panel either runs a named command or calls a
 * report writer directly. The search dialog passes its input through two globals to ZoomToMember,
 * which filters the drawing's entities and zooms to what it finds.
 */
#include "shell/OutputDialogs.h"
#include "shell/AnalysisCommands.h"

#include "drawing/CZiziRedave.h"
#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxSelection.h"
#include "hostapi/VezaHost.h"
#include "session/ProjectFiles.h"
#include "members/pile/CSoilModel.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "reports/diliang/CDiliangTxt.h"
#include "reports/duji/CDujiTxt.h"
#include "reports/tiaoji/CTiaojiTxt.h"
#include "reports/members/CLaliangTxt.h"
#include "shell/CheckPanelsKit.h"
#include "session/DriverEntries.h"
#include "shell/ResultPanels.h"
#include "stages/CurrentRun.h"
#include "ui/QControlBar.h"

#include <iterator>

// Position in kSearchKinds, 0 for column to 10 for plate element. Together with the number it
// outlives the dialog: a new search panel starts from the last search, and ZoomToMember takes its
// input from here.
int g_nSearchKind = 0;
int g_nSearchNumber = 1;

namespace {

// ---- text results ------------------------------------------------------------------------------

struct TxtButton {
  // Must lie within 15099 to 15288, the range the message map sends to OnTxtButton; a click on an
  // id outside it would not arrive there.
  int id;
  const wchar_t* en;
  const wchar_t* zh;
  const wchar_t* command;  ///< null: a report writer of its own
};

// A row with a command needs nothing more than its entry here. A row with a null command also
// needs its own case in OnTxtButton, otherwise the click only records the button.
const TxtButton kTxtButtons[] = {
    {15154, L"Cal Parameter", L"计算参数", L"ZoroZari_CalcuPara"},
    {15155, L"Balance check", L"平衡校核", L"ZoroZari_EqualCheck"},
    {15157, L"Cal of  reinforcement", L"正截面配筋计算", L"ZoroZari_Txt_jcpeijin"},
    {15163, L"Internal force of members", L"构件内力", L"ZoroZari_Txt_jcgjnl"},
    {15158, L"Soil bearing capacity ", L"地基承载力验算", L"ZoroZari_Txt_jcdiji"},
    {15159, L"Pile bearing capacity ", L"桩承载力验算", L"ZoroZari_Txt_jczhuang"},
    {15160, L"Settlement calculation", L"沉降计算结果", L"ZoroZari_Txt_jccj"},
    {15161, L"Anti floating stability", L"抗浮稳定性验算", L"ZoroZari_Txt_jckf"},
    {15162, L"Over-reinforced", L"超筋信息", L"ZoroZari_Txt_jcchaojin"},
    {15283, L"Raft lift up test", L"组合工况上抬检验", L"ZoroZari_Txt_Uplift"},
    {15284, L"Single(not Fea)", L"独立基础（非有限元）", nullptr},
    {15285, L"Piled Cap", L"承台", nullptr},
    {15288, L"Beam", L"地基梁", nullptr},
    {15286, L"Strip", L"条基", nullptr},
    {15287, L"Linked Beam", L"拉梁", nullptr},
    {15099, L"Statement", L"构件信息", L"ZoroZari_OutputMemberInfoTxt"},
};

// Runs at each construction of the dialog, so captions and disabled buttons follow the interface
// language of that moment.
void RegisterTxtResultTemplate() {
  const bool english = QGetLanguageCode() == 1;
  std::vector<ui::DialogItem> items{panelkit::Group(L"Text Result", L"文本结果"),
                                    panelkit::Group(L"Text Result All in One", L"基础计算书(汇总）")};
  for (const TxtButton& b : kTxtButtons) {
    // The English template offers only "Piled Cap" of the five summary reports.
    const bool off = english && (b.id == 15284 || b.id == 15286 || b.id == 15287 || b.id == 15288);
    items.push_back(panelkit::Button(b.id, b.en, b.zh, BS_AUTORADIOBUTTON | (off ? WS_DISABLED : 0)));
  }
  // Id 15087 lies below the range of OnTxtButton, so closing is never taken for a report choice.
  items.push_back(panelkit::Button(15087, L"Close", L"关闭"));
  panelkit::Register(CDlgTxtResult::kTemplate, std::move(items));
}

// The text panel has no isoline or cloud controls, so both option ids are cleared to 0 before they
// reach the base class.
DrawOptionIds NoDrawOptionIds() {
  DrawOptionIds ids;
  ids.isolines = 0;
  ids.cloud = 0;
  return ids;
}

// ---- batch save --------------------------------------------------------------------------------

const panelkit::Choice kSaveDrawings[CDlgSaveDwv::kDrawings] = {
    {15122, L"Cal Simple Plan", L"计算简图", nullptr},
    {15123, L"Mesh Graph", L"网格划分图", nullptr},
    {15124, L"Soil Stiff Graph", L"基床系数图", nullptr},
    {15125, L"Pile Stiff Graph", L"桩刚度图", nullptr},
    {15126, L"Soil Capacity[NE]", L"地基承载力图[NE]", nullptr},
    {15127, L"Soil Capacity[E]", L"地基承载力图[E]", nullptr},
    {15128, L"Pile Capacity[NE]", L"桩承载力图[NE]", nullptr},
    {15129, L"Pile Capacity[E]", L"桩承载力图[E]", nullptr},
    {15134, L"Pile Capacity[H]", L"桩水平承载力图", nullptr},
    {15135, L"Pile Capacity[Pull]", L"桩抗拔承载力图", nullptr},
    {15130, L"Moment envelope", L"弯矩包络图", nullptr},
    {15131, L"Shear envelope", L"剪力包络图", nullptr},
    {15132, L"Settlement", L"沉降图", nullptr},
    {15136, L"Soil Added Reaction", L"基底附加压力图", nullptr},
    {15137, L"Pile Added Force", L"桩顶附加荷载图", nullptr},
    {15138, L"Area Graph", L"配筋面积图", nullptr},
    {15139, L"Ratio Graph", L"配筋率图", nullptr},
    {15133, L"Col Punch", L"柱墙冲切", nullptr},
    {15141, L"Cap Punch", L"柱墩冲切", nullptr},
    {15142, L"Pile Punch", L"桩冲切", nullptr},
    {15143, L"Raft Shear", L"底板冲剪", nullptr},
    {15275, L"Compress", L"局部受压", nullptr},
};

void RegisterSaveDwvTemplate() {
  std::vector<ui::DialogItem> items;
  for (const auto& g : {std::pair{L"simple plan", L"简图"}, std::pair{L"Reaction Force", L"反力"},
                        std::pair{L"Force", L"内力"}, std::pair{L"Settlement", L"沉降"},
                        std::pair{L"Reinforcement", L"配筋"}, std::pair{L"Punch And Shear Check", L"冲切抗剪"}})
    items.push_back(panelkit::Group(g.first, g.second));
  // The row position in kSaveDrawings is also the index into m_nDrawing. The ids do not run in
  // step with it: 15134 stands at position 8, right after 15129, so an index cannot be worked out
  // from an id.
  for (const auto& d : kSaveDrawings) items.push_back(panelkit::Check(d.id, d.en, d.zh));
  items.push_back(panelkit::Check(15119, L"All/None", L"全选/全不选"));
  items.push_back(panelkit::Check(15140, L"To DWG", L"同时生成DWG"));
  items.push_back(panelkit::Check(15246, L"To PDF", L"同时生成PDF"));
  // Control ids are unique only within one dialog: 15099 is the DWG settings button here and the
  // "Statement" report in the text panel.
  items.push_back(panelkit::Button(15099, L"Set DWG", L"DWG设置"));
  items.push_back(panelkit::Button(15104, L"Set PDF", L"PDF设置"));
  items.push_back(panelkit::Label(L"Tip:NE mean Non-Seismic,E mean Seismic\n     H mean Horizon",
                                  L"注：NE表示非地震组合，E表示地震组合"));
  items.push_back(panelkit::Button(IDOK, L"OK", L"确定", BS_DEFPUSHBUTTON));
  items.push_back(panelkit::Button(IDCANCEL, L"Cancel", L"取消"));
  panelkit::Register(CDlgSaveDwv::kTemplate, std::move(items), panelkit::Text(L"Batch save", L"批量存图"));
}


// ---- report options ----------------------------------------------------------------------------

constexpr int kReportTree = 15329;

void RegisterReportOptionTemplate() {
  std::vector<ui::DialogItem> items{
      {kReportTree, ui::CtlKind::TreeCtrl, L"", TVS_CHECKBOXES | TVS_HASBUTTONS | TVS_HASLINES},
      {IDOK, ui::CtlKind::Button, panelkit::Text(L"OK", L"确定"), BS_DEFPUSHBUTTON},
      {IDCANCEL, ui::CtlKind::Button, panelkit::Text(L"Cancel", L"取消"), 0},
  };
  panelkit::Register(CDlgReportOption::kTemplate, std::move(items), panelkit::Text(L"Report options", L"报告选项"));
}

// ---- member search -----------------------------------------------------------------------------

const panelkit::Choice kSearchKinds[] = {
    {15163, L"Column", L"柱", nullptr},
    {15164, L"Wall", L"墙", nullptr},
    {15166, L"Raft", L"筏板(或加厚区、减薄区)", nullptr},
    {15167, L"Piled Cap", L"承台", nullptr},
    {15168, L"Beam", L"地基梁", nullptr},
    {15169, L"Linked Beam", L"拉梁", nullptr},
    {15170, L"Strip footing", L"条基", nullptr},
    {15171, L"Single footing", L"独基", nullptr},
    {15172, L"Pile", L"桩", nullptr},
    {15174, L"Beam Element", L"梁元", nullptr},
    {15175, L"Plate Element", L"板元", nullptr},
};

void RegisterSearchTemplate() {
  std::vector<ui::DialogItem> items{panelkit::Group(L"Super Structure", L"上部结构"),
                                    panelkit::Group(L"Basement", L"基础"), panelkit::Group(L"FEA", L"有限元")};
  // The order of kSearchKinds fixes the kind number: DDX_Radio yields the position of the chosen
  // button, and ZoomToMember uses that number to select the layers. A new kind has to be placed at
  // the same position in both tables.
  panelkit::AddChoices(items, kSearchKinds, static_cast<int>(std::size(kSearchKinds)));
  items.push_back(panelkit::Label(L"(or Thick/Thin area)", L""));
  items.push_back(panelkit::Group(L"Search Number", L"当前编号"));
  items.push_back(panelkit::Edit(15176));
  items.push_back(panelkit::Button(15177, L"Search", L"搜索"));
  items.push_back(panelkit::Button(15087, L"Close", L"关闭"));
  panelkit::Register(CDlgSearchMember::kTemplate, std::move(items));
}

// What identifies one kind of member in the drawing: the name of its extended-data set, null for
// columns and walls, and up to three layer names with the unused places null.
struct SearchLayers {
  const wchar_t* xdata;
  const wchar_t* layers[3];
};

// Kinds 2 to 10: the member's layers and the extended-data set that carries its 0-based index.
const SearchLayers kSearchLayers[] = {
    {L"qz_Raft", {L"筏板", L"加厚区", nullptr}},
    {L"qz_Dais", {L"承台", nullptr, nullptr}},
    {L"qz_Diliang", {L"地基梁", nullptr, nullptr}},
    {L"qz_Laliang", {L"拉梁", nullptr, nullptr}},
    {L"qz_Tiaoji", {L"条基", nullptr, nullptr}},
    {L"qz_Duji", {L"独基", nullptr, nullptr}},
    {L"qz_Pile", {L"非承台桩", L"承台桩", L"锚杆"}},
    {L"qz_FeaBeam", {L"梁元", nullptr, nullptr}},
    {L"qz_FeaPlate", {L"板元", nullptr, nullptr}},
};

// Any of the member's layers.
huxCondition SearchLayerCondition(const SearchLayers& s) {
  // The first layer found starts the condition and later ones are joined with "or", so no empty
  // condition enters the combination. For the raft row this gives 筏板 or 加厚区, and the null third
  // place is skipped.
  huxCondition onLayer;
  for (const wchar_t* layer : s.layers)
    if (layer != nullptr) onLayer = onLayer.IsEmpty() ? hucEntOnLayer(layer) : onLayer | hucEntOnLayer(layer);
  return onLayer;
}

}  // namespace

// ---- text results ------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgTxtResult, CResultPanelBase)
  ON_CONTROL_RANGE(BN_CLICKED, 15099, 15288, &CDlgTxtResult::OnTxtButton)
END_MESSAGE_MAP()

CDlgTxtResult::CDlgTxtResult() : CResultPanelBase(kTemplate, NoDrawOptionIds()) { RegisterTxtResultTemplate(); }

BOOL CDlgTxtResult::OnInitDialog() {
  CResultPanelBase::OnInitDialog();
  return TRUE;
}

// Receives clicks for the whole id range, including ids that belong to no button; those match no
// row and are ignored. The first matching row is remembered in m_nButton before its report starts,
// and the search ends there.
void CDlgTxtResult::OnTxtButton(UINT id) {
  for (const TxtButton& b : kTxtButtons) {
    if (b.id != static_cast<int>(id)) continue;
    m_nButton = b.id;
    if (b.command != nullptr) {
      RunPanelCommand(b.command);
      return;
    }
    switch (b.id) {
      case 15284:
        if (g_pCurModel == nullptr) break;
        // The footing and cap reports need a current model, and the combination lists are rebuilt
        // from it before either writer runs.
        BuildCombKindLists();
        CDujiTxt().WriteNonFeaDujiReport(ReportFolderRunContext());
        break;
      case 15285:
        if (g_pCurModel == nullptr) break;
        BuildCombKindLists();
        WriteAllDaisReport(ReportFolderRunContext(), QGetLanguageCode() == 1 ? 1 : 0);
        break;
      case 15288:
        // The beam, strip and linked beam reports are written only when ReportRunContext delivers
        // a context; with none the click ends without a report.
        if (const auto run = ReportRunContext(true)) CDiliangTxt().WriteAllDiliangReport(*run);
        break;
      case 15286:
        if (const auto run = ReportRunContext(false)) CTiaojiTxt().WriteAllTiaojiReport(*run);
        break;
      case 15287:
        if (const auto run = ReportRunContext(true)) CLaliangTxt().WriteAllReport(*run);
        break;
      default:
        break;
    }
    return;
  }
}

void Cmd_BaseOutputTxt() { ShowResultPanel(30); }

// ---- batch save --------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgSaveDwv, CDllDialog)
  ON_BN_CLICKED(15119, &CDlgSaveDwv::OnAllNone)
  ON_BN_CLICKED(15246, &CDlgSaveDwv::OnToPdf)
  ON_BN_CLICKED(15140, &CDlgSaveDwv::OnToDwg)
  ON_BN_CLICKED(15099, &CDlgSaveDwv::OnSetDwg)
  ON_BN_CLICKED(15104, &CDlgSaveDwv::OnSetPdf)
END_MESSAGE_MAP()

CDlgSaveDwv::CDlgSaveDwv() : CDllDialog(kTemplate) {
  RegisterSaveDwvTemplate();
  // All drawings start ticked; the first data exchange carries these flags to the check boxes.
  for (int& f : m_nDrawing) f = 1;
  m_brushBk.CreateSolidBrush(QGetDockPanelBkColor());
}

void CDlgSaveDwv::DoDataExchange(CDataExchange* pDX) {
  CDllDialog::DoDataExchange(pDX);
  // Table row i and flag i belong together, in both directions of the exchange. Reordering
  // kSaveDrawings therefore changes which drawing a given m_nDrawing index stands for.
  for (int i = 0; i < kDrawings; ++i) DDX_Check(pDX, kSaveDrawings[i].id, m_nDrawing[i]);
  DDX_Check(pDX, 15119, m_nAllNone);
  DDX_Check(pDX, 15140, m_nToDwg);
  DDX_Check(pDX, 15246, m_nToPdf);
}

BOOL CDlgSaveDwv::OnInitDialog() {
  CDllDialog::OnInitDialog();
  // The two settings buttons start in step with their check boxes; OnToPdf and OnToDwg keep them
  // so after each click.
  panelkit::Enable(*this, 15104, m_nToPdf != 0);
  panelkit::Enable(*this, 15099, m_nToDwg != 0);
  return FALSE;
}

// The controls are read first because the new state of the "All/None" box is needed as the value
// for every drawing. That read also picks up the DWG and PDF ticks, which the write back to the
// controls would otherwise reset to their older member values.
void CDlgSaveDwv::OnAllNone() {
  UpdateData(TRUE);
  for (int& f : m_nDrawing) f = m_nAllNone;
  UpdateData(FALSE);
}

// Asks the check box itself, since m_nToPdf still holds the value of the last data exchange when
// the click arrives.
void CDlgSaveDwv::OnToPdf() { panelkit::Enable(*this, 15104, IsDlgButtonChecked(15246) != 0); }

void CDlgSaveDwv::OnToDwg() { panelkit::Enable(*this, 15099, IsDlgButtonChecked(15140) != 0); }

void CDlgSaveDwv::OnSetDwg() { CommandFunc::SetDefaultDWGFilterIndexbyDlg(); }

void CDlgSaveDwv::OnSetPdf() { CommandFunc::SetPDFParam(); }

// ---- report options ----------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgReportOption, CDllDialog)
  ON_NOTIFY(TVN_SELCHANGED, kReportTree, &CDlgReportOption::OnTreeSelChanged)
END_MESSAGE_MAP()

CDlgReportOption::CDlgReportOption() : CDllDialog(kTemplate) { RegisterReportOptionTemplate(); }

void CDlgReportOption::DoDataExchange(CDataExchange* pDX) {
  CDllDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kReportTree, m_tree);
}

void CDlgReportOption::GetItemText(int index, CString& text) {
  static const wchar_t* const kTexts[kItems + 2] = {
      nullptr,
      L"基础布置图",
      L"筏板厚度图",
      L"覆土重量图",
      L"基础自重图",
      L"基床系数图",
      L"桩刚度图",
      L"地基承载力验算结果",
      L"桩基竖向承载力验算结果",
      L"桩(锚杆)抗拔承载力验算结果",
      L"桩基水平承载力验算结果",
      L"筏板重心校核结果",
      L"筏板冲切验算结果",
      L"筏板局部受压验算结果",
      L"独基、承台冲切验算结果",
      L"独基、承台、砌体条基及地基梁翼缘受剪验算结果",
      L"独基、承台局部受压验算结果",
      L"防水板桩(锚杆)抗拉刚度图",
      L"防水板冲切验算结果",
      L"防水板局部抗浮验算结果",
      L"弯矩包络图",
      L"配筋简图",
      L"沉降等值线图",
      L"",
  };
  // An index outside 1 to kItems + 1 leaves the text as it was. Slot 0 is null and stays out of
  // reach; the heading of the tree's root comes from ShownReportItem instead.
  if (index >= 1 && index <= kItems + 1) text = kTexts[index];
}

namespace {

// The tree's texts as the dialog shows them: English under the English interface (the review report
// keeps GetItemText's Chinese headings).
CString ShownReportItem(int index) {
  // Must keep the order of the list in GetItemText, with the root's heading added at 0. Index 11,
  // for example, is the raft centre of gravity check in both.
  static const wchar_t* const kEnglish[] = {
      L"Structural analysis and design pictures",
      L"Foundation layout",
      L"Raft thickness",
      L"Soil cover weight",
      L"Foundation self-weight",
      L"Subgrade modulus",
      L"Pile stiffness",
      L"Bearing capacity check",
      L"Pile vertical capacity check",
      L"Pile (anchor) uplift capacity check",
      L"Pile horizontal capacity check",
      L"Raft centre of gravity check",
      L"Raft punching check",
      L"Raft local compression check",
      L"Footing and cap punching check",
      L"Shear check of footings, caps, masonry strips and foundation beam flanges",
      L"Footing and cap local compression check",
      L"Waterproof slab pile (anchor) tension stiffness",
      L"Waterproof slab punching check",
      L"Waterproof slab local uplift check",
      L"Moment envelope",
      L"Reinforcement",
      L"Settlement contours",
  };
  // An index beyond the English list falls through to the Chinese text, so an item without a
  // translation still gets a caption.
  if (QGetLanguageCode() == 1 && index >= 0 && index < static_cast<int>(std::size(kEnglish))) return kEnglish[index];
  if (index == 0) return L"结构分析及设计结果简图";
  CString text;
  CDlgReportOption::GetItemText(index, text);
  return text;
}

}  // namespace

BOOL CDlgReportOption::OnInitDialog() {
  // Has to come first: the data exchange it triggers binds m_tree to the control, and the calls
  // below need that binding.
  CDllDialog::OnInitDialog();
  m_tree.DeleteAllItems();
  m_tree.SetItemHeight(20);
  // The style is taken off and set again while the tree is empty. A tree view creates its
  // check-box images when the style is switched on, and SetCheck below relies on them.
  m_tree.ModifyStyle(TVS_CHECKBOXES, 0);
  m_tree.ModifyStyle(0, TVS_CHECKBOXES);
  HTREEITEM root = m_tree.InsertItem(ShownReportItem(0));
  // The item data links a tree line to its flag: 0 marks the root, which has no flag, and 1 to
  // kItems are indexes into m_bItem. CollectChecks reads the same numbers back.
  m_tree.SetItemData(root, 0);
  for (int i = 1; i <= kItems; ++i) {
    HTREEITEM item = m_tree.InsertItem(ShownReportItem(i), root);
    m_tree.SetItemData(item, static_cast<DWORD_PTR>(i));
    m_tree.SetCheck(item, m_bItem[i] ? TRUE : FALSE);
  }
  ExpandAll(m_tree.GetRootItem());
  m_tree.SelectItem(root);
  m_tree.Invalidate();
  m_tree.UpdateWindow();
  return TRUE;
}

// Goes along the siblings in a loop and down into children by recursion, so the depth of calls
// equals the depth of the tree. A null item ends it at once.
void CDlgReportOption::ExpandAll(HTREEITEM item) {
  for (; item != nullptr; item = m_tree.GetNextSiblingItem(item)) {
    if (m_tree.ItemHasChildren(item)) {
      m_tree.Expand(item, TVE_EXPAND);
      ExpandAll(m_tree.GetChildItem(item));
    }
  }
}

void CDlgReportOption::CollectChecks(HTREEITEM item) {
  for (; item != nullptr; item = m_tree.GetNextSiblingItem(item)) {
    if (m_tree.ItemHasChildren(item)) CollectChecks(m_tree.GetChildItem(item));
    const DWORD_PTR data = m_tree.GetItemData(item);
    // The range test keeps the root's 0 out and guards the array index. An item carrying 7 sets
    // m_bItem[7], wherever it stands in the tree.
    if (data >= 1 && data <= static_cast<DWORD_PTR>(kItems)) m_bItem[data] = m_tree.GetCheck(item) != FALSE;
  }
}

void CDlgReportOption::OnOK() {
  CollectChecks(m_tree.GetFirstVisibleItem());
  CDllDialog::OnOK();
}

void CDlgReportOption::OnTreeSelChanged(NMHDR* /*pNMHDR*/, LRESULT* pResult) { *pResult = 0; }

// ---- member search -----------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgSearchMember, CDllDialog)
  ON_BN_CLICKED(15177, &CDlgSearchMember::OnSearch)
  ON_BN_CLICKED(15087, &CDlgSearchMember::OnCloseSearch)
END_MESSAGE_MAP()

CDlgSearchMember::CDlgSearchMember() : CDllDialog(kTemplate) {
  RegisterSearchTemplate();
  m_brushBk.CreateSolidBrush(QGetDockPanelBkColor());
}

void CDlgSearchMember::DoDataExchange(CDataExchange* pDX) {
  CDllDialog::DoDataExchange(pDX);
  // Gives the position of the chosen button within the radio group, not a difference of ids. The
  // ids have gaps, such as the missing 15165, so "Raft" with id 15166 is kind 2. With no button
  // chosen the value is -1, which ZoomToMember rejects.
  DDX_Radio(pDX, kSearchKinds[0].id, m_nKind);
  DDX_Text(pDX, 15176, m_nNumber);
}

BOOL CDlgSearchMember::OnInitDialog() {
  // The last search is loaded before the base call, because the data exchange in there fills the
  // controls from these members.
  m_nKind = g_nSearchKind;
  m_nNumber = g_nSearchNumber;
  CDllDialog::OnInitDialog();
  return FALSE;
}

void CDlgSearchMember::OnSearch() {
  UpdateData(TRUE);
  // ZoomToMember has no parameters, so the input must be in the globals before it is called.
  g_nSearchKind = m_nKind;
  g_nSearchNumber = m_nNumber;
  ZoomToMember();
}

// The base handler is not called, so the Enter key does not end the dialog; the members are only
// copied to the globals.
void CDlgSearchMember::OnOK() {
  g_nSearchKind = m_nKind;
  g_nSearchNumber = m_nNumber;
}

// Left empty so that the Escape key does not close the panel; its own Close button does that.
void CDlgSearchMember::OnCancel() {}

// Closed from its own button: the window goes at once, the object at the next opening.
void CDlgSearchMember::OnCloseSearch() {
  // The calls below work on the current tool panel and not on this object, so a dialog that no
  // longer holds that place must not reach them.
  if (g_pToolDlg != this) return;
  RetireToolPanel();
  ShowToolPanel(0);
}

CDialog* CreateSearchPanel() {
  // The tool panels share the one place g_pToolDlg, so the panel that holds it is closed before
  // the new one is docked.
  CloseToolPanel();
  auto* panel = new CDlgSearchMember();
  return DockPanel(panel, CDlgSearchMember::kTemplate, g_pToolBar, g_pToolDlg, 2) ? panel : nullptr;
}

// Returns the number of drawing entities found, which can exceed one for a single member, or 0
// when the input is out of range or nothing matches.
int ZoomToMember() {
  const int kind = g_nSearchKind;
  // The upper limit 10 belongs to the nine rows of kSearchLayers: kind 10 uses row 8, the last
  // one.
  if (g_nSearchNumber < 0 || kind < 0 || kind > 10) return 0;
  huxCondition condition;
  if (kind < 2) {
    // Columns and walls are members of the storey plan, compared by the number as entered.
    std::uint64_t concrete = 0;
    // The concrete wall layer goes by one of two names; the lookup decides which one the condition
    // uses.
    const wchar_t* concreteWall = GraphicFunc::GetLayerIDByName(L"砼墙", &concrete) == 0 ? L"砼墙" : L"混凝土墙";
    const SearchLayers plan = kind == 0 ? SearchLayers{nullptr, {L"砼柱", L"钢柱", nullptr}}
                                        : SearchLayers{nullptr, {concreteWall, L"砖墙", L"砌体墙"}};
    condition = SearchLayerCondition(plan) & hucStPlanCompare(kind == 0 ? 11 : 1, g_nSearchNumber);
  } else {
    // Kinds 0 and 1 have no row in this table, hence the shift by 2. The drawing stores indexes
    // from 0 while the user counts from 1. Searching pile 5 means kind 8, row 6: an entity on one
    // of the three pile layers whose qz_Pile data holds 4.
    const SearchLayers& s = kSearchLayers[kind - 2];
    condition = SearchLayerCondition(s) & hucEntHasXDataset(s.xdata) &
                hucCompareXData(s.xdata, 0, L"==", huxXData(g_nSearchNumber - 1));
  }
  huxSelection found;
  GraphicFunc::FilterEntities(condition, found);
  // With no match the view stays where it is.
  if (found.empty()) return 0;
  CommandFunc::ZoomEntities(found, 0);
  return found.GetCount();
}
