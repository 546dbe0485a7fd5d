/*
 * Gets a layer id from the caller's binding or, failing that, by name, creating the layer if the
 * lookup finds none, and makes it current.
 */
#include "model/DrawLayers.h"

#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "graphics/huxLayer.h"

void UseResultLayer(std::uint64_t bound, const wchar_t* name, int colorIndex, int weight) {
  std::uint64_t id = bound;
  if (id == 0 && GraphicFunc::GetLayerIDByName(name, &id) != 0) {
    huxLayer layer;
    layer.SetName(name);
    if (colorIndex >= 0) layer.SetColor(huxColor::ColorCFG[colorIndex]);
    if (weight >= 0) layer.SetLineWeight(weight);
    GraphicFunc::SetLayer(layer, 1, &id);
  }
  GraphicFunc::SetCurrentLayer(id);
}
