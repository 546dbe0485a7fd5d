#pragma once
// Methods defined in higher layers (scripts/layer-check --halves):
//   JCFsbModel: walk/JCChessBoard.cpp
//   JCFsbModel: walk/JCFsbModel.cpp
#include "model/JCModel.h"
#include "model/JCTypedArrays.h"

class JCChessBoard;

/// Finite-element data of the waterproof slab; owns the elements of its lists.
class JCFsbModel : public JCModel {
 public:
  JCFsbModel();
  ~JCFsbModel() override;

  EnumModelType GetModelType() override { return eFsbModel; }
  JCBaseModel* GetBaseModel() override { return nullptr; }
  JCFsbModel* GetFsbModel() override { return this; }

  /// Add this model's mesh nodes, plates and piles to buckets 4-6 of a base model's index, each
  /// once (its built flag).
  void BuildFeaPointChessBoardFsb(JCChessBoard& board);
  void BuildFeaPlateChessBoard_Fsb(JCChessBoard& board);
  void BuildPilesChessBoard_Fsb(JCChessBoard& board);
  JCLoadModel* GetLoadModel(int) override { return nullptr; }

  JCZivPolyArray m_ZivPolyArray;
  JCPileArray m_PileArray;
  JCFeaPointArray m_FeaPointArray;
  JCFeaBeamArray m_FeaBeamArray;
  JCFeaPlateArray m_FeaPlateArray;
  JCLoadCombArray m_LoadCombArray;
};
