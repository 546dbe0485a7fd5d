/*
 * Creates and frees the model roots, each with the base model it owns and, except for the
 * upper-structure root, a waterproof-slab model. Roots with both models register with the grid
 * index of their base model, which finds the waterproof-slab mesh through them. The detail model
 * is held in one file-level pointer that is filled and cleared on request.
 */
#include "walk/JCModelRoots.h"

#include "loads/JCLoadModel.h"
#include "model/JCBaseModel.h"
#include "model/JCChessBoard.h"
#include "model/JCFsbModel.h"

JCAuditModel::JCAuditModel() {
  m_pBaseModel = new JCBaseModel;
  m_pFsbModel = new JCFsbModel;
  m_pBaseModel->m_pChessBoard->SetRoot(this);  // the index reaches the waterproof-slab mesh
}
JCAuditModel::~JCAuditModel() {
  delete m_pBaseModel;
  delete m_pFsbModel;
}

JCDetailModel::JCDetailModel() {
  m_pBaseModel = new JCBaseModel;
  m_pFsbModel = new JCFsbModel;
  m_pBaseModel->m_pChessBoard->SetRoot(this);  // the index reaches the waterproof-slab mesh
}
JCDetailModel::~JCDetailModel() {
  delete m_pBaseModel;
  delete m_pFsbModel;
}

JCRaftCenterModel::JCRaftCenterModel() {
  m_pBaseModel = new JCBaseModel;
  m_pFsbModel = new JCFsbModel;
  m_pBaseModel->m_pChessBoard->SetRoot(this);  // the index reaches the waterproof-slab mesh
}
JCRaftCenterModel::~JCRaftCenterModel() {
  delete m_pBaseModel;
  delete m_pFsbModel;
}

JCUpModel::JCUpModel() { m_pBaseModel = new JCBaseModel; }
JCUpModel::~JCUpModel() {
  // The load model may never have been requested; deleting null does nothing.
  delete m_pLoadModel;
  delete m_pBaseModel;
}
JCLoadModel* JCUpModel::GetLoadModel(int create) {
  if (m_pLoadModel == nullptr && create != 0) m_pLoadModel = new JCLoadModel;
  return m_pLoadModel;
}

namespace {
JCDetailModel* g_pDetailModel = nullptr;
}

JCDetailModel* GetDetailModel() { return g_pDetailModel; }

void NewDetailModel() {
  if (g_pDetailModel == nullptr) g_pDetailModel = new JCDetailModel;
}

void DelDetailModel() {
  delete g_pDetailModel;
  // Without this reset GetDetailModel would return freed memory and NewDetailModel would never
  // create another model.
  g_pDetailModel = nullptr;
}
