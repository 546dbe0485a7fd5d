#pragma once
// The guide to sizing piles against buoyancy with a temporary waterproof slab.
#include "ui/CDialog.h"

/// Modal guide "说明" (template 3151): five lines of text and "确定".
class CDlgWaterDescription : public CDialog {
 public:
  static constexpr UINT kTemplate = 3151;
  explicit CDlgWaterDescription(CWnd* pParent = nullptr);
};

/// Registers template 3151 in the language of the host (Chinese, or English for code 1).
void RegisterWaterDescriptionTemplate();
