#pragma once
// A block shown as a list of mesh parts: solids swept, revolved or spanned between rings, planes,
// lines, points and texts, each with faces and edges in 3-D, a bounding box and its plan outline
// (the union of its faces projected on the plan), each on its own layer.
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nDbObjects.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// Least x, y, z, then greatest x, y, z.
struct w3nDbBoundBox {
  double minX = 0, minY = 0, minZ = 0, maxX = 0, maxY = 0, maxZ = 0;
};

/// One part of a block mesh.
class w3nDbMeshPart {
 public:
  enum class Kind { Solid, Plane, Line, Point, Text };
  Kind kind = Kind::Solid;
  /// Layer the part lies on (handle: the drawing's layer; ERR: the block's own layer).
  w3nUniqueID layer = w3nUniqueID::ERR;
  /// Colour code given when appended.
  int colourCode = 0;
  /// Faces as planar 3-D polygons; edges as 3-D segments.
  std::vector<std::vector<w3nPoint3d>> faces;
  std::vector<std::array<w3nPoint3d, 2>> edges;
  /// Plan outline: closed rings (outer rings counter-clockwise, holes clockwise) and circles
  /// (centre x, y, radius) of vertical cylinders, kept exact.
  std::vector<std::vector<w3nPoint3d>> planRings;
  std::vector<std::array<double, 3>> planCircles;
  /// Plan lines: projected edges inside the outline (the top ring of a frustum, the ridges).
  std::vector<std::vector<w3nPoint3d>> planLines;
  /// Text parts: text, insertion point, height (mm), rotation (degrees) and alignment code.
  std::wstring text;
  w3nPoint3d at;
  double height = 0, angleDeg = 0;
  int align = 0;

  /// Sets the part's own colour: mode 1 takes colour as 0x00BBGGRR; any other mode a colour code.
  void SetColor(std::uint32_t colour, int mode);
  bool HasRgb() const { return m_hasRgb; }
  std::uint32_t GetRgb() const { return m_rgb; }
  /// Null when the part is hidden.
  const w3nDbMeshPart* GetShowInfo() const { return m_shown ? this : nullptr; }
  void SetShown(bool shown) { m_shown = shown; }
  /// Box of the part's vertices; false for a part without vertices (a text).
  bool GetBoundBox(w3nDbBoundBox& box) const;
  /// The plan outline, lines, points and texts of the part.
  void DrawPlan(w3nDrawContext& dc) const;

 private:
  bool m_shown = true;
  bool m_hasRgb = false;
  std::uint32_t m_rgb = 0xffffff;
};

/// Block holding mesh parts; every Append* returns the index of the part it appended.
class w3nDbBlockMesh : public w3nDbBlock {
 public:
  /// Sweeps a section of count points from one point to another. The section lies in the plane
  /// across the sweep: its x along the horizontal normal to the left of the sweep, its y upward
  /// (for a vertical sweep its x and y are the plan's x and y).
  int AppendStrecthMesh(int count, const w3nPoint3d* section, const w3nPoint3d& from, const w3nPoint3d& to,
                        int colour, const w3nUniqueID& layer);
  int AppendStrecthMesh(const std::vector<double>& xs, const std::vector<double>& ys, const w3nPoint3d& from,
                        const w3nPoint3d& to, int colour, const w3nUniqueID& layer);
  /// Revolves a closed profile (3-D points) about the axis through origin along direction, from
  /// startAngle through sweepAngle (radians, right-handed about the axis) in segments steps;
  /// a sweep short of a full turn is closed by its two end faces.
  int AppendRotateMesh(int count, const w3nPoint3d* profile, const w3nPoint3d& origin, const w3nPoint3d& direction,
                       double startAngle, double sweepAngle, int segments, int colour, const w3nUniqueID& layer);
  /// A cylinder of the radius about the axis from bottom to top (72 sides); the two short codes
  /// are the host's cap codes and draw both caps here.
  int AppendCylinder(const w3nPoint3d& bottom, const w3nPoint3d& top, double radius, short capFrom, short capTo,
                     int colour, const w3nUniqueID& layer);
  /// A tube between two radii about the axis from bottom to top.
  int AppendRingCylinder(const w3nPoint3d& bottom, const w3nPoint3d& top, double outerRadius, double innerRadius,
                         int colour, const w3nUniqueID& layer);
  /// A solid between two rings of n points each: points holds ring A then ring B (2n points).
  int AppendPyramid(int n, const w3nPoint3d* points, int colour, const w3nUniqueID& layer);
  /// The same from coordinate arrays of 2n values each.
  int AppendPyramid(int n, const double* xs, const double* ys, const double* zs, int colour,
                    const w3nUniqueID& layer);
  /// A plane polygon (one face).
  int AppendPlane(int count, const w3nPoint3d* points, int colour, const w3nUniqueID& layer);
  /// A quadrilateral plane (corners: start bottom, end bottom, end top, start top) with one
  /// rectangular hole: holeStart along the bottom edge from its first corner, holeBottom up from
  /// it, holeHeight high and holeWidth long. The hole is cut to the plane.
  int AppendPlaneWithHole(int count, const double* xs, const double* ys, const double* zs, double holeStart,
                          double holeBottom, double holeHeight, double holeWidth, const w3nUniqueID& layer);
  /// A vertical cylindrical face about (cx, cy) from the bottom elevation, radius, from startDeg to
  /// endDeg counter-clockwise, heightStart high at its start and heightEnd at its end.
  int AppendArcMesh(double cx, double cy, double bottom, double radius, double startDeg, double endDeg,
                    double heightStart, double heightEnd, int colour, const w3nUniqueID& layer);
  /// The same face with holes: for hole i its height, its length along the arc, its bottom above
  /// the face's bottom and its start along the arc from startDeg (lengths in mm on the radius).
  int AppendArcMeshWithHole(double cx, double cy, double bottom, double radius, double startDeg, double endDeg,
                            double heightStart, double heightEnd, int holes, const double* holeHeight,
                            const double* holeLength, const double* holeBottom, const double* holeStart,
                            int colour, const w3nUniqueID& layer);
  /// A polyline of 3-D points, closed or open.
  int AppendPolyLine(int count, const w3nPoint3d* points, bool closed, int colour, const w3nUniqueID& layer);
  int AppendPoint(const w3nPoint3d& point, int colour, const w3nUniqueID& layer);
  /// A text: its point, height (mm), a second size (unused), rotation (degrees), alignment code,
  /// normal and direction (only the plan here), a flag, text style and base point (unused).
  int AppendText(const wchar_t* text, const w3nPoint3d& point, double height, double size2, double rotationDeg,
                 int align, const w3nPoint3d& normal, const w3nPoint3d& direction, int flag,
                 const w3nUniqueID& style, const w3nPoint3d& base, const w3nUniqueID& layer);

  int GetPartCount() const { return static_cast<int>(m_parts.size()); }
  /// The part of an index; null outside the list.
  w3nDbMeshPart* GetPart(int index);
  const w3nDbMeshPart* GetPart(int index) const;
  const std::vector<w3nDbMeshPart>& Parts() const { return m_parts; }
  /// Removes every part.
  void Clean() override { m_parts.clear(); }

 protected:
  /// The parts of another mesh (a copy shows like its source until redrawn).
  void CopyPartsFrom(const w3nDbBlockMesh& other) { m_parts = other.m_parts; }

 private:
  int Add(w3nDbMeshPart part);
  std::vector<w3nDbMeshPart> m_parts;
};
