#pragma once
// The bearing-capacity page "地基承载力计算参数" of the parameter dialog (template 3022).
#include "data/CalParaRecords.h"
#include "dlg/V_Dlg_Base.h"

/// The bearing part of the general parameter record: the method of the subsoil bearing capacity
/// of shallow foundations with its soil values, the code of pile checks, the seismic adjustment
/// coefficient and whether the table wins over member values. Each method keeps its own values
/// while the plug-in is loaded.
class V_Dlg_DJCZL : public V_ChildDlg_Base {
 public:
  static constexpr UINT kTemplate = 3022;
  explicit V_Dlg_DJCZL(CWnd* pParent = nullptr);

  int ValidateAndCollect() override;
  void ExportPara(JCParaModel& model) override;
  void ImportPara(const JCParaModel& model) override;

  JcParaRec m_rec;  ///< the copy of the record; its bearing part is this page's

 protected:
  BOOL OnInitDialog() override;
};

/// The bearing fields of from into to.
void CopyBearingPart(const JcParaRec& from, JcParaRec& to);
/// Registers template 3022 (Chinese texts) unless it is there.
void RegisterBearingPageTemplate();
