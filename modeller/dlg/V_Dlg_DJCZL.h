#pragma once
// The bearing-capacity page "地基承载力计算参数" of the parameter dialog (template 3022).
#include "data/CalParaRecords.h"
#include "dlg/CMFCPropertyGridProperty_Vmr.h"
#include "dlg/LoadPageControls.h"
#include "dlgbase/V_Dlg_Base.h"
#include "ui/Controls.h"
#include "ui/HelpInfo.h"

/// The eight values of one bearing-capacity method (value 1 fak or fd, 2 ηb or ck, 3 ηd or φk,
/// 4 γ, 5 γm, 6 sand flag or seismic factor, 7 γ'H, 8 embedment depth).
struct BearingMethodValues {
  double v[8];
};
constexpr int kBearingMethods = 6;
/// What was last entered for each method while the plug-in is loaded (not stored).
extern BearingMethodValues g_BearingMethodCache[kBearingMethods];
/// The cache as the plug-in loads it: fak 180, γ and γm 20, factor 1.0, γ'H 0.1, depth 0; values 2
/// and 3 are 10 and 30 for methods 1-3, 0 and 0 for the others.
void ResetBearingMethodCache();

/// The bearing part of the general parameter record: the method of the subsoil bearing capacity
/// of shallow foundations with its soil values in a property grid (3045), the code of pile
/// checks, the seismic adjustment coefficient and whether the table wins over member values.
/// Each method shows what was last entered for it. Esc closes the dialog.
class V_Dlg_DJCZL : public V_ChildDlg_Base {
 public:
  static constexpr UINT kTemplate = 3022;
  enum : int {
    kAlwaysTable = 3348, kMethod = 3044, kGridFrame = 3042, kSeismicCoef = 3001, kCodeNational = 13031,
    kCodeGuangdong = 13032, kDepthHelp = 3046, kWarning = 3233, kKeepPlaced = 3411, kGrid = 3045,
  };
  /// Rows of the grid in their fixed positions.
  enum Row : int { kFak, kEtaB, kEtaD, kGamma, kGammaM, kCover, kFactor, kSand, kAutoCover, kDepth, kRows };
  explicit V_Dlg_DJCZL(CWnd* pParent = nullptr);

  void ShowRecord() override;
  /// The grid read for the selected method and checked by method (CheckInputRange); on success the
  /// values into the method's cache and, with the controls, into the record: 1. A failure selects
  /// the offending row: 0.
  int ValidateAndCollect() override;
  /// Ids 51, 52, 79, 80 and the entries of the record's method (53-78).
  void ExportPara(JCParaModel& model) override;
  /// The entries back into the record and its method's cache; the method selected, its rows
  /// built, the controls shown. The keep-placed switch is not exchanged.
  void ImportPara(const JCParaModel& model) override;

  /// Selection change of the method list: the grid into the method shown until now, then the rows
  /// of the new method from its cache.
  void OnMethodChanged();
  /// The grid's values for method m (without checks).
  BearingMethodValues ReadGrid(int method) const;
  CMFCPropertyGridProperty* GridRow(int row) const { return m_rows[row]; }
  afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);

  JcParaRec m_rec;  ///< the copy of the record; its bearing part is this page's
  int m_nCode = 0, m_bAlwaysTable = 0, m_bKeepPlaced = 1;
  double m_dSeismicCoef = 0;
  CComboBox m_method;
  V_StaticWarring m_warning;
  CMFCPropertyGridCtrl_Vmr m_grid;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  DECLARE_MESSAGE_MAP()

 private:
  void BuildGrid();
  /// Names, descriptions, visibility and values of the rows for method m from its cache.
  void LayOutRows(int method);
  void SetRowValue(int row, double value);
  int SelectedMethod() const;
  CMFCPropertyGridProperty* m_rows[kRows] = {};
  CFont m_gridFont;
  int m_nShownMethod = 0;
};

/// The bearing fields of from into to.
void CopyBearingPart(const JcParaRec& from, JcParaRec& to);
/// The text of the seismic factor row for value 6: "1.0", "0.9" or "0.8".
const wchar_t* SeismicFactorText(double value6);
/// Registers template 3022 (Chinese texts) unless it is there.
void RegisterBearingPageTemplate();
