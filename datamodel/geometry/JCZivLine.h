#pragma once
#include "classlib/CString.h"
#include "geometry/geArc2d.h"
#include "geometry/geLine2d.h"
#include "geometry/gePoint2dArray.h"
#include "model/JCObject.h"

class JCElemOnGrid;
class JCGridSlab;
class JCZivNode;
class JCZiziRedave;

/// Grid line between two grid nodes, straight or on an arc about a third node.
class JCZivLine : public JCObject {
 public:
  JCZivLine();
  /// Copies numbers, name, ids and the attached members; geometry and storey stay as a new line has
  /// them until CalcuZivLinePos runs.
  JCZivLine(const JCZivLine& o);
  JCZivLine& operator=(const JCZivLine& o);
  ~JCZivLine() override;
  void* clone() const override { return new JCZivLine(*this); }

  void SetIndex(int i) { m_nIndex = i; }
  int GetIndex() const { return m_nIndex; }
  void SetCeng(int c) { m_nCeng = c; }
  int GetCeng() const { return m_nCeng; }
  void SetBgZivNode(int n) { m_nBgZivNode = n; }
  int GetBgZivNode() const { return m_nBgZivNode; }
  void SetEdZivNode(int n) { m_nEdZivNode = n; }
  int GetEdZivNode() const { return m_nEdZivNode; }
  void SetArcCenter(int n) { m_nArcCenter = n; }
  int GetArcCenter() const { return m_nArcCenter; }
  int IsArcGrid() const { return m_nArcCenter != -1 ? 1 : 0; }
  void SetAxisID(int n) { m_nAxisID = n; }
  int GetAxisID() const { return m_nAxisID; }
  void SetName(const CString& s) { m_strName = s; }
  CString& GetName() { return m_strName; }
  void SetID_old(int id) { m_nIdOld = id; }
  int GetID_old() const { return m_nIdOld; }
  int GetJcAdd() const { return m_nJcAdd; }
  int GetID_Raft() const { return m_nIdRaft; }
  int GetID_DefYL() const { return m_nIdDefYL; }
  int GetID_DefYR() const { return m_nIdDefYR; }
  gePoint2dArray& GetPosArray() { return m_PosArray; }
  geLine2d& GetLine2d() { return m_Line; }
  geArc2d& GetArc2d() { return m_Arc; }
  void SetGridSlab(int n) { m_nGridSlab = n; }
  int GetGridSlab() const { return m_nGridSlab; }
  JCElemOnGrid* GetElemOnGrid() const { return m_pElemOnGrid; }

  /// Vertices, line and arc from the node positions; a node outside the node list raises
  /// CInvalidArgException and changes nothing.
  void CalcuZivLinePos();
  void GetBg_Ed(gePoint2d& begin, gePoint2d& end) const;
  /// mm: the arc's for an arc line, else the line's.
  double GetLength() const;
  /// Direction at the middle, radians.
  double GetLineAngle() const;
  JCZivNode* GetBgZivPtr() const;
  JCZivNode* GetEdZivPtr() const;
  /// Null when the number lies outside the base model's grid slabs.
  JCGridSlab* GetGridSlabPtr() const;
  /// Single wall, foundation beam or tie beam on the line (the last call wins).
  void AddWallToGrid(int i);
  void AddDiliangToGrid(int i);
  void AddLaliangToGrid(int i);

  /// Line on layer "网格线" tagged "qz_ZivLine", and its label "number(axis)", by the option switches.
  void Draw(JCZiziRedave* dc);
  void DrawZivLine(JCZiziRedave* dc);
  void DrawID(JCZiziRedave* dc);

  int m_nIndex = -1;
  int m_nCeng = 0;
  int m_nBgZivNode = -1;
  int m_nEdZivNode = -1;
  int m_nArcCenter = -1;
  int m_nAxisID = -1;
  CString m_strName{L"NO"};
  int m_nIdOld = -1;
  int m_nJcAdd = 0;
  int m_nIdRaft = -1;
  int m_nIdDefYL = -1;
  int m_nIdDefYR = -1;
  gePoint2dArray m_PosArray;
  geLine2d m_Line;
  geArc2d m_Arc;
  int m_nGridSlab = -1;
  JCElemOnGrid* m_pElemOnGrid = nullptr;  ///< owned
};
