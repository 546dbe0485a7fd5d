#include "entities/V_qelAppBrace.h"

void V_qelAppBrace::Serialize(w3nSerializeFilter* f) {
  v_AppEntityBase::Serialize(f);
  rec.Serialize(f);
}
