// Drawing files: any file opens as a drawing or is refused with the current drawing kept;
// an opened drawing can be measured and its texts laid out.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::wstring file = fuzz::Win(fuzz::WriteScratch(data, size, "fuzz.vzd"));
  drawing::Current().Reset();
  const std::size_t layersBefore = drawing::Current().layers.size();
  if (GraphicFunc::Open(file.c_str()) != 0) {
    if (drawing::Current().layers.size() != layersBefore || !drawing::Current().entities.empty()) __builtin_trap();
    return 0;
  }
  const drawing::Database& db = drawing::Current();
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
