#pragma once
// Model roots that own a base model and a waterproof-slab model, and the library-wide detail model.
// Methods defined in higher layers (scripts/layer-check --halves):
//   JCAuditModel: readers/JCSQLiteDB.cpp
//   JCUpModel: builders/JCUpModelWriter.cpp
#include "model/JCModel.h"

/// Audit model: the model the result-audit library reads.
class JCAuditModel : public JCModel {
 public:
  JCAuditModel();
  ~JCAuditModel() override;
  EnumModelType GetModelType() override { return eAuditModel; }
  JCBaseModel* GetBaseModel() override { return m_pBaseModel; }
  JCFsbModel* GetFsbModel() override { return m_pFsbModel; }
  JCLoadModel* GetLoadModel(int) override { return nullptr; }
  /// Reads the audit folder's design-result database "dravo_1.vdb": 0 when read, 1 when refused.
  int ReadResultDb();

  JCBaseModel* m_pBaseModel = nullptr;  ///< owned
  JCFsbModel* m_pFsbModel = nullptr;    ///< owned
};

/// Detail model: construction-drawing data and the builder interfaces.
class JCDetailModel : public JCModel {
 public:
  JCDetailModel();
  ~JCDetailModel() override;
  EnumModelType GetModelType() override { return eDetailModel; }
  JCBaseModel* GetBaseModel() override { return m_pBaseModel; }
  JCFsbModel* GetFsbModel() override { return m_pFsbModel; }
  JCLoadModel* GetLoadModel(int) override { return nullptr; }

  JCBaseModel* m_pBaseModel = nullptr;  ///< owned
  JCFsbModel* m_pFsbModel = nullptr;    ///< owned
};

/// Raft-centre model of the raft centre-of-gravity check.
class JCRaftCenterModel : public JCModel {
 public:
  JCRaftCenterModel();
  ~JCRaftCenterModel() override;
  EnumModelType GetModelType() override { return eRaftCenterModel; }
  JCBaseModel* GetBaseModel() override { return m_pBaseModel; }
  JCFsbModel* GetFsbModel() override { return m_pFsbModel; }
  JCLoadModel* GetLoadModel(int) override { return nullptr; }

  JCBaseModel* m_pBaseModel = nullptr;  ///< owned
  JCFsbModel* m_pFsbModel = nullptr;    ///< owned
};

/// Upper-structure model: a base model and a load model made on request.
class JCUpModel : public JCModel {
 public:
  JCUpModel();
  ~JCUpModel() override;
  EnumModelType GetModelType() override { return eUpModel; }
  JCBaseModel* GetBaseModel() override { return m_pBaseModel; }
  JCFsbModel* GetFsbModel() override { return nullptr; }
  /// The load model; created when missing and create is non-zero.
  JCLoadModel* GetLoadModel(int create) override;
  /// Writes the model into "Dravo_0.mdb" of the folder (the template "qeljc\ZIZAZEDU.mdb" beside the
  /// host when there is none): 1 written; 0 when a step failed, the old file then as it was.
  int WriteAccessDb(const wchar_t* folder);

  JCBaseModel* m_pBaseModel = nullptr;  ///< owned
  JCLoadModel* m_pLoadModel = nullptr;  ///< owned
  class zorDAODatabase* m_pDb = nullptr;  ///< only while WriteAccessDb runs
};

extern "C" {
/// The library-wide detail model; null when none exists.
JCDetailModel* GetDetailModel();
/// Creates the detail model when there is none.
void NewDetailModel();
/// Frees the detail model, if any.
void DelDetailModel();
}
