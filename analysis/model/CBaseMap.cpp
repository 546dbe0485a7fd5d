#include "model/CBaseMap.h"

#include <utility>

CBaseMap::~CBaseMap() = default;

const CLineElemList* CBaseMap::FindLineElems(int line) const {
  if (line < 0 || line >= static_cast<int>(m_lineElems.size()) || m_lineElems[line].empty()) return nullptr;
  return &m_lineElems[line];
}

void CBaseMap::SetLineElems(int line, CLineElemList elems) {
  if (line < 0) return;
  if (line >= static_cast<int>(m_lineElems.size())) m_lineElems.resize(line + 1);
  m_lineElems[line] = std::move(elems);
}
