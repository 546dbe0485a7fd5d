#pragma once
// Axis of the building grid `CZivAxis` and the grid lines on it.
#include <vector>
#include "classlib/CString.h"
#include "model/ModelArrays.h"

class CZivLine;
class CBaseModel;

/// Grid lines on one axis, by their indexes in the current model's grid-line list.
class CElemOnAxis {
 public:
  CElemOnAxis() = default;
  virtual ~CElemOnAxis();
  /// Appends the index unless it is already present.
  void AddGridLine(int index);
  CIntArray& GetGridLineArray() { return m_aGridLine; }
  const CIntArray& GetGridLineArray() const { return m_aGridLine; }

 private:
  CIntArray m_aGridLine;
};

/// Named axis of the building grid. Node numbers are 1-based; a negative first node -(c + 1) marks an
/// arc axis about node index c.
class CZivAxis {
 public:
  CZivAxis();
  CZivAxis(const CZivAxis&) = delete;
  CZivAxis& operator=(const CZivAxis&) = delete;
  virtual ~CZivAxis();
  virtual CZivAxis* clone() const;

  int GetIndex() const { return m_nIndex; }
  void SetIndex(int index) { m_nIndex = index; }
  int GetID_old() const { return m_nIdOld; }
  void SetID_old(int id) { m_nIdOld = id; }
  int GetZivNode1() const { return m_nNode1; }
  void SetZivNode1(int node) { m_nNode1 = node; }
  int GetZivNode2() const { return m_nNode2; }
  void SetZivNode2(int node) { m_nNode2 = node; }
  const CString& GetName() const { return m_strName; }
  void SetName(const CString& name) { m_strName = name; }
  CElemOnAxis* GetElemOnAxis() const { return m_pElemOnAxis; }

  /// Orders the grid lines of an axis list into chains joined end to end (a second line between the
  /// same two nodes starts a chain of its own): each chain's lines and nodes from front to back.
  static void GetLineChains(const CBaseModel& model, const std::vector<int>& lines, std::vector<std::vector<int>>& chainLines,
                            std::vector<std::vector<int>>& chainNodes);
  /// 1 when the grid line lies on this axis (a straight line on a straight axis, an arc on an arc axis).
  int IsGridLineOnAxis(const CZivLine* line) const;

 private:
  int m_nIndex = -1;
  int m_nIdOld = 0;
  int m_nNode1 = -1;
  int m_nNode2 = -1;
  CString m_strName;
  CElemOnAxis* m_pElemOnAxis = nullptr;  ///< owned
};
