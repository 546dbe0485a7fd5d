/*
 * Carries four code-edition options between the dialog controls, the record m_option and the
 * parameter model. ImportParams goes from model to record to exchange fields to controls, and
 * ExportParams takes the opposite way through ApplyOptions. The exchange fields stand between
 * controls and record so that a failed read cannot leave the record half changed. Controls that do
 * not belong to the host's current code edition are disabled, yet their values are still shown,
 * read and exported.
 */
#include "dlg/CDlgStandardOption.h"

#include "hostapi/VezaHost.h"
#include "model/JCParaModel.h"
#include "ui/Controls.h"

namespace {

constexpr int kMethod1 = 3319, kMethod2 = 3320, kMethod3 = 3321, kEquation = 3327, kConcrete = 3331, kSoil = 3333;

}  // namespace

void RegisterStandardOptionTemplate() {
  // The first registration fixes the texts, so a later change of the host's language does not
  // alter this template.
  if (ui::FindDialogTemplate(CDlgStandardOption::kTemplate) != nullptr) return;
  ui::DialogTemplate t;
  t.id = CDlgStandardOption::kTemplate;
  const bool en = QGetLanguageCode() == 1;
  auto say = [en](const wchar_t* zh, const wchar_t* english) { return en ? english : zh; };
  PageTemplateItems b{t};
  b.label(say(L"欧洲规范设计参数", L"European Standard Options"));
  b.label(say(L"荷载组合", L"Load Combination"));
  b.radio(kMethod1, say(L"方法一", L"Method 1"), true);
  b.radio(kMethod2, say(L"方法二", L"Method 2"), false);
  b.radio(kMethod3, say(L"方法三", L"Method 3"), false);
  b.label(say(L"组合公式：", L"Combination Formula:"));
  // WS_GROUP on the list ends the group of the three radio buttons before it.
  b.add(kEquation, ui::CtlKind::ComboBox, L"", CBS_DROPDOWNLIST | WS_GROUP);
  b.label(say(L"材料", L"Material"));
  b.label(say(L"混凝土计算系数αcc", L"Concrete coefficient acc"));
  b.edit(kConcrete);
  b.label(say(L"(注:fcd=αcc*fck/γc)", L"(PS:fcd=acc*fck/gama_c)"));
  b.label(say(L"美国规范设计参数", L"USA Standard Option"));
  b.label(say(L"地基承载力调整系数ζa", L"Soil capacity modify factor ksi_a"));
  b.edit(kSoil);
  if (en) {
    b.label(L"(PS:for combination of wind or earthquake, pk=fak*ksi_a if partial factor 0.75 is not considered)");
  } else {
    b.label(L"(注:含风或地震的组合按pk≤fak*ζa验算，");
    b.label(L"当考虑0.75分项系数时仍按pk≤fak验算)");
  }
  ui::RegisterDialogTemplate(t);
  // The parameter dialog shows this page under the Eurocode and ACI editions only.
  ui::NoteDialog(t.id, say(L"参数设置（3021）的第#9页“国外规范”，仅在 --code ec 和 aci 下显示，gb 下无此页",
                           L"as page #9 \"Code edition options\" of the parameter dialog (3021) under --code ec and aci "
                           L"only; gb shows no such page"));
}

CDlgStandardOption::CDlgStandardOption(CWnd* pParent) : V_ChildDlg_Base(kTemplate, pParent) {
  RegisterStandardOptionTemplate();
}

void CDlgStandardOption::DoDataExchange(CDataExchange* pDX) {
  V_ChildDlg_Base::DoDataExchange(pDX);
  // DDX_Radio stores the position within the group, not the control id: Method 1 gives 0 and
  // Method 3 gives 2.
  DDX_Radio(pDX, kMethod1, m_nMethod);
  DDX_CBIndex(pDX, kEquation, m_nEquation);
  DDX_Text(pDX, kConcrete, m_dConcreteCoef);
  DDX_Text(pDX, kSoil, m_dSoilCapModify);
}

BOOL CDlgStandardOption::OnInitDialog() {
  V_ChildDlg_Base::OnInitDialog();
  // The two entries must be there before ShowOptions, because DDX_CBIndex selects by position: 0
  // is 6.10 and 1 is 6.10a,6.10b. The count test keeps a list that is already filled from getting
  // them twice.
  if (auto* list = static_cast<CComboBox*>(GetDlgItem(kEquation)); list != nullptr && list->GetCount() == 0) {
    list->AddString(L"6.10");
    list->AddString(L"6.10a,6.10b");
  }
  ShowOptions();
  EnableStandardOptionControls(*this);
  return TRUE;
}

BOOL CDlgStandardOption::ShowOptions() {
  m_nMethod = m_option.EuropeMethod;
  m_nEquation = m_option.EuroCombEquation;
  m_dConcreteCoef = m_option.EuroConcreteCoef;
  m_dSoilCapModify = m_option.UsSoilCapModify;
  return UpdateData(FALSE);
}

int CDlgStandardOption::ApplyOptions() {
  // The exchange runs control by control. If the soil factor is no number, the method, formula and
  // concrete fields already hold the new input, while the record keeps all four old values.
  if (!UpdateData(TRUE)) return 0;
  m_option.EuropeMethod = m_nMethod;
  m_option.EuroCombEquation = m_nEquation;
  m_option.EuroConcreteCoef = m_dConcreteCoef;
  m_option.UsSoilCapModify = m_dSoilCapModify;
  return 1;
}

void CDlgStandardOption::ExportParams(JCParaModel& model) {
  // If the controls cannot be read, the record is unchanged and its last values are what the model
  // receives.
  ApplyOptions();
  model.SetInt(static_cast<JCParaModel::E_JCPARA>(901), m_option.EuropeMethod);
  model.SetInt(static_cast<JCParaModel::E_JCPARA>(902), m_option.EuroCombEquation);
  model.SetDouble(static_cast<JCParaModel::E_JCPARA>(903), m_option.EuroConcreteCoef);
  model.SetDouble(static_cast<JCParaModel::E_JCPARA>(904), m_option.UsSoilCapModify);
}

BOOL CDlgStandardOption::ImportParams(const JCParaModel& model) {
  // Ids and types must match those in ExportParams: 901 and 902 are integers, 903 and 904 are
  // doubles.
  m_option.EuropeMethod = model.GetInt(static_cast<JCParaModel::E_JCPARA>(901));
  m_option.EuroCombEquation = model.GetInt(static_cast<JCParaModel::E_JCPARA>(902));
  m_option.EuroConcreteCoef = model.GetDouble(static_cast<JCParaModel::E_JCPARA>(903));
  m_option.UsSoilCapModify = model.GetDouble(static_cast<JCParaModel::E_JCPARA>(904));
  return ShowOptions();
}

void EnableStandardOptionControls(CDlgStandardOption& page) {
  // Code 1 enables the first five controls and code 2 only the soil factor; under any other code
  // all six are disabled.
  const int code = QGetBuildingCodeType();
  for (int id : {kMethod1, kMethod2, kMethod3, kEquation, kConcrete})
    if (CWnd* w = page.GetDlgItem(id)) w->EnableWindow(code == 1);
  if (CWnd* w = page.GetDlgItem(kSoil)) w->EnableWindow(code == 2);
}
