#pragma once
// Drawing objects that the basic commands hand to their subclasses: a point, a line, a plan polyline.
#include <vector>

/// Platform-wide drawing values: arcs and circles are shown with this many segments.
struct GlobalVariable {
  static constexpr int s_intCountofArcSegMent = 72;
  /// Snap switches of the view (all on at start): object snap, snap tracking, polar tracking.
  static int IsObjectSnapOn();
  static int IsObjectSnapTrackOn();
  static int IsPolorTrackOn();
  static void SetSnapSwitches(int objectSnap, int snapTracking, int polarTracking);
  /// Records the current switches; ResumeSnapSwiths puts the recorded ones in force.
  static void RecordSnapSwiths();
  static void ResumeSnapSwiths();
};

struct w3nPoint3d {
  double x = 0, y = 0, z = 0;
};

class w3nDbPoint {
 public:
  explicit w3nDbPoint(const w3nPoint3d& p = {}) : m_point(p) {}
  const w3nPoint3d& GetPoint() const { return m_point; }

 private:
  w3nPoint3d m_point;
};

class w3nDbLine {
 public:
  void SetStartVertex(const w3nPoint3d& p) { m_start = p; }
  void SetEndVertex(const w3nPoint3d& p) { m_end = p; }
  const w3nPoint3d& GetStartVertex() const { return m_start; }
  const w3nPoint3d& GetEndVertex() const { return m_end; }

 private:
  w3nPoint3d m_start, m_end;
};

class w3nDb2dPolyLine {
 public:
  void AppendVertex(const w3nPoint3d& p) { m_vertices.push_back(p); }
  void popVertex() {
    if (!m_vertices.empty()) m_vertices.pop_back();
  }
  const std::vector<w3nPoint3d>& GetVertices() const { return m_vertices; }
  void SetClosed(bool closed) { m_closed = closed; }
  bool IsClosed() const { return m_closed; }

 private:
  std::vector<w3nPoint3d> m_vertices;
  bool m_closed = false;
};

/// The working drawing's layer table. A command that switches a layer records the change, which
/// the host's layer list reads to show the table again: the number of changes recorded since the
/// start and the code of the last one (1: a layer's state).
class w3nDbLayerTable {
 public:
  static void Change(int code);
  static int GetChangeCount();
  static int GetLastChange();
};
