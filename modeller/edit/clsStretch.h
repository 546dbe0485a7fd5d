#pragma once
// Extending grid lines and foundation beams: "dravo_stretchnewgrid" lays a new grid line beyond
// the free end nearer the cursor, "dravo_fbeam_edit_delstretch" clears the beams' end extensions.
#include "ops/clsEditBase.h"

#include <memory>
#include <vector>

class V_qelAppNet;
class V_Dlg_Fbeam_Stretch;
class w3nDbLine;

/// End points of the extension of a straight grid line by |length| at the free end nearer the
/// cursor (start first); flags tell which end is extended. Nothing for an arc.
void ComputeGridExtension(const V_qelAppNet& grid, double length, const w3nPoint3d& cursor, w3nPoint3d points[2],
                          bool flags[2]);

class CStretchGrid : public clsEditBase {
 public:
  CStretchGrid();
  ~CStretchGrid() override;
  void OnDraw(w3nDrawContext* view, w3nDbBlock* object, const w3nPoint3d& point) override;
  int BeginPick() override;
  void EndPick() override;
  void OnPickObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) override;

  V_Dlg_Fbeam_Stretch* m_pDlg = nullptr;
  std::vector<std::unique_ptr<w3nDbLine>> m_lines;
};

class clsEditFBeam : public clsEditBase {
 public:
  /// Beams picked get both end extensions cleared (those already within 0.001 are left).
  void RemoveBeamExtensions(const wchar_t* prompt);
  w3nPoint3d m_pt1{}, m_pt2{};
  V_Dlg_Fbeam_Stretch* m_pDlg = nullptr;
};

/// "dravo_fbeam_edit_stretch": foundation beams extended in their own direction to a picked raft
/// edge: new grid lines from the beam ends to the edge, each with a copy of the beam.
class clsStretchFBeam : public clsEditBase {
 public:
  void OnDraw(w3nDrawContext* view, w3nDbBlock* object, const w3nPoint3d& point) override;
  int BeginPick() override;
  void EndPick() override;
  /// Asks for a raft edge until one is picked (or the command is cancelled), then extends beams.
  void PickRaftEdge();
  /// Picks of beams until cancelled or confirmed: each is extended to the edge.
  void ExtendBeamsToEdge();
  /// Where the edge meets the beam's grid line beyond one of its ends: the new end point(s) and
  /// their flags (0 beyond the start, 1 beyond the end). False, with the reason on the command
  /// line, for an edge that misses the line or crosses the beam; silently for a crossing at a node.
  bool IntersectEdgeWithGridLine(const V_qelAppNet& grid, w3nPoint3d points[2], bool flags[2], bool say = true) const;

  w3nPoint3d m_edge[2]{};
  std::vector<std::unique_ptr<w3nDbLine>> m_lines;
};

void StretchNewGridCommand();
void FBeamStretchCommand();
void FBeamDelStretchCommand();
