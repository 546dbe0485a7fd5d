#pragma once
// Where the superstructure comes from before it is read (again): the suite's own upper-structure
// module or a SAP2000 text model, and which of its contents are read.
#include "classlib/CString.h"
#include "model/JCData_DataSource.h"
#include "ui/CDialog.h"
#include "w3n/w3nBaseCmd.h"

/// "设置【重读】参数" (template 3162) over a copy of a data-source descriptor. Radios 3338-3344
/// (QEL-A, STAAD, PDS, PDMS, MidasGen, Etabs, SAP2000; only the first and the last can be chosen),
/// check boxes 3346 ground structure (always set), 3347 load combinations of the source program,
/// 3348 superstructure stiffness (hidden), path group 3361 with edit 3363 and browse button 3362.
class V_Dlg_CalPara_DataSource : public CDialog {
 public:
  static constexpr UINT IDD = 3162;
  enum : int { kFirstSource = 3338, kLastSource = 3344, kGround = 3346, kLoadComb = 3347, kStiffness = 3348,
               kPathGroup = 3361, kBrowse = 3362, kPath = 3363 };
  /// Source program code of each radio position (0-6).
  static constexpr int kSourceCodes[7] = {1, 256, 512, 768, 16, 32, 48};

  explicit V_Dlg_CalPara_DataSource(CWnd* pParent = nullptr);

  int m_nSource = 0;
  int m_nGround = 1, m_nLoadComb = 1, m_nStiffness = 0;
  JCData_DataSource m_source;
  CString m_strPathCaption;
  CString m_strPath;

  /// Radio position of a source code; 0 for a code outside the table.
  static int PositionOfCode(int code);
  /// Caption of the path group for a radio position.
  static const wchar_t* PathCaption(int position);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  /// Ground structure on; QEL-A: no stiffness, no path; another source: its load combinations.
  void ApplyEnabling();
  void OnBrowse();
};

/// "dravo_SetDSource": the last path from the settings file into the plug-in's descriptor, the
/// dialog on a copy; on OK the copy is kept, stored in the model database (when it exists), the
/// superstructure read again (SAP2000: through its converter) and the path written back.
class cmdSettingDataSource : public w3nBaseCmd {
 public:
  void Do() override;
  /// 1 on OK, 0 on Cancel.
  int Run();
};
