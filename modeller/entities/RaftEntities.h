#pragma once
// Raft-region entity and the polylines drawn on rafts (post-cast strips, assist lines).
// Methods defined in higher layers (scripts/layer-check --halves):
//   V_qelAppRaft: shell/MirrorCommands.cpp
#include "data/V_ClsData_RaftSlab.h"
#include "entities/v_AppEntityBase.h"

class V_qelAppRaftHJD;
struct w3nMatrix3d;

/// Raft region: main slab, waterproof slab or a sub-region, with its region record.
class V_qelAppRaft : public v_AppEntityBase {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppRaft"; }
  /// The record field by field, the corners, then idUp; later fields only from their data versions.
  void Serialize(w3nSerializeFilter* filter) override;
  int GetMemberKind() const override { return 64; }
  const wchar_t* GetTypeName() const override { return L"筏板布置"; }
  /// The region as solids on its layer: a main slab with its openings cut out, a pit as a box in
  /// a sloped frustum, a thinned zone as its slab; openings draw nothing.
  void ReDraw() override;
  void Erase() override;
  void GetPropertiesArray(std::vector<VexPropertyItemInfo>& rows) const override;
  int GetPropertyValue(long id, VexPropertyItemData& value) const override;
  int ChangePropertyValue(long id, const VexPropertyItemData& value) override;
  void GetInformofPropertyItemCtrl(long id, std::vector<VexPropertyItemData>& choices) const override;
  /// Deletes the prepared analysis data ("\基础计算及结果输出\dravo.pre" in the work folder).
  static void DeletePreparedDataFile();
  /// The pit's outline at elevation 0 moved outward by thick × b_h + lOutB (mm).
  void GetPitOuterOutline(std::vector<zorPoint3D>& points, int& count) const;
  /// Post-cast strips whose raft id is this region's id.
  bool GetPostCastStrips(std::vector<V_qelAppRaftHJD*>& out) const;
  /// Opens each post-cast strip and closes it again, so that it is redrawn.
  void RefreshPostCastStrips();
  /// Hands the children (their main id) or else the post-cast strips of the old slab to the new.
  static bool TransferDependents(V_qelAppRaft* oldSlab, V_qelAppRaft* newSlab);
  /// Attaches a thickened zone to the main slab: its raft id, elevation and soil values.
  static void SetParentRaft(V_qelAppRaft* region, V_qelAppRaft* slab);
  static void AttachToParent(V_qelAppRaft* region, V_qelAppRaft* slab) { SetParentRaft(region, slab); }
  /// Flag 1: openings and pits are erased, thickened zones become main slabs of their own from
  /// their old bottom to their old top, the post-cast strips are erased.
  void DissolveSubRegions(int flag);
  /// Erases the slab's sub-regions and post-cast strips.
  void EraseWithDependents();
  /// The outline moved outward by distance (mm), arcs divided; empty for fewer than three points.
  std::vector<zorPoint2D> GetOffsetOutline(double distance) const;
  /// A copy of the region by its stored form, not in the drawing.
  V_qelAppRaft* Clone() const;
  /// Moves the outline in plan (mm); dz is not used.
  void MoveBy(double dx, double dy, double dz);
  /// The main slab whose outline overlaps this region's most, or null.
  V_qelAppRaft* FindHostMainSlab() const;
  /// The sub-regions of this main slab take its elevation reference and their elevation from it.
  void UpdateChildRegions();

  // Elevations, outline and quantities (entities/RaftRegion.cpp).
  /// Bottom and top (mm) by the region type; a sub-region without its main slab takes the slab's
  /// level and thickness as 0.
  void CalcuZRange() override;
  int IsPointInside(const zorPoint2D& p, double tolerance) const override { return IsPointInOutline(p, tolerance); }
  double GetDefHeight() const override { return rec.thick; }
  /// Column bottom under the region (mm): the node nearest to its reference point (the outline's
  /// centroid, moved off the slab's openings that hold it).
  double GetBaseElevation() const override;
  /// EndH := GetBaseElevation in metres; returns it.
  double RefreshReferenceElevation();
  /// Equal sub-kind, main id and thickness, and levels within 1 mm.
  static bool IsSameRegion(const V_qelAppRaft& a, const V_qelAppRaft& b);
  /// Centroid of the discretised outline at the region's bottom.
  void GetCenterPoint(double& x, double& y, double& z);
  /// The discretised outline as 3-D points at the region's bottom (the count only without an
  /// array); 1.
  int GetBottomOutline3D(std::vector<w3nPoint3d>* points, int& count);
  /// Every corner and arc centre moved by the matrix; radii stay.
  /// Defined with the mirror, in shell/MirrorCommands.cpp.
  void TransformOutline(const w3nMatrix3d& matrix);
  /// The edge between the corners at the two points (the arc edge through the point not at a
  /// corner); false when there is none.
  bool FindEdgeByEndPoints(double x1, double y1, double x2, double y2, int& index) const;
  static V_qelAppRaft* AsAppRaft(w3nDbBlock* block) { return dynamic_cast<V_qelAppRaft*>(block); }
  /// The first corner at the region's bottom, angle 0 (CalcuZRange first when recalculate is set).
  void GetLabelPosition(w3nPoint3d& point, double& angle, int recalculate) const override;
  /// The discretised outline as 3-D points at elevation z, and their count.
  void GetOutline3D(std::vector<w3nPoint3d>& points, int& count, double z) const;
  /// Rebuilds the cached plan outline (arcs divided) and its plan box.
  void RebuildPlanOutline();
  const std::vector<zorPoint2D>& GetPlanOutline() const { return m_planOutline; }
  void GetPlanOutlineBox(w3nPoint3d& corner1, w3nPoint3d& corner2) const { corner1 = m_planBox[0], corner2 = m_planBox[1]; }
  /// As IsOutlineEditAllowed for a 3-D polyline: of the sub-regions only a thickened zone may be
  /// edited, and a slab's sub-regions are tested as 3-D outlines at elevation 0.
  bool IsOutlineEditAllowed3D(int mode, const w3nPoint3d* points, int count) const;
  /// Concrete (m³): a main slab less its openings, plus its pits and thickened zones, less the
  /// overlaps of thickened zones; sub-regions 0.
  double GetDefArea() const override;
  /// The main slab of a sub-region (coarse type 0, lID = nMainRaftId); null when none.
  V_qelAppRaft* FindParentRegion() const;
  /// A main slab's sub-regions in group order; false when none.
  bool GetChildRegions(std::vector<V_qelAppRaft*>& out) const;
  void FollowParentElevation(const V_qelAppRaft* slab);
  /// A top-flush thinned zone at least 1 mm thinner than its slab, its top the slab top.
  void NormalizeTopFlushThinning(const V_qelAppRaft* slab);
  /// Level (mm) of the region by the elevation rule, with the main slab's values for sub-regions.
  double GetRegionLevel(int withParentThickness, int addThickness) const;
  /// The outline with arcs split into chords of at most the arc step.
  std::vector<zorPoint2D> DiscretizeOutline() const;
  int IsPointInOutline(const zorPoint2D& p, double tolerance) const;
  /// Signed area (mm², positive counter-clockwise).
  double GetArea() const;
  /// Straight corners at the points.
  void SetOutlinePoints(const std::vector<zorPoint2D>& points);
  /// Straight corners at the points' plan positions, counter-clockwise.
  void SetOutlinePointsChecked(const std::vector<zorPoint3D>& points);
  /// The larger part of the outline cut between two corners (counter-clockwise, from its lowest
  /// corner); 0 for neighbouring corners.
  int SplitOutline(int i, int j, std::vector<zorPoint2D>& out) const;
  /// Keeps the larger part; a part that crosses itself leaves the outline ("筏板自相交不能完成此操作!").
  int CutOutline(int i, int j);
  /// Moves straight edge a onto the parallel at distance d to the line s-t (towards the edge for
  /// d > 0); an edge more than 45° off the line is refused with a message.
  void OffsetEdgeFromLine(const zorPoint2D& s, const zorPoint2D& t, int a, double d);
  /// Cuts along corner i, p, corner j and keeps the larger part; false when a corner is missing. A
  /// part that crosses itself leaves the outline ("多边自相交不能完成此操作!").
  bool InsertPointOnCut(int i, int j, const zorPoint2D& p);
  /// The largest piece of a polygon operation (0 cut, 1 intersection, 3 union) with the polygon.
  void ClipOutline(const std::vector<zorPoint2D>& polygon, int operation);
  /// "筏板 厚:%ld 底标高%s:%.2f " and the like by region type; openings leave the text.
  void ShowTip(CString& text) const override;
  /// The solid of the outline (holes: loops of plan points) from the bottom up by thick.
  void DrawRegionSolid(const std::vector<std::vector<zorPoint2D>>& holes);
  void DrawPit();
  /// Arcs become chords; points within 50 mm of their predecessor go.
  void NormalizeOutline();
  /// Distance to the nearest corner (its point and index); with excluded k ≥ 0 the corners
  /// k − 1, k, k + 1 are skipped. -1 and index -1 when none qualifies.
  double FindNearestCorner(const zorPoint2D& p, zorPoint2D& corner, int& index, int excluded) const;
  /// Distance to the line of the nearest edge not excluded (its corners and index; the first on
  /// equal distances); index -1 when every edge is excluded.
  double FindNearestEdge(const zorPoint2D& p, zorPoint2D& start, zorPoint2D& end, int& index,
                         const int* excluded, int excludedCount) const;
  /// Opens and closes the main slab of an opening, pit or thinned zone, so that it is redrawn.
  void RefreshParentSlab();
  /// Extends or cuts two straight edges to their intersection; 0 for neighbouring edges.
  int StretchEdgesToMeet(int i, int j);
  /// Whether a picked polyline may replace (mode 0) or reshape (mode 3) the region: a main slab
  /// with sub-regions only when the polyline lies about each of them.
  bool IsOutlineEditAllowed(int mode, const zorPoint2D* points, int count) const;
  static double CalcuRegionVolume(const V_ClsData_RaftSlab& region, const V_ClsData_RaftSlab* slab);
  static double CalcuOverlapVolume(const std::vector<const V_ClsData_RaftSlab*>& zones);
  static constexpr double kArcStep = 0.62831852;

  V_ClsData_RaftSlab rec;

 private:
  std::vector<zorPoint2D> m_planOutline;  // not stored: rebuilt from the corners
  w3nPoint3d m_planBox[2];
};

/// The smallest raft number from 1 that no raft region uses.
int GetFreeRaftNo();

/// Area two plan outlines have in common, mm² (0 when either has fewer than three points).
double OverlapArea(const std::vector<zorPoint2D>& a, const std::vector<zorPoint2D>& b);

/// Post-cast strip on a raft region.
class V_qelAppRaftHJD : public v_AppEntityBase {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppRaftHJD"; }
  void Serialize(w3nSerializeFilter* filter) override {
    v_AppEntityBase::Serialize(filter);
    rec.Serialize(filter);
  }
  int GetMemberKind() const override { return 0x8000; }
  const wchar_t* GetTypeName() const override { return L"后浇带布置"; }
  /// The band about the centre line, from its raft's bottom through the raft's thickness.
  void ReDraw() override;
  double GetDefHeight() const override { return 0.0; }
  void Erase() override;
  void GetPropertiesArray(std::vector<VexPropertyItemInfo>& rows) const override;
  int GetPropertyValue(long id, VexPropertyItemData& value) const override;
  int ChangePropertyValue(long id, const VexPropertyItemData& value) override {
    return ChangePropertyValue(id, value.value);
  }
  void ShowTip(CString& text) const override;
  /// 10004 width (mm): 0 to 2000, else "请输入0与2000之间的数!" and the width stays; 1. Other ids 0.
  int ChangePropertyValue(long id, double value);
  /// The band of the strip (2n points, one side then back along the other) at its raft's bottom,
  /// and the raft's thickness; false for fewer than two points.
  bool GetBand(std::vector<zorPoint3D>& band, double& thickness) const;
  /// The block as a post-cast strip, or null.
  static V_qelAppRaftHJD* AsAppRaftHJD(w3nDbBlock* block) { return dynamic_cast<V_qelAppRaftHJD*>(block); }
  V_ClsData_RaftHJD rec;
};

/// Assist line of the raft mesh.
class V_qelAppAssistLine : public v_AppEntityBase {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppAssistLine"; }
  void Serialize(w3nSerializeFilter* filter) override {
    v_AppEntityBase::Serialize(filter);
    rec.Serialize(filter);
  }
  int GetMemberKind() const override { return 65; }
  const wchar_t* GetTypeName() const override { return L"筏板辅助线"; }
  /// The polyline at its raft's bottom elevation.
  void ReDraw() override;
  double GetDefHeight() const override { return 0.0; }
  void Erase() override;
  void ShowTip(CString& text) const override { text = L"大筏板网格划分问辅助线"; }
  V_ClsData_AssistLine rec;
};
