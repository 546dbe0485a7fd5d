#pragma once
#include "model/ModelArrays.h"

/// Waterproof-slab finite-element model; the index of an element in its list is its number.
class CFsbModel {
 public:
  CFsbModel() = default;
  CFsbModel(const CFsbModel&) = delete;
  CFsbModel& operator=(const CFsbModel&) = delete;
  virtual ~CFsbModel();

  /// Files every plate once into the waterproof-slab plate bucket of the current model's index.
  void BuildFeaPlateChessBoard_Fsb();

  CZivPolyArray m_aZivPoly;
  CPileArray m_aPile;
  CFeaPointArray m_aFeaPoint;
  CFeaBrimArray m_aFeaBrim;
  CFeaBeamArray m_aFeaBeam;
  CFeaPlateDefArray m_aFeaPlateDef;
  CFeaPlateArray m_aFeaPlate;
  CFeaSolidArray m_aFeaSolid;
  CLoadCombArray m_aLoadComb;
  CLoadArray m_aLoad;
  CLoadArray m_aCombLoad;
  CResultArray m_aCaseResult;
  CResultArray m_aCombResult;
};

/// The waterproof-slab model of the current project; may be null.
extern CFsbModel* g_pFsbModel;
