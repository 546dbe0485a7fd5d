#include "drawing/CZiziRedave.h"

#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "shell/AnalysisStatus.h"

CZiziRedave::~CZiziRedave() = default;

void CZiziRedave::RedrawResult() {
  const bool same = m_printer == savedPrinter && m_nResultNumber == savedNumber && m_nResultSet == savedSet;
  if (g_bRedrawAll == 0 && same) {
    GraphicFunc::Regen();
    return;
  }
  CommandFunc::InitProgressBar(L"正在绘图", 0, 100);
  savedPrinter = m_printer;
  savedNumber = m_nResultNumber;
  savedSet = m_nResultSet;
  GraphicFunc::ClearCurrentMdl();
  ++fullDrawings;
  g_bRedrawAll = 0;
  CommandFunc::RestoreProgressBar();
}

CZiziRedave* g_pDrawer = nullptr;
