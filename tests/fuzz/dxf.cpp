// DXF drawings imported: any file is read as a drawing or refused with the drawing it was read
// into kept; a read drawing can be measured and its texts laid out, and the import of a file of
// at most 64 KiB ends within the input time limit however its blocks nest.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "graphics/DrawingDatabase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = fuzz::WriteScratch(data, size, "fuzz.dxf");
  drawing::Database db;
  const std::size_t layersBefore = db.layers.size();
  std::wstring error;
  if (!drawing::LoadDxf(db, file, error)) {
    if (error.empty() || db.layers.size() != layersBefore || !db.entities.empty()) __builtin_trap();
    return 0;
  }
  double a, b, c, d;
  drawing::ShownExtents(db, a, b, c, d);
  for (const drawing::Entity& e : db.entities) {
    db.ShownColor(e);
    db.ShownDashes(e);
    if (e.kind == huxEntityKind::Text || e.kind == huxEntityKind::MText) {
      drawing::TextBox(db, e);
      drawing::TextBaselines(db, e);
    }
  }
  return 0;
}
