#pragma once
// The models a mesh record belongs to.
// Functions defined in higher layers (scripts/layer-check --halves):
//   CurFeaModels: shell/CurrentModelForms.cpp
class CBaseModel;
class CFsbModel;

/// The main model (the owners, definitions and parameters of every record, and its own records) and the
/// waterproof-slab model of the records flagged m_bFsb; either may be null.
struct FeaModels {
  const CBaseModel* main = nullptr;
  const CFsbModel* fsb = nullptr;
};

/// The current model and its waterproof-slab model, for the callers above members.
FeaModels CurFeaModels();
