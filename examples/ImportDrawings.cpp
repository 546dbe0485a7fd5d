/*
 * Builds a small drawing in memory and saves it as DXF. Layers come first because each entity
 * stores the id of its layer. The entities are then appended in the order in which a pick should
 * meet them, and one save call at the end decides the result.
 */
#include "examples/ImportDrawings.h"

#include "graphics/DrawingDatabase.h"
#include "winapi/PathMap.h"

namespace fixtures {

namespace {

std::uint64_t AddLayer(drawing::Database& db, const wchar_t* name, int colour) {
  drawing::Layer l;
  l.id = db.NewId();
  l.rec.SetName(name);
  huxColor c;
  c.SetColorIndex(colour);
  l.rec.SetColor(c);
  db.layers.push_back(l);
  return l.id;
}

// Takes half extents, so the shape runs from cx - halfX to cx + halfX. The four corners go round
// once, and the closed flag supplies the last side without repeating the first corner.
void AddSquare(drawing::Database& db, std::uint64_t layer, double cx, double cy, double halfX, double halfY) {
  drawing::Entity e;
  e.id = db.NewId();
  e.kind = huxEntityKind::PolyCurve2d;
  e.layer = layer;
  e.verts = {{cx - halfX, cy - halfY, 0}, {cx + halfX, cy - halfY, 0}, {cx + halfX, cy + halfY, 0}, {cx - halfX, cy + halfY, 0}};
  e.closed = true;
  db.entities.push_back(e);
}

}  // namespace

bool WriteImportMembersDxf(const std::wstring& path) {
  drawing::Database db;
  const std::uint64_t zh = AddLayer(db, L"ZH", 1), ct = AddLayer(db, L"CT", 3), dj = AddLayer(db, L"DJ", 4),
                      axis = AddLayer(db, L"AXIS", 8);
  // The outlines first, so that a pick on a pile circle inside the cap outline finds the circle.
  AddSquare(db, ct, 12000, 0, 1500, 1500);
  // The sides are halved for AddSquare: 3000 gives ±1500 about (0, 12000).
  for (double side : {3000.0, 2000.0, 1000.0}) AddSquare(db, dj, 0, 12000, side / 2, side / 2);
  for (double dx : {-900.0, 900.0})
    for (double dy : {-900.0, 900.0}) {
      drawing::Entity c;
      c.id = db.NewId();
      c.kind = huxEntityKind::Circle;
      c.layer = zh;
      c.pts = {{12000 + dx, dy}};
      c.radius = 300;
      db.entities.push_back(c);
    }
  drawing::Entity line;
  line.id = db.NewId();
  line.kind = huxEntityKind::Line;
  line.layer = axis;
  line.pts = {{-2000, -2000}, {14000, 14000}};
  db.entities.push_back(line);
  std::wstring error;
  return drawing::SaveDxf(db, ToNativePath(path), error);
}

}  // namespace fixtures
