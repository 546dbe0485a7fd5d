#pragma once
// A plain text of the drawing: insertion point, height, text and colour, on a named layer that
// carries a member kind (the modeller's temporary layers).
#include "classlib/CString.h"
#include "w3n/w3nDbBlock.h"

#include <cstdint>

class w3nDbText : public w3nDbBlock {
 public:
  const wchar_t* GetClassNameW() const override { return L"w3nDbText"; }
  void Serialize(w3nSerializeFilter* filter) override;
  void Draw(w3nDrawContext& dc) const override;
  const wchar_t* GetLayerName() const override { return m_layer.GetString(); }
  int GetMemberKind() const override { return m_kind; }
  void SetLayer(const wchar_t* name, int kind) {
    m_layer = name;
    m_kind = kind;
  }
  double x = 0, y = 0, height = 300;
  CString text;
  /// 0x00BBGGRR.
  std::uint32_t color = 0xffffff;

 private:
  CString m_layer = L"0";
  std::int32_t m_kind = 0;
};
