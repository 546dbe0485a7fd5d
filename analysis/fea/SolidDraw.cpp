// Solid-element drawings of the result views: 3-D edges, number and the view of the draw kind.
#include <cmath>
#include <cstdint>
#include <numbers>

#include "common/ComFunc.h"
#include "drawing/CBaseLayer.h"
#include "drawing/CZiziRedave.h"
#include "fea/CFeaPoint3D.h"
#include "fea/CFeaResults.h"
#include "fea/CFeaSolid.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxText.h"
#include "graphics/huxXData.h"
#include "model/CBaseModel.h"
#include "model/DrawLayers.h"

namespace {

const CBaseLayer& SdLayers(const CZiziRedave& d) {
  static const CBaseLayer none;
  return d.layer ? *d.layer : none;
}

const wchar_t* SdKindKey(const CFeaSolid& s) { return (s.m_nFlags & 0x10) != 0 ? L"qz_FsbSolid" : L"qz_FeaSolid"; }

void SdTag(std::uint64_t id, const CFeaSolid& s, const wchar_t* key, bool withKind) {
  huxXDataArray data;
  data.Add(huxXData(s.m_nIndex, huxXData::kInt));
  if (withKind) data.Add(huxXData(SdKindKey(s)));
  GraphicFunc::SetXDatasetAt(id, key, data);
}

void SdEdges(const CFeaSolid& s, const CZiziRedave& d) {
  if ((s.m_nFlags & 0x20) != 0) UseResultLayer(SdLayers(d).postCastStripLayer, L"后浇带");
  else UseResultLayer(SdLayers(d).plateLayer, L"板元");
  const CFeaPoint3DArray* nodes = g_pCurModel != nullptr ? &g_pCurModel->m_aFeaPoint3D : nullptr;
  if (nodes == nullptr) return;
  for (auto [i, j] : s.GetEdges()) {
    const int a = s.m_aNode[i], b = s.m_aNode[j];
    if (a < 0 || b < 0 || a >= nodes->GetSize() || b >= nodes->GetSize()) continue;
    const gePoint3d& p = (*nodes)[a]->m_pos;
    const gePoint3d& q = (*nodes)[b]->m_pos;
    const double xs[2] = {p.x, q.x}, ys[2] = {p.y, q.y}, zs[2] = {p.z, q.z};
    std::uint64_t id = 0;
    if (GraphicFunc::AddPolyLine3d(2, xs, ys, zs, &id) == 0) SdTag(id, s, SdKindKey(s), false);
  }
}

}  // namespace

void CFeaSolid::Draw(CZiziRedave* drawer) const {
  if (drawer == nullptr || drawer->printer == nullptr) return;
  const CZiziRedave& d = *drawer;
  const CBasePrinter& st = *d.printer;
  if ((m_nFlags & 0x100) != 0 && st.bHiddenSolids == 0) return;
  if (st.bFeaPlate != 0) SdEdges(*this, d);
  if (st.bFeaPlateNum != 0) {
    UseResultLayer(SdLayers(d).plateLayer, L"板元");
    CString s;
    s.Format(L"%d", m_nIndex + 1);
    GraphicFunc::AddText(s, m_pt.x, m_pt.y, nullptr, 33, SdLayers(d).textStyle, 0.2 * d.textSize, 0.0);
  }
}
