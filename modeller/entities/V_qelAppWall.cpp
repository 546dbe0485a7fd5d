#include "entities/V_qelAppWall.h"

#include "w3n/w3nSerializeFilter.h"

void V_qelAppWall::Serialize(w3nSerializeFilter* f) {
  v_AppEntityBase::Serialize(f);
  std::int32_t kind = m_kind;
  if (f->IsStoring())
    *f << kind;
  else
    *f >> kind;
  m_kind = kind == 512 ? 512 : 256;
  rec.Serialize(f);
}
