#pragma once
// Methods defined in higher layers (scripts/layer-check --halves):
//   JCBaseModel: walk/JCBaseModel.cpp
//   JCBaseModel: walk/JCChessBoard.cpp
#include "classlib/CMap.h"
#include "model/JCModel.h"
#include "model/JCTypedArrays.h"

class JCCalPara;
class JCBaseMap;
class JCChessBoard;
class JCSoilGDef;
class JCPlateLoadDef;
class JCSlabGroup;

/// Foundation model of one project: geometry, members, mesh, loads, results and parameters. The
/// audit library reads the lists as public members, so their order and types are fixed. The model
/// owns every element of its lists and maps.
class JCBaseModel : public JCModel {
 public:
  JCBaseModel();
  ~JCBaseModel() override;

  EnumModelType GetModelType() override { return eBaseModel; }
  JCBaseModel* GetBaseModel() override { return this; }
  JCFsbModel* GetFsbModel() override { return nullptr; }
  JCLoadModel* GetLoadModel(int) override { return nullptr; }

  /// 1 when the model holds a grid node or a grid line.
  int IsModelZeroLoaded() const;
  /// 1 when the parameters select the new mesh tables ("nGrid_Mark_New" 1).
  int bNewGrid() const;
  /// 1 when some raft is a waterproof slab (parent id -2).
  int HaveFsb() const;
  /// 1 when there are post-cast strips.
  int HaveHjd() const;
  /// Set 0: load holder of a case; set 1: of a combination; null otherwise or outside the list.
  JCLoad* GetLoad(int index, int set) const;
  void InitLoad_LoadCase(int* ids, int* kinds, int count);
  void InitLoad_LoadComb();
  void InitResult_LoadCase(int* ids, int* kinds, int count);
  void InitResult_LoadComb();
  void SetCode() { m_nCode = 0; }
  int GetCode() const { return m_nCode; }
  int ISCode_CN() const { return m_nCode == 0 ? 1 : 0; }
  int ISCode_EU() const { return m_nCode == 1 ? 1 : 0; }
  int ISCode_US() const { return m_nCode == 2 ? 1 : 0; }
  /// Rafts of a kind (1 main, 2 sub-region with thickness, 3 opening, 4 waterproof slab).
  int GetRaftNum(int kind) const;
  /// Pile caps: 1 outside the finite-element model, 2 inside, 3 inside and grouped.
  int GetDaisNum(int kind) const;
  /// Piles by owner id: 1 under caps, 2 not under caps, 3 under rafts, 4 under foundation beams.
  int GetPileNum(int kind) const;
  JCZivNode* GetZivNode(int index) const;
  JCZivLine* GetZivLine(int index) const;

  void BuildFeaPlateChessBoard();
  void BuildFeaPointChessBoard();
  void BuildZivNodeChessBoard();
  void BuildPilesChessBoard();
  void BuildColWallChessBoard();
  void BuildColChessBoard();
  void BuildWallChessBoard();
  void BuildBraceChessBoard();

  JCZivNodeArray m_ZivNodeArray;
  JCZivLineArray m_ZivLineArray;
  JCZivAxisArray m_ZivAxisArray;
  JCZivRoomArray m_ZivRoomArray;
  JCZivPolyArray m_ZivPolyArray;
  JCZivPolyArray m_ZivPolyArray2;
  JCColumnPierDefArray m_ColumnPierDefArray;
  JCColumnDefArray m_ColumnDefArray;
  JCColumnArray m_ColumnArray;
  JCShearWallDefArray m_ShearWallDefArray;
  JCShearWallArray m_ShearWallArray;
  JCFillWallDefArray m_FillWallDefArray;
  JCFillWallArray m_FillWallArray;
  JCBraceArray m_BraceArray;
  JCBraceDefArray m_BraceDefArray;
  JCRaftArray m_RaftArray;
  JCRaftHjdArray m_RaftHjdArray;
  JCRaftJiaYeArray m_RaftJiaYeArray;
  JCDaisDefArray m_DaisDefArray;
  JCDaisArray m_DaisArray;
  JCDiliangDefArray m_DiliangDefArray;
  JCDiliangArray m_DiliangArray;
  JCLaliangDefArray m_LaliangDefArray;
  JCLaliangArray m_LaliangArray;
  JCTiaojiDefArray m_TiaojiDefArray;
  JCTiaojiArray m_TiaojiArray;
  JCDujiDefArray m_DujiDefArray;
  JCDujiArray m_DujiArray;
  JCPileDefArray m_PileDefArray;
  JCPileArray m_PileArray;
  JCDiliangMacroArray m_DiliangMacroArray;
  JCColumnSlabArray m_ColumnSlabArray;
  JCWallSlabArray m_WallSlabArray;
  JCRoomSlabArray m_RoomSlabArray;
  JCGridSlabArray m_GridSlabArray;
  JCDiliangSlabArray m_DiliangSlabArray;
  JCCalPara* m_pCalPara = nullptr;
  JCBaseMap* m_pBaseMap = nullptr;
  JCFeaPointArray m_FeaPointArray;
  JCFeaBrimArray m_FeaBrimArray;
  JCFeaBeamArray m_FeaBeamArray;
  JCFeaPlateDefArray m_FeaPlateDefArray;
  JCFeaPlateArray m_FeaPlateArray;
  JCZivPolyArray m_DetailZivPolyArray;
  JCZivPolyArray m_DetailFsbZivPolyArray;
  JCFeaPointArray m_DetailFeaPointArray;
  JCFeaPointArray m_DetailFsbFeaPointArray;
  JCFeaPlateArray m_DetailFeaPlateArray;
  JCFeaPlateArray m_DetailFsbFeaPlateArray;
  JCLoadPointArray m_LoadPointArray;
  JCLoadLineArray m_LoadLineArray;
  JCLoadCombArray m_LoadCombArray;
  JCLoadArray m_LoadArray;
  JCLoadArray m_LoadCombLoadArray;
  JCResultArray m_ResultArray;
  JCResultArray m_ResultCombArray;
  CMap<int, int, JCSoilGDef*, JCSoilGDef*> m_mapSoilGDef;
  CMap<int, int, JCPlateLoadDef*, JCPlateLoadDef*> m_mapPlateLoadDef;
  CMap<int, int, JCSlabGroup*, JCSlabGroup*> m_mapSlabGroup;
  JCChessBoard* m_pChessBoard = nullptr;
  JCMaterialArray m_MaterialArray;
  int m_nCode = 0;
};
