// The calculation-parameter edit: database to dialog, dialog to database and global parameters.
#include "data/CalcParameterEdit.h"

#include "data/CalParaRecords.h"
#include "entities/CommandDisplay.h"
#include "data/clsJcModelDb.h"
#include "dlg/V_Dlg_AutoSet_Dais.h"
#include "dlg/V_Dlg_ParaGroup.h"
#include "session/EditServices.h"
#include "hostapi/VezaHost.h"
#include "data/LoadZhuHeItem.h"
#include "session/DataReread.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "shell/ProjectSave.h"
#include "framework/CommandFunc.h"
#include "dao/zorDAODatabase.h"

#include <algorithm>
#include <vector>

int g_bParaGroupAutoPages = 1;

namespace {

// Changes that need the model read again: door-hole division, the storey choice of the
// superstructure loads, the storeys it names, the 3-D read.
bool NeedsReread(const JcParaRec& now, const JcParaRec& edited) {
  if (edited.nDiv_doorHole != now.nDiv_doorHole) return true;
  if (edited.nCeng_zqw != now.nCeng_zqw) return true;
  if (now.nCeng_zqw == 0 && edited.nCeng_All != now.nCeng_All) return true;
  if (now.nCeng_zqw == 1) {
    if (edited.nums_zqw != now.nums_zqw) return true;
    const int* a[] = {&now.n1_zqw, &now.n2_zqw, &now.n3_zqw, &now.n4_zqw, &now.n5_zqw,
                      &now.n6_zqw, &now.n7_zqw, &now.n8_zqw, &now.n9_zqw};
    const int* b[] = {&edited.n1_zqw, &edited.n2_zqw, &edited.n3_zqw, &edited.n4_zqw, &edited.n5_zqw,
                      &edited.n6_zqw, &edited.n7_zqw, &edited.n8_zqw, &edited.n9_zqw};
    for (int i = 0; i < std::clamp(now.nums_zqw, 0, 9); ++i)
      if (*a[i] != *b[i]) return true;
  }
  return edited.nRead3D != now.nRead3D;
}

}  // namespace

int RunParaGroupDialog(UINT firstPage) {
  return RunParaGroupDialog(firstPage, [](V_Dlg_ParaGroup& dlg) { return dlg.DoModal(); });
}

int RunParaGroupDialog(UINT firstPage, const std::function<INT_PTR(V_Dlg_ParaGroup&)>& run) {
  clsJcModelDb db;
  if (!db.Open(GetModelDbPath(), 1)) return 0;
  CalParaSet p;
  InitRaftCalPara(p.raft);
  StandardOptionRec option;
  std::vector<LoadZhuHeItem> combinations;
  db.ReadLoadZhuHe(combinations);
  db.ReadCalPara(g_bParaGroupAutoPages == 0 ? 1 : 0, p);
  const int edition = QGetBuildingCodeType();
  if (edition == 1 || edition == 2) db.ReadStandardOption(option);

  V_Dlg_ParaGroup dlg;
  dlg.m_nFirstPage = firstPage;
  dlg.m_jcPara = g_JcPara;
  std::copy(g_MaterialRows, g_MaterialRows + kMaterialRows, dlg.m_materials);
  dlg.m_nMaterialRows = g_nMaterialRows;
  dlg.m_dj = p.dj;
  dlg.m_tj = p.tj;
  dlg.m_dais = p.dais;
  dlg.m_daisCal = p.daisCal;
  dlg.m_settle = p.settle;
  dlg.m_raft = p.raft;
  dlg.m_steel = p.steel;
  dlg.m_option = option;
  dlg.m_combinations = combinations;
  dlg.m_loadFlag = db.ReadLoadFlag();
  if (run(dlg) != IDOK) {
    db.Close();
    return 0;
  }
  const bool reread = NeedsReread(g_JcPara, dlg.m_jcPara);
  const JcParaRec jcBefore = g_JcPara;
  std::vector<MemberMaterialRow> materialsBefore(g_MaterialRows, g_MaterialRows + kMaterialRows);
  const int commits = db.GetDatabase()->CommitCount();

  // The global parameters are one block: the thirteen of the bearing pages and the rest alike.
  g_JcPara = dlg.m_jcPara;
  if (g_bParaGroupAutoPages == 1) {
    p.dj = dlg.m_dj;
    p.tj = dlg.m_tj;
    p.dais = dlg.m_dais;
    p.daisCal = dlg.m_daisCal;
  }
  p.settle = dlg.m_settle;
  p.raft = dlg.m_raft;
  // Materials set on the page belong to the edition they were set under.
  const auto sameMaterial = [](const MemberMaterialRow& a, const MemberMaterialRow& b) {
    return a.strName == b.strName && a.nBetonLevel == b.nBetonLevel && a.nSteelLevel == b.nSteelLevel &&
           a.nGJLevel == b.nGJLevel && a.nBHC[0] == b.nBHC[0] && a.nBHC[1] == b.nBHC[1] && a.MinGJ == b.MinGJ;
  };
  const bool sameMaterials = std::equal(dlg.m_materials, dlg.m_materials + kMaterialRows, g_MaterialRows, sameMaterial);
  std::copy(dlg.m_materials, dlg.m_materials + kMaterialRows, g_MaterialRows);
  p.steel = dlg.m_steel;
  option = dlg.m_option;

  db.WriteCalPara(p);
  db.WriteLoadZhuHe(dlg.m_combinations.data(), static_cast<int>(dlg.m_combinations.size()));
  // Rows generated, imported or edited on the load page belong to the edition they were made under.
  const bool sameRows = std::equal(combinations.begin(), combinations.end(), dlg.m_combinations.begin(),
                                   dlg.m_combinations.end(), SameLoadZhuHeItem);
  if (!sameRows) db.WriteLoadCombEdition(edition == 1 || edition == 2 ? edition : 0);
  if (!sameMaterials && edition >= 0 && edition <= 2) db.WriteMaterialEdition(edition);
  if (edition == 1 || edition == 2) db.WriteStandardOption(option);
  // An answer outside its stored range is not kept: the parameters stay as they were.
  if (RefuseValuesOutOfRange(db, commits)) {
    g_JcPara = jcBefore;
    std::copy(materialsBefore.begin(), materialsBefore.end(), g_MaterialRows);
    CommandFunc::FailCommand(L"");
    return 0;
  }
  db.Close();
  // The page's own settings file follows the kept answers only.
  if (auto* caps = dynamic_cast<V_Dlg_AutoSet_Dais*>(dlg.Page(V_Dlg_AutoSet_Dais::kTemplate))) caps->WriteSettings();
  return reread ? 1 : 0;
}

bool RunParameterCommand(UINT firstPage, int extendedFlag) {
  clsCommandCall call;
  const int saved = g_bParaGroupAutoPages;
  g_bParaGroupAutoPages = extendedFlag;
  const bool reread = call.ShowParaPage(firstPage);
  g_bParaGroupAutoPages = saved;
  if (reread) RereadData(1, 0);
  g_ModelModified = 1;
  return reread;
}
