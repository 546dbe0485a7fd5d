#pragma once
#include "classlib/CList.h"
#include "model/ModelArrays.h"

class CShearWall;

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
  int GetLengthAndThick(double& length, double& thick) const;

  int m_nID = -1;
  CShearWallList m_listWall;
  CIntArray m_aColumn;  ///< columns at the walls' end nodes, each once
};

using CWallGroupArray = COwnArray<CWallGroup>;

/// Appends one group per set of structural walls connected through shared grid nodes.
void BuildWallGroups(CWallGroupArray& groups);
/// One step of the grouping: the unused walls with one end on the front (each taken once) into found,
/// their other ends not yet visited into next.
void ExpandWallFront(int* wallUsed, int* nodeVisited, const CIntArray& front, CIntArray& found, CIntArray& next);
/// The command that draws the edge elements along the walls of every group.
void DrawWallGroupRigidLinks();
/// Adds nodes and edge elements along wall lines that the edge elements cover only in part.
void SupplementWallFeaNodes();
