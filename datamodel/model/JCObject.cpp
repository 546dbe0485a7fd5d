/*
 * Forwards each sub-model request through the root pointer, so an object's answer follows its
 * current root; clone copies that pointer, not the root.
 */
#include "model/JCObject.h"

#include "model/JCModel.h"

JCObject::~JCObject() = default;

void* JCObject::clone() const { return new JCObject(*this); }

JCBaseModel* JCObject::GetBaseModel() const { return m_pJCModel ? m_pJCModel->GetBaseModel() : nullptr; }
JCFsbModel* JCObject::GetFsbModel() const { return m_pJCModel ? m_pJCModel->GetFsbModel() : nullptr; }
JCLoadModel* JCObject::GetLoadModel(int create) const {
  return m_pJCModel ? m_pJCModel->GetLoadModel(create) : nullptr;
}

JCModel::~JCModel() = default;
