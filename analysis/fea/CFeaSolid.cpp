#include "fea/CFeaSolid.h"

#include "fea/CFeaResults.h"
#include "drawing/CBaseLayer.h"
#include "drawing/CZiziRedave.h"
#include "drawing/MemberOutline.h"
#include "geometry/ZivContour.h"

CFeaSolid::~CFeaSolid() {
  m_aCaseResult.DeepRemoveAll();
  m_aHjdResult.DeepRemoveAll();
  m_aFsbResult.DeepRemoveAll();
  m_aSrcResult.DeepRemoveAll();
}

void CFeaSolid::Draw(CZiziRedave* drawer) const {
  std::vector<double> x, y, hx, hy;
  for (int i = 0; i < m_poly.GetCount(); ++i) {
    x.push_back(m_poly[i].x);
    y.push_back(m_poly[i].y);
  }
  ZivHullOfPoints(x, y, hx, hy);
  gePolygon2d hull;
  for (size_t i = 0; i < hx.size(); ++i) hull.AddVertex(gePoint2d(hx[i], hy[i]));
  DrawTaggedOutline(hull, drawer != nullptr ? drawer->layer->plateLayer : 0, L"板元", L"qz_FeaSolid", m_nIndex);
}
