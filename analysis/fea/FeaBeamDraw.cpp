/*
 * Draws a beam element as a line, on layer 0 without a drawer, and tags it with m_nIndex; when the
 * line can't be added, no tag is written.
 */
#include "drawing/CZiziRedave.h"
#include "fea/CFeaBeam.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxXData.h"
#include "model/DrawLayers.h"

void CFeaBeam::Draw(CZiziRedave* drawer) const {
  UseResultLayer(drawer != nullptr ? drawer->layer->feaBeamLayer : 0, L"梁元");
  std::uint64_t id = 0;
  if (GraphicFunc::AddLine2d(m_line.Point1().x, m_line.Point1().y, m_line.Point2().x, m_line.Point2().y, &id) != 0) return;
  huxXDataArray xd;
  xd.Add(huxXData(m_nIndex, huxXData::kInt));
  GraphicFunc::SetXDatasetAt(id, m_bFsb != 0 ? L"qz_FsbBeam" : L"qz_FeaBeam", xd);
}
