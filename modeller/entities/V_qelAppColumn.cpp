#include "entities/V_qelAppColumn.h"

void V_qelAppColumn::Serialize(w3nSerializeFilter* f) {
  v_AppEntityBase::Serialize(f);
  rec.Serialize(f);
}
