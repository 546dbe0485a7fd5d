/*
 * Builds two read-only lookup tables and shows them in a list. Each constructor registers its
 * dialog template, then fills the headings, rows and width parts in the current interface
 * language. When the dialog opens, the shared OnInitDialog turns that data into columns and items,
 * so everything must be in place before DoModal. Nothing flows back: the cells are display text
 * that no code here parses.
 */
#include "dlg/V_Dlg_ParaJFXS.h"

#include "dlgbase/V_Dlg_Base.h"
#include "ui/CDC.h"
#include "ui/Controls.h"
#include "winapi/WinUser.h"

namespace {

// Runs in the constructor body, after the base class has taken the id but before a window can be
// created from it. Both tables share this layout: the list ends at 7 + 262 = 269, which leaves the
// buttons at 276 clear of it. LVS_REPORT is what makes the columns visible.
void RegisterTableTemplate(UINT id, const wchar_t* caption) {
  ui::DialogTemplate t;
  t.id = id;
  t.caption = caption;
  t.cx = 400;
  t.cy = 300;
  t.items = {{V_Dlg_ReferenceTable::kList, ui::CtlKind::ListCtrl, L"", LVS_REPORT, false, 7, 7, 386, 262},
             {IDOK, ui::CtlKind::Button, Say(L"确定", L"OK"), BS_DEFPUSHBUTTON, false, 282, 276, 50, 16},
             {IDCANCEL, ui::CtlKind::Button, Say(L"取消", L"Cancel"), 0, false, 340, 276, 50, 16}};
  ui::RegisterDialogTemplate(t);
}

}  // namespace

BOOL V_Dlg_ReferenceTable::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* list = static_cast<CListCtrl*>(GetDlgItem(kList));
  // Without the list control the dialog still opens, only empty.
  if (list == nullptr) return TRUE;
  list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  CRect client;
  list->GetClientRect(&client);
  // The scroll bar's width is set aside first, so that a vertical bar does not cover the last
  // column or force a horizontal one.
  const int base = client.Width() - GetSystemMetrics(SM_CXVSCROLL);
  // Multiplying before dividing keeps the integer division from losing the fraction: a base of 600
  // with parts 1, 2, 1 over 4 gives 150, 300 and 150. m_widthParts needs an entry for each
  // heading, since it is indexed without a check.
  for (size_t c = 0; c < m_headings.size(); ++c)
    list->InsertColumn(static_cast<int>(c), m_headings[c], LVCFMT_LEFT, base * m_widthParts[c] / m_widthDivisor);
  // Column 0 is the item's own label, so each row must have at least one cell; the remaining cells
  // are set as subitems from column 1.
  for (size_t r = 0; r < m_rows.size(); ++r) {
    const int item = list->InsertItem(static_cast<int>(r), m_rows[r][0]);
    for (size_t c = 1; c < m_rows[r].size(); ++c) list->SetItemText(item, static_cast<int>(c), m_rows[r][c]);
  }
  return TRUE;
}

V_Dlg_ParaJFXS::V_Dlg_ParaJFXS(CWnd* pParent) : V_Dlg_ReferenceTable(kTemplate, pParent) {
  RegisterTableTemplate(kTemplate, Say(L"基床反力系数推荐值", L"Recommended subgrade reaction coefficients"));
  // The parts add up to the divisor, so the columns together fill the base width; the middle
  // column gets half for the long soil descriptions.
  m_widthParts = {1, 2, 1};
  m_widthDivisor = 4;
  // The language is read at construction, so a later switch shows only in a newly made dialog.
  if (QGetLanguageCode() == 1) {
    m_headings = {L"Ground", L"Kind of soil", L"K(kN/m3)"};
    // An empty first cell continues the ground named above it, and leading spaces indent a state
    // under its soil. The rows therefore make sense only in this order.
    m_rows = {{L"Soft soil", L"Quicksand, softened wet soil, new fill", L"1000 ~ 5000"},
              {L"", L"Fluid-plastic clayey soil, mud and muddy soil, organic soil", L"5000 ~ 10000"},
              {L"Medium dense soil", L"Clay and silty clay: soft plastic", L"10000 ~ 20000"},
              {L"", L"                     plastic", L"20000 ~ 40000"},
              {L"", L"Soft silty clay: soft plastic", L"10000 ~ 30000"},
              {L"", L"                 plastic", L"30000 ~ 50000"},
              {L"", L"Sand: loose or slightly dense", L"10000 ~ 15000"},
              {L"", L"      medium dense", L"15000 ~ 25000"},
              {L"", L"      dense", L"25000 ~ 40000"},
              {L"", L"Gravelly soil: slightly dense", L"15000 ~ 25000"},
              {L"", L"               medium dense", L"25000 ~ 40000"},
              {L"", L"Loess and loessial silty clay", L"40000 ~ 50000"},
              {L"Dense soil", L"Hard plastic clay", L"40000 ~ 100000"},
              {L"", L"Hard plastic soft silty clay", L"50000 ~ 100000"},
              {L"", L"Dense gravelly soil", L"50000 ~ 100000"},
              {L"Very dense soil", L"Compacted silty clay fill, hard clay", L"100000 ~ 200000"},
              {L"Hard soil", L"Frozen ground", L"200000 ~ 1000000"},
              {L"Rock", L"Soft rock, moderately or highly weathered hard rock", L"200000 ~ 1000000"},
              {L"", L"Slightly weathered hard rock", L"1000000 ~ 15000000"},
              {L"Piles", L"Friction piles in weak soil", L"10000 ~ 50000"},
              {L"", L"Piles through weak soil into dense sand or clay", L"5000 ~ 150000"},
              {L"", L"End-bearing piles driven to rock", L"8000000"}};
    return;
  }
  // Same rows, order and K values as the English table; a change to a coefficient belongs in both.
  m_headings = {L"地基一般特性", L"土的种类    ", L"K(kN/m3)"};
  m_rows = {{L"松软土", L"流动砂土、软化湿土、新填土", L"1000 ~ 5000"},
            {L"", L"流塑粘性土、淤泥及淤泥质土、有机质土", L"5000 ~ 10000"},
            {L"中等密实土", L"粘土及亚粘土：软塑的", L"10000 ~ 20000"},
            {L"", L"              可塑的", L"20000 ~ 40000"},
            {L"", L"软亚粘土：软塑的", L"10000 ~ 30000"},
            {L"", L"          可塑的", L"30000 ~ 50000"},
            {L"", L"砂土：松散或稍密的", L"10000 ~ 15000"},
            {L"", L"      中密的", L"15000 ~ 25000"},
            {L"", L"      密实的", L"25000 ~ 40000"},
            {L"", L"碎石土：稍密的", L"15000 ~ 25000"},
            {L"", L"        中密的", L"25000 ~ 40000"},
            {L"", L"黄土及黄土亚粘土", L"40000 ~ 50000"},
            {L"密实土", L"硬塑粘土及粘土", L"40000 ~ 100000"},
            {L"", L"硬塑软亚粘土", L"50000 ~ 100000"},
            {L"", L"密实碎石土", L"50000 ~ 100000"},
            {L"极密实土", L"人工压实的填亚粘土、硬粘土", L"100000 ~ 200000"},
            {L"坚硬土", L"冻土层", L"200000 ~ 1000000"},
            {L"岩石", L"软质岩石、中等风化或强风化的硬岩石", L"200000 ~ 1000000"},
            {L"", L"微风化的硬岩石", L"1000000 ~ 15000000"},
            {L"桩基", L"弱土层内的摩擦桩", L"10000 ~ 50000"},
            {L"", L"穿过弱土层达密实砂层或粘性土层的桩", L"5000 ~ 150000"},
            {L"", L"打至岩层的支承桩", L"8000000"}};
}

V_Dlg_ParaSXGD::V_Dlg_ParaSXGD(CWnd* pParent) : V_Dlg_ReferenceTable(kTemplate, pParent) {
  // The unit of m appears only in this caption, as the column headings carry none.
  RegisterTableTemplate(kTemplate,
                        Say(L"m的参考取值范围如下(单位：MN/m^4)", L"Reference ranges of m as follows (unit: MN/m^4)"));
  m_widthParts = {1, 1, 1};
  m_widthDivisor = 3;
  if (QGetLanguageCode() == 1) {
    m_headings = {L"Kind of soil", L"Bored piles", L"Precast piles"};
    m_rows = {{L"Mud, saturated collapsible loess", L"2.5 ~ 6.0", L"2.5 ~ 4.5"},
              {L"Loose or slightly dense fill", L"6.0 ~ 14.0", L"4.5 ~ 6.0"},
              {L"Medium dense fill", L"14.0 ~ 35.0", L"6.0 ~ 10.0"},
              {L"Dense old fill", L"35.0 ~ 100.0", L"10.0 ~ 22.0"}};
    return;
  }
  m_headings = {L"地基土的类别", L"灌注桩", L"预制桩"};
  // These ranges repeat the English rows one for one, so both lists have to be edited together.
  m_rows = {{L"淤泥、饱和湿陷性黄土", L"2.5 ~ 6.0", L"2.5 ~ 4.5"},
            {L"松散、稍密填土", L"6.0 ~ 14.0", L"4.5 ~ 6.0"},
            {L"中密填土", L"14.0 ~ 35.0", L"6.0 ~ 10.0"},
            {L"密实老填土", L"35.0 ~ 100.0", L"10.0 ~ 22.0"}};
}
