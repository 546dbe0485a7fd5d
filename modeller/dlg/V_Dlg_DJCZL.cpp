#include "dlg/V_Dlg_DJCZL.h"

#include "model/JCParaModel.h"
#include "ui/Controls.h"

void RegisterBearingPageTemplate() {
  if (ui::FindDialogTemplate(V_Dlg_DJCZL::kTemplate) != nullptr) return;
  ui::DialogTemplate t;
  t.id = V_Dlg_DJCZL::kTemplate;
  ui::RegisterDialogTemplate(t);
}

void CopyBearingPart(const JcParaRec& from, JcParaRec& to) {
  to.istander = from.istander;
  to.fk = from.fk;
  to.amb = from.amb;
  to.amd = from.amd;
  to.gama = from.gama;
  to.gama0 = from.gama0;
  to.gamare = from.gamare;
  to.padd = from.padd;
  to.fk_dd = from.fk_dd;
  to.nCengZaiLi = from.nCengZaiLi;
  to.dKZCZLXS = from.dKZCZLXS;
  to.bSoilCapOption = from.bSoilCapOption;
  to.bEntNoChange = from.bEntNoChange;
}

V_Dlg_DJCZL::V_Dlg_DJCZL(CWnd* pParent) : V_ChildDlg_Base(kTemplate, pParent) {
  RegisterBearingPageTemplate();
  m_bEscToParent = TRUE;
}

BOOL V_Dlg_DJCZL::OnInitDialog() { return V_ChildDlg_Base::OnInitDialog(); }

int V_Dlg_DJCZL::ValidateAndCollect() { return 1; }

void V_Dlg_DJCZL::ExportPara(JCParaModel& model) { (void)model; }

void V_Dlg_DJCZL::ImportPara(const JCParaModel& model) { (void)model; }
