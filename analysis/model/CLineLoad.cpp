#include "model/CLineLoad.h"

#include <new>

#include "model/CBaseModel.h"
#include "model/CLoadPoint.h"

CLineLoad::~CLineLoad() = default;

CLineLoad* CLineLoad::Clone() const { return new (std::nothrow) CLineLoad(*this); }

double CLineLoad::GetLoadPointFactor() const {
  if (g_pCurModel == nullptr) return 1.0;
  const CLoadPointArray& pts = g_pCurModel->m_aLoadPoint;
  double sum = 0.0;
  int n = 0;
  for (int node : {nStartNode, nEndNode}) {
    if (node >= 0 && node < pts.GetSize()) {
      sum += GetLoadPointFactorAt(pts, node);
      ++n;
    }
  }
  return n > 0 ? sum / n : 1.0;
}
