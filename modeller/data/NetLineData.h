#pragma once
// Placement record of a grid line: the nodes it joins, its axis and storey numbers and whether it
// was added in the foundation model.
// Methods defined in higher layers (scripts/layer-check --halves):
//   NetLineData: entities/V_qelAppNet.cpp
#include "w3n/w3nUniqueID.h"

#include <cstdint>

class w3nSerializeFilter;

struct NetLineData {
  void Serialize(w3nSerializeFilter* filter);
  /// An arc grid line: the node at its centre is set.
  bool HasGridNode() const { return idGridNode != w3nUniqueID::ERR; }
  std::int32_t nAxis = -1, nCeng = -1, jcAdd = 0;
  w3nUniqueID idGridNode = w3nUniqueID::ERR;
  w3nUniqueID idStart = w3nUniqueID::ERR;
  w3nUniqueID idEnd = w3nUniqueID::ERR;
};
