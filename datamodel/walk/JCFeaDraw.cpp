// Drawing of mesh nodes, beam elements and post-cast strips.
#include <cmath>

#include "classlib/CString.h"
#include "display/JCBaseLayer.h"
#include "display/JCBasePrinter.h"
#include "display/JCZiziRedave.h"
#include "fea/JCFeaBeam.h"
#include "fea/JCFeaPoint.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxXData.h"
#include "members/JCRaftHjd.h"

namespace {
std::uint64_t FeaLayer(JCZiziRedave* dc, int handle) { return dc->m_pLayer->m_hLayer[handle]; }
}  // namespace

void JCFeaPoint::Draw(JCZiziRedave* dc) {
  if (dc->m_pPrinter->m_bFeaPointID) DrawID(dc);
}

// Labels count from 1, so the node with index 0 is drawn as "1".
void JCFeaPoint::DrawID(JCZiziRedave* dc) {
  GraphicFunc::SetCurrentLayer(FeaLayer(dc, JCBaseLayer::kFeaNode));
  CString text;
  text.Format(L"%d", m_nIndex + 1);
  GraphicFunc::AddText(text, m_pt.x, m_pt.y, nullptr, 48, 0, 0.2 * dc->m_dTextHeight, 0.0);
}

void JCFeaBeam::Draw(JCZiziRedave* dc) {
  if (dc->m_pPrinter->m_bFeaBeam) DrawFeaBeam(dc);
  if (dc->m_pPrinter->m_bFeaBeamID) DrawID(dc);
}

void JCFeaBeam::DrawFeaBeam(JCZiziRedave* dc) {
  GraphicFunc::SetCurrentLayer(FeaLayer(dc, JCBaseLayer::kFeaBeam));
  std::uint64_t id = 0;
  // The id is valid only when the line was added, which a return of 0 tells. The attached number
  // is the zero-based index, one less than the label from DrawID, and the data set name tells the
  // beams of the two meshes apart.
  if (GraphicFunc::AddLine2d(m_Line, &id) == 0) {
    huxXDataArray data;
    data.Add(huxXData(m_nIndex, huxXData::kInt));
    GraphicFunc::SetXDatasetAt(id, m_bFsb ? L"qz_FsbFeaBeam" : L"qz_FeaBeam", data);
  }
  GraphicFunc::AddPoint2d(m_Line.Point1().x, m_Line.Point1().y);
  GraphicFunc::AddPoint2d(m_Line.Point2().x, m_Line.Point2().y);
  if (dc->m_bDrawLocalSystem && (dc->m_nLocalSystemMask & 0x400)) {
    const geVector2d d = m_Line.AsVector();
    const double len = d.Length();
    // The length test avoids a division by zero. The second axis runs along the beam and the first
    // is that direction turned 90 degrees clockwise: a line along (0, 300) gives (1, 0) and (0,
    // 1).
    if (len > 0.0) dc->DrawLocalSystem(m_Line.PointAt(0.5), geVector2d(d.y / len, -d.x / len), geVector2d(d.x / len, d.y / len), 200.0);
  }
}

// The label sits at m_ptCenter, so CalcuGemoPara has to run before drawing and again after the
// line moves.
void JCFeaBeam::DrawID(JCZiziRedave* dc) {
  GraphicFunc::SetCurrentLayer(FeaLayer(dc, JCBaseLayer::kFeaBeamLabel));
  CString text;
  text.Format(L"%d", m_nIndex + 1);
  GraphicFunc::AddText(text, m_ptCenter.x, m_ptCenter.y, nullptr, 49, FeaLayer(dc, JCBaseLayer::kTextStyle),
                       0.2 * dc->m_dTextHeight, m_Line.Direction1());
}

// The strips give way whenever plates are being drawn, even with the raft switch on.
void JCRaftHjd::Draw(JCZiziRedave* dc) {
  if (dc->m_pPrinter->m_bRaft && !dc->m_pPrinter->m_bFeaPlate) DrawRaftHjd(dc);
}

void JCRaftHjd::DrawRaftHjd(JCZiziRedave* dc) {
  GraphicFunc::SetCurrentLayer(FeaLayer(dc, JCBaseLayer::kHjd));
  std::vector<double> xs, ys;
  for (int i = 0; i < m_aPoints.GetCount(); ++i) {
    xs.push_back(m_aPoints.GetAt(i).x);
    ys.push_back(m_aPoints.GetAt(i).y);
  }
  GraphicFunc::AddPolyCurve2d(static_cast<int>(xs.size()), xs.data(), ys.data(), nullptr, 0, nullptr, m_nWidth);
}
