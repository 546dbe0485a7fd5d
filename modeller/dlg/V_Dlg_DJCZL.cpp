/*
 * Edits soil bearing parameters in a property grid whose rows are renamed, shown or hidden to suit
 * the chosen calculation method. Values live in three places: the record m_rec, a global cache
 * with one set per method, and the grid texts. ShowRecord carries the record into cache and grid,
 * OnMethodChanged parks the outgoing method's values before laying out the next set, and
 * ValidateAndCollect checks the ranges and then updates cache and record. ImportPara and
 * ExportPara exchange the record with a JCParaModel by numeric ids. The index order fixed by
 * ValuesOf ties cache, checks and id lists together.
 */
#include "dlg/V_Dlg_DJCZL.h"
#include "ui/OtherLanguage.h"

#include "dlgbase/CheckInputRange.h"
#include "dlg/V_DlgHelp_JCMS.h"
#include "hostapi/VezaHost.h"
#include "model/JCParaModel.h"
#include "winapi/WinUser.h"

#include <algorithm>
#include <cwchar>

// Shared by the instances of the page, so values parked under a method outlast the dialog. Places
// 0 to 7 hold fk, amb, amd, gama, gama0, gamare, padd and fk_dd.
BearingMethodValues g_BearingMethodCache[kBearingMethods];

namespace {

using P = V_Dlg_DJCZL;
JCParaModel::E_JCPARA Id(int n) { return static_cast<JCParaModel::E_JCPARA>(n); }

// The position in this list is the method number used by the combo box, istander, the cache and
// the switches below, so the order is fixed, and the English list has to follow it.
constexpr const wchar_t* kMethodNames[kBearingMethods] = {
    L"《建筑地基基础设计规范》(GB50007-2011) 综合法",
    L"《建筑地基基础设计规范》(GB50007-2011) 抗剪强度指标法",
    L"《上海市工程建设规范》(DGJ08-11-2010)静载荷试验法",
    L"《上海市工程建设规范》(DGJ08-11-2010)抗剪强度指标法",
    L"《北京地区建筑地基基础勘察设计规范》(DBJ11-501-2009)",
    L"《重庆市建筑地基基础设计规范》(DBJ50-047-2016) ",
};
constexpr const wchar_t* kMethodNamesEn[kBearingMethods] = {
    L"GB 50007-2011 combined method",
    L"GB 50007-2011 shear strength method",
    L"Shanghai DGJ08-11-2010 load test method",
    L"Shanghai DGJ08-11-2010 shear strength method",
    L"Beijing DBJ11-501-2009",
    L"Chongqing DBJ50-047-2016",
};

const wchar_t* SandName() { return Say(L"砂土", L"Sand"); }
const wchar_t* AutoCoverName() { return Say(L"自动计算覆土重", L"Calculate soil cover weight"); }
const wchar_t* FactorName() { return Say(L"浅基础地基承载力抗震调整系数", L"Seismic adjustment factor of shallow foundation bearing"); }
const wchar_t* EtaBName() { return Say(L"地基承载力宽度修正系数ηb", L"Width correction factor ηb"); }
const wchar_t* EtaDName() { return Say(L"地基承载力深度修正系数ηd", L"Depth correction factor ηd"); }
const wchar_t* GammaName() { return Say(L"基底以下土的重度(或浮重度) γ (kN/m3)", L"Unit weight of soil below the base (or buoyant) γ (kN/m3)"); }

// Grid names and notes of the plug-in's string table, in English under --lang en.
CString EnglishBearingText(UINT id) {
  switch (id) {
    case 3053: return L"Characteristic bearing capacity fak (kPa)";
    case 3055: return L"Characteristic cohesion of soil ck(kPa)";
    case 3090: return L"Design bearing capacity fd(kPa)";
    case 3091: return L"Placed footings and caps keep this value even when not edited by hand; to change them all use \"Modify bearing capacity\" under the auxiliary tools";
    case 3092: return L"Placed members whose value was not edited by hand take this value.";
    default: return PluginString(id);
  }
}

CString BearingText(UINT id, bool ofSoil = false) {
  // The prefix goes on the Chinese text alone; the English text for 3055 already says "of soil".
  const CString zh = ofSoil ? CString(L"土的") + PluginString(id) : PluginString(id), en = EnglishBearingText(id);
  ui::NoteTextPair(std::wstring(zh.GetString()), std::wstring(en.GetString()));  // answered in either language
  return QGetLanguageCode() == 1 ? en : zh;
}

// A grid value keeps the single precision of its text.
double SingleOf(const CString& text) { return static_cast<double>(static_cast<float>(std::wcstod(text, nullptr))); }

BearingMethodValues ValuesOf(const JcBearingPara& r) {
  return {{r.fk, r.amb, r.amd, r.gama, r.gama0, r.gamare, r.padd, r.fk_dd}};
}
// The exact inverse of ValuesOf; the two orders have to change together.
void PutValues(const BearingMethodValues& c, JcBearingPara& r) {
  r.fk = c.v[0], r.amb = c.v[1], r.amd = c.v[2], r.gama = c.v[3];
  r.gama0 = c.v[4], r.gamare = c.v[5], r.padd = c.v[6], r.fk_dd = c.v[7];
}

bool IsChecked(const CMFCPropertyGridProperty* p) { return p->GetValue().lVal != 0; }
void SetChecked(CMFCPropertyGridProperty* p, bool on) { p->SetValue(COleVariant(static_cast<long>(on ? 1 : 0))); }

// Checks by method: value index (0-based), bounds, the grid row that shows it.
struct RangeCheck {
  int value;
  double minimum, maximum;
  int row;
};
std::vector<RangeCheck> ChecksOf(int method) {
  switch (method) {
    case 1:
      // In methods 1 and 3 the rows kEtaB and kEtaD show cohesion and friction angle, hence the
      // limits 1000 and 360 where the correction factors have 5.
      return {{1, 0, 1000, P::kEtaB}, {2, 0, 360, P::kEtaD}};
    case 2:
      return {{0, 10, 1000, P::kFak}};
    case 3:
      return {{1, 0, 1000, P::kEtaB}, {2, 0, 360, P::kEtaD}, {3, 1, 100, P::kGamma}, {4, 1, 100, P::kGammaM},
              {7, 0, 1000, P::kDepth}};
    default:
      return {{0, 10, 10000, P::kFak}, {1, 0, 5, P::kEtaB}, {2, 0, 5, P::kEtaD}, {3, 1, 100, P::kGamma},
              {4, 1, 100, P::kGammaM}, {7, 0, 1000, P::kDepth}};
  }
}

// Entries of the file by method: id, value index (0-based).
std::vector<std::pair<int, int>> EntriesOf(int method) {
  // Value 6 is in none of these lists, and value 5 travels separately through ids 64 and 66.
  // Method 5 has no entries, so an import takes none of its grid values from the model.
  switch (method) {
    case 0:
      return {{53, 0}, {54, 1}, {55, 2}, {56, 3}, {57, 4}, {58, 7}};
    case 1:
      return {{59, 1}, {60, 2}, {61, 3}, {62, 4}, {63, 7}};
    case 2:
      return {{65, 0}};
    case 3:
      return {{67, 1}, {68, 2}, {69, 3}, {70, 4}, {72, 7}};
    case 4:
      return {{73, 0}, {74, 1}, {75, 2}, {76, 3}, {77, 4}, {78, 7}};
    default:
      return {};
  }
}

// 1.0, 0.9 or 0.8 by the step below 1.0 that the value reaches.
int FactorStep(double value6) { return static_cast<int>((1 - value6 + 0.04999999) * 10); }
double FactorValue(double value6) {
  const int n = FactorStep(value6);
  return n == 0 ? 1.0 : n == 1 ? 0.9 : 0.8;
}

}  // namespace

// Uses the same steps as FactorValue but returns the option texts offered in the factor row, so
// the two lists of strings have to match.
const wchar_t* SeismicFactorText(double value6) {
  const int n = FactorStep(value6);
  return n == 0 ? L"1.0" : n == 1 ? L"0.9" : L"0.8";
}

void ResetBearingMethodCache() {
  for (int m = 0; m < kBearingMethods; ++m) {
    // Methods 1 to 3 start with 10 and 30 in places 1 and 2, the others with 0. Place 6 is a float
    // 0.1 widened to double, the same number SingleOf makes of a typed "0.1".
    const bool shear = m >= 1 && m <= 3;
    g_BearingMethodCache[m] = {{180, shear ? 10.0 : 0.0, shear ? 30.0 : 0.0, 20, 20, 1.0, static_cast<double>(0.1f), 0}};
  }
}

namespace {
// Fills the cache during static initialisation; the comma expression merely supplies a value for
// the variable.
[[maybe_unused]] const bool g_cacheLoaded = (ResetBearingMethodCache(), true);
}  // namespace

void RegisterBearingPageTemplate() {
  // A registered template is kept as it is, so its captions stay in the language that was current
  // when it was built.
  if (ui::FindDialogTemplate(V_Dlg_DJCZL::kTemplate) != nullptr) return;
  ui::DialogTemplate t;
  t.id = V_Dlg_DJCZL::kTemplate;
  using K = ui::CtlKind;
  // kGridFrame is a placeholder whose rectangle BuildGrid gives to the property grid. WS_GROUP on
  // the National button and on the help button encloses the two radio buttons, which DDX_Radio
  // reads as one index.
  t.items = {
      {P::kAlwaysTable, K::Button, Say(L"始终按下列表格计算地基承载力（不勾选时以单独定义值优先）", L"Always take bearing capacity from this table (unchecked: values defined per member first)"), BS_AUTOCHECKBOX},
      {P::kMethod, K::ComboBox, L"", CBS_DROPDOWNLIST | WS_GROUP},
      {P::kGridFrame, K::Static, Say(L"werrq", L""), 0, true, 7, 40, 330, 180},
      {IDC_STATIC, K::Static, Say(L"抗震承载力调整系数(0为自动计算)：", L"Seismic bearing adjustment factor(0 = automatic):")},
      {P::kSeismicCoef, K::Edit, L""},
      {IDC_STATIC, K::Static, Say(L"桩承载力验算采用的高层建筑混凝土结构技术规程", L"Tall building concrete code for pile capacity checks")},
      {P::kCodeNational, K::Button, Say(L"国家", L"National"), BS_AUTORADIOBUTTON | WS_GROUP},
      {P::kCodeGuangdong, K::Button, Say(L"广东", L"Guangdong"), BS_AUTORADIOBUTTON},
      {P::kDepthHelp, K::Button, Say(L"基础埋置深度说明", L"Embedment depth notes"), WS_GROUP},
      {P::kWarning, K::Static,
       Say(L"＊注：地基承载力特征值（土的粘聚力标准值ck）参数更改不会影响已经布置好的基础。若要统一修改，请用［辅助选项］菜单下的［统一修改地基承载力］命令!\n"
           L"    其它参数项的修改会改变没有经手工修改对应属性的基础属性",
           L"*Note: a change of the characteristic bearing capacity (soil cohesion ck) leaves placed members as they are; to change them all use [Modify bearing capacity] under [Auxiliary].\n"
           L"    A change of the other values changes the members whose values were not edited by hand"),
       0, true},
      {P::kKeepPlaced, K::Button, Say(L"布置基础后参数不会再随总参数变动", L"Placed members keep their values when these parameters change"), BS_AUTOCHECKBOX, true},
  };
  ui::RegisterDialogTemplate(t);
}

// Assigns the JcBearingPara base part alone; the other fields of the target record stay as they
// are.
void CopyBearingPart(const JcParaRec& from, JcParaRec& to) { static_cast<JcBearingPara&>(to) = from; }

BEGIN_MESSAGE_MAP(V_Dlg_DJCZL, V_ChildDlg_Base)
  ON_WM_HELPINFO()
END_MESSAGE_MAP()

V_Dlg_DJCZL::V_Dlg_DJCZL(CWnd* pParent) : V_ChildDlg_Base(kTemplate, pParent) {
  RegisterBearingPageTemplate();
  m_bEscToParent = TRUE;
}

void V_Dlg_DJCZL::DoDataExchange(CDataExchange* pDX) {
  V_ChildDlg_Base::DoDataExchange(pDX);
  DDX_Control(pDX, kMethod, m_method);
  DDX_Control(pDX, kWarning, m_warning);
  // The index follows the order of the buttons in the group: 0 for National, 1 for Guangdong.
  DDX_Radio(pDX, kCodeNational, m_nCode);
  DDX_Text(pDX, kSeismicCoef, m_dSeismicCoef);
  DDX_Check(pDX, kKeepPlaced, m_bKeepPlaced);
  DDX_Check(pDX, kAlwaysTable, m_bAlwaysTable);
}

BOOL V_Dlg_DJCZL::OnInitDialog() {
  V_ChildDlg_Base::OnInitDialog();
  if (m_method.GetCount() == 0)
    for (const wchar_t* name : QGetLanguageCode() == 1 ? kMethodNamesEn : kMethodNames) m_method.AddString(name);
  m_warning.SetColors(GetSysColor(COLOR_BTNFACE), RGB(255, 0, 0));
  // The rows have to exist before ShowRecord, which selects the method and writes the values into
  // them.
  BuildGrid();
  ShowRecord();
  return TRUE;
}

void V_Dlg_DJCZL::BuildGrid() {
  CRect area(0, 0, 0, 0);
  if (CWnd* frame = GetDlgItem(kGridFrame)) {
    // The grid is a child of this page and not of the frame, so the frame's rectangle goes through
    // screen coordinates into the page's own.
    frame->GetClientRect(&area);
    frame->ClientToScreen(&area);
    ScreenToClient(&area);
  }
  m_grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, area, this, kGrid);
  m_grid.EnableHeaderCtrl(TRUE, Say(L"名称", L"Name"), Say(L"内容", L"Value"));
  m_grid.SetVSDotNetLook();
  m_grid.EnableDescriptionArea();
  m_grid.MarkModifiedProperties();
  m_grid.SetLeftColumnWidth(area.Width() * 3 / 4);
  NONCLIENTMETRICSW info;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, info.cbSize, &info, 0);
  LOGFONTW lf;
  // Keeps the face of the regular font but takes height, weight and slant from the system's
  // message font.
  GetRegularFont().GetLogFont(&lf);
  lf.lfHeight = info.lfMessageFont.lfHeight;
  lf.lfWeight = info.lfMessageFont.lfWeight;
  lf.lfItalic = info.lfMessageFont.lfItalic;
  m_gridFont.DeleteObject();
  m_gridFont.CreateFontIndirect(&lf);
  m_grid.SetFont(&m_gridFont);

  const BearingMethodValues c = ValuesOf(m_rec);
  auto text = [](double v) {
    CString s;
    s.Format(L"%.2f", v);
    return s;
  };
  // The values are created as strings, and later SetValue calls on these rows pass strings too,
  // because a property expects the variant type it was created with.
  m_rows[kFak] = new CMFCPropertyGridProperty(Say(L"地基承载力特征值(未修正) fak  (kPa)", L"Characteristic bearing capacity (uncorrected) fak  (kPa)"), COleVariant(text(c.v[0])));
  m_rows[kEtaB] = new CMFCPropertyGridProperty(EtaBName(), COleVariant(text(c.v[1])));
  m_rows[kEtaD] = new CMFCPropertyGridProperty(EtaDName(), COleVariant(text(c.v[2])));
  m_rows[kGamma] = new CMFCPropertyGridProperty(GammaName(), COleVariant(text(c.v[3])));
  m_rows[kGammaM] = new CMFCPropertyGridProperty(Say(L"基底以上土的加权平均重度 γm  (kN/m3)", L"Weighted unit weight of soil above the base γm  (kN/m3)"), COleVariant(text(c.v[4])));
  m_rows[kCover] = new CMFCPropertyGridProperty(Say(L"单位面积覆土重(γ'H)  (kPa)", L"Soil cover weight per area (γ'H)  (kPa)"), COleVariant(text(c.v[6])));
  m_rows[kFactor] = new CMFCPropertyGridProperty(FactorName(), COleVariant(SeismicFactorText(c.v[5])),
                                                 Say(L"选项有:“1.0”、“0.9”、“0.8”", L"Options: \"1.0\", \"0.9\", \"0.8\""));
  for (const wchar_t* option : {L"1.0", L"0.9", L"0.8"}) m_rows[kFactor]->AddOption(option);
  m_rows[kFactor]->AllowEdit(FALSE);
  // The threshold lies just above 0.5: a value of 0.5 gives 0.999 and truncates to 0, while 0.6
  // gives 1.099 and checks the box.
  m_rows[kSand] = new CCheckBoxProp(SandName(), static_cast<int>(c.v[5] + 0.499) >= 1, SandName());
  // Checked means γ'H is computed (stored as 0): so it starts from γ'H itself, and a γ'H that was
  // entered survives an OK.
  m_rows[kAutoCover] = new CCheckBoxProp(AutoCoverName(), c.v[6] == 0, AutoCoverName());
  m_rows[kDepth] = new CMFCPropertyGridProperty(Say(L"基础埋置深度(单位：m)", L"Embedment depth (m)"), COleVariant(text(c.v[7])));
  // The grid owns the rows from here on and deletes them itself; m_rows merely borrows the
  // pointers. The array index also sets the order on screen.
  for (CMFCPropertyGridProperty* row : m_rows) m_grid.AddProperty(row);
}

void V_Dlg_DJCZL::SetRowValue(int row, double value) {
  CString s;
  s.Format(L"%.2f", value);
  m_rows[row]->SetValue(COleVariant(s));
}

int V_Dlg_DJCZL::SelectedMethod() const {
  // Before the window exists, or with nothing selected in the combo box, the method last laid out
  // is used.
  const int sel = m_method.m_hWnd != nullptr ? m_method.GetCurSel() : m_nShownMethod;
  return sel >= 0 && sel < kBearingMethods ? sel : m_nShownMethod;
}

BearingMethodValues V_Dlg_DJCZL::ReadGrid(int method) const {
  // The cached set is both the starting point and the reference for spotting edits, so it has to
  // be the one the rows were filled from. A cached 0.123 shows as "0.12" and comes back as 0.123
  // if left alone. Before the grid is built, the cached set is the whole result.
  BearingMethodValues c = g_BearingMethodCache[method];
  if (m_rows[0] == nullptr) return c;
  // A row still showing the value it was given keeps that value, not its two shown decimals.
  auto value = [this](int row, double shown) {
    const CString typed = m_rows[row]->FormatProperty();
    CString text;
    text.Format(L"%.2f", shown);
    return typed == text ? shown : SingleOf(typed);
  };
  c.v[0] = value(kFak, c.v[0]);
  c.v[1] = value(kEtaB, c.v[1]);
  c.v[2] = value(kEtaD, c.v[2]);
  c.v[3] = value(kGamma, c.v[3]);
  c.v[4] = value(kGammaM, c.v[4]);
  c.v[6] = value(kCover, c.v[6]);
  c.v[7] = value(kDepth, c.v[7]);
  // Place 5 has two meanings: the seismic factor in methods 2 and 3, and the sand flag (1 or 0) in
  // method 1. The other methods keep the cached number.
  if (method == 2 || method == 3) c.v[5] = SingleOf(m_rows[kFactor]->FormatProperty());
  if (method == 1) c.v[5] = IsChecked(m_rows[kSand]) ? 1.0 : 0.0;
  if (method != 2 && IsChecked(m_rows[kAutoCover])) c.v[6] = 0;
  return c;
}

void V_Dlg_DJCZL::LayOutRows(int method) {
  if (m_rows[0] == nullptr) return;
  const BearingMethodValues& c = g_BearingMethodCache[method];
  m_rows[kFak]->Show(TRUE);
  m_rows[kFak]->SetDescription(BearingText(3091));
  // Resets descriptions and visibility left by the former method before the switch hides what this
  // one does not use. The cover load and its check box are hidden here, and no branch below shows
  // them again.
  for (int row = 1; row < kRows; ++row) {
    m_rows[row]->SetDescription(BearingText(3092));
    m_rows[row]->Show(row != kCover && row != kAutoCover);
  }
  switch (method) {
    case 1:
    case 3:
      m_rows[kFak]->Show(FALSE);
      // The rows of the width and depth factors are reused for cohesion and friction angle, still
      // as values 1 and 2, so their names have to be rewritten along with the numbers.
      m_rows[kEtaB]->SetName(BearingText(3055, true));
      m_rows[kEtaB]->SetDescription(BearingText(3091));
      SetRowValue(kEtaB, c.v[1]);
      m_rows[kEtaD]->SetName(Say(L"土的内摩擦角标准值φk(°)", L"Characteristic friction angle of soil φk(°)"));
      SetRowValue(kEtaD, c.v[2]);
      m_rows[kGamma]->SetName(GammaName());
      SetRowValue(kGamma, c.v[3]);
      m_rows[kGammaM]->SetName(Say(L"基底以上土的加权平均重度 γm  (kN/m3)", L"Weighted unit weight of soil above the base γm  (kN/m3)"));
      SetRowValue(kGammaM, c.v[4]);
      m_rows[kCover]->SetName(Say(L"单位面积覆土重(γ'H)  (kPa)", L"Soil cover weight per area (γ'H)  (kPa)"));
      SetRowValue(kCover, c.v[6]);
      // Up to here the two shear strength methods agree. Method 1 then keeps the sand box and
      // method 3 the seismic factor, since each reads place 5 in its own way.
      if (method == 1) {
        m_rows[kFactor]->Show(FALSE);
        m_rows[kSand]->SetName(SandName());
      } else {
        m_rows[kFactor]->SetName(FactorName());
        m_rows[kFactor]->SetValue(COleVariant(SeismicFactorText(c.v[5])));
        m_rows[kSand]->Show(FALSE);
      }
      break;
    case 2:
      m_rows[kFak]->SetName(BearingText(3090));
      SetRowValue(kFak, c.v[0]);
      // With the rows hidden in this branch, the design capacity and the seismic factor are what
      // remains visible.
      for (int row : {kEtaB, kEtaD, kGamma, kGammaM}) m_rows[row]->Show(FALSE);
      m_rows[kCover]->SetName(Say(L"单位面积覆土重(γ'H)  (kPa)", L"Soil cover weight per area (γ'H)  (kPa)"));
      m_rows[kFactor]->SetName(FactorName());
      m_rows[kFactor]->SetValue(COleVariant(SeismicFactorText(c.v[5])));
      m_rows[kSand]->Show(FALSE);
      m_rows[kAutoCover]->SetName(AutoCoverName());
      m_rows[kDepth]->Show(FALSE);
      break;
    default:
      m_rows[kFak]->SetName(BearingText(3053));
      SetRowValue(kFak, c.v[0]);
      m_rows[kEtaB]->SetName(EtaBName());
      SetRowValue(kEtaB, c.v[1]);
      m_rows[kEtaD]->SetName(EtaDName());
      SetRowValue(kEtaD, c.v[2]);
      m_rows[kGamma]->SetName(GammaName());
      SetRowValue(kGamma, c.v[3]);
      m_rows[kGammaM]->SetName(Say(L"基底以上土的加权平均重度 γm (kN/m3)", L"Weighted unit weight of soil above the base γm (kN/m3)"));
      SetRowValue(kGammaM, c.v[4]);
      m_rows[kCover]->SetName(Say(L"单位面积覆土重(γ'H) (kPa)", L"Soil cover weight per area (γ'H) (kPa)"));
      SetRowValue(kCover, c.v[6]);
      for (int row : {kCover, kFactor, kSand, kAutoCover}) m_rows[row]->Show(FALSE);
      m_rows[kAutoCover]->SetName(AutoCoverName());
      break;
  }
}

void V_Dlg_DJCZL::OnMethodChanged() {
  // The combo box already holds the new choice, so the values are saved under m_nShownMethod, the
  // method the rows were laid out for. Updating that member first would file them under the wrong
  // method.
  g_BearingMethodCache[m_nShownMethod] = ReadGrid(m_nShownMethod);
  m_nShownMethod = SelectedMethod();
  LayOutRows(m_nShownMethod);
}

void V_Dlg_DJCZL::ShowRecord() {
  m_nCode = m_rec.nCengZaiLi;
  m_dSeismicCoef = m_rec.dKZCZLXS;
  m_bAlwaysTable = m_rec.bSoilCapOption;
  m_bKeepPlaced = m_rec.bEntNoChange;
  // The number indexes the cache, so one out of range is pulled to the nearest end: -1 becomes 0.
  const int method = std::clamp(m_rec.istander, 0, kBearingMethods - 1);
  g_BearingMethodCache[method] = ValuesOf(m_rec);
  m_nShownMethod = method;
  // Before the window exists, just the members and the cache are set; OnInitDialog calls this
  // method again to fill the controls.
  if (m_hWnd == nullptr) return;
  m_method.SetCurSel(method);
  // SetCurSel sends no CBN_SELCHANGE, so OnMethodChanged does not run and the rows are laid out
  // directly.
  LayOutRows(method);
  if (m_rows[0] != nullptr) {
    // LayOutRows writes neither the sand box nor the depth, so both are set from the record here.
    SetChecked(m_rows[kSand], static_cast<int>(m_rec.gamare + 0.499) >= 1);
    SetRowValue(kDepth, m_rec.fk_dd);
  }
  UpdateData(FALSE);
}

int V_Dlg_DJCZL::ValidateAndCollect() {
  // Without a window there is nothing to collect, and the record as it stands counts as accepted.
  if (m_hWnd == nullptr) return 1;
  if (!UpdateData(TRUE)) return 0;
  const int method = SelectedMethod();
  // The values stay in a local copy until the checks are through, so a refused one leaves the
  // cache and the record unchanged. The offending row is then selected in the grid.
  const BearingMethodValues c = ReadGrid(method);
  for (const RangeCheck& check : ChecksOf(method)) {
    CMFCPropertyGridProperty* row = m_rows[check.row];
    const CString field = row != nullptr ? L"grid 3045 \"" + CString(row->GetName()) + L"\"" : CString(L"grid 3045");
    const CString typed = row != nullptr ? row->FormatProperty() : CString();
    if (!CheckTypedRange(this, field, typed, c.v[check.value], check.minimum, check.maximum, 5, 0.001)) {
      m_grid.SetCurSel(m_rows[check.row]);
      return 0;
    }
  }
  g_BearingMethodCache[method] = c;
  m_rec.istander = method;
  PutValues(c, m_rec);
  m_rec.nCengZaiLi = m_nCode;
  m_rec.dKZCZLXS = m_dSeismicCoef;
  m_rec.bSoilCapOption = m_bAlwaysTable;
  m_rec.bEntNoChange = m_bKeepPlaced;
  return 1;
}

void V_Dlg_DJCZL::ExportPara(JCParaModel& model) {
  // Brings the page's input into m_rec, from which everything below is written; refused input
  // leaves m_rec at its former values.
  ValidateAndCollect();
  const int method = std::clamp(m_rec.istander, 0, kBearingMethods - 1);
  const BearingMethodValues c = ValuesOf(m_rec);
  model.SetBool(Id(51), m_rec.bSoilCapOption);
  model.SetInt(Id(52), method);
  // The ids of the chosen method are written and those of the other methods stay untouched in the
  // model.
  for (auto [id, value] : EntriesOf(method)) model.SetDouble(Id(id), c.v[value]);
  if (method == 1) model.SetBool(Id(64), static_cast<int>(c.v[5] + 0.499) == 1);
  // Rounds to one of the three offered factors: 0.87 is written as 0.9.
  if (method == 2 || method == 3) model.SetDouble(Id(66), FactorValue(c.v[5]));
  model.SetDouble(Id(79), m_rec.dKZCZLXS);
  model.SetInt(Id(80), m_rec.nCengZaiLi);
}

void V_Dlg_DJCZL::ImportPara(const JCParaModel& model) {
  int method = model.GetInt(Id(52));
  // A method number outside the list falls back to the record's own method, clamped to the valid
  // range.
  if (method < 0 || method >= kBearingMethods) method = std::clamp(m_rec.istander, 0, kBearingMethods - 1);
  BearingMethodValues& c = g_BearingMethodCache[method];
  // If the record already uses this method, its values are the starting point, otherwise the
  // method's cached set. The ids then overwrite what they cover, and a value without an id, such
  // as the cover load in place 6, keeps its start. As c is a reference, the cache is updated as
  // well.
  if (method == m_rec.istander) c = ValuesOf(m_rec);
  for (auto [id, value] : EntriesOf(method)) c.v[value] = model.GetDouble(Id(id));
  if (method == 1) c.v[5] = model.GetBool(Id(64)) ? 1.0 : 0.0;
  if (method == 2 || method == 3) c.v[5] = model.GetDouble(Id(66));
  m_rec.istander = method;
  PutValues(c, m_rec);
  m_rec.bSoilCapOption = model.GetBool(Id(51)) ? 1 : 0;
  m_rec.dKZCZLXS = model.GetDouble(Id(79));
  m_rec.nCengZaiLi = model.GetInt(Id(80));
  ShowRecord();
}

BOOL V_Dlg_DJCZL::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kMethod && HIWORD(wParam) == CBN_SELCHANGE) {
    OnMethodChanged();
    return TRUE;
  }
  if (LOWORD(wParam) == kDepthHelp && HIWORD(wParam) == BN_CLICKED) {
    V_DlgHelp_JCMS help(this);
    help.DoModal();
    return TRUE;
  }
  return V_ChildDlg_Base::OnCommand(wParam, lParam);
}

LRESULT V_Dlg_DJCZL::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The grid passes its control id in wParam and the changed row in lParam. The check box is
  // recognised by its name, so it has to carry exactly AutoCoverName(). The cover row then shows
  // the opposite of the box, since a load is entered only if it is not calculated.
  if (message == AFX_WM_PROPERTY_CHANGED && wParam == static_cast<WPARAM>(kGrid)) {
    const auto* prop = reinterpret_cast<const CMFCPropertyGridProperty*>(lParam);
    if (prop != nullptr && m_rows[kCover] != nullptr && CString(prop->GetName()) == AutoCoverName())
      m_rows[kCover]->Show(!IsChecked(prop));
    return 0;
  }
  return V_ChildDlg_Base::WindowProc(message, wParam, lParam);
}

BOOL V_Dlg_DJCZL::OnHelpInfo(HELPINFO* pHelpInfo) {
  return OpenPageHelp(this, pHelpInfo, L"%sqels.chm::基础帮助\\常用参数\\地基承载力计算参数页.htm");
}
