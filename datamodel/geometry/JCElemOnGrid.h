#pragma once
#include "model/JCObject.h"

/// Wall, foundation beam and tie beam on a grid line (-1 none).
class JCElemOnGrid : public JCObject {
 public:
  void* clone() const override { return new JCElemOnGrid(*this); }

  int m_nShearWall = -1;
  int m_nDiliang = -1;
  int m_nLaliang = -1;
};
