/*
 * Lets the user define slab groups, assign plates to them and set their calculation parameters.
 * The panel lists the groups of the current model's map, with a raw pointer in each row, and
 * shares the current group and pick mode with the pick loop through globals. Name and colour are
 * edited on a clone, parameters on a local copy, and the panel writes them back only after the
 * dialog is confirmed. Whenever groups are added, replaced or deleted, the list must be refilled,
 * since its rows would otherwise point at freed objects.
 */
#include "shell/SlabGroupPanel.h"
#include "shell/DrawingCommands.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "drawing/CZiziRedave.h"
#include "fea/CFeaPlate.h"
#include "shell/SlabGroupEdit.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "io/AnalysisArchives.h"
#include "model/CBaseModel.h"
#include "model/CSlabGroup.h"
#include "session/AnalysisStatus.h"
#include "drawing/CBasePrinter.h"
#include "ui/CommonDialogs.h"

// Colours with red in the low byte: 255 is red, 0xff0000 blue. A new group takes the entry of its
// number modulo 6.
const int g_SlabGroupColors[6] = {255, 0x8000, 0xff0000, 0xffff, 0xff00ff, 0x80};

namespace {

using ui::CtlKind;
using ui::DialogItem;

constexpr int kSgAdd = 15069;
constexpr int kSgDel = 15073;
constexpr int kSgEdit = 15074;
constexpr int kSgRedraw = 15099;
constexpr int kSgAssign = 15187;
constexpr int kSgClear = 15189;
constexpr int kSgAuto = 15299;
// This id and kSgCancel occur in all three templates. In the panel this one opens the parameter
// dialog; in the two dialogs it is the OK button.
constexpr int kSgParams = 15272;
constexpr int kSgCancel = 15087;
constexpr int kSgName = 15203;
constexpr int kSgSwatch = 15277;
constexpr int kSgAllNone = 15276;
constexpr int kSgGradeList = 15281;
// Checks and edits are numbered upwards from their first id by row: row 2 has check 15120 and edit
// 15206. New ids must stay out of both ranges.
constexpr int kSgFirstCheck = 15118;
constexpr int kSgFirstEdit = 15204;

struct SgParamRow {
  const wchar_t* zh;
  const wchar_t* en;
};
// The row index ties everything together: the text here, the field in kSgValueFields, the control
// ids and the bit in nParamFlags. Rows can only be moved in all of them at once, and moving them
// changes the meaning of stored flags.
const SgParamRow kSgParamRows[CDlgSlabGroupCalcuPara::kRows] = {
    {L"基床系数[kN/m3]", L"Soil Stiff[kN/m3]"},     {L"覆土重[kPa]", L"Soil Weight[kPa]"},
    {L"板面恒载[kPa]", L"Raft Dead Load[kPa]"},     {L"板面活载[kPa]", L"Raft Live Load[kPa]"},
    {L"底板人防荷载[kPa]", L"Air Defence Load[kPa]"}, {L"水浮力-历史最低[kPa]", L"Flotage-Lowest[kPa]"},
    {L"水浮力-历史最高[kPa]", L"Flotage-Highest[kPa]"}, {L"地基承载力[kPa]", L"Soil Capacity[kPa]"},
    {L"地基承载力抗震调整系数", L"Seismic adjust-coeff"},  {L"人防等级", L"Air Defence Grade"},
};
// One entry fewer than there are rows, because the last row is the grade, an integer chosen from a
// list and handled apart.
double CSlabGroup::* const kSgValueFields[CDlgSlabGroupCalcuPara::kRows - 1] = {
    &CSlabGroup::dSoilK,    &CSlabGroup::dSoilG,     &CSlabGroup::dDeadLoad,     &CSlabGroup::dLiveLoad,
    &CSlabGroup::dRfLoad,   &CSlabGroup::dWaterLow,  &CSlabGroup::dWaterHigh,    &CSlabGroup::dSoilCapacity,
    &CSlabGroup::dSeismicAdjust};
// The position in this table is the stored grade, 0 to 7, so both language tables must keep the
// same order.
const wchar_t* const kSgGradesZh[8] = {L"非人防", L"4级(核)", L"4B级(核)", L"5级(核)",
                                       L"5级(常规)", L"6级(核)", L"6级(常规)", L"6B级(核)"};
const wchar_t* const kSgGradesEn[8] = {L"NO", L"4(Nuclear)", L"4B(Nuclear)", L"5(Nuclear)",
                                       L"5(Normal)", L"6(Nuclear)", L"6(Normal)", L"6B(Nuclear)"};

const wchar_t* SgText(const wchar_t* en, const wchar_t* zh) { return CAttributePanel::LangText(en, zh); }

void SgRegister(UINT id, const wchar_t* caption, std::vector<DialogItem> items) {
  ui::DialogTemplate tpl;
  tpl.id = id;
  tpl.caption = caption;
  tpl.items = std::move(items);
  ui::RegisterDialogTemplate(tpl);
}

void RegisterSlabGroupTemplates() {
  // The static makes the registration run once, at the first construction of any of the three
  // dialogs. The captions are therefore picked in the language that holds at that moment.
  static const bool registered = [] {
    std::vector<DialogItem> panel{
        {kSgAdd, CtlKind::Button, SgText(L"Add", L"添加"), 0},
        {kSgDel, CtlKind::Button, SgText(L"Del", L"删除"), 0},
        {kSgEdit, CtlKind::Button, SgText(L"Edit", L"修改"), 0},
        {kSgRedraw, CtlKind::Button, SgText(L"Redraw", L"重画"), 0},
        {CAttributePanel::kList, CtlKind::ListCtrl, L"", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS},
        {IDC_STATIC, CtlKind::Button, SgText(L"Area Group", L"板区编组"), BS_GROUPBOX},
        {kSgAssign, CtlKind::Button, SgText(L"Add", L"布置"), BS_AUTORADIOBUTTON | WS_GROUP},
        {kSgClear, CtlKind::Button, SgText(L"Del", L"清除"), BS_AUTORADIOBUTTON},
        {kSgAuto, CtlKind::Button, SgText(L"Automatic\nGroup", L"自动\n分区"), 0},
        {kSgParams, CtlKind::Button, SgText(L"Edit Parameters", L"修改计算参数"), 0},
        {kSgCancel, CtlKind::Button, SgText(L"Close", L"关闭"), 0},
    };
    SgRegister(CDlgSlabGroup::kTemplate, L"", std::move(panel));

    std::vector<DialogItem> para{
        {IDC_STATIC, CtlKind::Static, SgText(L"Area Name", L"板区名称"), 0},
        {kSgName, CtlKind::Edit, L"", 0},
        {IDC_STATIC, CtlKind::Static, SgText(L"Area Color", L"显示颜色"), 0},
        {kSgSwatch, CtlKind::Static, L"", 0},
        {kSgParams, CtlKind::Button, SgText(L"OK", L"确定"), BS_DEFPUSHBUTTON},
        {kSgCancel, CtlKind::Button, SgText(L"Cancel", L"取消"), 0},
    };
    SgRegister(CDlgSlabGroupPara::kTemplate, SgText(L"Define Area", L"定义板区"), std::move(para));

    std::vector<DialogItem> calc{{IDC_STATIC, CtlKind::Button, SgText(L"Parameters", L"板区计算参数"), BS_GROUPBOX}};
    for (int i = 0; i < CDlgSlabGroupCalcuPara::kRows; ++i) {
      calc.push_back({kSgFirstCheck + i, CtlKind::Button, SgText(kSgParamRows[i].en, kSgParamRows[i].zh), BS_AUTOCHECKBOX});
      // The last row gets a drop-down list instead of an edit. It has no sort style, so the list
      // index equals the grade.
      if (i < CDlgSlabGroupCalcuPara::kRows - 1)
        calc.push_back({kSgFirstEdit + i, CtlKind::Edit, L"", 0});
      else
        calc.push_back({kSgGradeList, CtlKind::ComboBox, L"", CBS_DROPDOWNLIST});
    }
    calc.push_back({kSgAllNone, CtlKind::Button, SgText(L"All/None", L"全选/全不选"), BS_AUTOCHECKBOX});
    calc.push_back({kSgParams, CtlKind::Button, SgText(L"OK", L"确定"), BS_DEFPUSHBUTTON});
    calc.push_back({kSgCancel, CtlKind::Button, SgText(L"Cancel", L"取消"), 0});
    SgRegister(CDlgSlabGroupCalcuPara::kTemplate, SgText(L"Edit Parameters By Area", L"按【板区】修改计算参数"),
               std::move(calc));
    return true;
  }();
  (void)registered;
}

// Null without a model, for an unknown id and for a null entry alike.
CSlabGroup* SgLookup(int id) {
  CSlabGroup* g = nullptr;
  return g_pCurModel != nullptr && g_pCurModel->m_mapSlabGroup.Lookup(id, g) ? g : nullptr;
}

}  // namespace

// ---- panel -----------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgSlabGroup, CAttributePanel)
  ON_BN_CLICKED(kSgAdd, &CDlgSlabGroup::OnAddGroup)
  ON_BN_CLICKED(kSgDel, &CDlgSlabGroup::OnDeleteGroups)
  ON_BN_CLICKED(kSgEdit, &CDlgSlabGroup::OnEditGroup)
  ON_BN_CLICKED(kSgRedraw, &CDlgSlabGroup::OnRedraw)
  ON_BN_CLICKED(kSgAssign, &CDlgSlabGroup::OnAssignMode)
  ON_BN_CLICKED(kSgClear, &CDlgSlabGroup::OnClearMode)
  ON_BN_CLICKED(kSgAuto, &CDlgSlabGroup::OnAutoGroup)
  ON_BN_CLICKED(kSgParams, &CDlgSlabGroup::OnEditParameters)
  ON_NOTIFY(NM_CLICK, CAttributePanel::kList, &CDlgSlabGroup::OnListClick)
END_MESSAGE_MAP()

CDlgSlabGroup::CDlgSlabGroup() : CAttributePanel(kTemplate) { RegisterSlabGroupTemplates(); }

void CDlgSlabGroup::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, kList, m_list);
  // The radio pair maps to 0 for assign and 1 for clear, the same values as g_nGroupPickMode.
  DDX_Radio(pDX, kSgAssign, m_nPickMode);
}

BOOL CDlgSlabGroup::OnInitDialog() {
  CDllDialog::OnInitDialog();
  InitListColumns();
  FillGroupList();
  g_pCurSlabGroup = static_cast<CSlabGroup*>(SelectedRowData());
  // The panel opens in assign mode; the member and the global are set together so that the buttons
  // and the pick loop agree.
  m_nPickMode = 0;
  g_nGroupPickMode = 0;
  UpdateData(FALSE);
  return TRUE;
}

void CDlgSlabGroup::InitListColumns() {
  // Deletes the first column until none is left, so a repeated call does not double the columns.
  while (m_list.DeleteColumn(0)) {
  }
  m_list.InsertColumn(0, LangText(L"No.", L"序号"), LVCFMT_LEFT, 40);
  m_list.InsertColumn(1, LangText(L"Name", L"名称"), LVCFMT_LEFT, 80);
  m_list.InsertColumn(2, LangText(L"Color", L"颜色"), LVCFMT_LEFT, 80);
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  m_list.m_nCellCount = 0;
}

void CDlgSlabGroup::FillGroupList() {
  m_list.DeleteAllItems();
  // Colour cells are keyed by row, so they have to go together with the rows.
  m_list.m_nCellCount = 0;
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr || m->m_mapSlabGroup.GetCount() == 0) {
    g_pCurSlabGroup = nullptr;
    return;
  }
  std::vector<CSlabGroup*> groups;
  for (POSITION pos = m->m_mapSlabGroup.GetStartPosition(); pos != nullptr;) {
    int key = 0;
    CSlabGroup* g = nullptr;
    m->m_mapSlabGroup.GetNextAssoc(pos, key, g);
    if (g != nullptr) groups.push_back(g);
  }
  // A map hands out its entries in no dependable order; sorting by id keeps the rows stable from
  // one fill to the next.
  std::sort(groups.begin(), groups.end(), [](const CSlabGroup* a, const CSlabGroup* b) { return a->nId < b->nId; });
  int selected = -1;
  for (CSlabGroup* g : groups) {
    CString text;
    // The first column shows the position, not the id: groups 2, 5 and 9 appear as 1, 2 and 3.
    text.Format(L"%d", m_list.GetItemCount() + 1);
    const int row = m_list.InsertItem(m_list.GetItemCount(), text);
    // The row only borrows the group, which belongs to the model's map.
    m_list.SetItemData(row, reinterpret_cast<DWORD_PTR>(g));
    m_list.SetItemText(row, 1, g->strName);
    m_list.SetItemText(row, 2, L"");
    // The colour table has a fixed size; rows beyond it are still listed, but without a colour
    // cell.
    if (m_list.m_nCellCount < CColorListCtrl::kMaxCells) {
      m_list.m_arrCellKeys[m_list.m_nCellCount] = CColorListCtrl::CellKey(row, 2);
      m_list.m_pCellColors[m_list.m_nCellCount] = g->crColor;
      ++m_list.m_nCellCount;
    }
    // The former current group is only compared by address here. Code that deletes a group must
    // still clear the global first, as a new group could get the same address.
    if (g == g_pCurSlabGroup && selected < 0) selected = row;
  }
  // The first row is selected when the former group is gone, and the global then follows the
  // selection.
  SelectRow(selected >= 0 ? selected : 0);
  g_pCurSlabGroup = static_cast<CSlabGroup*>(SelectedRowData());
}

void CDlgSlabGroup::OnAddGroup() {
  if (g_pCurModel == nullptr) return;
  const int next = g_pCurModel->GetNextSlabGroupNumber();
  // The double modulo keeps the index in 0 to 5 even for a negative number: 7 gives 1, and -1
  // gives 5.
  CDlgSlabGroupPara dlg(g_SlabGroupColors[((next % 6) + 6) % 6]);
  if (dlg.DoModal() != IDOK) return;
  // The dialog deletes its own group when it goes out of scope, so the map gets a separate clone.
  CSlabGroup* copy = dlg.m_pGroup->clone();
  if (copy == nullptr) return;
  if (CSlabGroup* old = SgLookup(copy->nId)) {  // a free id is expected; never leak a replaced group
    if (g_pCurSlabGroup == old) g_pCurSlabGroup = nullptr;
    delete old;
  }
  g_pCurModel->m_mapSlabGroup.SetAt(copy->nId, copy);
  FillGroupList();
}

void CDlgSlabGroup::OnEditGroup() {
  auto* group = static_cast<CSlabGroup*>(SelectedRowData());
  if (group == nullptr) return;
  CDlgSlabGroupPara dlg(group->crColor, group);
  if (dlg.DoModal() != IDOK) return;
  // Compared before the assignment below, after which both colours would be equal.
  const bool recolour = dlg.m_pGroup->crColor != group->crColor;
  *group = *dlg.m_pGroup;
  FillGroupList();
  if (!recolour) return;
  // The same id on both sides keeps the plates in the group and only gives their hatches the new
  // colour.
  RefreshSlabGroupHatchesByGroup(group->nId, group->nId);
  CommandFunc::RunCommand(L"_redraw");
}

void CDlgSlabGroup::OnDeleteGroups() {
  auto* group = static_cast<CSlabGroup*>(SelectedRowData());
  if (group == nullptr || g_pCurModel == nullptr) return;
  const int id = group->nId;
  // Must run before the loop below: it finds its hatches by plates that still carry the id. With
  // the ids already cleared, no hatch would turn grey.
  RefreshSlabGroupHatchesByGroup(id, -1);
  // Plates not shown in the drawing keep no reference to the removed group either.
  for (CFeaPlate* p : g_pCurModel->m_aFeaPlate)
    if (p != nullptr && p->m_nSlabGroup == id) p->m_nSlabGroup = -1;
  // The global and the map entry are dropped before the delete, and the refill then replaces the
  // row that still holds the old pointer.
  if (g_pCurSlabGroup == group) g_pCurSlabGroup = nullptr;
  g_pCurModel->m_mapSlabGroup.RemoveKey(id);
  delete group;
  FillGroupList();
  CommandFunc::RunCommand(L"_redraw");
}

void CDlgSlabGroup::OnRedraw() {
  if (g_pDrawer == nullptr) return;
  g_bRedrawAll = 1;
  g_pDrawer->printer->SetOption_SlabGroup();
  g_pDrawer->layer->ShowAll();
  RedrawCurrentRun(*g_pDrawer);
}

void CDlgSlabGroup::OnAssignMode() {
  UpdateData(TRUE);
  // The mode is set before the pick loop starts, because the handler reads it for each selection
  // it is given.
  g_nGroupPickMode = 0;
  EditSlabGroupByPick();
}

void CDlgSlabGroup::OnClearMode() {
  UpdateData(TRUE);
  g_nGroupPickMode = 1;
  EditSlabGroupByPick();
}

void CDlgSlabGroup::OnListClick(NMHDR* /*pNMHDR*/, LRESULT* /*pResult*/) {
  UpdateData(TRUE);
  g_pCurSlabGroup = static_cast<CSlabGroup*>(SelectedRowData());
  // The mode is taken from the radio buttons again, so the new current group is used with the mode
  // the panel shows.
  g_nGroupPickMode = m_nPickMode == 1 ? 1 : 0;
}

void CDlgSlabGroup::OnAutoGroup() {
  // Cleared before the partition, so that the global does not outlast the group it points to.
  g_pCurSlabGroup = nullptr;  // every group is replaced
  // Saved only when the partition reports success; the list and the drawing are refreshed either
  // way.
  if (g_pCurModel != nullptr && AutoPartitionSlabGroups(*g_pCurModel)) SaveJcdlgPre();
  FillGroupList();
  g_bRedrawAll = 1;
  if (g_pDrawer != nullptr) RedrawCurrentRun(*g_pDrawer);
  CommandFunc::RefPrint(QGetLanguageCode() == 1 ? L"Automatic partitioning slab finished" : L"自动划分板区完成", 1);
}

void CDlgSlabGroup::OnEditParameters() {
  auto* group = static_cast<CSlabGroup*>(SelectedRowData());
  if (group == nullptr) {
    CommandFunc::RefPrint(QGetLanguageCode() == 1 ? L"Choose a slab group" : L"选择当前板区", 1);
    return;
  }
  // The dialog works on this copy, so cancelling leaves the group as it was. The copy is declared
  // before the dialog and therefore outlives it.
  CSlabGroup edited(*group);
  CDlgSlabGroupCalcuPara dlg;
  dlg.m_pGroup = &edited;
  if (dlg.DoModal() == IDCANCEL) return;
  int plates = 0;
  POSITION pos = m_list.GetFirstSelectedItemPosition();
  while (pos != nullptr) {
    auto* target = reinterpret_cast<CSlabGroup*>(m_list.GetItemData(m_list.GetNextSelectedItem(pos)));
    if (target == nullptr) continue;
    // Only flags, values and grade are taken over; id, name, colour and plate list stay with the
    // target.
    target->nParamFlags = edited.nParamFlags;
    for (double CSlabGroup::* f : kSgValueFields) target->*f = edited.*f;
    target->nRfGrade = edited.nRfGrade;
    // Adds the length of the group's plate list, so a group listing 12 plates reports 12, whether
    // or not a value changed.
    plates += static_cast<int>(target->arrPlates.GetSize());
  }
  CString text;
  text.Format(L"修改完成，共修改单元%d个", plates);
  CommandFunc::RefPrint(text, 1);
}

// ---- name and colour -------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgSlabGroupPara, CDllDialog)
  ON_WM_CTLCOLOR()
  ON_BN_CLICKED(kSgParams, &CDlgSlabGroupPara::OnOkButton)
  ON_STN_CLICKED(kSgSwatch, &CDlgSlabGroupPara::OnPickColour)
  ON_BN_CLICKED(kSgCancel, &CDlgSlabGroupPara::OnCancelButton)
END_MESSAGE_MAP()

CDlgSlabGroupPara::CDlgSlabGroupPara(int colour, const CSlabGroup* existing) : CDllDialog(kTemplate) {
  RegisterSlabGroupTemplates();
  // Either way the dialog owns this object and deletes it in the destructor. The caller has to
  // copy the result out while the dialog still exists.
  m_pGroup = existing != nullptr ? existing->clone() : new CSlabGroup();
  m_bExisting = existing != nullptr ? 1 : 0;
  m_nColor = existing != nullptr ? existing->crColor : colour;
  m_brushBk.CreateSolidBrush(QGetDockPanelBkColor());
}

CDlgSlabGroupPara::~CDlgSlabGroupPara() { delete m_pGroup; }

HBRUSH CDlgSlabGroupPara::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  // The base call is kept for what it does to the device context; its brush is replaced by the
  // member brush, which lives as long as the dialog.
  CDllDialog::OnCtlColor(pDC, pWnd, nCtlColor);
  return m_brushBk;
}

void CDlgSlabGroupPara::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, kSgSwatch, m_swatch);
  DDX_Text(pDX, kSgName, m_strName);
}

BOOL CDlgSlabGroupPara::OnInitDialog() {
  CDllDialog::OnInitDialog();
  // Only a new group gets a number, a default name such as 区域-3 for number 3, and the proposed
  // colour. This has to precede the lines below that copy name and colour into the controls.
  if (m_bExisting == 0 && g_pCurModel != nullptr) {
    m_pGroup->nId = g_pCurModel->GetNextSlabGroupNumber();
    m_pGroup->strName.Format(L"区域-%d", m_pGroup->nId);
    m_pGroup->crColor = m_nColor;
  }
  const RECT view = QGetActiveViewRect();
  CRect rc;
  GetWindowRect(&rc);
  // The dialog's right edge lies 210 pixels inside the view. With the view ending at 1900 and a
  // width of 300, it spans 1390 to 1690.
  const int right = view.right - 210;
  MoveWindow(right - rc.Width(), view.top, rc.Width(), rc.Height());
  m_strName = m_pGroup->strName;
  m_nColor = m_pGroup->crColor;
  UpdateData(FALSE);
  m_swatch.SetColor(m_nColor);
  return TRUE;
}

void CDlgSlabGroupPara::OnPickColour() {
  CColorDialog dlg(static_cast<COLORREF>(m_nColor), CC_FULLOPEN | CC_RGBINIT);
  if (dlg.DoModal() != IDOK) return;
  m_nColor = static_cast<int>(dlg.GetColor());
  m_swatch.SetColor(m_nColor);
  // Fetches the typed name along with the new colour, so the working copy holds both before OK is
  // pressed.
  UpdateData(TRUE);
  m_pGroup->strName = m_strName;
  m_pGroup->crColor = m_nColor;
}

void CDlgSlabGroupPara::OnOkButton() {
  // A failed exchange keeps the dialog open and the working copy unchanged.
  if (!UpdateData(TRUE)) return;
  m_pGroup->strName = m_strName;
  m_pGroup->crColor = m_nColor;
  EndDialog(IDOK);
}

// ---- group parameters ------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgSlabGroupCalcuPara, CDllDialog)
  ON_WM_CTLCOLOR()
  ON_BN_CLICKED(kSgParams, &CDlgSlabGroupCalcuPara::OnOkButton)
  ON_BN_CLICKED(kSgAllNone, &CDlgSlabGroupCalcuPara::OnAllNone)
  ON_BN_CLICKED(kSgCancel, &CDlgSlabGroupCalcuPara::OnCancelButton)
END_MESSAGE_MAP()

CDlgSlabGroupCalcuPara::CDlgSlabGroupCalcuPara() : CDllDialog(kTemplate) {
  RegisterSlabGroupTemplates();
  m_brushBk.CreateSolidBrush(QGetDockPanelBkColor());
}

HBRUSH CDlgSlabGroupCalcuPara::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  CDllDialog::OnCtlColor(pDC, pWnd, nCtlColor);
  return m_brushBk;
}

void CDlgSlabGroupCalcuPara::DoDataExchange(CDataExchange* pDX) {
  for (int i = 0; i < kRows; ++i) DDX_Check(pDX, kSgFirstCheck + i, m_nCheck[i]);
  // One edit fewer than checks, as the last row's value comes from the list in the next line.
  for (int i = 0; i < kRows - 1; ++i) DDX_Text(pDX, kSgFirstEdit + i, m_dValue[i]);
  DDX_CBIndex(pDX, kSgGradeList, m_nGrade);
  DDX_Check(pDX, kSgAllNone, m_bAll);
}

BOOL CDlgSlabGroupCalcuPara::OnInitDialog() {
  CDllDialog::OnInitDialog();
  // The list must be filled before ExchangeGroup selects an entry by index; in an empty list the
  // selection would fail.
  if (auto* box = static_cast<CComboBox*>(GetDlgItem(kSgGradeList)))
    for (int g = 0; g < 8; ++g) box->AddString(QGetLanguageCode() == 1 ? kSgGradesEn[g] : kSgGradesZh[g]);
  const RECT view = QGetActiveViewRect();
  CRect rc;
  GetWindowRect(&rc);
  MoveWindow(view.right - 205 - rc.Width(), view.top, rc.Width(), rc.Height());
  ExchangeGroup(0);
  return TRUE;
}

// Direction 0 loads the group into the controls, any other value stores the controls in the group.
// Without a group nothing happens.
void CDlgSlabGroupCalcuPara::ExchangeGroup(int direction) {
  if (m_pGroup == nullptr) return;
  if (direction == 0) {
    // Bit i belongs to row i: flags of 5 tick rows 0 and 2.
    for (int i = 0; i < kRows; ++i) m_nCheck[i] = (m_pGroup->nParamFlags >> i) & 1;
    for (int i = 0; i < kRows - 1; ++i) m_dValue[i] = m_pGroup->*kSgValueFields[i];
    m_nGrade = m_pGroup->nRfGrade;
    UpdateData(FALSE);
    return;
  }
  // When the exchange fails, the function returns before any field of the group is written.
  if (!UpdateData(TRUE)) return;
  // Bits are set or cleared one at a time, so flag bits beyond the rows keep their value.
  for (int i = 0; i < kRows; ++i) {
    if (m_nCheck[i] != 0)
      m_pGroup->nParamFlags |= 1 << i;
    else
      m_pGroup->nParamFlags &= ~(1 << i);
  }
  for (int i = 0; i < kRows - 1; ++i) m_pGroup->*kSgValueFields[i] = m_dValue[i];
  // A list without a selection gives -1, which is stored as 0; the upper limit is the last entry
  // of the grade tables.
  m_pGroup->nRfGrade = std::clamp(m_nGrade, 0, 7);
}

void CDlgSlabGroupCalcuPara::OnOkButton() {
  ExchangeGroup(1);
  EndDialog(IDOK);
}

void CDlgSlabGroupCalcuPara::OnAllNone() {
  // Reads the controls first, so that values typed but not yet stored survive the write-back
  // below.
  UpdateData(TRUE);
  for (int& c : m_nCheck) c = m_bAll;
  UpdateData(FALSE);
}
