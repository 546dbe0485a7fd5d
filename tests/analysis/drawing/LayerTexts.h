#pragma once
// The one-line texts drawn on a layer of the current drawing.
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "graphics/huxSelection.h"
#include "graphics/huxText.h"

struct LayerText {
  std::wstring text;
  huxColor color;
  std::uint64_t id = 0;
};

/// Texts on the named layer in drawing order; none where the layer does not exist.
inline std::vector<LayerText> TextsOnLayer(const wchar_t* layer) {
  std::vector<LayerText> out;
  std::uint64_t id = 0;
  if (GraphicFunc::GetLayerIDByName(layer, &id) != 0) return out;
  huxSelection sel{huxFilter(hucEntOnLayer(id))};
  GraphicFunc::FilterEntities(sel);
  for (std::uint64_t e : sel.Ids()) {
    huxText t;
    if (GraphicFunc::GetTypedEntAt(e, t) == 0) out.push_back({t.GetTextString(), t.GetColor(), e});
  }
  return out;
}

inline std::vector<std::wstring> TextStringsOnLayer(const wchar_t* layer) {
  std::vector<std::wstring> out;
  for (LayerText& t : TextsOnLayer(layer)) out.push_back(std::move(t.text));
  return out;
}
