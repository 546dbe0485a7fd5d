#pragma once
// The code-edition option page of the parameter dialog: the Eurocode design method and
// combination formula (EN 1990 6.4.3.2), αcc (EN 1992-1-1 3.1.6: fcd = αcc·fck/γc) and the US
// soil-capacity factor ζa. Template 3157.
#include "dlgbase/V_Dlg_Base.h"
#include "loads/LoadZhuHeTables.h"

class JCParaModel;

class CDlgStandardOption : public V_ChildDlg_Base {
 public:
  static constexpr UINT kTemplate = 3157;
  explicit CDlgStandardOption(CWnd* pParent = nullptr);

  /// Exchange fields := record, shown; the exchange's result.
  BOOL ShowOptions();
  /// The controls into the exchange fields and the record; 0 (record unchanged) when one is no number.
  int ApplyOptions();
  /// ApplyOptions, then ids 901, 902 (int), 903, 904 (double) from the record.
  void ExportParams(JCParaModel& model);
  /// The record from ids 901-904, shown.
  BOOL ImportParams(const JCParaModel& model);
  /// The parameter dialog's calls: ApplyOptions, ExportParams, ImportParams.
  int ValidateAndCollect() override { return ApplyOptions(); }
  void ExportPara(JCParaModel& model) override { ExportParams(model); }
  void ImportPara(const JCParaModel& model) override { ImportParams(model); }

  StandardOptionData m_option;
  int m_nMethod = 0, m_nEquation = 0;
  double m_dConcreteCoef = 1.0, m_dSoilCapModify = 1.33;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
};

/// Method radios, formula list and αcc enabled under the Eurocode (1), ζa under the US edition (2).
void EnableStandardOptionControls(CDlgStandardOption& page);
/// Registers template 3157 (Chinese texts) unless it is there.
void RegisterStandardOptionTemplate();
