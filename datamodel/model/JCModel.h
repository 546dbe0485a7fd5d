#pragma once

class JCBaseModel;
class JCFsbModel;
class JCLoadModel;

/// Model kinds; 1 belongs to no class.
enum EnumModelType : int {
  eUpModel = 0,
  eBaseModel = 2,
  eFsbModel = 3,
  eDetailModel = 4,
  eAuditModel = 5,
  eRaftCenterModel = 6,
};

/// Model root: says which kind of model it is and hands out its sub-models. Roots own their
/// sub-models and are not copyable.
class JCModel {
 public:
  JCModel() = default;
  JCModel(const JCModel&) = delete;
  JCModel& operator=(const JCModel&) = delete;
  virtual ~JCModel();
  virtual EnumModelType GetModelType() = 0;
  virtual JCBaseModel* GetBaseModel() = 0;
  virtual JCFsbModel* GetFsbModel() = 0;
  virtual JCLoadModel* GetLoadModel(int create) = 0;
};
