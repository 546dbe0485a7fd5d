#include "entities/V_qelAppNode.h"

#include "w3n/w3nSerializeFilter.h"

void LinkedMembers::Serialize(w3nSerializeFilter* f) {
  if (f->IsStoring()) {
    *f << static_cast<std::uint32_t>(m_ids.size());
    for (const w3nUniqueID& id : m_ids) *f << id;
    return;
  }
  std::uint32_t count = 0;
  *f >> count;
  m_ids.clear();
  // A count beyond the stream ends at its end with the archive exception.
  for (std::uint32_t i = 0; i < count; ++i) {
    w3nUniqueID id;
    *f >> id;
    m_ids.push_back(id);
  }
}

void V_qelAppNode::Serialize(w3nSerializeFilter* f) {
  v_AppEntityBase::Serialize(f);
  rec.Serialize(f);
  links.Serialize(f);
  loads.Serialize(f);
}
