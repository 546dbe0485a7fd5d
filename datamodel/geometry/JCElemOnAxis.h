#pragma once
#include "classlib/CArray.h"
#include "geometry/JCElemOnNode.h"
#include "model/JCObject.h"

/// Grid lines that make up a named axis.
class JCElemOnAxis : public JCObject {
 public:
  JCElemOnAxis() = default;
  /// The copy takes the list, not the owning model.
  JCElemOnAxis(const JCElemOnAxis& o) : JCObject(), m_arrGridLine(o.m_arrGridLine) {}
  JCElemOnAxis& operator=(const JCElemOnAxis& o) {
    if (this != &o) {
      JCObject::operator=(o);
      m_arrGridLine.Copy(o.m_arrGridLine);
    }
    return *this;
  }
  void* clone() const override { return new JCElemOnAxis(*this); }
  void AddGridLine(int i) { JCElemOnNode::AddOnce(m_arrGridLine, i); }
  CArray<int, int>& GetGridLineArray() { return m_arrGridLine; }

  CArray<int, int> m_arrGridLine;
};
