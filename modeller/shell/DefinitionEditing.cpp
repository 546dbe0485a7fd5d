// The definition editor of session/DefinitionEditing.h: a definition edited in its kind's dialog.
#include "session/DefinitionEditing.h"

#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Beam.h"
#include "data/V_ClsData_Def_DJ.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_FBeam.h"
#include "data/V_ClsData_Def_Pile.h"
#include "data/V_ClsData_Def_TJ.h"
#include "data/V_ClsData_Def_ZD.h"
#include "dlg/PileDefinitionDialogs.h"
#include "dlg/V_Dlg_DefDJ.h"
#include "dlg/V_Dlg_DefDais.h"
#include "dlg/V_Dlg_DefFBeam.h"
#include "dlg/V_Dlg_DefLL.h"
#include "dlg/V_Dlg_DefRaftY.h"
#include "dlg/V_Dlg_DefTJ.h"
#include "dlg/V_Dlg_DefZD.h"

int RunDefinitionDialog(int kind, V_ClsData_Def_Base* def, int flag) {
  if (def == nullptr) return 0;
  switch (kind) {
    case kKindDJ:
      if (auto* d = dynamic_cast<V_ClsData_Def_DJ*>(def)) return ShowDefDJDlg(d, flag);
      return 0;
    case kKindPile:
      if (auto* d = dynamic_cast<V_ClsData_Def_Pile*>(def)) return ShowDefinePileDlg(d, flag) == 1 ? 1 : 0;
      return 0;
    case kKindDais:
      if (auto* d = dynamic_cast<V_ClsData_Def_Dais*>(def)) return ShowDefDaisDlg(d, flag);
      return 0;
    case kKindFBeam:
      if (auto* d = dynamic_cast<V_ClsData_Def_FBeam*>(def)) return ShowDefFBeamDlg(d, flag);
      return 0;
    case kKindLL:
      if (auto* d = dynamic_cast<V_ClsData_Def_Beam*>(def)) return ShowDefLLDlg(d, flag);
      return 0;
    case kKindTJ:
      if (auto* d = dynamic_cast<V_ClsData_Def_TJ*>(def)) return ShowDefTJDlg(d, flag);
      return 0;
    case kKindPier:
      if (auto* d = dynamic_cast<V_ClsData_Def_ZD*>(def)) return ShowDefZDDlg(*d, flag);
      return 0;
    case kKindRaftY:
      if (auto* d = dynamic_cast<V_ClsData_Def_RaftY*>(def)) return ShowDefRaftYDlg(d, flag);
      return 0;
    default:
      return 0;
  }
}

bool EditDefinitionOfKind(int kind, V_ClsData_Def_Base* def) {
  if (def == nullptr) return false;
  def->OpenforWrite(true, true);
  if (kind == kKindFBeam) def->OpenforWrite(true, true);
  const int result = RunDefinitionDialog(kind, def, 1);
  def->Close();
  return result != 0;
}
