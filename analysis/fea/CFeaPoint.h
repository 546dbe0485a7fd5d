#pragma once
// Finite-element nodes: the records, their links to piles and plates, springs and results.
// Methods defined in higher layers (scripts/layer-check --halves):
//   CFeaPoint: drawing/fea/CFeaPointDraw.cpp
//   CFeaPoint: drawing/fea/FeaBeamDispShape.cpp
//   CFeaPoint: shell/CurrentModelForms.cpp
// Functions defined in higher layers (scripts/layer-check --halves):
//   CopyFsbPlateForcesToBaseNodes: shell/CurrentModelForms.cpp
//   MapFsbNodesToBaseNodes: stages/FeaPointMembers.cpp
//   MarkFsbCapPileSupports: stages/FeaPointMembers.cpp
#include <vector>

#include "fea/FeaModels.h"
#include "fea/MeshPool.h"
#include "geometry/gePoint2d.h"
#include "geometry/gePoint3d.h"
#include "classlib/CMap.h"
#include "model/LazyArray.h"
#include "model/ModelArrays.h"

class CArchive;
class CBaseModel;
class CFeaPoint;
class CFsbModel;
class CCalPara;
class CLoadComb;
class CZiziRedave;
struct CombSumTerms;

/// Link of a pile or plate to a finite-element node with its share.
class CNodeKi : public meshpool::Pooled {
 public:
  CNodeKi() = default;
  CNodeKi(const CNodeKi&) = default;
  CNodeKi& operator=(const CNodeKi&) = default;
  virtual ~CNodeKi();
  virtual CNodeKi* clone() const;

  CFeaPoint* pNode = nullptr;  ///< not owned
  double dShare = 0.0;
  double dK0 = 0.0;            ///< initial stiffness
  double dK = 0.0;             ///< current stiffness
};
using CNodeKiArray = COwnArray<CNodeKi>;

/// Finite-element node with its springs and results (mm, kN/m).
class CFeaPoint : public meshpool::Pooled {
 public:
  CFeaPoint() = default;
  CFeaPoint(const CFeaPoint&) = delete;
  CFeaPoint& operator=(const CFeaPoint&) = delete;
  virtual ~CFeaPoint();
  /// A new node in the default state; nothing is copied.
  virtual CFeaPoint* clone() const;

  /// Archive record of the result files; reading fills the records the node holds (a stored count above
  /// them raises the invalid-argument exception and leaves the node unchanged).
  void Serialize(CArchive& ar, int version);

  gePoint2d GetCenterPoint2D() const { return gePoint2d(m_pos.x, m_pos.y); }
  /// 1 when the node lies in the outline of a wall of the model flagged 1 in wallFlags (one per wall, as
  /// MarkFsbEdgeWalls gives them).
  int IsInEdgeWall(const CBaseModel& model, const std::vector<int>& wallFlags) const;
  /// Appends the plates the node lists (of its own model), in the node's order.
  void GetPlates(const FeaModels& models, CFeaPlateArray& list) const;
  /// 1 when every listed plate lies in a cap or footing not analysed in the finite-element model, or there
  /// is no plate.
  int IsAllPlatesInNonFeaBase(const FeaModels& models) const;
  /// Mean stored settlement of the plates around the node (clamped about their displacement while the
  /// stiffness iteration is on), ±99999 at most; 0 for a waterproof-slab node or without plates.
  double GetAvgPlateSettle(const FeaModels& models) const;

  /// Kind 0: load case; kind 1: combination (its own run's result for a combination the model answers so);
  /// null when absent.
  /// Combinations are those of the node's model among models (the forms without models: the current ones).
  CFeaPointResult* GetResult(const FeaModels& models, int index, int kind) const;
  CFeaPointResult* CurGetResult(int index, int kind) const;
  /// Combination result with plain sums of case, stage and (basic with buoyancy) slab parts.
  void MakeCombResult(const FeaModels& models, int index);
  void CurMakeCombResult(int index);
  /// The same with the buoyancy and civil-defence split sums; skipStage 1 leaves the stage part out.
  void MakeCombResultEx(const FeaModels& models, int index, int skipStage);
  void CurMakeCombResultEx(int index, int skipStage);
  /// The result MakeCombResult (plain) or MakeCombResultEx would build and GetResult(index, 1) then
  /// give, built in scratch instead of the node (threads may read one node side by side).
  const CFeaPointResult* ReadCombResult(const FeaModels& models, int index, int skipStage, bool plain,
                                        CFeaPointResult& scratch) const;
  /// The same with the terms SumTermsOf of the combination, !plain and m_bFsb gave.
  const CFeaPointResult* ReadCombResult(const FeaModels& models, int index, int skipStage, bool plain,
                                        CFeaPointResult& scratch, const CombSumTerms& terms) const;
  void DeleteCombResult(int index);
  CFeaPointResult* GetSlabResult(int index) const;
  /// Stage and slab part of a load type: value 4; values 5 and 6; 8 and 9; 1, 2 and 3.
  void GetStagePartDisp(int type, double& disp, int withSlab) const;
  void GetStagePartMoment(int type, double& mx, double& my, int withSlab) const;
  void GetStagePartShear(int type, double& qx, double& qy, int withSlab) const;
  void GetStagePartSpring(int type, double& fz, double& fx, double& fy, int withSlab) const;

  /// Node number and the value of the drawer's draw kind and selected result.
  void Draw(CZiziRedave* drawer);
  /// Vertical displacement (value 4) or the mean plate settlement as a text raised by the value.
  void DrawDisp3D(CZiziRedave* drawer);
  /// Vertical displacement (mm, within ±99999) of the drawer's selected combination (set 1), else load case;
  /// a load case takes the stage and slab part too (added, or alone under the drawer's switch).
  double GetSelectedDisp(const CZiziRedave& drawer);
  void DrawPlateSettle3D(CZiziRedave* drawer);

  gePoint3d m_pos;
  int m_bFsb = 0;                 ///< node of the waterproof-slab model
  unsigned short m_nFlags = 0x0001;  ///< 0x10 pile node, 0x20 on a beam, 0x40 added under a wall
  int m_nIndex = -1;              ///< index in its node list
  int m_nRegion = -1;             ///< region polygon, -1 none, -100 added under a wall
  int m_nInRegion = -1;
  double m_dElev2 = 0.0;          ///< second elevation (superstructure coupling), mm
  int m_nKind = 0;                ///< support code: 7 supported by the waterproof-slab constraints
  int m_nLink = -1;               ///< own index, or column of 3-D nodes below it
  double m_dKv = 0.0;             ///< vertical spring sum, kN/m
  double m_dKh = 0.0;             ///< horizontal spring sum, kN/m
  double m_dKvHjd = -1.0;         ///< post-cast-strip part of the vertical spring
  double m_dWeight = 1.0;         ///< display factor
  CIntArray m_aPlate;
  LazyArray<CIntArray> m_aBeam;
  double* m_pPileSpring = nullptr;  ///< seven values, made on demand, owned
  CFeaPointResultArray m_aCaseResult;
  LazyArray<CFeaPointResultArray> m_aHjdResult;
  LazyArray<CFeaPointResultArray> m_aFsbResult;
  CFeaPointResultArray m_aSrcResult;
  CFeaPointResultArray m_aCombResult;

 private:
  /// Case, stage and slab parts of combination c into r (split: MakeCombResultEx's sums).
  void SumComb(const CCalPara* para, const CLoadComb& c, bool split, int skipStage, CFeaPointResult& r) const;
  void SumComb(const CLoadComb& c, const CombSumTerms& terms, int skipStage, CFeaPointResult& r) const;
};

/// Pairs the supported or spring-carrying nodes of the slab model fsb outside the caps and footings m leaves
/// out of its analysis with the nearest node of m within 2000 mm in x and y, added to fsbToBase (slab node to
/// the base node carrying its support, not owning); none without fsb.
void MapFsbNodesToBaseNodes(const CBaseModel& m, const CFsbModel* fsb,
                            CMap<CFeaPoint*, CFeaPoint*, CFeaPoint*, CFeaPoint*>& fsbToBase);
/// Copies the plate moments and shears of the nearest waterproof-slab node's case results into the slab
/// results of every main-model node (the form without models: of the current ones).
void CopyFsbPlateForcesToBaseNodes(const FeaModels& models);
void CopyFsbPlateForcesToBaseNodes();

/// With m's "nDaisPileFixedBearing" on: support code 7 on every node of the slab model fsb taking more than
/// 0.1 of a slab pile of a cap present in m; the slab piles' node links are rebuilt for this and deleted
/// again. Nothing without fsb.
void MarkFsbCapPileSupports(CBaseModel& m, CFsbModel* fsb);

/// Node list along a line (not owning).
using CFeaPointList = CTypedPtrArray<CPtrArray, CFeaPoint*>;
/// Orders the list along its line: by increasing x, or by increasing y when all x lie within 0.001 mm.
void SortFeaPointList(CFeaPointList& list);
