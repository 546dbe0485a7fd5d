#include "entities/V_qelAppLL.h"

void V_qelAppLL::Serialize(w3nSerializeFilter* f) {
  v_AppEntityBase::Serialize(f);
  rec.Serialize(f);
}
