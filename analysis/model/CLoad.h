#pragma once
#include "model/CResult.h"
#include "model/ModelArrays.h"

/// Load case, or the combined loads of a combination, with three pairs of point and line loads.
class CLoad : public CResult {
 public:
  CLoad() = default;
  CLoad(const CLoad& src);
  CLoad& operator=(const CLoad&) = delete;
  ~CLoad() override;
  CLoad* Clone() const override;

  /// Point and line lists of pair 1 (first) or 2 (second).
  CPointLoadArray& PointLoads(int pair) { return pair == 1 ? m_aPointLoad1 : m_aPointLoad2; }
  CLineLoadArray& LineLoads(int pair) { return pair == 1 ? m_aLineLoad1 : m_aLineLoad2; }
  /// First line load of the middle list on grid line lineNo (pair 3: the additional list); null when none.
  CLineLoad* FindLineLoad(int lineNo, int pair = 2) const;

  CPointLoadArray m_aPointLoad1;  ///< loads as exported; combination loads when asked
  CLineLoadArray m_aLineLoad1;
  CPointLoadArray m_aPointLoad2;  ///< upper-structure loads at the grid nodes
  CLineLoadArray m_aLineLoad2;
  CPointLoadArray m_aPointLoad3;  ///< additional loads entered in the foundation model
  CLineLoadArray m_aLineLoad3;
};
