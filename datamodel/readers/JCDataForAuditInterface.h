#pragma once
#include "classlib/CString.h"

class JCAuditModel;
class JCBaseModel;

/// The audit library's door into the data model: copies the project's databases into the audit
/// folder "\工程校审" and reads them, the model and mesh databases into its audit model, the
/// drawing-model database into the global detail model, the design results and the construction
/// drawings on demand. Results: 1 success, 0 failure.
class JCDataForAuditInterface {
 public:
  JCDataForAuditInterface();
  /// Nothing is freed here: the owner calls CloseModel first.
  ~JCDataForAuditInterface() = default;
  JCDataForAuditInterface(const JCDataForAuditInterface&) = delete;
  JCDataForAuditInterface& operator=(const JCDataForAuditInterface&) = delete;

  /// The library-wide work path (project folder).
  void SetWorkPath(CString path);
  void GetWorkPath(CString& path);
  /// The code edition the project was calculated under (0 Chinese codes, 1 Eurocode 2, 2 ACI):
  /// its calculation folder holds the results audited ("\基础计算及结果输出", "…EU", "…US").
  void SetCodeEdition(int edition) { m_nCodeEdition = edition; }
  /// Copies "Dravo_0.mdb", "Dravo_1.mdb" and "dravo.vdb" of the calculation folder into the audit
  /// folder and reads them. 0 when a file is missing, a copy fails or a reader fails: the audit
  /// folder then holds what it held before.
  int InitModel();
  /// Copies and reads "dravo_1.vdb" once; 1 when read now or before (a copy that does not read is
  /// not kept, the last one stays).
  int ReadDravo_1();
  /// Copies and reads the drawing folder's "JCPlan.vdb" once; 1 when read now or before (as ReadDravo_1).
  int ReadJCPlan();
  JCBaseModel* GetModel();
  /// Tension strength of a steel grade from the model's parameters (N/mm²).
  float GetSteel_fy(int grade);
  /// Design tensile strength ft of a concrete grade (N/mm²).
  static float GetConcrete_ft(int grade);
  /// Deletes the audit model and the global detail model.
  void CloseModel();

  unsigned char m_bResultRead = 0;
  unsigned char m_bPlanRead = 0;
  JCAuditModel* m_pAuditModel = nullptr;  ///< owned until CloseModel
  /// Why the last copy into the audit folder failed (the file and the system's reason); empty when
  /// nothing failed to copy (a missing source: the project is not analysed).
  CString m_strCopyFailure;

 private:
  CString CalcFolder() const;
  int m_nCodeEdition = 0;
};

// Readers of the SQLite databases the audit copies (result, drawing-model, construction-drawing);
// 0 when read, non-zero when refused.
int ReadDrawingModelDb(class JCModel* model, int modelType);
int ReadPlanDatabase(class JCModel* model);
