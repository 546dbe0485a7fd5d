#pragma once
// The waterproof-slab finite-element model, its reader and the load factors of its combinations.
// Methods defined in higher layers (scripts/layer-check --halves):
//   CFsbModel: shell/CurrentModelForms.cpp
//   CFsbModel: stages/ExtraModelRunsFsb.cpp
//   CFsbModel: stages/FsbModelMembers.cpp
//   CFsbReader: io/FsbMeshReader.cpp
// Functions defined in higher layers (scripts/layer-check --halves):
//   ReadFsbLoadFactors: io/FsbMeshReader.cpp
#include "model/ModelArrays.h"

class CBaseModel;
class CCalPara;
class CSpatialIndex;

/// Waterproof-slab finite-element model; the index of an element in its list is its number.
class CFsbModel {
 public:
  /// Load types of the five fixed load cases, in case order: dead, live, buoyancy at the
  /// ordinary and at the anti-floating water level, civil-defence load.
  static constexpr int kCaseCount = 5;
  static const int kCaseTypes[kCaseCount];

  CFsbModel() = default;
  CFsbModel(const CFsbModel&) = delete;
  CFsbModel& operator=(const CFsbModel&) = delete;
  virtual ~CFsbModel();

  /// Files every plate once into the waterproof-slab plate bucket of the index given (nothing when
  /// null); the forms without it file into the current model's index.
  void BuildFeaPlateChessBoard_Fsb(CSpatialIndex* index);
  void BuildFeaPlateChessBoard_Fsb();
  /// The same for the nodes and the piles.
  void IndexNodes(CSpatialIndex* index);
  void IndexPiles(CSpatialIndex* index);
  void CurIndexNodes();
  void CurIndexPiles();

  /// One load-case result per load case (set 0), named by its load type.
  void CreateCaseResults();
  /// One combination load and one combination result per combination (set 1), same numbers.
  void CreateCombLoads();
  void CreateCombResults();
  /// Drops the combinations that cannot act under the main model's parameters para (null: none; the
  /// form without it: the current model's) and renumbers the rest from 0.
  void PruneCombinations(const CCalPara* para);
  void PruneCombinations();
  /// Five zeroed case results per pile, node and beam.
  void InitResultSlots();
  /// Self weight, water pressures and civil-defence load of every plate, from the materials, parameters
  /// and rafts of the main model m.
  void InitPlateLoads(const CBaseModel& m);

  /// Result of a load case (set 0) or combination (set 1) by number; null when absent.
  CResult* FindResult(int number, int set) const;
  /// Appends the combination results of a kind (1 basic, 2 standard).
  void GetCombResultsOfKind(CResultArray& list, int kind) const;
  /// Basic combinations with, and without, a civil-defence term.
  void GetRenfangCombResults(CResultArray& list) const;
  void GetNonRenfangCombResults(CResultArray& list) const;
  /// 1 when a civil-defence load can act: no main-model parameters para (the form without it: the current
  /// model's), a grade or load in them, or a plate carrying one; else 0.
  int HasRenfangLoad(const CCalPara* para) const;
  int HasRenfangLoad() const;

  /// Pile reactions of every load case (of the cases of type 112) from the node displacements.
  void CalcuPileReactions();
  void CalcuPileReactionsFloatKf();
  /// Section forces of one beam in one case from nine sections of six values; returns 1. An index
  /// outside the lists raises the invalid-argument exception.
  int SetBeamCaseResult(int caseIndex, int beam, const double* forces);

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

/// Load factors of the modelling dialogs' settings file (section "LoadZhuHe").
struct FsbLoadFactors {
  double dBlp1 = 1.2;   ///< dead-load factor of the basic combination
  double dBlp2 = 1.4;   ///< live-load factor of the basic combination
  double dBlp13 = 1.0;  ///< not above 0: the dead-load governed combination is added
};
/// Reads the factors from the project's settings file; missing keys keep their defaults.
FsbLoadFactors ReadFsbLoadFactors();

/// Reader of the waterproof-slab mesh database ("Dravo_2.MDB" of the result folder) into g_pFsbModel.
class CFsbReader {
 public:
  /// 1 read, 0 when the file or the model is missing. A second read appends.
  int Read();
  /// The five load cases and the combinations built from the parameters and the factors.
  static void InitLoads(CFsbModel& model, const FsbLoadFactors& factors);
};

/// The waterproof-slab model of the current project; may be null.
extern CFsbModel* g_pFsbModel;
