/*
 * Edits the settlement parameters directly in the record m_pRecord points to, with no copy of its
 * own, so that pointer must be set before the page is shown. ShowRecord fills the members and
 * controls and remembers which calculation methods it displayed; ValidateAndCollect checks the
 * fields first and then writes back, touching a method only if its choice has changed since.
 * ExportPara and ImportPara exchange the record with entries 251 to 265 of a JCParaModel. Two
 * check boxes govern which edits are enabled: one for the rebound group, one for the tip
 * resistance ratio.
 */
#include "dlg/V_Dlg_CalCJ.h"

#include "dlgbase/CheckInputRange.h"
#include "hostapi/VezaHost.h"
#include "model/JCParaModel.h"
#include "winapi/Module.h"
#include "winapi/WinUser.h"

namespace {

using D = V_Dlg_CalCJ;
// Turns a plain number into the model's key type; this page uses 251 to 265.
JCParaModel::E_JCPARA Id(int n) { return static_cast<JCParaModel::E_JCPARA>(n); }

// Rebound edits and their labels, enabled together.
constexpr int kReboundControls[] = {D::kModulusRatio, D::kReboundCoef, D::kRatio0, D::kReload0, D::kRecompression,
                                    1055, 3217, 3218, 1047, 3219};
// Label of the tip resistance ratio edit; it has an id so that EnableAlpha can grey it together
// with the edit.
constexpr int kAlphaLabel = 1058;

}  // namespace

// Does nothing once the template is registered, so each new page object can call it. The labels
// with a number of their own (3219, 3217, 3218, 1055, 1047) are those EnableRebound switches with
// their edits; the numbers must match kReboundControls.
void RegisterSettlementPageTemplate() {
  if (ui::FindDialogTemplate(D::kTemplate) != nullptr) return;
  ui::DialogTemplate t;
  t.id = D::kTemplate;
  PageTemplateItems b{t};
  b.check(D::kIteration, Say(L"迭代计算(适用于桩筏筏板弹性地基梁)", L"Iterate (piled rafts, rafts, elastic foundation beams)"));
  b.label(Say(L"计算参数", L"Calculation parameters"));
  b.label(Say(L"考虑相邻荷载的水平面影响范围(m)：", L"Plan range of adjacent loads(m):"));
  b.edit(D::kZone);
  b.label(Say(L"(分层总和、等效作用法)", L"(layer summation, equivalent action method)"));
  b.label(Say(L"沉降计算经验系数：", L"Settlement empirical coefficient:"));
  b.edit(D::kCoef);
  b.label(Say(L"(分层总和、等效作用法)", L"(layer summation, equivalent action method)"));
  b.label(Say(L"(输入1.0取规范的经验系数，否则直接取输入的数值)", L"(1.0 takes the code's coefficient, else the value entered)"));
  b.label(Say(L"考虑相邻基桩的水平面影响范围(几倍桩长)：", L"Plan range of adjacent piles(x pile length):"));
  b.edit(D::kZoneMdl);
  b.label(Say(L"（mindlin法）", L"(Mindlin method)"));
  b.label(Say(L"沉降计算经验系数：", L"Settlement empirical coefficient:"));
  b.edit(D::kCoefMdl);
  b.label(Say(L"（mindlin法）", L"(Mindlin method)"));
  b.label(Say(L"承台沉降计算采用", L"Cap settlement by"));
  b.radio(D::kCapMethod, Say(L"等效作用法", L"Equivalent action method"), true);
  // Second radio of the cap group, so choosing it stores 1 in nDaisMode; the equivalent action
  // method is 0.
  b.radio(13040, Say(L"mindlin方法", L"Mindlin method"), false);
  b.label(Say(L"*若采用上海规范的mindlin方法,请在“地基承载力计算参数”中设置上海规范", L"*For the Shanghai code's Mindlin method, set the Shanghai code in the bearing capacity parameters"));
  b.label(Say(L"回弹再压缩", L"Rebound and recompression"));
  b.check(D::kRebound, Say(L"考虑回弹再压缩", L"Consider rebound and recompression"));
  b.label(3219, Say(L"再压缩变形增大系数(r'(R'=1.0))：", L"Recompression increase factor(r'(R'=1.0)):"));
  b.edit(D::kRecompression);
  b.label(3217, Say(L"回弹变形经验系数(ψc)：", L"Rebound empirical coefficient(ψc):"));
  b.edit(D::kReboundCoef);
  b.label(3218, Say(L"临界再压缩比率(r0')：", L"Critical recompression ratio(r0'):"));
  b.edit(D::kRatio0);
  b.label(1055, Say(L"回弹压缩模量与压缩模量之比：", L"Rebound to compression modulus ratio:"));
  b.edit(D::kModulusRatio);
  b.label(1047, Say(L"临界再加荷载比(R0')：", L"Critical reloading ratio(R0'):"));
  b.edit(D::kReload0);
  b.label(Say(L"桩端阻力比α,均匀分布侧阻力比β <<桩基规范>>附录F", L"Pile tip resistance ratio α, uniform shaft resistance ratio β (JGJ 94-2008 Appendix F)"));
  b.check(D::kAutoAlpha, Say(L"自动计算Mindlin应力公式中的桩端阻力比", L"Calculate the tip resistance ratio of the Mindlin stress formulas"));
  b.label(kAlphaLabel, Say(L"桩端阻力比值[端阻/(端阻+侧阻)]：", L"Tip resistance ratio[tip/(tip+shaft)]:"));
  b.edit(D::kAlpha);
  b.label(Say(L"均匀分布侧阻力/总侧阻力的比值", L"Uniform shaft resistance / total shaft resistance"));
  b.edit(D::kBeta);
  b.label(Say(L"(输入β/（1-α）；0侧阻力沿桩身线性增长；1 侧阻力沿桩身均匀分布)", L"(enter β/(1-α); 0 shaft resistance growing linearly along the pile; 1 uniform along the pile)"));
  // The method choices are kept in the record but not offered.
  b.label(Say(L"承台、有桩筏板基础计算方法", L"Caps and piled rafts by"), true);
  // The position in this array, not the number printed in the text, decides the stored value:
  // JGJ_Z is position + 1. The JGJ 94-2008 equivalent action method is printed as "2." but stands
  // at position 4 and is stored as 5. Reordering the texts would change the meaning of existing
  // records.
  const wchar_t* const pileMethods[] = {
      Say(L"1.规范《建筑桩基技术规范》JGJ94-94等效作用法------------------------------------", L"1.JGJ 94-94 equivalent action method"),
      Say(L"3.上海规范DBJ08-11-2010", L"3.Shanghai code DBJ08-11-2010"),
      Say(L"4.《建筑地基基础设计规范》(GB50007-2011) 实体深基础法", L"4.GB 50007-2011 solid deep foundation method"),
      Say(L"5.《建筑地基基础设计规范》(GB50007-2011) Mindlin 法", L"5.GB 50007-2011 Mindlin method"),
      Say(L"2.《建筑桩基技术规范》(JGJ94-2008) 等效作用法", L"2.JGJ 94-2008 equivalent action method"),
      Say(L"1.《建筑桩基技术规范》(JGJ94-2008) Mindlin 法", L"1.JGJ 94-2008 Mindlin method")};
  // The six radios take consecutive ids from kPileMethod on, and the first one opens the group.
  for (int i = 0; i < 6; ++i)
    b.radio(D::kPileMethod + i, pileMethods[i], i == 0, true);
  b.label(Say(L"独基、条基、无桩筏板基础计算方法", L"Footings, strips and rafts without piles by"), true);
  b.radio(D::kFootingMethod, Say(L"1.《建筑地基基础设计规范(GB50007-2011) ", L"1.GB 50007-2011"), true, true);
  b.radio(13038, Say(L"2.上海规范DBJ08-11-2010", L"2.Shanghai code DBJ08-11-2010"), false, true);
  // Opens a group of its own, so that it is not counted as a third footing method.
  b.radio(13044, Say(L"承台底地基土6倍桩径范围外分担荷载", L"Soil under the cap beyond 6 pile diameters shares the load"), true, true);
  ui::RegisterDialogTemplate(t);
}

BEGIN_MESSAGE_MAP(V_Dlg_CalCJ, V_ChildDlg_Base)
  ON_WM_HELPINFO()
END_MESSAGE_MAP()

V_Dlg_CalCJ::V_Dlg_CalCJ(CWnd* pParent) : V_ChildDlg_Base(kTemplate, pParent) {
  RegisterSettlementPageTemplate();
  m_bEscToParent = TRUE;
}

// Only some of the limits are checked here; those of the rebound fields and of the tip ratio are
// in ValidateAndCollect. The three radio groups are exchanged as positions counted from 0, and
// ShowRecord and ValidateAndCollect translate the two method groups to and from the record's own
// numbers.
void V_Dlg_CalCJ::DoDataExchange(CDataExchange* pDX) {
  V_ChildDlg_Base::DoDataExchange(pDX);
  DDX_Radio(pDX, kPileMethod, m_nPileMethodPos);
  DDX_Radio(pDX, kFootingMethod, m_nFootingMethodPos);
  DDX_Radio(pDX, kCapMethod, m_nCapMethod);
  DDX_Check(pDX, kRebound, m_bRebound);
  DDX_Check(pDX, kAutoAlpha, m_bAutoAlpha);
  DDX_Check(pDX, kIteration, m_bIteration);
  DDX_Text(pDX, kZone, m_dZone);
  DDV_MinMaxDouble(pDX, m_dZone, -0.001, 100);
  DDX_Text(pDX, kCoef, m_dCoef);
  DDV_MinMaxDouble(pDX, m_dCoef, 0.1, 100);
  DDX_Text(pDX, kZoneMdl, m_dZoneMdl);
  DDX_Text(pDX, kCoefMdl, m_dCoefMdl);
  DDV_MinMaxDouble(pDX, m_dCoefMdl, 0.1, 100);
  DDX_Text(pDX, kModulusRatio, m_dModulusRatio);
  DDX_Text(pDX, kAlpha, m_dAlpha);
  // The value entered is β/(1-α), not β itself: with α = 0.2 and β = 0.4 the field holds 0.4/0.8 =
  // 0.5. That quotient is what the limits 0 to 1 apply to.
  DDX_Text(pDX, kBeta, m_dBeta);
  DDV_MinMaxDouble(pDX, m_dBeta, 0, 1);
  DDX_Text(pDX, kRatio0, m_dRatio0);
  DDX_Text(pDX, kReload0, m_dReload0);
  DDX_Text(pDX, kReboundCoef, m_dReboundCoef);
  DDX_Text(pDX, kRecompression, m_dRecompression);
}

BOOL V_Dlg_CalCJ::OnInitDialog() {
  V_ChildDlg_Base::OnInitDialog();
  ShowRecord();
  // Needs the check box already filled, hence after ShowRecord.
  EnableRebound();
  m_toolTip.Create(this);
  m_toolTip.AddWindowTool(GetDlgItem(kCoef), 3116);
  m_toolTip.AddWindowTool(GetDlgItem(kRebound), 3117);
  m_toolTip.AddWindowTool(GetDlgItem(kAutoAlpha), 3117);
  m_toolTip.AddWindowTool(GetDlgItem(kZone), 3129);
  m_toolTip.SetDelayTime(1000);
  m_toolTip.SetMaxTipWidth(300);
  return TRUE;
}

// Record to members to controls. JGJ_Z 1 to 6 becomes position 0 to 5, while JGJ has just two
// values with a radio: 1 is position 0 and 4 is position 1.
void V_Dlg_CalCJ::ShowRecord() {
  const SettleParaRec& r = *m_pRecord;
  // A method outside the choices leaves its (hidden) radio group as it is.
  if (r.JGJ_Z >= 1 && r.JGJ_Z <= 6) m_nPileMethodPos = r.JGJ_Z - 1;
  if (r.JGJ == 1) m_nFootingMethodPos = 0;
  if (r.JGJ == 4) m_nFootingMethodPos = 1;
  m_nCapMethod = r.nDaisMode;
  m_bRebound = r.IFHUIT;
  m_bAutoAlpha = r.JS_ALF;
  m_bIteration = r.nIterationCalMod;
  m_dZone = r.ZONE;
  m_dCoef = r.fCJXS;
  m_dZoneMdl = r.ZONE_MDL;
  m_dCoefMdl = r.fCJXS_MDL;
  m_dModulusRatio = r.CEHUIT;
  m_dAlpha = r.S_ALF;
  m_dBeta = r.S_BETA;
  m_dRatio0 = r.dr0;
  m_dReload0 = r.dRR0;
  m_dReboundCoef = r.dPs_c;
  m_dRecompression = r.dr_R;
  // Remembered so that ValidateAndCollect can tell a real change from a method that merely has no
  // radio. With JGJ = 2 the position stays where it was, no change is seen, and the record keeps
  // its 2.
  m_nPileMethodShown = m_nPileMethodPos;
  m_nFootingMethodShown = m_nFootingMethodPos;
  UpdateData(FALSE);
  // Comes after UpdateData because it reads the check box and not the member.
  EnableAlpha();
}

// All checks come before the first write to the record, since there is no copy to go back to: on 0
// the record is as it was. The loop makes no exception for the rebound fields while rebound is
// switched off.
int V_Dlg_CalCJ::ValidateAndCollect() {
  struct Range {
    int id;
    double min, max;
  };
  static constexpr Range kChecked[] = {{kModulusRatio, 0.1, 100}, {kReboundCoef, 0, 100}, {kRatio0, 0, 1},
                                       {kReload0, 0, 1},          {kRecompression, 0, 10}, {kAlpha, 0, 1}};
  for (const Range& c : kChecked)
    if (!CheckDlgItemRange(this, c.id, c.min, c.max, 5, 0.001)) return 0;
  // Runs the remaining range checks in DoDataExchange. A refusal here may leave some members
  // already updated, but not the record.
  if (!UpdateData(TRUE)) return 0;
  SettleParaRec& r = *m_pRecord;
  // Position back to stored value: choosing the third method gives position 2 and JGJ_Z = 3. An
  // unchanged position writes nothing.
  if (m_nPileMethodPos != m_nPileMethodShown && m_nPileMethodPos >= 0 && m_nPileMethodPos <= 5)
    r.JGJ_Z = m_nPileMethodPos + 1;
  if (m_nFootingMethodPos != m_nFootingMethodShown && m_nFootingMethodPos == 0) r.JGJ = 1;
  if (m_nFootingMethodPos != m_nFootingMethodShown && m_nFootingMethodPos == 1) r.JGJ = 4;
  // The position is negative when neither cap radio is selected; the stored method is then kept.
  if (m_nCapMethod >= 0) r.nDaisMode = m_nCapMethod;
  r.IFHUIT = m_bRebound;
  r.JS_ALF = m_bAutoAlpha;
  r.nIterationCalMod = m_bIteration;
  r.ZONE = m_dZone;
  r.fCJXS = m_dCoef;
  r.ZONE_MDL = m_dZoneMdl;
  r.fCJXS_MDL = m_dCoefMdl;
  r.CEHUIT = m_dModulusRatio;
  r.S_ALF = m_dAlpha;
  r.S_BETA = m_dBeta;
  r.dr0 = m_dRatio0;
  r.dRR0 = m_dReload0;
  r.dPs_c = m_dReboundCoef;
  r.dr_R = m_dRecompression;
  return 1;
}

// The result of the check is not looked at: after a refusal the values last held by the record are
// exported. The two method choices JGJ_Z and JGJ have no entry here.
void V_Dlg_CalCJ::ExportPara(JCParaModel& model) {
  ValidateAndCollect();
  const SettleParaRec& r = *m_pRecord;
  model.SetBool(Id(251), r.nIterationCalMod);
  model.SetDouble(Id(252), r.ZONE);
  model.SetDouble(Id(253), r.fCJXS);
  model.SetDouble(Id(254), r.ZONE_MDL);
  model.SetDouble(Id(255), r.fCJXS_MDL);
  model.SetInt(Id(256), r.nDaisMode);
  model.SetBool(Id(257), r.IFHUIT);
  model.SetDouble(Id(258), r.dr_R);
  model.SetDouble(Id(259), r.dPs_c);
  model.SetDouble(Id(260), r.dr0);
  model.SetDouble(Id(261), r.CEHUIT);
  model.SetDouble(Id(262), r.dRR0);
  model.SetBool(Id(263), r.JS_ALF);
  model.SetDouble(Id(264), r.S_ALF);
  model.SetDouble(Id(265), r.S_BETA);
}

// Mirror of ExportPara: each number must name the same field in both, so a change to one list
// needs the same change in the other. JGJ_Z and JGJ keep the values the record already has. The
// values are taken as they come; limits are applied at the next ValidateAndCollect.
void V_Dlg_CalCJ::ImportPara(const JCParaModel& model) {
  SettleParaRec& r = *m_pRecord;
  r.nIterationCalMod = model.GetBool(Id(251));
  r.ZONE = model.GetDouble(Id(252));
  r.fCJXS = model.GetDouble(Id(253));
  r.ZONE_MDL = model.GetDouble(Id(254));
  r.fCJXS_MDL = model.GetDouble(Id(255));
  r.nDaisMode = model.GetInt(Id(256));
  r.IFHUIT = model.GetBool(Id(257));
  r.dr_R = model.GetDouble(Id(258));
  r.dPs_c = model.GetDouble(Id(259));
  r.dr0 = model.GetDouble(Id(260));
  r.CEHUIT = model.GetDouble(Id(261));
  r.dRR0 = model.GetDouble(Id(262));
  r.JS_ALF = model.GetBool(Id(263));
  r.S_ALF = model.GetDouble(Id(264));
  r.S_BETA = model.GetDouble(Id(265));
  ShowRecord();
}

// Switches the five rebound edits and their five labels together. It reads the box itself, as the
// member is not yet updated when a click arrives.
void V_Dlg_CalCJ::EnableRebound() {
  const auto* box = static_cast<CButton*>(GetDlgItem(kRebound));
  const BOOL on = box != nullptr && box->GetCheck() == BST_CHECKED;
  for (int id : kReboundControls)
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on);
}

// The reverse of EnableRebound: ticking the box greys the field, because the ratio is then
// calculated and not entered.
void V_Dlg_CalCJ::EnableAlpha() {
  const auto* box = static_cast<CButton*>(GetDlgItem(kAutoAlpha));
  const BOOL computed = box != nullptr && box->GetCheck() == BST_CHECKED;
  // The cast gives both list elements the type int; a mix of the enum and an int would not compile
  // in this loop.
  for (int id : {static_cast<int>(kAlpha), kAlphaLabel})
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(!computed);
}

// Both check boxes are handled completely here; other commands go on to the base class.
BOOL V_Dlg_CalCJ::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kRebound) {
    EnableRebound();
    return TRUE;
  }
  if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kAutoAlpha) {
    EnableAlpha();
    return TRUE;
  }
  return V_ChildDlg_Base::OnCommand(wParam, lParam);
}

BOOL V_Dlg_CalCJ::OnHelpInfo(HELPINFO* pHelpInfo) {
  return OpenPageHelp(this, pHelpInfo, L"%sqels.chm::基础帮助\\常用参数\\沉降计算参数页.htm");
}
