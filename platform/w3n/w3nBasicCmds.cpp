#include "w3n/w3nBasicCmds.h"

#include "w3n/w3nInterfaceMgr.h"

w3nMatrix3d w3nMatrix3d::Translate(double dx, double dy, double dz) {
  w3nMatrix3d t;
  t.m[3][0] = dx;
  t.m[3][1] = dy;
  t.m[3][2] = dz;
  return t;
}

void w3nCopyCmd::Do() {
  std::vector<w3nUniqueID> selection;
  const int picked = w3nInterfaceMgr::PickSCObject(selection, nullptr, L"选择对象", 0);
  if (picked != W3N_RT_NORMAL) {
    m_result = picked == W3N_RT_NONE ? -2 : -1;
    return;
  }
  OnSelectionDone();
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (w3nInterfaceMgr::GetSCPoint(x0, y0, nullptr, L"指定基点", 0) != W3N_RT_NORMAL ||
      w3nInterfaceMgr::GetSCPoint(x1, y1, nullptr, L"指定第二个点", 0) != W3N_RT_NORMAL) {
    m_result = -3;
    return;
  }
  TransformSelection(selection, w3nMatrix3d::Translate(x1 - x0, y1 - y0, 0.0));
  w3nInterfaceMgr::Regen();
  m_result = 0;
}
