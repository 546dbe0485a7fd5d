#pragma once
// Wall groups `CWallGroup`: structural walls connected through shared grid nodes.
// Functions defined in higher layers (scripts/layer-check --halves):
//   DrawWallGroupRigidLinks: drawing/WallGroupsDraw.cpp
//   SupplementWallFeaNodes: fea/WallGroupsFea.cpp
#include <vector>

#include "classlib/CList.h"
#include "model/ModelArrays.h"

class CShearWall;
class CBaseModel;
class CFsbModel;
class CZiziRedave;

using CShearWallList = CTypedPtrList<CPtrList, CShearWall*>;

/// Structural walls connected through shared grid nodes (walls belong to the model).
class CWallGroup {
 public:
  CWallGroup() = default;
  CWallGroup(const CWallGroup&) = delete;
  CWallGroup& operator=(const CWallGroup&) = delete;
  virtual ~CWallGroup();
  /// A new, empty group.
  virtual CWallGroup* clone() const;

  /// Longest straight run from a free wall end and the smallest thickness along it (a single wall: its
  /// own); 0 and 0 without free ends. Returns 1.
  int GetLengthAndThick(const CBaseModel& model, double& length, double& thick) const;
  /// Distinct end nodes of the walls at which they turn or branch.
  int CountCornerNodes(const CBaseModel& model) const;
  /// 1 when the group counts as a short-leg wall (length over thickness within the calculation ratio).
  int IsShortLegWall(const CBaseModel& model) const;
  /// 1 when an end node of one of the walls carries a foundation beam.
  int HasFoundationBeamAtNodes(const CBaseModel& model) const;
  /// Straight chains of the walls of a group of more than 20 walls (wall numbers); 0 for smaller groups.
  int SplitIntoChains(const CBaseModel& model, std::vector<std::vector<int>>& chains) const;
  /// Long straight chains and the remaining connected parts of a group of more than 20 walls; 0 when
  /// the group is not split.
  int SplitLongGroup(const CBaseModel& model, std::vector<std::vector<int>>& parts, double limit) const;

  int m_nID = -1;
  CShearWallList m_listWall;
  CIntArray m_aColumn;  ///< columns at the walls' end nodes, each once
};

using CWallGroupArray = COwnArray<CWallGroup>;

/// Appends one group per set of structural walls connected through shared grid nodes.
void BuildWallGroups(const CBaseModel& model, CWallGroupArray& groups);
/// One step of the grouping: the unused walls with one end on the front (each taken once) into found,
/// their other ends not yet visited into next.
void ExpandWallFront(const CBaseModel& model, int* wallUsed, int* nodeVisited, const CIntArray& front, CIntArray& found,
                     CIntArray& next);
/// Draws the edge elements along the walls of every group of the model, on the column layer of the
/// drawer's layer table (null: the layer of that name).
void DrawWallGroupRigidLinks(const CBaseModel& model, const CZiziRedave* drawer);
/// Adds nodes and edge elements along the model's wall lines that the edge elements cover only in part (the
/// grid lines' maps of the waterproof-slab model fsb, null when none, are filled on the way).
void SupplementWallFeaNodes(CBaseModel& model, const CFsbModel* fsb);
