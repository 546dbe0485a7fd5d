/*
 * Builds the bearing-capacity panels, in which each radio button runs one drawing command. A
 * static table per edition holds the radio ids, captions and commands; BpRegister turns it into a
 * dialog template, and the base class uses the same table to turn the checked index into a
 * command. A radio click reads the controls, updates which draw options are enabled and then runs
 * the command. The contour flags are globals bound by each edition's constructor, so they outlast
 * the panel object. NewBearingPanel picks the edition, and Cmd_DrawPileCapGD2 draws the wind
 * check.
 */
#include "shell/BearingPanels.h"
#include "shell/DrawingCommands.h"

#include <cmath>
#include <utility>
#include <vector>

#include "drawing/CZiziRedave.h"
#include "hostapi/VezaHost.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CResult.h"
#include "drawing/CBasePrinter.h"
#include "winapi/WinUser.h"

// Separate sets keep a contour choice made in one edition's panel from changing the other's.
int g_nCapIsolineEU = 0;
int g_nCapCloudEU = 0;
int g_nCapContourEU = 0;
int g_nCapIsolineUS = 0;
int g_nCapCloudUS = 0;
int g_nCapContourUS = 0;

namespace {

using ui::CtlKind;
using ui::DialogItem;

// Controls that UpdateCapEnabling switches as one block; the decimals and beam-style controls are
// left out, so it never touches them.
constexpr int kBpBlock[6] = {15018, 15202, 15201, 15267, 15203, 15256};

const wchar_t* BpText(const wchar_t* en, const wchar_t* zh) { return QGetLanguageCode() == 1 ? en : zh; }

void BpEnable(CWnd& panel, int id, bool enable) {
  if (CWnd* w = panel.GetDlgItem(id)) w->EnableWindow(enable ? TRUE : FALSE);
}

// Adds the radios first and in table order, because DDX_Radio counts them in that order to produce
// m_nCheck. Captions are picked while this runs, so a later language change does not reach the
// registered template.
void BpRegister(UINT id, const CDlgDijiCapBase::Check* checks, int count, bool english) {
  auto text = [english](const wchar_t* en, const wchar_t* zh) { return english ? BpText(en, zh) : zh; };
  std::vector<DialogItem> items;
  // Only the first radio opens a group. The next WS_GROUP is on 15187, where DDX_Radio stops
  // counting, so the beam-style pair keeps a selection of its own.
  for (int i = 0; i < count; ++i)
    items.push_back({checks[i].id, CtlKind::Button, text(checks[i].en, checks[i].zh),
                     static_cast<DWORD>(BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP : 0))});
  auto group = [&](const wchar_t* en, const wchar_t* zh) {
    items.push_back({IDC_STATIC, CtlKind::Button, text(en, zh), BS_GROUPBOX});
  };
  group(L"Soil Capacity", L"地基承载力验算");
  group(L"Pile Capacity", L"桩承载力验算");
  // The ten-row table gets this extra frame; a seven-row table does not.
  if (count > 7) group(L"Pile Vertical[Guangdong]", L"桩竖向承载力验算[广东高规]");
  group(L"Draw Option", L"绘图选项");
  auto check = [&](int cid, const wchar_t* en, const wchar_t* zh) {
    items.push_back({cid, CtlKind::Button, text(en, zh), BS_AUTOCHECKBOX});
  };
  check(15018, L"Side", L"单元边线");
  check(15267, L"Cloud", L"云图");
  check(15202, L"Value", L"数值");
  check(15203, L"Isoline values", L"等值线数值");
  check(15201, L"Isolines", L"等值线");
  items.push_back({15256, CtlKind::Button, text(L"Set limit", L"指定界限绘制"), 0});
  items.push_back({IDC_STATIC, CtlKind::Static, text(L"Decimal retention", L"小数点保留位数"), 0});
  items.push_back({15184, CtlKind::Edit, L"", 0});
  items.push_back({IDC_STATIC, CtlKind::Static, text(L"Beam Draw Style:", L"地基梁画法："), 0});
  items.push_back({15187, CtlKind::Button, text(L"Whole Stage", L"整段标注"), static_cast<DWORD>(BS_AUTORADIOBUTTON | WS_GROUP)});
  items.push_back({15188, CtlKind::Button, text(L"Segments", L"分段标注"), BS_AUTORADIOBUTTON});
  items.push_back({3, CtlKind::Button, text(L"Apply", L"应用"), 0});
  items.push_back({15087, CtlKind::Button, text(L"Close", L"关闭"), 0});
  ui::DialogTemplate tpl;
  tpl.id = id;
  tpl.items = std::move(items);
  ui::RegisterDialogTemplate(tpl);
}

DrawOptionIds BpIds() {
  DrawOptionIds ids;
  ids.edges = 15018;
  ids.values = 15202;
  ids.isolines = 15201;
  ids.isolineValues = 15203;
  ids.cloud = 15267;
  ids.decimals = 15184;
  ids.beamWhole = 15187;
  return ids;
}

// One matching case is enough; null entries are skipped and an empty list gives false.
bool BpHasWindCase(const CBaseModel& m) {
  for (const CResult* r : m.m_aCaseResult)
    if (r != nullptr && (r->nType == 103 || r->nType == 104)) return true;
  return false;
}

}  // namespace

// The row number is the value of m_nCheck, so the order matters: rows 0 to 2 are soil checks, 3 to
// 6 pile checks and 7 to 9 the Guangdong pile checks. UpdateCapEnabling tests these ranges, so
// moving a row changes which options it enables.
const CDlgDijiCapBase::Check CDlgDijiCap::kCheckTable[CDlgDijiCap::kChecks] = {
    {15141, L"Non-seismic com\npk<=fa,pkmax<=1.2fa", L"非地震组合\npk<=fa,pkmax<=1.2fa", L"ZoroZari_DrawSoilCap"},
    {15142, L"Seismic com\npk<=faE,pkmax<=1.2faE", L"地震组合\npk<=faE,pkmax<=1.2faE", L"ZoroZari_DrawSoilCapE"},
    {15143, L"Pull Area Check p>0", L"零压力区校验 p>0", L"ZoroZari_DrawSoilCapMin"},
    {15115, L"Vertical[Non-seismic]\nNk<=R,Nkmax<=1.2R", L"竖向承载力[非地震组合]\nNk<=R,Nkmax<=1.2R",
     L"ZoroZari_DrawPileCapV"},
    {15116, L"Vertical[Seismic]\nNk<=1.25R,Nkmax<=1.5R", L"竖向承载力[地震组合]\nNk<=1.25R,Nkmax<=1.5R",
     L"ZoroZari_DrawPileCapVE"},
    {15117, L"Horizontal\nHk<=Rh", L"水平承载力\nHk<=Rh", L"ZoroZari_DrawPileCapH"},
    {15118, L"Pull\nN<=R", L"抗拔承载力\nN<=R", L"ZoroZari_DrawPileCapT"},
    {15119, L"Vertical Load Only\nNk<=R,Nkmax<=1.1R", L"仅竖向荷载\nNk<=R,Nkmax<=1.1R", L"ZoroZari_DrawPileCapGD1"},
    {15120, L"Vertical and Wind\nNk<=1.2R,Nkmax<=1.3R", L"竖向荷载与风荷载的组合\nNk<=1.2R,Nkmax<=1.3R",
     L"ZoroZari_DrawPileCapGD2"},
    {15121, L"Vertical and Seismic\nNk<=1.25R,Nkmax<=1.5R", L"竖向荷载与地震作用的组合\nNk<=1.25R,Nkmax<=1.5R",
     L"ZoroZari_DrawPileCapGD3"},
};

// Ids, commands and row order match the first seven rows of the Chinese table, so the base class's
// message map and range tests serve both; only captions differ.
const CDlgDijiCapBase::Check CDlgDijiCapEU::kCheckTable[CDlgDijiCapEU::kChecks] = {
    {15141, L"Non-seismic combination\npk,max<=fak", L"非地震组合\npk,max<=fak", L"ZoroZari_DrawSoilCap"},
    {15142, L"Seismic combination\npk,max<=ξa*fak", L"地震组合\npk,max<=ξa*fak", L"ZoroZari_DrawSoilCapE"},
    {15143, L"No-pressure zone check pk,min>0", L"零压力区校验 pk,min>0", L"ZoroZari_DrawSoilCapMin"},
    // The piles follow JGJ 94-2008 5.2.1 under every edition.
    {15115, L"Vertical[Non-seismic]\nNk<=R,Nkmax<=1.2R", L"竖向承载力[非地震组合]\nNk<=R,Nkmax<=1.2R", L"ZoroZari_DrawPileCapV"},
    {15116, L"Vertical[Seismic]\nNk<=1.25R,Nkmax<=1.5R", L"竖向承载力[地震组合]\nNk<=1.25R,Nkmax<=1.5R", L"ZoroZari_DrawPileCapVE"},
    {15117, L"Horizontal capacity\nHk,max<=Rh", L"水平承载力\nHk,max<=Rh", L"ZoroZari_DrawPileCapH"},
    {15118, L"Uplift capacity\nNt,max<=Rt", L"抗拔承载力\nNt,max<=Rt", L"ZoroZari_DrawPileCapT"},
};

// ---- shared layout -----------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgDijiCapBase, CResultPanelBase)
  ON_BN_CLICKED(15141, &CDlgDijiCapBase::OnCheckRadio)
  ON_BN_CLICKED(15142, &CDlgDijiCapBase::OnCheckRadio)
  ON_BN_CLICKED(15143, &CDlgDijiCapBase::OnCheckRadio)
  ON_BN_CLICKED(15115, &CDlgDijiCapBase::OnCheckRadio)
  ON_BN_CLICKED(15116, &CDlgDijiCapBase::OnCheckRadio)
  ON_BN_CLICKED(15117, &CDlgDijiCapBase::OnCheckRadio)
  ON_BN_CLICKED(15118, &CDlgDijiCapBase::OnCheckRadio)
  ON_BN_CLICKED(15187, &CDlgDijiCapBase::OnBeamWhole)
  ON_BN_CLICKED(15188, &CDlgDijiCapBase::OnBeamSegments)
END_MESSAGE_MAP()

CDlgDijiCapBase::CDlgDijiCapBase(UINT nIDTemplate, const Check* checks, int count)
    : CResultPanelBase(nIDTemplate, BpIds()), m_pChecks(checks), m_nChecks(count) {
  SetBlock(1, 1, 0, 0, 0);
  m_nDecimals = 0;
  m_nBeamStyle = 1;
}

void CDlgDijiCapBase::DoDataExchange(CDataExchange* pDX) {
  CResultPanelBase::DoDataExchange(pDX);
  // Takes the id of the first radio in the group and exchanges an index, not an id: with 15115
  // checked m_nCheck is 3, and with no radio checked it is -1.
  DDX_Radio(pDX, 15141, m_nCheck);
}

BOOL CDlgDijiCapBase::OnInitDialog() {
  CResultPanelBase::OnInitDialog();
  // Without a drawer the panel still opens; only the copying of its settings to the drawer is
  // skipped.
  if (g_pDrawer != nullptr) {
    g_pDrawer->nDecimals = m_nDecimals;
    g_pDrawer->nBeamDrawStyle = m_nBeamStyle;
    ShowBlockOnLayers()->nShowLegend = 1;
  }
  UpdateData(FALSE);
  UpdateCapEnabling();
  // Has to follow UpdateCapEnabling, which enables 15256 along with the rest of the block for the
  // initial check 0. The next click on a soil radio enables it again.
  BpEnable(*this, 15256, false);
  return TRUE;
}

CString CDlgDijiCapBase::DrawCommand() const {
  // The range test covers the -1 of an unchecked group; the result is then an empty string instead
  // of a read outside the table.
  return m_nCheck >= 0 && m_nCheck < m_nChecks ? CString(m_pChecks[m_nCheck].command) : CString();
}

void CDlgDijiCapBase::UpdateCapEnabling() {
  for (int id : kBpBlock) BpEnable(*this, id, m_nCheck >= 0 && m_nCheck <= 2);
}

// UpdateData comes first because both the enabling and the command lookup read m_nCheck. The
// options are stored before the command runs, so that it can draw with the current choices.
// UpdateCapEnabling is virtual, so an edition's override runs from here too.
void CDlgDijiCapBase::OnCheckRadio() {
  UpdateData(TRUE);
  UpdateCapEnabling();
  StoreDrawOptions();
  RunPanelCommand(DrawCommand());
  ApplyResultLayers();
}

// ---- Chinese codes -----------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgDijiCap, CDlgDijiCapBase)
  ON_BN_CLICKED(15119, &CDlgDijiCap::OnCheckRadio)
  ON_BN_CLICKED(15120, &CDlgDijiCap::OnCheckRadioWind)
  ON_BN_CLICKED(15121, &CDlgDijiCap::OnCheckRadio)
END_MESSAGE_MAP()

CDlgDijiCap::CDlgDijiCap() : CDlgDijiCapBase(kTemplate, kCheckTable, kChecks) {
  // The static makes registration happen once per process, at the first construction, however many
  // panels are created later.
  static const bool registered = (BpRegister(kTemplate, kCheckTable, kChecks, true), true);
  (void)registered;
  BindContourFlags(&g_nCapIsoline, &g_nCapCloud, &g_nCapIsolineValue);
}

void CDlgDijiCap::UpdateCapEnabling() {
  // Check 1 passes to the base and enables the block, check 5 passes and disables it, and check 8
  // skips the call, so the block keeps the state of the previous check.
  if (m_nCheck >= 0 && m_nCheck <= 7) CDlgDijiCapBase::UpdateCapEnabling();
  const double gamma0 = g_pCurModel != nullptr ? g_pCurModel->m_pCalPara->dPileImportant : 1.0;
  const bool english = QGetLanguageCode() == 1;
  const wchar_t* caption = nullptr;
  // The tolerance absorbs rounding in the stored factor: 1.1 gives the r0 caption, while 1.0 or no
  // current model gives the plain one.
  if (std::fabs(gamma0 - 1.0) > 1e-6)
    caption = english ? L"Vertical[Non-seismic]\nr0*Nk<=R,r0*Nkmax<=1.2R" : L"竖向承载力[非地震组合]\nr0*Nk<=R,r0*Nkmax<=1.2R";
  else
    caption = english ? L"Vertical[Non-seismic]\nNk<=R,Nkmax<=1.2R" : L"竖向承载力[非地震组合]\nNk<=R,Nkmax<=1.2R";
  SetDlgItemText(15115, caption);
}

void CDlgDijiCap::OnCheckRadioWind() {
  UpdateData(TRUE);
  UpdateCapEnabling();
  RunPanelCommand(DrawCommand());
}

// ---- Eurocode 2 and ACI --------------------------------------------------------------------------

CDlgDijiCapEU::CDlgDijiCapEU() : CDlgDijiCapEU(kTemplate) {
  // Binding is done here and not in the delegated constructor, which the ACI panel also uses with
  // its own flags.
  BindContourFlags(&g_nCapIsolineEU, &g_nCapCloudEU, &g_nCapContourEU);
}

CDlgDijiCapEU::CDlgDijiCapEU(UINT nIDTemplate) : CDlgDijiCapBase(nIDTemplate, kCheckTable, kChecks) {
  // Registers both templates at once, since this constructor serves both classes and the static
  // runs only for whichever is created first.
  static const bool registered = (BpRegister(CDlgDijiCapEU::kTemplate, kCheckTable, kChecks, true),
                                  BpRegister(CDlgDijiCapUS::kTemplate, kCheckTable, kChecks, true), true);
  (void)registered;
}

// kTemplate here is this class's own 16058, which hides the inherited 16059.
CDlgDijiCapUS::CDlgDijiCapUS() : CDlgDijiCapEU(kTemplate) {
  BindContourFlags(&g_nCapIsolineUS, &g_nCapCloudUS, &g_nCapContourUS);
}

// Each call allocates a new panel and keeps no pointer to it, so the caller takes it over.
CDlgDijiCapBase* NewBearingPanel() {
  switch (QGetBuildingCodeType()) {
    case 2:
      return new CDlgDijiCapUS();
    case 1:
      return new CDlgDijiCapEU();
    default:
      return new CDlgDijiCap();
  }
}

// A missing drawer or model ends the command silently; a model without a wind case gets a message,
// and the drawer's settings stay as they were.
void Cmd_DrawPileCapGD2() {
  CZiziRedave* d = g_pDrawer;
  if (d == nullptr || g_pCurModel == nullptr) return;
  if (!BpHasWindCase(*g_pCurModel)) {
    AfxMessageBox(QGetLanguageCode() == 1 ? L"The project has no wind load case!" : L"本工程无风工况!", MB_OK);
    return;
  }
  // The option is set before the redraw so that the redraw picks it up.
  d->printer->SetOption_PileCapGD2();
  d->layer->ShowAll();
  RedrawCurrentRun(*d);
}
