#include "loads/JCLoadRange.h"

#include "geometry/JCZivNode.h"
#include "geometry/geArc2d.h"
#include "geometry/geLine2d.h"
#include "geometry/gePoint3d.h"
#include "model/JCBaseModel.h"

namespace {
template <class T>
T* Copy(const T* p) {
  return p ? new T(*p) : nullptr;
}
}  // namespace

JCLoadRange::~JCLoadRange() = default;

JCLoadRgPoint::JCLoadRgPoint(const JCLoadRgPoint& o)
    : JCLoadRange(o), m_nRgID(o.m_nRgID), m_nNodeID(o.m_nNodeID), m_pPoint(Copy(o.m_pPoint)), m_nNJ(o.m_nNJ),
      m_dAngle(o.m_dAngle), m_dLiveCoff(o.m_dLiveCoff) {}

JCLoadRgPoint& JCLoadRgPoint::operator=(const JCLoadRgPoint& o) {
  if (this == &o) return *this;
  JCLoadRange::operator=(o);
  m_nRgID = o.m_nRgID;
  m_nNodeID = o.m_nNodeID;
  delete m_pPoint;
  m_pPoint = Copy(o.m_pPoint);
  m_nNJ = o.m_nNJ;
  m_dAngle = o.m_dAngle;
  m_dLiveCoff = o.m_dLiveCoff;
  return *this;
}

JCLoadRgPoint::~JCLoadRgPoint() { delete m_pPoint; }

gePoint3d JCLoadRgPoint::GetPosition() const {
  JCBaseModel* base = GetBaseModel();
  if (JCZivNode* node = base ? base->GetZivNode(m_nNodeID) : nullptr) return node->GetPos();
  return m_pPoint ? *m_pPoint : gePoint3d();
}

JCLoadRgLine::JCLoadRgLine(const JCLoadRgLine& o)
    : JCLoadRange(o), m_nRgID(o.m_nRgID), m_nBgNodeID(o.m_nBgNodeID), m_nEdNodeID(o.m_nEdNodeID),
      m_pLine(Copy(o.m_pLine)) {}

JCLoadRgLine& JCLoadRgLine::operator=(const JCLoadRgLine& o) {
  if (this == &o) return *this;
  JCLoadRange::operator=(o);
  m_nRgID = o.m_nRgID;
  m_nBgNodeID = o.m_nBgNodeID;
  m_nEdNodeID = o.m_nEdNodeID;
  delete m_pLine;
  m_pLine = Copy(o.m_pLine);
  return *this;
}

JCLoadRgLine::~JCLoadRgLine() { delete m_pLine; }

geLine2d* JCLoadRgLine::GetLine() {
  if (m_pLine != nullptr) return m_pLine;
  if (m_nBgNodeID == -1 || m_nEdNodeID == -1) return nullptr;
  JCBaseModel* base = GetBaseModel();
  if (base == nullptr) return nullptr;
  JCZivNode* bg = base->GetZivNode(m_nBgNodeID);
  JCZivNode* ed = base->GetZivNode(m_nEdNodeID);
  if (bg == nullptr || ed == nullptr) return nullptr;
  m_pLine = new geLine2d(gePoint2d(bg->GetPos().x, bg->GetPos().y), gePoint2d(ed->GetPos().x, ed->GetPos().y));
  return m_pLine;
}

JCLoadRgArc::JCLoadRgArc(const JCLoadRgArc& o)
    : JCLoadRange(o), m_nRgID(o.m_nRgID), m_nBgNodeID(o.m_nBgNodeID), m_nEdNodeID(o.m_nEdNodeID),
      m_pArc(Copy(o.m_pArc)) {}

JCLoadRgArc& JCLoadRgArc::operator=(const JCLoadRgArc& o) {
  if (this == &o) return *this;
  JCLoadRange::operator=(o);
  m_nRgID = o.m_nRgID;
  m_nBgNodeID = o.m_nBgNodeID;
  m_nEdNodeID = o.m_nEdNodeID;
  delete m_pArc;
  m_pArc = Copy(o.m_pArc);
  return *this;
}

JCLoadRgArc::~JCLoadRgArc() { delete m_pArc; }
