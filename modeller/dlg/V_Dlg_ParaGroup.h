#pragma once
// Parameter dialog of the modeller: the project's calculation parameters on pages chosen from a tree.
#include "classlib/CString.h"
#include "data/CalParaRecords.h"
#include "dlg/CDlgStandardOption.h"
#include "dlg/ParaGroupPages.h"
#include "dlg/V_Dlg_CalPara_Load.h"
#include "data/LoadZhuHeItem.h"
#include "ui/CDialog.h"
#include "ui/Controls.h"

#include <map>
#include <memory>
#include <vector>

class JCParaModel;

/// Parameter dialog of the modeller (template 3021): the calculation parameters of the project on
/// pages chosen from a tree (3041), the selected page shown in the frame 3040 of group box 3043;
/// writes its parameters with the analysis plug-in's advanced parameters to a "*.jcpar" file and
/// reads them back. The pages are those of ParaPageTypes(); each edits copies of the records
/// below, which the caller fills before and reads after OK. Enter does nothing; Esc closes it as
/// Cancel.
class V_Dlg_ParaGroup : public CDialog {
 public:
  static constexpr UINT kTemplate = 3021;
  enum : int { kTree = 3041, kGroup = 3043, kFrame = 3040, kImport = 3365, kExport = 3366, kAdvanced = 3089 };
  static constexpr UINT_PTR kPageTimer = 1;
  V_Dlg_ParaGroup();
  ~V_Dlg_ParaGroup() override;

  /// Template of the page shown first: 3083 general, 3022 bearing capacity, 3008 strip-footing,
  /// 3010 isolated-footing, 3013 pile-cap placement...; 0 (or a page not listed) the first item.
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
  /// Button 3089 (shown only while g_bParaGroupAutoPages is 0): the analysis plug-in's
  /// advanced-parameter dialog through the host command "zorozari_BaseCalOptionEx".
  void OnBaseCalOptionEx();
  /// The model of the last import, not yet handed on; null when none.
  const JCParaModel* PendingImport() const { return m_pImported.get(); }

  CString m_strModelName;   ///< default file name: the model's name
  CString m_strWorkFolder;  ///< initial folder of the file dialogs: the project work folder

  /// The page "水浮力,人防,荷载组合表" (template 3134) over m_raft, m_combinations and m_loadFlag, and
  /// the code-edition option page (3157) over m_option; created with the dialog, stored on OK.
  V_Dlg_CalPara_Load m_pageLoad{this};
  CDlgStandardOption m_pageOption{this};

  /// The tree item of a page (by its template id; 0 the first visible item); the placement pages
  /// only while g_bParaGroupAutoPages is 1; null when the tree has none.
  HTREEITEM FindPageItem(UINT templateId) const;
  /// The page of that template; null when it is not built or not attached yet (before the dialog
  /// opens).
  V_ChildDlg_Base* Page(UINT templateId) const;
  /// A page made for this dialog, kept as long as the dialog.
  template <class P>
  P* Own(std::unique_ptr<P> page) {
    P* p = page.get();
    m_ownedPages.push_back(std::move(page));
    return p;
  }
  /// The item's page (created when it has no window yet) shown on the page area, every other page
  /// hidden.
  void ShowPage(HTREEITEM item);
  /// The selected item: its first leaf shown, the caption "参数输入-<path>" and the group box
  /// naming its path ("a > b").
  void OnTvnSelchangedTree(HTREEITEM item);
  /// Every page in use that has no window yet created on the page area (hidden), in tree order;
  /// 1 when it created one. Run by timer 1 (100 ms after opening) until nothing is left.
  int CreateMissingPages();
  /// Button 1: the pages checked in the order of OK; the first that refuses its values is
  /// selected and the dialog stays open; else the dialog ends with OK (an imported file's
  /// advanced parameters handed to the analysis side now).
  void OnBnClickedOk();
  /// The page shown now; null before the dialog opens.
  CWnd* ShownPage() const;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  struct PageSlot {
    const ParaPageType* type;
    V_ChildDlg_Base* page;
  };
  /// The title split at each '>': the parts before the last found or added (case-blind) under the
  /// root in turn, the last added under them, mapped to its page; items under the root bold. Its
  /// item, null when the tree takes none.
  HTREEITEM AddPage(CDialog* page, UINT titleId);
  /// The page created from its template as a child of this dialog on the page area, hidden.
  void CreatePage(const PageSlot& slot);
  void PlaceOnPageArea(CWnd& page);
  /// Whether the page is created and checked now (placement pages only while the flag is 1).
  static bool PageInUse(const ParaPageType& type);
  /// The slots in the order of OK (byOk) or of the file exchange.
  std::vector<const PageSlot*> SlotsInOrder(bool byOk) const;
  CTreeCtrl& Tree() const;
  std::vector<std::unique_ptr<V_ChildDlg_Base>> m_ownedPages;
  std::vector<PageSlot> m_pages;  // tree order
  std::map<HTREEITEM, CDialog*> m_itemPages;
  std::unique_ptr<JCParaModel> m_pImported;
};

/// Registers template 3021 (Chinese texts) unless it is there.
void RegisterParaGroupTemplate();

/// Calls the analysis plug-in's export of that name with the parameter model; 0 when the library or
/// the export is missing.
int CallAnalysisParaExport(const char* name, JCParaModel* model);
