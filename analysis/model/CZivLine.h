#pragma once
// Grid line `CZivLine` and the member of each kind lying on it.
// Methods defined in higher layers (scripts/layer-check --halves):
//   CZivLine: drawing/model/WallDraw.cpp
//   CZivLine: drawing/model/ZivGridDraw.cpp
//   CZivLine: fea/MemberCombLoadsFsb.cpp
//   CZivLine: fea/ZivLineFeaBrims.cpp
//   CZivLine: loads/RegionLoads.cpp
#include "model/CBaseMap.h"
#include "geometry/geArc2d.h"
#include "geometry/geLine2d.h"
#include "geometry/gePoint2dArray.h"
#include "model/ModelArrays.h"

class CZivNode;
class CBaseModel;
class CFeaPlate;
class CLineLoad;
struct RunContext;
class gePolyCurve;
class CZiziRedave;

/// The one member of each kind lying on a grid line, by index (-1 none; a later one overwrites).
class CElemOnGrid {
 public:
  CElemOnGrid() = default;
  virtual ~CElemOnGrid();
  int m_nWall = -1;
  int m_nDiliang = -1;
  int m_nLaliang = -1;
  int m_nTiaoji = -1;
};

/// Grid line: a straight or circular-arc segment between two grid nodes (mm).
class CZivLine {
 public:
  CZivLine();
  CZivLine(const CZivLine&) = delete;
  CZivLine& operator=(const CZivLine&) = delete;
  virtual ~CZivLine();
  virtual CZivLine* clone() const;

  /// Start and end point, and for an arc line the centre as third point.
  const gePoint2dArray& GetPosArray() const { return m_aPos; }
  /// Start to end (the chord of an arc line).
  const geLine2d& GetLine2d() const { return m_line; }
  const geArc2d& GetArc2d() const { return m_arc; }
  int GetIndex() const { return m_nIndex; }
  void SetIndex(int index) { m_nIndex = index; }
  int GetBgZivNode() const { return m_nBgNode; }
  void SetBgZivNode(int node) { m_nBgNode = node; }
  int GetEdZivNode() const { return m_nEdNode; }
  void SetEdZivNode(int node) { m_nEdNode = node; }
  int GetArcCenter() const { return m_nArcCenter; }
  void SetArcCenter(int node) { m_nArcCenter = node; }
  bool IsArcGrid() const { return m_nArcCenter != -1; }
  int GetAxisID() const { return m_nAxis; }
  void SetAxisID(int axis) { m_nAxis = axis; }
  int GetCeng() const { return m_nCeng; }
  void SetCeng(int ceng) { m_nCeng = ceng; }
  int GetGridSlab() const { return m_nGridSlab; }
  void SetGridSlab(int strip) { m_nGridSlab = strip; }
  /// The raft strip along the line; null when it has none.
  CGridSlab* GetGridSlabPtr(const CBaseModel& model) const;
  int GetStripFlag() const { return m_bStrip; }
  void SetStripFlag(int flag) { m_bStrip = flag; }
  CElemOnGrid* GetElemOnGrid() const { return m_pElemOnGrid; }

  void AddWallToGrid(int index) { m_pElemOnGrid->m_nWall = index; }
  void AddDiliangToGrid(int index) { m_pElemOnGrid->m_nDiliang = index; }
  void AddLaliangToGrid(int index) { m_pElemOnGrid->m_nLaliang = index; }
  void AddTiaojiToGrid(int index) { m_pElemOnGrid->m_nTiaoji = index; }

  /// Node at the start / end of the line in the model.
  CZivNode* GetBgZivPtr(const CBaseModel& model) const;
  CZivNode* GetEdZivPtr(const CBaseModel& model) const;
  /// Rebuilds the point list, line and arc from the node positions of the model.
  void CalcuZivLinePos(const CBaseModel& model);

  /// The line or arc, with the local axes symbol at the chord's middle when the drawer asks for it.
  void DrawZivLine(CZiziRedave* drawer) const;
  /// Label "index + 1(axis + 1)" along the line or on the arc.
  void DrawID(CZiziRedave* drawer) const;
  /// Band of the grid strip along the line (half width the strip's thickness); nothing without a strip.
  void DrawRange(CZiziRedave* drawer) const;
  /// Strip outline of the line's raft strip with its axis marks (draw kind 1008), by the model selector.
  void DrawStripOutline(CZiziRedave* drawer) const;
  /// Combined N, Mx, My, Qx, Qy (plan axes) of the line loads on the line under a combination.
  void GetCombLoad(const CBaseModel& model, double force[5], int comb, int unused1 = 0, int unused2 = 0,
                   int shearMoment = 0) const;
  /// Combined line load of combination k for the drawings (per metre): with plan-load terms the plan
  /// dead and live cases only, else every case but those and the plan dead load without self weight;
  /// live factors when useFactor. Geometry and numbers of the last case load found; 0 when none.
  int GetDrawCombLoad(int k, CLineLoad& out, int useFactor) const;
  /// Envelopes over the combination numbers of list; ties go to the later combination.
  void GetEnvMaxN(const int* list, int count, CLineLoad& out, int& governing, int useFactor) const;
  void GetEnvMinN(const int* list, int count, CLineLoad& out, int& governing, int useFactor) const;
  void GetEnvMaxMx(const int* list, int count, CLineLoad& out, int& governing, int useFactor) const;
  void GetEnvMinMx(const int* list, int count, CLineLoad& out, int& governing, int useFactor) const;
  void GetEnvMaxMy(const int* list, int count, CLineLoad& out, int& governing, int useFactor) const;
  void GetEnvMinMy(const int* list, int count, CLineLoad& out, int& governing, int useFactor) const;
  /// As the drawing load with live factors, without plan-load terms only the standard cases 0 … 12
  /// other than the plan ones.
  int GetCenterCombLoad(const CBaseModel& model, int k, CLineLoad& out) const;
  /// The line's load of case j with its live factor; 0 when there is none.
  int GetCaseLoad(const CBaseModel& model, int j, CLineLoad& out) const;
  /// Waterproof-slab combination k on a wall's grid line: the wall-line load from the slab's cases in N,
  /// the slab's node values along the line in Mx, their sum in My; 0 without wall, slab or line load.
  int GetFsbCombLoad(const RunContext& run, int k, CLineLoad& out) const;
  /// Of the listed slab combinations with a high-water buoyancy term, the one with the smallest My.
  void GetFsbEnvLoad(const RunContext& run, const int* list, int count, CLineLoad& out, int& governing) const;
  /// Turns each edge element to run along the line and reorders the list into chains placed along it.
  void OrderFeaBrims(CFeaBrimList& list) const;
  /// Closed band around the line, halfWidth (mm) to each side, ends trimmed by trim (at most a quarter); 1.
  /// A negative trim lengthens the line by |trim| at each end.
  int GetBandOutline(gePolyCurve& band, double halfWidth, double trim) const;
  /// Slab strip between the panels on both sides (support width: the specified length, or ratio × the
  /// panel's edge factor when larger); 0 (strip empty) without one or two bordering panels.
  int GetStripOutline(const CBaseModel& model, gePolyCurve& strip, double ratio, double trim) const;
  /// First plate whose centre lies in the band of half width the specified length; 0 when none.
  int FindPlateInBand(const CBaseModel& model, CFeaPlate*& plate) const;
  /// The line (arc) between the member outlines at its end nodes, shortened by cut at each end; 0 when
  /// an outline does not cross it once (line as cut so far) or the rest is shorter than 5 × cut.
  int GetClearLine(const CBaseModel& model, geLine2d& line, double cut) const;
  int GetClearArc(const CBaseModel& model, geArc2d& arc, double cut) const;
  /// Middle of the clear line (arc) with cut 50.
  void GetClearMidPoint(const CBaseModel& model, gePoint2d& point) const;
  /// Point on the right of the clear line, beyond the wall face when the line carries a wall.
  void GetLabelPoint(const CBaseModel& model, gePoint2d& point, double size) const;

 private:
  /// Closed band between the trimmed line offset by lo and by hi.
  void BuildBand(gePolyCurve& band, double lo, double hi, double trim) const;

  gePoint2dArray m_aPos;
  geLine2d m_line;
  geArc2d m_arc;
  int m_nIndex = -1;
  int m_nBgNode = -1;
  int m_nEdNode = -1;
  int m_nArcCenter = -1;
  int m_nAxis = -1;
  int m_nCeng = 0;
  int m_nGridSlab = -1;
  int m_bStrip = 0;
  CElemOnGrid* m_pElemOnGrid = nullptr;  ///< owned
};
