#pragma once
// The load-combination chooser "选择组合": one combination of the analysed model, by kind
// (quasi-permanent, standard, basic), for the calculation books that work on a single one.
#include "loads/UpperLoadDb.h"
#include "ui/CDialog.h"

#include <memory>
#include <vector>

class V_Dlg_SelOneZhuHe : public CDialog {
 public:
  static constexpr UINT IDD = 3052;
  static constexpr int kList = 3069, kQuasi = 13031, kStandard = 13032, kBasic = 13033;

  V_Dlg_SelOneZhuHe();
  ~V_Dlg_SelOneZhuHe() override;
  BOOL OnInitDialog() override;

  /// The list of the chosen kind, no item selected.
  void FillComboList();

  /// 0 quasi-permanent, 1 standard, 2 basic.
  int m_nKind = 0;
  /// The index GetLoadName gave the chosen combination; -1 until OK succeeds.
  int m_nChosen = -1;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  afx_msg void OnKind();
  DECLARE_MESSAGE_MAP()

 private:
  std::unique_ptr<UpperLoadDb> m_db;
  std::vector<UpperLoadName> m_names[4];
};
