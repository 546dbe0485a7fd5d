#pragma once
// Sets of columns and wall spans that punch through a pile cap or footing together.
#include <memory>
#include <vector>

#include "geometry/gePolygon2d.h"

class CBaseModel;

/// Columns and wall spans of a pile cap or footing that punch through it together, with their outline.
class ColumnWallSet {
 public:
  /// 1 when every span flag is non-zero (also without spans).
  int IsAllFlagged() const;
  /// 1 when every span flag is non-zero and the set holds exactly one column or span.
  int IsSingleFlagged() const;
  /// The set's outline into outline, clip the carrying member's outline; 0 when it cannot be made.
  int GetOutline(const CBaseModel& model, gePolygon2d& outline, const gePolygon2d* clip) const;
  /// The stored outline, computed when empty (and tried again next time when that fails).
  const gePolygon2d& GetCachedOutline(const CBaseModel& model, const gePolygon2d* clip);
  /// Takes over the other set's columns and spans when a vertex of its outline lies in this one's; 1 then.
  int MergeIfOverlapping(const CBaseModel& model, ColumnWallSet& other, const gePolygon2d* clip);

  std::vector<int> m_aSpan;      ///< model wall spans
  std::vector<int> m_aSpanFlag;  ///< 1: the whole span stands on the member
  std::vector<int> m_aColumn;
  std::unique_ptr<gePolygon2d> m_pOutline;
};
