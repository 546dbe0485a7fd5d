#include "entities/v_AppEntityBase.h"

#include "entities/MemberKinds.h"
#include "graphics/DrawingDatabase.h"
#include "w3n/w3nSerializeFilter.h"

const wchar_t* v_AppEntityBase::GetLayerName() const {
  if (!m_layerId.IsErr())
    if (const drawing::Layer* layer = drawing::Current().FindLayer(static_cast<std::uint64_t>(m_layerId.GetHandle())))
      return layer->rec.GetName().c_str();
  return MemberKindLayerName(m_layerId.IsErr() ? GetMemberKind() : m_layerId.GetSave());
}

void v_AppEntityBase::Serialize(w3nSerializeFilter* f) {
  w3nDbBlock::Serialize(f);
  if (f->IsStoring())
    *f << m_layerId << static_cast<std::int32_t>(m_showIndex);
  else {
    std::int32_t index = 0;
    *f >> m_layerId >> index;
    m_showIndex = index;
  }
}
