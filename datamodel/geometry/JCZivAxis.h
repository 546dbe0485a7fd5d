/*
 * Describes a named axis by its two end node numbers and owns a separate record listing the grid
 * lines on it. The record is created with the axis, duplicated on copy and deleted with it, so two
 * axes do not share one.
 */
#pragma once
#include "classlib/CString.h"
#include "model/JCObject.h"

class JCElemOnAxis;

/// Named axis between two grid nodes with the grid lines that lie on it.
class JCZivAxis : public JCObject {
 public:
  JCZivAxis();
  JCZivAxis(const JCZivAxis& o);
  JCZivAxis& operator=(const JCZivAxis& o);
  ~JCZivAxis() override;
  void* clone() const override { return new JCZivAxis(*this); }

  void SetIndex(int i) { m_nIndex = i; }
  int GetIndex() const { return m_nIndex; }
  void SetID_old(int id) { m_nIdOld = id; }
  int GetID_old() const { return m_nIdOld; }
  void SetZivNode1(int n) { m_nZivNode1 = n; }
  int GetZivNode1() const { return m_nZivNode1; }
  void SetZivNode2(int n) { m_nZivNode2 = n; }
  int GetZivNode2() const { return m_nZivNode2; }
  void Set_ik(int v) { m_nIk = v; }
  int Get_ik() const { return m_nIk; }
  void SetName(const CString& s) { m_strName = s; }
  CString& GetName() { return m_strName; }
  void SetCeng(int c) { m_nCeng = c; }
  int GetCeng() const { return m_nCeng; }
  JCElemOnAxis* GetElemOnAxis() const { return m_pElemOnAxis; }

  int m_nIndex = -1;
  int m_nIdOld = -1;
  int m_nZivNode1 = -1;
  int m_nZivNode2 = -1;
  int m_nIk = 0;
  CString m_strName{L"NO"};
  int m_nCeng = 0;
  // The constructors fill this, and copying dereferences the source's record without a check, so
  // it must stay non-null. GetElemOnAxis lends the pointer; callers must not delete it.
  JCElemOnAxis* m_pElemOnAxis = nullptr;  ///< owned
};
