// Strip footings and their definitions.
#include "members/JCTiaoji.h"

#include <utility>

#include "classlib/CString.h"
#include "common/CommonGeom.h"
#include "display/JCBasePrinter.h"
#include "geometry/JCElemOnGrid.h"
#include "geometry/JCZivLine.h"
#include "geometry/JCZivNode.h"
#include "members/JCDijiCap.h"
#include "members/JCShearWall.h"
#include "members/JCTiaojiDef.h"
#include "geometry/StripSection.h"
#include "members/MemberDraw.h"
#include "members/MemberModel.h"
#include "model/SharedHelpers.h"
#include "results/JCTiaojiResult.h"
#include "results/JCTiaojiSect.h"

namespace {

// Direction code of a segment; the footing only compares two codes for equality.
int SegmentDirection(const gePoint2d& a, const gePoint2d& b) { return GetDirectionType(a.x, a.y, b.x, b.y, 1.0); }

}  // namespace

JCTiaoji::JCTiaoji() : m_pSect(new JCTiaojiSect), m_pResult(new JCTiaojiResult), m_pDijiCap(new JCDijiCap) {}

JCTiaoji::JCTiaoji(const JCTiaoji& o) : JCTiaoji() { JCBaseEle::operator=(o); }

JCTiaoji::~JCTiaoji() {
  delete m_pSect;
  delete m_pResult;
  delete m_pDijiCap;
  m_lstZivLine2.RemoveAll();
}

JCZivNode* JCTiaoji::GetBgZivPtr() const { return OwnerBaseModel(*this).m_ZivNodeArray.GetAt(m_nBgNode); }
JCZivNode* JCTiaoji::GetEdZivPtr() const { return OwnerBaseModel(*this).m_ZivNodeArray.GetAt(m_nEdNode); }
JCZivLine* JCTiaoji::GetZivLinePtr() const { return OwnerBaseModel(*this).m_ZivLineArray.GetAt(m_nZivLine); }
JCTiaojiDef* JCTiaoji::GetDefPtr() const { return OwnerBaseModel(*this).m_TiaojiDefArray.GetAt(m_nDefIndex); }
double JCTiaoji::GetDefB() const { return GetDefPtr()->b; }
double JCTiaoji::GetDefA() const { return GetDefPtr()->area; }
double JCTiaoji::GetTiaojiLen() const { return m_bCircle ? m_Arc.Length() : m_Line.Length(); }

double JCTiaoji::CalcuBaseArea() const {
  const double b = GetDefB();
  if (!m_bLine) return 0.0;
  return b * GetTiaojiLen();
}

double JCTiaoji::GetEc2ZivLine() const {
  const JCBaseModel* m = GetBaseModel();
  if (m == nullptr || m_nZivLine < 0 || m_nZivLine >= m->m_ZivLineArray.GetSize()) return m_dEc;
  const JCZivLine* grid = m->m_ZivLineArray.GetAt(m_nZivLine);
  const JCElemOnGrid* onGrid = grid ? grid->GetElemOnGrid() : nullptr;
  if (onGrid == nullptr) return m_dEc;
  const int w = onGrid->m_nShearWall;
  if (w < 0 || w >= m->m_ShearWallArray.GetSize() || m->m_ShearWallArray.GetAt(w) == nullptr) return m_dEc;
  return static_cast<double>(m->m_ShearWallArray.GetAt(w)->Get_ec()) + m_dEc;
}

void JCTiaoji::CalcuTiaojiPos() {
  m_bLine = 1;
  JCBaseModel& m = OwnerBaseModel(*this);
  const int arcCentre = GetZivLinePtr()->GetArcCenter();
  const gePoint2d p1 = GetBgZivPtr()->GetPos().To2d();
  const gePoint2d p2 = GetEdZivPtr()->GetPos().To2d();
  const double ec = GetEc2ZivLine();
  if (arcCentre != -1) {
    m_bCircle = 1;
    const gePoint2d c = m.m_ZivNodeArray.GetAt(arcCentre)->GetPos().To2d();
    m_Arc.SetC2P(c, p1, p2, 0);
    m_Arc.OffsetBy(-ec);
    m_Line = geLine2d(m_Arc.StartPoint(), m_Arc.EndPoint());
    m_ptCenter = m_Arc.PointAt(0.5);
    return;
  }
  m_Line = geLine2d(p1, p2);
  m_Line.OffsetBy(ec);
  m_ptCenter = m_Line.PointAt(0.5);
  if (!IsUnderTwoWalls()) return;
  const JCZivLine* second = m.m_ZivLineArray.GetAt(m_lstZivLine2.GetHead());
  gePoint2d q1 = m.m_ZivNodeArray.GetAt(second->GetBgZivNode())->GetPos().To2d();
  gePoint2d q2 = m.m_ZivNodeArray.GetAt(second->GetEdZivNode())->GetPos().To2d();
  if (SegmentDirection(q1, q2) != SegmentDirection(p1, p2)) std::swap(q1, q2);
  for (const gePoint2d& p : {p1, p2, q2, q1}) m_Poly.AddVertex(p);
  m_Line = geLine2d(gePoint2d((p1.x + q1.x) / 2, (p1.y + q1.y) / 2), gePoint2d((p2.x + q2.x) / 2, (p2.y + q2.y) / 2));
  m_ptCenter = gePoint2d((p1.x + p2.x + q1.x + q2.x) / 4, (p1.y + p2.y + q1.y + q2.y) / 4);
}

void JCTiaoji::Draw(JCZiziRedave* dc) {
  if (dc->m_pPrinter->m_bTiaoji) DrawTiaoji(dc);
  if (dc->m_pPrinter->m_bTiaojiID) DrawID(dc);
}

void JCTiaoji::DrawTiaoji(JCZiziRedave* dc) {
  GraphicFunc::SetCurrentLayer(memberdraw::Layer(dc, JCBaseLayer::kTiaoji));
  std::uint64_t id = 0;
  int rc;
  if (IsUnderTwoWalls())
    rc = memberdraw::AddOutline(m_Poly, &id);
  else
    rc = m_bCircle ? memberdraw::AddArc(m_Arc, &id) : GraphicFunc::AddLine2d(m_Line, &id);
  memberdraw::Tag(rc, id, L"qz_Tiaoji", {m_nNumber});
  if (dc->m_bDrawLocalSystem && (dc->m_nLocalSystemMask & 0x40))
    memberdraw::DrawLineMemberAxes(dc, m_bCircle, m_Line, m_Arc);
}

void JCTiaoji::DrawID(JCZiziRedave* dc) {
  GraphicFunc::SetCurrentLayer(memberdraw::Layer(dc, JCBaseLayer::kTiaojiLabel));
  CString text;
  text.Format(L"TJ-%d", m_nNumber + 1);
  gePoint2d pos = m_ptCenter;
  if (IsUnderTwoWalls()) {
    const JCTiaojiDef* def = GetDefPtr();
    double f = def->bw1 * 0.5 + def->wSpace + def->bw2 * 0.5;
    if (IsLinePositive(m_Line, 1.0) == 0) f = -f;
    pos = geLine2d(m_Line).OffsetBy(f / 2).PointAt(0.5);
  }
  double angle = m_Line.Direction1();
  AngleTo14(angle);
  GraphicFunc::AddText(text, pos.x, pos.y, nullptr, 17, memberdraw::TextStyle(dc), 0.7 * dc->m_dTextHeight, angle);
}

JCTiaojiDef::~JCTiaojiDef() = default;

namespace {

const wchar_t* const kTiaojiKinds[] = {L"灰土基础",     L"素混凝土基础", L"钢筋混凝土基础", L"带卧梁钢筋混凝土基础",
                                       L"毛石、片石基础", L"砖基础",       L"钢混毛石基础",   L"任意截面"};

}  // namespace

void JCTiaojiDef::TakeBodyArea() {
  StripSectionDims d{m_nKind, b, h, ec, b1, h1, WLb, WLh, BTop4, BTop6, HAll, HEndL, HEndR, bw1, bw2, wSpace, lArea_b};
  if (const double a = StripBodyArea(d); a > 0.0) area = static_cast<int>(a);
}

void JCTiaojiDef::GetZuofa(CString& text) const {
  if (m_nKind >= 0 && m_nKind < 8) text = kTiaojiKinds[m_nKind];
}

void JCTiaojiDef::GetZuofaA(CStringA& text) const {
  text = m_nKind >= 0 && m_nKind < 8 ? CStringA(CString(kTiaojiKinds[m_nKind])) : CStringA();
}
