// Every dialog of the audit plug-in made once for "veza --dialogs" (namesakes: analysis/shell, modeller/shell).
#include "ui/CDialog.h"
#include "ui/AuditParaPages.h"

namespace {

// Each string repeats its class name. A dialog enters this catalogue only through a line here, so
// a new page needs its own call.
void MakeAll() {
  ui::DialogCatalogue::Make<CAuditPropSheet>(L"CAuditPropSheet");
  ui::DialogCatalogue::Make<DlgParaAuditPage_CheckItems>(L"DlgParaAuditPage_CheckItems");
  ui::DialogCatalogue::Make<DlgParaAuditPage_Dais>(L"DlgParaAuditPage_Dais");
  ui::DialogCatalogue::Make<DlgParaAuditPage_Diliang>(L"DlgParaAuditPage_Diliang");
  ui::DialogCatalogue::Make<DlgParaAuditPage_Duji>(L"DlgParaAuditPage_Duji");
  ui::DialogCatalogue::Make<DlgParaAuditPage_Fsb>(L"DlgParaAuditPage_Fsb");
  ui::DialogCatalogue::Make<DlgParaAuditPage_JcCode>(L"DlgParaAuditPage_JcCode");
  ui::DialogCatalogue::Make<DlgParaAuditPage_JcParameter>(L"DlgParaAuditPage_JcParameter");
  ui::DialogCatalogue::Make<DlgParaAuditPage_Laliang>(L"DlgParaAuditPage_Laliang");
  ui::DialogCatalogue::Make<DlgParaAuditPage_Pier>(L"DlgParaAuditPage_Pier");
  ui::DialogCatalogue::Make<DlgParaAuditPage_Pile>(L"DlgParaAuditPage_Pile");
  ui::DialogCatalogue::Make<DlgParaAuditPage_Raft>(L"DlgParaAuditPage_Raft");
  ui::DialogCatalogue::Make<DlgParaAuditPage_Tiaoji>(L"DlgParaAuditPage_Tiaoji");
}

// The constructor receives the address of MakeAll during static initialisation. The unnamed
// namespace gives both names internal linkage, so they cannot clash with the same names in the
// other plug-ins.
const ui::DialogCatalogue g_catalogue(&MakeAll);

}  // namespace
