#include "entities/V_qelAppTJ.h"

#include "data/FoundationEntities.h"

void V_qelAppTJ::Serialize(w3nSerializeFilter* f) {
  v_AppEntityBase::Serialize(f);
  rec.Serialize(f);
  SerializeIds(f, furtherGrids);
}
