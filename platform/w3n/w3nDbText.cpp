#include "w3n/w3nDbText.h"

#include "w3n/w3nSerializeFilter.h"

namespace {

w3nDbBlock* MakeText() { return new w3nDbText; }

// Texts can be read back from a model file like the plug-ins' blocks.
const int g_textClass = w3nDbBlockClassID::AddClass(L"w3nDbText", &MakeText);

}  // namespace

void w3nDbText::Serialize(w3nSerializeFilter* filter) {
  if (filter->IsStoring()) {
    *filter << x << y << height << text << color << m_layer << m_kind;
  } else {
    *filter >> x >> y >> height >> text >> color >> m_layer >> m_kind;
  }
}

void w3nDbText::Draw(w3nDrawContext& dc) const { dc.Text(x, y, height, text.GetString(), color); }
