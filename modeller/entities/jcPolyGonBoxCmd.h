#pragma once
// A closed polygon entered point by point on the command line.
#include "w3n/w3nDbObjects.h"
#include "w3n/w3nInterfaceMgr.h"

#include <cstddef>
#include <vector>

/// Result of the last polygon input: 0 finished, -1 Esc, -2 the input was closed, -3 ended at
/// the first point with Enter.
extern int g_PolygonInputStatus;
/// The temporary closed polyline of the points entered so far; null outside an input.
extern w3nDb2dPolyLine* g_PolygonTempPolyline;

class jcPolyGonBoxCmd {
 public:
  /// Points in picking order; "u" takes the last one back, "c", Enter or Space (three points or
  /// more) or the first point again (after three further points) closes the polygon. Nonzero with a new array
  /// of count points (the caller deletes it with delete[]); 0 on cancel, points and count untouched.
  static int GetPolyGonPointsArrary(w3nPoint3d*& points, std::size_t& count);

  /// Rubber band of the input: the points so far, closed through the cursor.
  class CMyCallBack : public w3nCallBack {
   public:
    explicit CMyCallBack(const w3nPoint3d& first);
    /// Takes the point into the preview and binds the temporary polyline again.
    void Append(const w3nPoint3d& p, const w3nDb2dPolyLine* polyline);
    /// Drops the last point and binds the temporary polyline again.
    void PopLast(const w3nDb2dPolyLine* polyline);
    std::size_t Count() const { return m_points.size(); }
    void OnDraw(w3nDrawContext* view, const w3nPoint3d& cursor) override;

   private:
    std::vector<w3nPoint3d> m_points;
  };
};
