/*
 * Supplies the text, figure area and OK button of a help dialog on the burial depth; with no
 * handlers of its own, it leaves closing to CDialog.
 */
#include "dlg/V_DlgHelp_JCMS.h"

#include "dlgbase/V_Dlg_Base.h"
#include "winapi/WinUser.h"

namespace {

void RegisterTemplate() {
  ui::DialogTemplate t;
  t.id = V_DlgHelp_JCMS::kTemplate;
  t.caption = L"Dialog";
  t.cx = 512;
  t.cy = 323;
  t.items = {{V_DlgHelp_JCMS::kText, ui::CtlKind::Static,
              Say(L"d——基础埋置深度(m)一般自室外地面标高算起。在填方整平地区可自填土地面标高算起，但填土在上部结构施工后完成时\n"
                  L"应从天然地面标高算起。对于地下室如采用箱形基础或筏基时，基础埋置深度自室外地面标高算起；当采用独立基础或条形基础时，\n"
                  L"应从室内地面标高算起。 ",
                  L"d - embedment depth of the foundation (m), in general from the outdoor ground level. Where\n"
                  L"the site is levelled by filling it may be taken from the fill surface, but from the natural\n"
                  L"ground level when the fill is placed after the superstructure. For a basement on a box or\n"
                  L"raft foundation it is taken from the outdoor ground level; on isolated or strip footings,\n"
                  L"from the indoor floor level."),
              0},
             {V_DlgHelp_JCMS::kFigure, ui::CtlKind::Static, L"", 0},
             {IDOK, ui::CtlKind::Button, Say(L"确定", L"OK"), BS_DEFPUSHBUTTON}};
  ui::RegisterDialogTemplate(t);
}

}  // namespace

// The base class receives only the template number. The template itself is registered in the body,
// so it is in place before the caller can open the dialog, and it is registered again for each new
// object.
V_DlgHelp_JCMS::V_DlgHelp_JCMS(CWnd* pParent) : CDialog(kTemplate, pParent) { RegisterTemplate(); }
