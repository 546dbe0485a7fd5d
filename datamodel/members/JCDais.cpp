#include "members/JCDais.h"

#include <algorithm>
#include <cmath>

#include "classlib/CString.h"
#include "common/CommonGeom.h"
#include "display/JCBasePrinter.h"
#include "geometry/JCZivNode.h"
#include "members/JCDaisDef.h"
#include "members/JCDijiCap.h"
#include "members/JCPile.h"
#include "members/MemberDraw.h"
#include "model/JCBaseModel.h"
#include "model/JCCalPara.h"
#include "results/JCDaisResult.h"
#include "results/JCDaisSect.h"

namespace {

JCBaseModel& BaseOf(const JCObject& o) {
  JCBaseModel* base = o.GetBaseModel();
  if (base == nullptr) AfxThrowInvalidArgException();
  return *base;
}

}  // namespace

JCDais::JCDais()
    : m_pSect(std::make_unique<JCDaisSect>()),
      m_pResult(std::make_unique<JCDaisResult>()),
      m_pDijiCap(std::make_unique<JCDijiCap>()),
      m_pDefCopy(std::make_unique<JCDaisDef>()) {
  m_pSect->SetJCModel(GetJCModel());
}

JCDais::JCDais(const JCDais& o)
    : JCBaseEle(o),
      m_nDesignType(o.m_nDesignType),
      m_nDef(o.m_nDef),
      m_nZivNode(o.m_nZivNode),
      m_dEx(o.m_dEx),
      m_dEy(o.m_dEy),
      m_dAngle(o.m_dAngle),
      m_dPileLen(o.m_dPileLen),
      m_dBotElev(o.m_dBotElev),
      m_dSoilG(o.m_dSoilG),
      m_nGroupRef(o.m_nGroupRef),
      m_nFea(o.m_nFea),
      m_dAngleRead(o.m_dAngleRead),
      m_dExRead(o.m_dExRead),
      m_dEyRead(o.m_dEyRead),
      m_nStyle(o.m_nStyle),
      m_pSect(std::make_unique<JCDaisSect>(*o.m_pSect)),
      m_pResult(std::make_unique<JCDaisResult>(*o.m_pResult)),
      m_pDijiCap(std::make_unique<JCDijiCap>(*o.m_pDijiCap)),
      m_pDefCopy(std::make_unique<JCDaisDef>(*o.m_pDefCopy)) {
  std::copy(&o.m_fCrackM[0][0], &o.m_fCrackM[0][0] + 8, &m_fCrackM[0][0]);
}

JCDais::~JCDais() = default;

JCDaisSect& JCDais::Sect() {
  m_pSect->SetJCModel(GetJCModel());
  return *m_pSect;
}

JCDaisDef* JCDais::GetDefPtr() const { return BaseOf(*this).m_DaisDefArray.GetAt(m_nDef); }

double JCDais::GetDefH() const { return GetDefPtr()->GetThick(); }

double JCDais::GetEqualH() const { return GetDefPtr()->GetEqualH(); }

void JCDais::CalcuDaisPos() {
  JCBaseModel& base = BaseOf(*this);
  JCZivNode* node = base.m_ZivNodeArray.GetAt(m_nZivNode);
  JCDaisDef* def = base.m_DaisDefArray.GetAt(m_nDef);
  gePoint2d c(node->GetPos().x + m_dEx, node->GetPos().y + m_dEy);
  const gePolygon2d& local = def->m_Poly1;
  const int n = local.NumVerts();
  if (def->m_nShape != 0) {
    m_bCircle = 0;
    std::vector<double> pts(2 * static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) pts[2 * i] = local[i].x, pts[2 * i + 1] = local[i].y;
    SetCenterAndPosArray(c, reinterpret_cast<double(*)[2]>(pts.data()), n, m_dAngle);
    CalcuCenterPos();
    return;
  }
  m_ptCenter = c;
  m_bCircle = 1;
  m_dDiameter = def->m_dCircle1;
  const double ca = std::cos(m_dAngle), sa = std::sin(m_dAngle);
  for (int i = 0; i < n; ++i)
    m_Poly.AddVertex(gePoint2d(c.x + local[i].x * ca - local[i].y * sa, c.y + local[i].x * sa + local[i].y * ca));
}

double JCDais::CalcuTwoPileDaisLn() const {
  if (m_arrPile.GetSize() != 2) return -1.0;
  JCBaseModel& base = BaseOf(*this);
  JCPile* p1 = base.m_PileArray.GetAt(m_arrPile[0]);
  JCPile* p2 = base.m_PileArray.GetAt(m_arrPile[1]);
  return p1->GetCenter().DistanceTo(p2->GetCenter()) - (p1->GetEqualB() + p2->GetEqualB()) / 2.0;
}

int JCDais::GetDeepBeamPara(double& ln, double& h) const {
  ln = CalcuTwoPileDaisLn();
  const JCDaisDef* def = GetDefPtr();
  h = static_cast<double>(def->m_nH1 + def->m_nH2);
  if (1.15 * ln / h > 4.999) return 0;
  switch (BaseOf(*this).m_pCalPara->iTwoPileDaisMethod) {
    case 0: return 1;
    case 1: return 2;
    default: return 0;
  }
}

int JCDais::IsFea() const {
  const JCBaseModel* base = GetBaseModel();
  const bool switchOn = base != nullptr && base->m_pCalPara != nullptr && base->m_pCalPara->IsMutiWCoAllIlUnFea();
  if (!switchOn || m_nGroupRef == -1) return m_nFea;
  if (const_cast<JCDais*>(this)->bHasDiLiangLinked()) return m_nFea;
  if (m_mapWallColGroup.size() != 1 || !m_mapWallColGroup.begin()->second.IsAllIn()) return m_nFea;
  return 0;
}

void JCDais::Draw(JCZiziRedave* dc) {
  const JCBasePrinter* p = dc->m_pPrinter;
  if ((p->m_nFeaDaisFilter == 1 && IsFea() != 0) || (p->m_nFeaDaisFilter == 2 && IsFea() == 0)) return;
  if (p->m_bDais) DrawDais(dc);
  if (p->m_bDaisID) DrawID(dc);
}

void JCDais::DrawDais(JCZiziRedave* dc) {
  GraphicFunc::SetCurrentLayer(memberdraw::Layer(dc, JCBaseLayer::kDais));
  std::uint64_t id = 0;
  const int rc = m_bCircle ? GraphicFunc::AddCircle2d(m_ptCenter, m_dDiameter / 2.0, &id) : memberdraw::AddOutline(m_Poly, &id);
  memberdraw::Tag(rc, id, L"qz_Dais", {m_nIndex});
  if (dc->m_bDrawLocalSystem && (dc->m_nLocalSystemMask & 0x8)) {
    const double c = std::cos(m_dAngle), s = std::sin(m_dAngle);
    dc->DrawLocalSystem(m_ptCenter, geVector2d(c, s), geVector2d(-s, c), 200.0);
  }
}

void JCDais::DrawID(JCZiziRedave* dc) {
  GraphicFunc::SetCurrentLayer(memberdraw::Layer(dc, JCBaseLayer::kDaisLabel));
  CString text;
  text.Format(L"CT-%d", m_nIndex + 1);
  double angle = m_dAngle;
  AngleTo14(angle);
  GraphicFunc::AddText(text, m_ptCenter.x, m_ptCenter.y, nullptr, 0x31, memberdraw::TextStyle(dc), 0.7 * dc->m_dTextHeight, angle);
}
