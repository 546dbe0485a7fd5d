#pragma once
#include "classlib/CArray.h"
#include "model/JCObject.h"

/// Members at a grid node, as indexes into the base model's member lists (-1 none). The Add
/// operations append a value unless the list already holds it.
class JCElemOnNode : public JCObject {
 public:
  void* clone() const override { return new JCElemOnNode(*this); }
  void AddWall(int i) { AddOnce(m_arrWall, i); }
  void AddDiliang(int i) { AddOnce(m_arrDiliang, i); }
  void AddLaliang(int i) { AddOnce(m_arrLaliang, i); }
  void AddTiaoji(int i) { AddOnce(m_arrTiaoji, i); }
  void AddDiliangMacro(int i) { AddOnce(m_arrDiliangMacro, i); }

  int m_nColumn = -1;
  int m_nDais = -1;
  int m_nDuji = -1;
  int m_nReserved1 = -1;
  int m_nReserved2 = -1;
  CArray<int, int> m_arrWall;
  CArray<int, int> m_arrDiliang;
  CArray<int, int> m_arrLaliang;
  CArray<int, int> m_arrTiaoji;
  CArray<int, int> m_arrDiliangMacro;

  static void AddOnce(CArray<int, int>& list, int value) {
    for (int v : list)
      if (v == value) return;
    list.Add(value);
  }
};
