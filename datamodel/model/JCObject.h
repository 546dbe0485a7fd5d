#pragma once

class JCModel;
class JCBaseModel;
class JCFsbModel;
class JCLoadModel;

/// Base of the model objects: knows the model root that owns it (not owned).
class JCObject {
 public:
  JCObject() = default;
  JCObject(const JCObject& o) : m_pJCModel(o.m_pJCModel) {}
  JCObject& operator=(const JCObject& o) {
    if (this != &o) m_pJCModel = o.m_pJCModel;
    return *this;
  }
  virtual ~JCObject();
  /// A new object of the most derived class, owned by the caller; a bare JCObject unless overridden.
  virtual void* clone() const;

  void SetJCModel(JCModel* model) { m_pJCModel = model; }
  JCModel* GetJCModel() const { return m_pJCModel; }
  /// The owner's sub-models; null without an owner.
  JCBaseModel* GetBaseModel() const;
  JCFsbModel* GetFsbModel() const;
  JCLoadModel* GetLoadModel(int create) const;

  JCModel* m_pJCModel = nullptr;
};
