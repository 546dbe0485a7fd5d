#pragma once
#include "model/JCModel.h"
#include "model/JCTypedArrays.h"

/// Finite-element data of the waterproof slab; owns the elements of its lists.
class JCFsbModel : public JCModel {
 public:
  JCFsbModel();
  ~JCFsbModel() override;

  EnumModelType GetModelType() override { return eFsbModel; }
  JCBaseModel* GetBaseModel() override { return nullptr; }
  JCFsbModel* GetFsbModel() override { return this; }
  JCLoadModel* GetLoadModel(int) override { return nullptr; }

  JCZivPolyArray m_ZivPolyArray;
  JCPileArray m_PileArray;
  JCFeaPointArray m_FeaPointArray;
  JCFeaBeamArray m_FeaBeamArray;
  JCFeaPlateArray m_FeaPlateArray;
  JCLoadCombArray m_LoadCombArray;
};
