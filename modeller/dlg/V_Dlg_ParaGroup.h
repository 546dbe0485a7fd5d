#pragma once
#include "classlib/CString.h"
#include "data/CalParaRecords.h"
#include "dlg/CDlgStandardOption.h"
#include "dlg/V_Dlg_CalPara_Load.h"
#include "loads/LoadZhuHeItem.h"
#include "ui/CDialog.h"
#include "ui/Controls.h"

#include <map>
#include <memory>
#include <vector>

class JCParaModel;

/// Parameter dialog of the modeller (template 3021): the calculation parameters of the project on
/// pages chosen from a tree (3041), the selected page shown in the frame 3040 of group box 3043;
/// writes its parameters with the analysis plug-in's advanced parameters to a "*.jcpar" file and
/// reads them back. Without its pages an unanswered run ends with IDOK and the values given.
/// Enter does nothing; Esc closes it as Cancel.
class V_Dlg_ParaGroup : public CDialog {
 public:
  static constexpr UINT kTemplate = 3021;
  enum : int { kTree = 3041, kGroup = 3043, kFrame = 3040, kImport = 3365, kExport = 3366, kAdvanced = 3089 };
  V_Dlg_ParaGroup();
  ~V_Dlg_ParaGroup() override;

  /// Page ids: 3083 general, 3010 isolated footings, 3013 pile caps, 3008 strip footings, 3022
  /// soil bearing capacity.
  UINT m_nFirstPage = 3083;
  JcParaRec m_jcPara;
  MemberMaterialRow m_materials[kMaterialRows];
  int m_nMaterialRows = kMaterialRows;
  DJAutoParaRec m_dj;
  TJAutoParaRec m_tj;
  DaisAutoParaRec m_dais;
  DaisCalParaRec m_daisCal;
  SettleParaRec m_settle;
  RaftCalParaRec m_raft;
  SteelStrengthRec m_steel;
  StandardOptionRec m_option;
  std::vector<LoadZhuHeItem> m_combinations;
  long m_loadFlag = 0;

  /// Save-file dialog, then the parameter model with the analysis side's part, stored to the file.
  void OnExportPara();
  /// Open-file dialog, then the file's values shown on the pages; the file's parameter model is
  /// kept and handed to the analysis side only when the dialog ends with OK. A file too short to
  /// read: "参数文件不完整，未导入", no page changed.
  void OnImportPara();
  /// Button 3089 (shown only while g_ParaExtendedFlag is 0): the analysis plug-in's
  /// advanced-parameter dialog through the host command "zorozari_BaseCalOptionEx".
  void OnBaseCalOptionEx();
  /// The model of the last import, not yet handed on; null when none.
  const JCParaModel* PendingImport() const { return m_pImported.get(); }

  CString m_strModelName;   ///< default file name
  CString m_strWorkFolder;  ///< initial folder of the file dialogs

  /// The page "水浮力,人防,荷载组合表" (template 3134) over m_raft, m_combinations and m_loadFlag, and
  /// the code-edition option page (3157) over m_option; created with the dialog, stored on OK.
  V_Dlg_CalPara_Load m_pageLoad{this};
  CDlgStandardOption m_pageOption{this};

  /// The tree item of a page (by its template id; 0 the first item); null when the tree has none.
  HTREEITEM FindPageItem(UINT templateId) const;
  /// The item's page shown on the page area, every other page hidden; the caption and the group
  /// box name it.
  void ShowPage(HTREEITEM item);
  /// The page shown now; null before the dialog opens.
  CWnd* ShownPage() const;

 protected:
  BOOL OnInitDialog() override;
  /// The pages' stores in turn; a page that refuses its values is selected and the dialog stays open.
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  /// A tree item titled by the string of that id, mapped to its page.
  void AddPage(CDialog* page, UINT titleId);
  void PlaceOnPageArea(CWnd& page);
  CTreeCtrl& Tree() const;
  std::map<HTREEITEM, CDialog*> m_itemPages;
  std::unique_ptr<JCParaModel> m_pImported;
};

/// Registers template 3021 (Chinese texts) unless it is there.
void RegisterParaGroupTemplate();

/// Calls the analysis plug-in's export of that name with the parameter model; 0 when the library or
/// the export is missing.
int CallAnalysisParaExport(const char* name, JCParaModel* model);
