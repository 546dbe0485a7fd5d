#pragma once
#include "classlib/CString.h"
#include "ui/CDialog.h"

class JCParaModel;

/// Parameter dialog of the modeller: writes its parameters with the analysis plug-in's advanced
/// parameters to a "*.jcpar" file and reads them back.
class V_Dlg_ParaGroup : public CDialog {
 public:
  /// Save-file dialog, then the parameter model with the analysis side's part, stored to the file.
  void OnExportPara();
  /// Open-file dialog, then the file's parameter model handed to the analysis side.
  void OnImportPara();

  CString m_strModelName;   ///< default file name
  CString m_strWorkFolder;  ///< initial folder of the file dialogs
};

/// Calls the analysis plug-in's export of that name with the parameter model; 0 when the library or
/// the export is missing.
int CallAnalysisParaExport(const char* name, JCParaModel* model);
