// Beam elements of the spatial displacement view.
#include <algorithm>

#include "common/ComFunc.h"
#include "drawing/CBaseLayer.h"
#include "drawing/CZiziRedave.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxXData.h"
#include "model/CBaseModel.h"
#include "model/CResult.h"
#include "model/DrawLayers.h"

// Draws a beam element as a spatial line lifted by the displacement of its two end nodes.
// GetSelectedDisp supplies the value of the selected case or combination, clipped to ±99999, and
// returns 0 when the selection is invalid or has no result. DrawDisp3D calls it for both ends,
// turns the values into heights, lets the nodes draw their own texts, and then adds the tagged
// line.
double CFeaPoint::GetSelectedDisp(const CZiziRedave& d) {
  CFeaPoint& n = *this;
  const int index = d.nCurResult;
  double v = 0.0;
  if (d.nCurResultKind == 1) {
    if (d.run == nullptr || index < 0 || index >= d.run->model.m_aLoadComb.GetSize()) return 0.0;
    n.MakeCombResult(d.RunModels(), index);
    // The value is copied into v before the temporary combination result is deleted, since r must
    // not be used after that.
    if (const CFeaPointResult* r = n.GetResult(d.RunModels(), index, 1)) v = r->dValue[3];
    n.DeleteCombResult(index);
    return std::clamp(v, -99999.0, 99999.0);
  }
  if (index < 0 || index >= n.m_aCaseResult.GetSize()) return 0.0;
  if (const CFeaPointResult* r = n.GetResult(d.RunModels(), index, 0)) v = std::clamp(r->dValue[3], -99999.0, 99999.0);
  // The stage part is added after clipping, and only for nodes that hold stage or slab results.
  // Other nodes keep their plain value even when the extra part is to be shown alone.
  if (n.m_aHjdResult.GetSize() > 0 || n.m_aFsbResult.GetSize() > 0) {
    const CResult* c = d.run != nullptr && index < d.run->model.m_aCaseResult.GetSize()
                           ? d.run->model.m_aCaseResult[index]
                           : nullptr;
    double part = 0.0;
    n.GetStagePartDisp(c != nullptr ? c->nType : -1, part, d.bExtraCaseValues);
    v = d.bExtraValuesAlone != 0 ? part : v + part;
  }
  return v;
}

void CFeaBeam::DrawDisp3D(CZiziRedave* drawer) const {
  if (drawer == nullptr || m_aNode.GetSize() < 2) return;
  CZiziRedave& d = *drawer;
  CFeaPointArray* nodes = nullptr;
  // Node numbers of the element are indices into its own model's node array, so m_bFsb must select
  // the array.
  if (m_bFsb != 0)
    nodes = (drawer->run != nullptr && drawer->run->fsb != nullptr) ? &drawer->run->fsb->m_aFeaPoint : nullptr;
  else
    nodes = drawer->run != nullptr ? &drawer->run->model.m_aFeaPoint : nullptr;
  if (nodes == nullptr) return;
  const gePoint2d ends[2] = {m_line.Point1(), m_line.Point2()};
  double xs[2], ys[2], zs[2];
  for (int i = 0; i < 2; ++i) {
    const int k = m_aNode[i];
    CFeaPoint* node = k >= 0 && k < nodes->GetSize() ? nodes->GetAt(k) : nullptr;
    // A missing node counts as zero displacement, so the line is still drawn with both ends.
    const double v = node != nullptr ? node->GetSelectedDisp(d) : 0.0;
    xs[i] = ends[i].x;
    ys[i] = ends[i].y;
    // DrawRaised uses the same scale and function plus 50, which puts the node text just above the
    // line end for equal values.
    zs[i] = ComFunc::GetLogValLarge10000(-d.d3DScale * v);
    if (node == nullptr) continue;
    // Main-model nodes are marked once drawn; the plates of the view share the marks.
    if (m_bFsb != 0 || d.MarkNodeDrawn(k)) node->DrawDisp3D(&d);
  }
  // The beam layer is set after the loop because drawing the nodes switches to the result layer.
  UseResultLayer(d.layer->feaBeamLayer, L"梁元");
  std::uint64_t id = 0;
  if (GraphicFunc::AddPolyLine3d(2, xs, ys, zs, &id, 0) != 0) return;
  huxXDataArray data;
  // The tag holds the element index, and its key tells which model that index belongs to.
  data.Add(huxXData(m_nIndex, huxXData::kInt));
  GraphicFunc::SetXDatasetAt(id, m_bFsb != 0 ? L"qz_FsbBeam3D" : L"qz_FeaBeam3D", data);
}
